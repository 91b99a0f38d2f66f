// ballistic's example record: its layout in a set file, its check against
// the launch panel's ranges, and its mapping to and from the module. No Qt
// here: the tool that writes the shipped sets uses it too.
#pragma once

#include <string>

#include "ballistic/BALLISTIC_AIR1.h"
#include "shared/dialogs/ExampleSet.h"

namespace ballistic {

inline constexpr const char* ExampleSignature = "$$$";
inline constexpr const char* BasicExampleFile = "balst_p1.dat";
inline constexpr const char* ExtendedExampleFile = "balst_p2.dat";
inline constexpr const char* CustomExampleFile = "balst_p3.dat";
// A record holds up to 20 launches; Create New Example stores at most 10.
inline constexpr int kMaxExampleLaunches = 20;
inline constexpr int kCreatedLaunches = 10;

// Positions in ExampleRecord::Integers, in file order: the launch count,
// the six option flags (-1 / 0) on two lines, the help topic.
enum ExampleInteger {
    ExLaunchCount,
    ExAutoScaling, ExBrightHead, ExPredicted,
    ExNaturalUnits, ExSequential, ExTimeMarks,
    ExHelpTopic,
    ExIntegerCount
};
// ExampleRecord::Reals: the atmosphere's height, then five per launch.
inline constexpr int ExAtmosphere = 0;
enum LaunchReal { LxPosition, LxAngle, LxHeight, LxSpeed, LxDrag, kLaunchReals };
inline constexpr int LaunchRealIndex(int launch, LaunchReal field) {
    return 1 + kLaunchReals * (launch - 1) + field;  // launch counted from 1
}

class BallisticRecordCodec : public orv::RecordCodec {
public:
    void Write(orv::RecordWriter& out, const orv::ExampleRecord& record) const override;
    // A launch count outside 1..20 is a damaged file ("Subscript out of range").
    orv::ExampleRecord Read(orv::RecordReader& in) const override;
};
const orv::RecordCodec& BallisticCodec();

// Empty when the record holds 1..20 launches, its flags are -1 or 0 and
// every value lies in the launch panel's range; else the reason, naming the
// example.
std::string CheckExampleRecord(const orv::ExampleRecord& record);
// The examples dialog's OK on the module: the flags, the help topic and the
// atmosphere, then each launch through the edit record and
// ComputeLaunchOrbit (which refills the launch list), the launch count
// last. A record that does not pass the check, or a launch that gives no
// orbit, throws orv::ExampleRejected and leaves the module as it was.
void ApplyExampleToModule(const orv::ExampleRecord& record, BALLISTIC_AIR1& M);
// Create New Example: the options, the help topic, the atmosphere and the
// first ten launches. The module is not changed.
orv::ExampleRecord CaptureExampleFromModule(const BALLISTIC_AIR1& M);

}  // namespace ballistic
