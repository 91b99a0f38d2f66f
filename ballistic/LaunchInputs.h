// The launch panel's rules without its window: the six inputs (scales,
// formats, limits, messages), their units, the orbit read-outs of the launch
// being edited, the labels in the other unit system, and adding and removing
// launches. No Qt here.
#pragma once

#include <span>
#include <string>

#include "ballistic/BALLISTIC_AIR1.h"
#include "shared/views/BoundedValue.h"

namespace ballistic {

enum PanelInput {
    InputPosition, InputHeight, InputVelocity, InputAngle, InputResistance, InputAtmosphere,
    kPanelInputs
};

struct PanelInputSpec {
    orv::BoundedRow row;
    const char* fillFormat[orv::kUnitSystems] = {};  // the panel's fill
    orv::ModuleField<BALLISTIC_AIR1> field;          // of the edited launch
};
const PanelInputSpec& PanelInputOf(PanelInput input);

// km/s of the circular speed at height h (Earth radii).
double CircularSpeedKms(double h);
// Display units per natural unit of an input: 1 in natural units; km per
// Earth radius, or km/s per circular speed at the edited height, in SI.
double UnitFactor(const BALLISTIC_AIR1& M, PanelInput input);
inline int UnitSystem(const BALLISTIC_AIR1& M) { return M.NaturalUnits ? 0 : 1; }

// The edited launch's value of an input (natural units), and storing one.
double InputValue(const BALLISTIC_AIR1& M, PanelInput input);
void SetInputValue(BALLISTIC_AIR1& M, PanelInput input, double value);

// The orbit read-outs of the edit record.
struct OrbitReadout {
    std::string major, apogee, perigee, period;
    bool periodUnitsShown = false;  // "(in periods for the low orbit)"
    std::string height, velocity;   // the labels in the other unit system
};
OrbitReadout OrbitReadoutOf(const BALLISTIC_AIR1& M);

// A period in low-orbit periods as "hh:nn:ss" of flight in SI, seconds
// rounded; hours go on past 24.
std::string PeriodClock(double periods);

// The other-unit labels the panel's fill writes.
struct UnitLabels {
    std::string height, atmosphere, velocity;
};
UnitLabels FillLabels(const BALLISTIC_AIR1& M);
// The atmosphere label beside its box after a change.
std::string AtmosphereLabel(const BALLISTIC_AIR1& M);

// A launch more from the edit record (its line goes to the list); false at
// the 20 the table holds.
bool AddLaunch(BALLISTIC_AIR1& M);
// Launch i (1-based) out, the later ones moving up; false, and nothing
// changed, without a launch i or with one launch left.
bool RemoveLaunch(BALLISTIC_AIR1& M, int i);

}  // namespace ballistic
