// ballistic's example record: writer, reader, check, apply and capture.
#include <algorithm>
#include <cmath>

#include "ballistic/BallisticExamples.h"
#include "ballistic/LaunchInputs.h"
#include "shared/dialogs/RecordChecks.h"

namespace ballistic {

using orv::ExampleLabel;
using orv::FlagValue;
using orv::OneOf;
using orv::OutOfRange;
using orv::RecordNumberText;
using orv::Within;

namespace {

constexpr int ErrSubscript = 9;

// The record's reals in the panel's inputs, by launch field.
constexpr PanelInput kLaunchInputs[kLaunchReals] = {InputPosition, InputAngle, InputHeight,
                                                    InputVelocity, InputResistance};
// Indexed by LaunchReal like kLaunchInputs; both must keep the enum's order, or a value is checked
// against one range and reported under another name.
constexpr const char* kLaunchQuantities[kLaunchReals] = {
    "the angular position", "the angle", "the height", "the speed", "the air resistance"};

// The panel's range of an input: its bar's ends in natural units.
struct Range {
    double lo, hi;
};
Range RangeOf(PanelInput input) {
    const orv::BoundedRow& row = PanelInputOf(input).row;
    // The bar's ends are in bar steps, and dividing by the bar's scale brings them to the units
    // the record stores.
    return {row.barMin / row.barScale, row.barMax / row.barScale};
}
std::string Admissible(const Range& r) {
    return RecordNumberText(r.lo) + " to " + RecordNumberText(r.hi);
}

// A record without integers counts as 0 launches, which CheckExampleRecord then refuses before it
// indexes anything.
int LaunchesOf(const orv::ExampleRecord& r) {
    return r.Integers.size() > ExLaunchCount ? r.Integers[ExLaunchCount] : 0;
}

}  // namespace

// Works on padded copies, so a short record is filled with zeros and not read past its end. The
// order of the calls is the file format, and Read has to take the values in the same order.
void BallisticRecordCodec::Write(orv::RecordWriter& out, const orv::ExampleRecord& r) const {
    std::vector<tk::Integer> n = r.Integers;
    n.resize(ExIntegerCount, 0);
    const int launches = std::clamp<int>(n[ExLaunchCount], 0, kMaxExampleLaunches);
    std::vector<double> x = r.Reals;
    // The index of the first real after the last launch equals the number of reals: 3 launches
    // give 1 + 5 x 3 = 16.
    x.resize(std::size_t(LaunchRealIndex(launches + 1, LxPosition)), 0.0);
    out.Integers({n[ExLaunchCount]});
    out.Text(r.Name);
    out.Text(r.Comment);
    out.Integers({n[ExAutoScaling], n[ExBrightHead], n[ExPredicted]});
    out.Integers({n[ExNaturalUnits], n[ExSequential], n[ExTimeMarks]});
    out.Integers({n[ExHelpTopic]});
    out.Real(x[ExAtmosphere]);
    // Starts at 1 because the atmosphere, element 0, is already written.
    for (std::size_t i = 1; i < x.size(); ++i) out.Real(x[i]);
}

orv::ExampleRecord BallisticRecordCodec::Read(orv::RecordReader& in) const {
    orv::ExampleRecord r;
    const tk::Integer count = in.Integer();
    // The record has room for 20 launches; any other count is no record.
    if (count < 1 || count > kMaxExampleLaunches)
        throw orv::ExampleFileError{ErrSubscript, "Subscript out of range"};
    r.Integers.push_back(count);
    r.Name = in.Text();
    r.Comment = in.Text();
    // The count already sits at position 0, so these seven values land at their enum positions.
    for (int i = ExAutoScaling; i < ExIntegerCount; ++i) r.Integers.push_back(in.Integer());
    r.Reals.push_back(in.Real());
    // The count was checked above, so a damaged file can ask for 100 launch values at most.
    for (int i = 0; i < kLaunchReals * count; ++i) r.Reals.push_back(in.Real());
    return r;
}

const orv::RecordCodec& BallisticCodec() {
    // Built on the first call and shared by all callers, who get a reference that stays valid
    // while the program runs.
    static const BallisticRecordCodec codec;
    return codec;
}

std::string CheckExampleRecord(const orv::ExampleRecord& r) {
    const int launches = LaunchesOf(r);
    // The sizes are tested first because the checks below index both vectors without a guard. Five
    // launches need exactly 26 reals.
    if (r.Integers.size() != ExIntegerCount || !Within(launches, 1, kMaxExampleLaunches) ||
        r.Reals.size() != std::size_t(LaunchRealIndex(launches + 1, LxPosition)))
        return ExampleLabel(r) + " does not hold the values of a ballistic example.";
    const auto& n = r.Integers;
    static constexpr struct {
        ExampleInteger field;
        const char* option;
    } flags[] = {{ExAutoScaling, "the option Auto Scaling"},
                 {ExBrightHead, "the option Bright Head"},
                 {ExPredicted, "the option Predicted Curve"},
                 {ExNaturalUnits, "the natural units"},
                 {ExSequential, "the option Sequential"},
                 {ExTimeMarks, "the option Time Marks"}};
    for (const auto& f : flags)
        if (!OneOf(n[f.field], {-1, 0})) return OutOfRange(r, f.option, n[f.field], "-1 and 0");
    if (!Within(n[ExHelpTopic], 1, 32767))
        return OutOfRange(r, "the help topic", n[ExHelpTopic], "1 to 32767");
    const Range air = RangeOf(InputAtmosphere);
    if (!Within(r.Reals[ExAtmosphere], air.lo, air.hi))
        return OutOfRange(r, "the height of the atmosphere", r.Reals[ExAtmosphere], Admissible(air));
    for (int i = 1; i <= launches; ++i)
        for (int f = 0; f < kLaunchReals; ++f) {
            // The ranges are in natural units whatever the record's units flag says, as that flag
            // only affects display. The speed of launch 2, for instance, is real 1 + 5 + 3 = 9.
            const Range range = RangeOf(kLaunchInputs[f]);
            const double v = r.Reals[std::size_t(LaunchRealIndex(i, LaunchReal(f)))];
            if (!Within(v, range.lo, range.hi))
                return OutOfRange(r, "launch " + std::to_string(i) + " " + kLaunchQuantities[f], v,
                                  Admissible(range));
        }
    return {};
}

void ApplyExampleToModule(const orv::ExampleRecord& r, BALLISTIC_AIR1& M) {
    // Checked before the module is touched, so a refused record needs no undoing and the indexing
    // below stays in range.
    const std::string why = CheckExampleRecord(r);
    if (!why.empty()) throw orv::ExampleRejected{why};
    // A full copy, launch table included, for the case where a launch turns out to have no usable
    // orbit halfway through the loop.
    const BALLISTIC_AIR1 saved = M;
    const auto& n = r.Integers;
    const auto& x = r.Reals;
    const int launches = n[ExLaunchCount];
    M.AutoScaling = n[ExAutoScaling] != 0;
    M.BrightHead = n[ExBrightHead] != 0;
    M.ShowPredicted = n[ExPredicted] != 0;
    // The units must be set before the loop, since ComputeLaunchOrbit formats each list line with
    // them.
    M.NaturalUnits = n[ExNaturalUnits] != 0;
    M.SequentialLaunch = n[ExSequential] != 0;
    M.TimeMarksOn = n[ExTimeMarks] != 0;
    M.HelpTopic = n[ExHelpTopic];
    M.AtmosphereHeight = x[ExAtmosphere];
    M.DragCutoff = 1 + 10 * M.AtmosphereHeight;
    if (M.Windows) M.Windows->ClearLaunchList();
    bool sound = true;
    for (int i = 1; i <= launches && sound; ++i) {
        auto value = [&](LaunchReal f) { return x[std::size_t(LaunchRealIndex(i, f))]; };
        M.EditPosition = value(LxPosition);
        M.EditAngle = value(LxAngle);
        M.EditHeight = value(LxHeight);
        M.EditSpeed = value(LxSpeed);
        M.EditDrag = value(LxDrag);
        // Takes its inputs from the edit record, so all five fields are set first; it also grows
        // the table when row i is new.
        M.ComputeLaunchOrbit(i);
        const LaunchRow& row = M.Launch[std::size_t(i)];
        // A period the step rules can divide by.
        sound = std::isfinite(row.Period) && row.Period > 0 && std::isfinite(row.SemiAxis) &&
                std::isfinite(row.Eccentricity) && std::isfinite(row.LaunchAnomaly);
    }
    if (!sound) {
        // The assignment restores the module but not the window's list, so the list is cleared and
        // refilled from the restored rows in the restored units.
        M = saved;
        if (M.Windows) {
            M.Windows->ClearLaunchList();
            for (int i = 1; i <= M.LaunchCount; ++i) M.Windows->AppendLaunchLine(M.LaunchListLine(i));
        }
        throw orv::ExampleRejected{ExampleLabel(r) + " gives a launch without an orbit."};
    }
    // The count last, over rows that are all computed.
    M.LaunchCount = tk::Integer(launches);
    // The loop only ever grows the table; this drops rows left from a longer one, such as rows 4
    // to 8 when 3 launches replace 8.
    M.RedimLaunches(launches);
    // The former current launch could lie beyond the new count.
    M.CurrentLaunch = 1;
}

orv::ExampleRecord CaptureExampleFromModule(const BALLISTIC_AIR1& M) {
    // Limited by the launch count, by the rows the table really has (its size less row 0) and by
    // the ten a created example may hold: 12 launches give 10.
    const int launches =
        std::clamp<int>(std::min<int>(M.LaunchCount, int(M.Launch.size()) - 1), 0, kCreatedLaunches);
    orv::ExampleRecord r;
    // Positional: the order must be that of ExampleInteger.
    r.Integers = {tk::Integer(launches),       FlagValue(M.AutoScaling),
                  FlagValue(M.BrightHead),     FlagValue(M.ShowPredicted),
                  FlagValue(M.NaturalUnits),   FlagValue(M.SequentialLaunch),
                  FlagValue(M.TimeMarksOn),    M.HelpTopic};
    r.Reals.push_back(M.AtmosphereHeight);
    for (int i = 1; i <= launches; ++i) {
        const LaunchRow& row = M.Launch[std::size_t(i)];
        // This is the order of LaunchReal, not that of the fields in LaunchRow. The orbit's
        // elements are left out because applying the example computes them again.
        for (double v : {row.AngularPosition, row.Angle, row.Height, row.Speed, row.Drag})
            r.Reals.push_back(v);
    }
    return r;
}

}  // namespace ballistic
