// multiorb's example record: codec, check and mapping.
#include <cmath>

#include "multiorb/InputRules.h"
#include "multiorb/InputTable.h"
#include "multiorb/MultiorbExamples.h"
#include "shared/dialogs/RecordChecks.h"

namespace multiorb {

namespace {

// A planet's radius over the star's may come back from the file a few units
// in the last digit beside its range's ends.
constexpr double kRatioSlack = 1e-9;

// Returns the six integers that follow the planet count. The copy is first brought to seven
// entries, so a short record is padded with zeros and a long one is cut: an empty record gives six
// zeros. Read expects six numbers at this place, whatever the record held when it was written.
std::vector<tk::Integer> Line(const orv::ExampleRecord& r) {
    std::vector<tk::Integer> ints = r.Integers;
    ints.resize(ExIntegerCount, 0);
    return {ints.begin() + ExFrameCode, ints.end()};
}

// Wraps a range complaint with the example's name and the planet's number. An empty result means
// that the value was accepted, and the callers test for just that.
std::string PlanetReason(const orv::ExampleRecord& r, int planet, InputRow row, double v) {
    const std::string why = orv::RecordReason(InputRowOf(row), v, 0);
    if (why.empty()) return {};
    return orv::ExampleLabel(r) + " " + why + " (planet " + std::to_string(planet) + ")";
}

}  // namespace

// The order is the file format and must stay the same as in Read: count, name, comment, six
// integers, reals. The reals go out as they are, without a look at the count, so the record should
// hold one plus six per planet, 13 for two planets. Otherwise the reader would start the next
// record at the wrong place.
void MultiorbRecordCodec::Write(orv::RecordWriter& out, const orv::ExampleRecord& r) const {
    out.Integers({r.Integers.empty() ? tk::Integer(0) : r.Integers[ExPlanetCount]});
    out.Text(r.Name);
    out.Text(r.Comment);
    out.Integers(Line(r));
    for (double v : r.Reals) out.Real(v);
}

orv::ExampleRecord MultiorbRecordCodec::Read(orv::RecordReader& in) const {
    orv::ExampleRecord r;
    const tk::Integer n = in.Integer();
    // The count is pushed first, which puts the frame code at index 1 and the rest where the
    // ExampleInteger positions expect them. No value is judged while reading; that is left to
    // CheckExampleRecord.
    r.Integers.push_back(n);
    r.Name = in.Text();
    r.Comment = in.Text();
    for (int i = ExFrameCode; i < ExIntegerCount; ++i) r.Integers.push_back(in.Integer());
    // The star's radius is there even when the count is zero or negative; the loop over the
    // planets' values then does not run.
    r.Reals.push_back(in.Real());
    // Every planet the count names, so the next record starts where it
    // should; a count beyond a record's 19 is refused when applied.
    for (int i = 0; i < n * kPlanetValues; ++i) r.Reals.push_back(in.Real());
    return r;
}

const orv::RecordCodec& MultiorbCodec() {
    // Built at the first call and kept until the program ends, so callers may hold on to the
    // reference.
    static const MultiorbRecordCodec codec;
    return codec;
}

// Copies without checking; CaptureRefusal tells beforehand whether the number of planets fits into
// a record.
orv::ExampleRecord RecordFromModule(const MULTIORB& M) {
    orv::ExampleRecord r;
    r.Integers = {M.PlanetCount,
                  M.FrameCode,
                  orv::FlagValue(M.OsculatingOrbitOn),
                  M.MarksPerRevolution,
                  orv::FlagValue(M.TracesOn),
                  M.HelpTopic,
                  M.ZoomLevel};
    r.Reals = {M.StarRadius};
    // Body 0 is the star, so the planets start at 1. The six values must keep the order of the
    // InputRow constants, because the check and the apply step use those as offsets: planet 2
    // begins at index 7, and its distance is at 8.
    for (int i = 1; i <= M.PlanetCount; ++i)
        for (double v : {M.BodyMass[i], M.PlanetDistance[i], M.PlanetPosition[i],
                         M.PlanetVelocity[i], M.PlanetDirection[i], M.BodyRadius[i]})
            r.Reals.push_back(v);
    return r;
}

// The tests build on one another: the sizes come first, since the later ones index into both
// arrays, and the first failure is the one reported.
std::string CheckExampleRecord(const orv::ExampleRecord& r) {
    if (r.Integers.size() != ExIntegerCount || r.Reals.empty())
        return orv::ExampleLabel(r) + " does not hold the values of a multiorb example.";
    const auto& n = r.Integers;
    const int count = n[ExPlanetCount];
    if (!orv::Within(count, 1, kMostExamplePlanets))
        return orv::OutOfRange(r, "the number of planets", count, "1 to 19");
    // The count is already known to lie between 1 and 19, so the product is positive and small
    // before it becomes a size_t. Three planets need 1 + 3 * 6 = 19 reals.
    if (r.Reals.size() != size_t(ExFirstPlanet + count * kPlanetValues))
        return orv::ExampleLabel(r) + " does not hold the values of its planets.";
    if (!FrameWindowOf(n[ExFrameCode]))
        return orv::OutOfRange(r, "the frame code", n[ExFrameCode], "1, 3, 4, 5, 6 and 8");
    if (!orv::OneOf(n[ExMarks], {0, 1, 2, 6, 12}))
        return orv::OutOfRange(r, "the time marks per revolution", n[ExMarks],
                               "0, 1, 2, 6 and 12");
    // Flags are kept as -1 and 0, the form RecordFromModule writes. A 1 is refused here, although
    // the apply step would take any nonzero value as set.
    for (const auto& [field, option] : {std::pair{ExOsculating, "the option Osculating Orbits"},
                                        std::pair{ExTraces, "the option Traces"}})
        if (!orv::OneOf(n[field], {-1, 0})) return orv::OutOfRange(r, option, n[field], "-1 and 0");
    if (n[ExHelpTopic] < 1)
        return orv::OutOfRange(r, "the help topic", n[ExHelpTopic], "from 1 on");
    if (!orv::Within(n[ExZoomLevel], -kMostExampleZoom, kMostExampleZoom))
        return orv::OutOfRange(r, "the zoom level", n[ExZoomLevel], "-50 to 50");

    const double star = r.Reals[ExStarRadius];
    // Checked ahead of the planets, because the star's radius is the divisor of their radius
    // ratios below.
    if (const std::string why = orv::RecordReason(InputRowOf(RowSunRadius), star, 0); !why.empty())
        return orv::ExampleLabel(r) + " " + why;
    for (int p = 1; p <= count; ++p) {
        const double* v = &r.Reals[size_t(ExFirstPlanet + (p - 1) * kPlanetValues)];
        // The radius is left out of this loop: the record holds it in AU, while the range of its
        // row applies to the ratio to the star's radius.
        for (InputRow row : {RowMass, RowDistance, RowPosition, RowVelocity, RowDirection})
            if (std::string why = PlanetReason(r, p, row, v[row]); !why.empty()) return why;
        if (!std::isfinite(v[RowRadius]) || !(v[RowRadius] > 0))
            return orv::ExampleLabel(r) + " gives planet " + std::to_string(p) +
                   " the radius " + orv::RecordNumberText(v[RowRadius]) +
                   "; a radius is a positive number.";
        double ratio = v[RowRadius] / star;
        const orv::ParameterRow& row = InputRowOf(RowRadius);
        // A ratio within 1e-9 of an end of the range is moved onto that end. With a low end of
        // 0.01, 0.0099999995 would count as 0.01, while 0.009999 would stay outside. The change
        // serves the check alone; the radius in the record is not altered.
        if (std::abs(ratio - row.low.value) <= kRatioSlack) ratio = row.low.value;
        if (std::abs(ratio - row.high.value) <= kRatioSlack) ratio = row.high.value;
        if (std::string why = PlanetReason(r, p, RowRadius, ratio); !why.empty()) return why;
    }
    return {};
}

void ApplyExampleToModule(const orv::ExampleRecord& r, MULTIORB& M) {
    // The whole check runs before the first assignment, which is what leaves the module untouched
    // when a record is refused.
    if (const std::string why = CheckExampleRecord(r); !why.empty())
        throw orv::ExampleRejected{why};
    const auto& n = r.Integers;
    const Integer count = n[ExPlanetCount];
    // ApplyExample.
    M.PlanetCount = count;
    M.FrameCode = n[ExFrameCode];
    M.OsculatingOrbitOn = n[ExOsculating] != 0;
    M.MarksPerRevolution = n[ExMarks];
    M.TracesOn = n[ExTraces] != 0;
    M.HelpTopic = n[ExHelpTopic];
    M.ZoomLevel = n[ExZoomLevel];
    M.StarRadius = r.Reals[ExStarRadius];
    M.ResizeBodies(0);  // the planets' arrays made anew
    M.ResizeBodies(count);
    for (int i = 1; i <= count; ++i) {
        const double* v = &r.Reals[size_t(ExFirstPlanet + (i - 1) * kPlanetValues)];
        M.InputMass = v[RowMass];
        M.InputDistance = v[RowDistance];
        M.InputPosition = v[RowPosition];
        M.InputVelocity = v[RowVelocity];
        M.InputDirection = v[RowDirection];
        // The input field takes the radius as a ratio, so StarRadius must already hold the new
        // star's value, as it does from the assignments above.
        M.InputRadiusRatio = v[RowRadius] / M.StarRadius;
        // Moves the input fields into the arrays at index i. The fields are reused for the next
        // planet, so they have to be stored inside the loop.
        M.StorePlanetInput(Integer(i));
        M.BodyRadius[i] = v[RowRadius];  // as stored, not through the ratio
    }
    // Entry 0 belongs to the star. It is filled after the resizing, which makes the arrays anew.
    M.BodyRadius[0] = M.StarRadius;
    M.BodyMass[0] = 1;
    // With 12 marks MonthsPerYear becomes 12; with 0 marks it keeps its former value instead of
    // turning zero.
    if (M.MarksPerRevolution > 0) M.MonthsPerYear = M.MarksPerRevolution;
    // What the dialog runs after it.
    M.ComputeOrbitConstants();
    M.ComputeInitialState();
    M.ApplyBodyColors();
}

// Applies the same limits as CheckExampleRecord, 1 to 19 planets, before anything is captured. The
// 19 is typed out in this text and in that function's, so a change of kMostExamplePlanets has to
// reach both.
std::string CaptureRefusal(const MULTIORB& M) {
    if (M.PlanetCount < 1)
        return "There is no planet in the system to keep as an example.  Enter at least one "
               "planet in the initial configuration first.";
    if (M.PlanetCount > kMostExamplePlanets)
        return "An example can hold at most 19 planets, and the system has " +
               std::to_string(M.PlanetCount) +
               ".  Remove some planets in the initial configuration first.";
    return {};
}

}  // namespace multiorb
