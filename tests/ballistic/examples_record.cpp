// ballistic's example record: the exact bytes it is written in, the reader's
// refusals, the check that keeps a hostile record from changing anything,
// the apply and the capture.
#include <gtest/gtest.h>

#include "ballistic/BallisticExamples.h"
#include "ballistic/LaunchInputs.h"
#include "ballistic/tools/BallisticSets.h"
#include "tests/ballistic/ballistic_support.h"

namespace ballistic {
namespace {

// Follows an example record in both directions: WriteExampleSet and ParseExampleSet turn it into
// text and back through BallisticCodec, ApplyExampleToModule puts it into the module, and
// CaptureExampleFromModule makes one from the module's launches. A record keeps its numbers in two
// arrays, Integers and Reals, and LaunchRealIndex finds a launch's value from the launch number,
// counted from 1, and the field. Parsing refuses broken text with an error number, whereas values
// outside their range are refused when the record is applied, before the module changes.
orv::ExampleRecord Hop() {
    return authored::Record("Hop", "Up and down", 0.02, {{10, 45, 0.5, 0.75, 1}},
                            {.marks = false, .predicted = true, .brightHead = false});
}

std::string SetText(const orv::ExampleRecord& r) {
    orv::ExampleSetData set{"Test set", {r}};
    return orv::WriteExampleSet(ExampleSignature, set, BallisticCodec());
}

TEST(BallisticRecord, IsWrittenInTheDesignsLayoutUnderAnyLocale) {
    // A flag such as "-1 " or " 0 " takes three characters, so 11 blanks fill a print zone of 14
    // columns, as a comma does in Basic's Print statement.
    const std::string zone(11, ' ');
    // The launch count stands before the example's name. Integers carry a sign column and a
    // trailing blank; the reals have the sign column but no trailing blank, and drop the zero
    // before the point, so 0.02 is " .02".
    const std::string expected = std::string("\"$$$\"\r\n") + "\"Test set\"\r\n" + " 0 \r\n" +
                                 " 1 \r\n" + "\"Hop\"\r\n" + "\"Up and down\"\r\n" +
                                 "-1 " + zone + " 0 " + zone + "-1 \r\n" +  // scaling, head, curve
                                 "-1 " + zone + "-1 " + zone + " 0 \r\n" +  // units, sequence, marks
                                 " 5 \r\n" + " .02\r\n" +
                                 " 10\r\n" + " 45\r\n" + " .5\r\n" + " .75\r\n" + " 1\r\n";
    EXPECT_EQ(SetText(Hop()), expected);
    // The decimal sign is a global setting that must not reach the file: with a comma set, the
    // text still has to hold " .02".
    tk::SetDecimalSign(',');
    EXPECT_EQ(SetText(Hop()), expected);
    // The point is restored for whatever runs later in the process. The comparison above is an
    // EXPECT, so a mismatch there does not skip this line.
    tk::SetDecimalSign('.');
    const orv::ParsedExampleSet back = orv::ParseExampleSet(expected, ExampleSignature, BallisticCodec());
    ASSERT_EQ(back.Set.Records.size(), 1u);
    EXPECT_EQ(back.Set.Records[0], Hop());
}

TEST(BallisticRecord, ShippedSetsReadBackAsWritten) {
    for (const AuthoredSet& set : {BallisticBasicSet(), BallisticExtendedSet()}) {
        SCOPED_TRACE(set.Name);
        const std::string text = orv::WriteExampleSet(ExampleSignature, set.Data(), BallisticCodec());
        const orv::ParsedExampleSet back = orv::ParseExampleSet(text, ExampleSignature, BallisticCodec());
        EXPECT_TRUE(back.SignatureMatches);
        EXPECT_EQ(back.Set.SetName, set.Name);
        EXPECT_EQ(back.Set.Records, set.Data().Records);
    }
}

TEST(BallisticRecord, ReaderRefusesCountsBeyondTheRecordAndHalfRecords) {
    const std::string head = "\"$$$\"\r\n\"Set\"\r\n 0 \r\n";
    // The flags are parted by single blanks here instead of print zones, and the closing check
    // reads them, so the reader does not depend on the columns.
    const std::string rest = "\"A\"\r\n\"B\"\r\n-1 -1 -1\r\n-1 -1 0\r\n 5 \r\n .02\r\n";
    const std::string launch = " 0\r\n 45\r\n 0\r\n .7\r\n 1\r\n";
    // The numbers are Basic's run-time errors: 9 is subscript out of range, 13 type mismatch and
    // 62 input past the end of the file. With 21 launches announced and one written, the answer is
    // 9 and not 62, so the count has to be judged before the launches are read.
    const struct {
        const char* what;
        std::string text;
        int error;
    } cases[] = {
        {"no launch", head + " 0 \r\n" + rest, 9},
        {"21 launches", head + " 21 \r\n" + rest + launch, 9},
        {"a negative count", head + "-3 \r\n" + rest, 9},
        {"two launches, one written", head + " 2 \r\n" + rest + launch, 62},
        {"a launch cut short", head + " 1 \r\n" + rest + " 0\r\n 45\r\n", 62},
        {"a word for a number", head + " 1 \r\n" + rest + " 0\r\n fast\r\n 0\r\n .7\r\n 1\r\n", 13},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            orv::ParseExampleSet(c.text, ExampleSignature, BallisticCodec());
            // Reached only if the parse did not throw; without it a text wrongly accepted would
            // pass unnoticed.
            ADD_FAILURE() << "read";
        } catch (const orv::ExampleFileError& e) {
            EXPECT_EQ(e.Number, c.error);
        }
    }
    // The same pieces with a true count of 1 do parse, so the refusals above come from what each
    // case changed.
    const auto ok = orv::ParseExampleSet(head + " 1 \r\n" + rest + launch, ExampleSignature,
                                         BallisticCodec());
    EXPECT_EQ(ok.Set.Records.size(), 1u);
}

// The module after the five default launches, its list on a recording window.
struct Live {
    Live() {
        // The window layer is attached before the launches load, so that their list lines are
        // recorded. M keeps a pointer to a member of this object, so a Live has to be used where
        // it was built and not copied.
        M.Windows = &windows;
        M.LoadDefaultLaunches();
    }
    BALLISTIC_AIR1 M;
    testing::RecordingWindows windows;
};

TEST(BallisticRecord, AHostileRecordChangesNothing) {
    // Each case starts from a valid record of three launches and spoils one value, so the message
    // can be traced to that value.
    auto with = [](auto change) {
        orv::ExampleRecord r = authored::Record(
            "Bad", "", 0.02, {{0, 45, 0, 0.7, 1}, {0, 45, 0, 0.8, 1}, {0, 45, 0, 0.9, 1}});
        change(r);
        return r;
    };
    using R = orv::ExampleRecord;
    // The first case spoils the last launch. Applying launch by launch would already have replaced
    // the first two before meeting the speed 5, so the whole record has to be checked first. The
    // last case announces four launches over the values of three, which is refused for its size
    // and not for a range.
    const struct {
        R record;
        const char* message;
    } cases[] = {
        {with([](R& r) { r.Reals[LaunchRealIndex(3, LxSpeed)] = 5; }),
         "The example <Bad> gives launch 3 the speed 5; admissible values are 0 to 2."},
        {with([](R& r) { r.Reals[LaunchRealIndex(2, LxAngle)] = 200; }),
         "The example <Bad> gives launch 2 the angle 200; admissible values are -180 to 180."},
        {with([](R& r) { r.Reals[LaunchRealIndex(1, LxHeight)] = -0.5; }),
         "The example <Bad> gives launch 1 the height -.5; admissible values are 0 to 20."},
        {with([](R& r) { r.Reals[LaunchRealIndex(2, LxDrag)] = 11; }),
         "The example <Bad> gives launch 2 the air resistance 11; admissible values are 0 to 10."},
        {with([](R& r) { r.Reals[ExAtmosphere] = 2; }),
         "The example <Bad> gives the height of the atmosphere 2; admissible values are 0 to 1."},
        {with([](R& r) { r.Integers[ExSequential] = 3; }),
         "The example <Bad> gives the option Sequential 3; admissible values are -1 and 0."},
        {with([](R& r) { r.Integers[ExHelpTopic] = 0; }),
         "The example <Bad> gives the help topic 0; admissible values are 1 to 32767."},
        {with([](R& r) { r.Integers[ExLaunchCount] = 4; }),
         "The example <Bad> does not hold the values of a ballistic example."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        Live live;
        const BALLISTIC_AIR1 before = live.M;
        const std::vector<std::string> lines = live.windows.lines;
        try {
            ApplyExampleToModule(c.record, live.M);
            ADD_FAILURE() << "applied";
        } catch (const orv::ExampleRejected& e) {
            EXPECT_EQ(e.message, c.message);
        }
        EXPECT_EQ(live.M.LaunchCount, before.LaunchCount);
        // Equal sizes are asserted first because the loop below indexes both tables; it starts at
        // 1, since slot 0 holds no launch.
        ASSERT_EQ(live.M.Launch.size(), before.Launch.size());
        for (std::size_t i = 1; i < before.Launch.size(); ++i)
            EXPECT_EQ(live.M.Launch[i].Speed, before.Launch[i].Speed);
        EXPECT_EQ(live.M.AtmosphereHeight, before.AtmosphereHeight);
        EXPECT_EQ(live.M.SequentialLaunch, before.SequentialLaunch);
        EXPECT_EQ(live.windows.lines, lines);
    }
}

TEST(BallisticRecord, ApplyComputesEveryLaunchInTheRecordsUnits) {
    Live live;
    const orv::ExampleRecord r = authored::Record(
        "SI", "", 0.05, {{30, 90, 1, 1, 0}, {-60, -45, 0, 0.5, 2}},
        {.sequential = false, .marks = true, .natural = false, .predicted = false});
    ApplyExampleToModule(r, live.M);
    BALLISTIC_AIR1& M = live.M;
    EXPECT_EQ(M.LaunchCount, 2);
    EXPECT_EQ(M.Launch.size(), 3u);
    EXPECT_FALSE(M.NaturalUnits);
    EXPECT_FALSE(M.SequentialLaunch);
    EXPECT_TRUE(M.TimeMarksOn);
    EXPECT_FALSE(M.ShowPredicted);
    EXPECT_EQ(M.AtmosphereHeight, 0.05);
    // The cutoff radius is 1 + 10 times the atmosphere's height: 1 + 10 * 0.05 = 1.5.
    EXPECT_DOUBLE_EQ(M.DragCutoff, 1.5);
    // Speed 1 is the circular speed at the launch's own height, so height 1 gives radius 2. The
    // period grows as the radius to the power 1.5, which makes it about 2.828 times that of a
    // circle at radius 1.
    EXPECT_DOUBLE_EQ(M.Launch[1].Period, std::pow(2.0, 1.5));  // a circle of radius 2
    EXPECT_EQ(M.Launch[2].AngularPosition, -60);
    EXPECT_EQ(M.Launch[2].Drag, 2);
    // The list in km and km/s: 7.905 / sqrt 2 = 5.590 km/s at 6370 km.
    EXPECT_EQ(live.windows.lines,
              (std::vector<std::string>{"030.0     06370     5.590     090.0     0.00",
                                        "-060.0     00000     3.953     -045.0     2.00"}));
}

TEST(BallisticRecord, CreateTakesTenOfFifteenLaunchesAndLeavesThemAll) {
    Live live;
    BALLISTIC_AIR1& M = live.M;
    // Ten launches join the five defaults. Their speeds rise from 0.3 to 0.75, so launch 10, the
    // last one captured, can be told from its neighbours by its 0.5.
    for (int i = 6; i <= 15; ++i) {
        M.EditSpeed = 0.05 * i;
        ASSERT_TRUE(AddLaunch(M));
    }
    ASSERT_EQ(M.LaunchCount, 15);
    const orv::ExampleRecord r = CaptureExampleFromModule(M);
    EXPECT_EQ(r.Integers[ExLaunchCount], 10);
    // The first index of an eleventh launch equals the length of an array that ends with the
    // tenth, so this proves that nothing of launches 11 to 15 was stored.
    EXPECT_EQ(r.Reals.size(), std::size_t(LaunchRealIndex(11, LxPosition)));
    EXPECT_EQ(r.Reals[LaunchRealIndex(10, LxSpeed)], M.Launch[10].Speed);
    EXPECT_EQ(r.Integers[ExHelpTopic], 5);
    // A captured record has to pass the same check that guards applying, or the program could not
    // load its own example again.
    EXPECT_EQ(CheckExampleRecord(r), "");
    EXPECT_EQ(M.LaunchCount, 15);
}

}  // namespace
}  // namespace ballistic
