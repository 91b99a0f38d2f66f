// The settings panel's rules without its window: the five bounded inputs
// (bars, formats, limits, messages) in natural and SI units, the labels in
// the other unit system, the station height's knock-on rules and the
// panel's fill. No Qt here.
#pragma once

#include <string>

#include "shared/views/BoundedValue.h"
#include "thrustlab/THRUSTLAB2.h"

namespace thrustlab {

enum PanelInput {
    InputHeight, InputMaxHeight, InputVelocity, InputAtmosphere, InputResistance, kPanelInputs
};

struct PanelInputSpec {
    orv::BoundedRow row;
    const char* fillFormat[orv::kUnitSystems] = {};  // FillSettingsPanel's box format
};
const PanelInputSpec& PanelInputOf(PanelInput input);

inline int UnitSystem(const THRUSTLAB2& M) { return M.NaturalUnits ? 0 : 1; }
// Display units per natural unit: 1 in natural units; km per planet radius,
// or km/s per circular speed at the station's height, in SI.
double UnitFactor(const THRUSTLAB2& M, PanelInput input);
// The module's value of an input (natural units), and storing one (the
// atmosphere and drag also renew DragOn and DragCutoff).
double InputValue(const THRUSTLAB2& M, PanelInput input);
void SetInputValue(THRUSTLAB2& M, PanelInput input, double value);
// The warning of an input's high end in the present units (the SI impulse
// limit names the circular speed at the station's height).
std::string HighLimitMessage(const THRUSTLAB2& M, PanelInput input);

// The labels beside the boxes, in the other unit system; empty where the
// panel leaves a label blank.
std::string HeightLabel(const THRUSTLAB2& M);
std::string MaxHeightLabel(const THRUSTLAB2& M);
std::string VelocityLabel(const THRUSTLAB2& M);
std::string AtmosphereLabel(const THRUSTLAB2& M);

// The maximal height raised to the station's height when below it; true
// when it was raised.
bool RaiseMaxHeight(THRUSTLAB2& M);
// With drag on, a station at or below the atmosphere's height.
inline bool StationBelowAtmosphere(const THRUSTLAB2& M) {
    return M.DragOn && M.StationHeight <= M.AtmosphereHeight;
}
// The station height typed in SI km moves the impulse with it: the typed
// km/s at the new height.
void ImpulseFromKms(THRUSTLAB2& M, double kms);

// What FillSettingsPanel puts in the bars and boxes (the impulse is the list's
// last entry's).
struct PanelFill {
    int bar[kPanelInputs] = {};
    std::string text[kPanelInputs];
};
PanelFill FillOf(const THRUSTLAB2& M);

}  // namespace thrustlab
