// The example-record check as the settings panel's rows and the design's
// flags give it: options that are flags take -1 and 0 only, parameters the
// ranges of the panel in the record's own frame.
#include <gtest/gtest.h>

#include <string>

#include "twinsun/SettingsTable.h"
#include "twinsun/TWINSUN1.h"
#include "twinsun/TwinsunExamples.h"
#include "twinsun/tools/TwinsunSets.h"

namespace twinsun {
namespace {

// A shipped example, renamed.
orv::ExampleRecord Valid() {
    orv::ExampleRecord r = TwinsunBasicSet().Examples[1].Record;
    r.Name = " Flags";
    return r;
}

TEST(TwinsunRecordCheck, FlagsAreMinusOneOrZero) {
    struct Case {
        ExampleInteger field;
        int value;
        const char* says;  // nullptr: admitted
    };
    const Case cases[] = {
        {ExBrightHead, -1, nullptr},       {ExBrightHead, 0, nullptr},
        {ExBrightHead, 4, "the option Bright Head 4"},
        {ExBrightHead, 1, "the option Bright Head 1"},
        {ExTraces, -10, "the option Traces -10"},
        {ExOsculating, 180, "the option Osculating Orbit 180"},
        {ExTraces, -1, nullptr},           {ExOsculating, 0, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.field) + " = " + std::to_string(c.value));
        orv::ExampleRecord r = Valid();
        r.Integers[c.field] = tk::Integer(c.value);
        const std::string why = CheckExampleRecord(r);
        if (!c.says) {
            EXPECT_EQ(why, "");
            continue;
        }
        EXPECT_EQ(why, std::string("The example < Flags> gives ") + c.says +
                           "; admissible values are -1 and 0.");
        TWINSUN1 M;
        M.StartUpDefaults("");
        EXPECT_THROW(ApplyExampleToModule(r, M), orv::ExampleRejected);
    }
}

// The record reads its frame from the view state: the lower limits of the
// panel's rows follow it, as the panel's boxes do.
TEST(TwinsunRecordCheck, RangesFollowTheRecordsFrame) {
    struct Case {
        int frame;
        ExampleReal field;
        double value;
        const char* says;  // nullptr: admitted
    };
    const Case cases[] = {
        {FrameCom, ExSatDistance, 0, nullptr},
        {FrameCom, ExSatDistance, -5,
         "gives the planet's distance from the centre of mass -5; admissible values are "
         "between 0 and 10."},
        {FrameHeavier, ExSatDistance, 0.01,
         "gives the planet's distance from the star .01; admissible values are between 0.05 "
         "and 10."},
        {FrameLighter, ExMassRatio, 0.01, nullptr},
        {FrameHeavier, ExMassRatio, 0.005, nullptr},
        {FrameLighter, ExMassRatio, 0.005,
         "gives the planet's start relative to the lighter star: You can use this frame of "
         "reference if the ratio of masses exceeds 0.01."},
        {FrameLighter, ExMassRatio, 5,
         "gives the ratio of the stars' masses 5; admissible values are between 0 and 1."},
        {FrameHeavier, ExSatVelocity, -5,
         "gives the planet's velocity -5; admissible values are between 0 and 10."},
        {FrameHeavier, ExSatDirection, 180.5,
         "gives the direction of the planet's velocity 180.5; admissible values are between "
         "-180 and 180 degrees."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.frame) + ": " + std::to_string(c.field) + " = " +
                     std::to_string(c.value));
        orv::ExampleRecord r = Valid();
        r.Integers[ExFrameIndex] = tk::Integer(c.frame);
        r.Reals[c.field] = c.value;
        EXPECT_EQ(CheckExampleRecord(r), c.says ? std::string("The example < Flags> ") + c.says
                                                : std::string());
    }
}

}  // namespace
}  // namespace twinsun
