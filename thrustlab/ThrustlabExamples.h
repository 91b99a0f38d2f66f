// thrustlab's example record: its layout in a set file, its check against
// the panel's ranges and the list's order, and its mapping to and from the
// module. No Qt here: the tool that writes the shipped sets uses it too.
#pragma once

#include <string>

#include "shared/dialogs/ExampleSet.h"
#include "thrustlab/THRUSTLAB2.h"

namespace thrustlab {

inline constexpr const char* ExampleSignature = "$1";
inline constexpr const char* BasicExampleFile = "thrlab_1.dat";
inline constexpr const char* ExtendedExampleFile = "thrlab_2.dat";
inline constexpr const char* CustomExampleFile = "thrlab_3.dat";
// A record holds up to 20 maneuvers.
inline constexpr int kMaxExampleManeuvers = 20;

// ExampleRecord::Integers in file order: LastManeuver, then the option
// flags (-1 / 0) and the window's mode on two lines.
enum ExampleInteger {
    ExLastManeuver,
    ExBrightHead, ExPredicted, ExNaturalUnits,
    ExTimeMarks, ExRelWindowMode, ExHelpTopic,
    ExIntegerCount
};
// ExampleRecord::Reals: twelve, then four per maneuver.
enum ExampleReal {
    ExHeight, ExMaxHeight, ExDrag, ExAtmosphere,
    ExViewXMax, ExViewXMin, ExViewYMax, ExViewYMin,
    ExRelXMax, ExRelXMin, ExRelYMax, ExRelYMin,
    ExRealCount
};
enum ManeuverReal { MxStep, MxDirection, MxOrientation, MxImpulse, kManeuverReals };
inline constexpr int ManeuverRealIndex(int maneuver, ManeuverReal field) {
    return ExRealCount + kManeuverReals * maneuver + field;  // maneuver counted from 0
}

class ThrustlabRecordCodec : public orv::RecordCodec {
public:
    void Write(orv::RecordWriter& out, const orv::ExampleRecord& record) const override;
    // A count outside 0..19 is a damaged file ("Subscript out of range"),
    // and so is a Single field beyond a Single's range ("Overflow"); the
    // twelve Singles are read as the Singles they become.
    orv::ExampleRecord Read(orv::RecordReader& in) const override;
};
const orv::RecordCodec& ThrustlabCodec();

// Empty when the record's flags, mode and help topic are as the program
// writes them, its inputs lie in the panel's ranges, its bounds are finite
// and its maneuvers are sound (steps -1 or counted, timed ones later and
// later, directions 0..3, orientations -1 or 0, impulses 0..1); else the
// reason, naming the example.
std::string CheckExampleRecord(const orv::ExampleRecord& record);
// The examples dialog's OK on the module: flags, mode, help topic, station,
// atmosphere, bounds and the whole list. A record that does not pass the
// check throws orv::ExampleRejected and leaves the module as it was.
void ApplyExampleToModule(const orv::ExampleRecord& record, THRUSTLAB2& M);
// Create New Example: the relative window's mode from its flags and the
// record of the flight (the station, atmosphere and bounds in single
// precision, as their seven digits, and the list's first 20 entries; the
// live list keeps all of its entries).
orv::ExampleRecord CaptureExampleFromModule(THRUSTLAB2& M);

}  // namespace thrustlab
