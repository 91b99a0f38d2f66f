// thrustlab's shipped example sets: every example is admissible, reads back
// as written, and its flight runs as its comment says.
#include <gtest/gtest.h>

#include <cmath>

#include "tests/thrustlab/thrustlab_support.h"
#include "thrustlab/tools/ThrustlabSets.h"

namespace {

using namespace thrustlab;

// The example applied as the examples dialog's OK does, then run.
void RunExample(const AuthoredExample& e, thrustlab::testing::Started& s) {
    // The record goes into the module before the focus call that takes it up. The flag is raised
    // just around that call, so the handler sees the dialog open and the flight runs with it
    // closed.
    ApplyExampleToModule(e.Record, s.M);
    s.win.examplesShown = true;
    s.run.Picture2_GotFocus();
    s.win.examplesShown = false;
    s.RunTo(e.Claim.step);
}

TEST(ThrustlabSets, ExamplesRunAsTheirCommentsSay) {
    for (const AuthoredSet& set : {ThrustlabBasicSet(), ThrustlabExtendedSet()}) {
        const std::string text =
            orv::WriteExampleSet(ExampleSignature, set.Data(), ThrustlabCodec());
        const orv::ParsedExampleSet back =
            orv::ParseExampleSet(text, ExampleSignature, ThrustlabCodec());
        // Stops the test on a mismatch, because the loop indexes the records read back by the
        // position in the authored set.
        ASSERT_EQ(back.Set.Records.size(), set.Examples.size());
        for (size_t i = 0; i < set.Examples.size(); ++i) {
            const AuthoredExample& e = set.Examples[i];
            SCOPED_TRACE(e.Record.Name);
            EXPECT_EQ(back.Set.Records[i], e.Record);
            EXPECT_EQ(CheckExampleRecord(e.Record), "");
            // An empty name fails here without harm, since index 0 of an empty string yields a
            // null character.
            EXPECT_EQ(e.Record.Name[0], ' ');

            // A fresh module for each example, so nothing left by the previous flight can make a
            // claim come true.
            thrustlab::testing::Started s;
            RunExample(e, s);
            const FlightClaim& c = e.Claim;
            switch (c.end) {
            case FlightEnd::Flying:
                // RunTo stops at the first count at or above the claimed step, so equality also
                // demands a step on which a tick ends.
                EXPECT_EQ(s.M.StepCount, c.step);
                EXPECT_FALSE(s.run.RunEnded);
                break;
            case FlightEnd::Surface:
                EXPECT_TRUE(s.run.RunEnded);
                EXPECT_EQ(s.run.NextManeuverText, SurfaceStopText);
                break;
            case FlightEnd::FarAway:
                EXPECT_TRUE(s.run.RunEnded);
                EXPECT_EQ(s.run.NextManeuverText, FarStopText);
                break;
            }
            // A claim of 0 means that nothing is claimed, here and in the two checks below. The
            // station moves on the unit circle, its angle counted from the positive y axis: angle
            // 0 is the point (0, 1).
            if (c.nearStation > 0) {
                EXPECT_LT(std::hypot(s.M.Probe.x - std::sin(s.M.StationAngle),
                                     s.M.Probe.y - std::cos(s.M.StationAngle)),
                          c.nearStation);
            }
            if (c.relXTolerance > 0) {
                // Works out the relative position for the present state before it is read.
                s.M.UpdateRelative();
                EXPECT_NEAR(s.M.RelX, c.relX, c.relXTolerance);
            }
            if (c.circularRadius > 0) {
                const double x = s.M.Probe.x, y = s.M.Probe.y, vx = s.M.Probe.vx, vy = s.M.Probe.vy;
                // The energy equation with the gravitational parameter as 1: r = 1 and v = 1 give
                // a = 1 / (2 - 1) = 1. The eccentricity is the root of 1 - h * h / a; near a
                // circle rounding can make that slightly negative, and the max keeps the root from
                // yielding not-a-number.
                const double r = std::hypot(x, y), a = 1 / (2 / r - (vx * vx + vy * vy));
                const double h = x * vy - y * vx;
                EXPECT_NEAR(a, c.circularRadius, 2e-3);
                EXPECT_LT(std::sqrt(std::max(0.0, 1 - h * h / a)), 2e-3);
            }
            // The stored bounds hold the path flown.
            EXPECT_GE(e.Record.Reals[ExViewXMax], s.M.ViewXMax - 1e-6);
            EXPECT_LE(e.Record.Reals[ExViewXMin], s.M.ViewXMin + 1e-6);
        }
    }
}

}  // namespace
