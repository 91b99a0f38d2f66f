// moonpair's shipped example sets: every example is admissible, reads back
// as written, and its run shows what its comment says.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>

#include "moonpair/MOONPAIRL.h"
#include "moonpair/MoonpairExamples.h"
#include "moonpair/tools/MoonpairSets.h"

namespace moonpair {
namespace {

// Checks the shipped example sets by simulation and by their file format. RunExample applies a
// record to a fresh module, advances it tick by tick and gathers extremes, end flags and angles in
// this struct, which the first test compares with the outcome declared for the example. The minima
// start at 1e9 and the maxima at 0, so the first tick replaces them. The other tests write records
// through MoonpairCodec and compare the bytes or the records read back.
struct Motion {
    bool hitPlanet = false, hitStar = false, far = false;
    bool leftPlanet = false;   // beyond the planet's sphere of influence
    double minStar = 1e9, maxStar = 0, minPlanet = 1e9;
    double maxFromL4 = 0;      // degrees
    // The satellite's distance from the planet over the pair's, and its
    // turns round the planet.
    double minPlanetRatio = 1e9, maxPlanetRatio = 0, turnsRoundPlanet = 0;
};

// The example applied and accepted as the settings panel's OK does, then
// run for the given revolutions or to its end.
Motion RunExample(const orv::ExampleRecord& r, double revolutions) {
    MOONPAIRL M;
    M.StartUpDefaults("");
    M.SatCircularUnit = true;  // as the settings panel's load leaves it
    ApplyExampleToModule(r, M);
    // Runs after the example is applied, since the step length and the pre-run depend on its
    // values.
    M.ApplyStartStepRules();
    // The Hill radius as a fraction of the pair's mean distance, the cube root of a third of the
    // planet's share of the mass. For m/M = 0.01 the share is 0.0099 and the radius about 0.149,
    // so a moon at 0.05 starts well inside.
    const double hill = std::cbrt(M.LighterFraction / 3);
    // The conversion drops any fraction of a tick. With 100 ticks a month and 12 months a year,
    // 2.5 revolutions make 3000 ticks.
    const long ticks = long(revolutions * M.TicksPerMonth * M.MonthsPerYear);
    Motion run;
    double lastAngle = std::atan2(M.SatLighterY, M.SatLighterX), swept = 0;
    for (long i = 0; i < ticks; ++i) {
        M.IntegrateTick();
        // Needed after each tick, before the satellite's coordinates relative to the planet and
        // the star are read.
        M.UpdateRelativeMotion();
        const double dp = std::hypot(M.SatLighterX, M.SatLighterY);
        const double ds = std::hypot(M.SatHeavierX, M.SatHeavierY);
        run.minPlanet = std::min(run.minPlanet, dp);
        run.minStar = std::min(run.minStar, ds);
        run.maxStar = std::max(run.maxStar, ds);
        // Never cleared again: a satellite that crosses the limit once counts as having left, even
        // if it returns.
        if (dp > hill) run.leftPlanet = true;
        // Divided by the pair's distance at this moment, which varies when the planet's orbit
        // isn't circular.
        const double ratio = dp / std::hypot(M.PairX, M.PairY);
        run.minPlanetRatio = std::min(run.minPlanetRatio, ratio);
        run.maxPlanetRatio = std::max(run.maxPlanetRatio, ratio);
        const double angle = std::atan2(M.SatLighterY, M.SatLighterX);
        // The remainder brings the step into -pi to pi, so crossing the cut of atan2 adds no false
        // turn: from 3.1 to -3.1 the raw step is -6.2, but 0.083 is added. This holds while the
        // satellite turns less than half a circle per tick. Turns in opposite directions cancel.
        swept += std::remainder(angle - lastAngle, 2 * 3.14159265358979);
        lastAngle = angle;
        run.turnsRoundPlanet = std::fabs(swept) / (2 * 3.14159265358979);
        // The satellite's angle ahead of the planet, seen from the star.
        const double cross = M.PairX * M.SatHeavierY - M.PairY * M.SatHeavierX;
        const double dot = M.PairX * M.SatHeavierX + M.PairY * M.SatHeavierY;
        // The planet starts on the positive y axis moving towards positive x, so ahead is
        // clockwise and the cross product changes sign. With the planet at (0, 1) and the
        // satellite at (0.866, 0.5), cross is -0.866 and dot is 0.5, which gives +60 degrees.
        const double ahead = std::atan2(-cross, dot) * 180 / 3.14159265358979;
        run.maxFromL4 = std::max(run.maxFromL4, std::fabs(ahead - 60));
        // Tested after the measurements, so the final tick is included in the extremes.
        if (M.HitLighter || M.HitHeavier || M.GoneFar) {
            run.hitPlanet = M.HitLighter;
            run.hitStar = M.HitHeavier;
            run.far = M.GoneFar;
            break;
        }
    }
    return run;
}

TEST(MoonpairSets, EveryExampleShowsWhatItsCommentSays) {
    for (const AuthoredSet& set : {MoonpairBasicSet(), MoonpairExtendedSet()}) {
        EXPECT_GE(set.Examples.size(), 6u);
        for (const AuthoredExample& e : set.Examples) {
            SCOPED_TRACE(e.Record.Name);
            // An inadmissible record ends the whole test here, before it is simulated.
            ASSERT_EQ(CheckExampleRecord(e.Record), "");
            const Motion run = RunExample(e.Record, e.Revolutions);
            const bool ended = run.hitPlanet || run.hitStar || run.far;
            switch (e.Outcome) {
                case ExampleOutcome::StaysWithPlanet:
                    EXPECT_FALSE(ended);
                    EXPECT_FALSE(run.leftPlanet);
                    break;
                case ExampleOutcome::LeavesPlanet:
                    EXPECT_FALSE(ended);
                    EXPECT_TRUE(run.leftPlanet);
                    break;
                case ExampleOutcome::HitsPlanet: EXPECT_TRUE(run.hitPlanet); break;
                case ExampleOutcome::HitsStar: EXPECT_TRUE(run.hitStar); break;
                case ExampleOutcome::Escapes: EXPECT_TRUE(run.far); break;
                // An orbit of its own round the star: nearly circular, with the largest distance
                // less than 1.1 times the smallest, and never within 0.3 of the planet.
                case ExampleOutcome::OrbitsStar:
                    EXPECT_FALSE(ended);
                    EXPECT_LT(run.maxStar / run.minStar, 1.1);
                    EXPECT_GT(run.minPlanet, 0.3);
                    break;
                case ExampleOutcome::StaysAtL4:
                    EXPECT_FALSE(ended);
                    EXPECT_LT(run.maxFromL4, 20);
                    break;
                // At L4 the star, the planet and the satellite form an equilateral triangle, so
                // the distance from the planet stays near the pair's own. Seen from the planet the
                // satellite turns about once per revolution; 10 revolutions must show more than 9
                // turns.
                case ExampleOutcome::CirclesPlanetAtL4:
                    EXPECT_FALSE(ended);
                    EXPECT_LT(run.maxFromL4, 20);
                    EXPECT_GT(run.minPlanetRatio, 0.9);
                    EXPECT_LT(run.maxPlanetRatio, 1.1);
                    EXPECT_GT(run.turnsRoundPlanet, e.Revolutions - 1);
                    break;
                // Leaving needs more than 30 degrees and staying less than 20, so a swing between
                // the two satisfies neither outcome. How the run ends isn't checked here.
                case ExampleOutcome::LeavesL4: EXPECT_GT(run.maxFromL4, 30); break;
            }
        }
    }
}

// A record's bytes: the signature, two lines of four integers, eight reals.
TEST(MoonpairSets, RecordLayout) {
    orv::ExampleSetData d;
    d.SetName = "S";
    d.Records = {MoonpairBasicSet().Examples[0].Record};
    // A one-letter comment keeps the expected text short and independent of the shipped wording.
    d.Records[0].Comment = "c";
    const std::string text = orv::WriteExampleSet(ExampleSignature, d, MoonpairCodec());
    EXPECT_EQ(text.substr(0, 6), "\"$2\"\r\n");
    // Compared as a whole, so that a change in column width, in the blank before a positive number
    // or in the missing zero of " .01" is noticed.
    EXPECT_EQ(text,
              "\"$2\"\r\n\"S\"\r\n 0 \r\n\"A moon on a circular orbit\"\r\n\"c\"\r\n"
              " 0            -1             0             8 \r\n"
              "-1             1             3             0 \r\n"
              " .01\r\n 1\r\n .05\r\n 0\r\n 1\r\n 90\r\n .005\r\n .025\r\n");
    // A twinsun set is not one of moonpair's.
    EXPECT_FALSE(orv::ParseExampleSet("\"$22\"\r\n", ExampleSignature, MoonpairCodec()).SignatureMatches);
}

TEST(MoonpairSets, SetsReadBackAsWritten) {
    for (const AuthoredSet& set : {MoonpairBasicSet(), MoonpairExtendedSet()}) {
        SCOPED_TRACE(set.Name);
        const std::string text = orv::WriteExampleSet(ExampleSignature, set.Data(), MoonpairCodec());
        const orv::ParsedExampleSet parsed = orv::ParseExampleSet(text, ExampleSignature, MoonpairCodec());
        ASSERT_TRUE(parsed.SignatureMatches);
        ASSERT_FALSE(parsed.Corrupted);
        const orv::ExampleSetData& back = parsed.Set;
        EXPECT_EQ(back.SetName, set.Name);
        // Must hold before the loop, which uses one index for both lists.
        ASSERT_EQ(back.Records.size(), set.Examples.size());
        for (size_t i = 0; i < back.Records.size(); ++i)
            EXPECT_EQ(back.Records[i], set.Examples[i].Record);
    }
}

}  // namespace
}  // namespace moonpair
