// moonpair's example record: its layout in a set file, its check against
// the settings panel's rows, and its mapping to and from the module. No Qt
// here: the tool that writes the shipped sets uses it too.
#pragma once

#include <string>

#include "moonpair/MOONPAIRL.h"
#include "shared/dialogs/ExampleSet.h"

namespace moonpair {

inline constexpr const char* ExampleSignature = "$2";
inline constexpr const char* BasicExampleFile = "moonpair_1.dat";
inline constexpr const char* ExtendedExampleFile = "moonpair_2.dat";
inline constexpr const char* CustomExampleFile = "moonpair_3.dat";

// Positions in ExampleRecord::Integers, in file order (two lines of four).
enum ExampleInteger {
    ExBrightHead,   // flags: -1 / 0
    ExTraces,
    ExOsculating,
    ExHelpTopic,
    ExTimeMarks,    // flag
    ExViewIndex,
    ExZoomIndex,    // ZoomWindowsIndex
    ExFrameIndex,   // InitialFrameIndex
    ExIntegerCount
};
// The eight reals are twinsun's, in twinsun's order (twinsun::ExampleReal).
inline constexpr int ExRealCount = 8;

// Name, comment, two lines of four Integers, eight reals.
class MoonpairRecordCodec : public orv::NamedRecordCodec {
public:
    MoonpairRecordCodec() : NamedRecordCodec({4, 4}, ExRealCount) {}
};
const orv::RecordCodec& MoonpairCodec();

// The module's values as a record (the view state as it stands).
orv::ExampleRecord RecordFromModule(const MOONPAIRL& M);
// Empty when every value lies in the settings panel's range, every option
// in its set and every flag is -1 or 0; else the reason, naming the example.
std::string CheckExampleRecord(const orv::ExampleRecord& record);
// The examples dialog's OK on the module: check, copy the fields, then
// DecodeViewState, SetInitialState, ComputeOrbitConstants, ResetState.
// Throws orv::ExampleRejected and leaves the module as it was.
void ApplyExampleToModule(const orv::ExampleRecord& record, MOONPAIRL& M);
// Create New Example: EncodeViewState and the present values, with the
// help topic 8 (the module keeps its own).
orv::ExampleRecord CaptureExampleFromModule(MOONPAIRL& M);

}  // namespace moonpair
