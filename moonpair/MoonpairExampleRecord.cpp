/*
 * Carries a configuration between the module and a flat record of Integers and reals, in both
 * directions. Capturing encodes the view state first and then reads the fields. Applying checks
 * the record, copies it field by field and has the module rebuild its derived values and its
 * start. The check runs before the module is touched, and a start that the model refuses puts back
 * a saved copy, so a rejected record leaves the module unchanged.
 */
#include <cmath>

#include "moonpair/MoonpairExamples.h"
#include "moonpair/MoonpairSettingsRows.h"
#include "shared/dialogs/RecordChecks.h"
#include "twinsun/TwinsunExamples.h"

namespace moonpair {

using namespace twinsun;  // the reals' positions
using orv::ExampleLabel;
using orv::FlagValue;
using orv::OneOf;
using orv::OutOfRange;
using orv::Within;

// A ninth entry in ExampleInteger stops the build here until the {4, 4} layout in
// MoonpairRecordCodec is changed too.
static_assert(4 + 4 == ExIntegerCount, "the codec's lines hold every Integer");

const orv::RecordCodec& MoonpairCodec() {
    static const MoonpairRecordCodec codec;
    return codec;
}

orv::ExampleRecord RecordFromModule(const MOONPAIRL& M) {
    orv::ExampleRecord r;
    // The list is positional and has to follow ExampleInteger; HelpTopic, for instance, stands
    // fourth because ExHelpTopic is 3.
    r.Integers = {FlagValue(M.BrightHead), FlagValue(M.TracesOn), FlagValue(M.OsculatingOrbitOn),
                  M.HelpTopic,           FlagValue(M.TimeMarksOn), M.ViewIndex,
                  M.ZoomWindowsIndex,    M.InitialFrameIndex};
    r.Reals = RealsFromModule(M);
    return r;
}

std::string CheckExampleRecord(const orv::ExampleRecord& r) {
    // The counts are tested first because the tests below index the Integers by position.
    if (r.Integers.size() != ExIntegerCount || r.Reals.size() != ExRealCount)
        return ExampleLabel(r) + " does not hold the values of a moonpair example.";
    const auto& n = r.Integers;
    if (!Within(n[ExHelpTopic], 1, 32767))
        return OutOfRange(r, "the help topic", n[ExHelpTopic], "1 to 32767");
    if (!Within(n[ExViewIndex], 0, 5))
        return OutOfRange(r, "the view number", n[ExViewIndex], "0 to 5");
    if (!Within(n[ExZoomIndex], 0, 3))
        return OutOfRange(r, "the zoom windows number", n[ExZoomIndex], "0 to 3");
    if (!Within(n[ExFrameIndex], 0, 2))
        return OutOfRange(r, "the frame number", n[ExFrameIndex], "0 to 2");
    static constexpr struct {
        ExampleInteger field;
        const char* option;
    } flags[] = {{ExBrightHead, "the option Bright Head"},
                 {ExTraces, "the option Traces"},
                 {ExOsculating, "the option Osculating Orbit"},
                 {ExTimeMarks, "the option Time Marks"}};
    // A flag of 1 is refused here, although ApplyExampleToModule would read every nonzero value as
    // on.
    for (const auto& f : flags)
        if (!OneOf(n[f.field], {-1, 0})) return OutOfRange(r, f.option, n[f.field], "-1 and 0");
    const std::string why = orv::RecordReason(MoonpairSettingsRows(), r.Reals, n[ExFrameIndex]);
    if (!why.empty()) return ExampleLabel(r) + " " + why;
    return {};
}

void ApplyExampleToModule(const orv::ExampleRecord& r, MOONPAIRL& M) {
    const std::string why = CheckExampleRecord(r);
    if (!why.empty()) throw orv::ExampleRejected{why};
    const MOONPAIRL saved = M;
    try {
        const auto& n = r.Integers;
        const auto& x = r.Reals;
        M.BrightHead = n[ExBrightHead] != 0;
        M.TracesOn = n[ExTraces] != 0;
        M.OsculatingOrbitOn = n[ExOsculating] != 0;
        M.HelpTopic = n[ExHelpTopic];
        M.TimeMarksOn = n[ExTimeMarks] != 0;
        M.ViewIndex = n[ExViewIndex];
        M.ZoomWindowsIndex = n[ExZoomIndex];
        M.InitialFrameIndex = n[ExFrameIndex];
        RealsToModule(x, M);
        M.DecodeViewState();
        // The example's own fractions and sphere of influence first, so that
        // the start and the unit choice are those of this example.
        M.ComputePairConstants();
        // A mass ratio of 1/3 gives about 0.644.
        M.InfluenceFactor = std::pow(M.MassRatio, 0.4);
        M.SetInitialState();
        // This also sets the counts to 100 ticks and 12 months, whatever the module held before.
        M.ComputeOrbitConstants();
        M.ResetState();
    } catch (const ModelError& e) {
        M = saved;
        throw orv::ExampleRejected{ExampleLabel(r) + " cannot be started: " + e.message};
    }
}

orv::ExampleRecord CaptureExampleFromModule(MOONPAIRL& M) {
    // This call works on the module itself, hence the non-const M, and it has to come before the
    // fields are read.
    M.EncodeViewState();
    orv::ExampleRecord r = RecordFromModule(M);
    r.Integers[ExHelpTopic] = 8;
    return r;
}

}  // namespace moonpair
