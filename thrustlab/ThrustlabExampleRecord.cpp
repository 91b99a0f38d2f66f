// thrustlab's example record: writer, reader, check, apply and capture.
#include <algorithm>
#include <cmath>
#include <span>

#include "shared/dialogs/RecordChecks.h"
#include "thrustlab/ThrustlabExamples.h"

namespace thrustlab {

using orv::ExampleLabel;
using orv::FlagValue;
using orv::OneOf;
using orv::OutOfRange;
using orv::Within;

namespace {

// Carries one example between its file form, the ExampleRecord and the live module. Write and Read
// follow the same field order; CheckExampleRecord judges a record's shape first and its values
// after; ApplyExampleToModule runs that check before it assigns anything, and
// CaptureExampleFromModule goes the other way. A value is known only by its position in Integers
// or Reals, so the header's enums, the codec and both mappings have to change together.
constexpr int ErrSubscript = 9;

// The stored number is the last index, so 19 means 20 maneuvers. An empty Integers gives 0, which
// the check then rejects.
int ManeuversOf(const orv::ExampleRecord& r) {
    return r.Integers.size() > ExLastManeuver ? r.Integers[ExLastManeuver] + 1 : 0;
}

}  // namespace

void ThrustlabRecordCodec::Write(orv::RecordWriter& out, const orv::ExampleRecord& r) const {
    // Padded copies let a short record still be written in full, with zeros, while the caller's
    // record stays as it is.
    std::vector<tk::Integer> n = r.Integers;
    n.resize(ExIntegerCount, 0);
    // The clamped count decides how many maneuvers go out, and the resize below cuts or pads the
    // reals to match: a count of 2 gives 12 + 4 * 3 = 24 values.
    const int count = std::clamp<int>(n[ExLastManeuver], 0, kMaxExampleManeuvers - 1);
    std::vector<double> x = r.Reals;
    x.resize(std::size_t(ManeuverRealIndex(count + 1, MxStep)), 0.0);
    out.Integers({tk::Integer(count)});
    out.Text(r.Name);
    out.Text(r.Comment);
    out.Integers({n[ExBrightHead], n[ExPredicted], n[ExNaturalUnits]});
    out.Integers({n[ExTimeMarks], n[ExRelWindowMode], n[ExHelpTopic]});
    for (int i = 0; i < ExRealCount; ++i) out.Single(x[std::size_t(i)]);
    for (std::size_t i = ExRealCount; i < x.size(); ++i) out.Real(x[i]);
}

orv::ExampleRecord ThrustlabRecordCodec::Read(orv::RecordReader& in) const {
    orv::ExampleRecord r;
    const tk::Integer count = in.Integer();
    // The count has to be judged before it is used, because it sets how many reals are read: 0
    // means 16, 19 means 92.
    if (count < 0 || count >= kMaxExampleManeuvers)
        throw orv::ExampleFileError{ErrSubscript, "Subscript out of range"};
    r.Integers.push_back(count);
    r.Name = in.Text();
    r.Comment = in.Text();
    for (int i = ExBrightHead; i < ExIntegerCount; ++i) r.Integers.push_back(in.Integer());
    for (int i = 0; i < ExRealCount; ++i) r.Reals.push_back(in.Single());
    for (int i = ExRealCount; i < ManeuverRealIndex(count + 1, MxStep); ++i)
        r.Reals.push_back(in.Real());
    return r;
}

const orv::RecordCodec& ThrustlabCodec() {
    static const ThrustlabRecordCodec codec;
    return codec;
}

std::string CheckExampleRecord(const orv::ExampleRecord& r) {
    const int maneuvers = ManeuversOf(r);
    // The indexing below rests on this test: exactly seven integers, and 12 + 4 * maneuvers reals.
    // The count is tested before it enters the size formula.
    if (r.Integers.size() != ExIntegerCount || !Within(maneuvers, 1, kMaxExampleManeuvers) ||
        r.Reals.size() != std::size_t(ManeuverRealIndex(maneuvers, MxStep)))
        return ExampleLabel(r) + " does not hold the values of a thrustlab example.";
    const auto& n = r.Integers;
    static constexpr struct {
        ExampleInteger field;
        const char* option;
    } flags[] = {{ExBrightHead, "the option Bright Head"},
                 {ExPredicted, "the option Predicted Curve"},
                 {ExNaturalUnits, "the natural units"},
                 {ExTimeMarks, "the option Time Marks"}};
    // A flag must be exactly -1 or 0, so 1 is refused although ApplyExampleToModule takes any
    // nonzero value as set.
    for (const auto& f : flags)
        if (!OneOf(n[f.field], {-1, 0})) return OutOfRange(r, f.option, n[f.field], "-1 and 0");
    if (!OneOf(n[ExRelWindowMode], {-1, 0, 1}))
        return OutOfRange(r, "the relative window's mode", n[ExRelWindowMode], "-1, 0 and 1");
    if (!Within(n[ExHelpTopic], 1, 32767))
        return OutOfRange(r, "the help topic", n[ExHelpTopic], "1 to 32767");

    const auto& x = r.Reals;
    static constexpr struct {
        ExampleReal field;
        const char* quantity;
        double lo, hi;
        const char* admissible;
    } inputs[] = {{ExHeight, "the station's height", 0.01, 5, "0.01 to 5"},
                  // A zoom may take the maximal height below the panel's range.
                  {ExMaxHeight, "the maximal height", -0.99, 10, "-0.99 to 10"},
                  {ExDrag, "the air drag coefficient", 0, 10, "0 to 10"},
                  {ExAtmosphere, "the height of the atmosphere", 0, 0.1, "0 to 0.1"}};
    for (const auto& f : inputs)
        if (!Within(x[f.field], f.lo, f.hi)) return OutOfRange(r, f.quantity, x[f.field], f.admissible);
    // The finite test is needed beside the size limit, since a NaN compares false with 1e6. The
    // loop relies on the eight bounds being consecutive in ExampleReal.
    for (int i = ExViewXMax; i <= ExRelYMin; ++i)
        if (!std::isfinite(x[i]) || std::abs(x[i]) > 1e6)
            return OutOfRange(r, "a bound of the views", x[i], "-1000000 to 1000000");

    // Starts below 0 so that a first timed step of 0 counts as later. Manual steps leave it alone:
    // 0, -1, 50 passes, while 50, -1, 50 fails at the third maneuver.
    double lastTimed = -1;
    for (int i = 0; i < maneuvers; ++i) {
        auto value = [&](ManeuverReal f) { return x[std::size_t(ManeuverRealIndex(i, f))]; };
        const std::string which = "maneuver " + std::to_string(i + 1) + " ";
        const double step = value(MxStep);
        // Written as a negated acceptance so that a NaN is refused. Whole numbers up to 2e9 also
        // fit a 32-bit Long without loss when the record is applied.
        if (!(step == ManualStep || (Within(step, 0, 2e9) && step == std::floor(step))))
            return OutOfRange(r, which + "the step", step, "-1 and 0 to 2000000000");
        if (step != ManualStep) {
            if (!(step > lastTimed))
                return ExampleLabel(r) + " gives " + which + "a time not later than the one before.";
            lastTimed = step;
        }
        if (!(Within(value(MxDirection), 0, 3) &&
              value(MxDirection) == std::floor(value(MxDirection))))
            return OutOfRange(r, which + "the direction", value(MxDirection), "0 to 3");
        if (!(value(MxOrientation) == -1 || value(MxOrientation) == 0))
            return OutOfRange(r, which + "the orientation", value(MxOrientation), "-1 and 0");
        // The limit lies just above the 1 named in the message, as in the panel's velocity row, so
        // 1.00005 passes.
        if (!Within(value(MxImpulse), 0, 1.0001))
            return OutOfRange(r, which + "the impulse", value(MxImpulse), "0 to 1");
    }
    return {};
}

void ApplyExampleToModule(const orv::ExampleRecord& r, THRUSTLAB2& M) {
    // The indexing and narrowing casts below have no tests of their own; they rely on this check
    // having passed.
    const std::string why = CheckExampleRecord(r);
    if (!why.empty()) throw orv::ExampleRejected{why};
    const auto& n = r.Integers;
    const auto& x = r.Reals;
    M.BrightHead = n[ExBrightHead] != 0;
    M.PredictedOn = n[ExPredicted] != 0;
    M.NaturalUnits = n[ExNaturalUnits] != 0;
    M.TimeMarksOn = n[ExTimeMarks] != 0;
    M.RelWindowMode = n[ExRelWindowMode];
    M.HelpTopic = n[ExHelpTopic];
    M.StationHeight = x[ExHeight];
    M.MaxHeight = x[ExMaxHeight];
    M.DragCoefficient = x[ExDrag];
    M.AtmosphereHeight = x[ExAtmosphere];
    // The pointers must stand in the order ExViewXMax to ExRelYMin, or bounds would be exchanged
    // silently.
    Single* bounds[] = {&M.ViewXMax, &M.ViewXMin, &M.ViewYMax, &M.ViewYMin,
                        &M.RelXMax,  &M.RelXMin,  &M.RelYMax,  &M.RelYMin};
    for (int i = 0; i < 8; ++i) *bounds[i] = Single(x[ExViewXMax + i]);
    const int maneuvers = n[ExLastManeuver] + 1;
    M.Maneuvers.assign(std::size_t(maneuvers), Maneuver{});
    for (int i = 0; i < maneuvers; ++i) {
        auto value = [&](ManeuverReal f) { return x[std::size_t(ManeuverRealIndex(i, f))]; };
        Maneuver& m = M.Maneuvers[std::size_t(i)];
        m.Step = Long(value(MxStep));
        m.Direction = Integer(value(MxDirection));
        m.Orientation = Integer(value(MxOrientation));
        m.Impulse = value(MxImpulse);
    }
    M.FormatManeuvers();
}

orv::ExampleRecord CaptureExampleFromModule(THRUSTLAB2& M) {
    // Also stores the mode in the module: 1 for no window, -1 for local, 0 for global. RelLocal
    // counts only while the window is on.
    M.RelWindowMode = Integer(!M.RelWindowOn ? 1 : M.RelLocal ? -1 : 0);
    const int count = std::min(int(M.LastManeuver()), kMaxExampleManeuvers - 1);
    orv::ExampleRecord r;
    r.Integers = {tk::Integer(count),      FlagValue(M.BrightHead),  FlagValue(M.PredictedOn),
                  FlagValue(M.NaturalUnits), FlagValue(M.TimeMarksOn), M.RelWindowMode,
                  M.HelpTopic};
    for (double v : {M.StationHeight, M.MaxHeight, M.DragCoefficient, M.AtmosphereHeight,
                     double(M.ViewXMax), double(M.ViewXMin), double(M.ViewYMax),
                     double(M.ViewYMin), double(M.RelXMax), double(M.RelXMin),
                     double(M.RelYMax), double(M.RelYMin)})
        r.Reals.push_back(orv::AsFileSingle(v));
    // The list must hold at least count + 1 entries, and the inner order must follow ManeuverReal.
    // Name and Comment stay empty here.
    for (const Maneuver& m : std::span(M.Maneuvers).first(std::size_t(count) + 1))
        for (double v : {double(m.Step), double(m.Direction), double(m.Orientation), m.Impulse})
            r.Reals.push_back(v);
    return r;
}

}  // namespace thrustlab
