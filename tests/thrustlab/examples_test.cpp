// thrustlab's example record: the file layout written and read back, a
// damaged count, the check's refusals, apply and capture (single precision,
// the list cut to 20, the relative window's mode), and the applied example
// through the signal picture.
#include <gtest/gtest.h>

#include "tests/thrustlab/thrustlab_support.h"
#include "thrustlab/ThrustlabExamples.h"

namespace {

using namespace thrustlab;
using thrustlab::testing::Started;

// Follows an example record between a started program, the text of an example file and another
// program. DefaultRecord captures the record of a freshly started program and names it; the tests
// write it with WriteExampleSet, alter the text or the record, and see what ParseExampleSet,
// CheckExampleRecord and ApplyExampleToModule make of it. The last two tests go on to
// Picture2_GotFocus, which takes up an applied example. Many expected numbers are those of the
// default flight, so changing the start-up values changes them too.
orv::ExampleRecord DefaultRecord() {
    Started s;
    orv::ExampleRecord r = CaptureExampleFromModule(s.M);
    r.Name = " Default";
    r.Comment = "The default flight.";
    return r;
}

TEST(ThrustlabExamples, RecordLayoutReadsBack) {
    const orv::ExampleRecord r = DefaultRecord();
    orv::ExampleSetData set{"Test Set", {r}};
    const std::string text = orv::WriteExampleSet(ExampleSignature, set, ThrustlabCodec());
    // Values sharing a line start 14 columns apart, and a number that is not negative has a blank
    // in place of its sign.
    const std::string head =
        "\"$1\"\r\n\"Test Set\"\r\n 0 \r\n 3 \r\n\" Default\"\r\n\"The default flight.\"\r\n"
        " 0            -1            -1 \r\n 0             0             10 \r\n 1\r\n";
    EXPECT_EQ(text.substr(0, head.size()), head);
    // One maneuver's four numbers, each on its own line, then the step of the next: the default
    // flight's first two maneuvers are at 180 and 2880.
    EXPECT_NE(text.find(" 180\r\n 2\r\n-1\r\n .11214\r\n 2880\r\n"), std::string::npos);
    const orv::ParsedExampleSet back = orv::ParseExampleSet(text, ExampleSignature, ThrustlabCodec());
    ASSERT_TRUE(back.SignatureMatches);
    ASSERT_EQ(back.Set.Records.size(), 1u);
    EXPECT_EQ(back.Set.Records[0], r);
    // A foreign signature does not throw; it is reported through the flag, which a caller has to
    // look at.
    EXPECT_FALSE(orv::ParseExampleSet(text, "$$$", ThrustlabCodec()).SignatureMatches);
}

TEST(ThrustlabExamples, RealsWithAPointUnderACommaLocale) {
    tk::SetDecimalSign(',');
    const std::string text =
        orv::WriteExampleSet(ExampleSignature, {"S", {DefaultRecord()}}, ThrustlabCodec());
    // Set back before the checks, so that the comma does not carry over into later tests.
    tk::SetDecimalSign('.');
    EXPECT_NE(text.find(" .11214\r\n"), std::string::npos);
    // The set's name and the record's texts hold no comma, so one found here could only come from
    // a number.
    EXPECT_EQ(text.find(','), std::string::npos);
}

TEST(ThrustlabExamples, CountBeyondTheRecordIsADamagedFile) {
    orv::ExampleRecord r = DefaultRecord();
    std::string text = orv::WriteExampleSet(ExampleSignature, {"S", {r}}, ThrustlabCodec());
    // The name is part of the search so that the count's line is hit and not some other 3. The
    // count is the last maneuver's index, 3 for four maneuvers; 20 lies beyond 19, the highest
    // that capture keeps.
    const std::string count = "\r\n 3 \r\n\" Default\"";
    text.replace(text.find(count), count.size(), "\r\n 20 \r\n\" Default\"");
    try {
        orv::ParseExampleSet(text, ExampleSignature, ThrustlabCodec());
        FAIL() << "read a count of 20";
    } catch (const orv::ExampleFileError& e) {
        EXPECT_EQ(e.Number, 9);
    }
}

TEST(ThrustlabExamples, CheckRefusesWhatTheProgramCannotRun) {
    struct Case {
        const char* name;
        void (*spoil)(orv::ExampleRecord&);
        const char* reason;
    };
    // ManeuverRealIndex counts maneuvers from 0, the messages from 1: index 1 is reported as
    // maneuver 2. In the order case its step becomes 180, equal to the first one's, so equal times
    // are refused as well as earlier ones. The -65536 cut to 16 bits would be 0, an admissible
    // direction, which is why the check has to look at the number before it is converted.
    const Case cases[] = {
        {"flag", [](orv::ExampleRecord& r) { r.Integers[ExPredicted] = 1; },
         "The example < Default> gives the option Predicted Curve 1; admissible values are -1 and 0."},
        {"mode", [](orv::ExampleRecord& r) { r.Integers[ExRelWindowMode] = 2; },
         "The example < Default> gives the relative window's mode 2; admissible values are -1, 0 and 1."},
        {"height", [](orv::ExampleRecord& r) { r.Reals[ExHeight] = 0; },
         "The example < Default> gives the station's height 0; admissible values are 0.01 to 5."},
        {"atmosphere", [](orv::ExampleRecord& r) { r.Reals[ExAtmosphere] = 0.5; },
         "The example < Default> gives the height of the atmosphere .5; admissible values are 0 to 0.1."},
        {"order", [](orv::ExampleRecord& r) { r.Reals[ManeuverRealIndex(1, MxStep)] = 180; },
         "The example < Default> gives maneuver 2 a time not later than the one before."},
        {"direction", [](orv::ExampleRecord& r) { r.Reals[ManeuverRealIndex(2, MxDirection)] = 4; },
         "The example < Default> gives maneuver 3 the direction 4; admissible values are 0 to 3."},
        // Judged as the number read, not as the Integer it would become.
        {"direction beyond an Integer",
         [](orv::ExampleRecord& r) { r.Reals[ManeuverRealIndex(2, MxDirection)] = 2.4e18; },
         "The example < Default> gives maneuver 3 the direction 2.4E+18; admissible values are "
         "0 to 3."},
        {"direction beyond an Integer, negative",
         [](orv::ExampleRecord& r) { r.Reals[ManeuverRealIndex(0, MxDirection)] = -65536; },
         "The example < Default> gives maneuver 1 the direction -65536; admissible values are "
         "0 to 3."},
        {"impulse", [](orv::ExampleRecord& r) { r.Reals[ManeuverRealIndex(3, MxImpulse)] = 2; },
         "The example < Default> gives maneuver 4 the impulse 2; admissible values are 0 to 1."},
        {"size", [](orv::ExampleRecord& r) { r.Reals.pop_back(); },
         "The example < Default> does not hold the values of a thrustlab example."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        orv::ExampleRecord r = DefaultRecord();
        // The record passes before it is spoiled, so the refusal below comes from the one changed
        // value.
        EXPECT_EQ(CheckExampleRecord(r), "");
        c.spoil(r);
        EXPECT_EQ(CheckExampleRecord(r), c.reason);
        THRUSTLAB2 M;
        // Taken before the attempt: a refused example must leave the module's height as it was,
        // not half applied.
        const double h = M.StationHeight;
        EXPECT_THROW(ApplyExampleToModule(r, M), orv::ExampleRejected);
        EXPECT_EQ(M.StationHeight, h);
    }
}

// The twelve Single fields: a value a Single cannot hold is a damaged
// record when read and is never written as another number; a value read is
// the Single it becomes, so a saved set reads back as it was.
TEST(ThrustlabExamples, ASingleFieldHoldsOnlyWhatASingleCan) {
    const orv::ExampleRecord r = DefaultRecord();
    const std::string good = orv::WriteExampleSet(ExampleSignature, {"S", {r}}, ThrustlabCodec());
    // The offset of each Single's line in the file.
    const size_t first = good.find(" 1\r\n", good.find(" 10 \r\n"));
    ASSERT_NE(first, std::string::npos);
    for (int field = 0; field < ExRealCount; ++field) {
        // The first fits a Double but is far beyond a Single; the second is just past a Single's
        // negative limit of about -3.4E+38.
        for (const char* beyond : {"1E+308", "-3.5E+38"}) {
            SCOPED_TRACE(std::to_string(field) + " " + beyond);
            size_t at = first;
            // Each step passes one line end of two characters, so field 0 stays at first and field
            // 2 lies two lines further on.
            for (int i = 0; i < field; ++i) at = good.find("\r\n", at) + 2;
            std::string text = good;
            // Only the line's content is replaced; its line end stays, so the fields after it keep
            // their places.
            text.replace(at, text.find("\r\n", at) - at, beyond);
            try {
                orv::ParseExampleSet(text, ExampleSignature, ThrustlabCodec());
                // ADD_FAILURE does not leave the test, so the remaining fields are still tried.
                ADD_FAILURE() << "read";
            } catch (const orv::ExampleFileError& e) {
                EXPECT_EQ(e.Text(), "Overflow (Error  6)");
            }
            orv::ExampleRecord held = r;
            // Put straight into the record, past the reader, so that the writer has to refuse the
            // value itself.
            held.Reals[size_t(field)] = tk::Val(beyond);
            try {
                orv::WriteExampleSet(ExampleSignature, {"S", {held}}, ThrustlabCodec());
                ADD_FAILURE() << "written";
            } catch (const orv::ExampleFileError& e) {
                EXPECT_EQ(e.Text(), "Overflow (Error  6)");
            }
        }
    }

    // Eight digits read as the Single's seven; its check is the saved set's.
    std::string text = good;
    // As a Double, 5.0000001 would exceed the height's limit of 5; rounded to seven digits it is 5
    // and passes. The two characters replaced are the blank and the 1.
    text.replace(first, 2, "5.0000001");
    const orv::ParsedExampleSet once = orv::ParseExampleSet(text, ExampleSignature, ThrustlabCodec());
    ASSERT_EQ(once.Set.Records.size(), 1u);
    EXPECT_EQ(once.Set.Records[0].Reals[ExHeight], 5.0);
    EXPECT_EQ(CheckExampleRecord(once.Set.Records[0]), "");
    // Nine characters is the length of the 5.0000001 put in above. The new value is just within a
    // Single's range, so it is read, not refused as an overflow.
    text.replace(first, 9, "3.4028234E+38");
    EXPECT_EQ(orv::ParseExampleSet(text, ExampleSignature, ThrustlabCodec()).Set.Records.at(0)
                  .Reals[ExHeight], 3.402823e38);
}

TEST(ThrustlabExamples, CaptureAndApply) {
    Started s;
    s.M.StationHeight = 0.3000000001;  // stored as a Single
    s.M.RelWindowOn = true;
    s.M.RelLocal = true;
    // Adds maneuvers 4 to 24 to the default four, five more than a record takes.
    s.M.Maneuvers.resize(25);
    for (int i = 4; i < 25; ++i) s.M.Maneuvers[size_t(i)].Impulse = 0.01;
    const orv::ExampleRecord r = CaptureExampleFromModule(s.M);
    EXPECT_EQ(s.M.LastManeuver(), 24);  // the live list keeps its 25
    EXPECT_EQ(r.Integers[ExLastManeuver], 19);
    // The twelve Single fields, then four numbers for each of the 20 maneuvers kept: 92 in all.
    EXPECT_EQ(r.Reals.size(), 12u + 20 * 4);
    // The window on and local together are stored as the one mode -1; the signal picture turns it
    // back into both flags below.
    EXPECT_EQ(r.Integers[ExRelWindowMode], -1);
    EXPECT_EQ(r.Reals[ExHeight], 0.3);  // the Single's seven digits
    EXPECT_EQ(CheckExampleRecord(r), "");

    // A second program, so that what is checked from here on can only have come through the
    // record.
    Started t;
    ApplyExampleToModule(r, t.M);
    EXPECT_EQ(t.M.LastManeuver(), 19);
    EXPECT_EQ(t.M.StationHeight, 0.3);
    EXPECT_EQ(t.M.RelWindowMode, -1);
    EXPECT_EQ(t.M.Maneuvers[1].Step, 2880);
    // The last maneuver kept is one of those added without a time; it comes back as ManualStep and
    // reads "Indef.".
    EXPECT_EQ(t.M.Maneuvers[19].Step, ManualStep);
    EXPECT_EQ(t.M.Maneuvers[19].TimeText, "Indef.");
    // The signal picture then starts the example's flight.
    t.win.examplesShown = true;
    // Set so that the handler can be seen to stop a run that is still going.
    t.M.Running = true;
    t.run.Picture2_GotFocus();
    EXPECT_FALSE(t.M.Running);
    EXPECT_TRUE(t.M.RelWindowOn);
    EXPECT_TRUE(t.M.RelLocal);
    EXPECT_TRUE(t.win.relShown);
    EXPECT_TRUE(t.M.ScaleFromBounds);
    EXPECT_EQ(t.win.rows.size(), 20u);
    // The step of the first maneuver, the next one due when the flight starts anew.
    EXPECT_EQ(t.run.NextStep, 180);
    // The applied station height is 0.3, and 1 / (1 + 0.3) gives the surface's radius.
    EXPECT_DOUBLE_EQ(t.M.SurfaceRadius, 1 / 1.3);
}

// The signal picture draws the reset's start once, whether the examples
// dialog, a print job or both asked for it.
TEST(ThrustlabExamples, TheSignalPictureDrawsTheStartOnce) {
    struct Case {
        bool example, printing;
        int drawn;
    };
    const Case cases[] = {
        {false, false, 0}, {true, false, 1}, {false, true, 1}, {true, true, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "example " << c.example << ", printing " << c.printing);
        Started t;
        // With this mode the relative window is drawn along with the main picture, so both counts
        // can be held against the same number.
        t.M.RelWindowMode = 0;
        t.M.ApplyRelWindowMode();
        t.win.examplesShown = c.example;
        t.M.PrintingActive = c.printing;
        t.run.Picture2_GotFocus();
        EXPECT_EQ(t.pic.calls["DrawMain"], c.drawn);
        EXPECT_EQ(t.pic.calls["DrawRelativeWindow"], c.drawn);
        // The handler uses up the print request, so the flag is down afterwards in every case.
        EXPECT_FALSE(t.M.PrintingActive);
    }
}

}  // namespace
