/*
 * Carries an example between the record's flat lists and the module's variables, and decides
 * whether a record may be used. RecordFromModule and RealsFromModule fill the lists by position,
 * while the check and the copy back index them by ExampleInteger and ExampleReal, so a changed
 * enum order needs the same change in both initialisers. Applying a record checks it before the
 * module is touched. Capturing refreshes the module's encoded fields and then copies them without
 * a check.
 */
#include <cmath>

#include "shared/dialogs/RecordChecks.h"
#include "twinsun/SettingsTable.h"
#include "twinsun/TwinsunExamples.h"

namespace twinsun {

using orv::ExampleLabel;
using orv::FlagValue;
using orv::OneOf;
using orv::OutOfRange;
using orv::Within;

// The numbers repeat the line split given to TwinsunRecordCodec's constructor; a new Integer means
// changing both.
static_assert(1 + 3 + 4 == ExIntegerCount, "the codec's lines hold every Integer");

const orv::RecordCodec& TwinsunCodec() {
    static const TwinsunRecordCodec codec;
    return codec;
}

orv::ExampleRecord RecordFromModule(const TWINSUN1& M) {
    orv::ExampleRecord r;
    r.Integers = {M.PreRunRevolutions, FlagValue(M.BrightHead), FlagValue(M.TracesOn),
                  FlagValue(M.OsculatingOrbitOn), M.MarksPerRevolution, M.ViewIndex,
                  M.ZoomWindowsIndex, M.InitialFrameIndex};
    r.Reals = RealsFromModule(M);
    return r;
}

std::vector<double> RealsFromModule(const TWINSUN1& M) {
    return {M.MassRatio,   M.PrimaryVelocity, M.SatDistance,  M.SatAngle,
            M.SatVelocity, M.SatDirection,    M.PlanetRadius, M.StarRadius};
}

// Needs at least ExRealCount values and does not test for them; ApplyExampleToModule has checked
// the size by then.
void RealsToModule(const std::vector<double>& x, TWINSUN1& M) {
    M.MassRatio = x[ExMassRatio];
    M.PrimaryVelocity = x[ExPrimaryVelocity];
    M.SatDistance = x[ExSatDistance];
    M.SatAngle = x[ExSatAngle];
    M.SatVelocity = x[ExSatVelocity];
    M.SatDirection = x[ExSatDirection];
    M.PlanetRadius = x[ExPlanetRadius];
    M.StarRadius = x[ExStarRadius];
}

std::string CheckExampleRecord(const orv::ExampleRecord& r) {
    // Must come first, since the tests below index both lists without a bounds check.
    if (r.Integers.size() != ExIntegerCount || r.Reals.size() != ExRealCount)
        return ExampleLabel(r) + " does not hold the values of a twinsun example.";
    const auto& n = r.Integers;
    const auto& x = r.Reals;

    // Options, each in its set.
    if (!OneOf(n[ExPreRun], {0, 1}))
        return OutOfRange(r, "the pre-run revolutions", n[ExPreRun], "0 and 1");
    // A set with gaps, not a range: 6 passes, 3 is refused.
    if (!OneOf(n[ExMarks], {0, 1, 2, 6, 12}))
        return OutOfRange(r, "the time marks per revolution", n[ExMarks], "0, 1, 2, 6 and 12");
    if (!Within(n[ExViewIndex], 0, 5))
        return OutOfRange(r, "the view number", n[ExViewIndex], "0 to 5");
    if (!Within(n[ExZoomIndex], 0, 3))
        return OutOfRange(r, "the zoom windows number", n[ExZoomIndex], "0 to 3");
    if (!Within(n[ExFrameIndex], 0, 2))
        return OutOfRange(r, "the frame number", n[ExFrameIndex], "0 to 2");

    // Flags: the design's true and false only.
    static constexpr struct {
        ExampleInteger field;
        const char* option;
    } flags[] = {{ExBrightHead, "the option Bright Head"},
                 {ExTraces, "the option Traces"},
                 {ExOsculating, "the option Osculating Orbit"}};
    // A flag of 1 is refused here, although the copy into the module would read any nonzero value
    // as true.
    for (const auto& f : flags)
        if (!OneOf(n[f.field], {-1, 0})) return OutOfRange(r, f.option, n[f.field], "-1 and 0");

    // Parameters, by the settings panel's own rows.
    const std::string why = orv::RecordReason(SettingsRows(), x, n[ExFrameIndex]);
    if (!why.empty()) return ExampleLabel(r) + " " + why;
    return {};
}

void ApplyExampleToModule(const orv::ExampleRecord& r, TWINSUN1& M) {
    const std::string why = CheckExampleRecord(r);
    if (!why.empty()) throw orv::ExampleRejected{why};
    // The whole module is kept, because the calls after the copy can change more than the record's
    // own fields.
    const TWINSUN1 saved = M;
    try {
        const auto& n = r.Integers;
        const auto& x = r.Reals;
        M.PreRunRevolutions = n[ExPreRun];
        M.BrightHead = n[ExBrightHead] != 0;
        M.TracesOn = n[ExTraces] != 0;
        M.OsculatingOrbitOn = n[ExOsculating] != 0;
        M.MarksPerRevolution = n[ExMarks];
        M.ViewIndex = n[ExViewIndex];
        M.ZoomWindowsIndex = n[ExZoomIndex];
        M.InitialFrameIndex = n[ExFrameIndex];
        RealsToModule(x, M);
        // Runs once the index fields are in place, mirroring the capture, which encodes before it
        // reads them.
        M.DecodeViewState();
        // The stars' fractions of the new mass ratio first, so that the start
        // and the step counts below are those of this example.
        M.ComputePairConstants();
        M.SetInitialState();
        M.ComputeOrbitConstants();
    } catch (const ModelError& e) {
        M = saved;
        throw orv::ExampleRejected{ExampleLabel(r) + " cannot be started: " + e.message};
    }
}

orv::ExampleRecord CaptureExampleFromModule(TWINSUN1& M) {
    M.EncodeViewState();
    // Written to the module itself, so capturing changes it: a ComDistance of 2.5 stores 0,
    // exactly 2 stores 1.
    M.PreRunRevolutions = M.ComDistance > 2 ? 0 : 1;
    return RecordFromModule(M);
}

}  // namespace twinsun
