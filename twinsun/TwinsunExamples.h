// twinsun's example record: its layout in a set file, its check against
// the settings panel's ranges, and its mapping to and from the module.
// No Qt here: the tool that writes the shipped sets uses it too.
#pragma once

#include <string>
#include <vector>

#include "shared/dialogs/ExampleSet.h"
#include "twinsun/TWINSUN1.h"

namespace twinsun {

inline constexpr const char* ExampleSignature = "$22";
inline constexpr const char* BasicExampleFile = "twsun_1.dat";
inline constexpr const char* ExtendedExampleFile = "twsun_2.dat";
inline constexpr const char* CustomExampleFile = "twsun_3.dat";

// Positions in ExampleRecord::Integers, in file order.
enum ExampleInteger {
    ExPreRun,          // PreRunRevolutions
    ExBrightHead,      // flags: -1 / 0
    ExTraces,
    ExOsculating,
    ExMarks,           // MarksPerRevolution
    ExViewIndex,
    ExZoomIndex,       // ZoomWindowsIndex
    ExFrameIndex,      // InitialFrameIndex
    ExIntegerCount
};

// Positions in ExampleRecord::Reals, in file order.
enum ExampleReal {
    ExMassRatio,
    ExPrimaryVelocity,
    ExSatDistance,
    ExSatAngle,
    ExSatVelocity,
    ExSatDirection,
    ExPlanetRadius,
    ExStarRadius,
    ExRealCount
};

// Name, comment, one Integer (pre-run), three (options), four (view
// state), eight reals.
class TwinsunRecordCodec : public orv::NamedRecordCodec {
public:
    TwinsunRecordCodec() : NamedRecordCodec({1, 3, 4}, ExRealCount) {}
};
const orv::RecordCodec& TwinsunCodec();

// The eight reals of a record, in file order, from and into the module.
std::vector<double> RealsFromModule(const TWINSUN1& M);
void RealsToModule(const std::vector<double>& reals, TWINSUN1& M);

// The module's values as a record (the view state as it stands).
orv::ExampleRecord RecordFromModule(const TWINSUN1& M);
// Empty when every value lies in the settings panel's range (its rows in
// twinsun/SettingsTable.h), every option in its set and every flag is -1 or
// 0; else the reason, naming the example.
std::string CheckExampleRecord(const orv::ExampleRecord& record);
// The examples dialog's OK on the module: check, copy the fields, then
// DecodeViewState, the pair constants, SetInitialState,
// ComputeOrbitConstants. Throws
// orv::ExampleRejected and leaves the module as it was.
void ApplyExampleToModule(const orv::ExampleRecord& record, TWINSUN1& M);
// Create New Example on the module: EncodeViewState, the pre-run rule,
// and the present values.
orv::ExampleRecord CaptureExampleFromModule(TWINSUN1& M);

}  // namespace twinsun
