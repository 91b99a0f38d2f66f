// multiorb's example record: its layout in a set file, its check against the
// initial-configuration window's rows, and its mapping to and from the
// module. No Qt here: the tool that writes the shipped sets uses it too.
#pragma once

#include <string>

#include "multiorb/MULTIORB.h"
#include "shared/dialogs/ExampleSet.h"

namespace multiorb {

inline constexpr const char* ExampleSignature = "$1$";
inline constexpr const char* BasicExampleFile = "multiorb1.dat";
inline constexpr const char* ExtendedExampleFile = "multiorb2.dat";
inline constexpr const char* CustomExampleFile = "multiorb3.dat";

// The most planets a record holds.
inline constexpr int kMostExamplePlanets = 19;
// The zoom levels a record may ask for (a refit applies 1.25 to the level).
inline constexpr int kMostExampleZoom = 50;

// Positions in ExampleRecord::Integers: the planet count (the record's first
// line, before the name), then the line of six.
enum ExampleInteger {
    ExPlanetCount,
    ExFrameCode,
    ExOsculating,  // flags: -1 / 0
    ExMarks,       // MarksPerRevolution
    ExTraces,
    ExHelpTopic,
    ExZoomLevel,
    ExIntegerCount
};
// ExampleRecord::Reals: the star's radius, then six per planet in the rows'
// order (mass, distance, position, velocity, direction, radius in AU).
inline constexpr int ExStarRadius = 0;
inline constexpr int ExFirstPlanet = 1;

class MultiorbRecordCodec : public orv::RecordCodec {
public:
    void Write(orv::RecordWriter& out, const orv::ExampleRecord& record) const override;
    orv::ExampleRecord Read(orv::RecordReader& in) const override;
};
const orv::RecordCodec& MultiorbCodec();

// The module's system and options as a record (name and comment empty).
orv::ExampleRecord RecordFromModule(const MULTIORB& M);
// Empty when the record holds 1 to 19 planets, a frame code a view has,
// options in their sets and every number finite and inside its field's
// range; else the reason, naming the example.
std::string CheckExampleRecord(const orv::ExampleRecord& record);
// The record copied into the module as the examples dialog applies it
// (ApplyExample), then the orbit constants, the initial state and the
// colours. Throws orv::ExampleRejected and leaves the module as it was.
void ApplyExampleToModule(const orv::ExampleRecord& record, MULTIORB& M);
// Why the module's system cannot become a record (no planet, or more than
// a record holds); empty when it can.
std::string CaptureRefusal(const MULTIORB& M);

}  // namespace multiorb
