// periodlaw's orbit step: the clocks of each window's policy, the first step
// after a reset on r = 1, a circular orbit riding with the reference body,
// and bodies stepped in turn through their stored states.
#include <gtest/gtest.h>

#include <cmath>

#include "periodlaw/OrbitStep.h"

namespace periodlaw {
namespace {

// Exercises the integrator that moves a body around the sun together with its two clocks, the time
// and the reference angle. SetSteps fixes the step size and the clock policy, Reset places a body
// and zeroes the time, and Step advances both body and clocks. The tests compare the clocks with
// sums made by hand, one step with a written-out formula, and a circular orbit with the reference
// body. The last test swaps several bodies through one integrator with Load and Store.
TEST(PeriodlawStep, ClockPolicyPerWindow) {
    EXPECT_EQ(ClockPolicyOf(Window::FormM), ClockPolicy::PerStep);
    EXPECT_EQ(ClockPolicyOf(Window::CPseq), ClockPolicy::PerStep);
    EXPECT_EQ(ClockPolicyOf(Window::ARseq), ClockPolicy::PerStep);
    EXPECT_EQ(ClockPolicyOf(Window::CPsim), ClockPolicy::PerListedBody);
    EXPECT_EQ(ClockPolicyOf(Window::ARsim), ClockPolicy::None);
}

TEST(PeriodlawStep, ClocksAdvanceByThePolicy) {
    const Long N = 2000;
    OrbitStep seq;
    seq.SetSteps(N, ClockPolicy::PerStep);
    ASSERT_TRUE(seq.Reset(0, 1, 1.1, 0, 0));
    EXPECT_EQ(seq.Orbit.h, TwoPi / N);
    ASSERT_TRUE(seq.Step());
    EXPECT_EQ(seq.t, Single(1.0 / N));
    EXPECT_EQ(seq.phi, TwoPi / N);

    // Three bodies in turn: one pass advances the clocks as one step of a
    // sequential window.
    OrbitStep sim;
    // With three listed bodies each step adds a third of the clock increment. Three thirds may
    // round differently from one whole, hence the tolerances below.
    sim.SetSteps(N, ClockPolicy::PerListedBody, 3);
    ASSERT_TRUE(sim.Reset(0, 1, 1.1, 0, 0));
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(sim.Step());
    EXPECT_NEAR(sim.t, 1.0 / N, 1e-9);
    EXPECT_NEAR(sim.phi, seq.phi, 1e-15);

    OrbitStep none;
    none.SetSteps(3000, ClockPolicy::None);
    ASSERT_TRUE(none.Reset(-1, 0, 0, 1.1, LandscapeStartAngle));
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(none.Step());
    // Under this policy the steps leave both clocks as Reset set them, so the reference body stays
    // at its landscape start, (-1, 0).
    EXPECT_EQ(none.t, 0.0f);
    EXPECT_EQ(none.phi, LandscapeStartAngle);
    EXPECT_NEAR(none.ReferenceX(), -1, 1e-15);
    EXPECT_NEAR(none.ReferenceY(), 0, 1e-14);
}

TEST(PeriodlawStep, TimeKeepsSinglePrecision) {
    // 1414 steps of 1/1414 in single precision do not add up to 1 exactly.
    OrbitStep s;
    s.SetSteps(1414, ClockPolicy::PerStep);
    ASSERT_TRUE(s.Reset(0, 1, std::sqrt(1.75), 0, 0));
    Single expected = 0;
    for (int i = 0; i < 1414 * 8; ++i) {
        ASSERT_TRUE(s.Step());
        // Repeats the clock's own additions in the same type and order, which makes an exact
        // comparison possible. Summing in double would give a different result.
        expected = expected + Single(1.0 / 1414);
    }
    EXPECT_EQ(s.t, expected);
    EXPECT_NE(double(s.t), 8.0);
    EXPECT_NEAR(s.t, 8.0, 1e-3);
}

TEST(PeriodlawStep, FirstStepOnTheUnitCircleUsesTheExactFactor) {
    OrbitStep s;
    s.SetSteps(1414, ClockPolicy::PerStep);
    s.Orbit.Factor = 0.5;  // a stale factor from an earlier run
    ASSERT_TRUE(s.Reset(0, 1, 1.2, 0, 0));
    // On the unit circle the factor -1 / r^3 is exactly -1. Reset must overwrite the stale 0.5, or
    // the first step would use a wrong force.
    EXPECT_EQ(s.Orbit.Factor, -1.0);
    EXPECT_EQ(s.Orbit.Distance, 1.0);
    // k1 = -P: the first position increment.
    const double h = s.Orbit.h;
    // The step written out by hand. The body starts at (0, 1) moving sideways, so the half-step
    // point keeps y = 1, and the third point drops by h^2 / 4 under the first force. The three
    // forces are then weighted equally by h^2 / 6, and the term h * 0 is the vertical starting
    // speed.
    const double x2 = 1.2 * h / 2, y2 = 1.0;
    const double r2 = std::sqrt(x2 * x2 + y2 * y2), f2 = -1 / (r2 * r2 * r2);
    const double x3 = x2 + h * h / 4 * 0, y3 = y2 + h * h / 4 * -1.0;
    const double r3 = std::sqrt(x3 * x3 + y3 * y3), f3 = -1 / (r3 * r3 * r3);
    const double dy = h * 0 + h * h / 6 * (-1.0 + f2 * y2 + f3 * y3);
    ASSERT_TRUE(s.Step());
    EXPECT_DOUBLE_EQ(s.Orbit.y, 1 + dy);
}

TEST(PeriodlawStep, CircularOrbitRidesWithTheReferenceBody) {
    for (const bool landscape : {false, true}) {
        SCOPED_TRACE(landscape ? "landscape" : "portrait");
        OrbitStep s;
        s.SetSteps(4000, ClockPolicy::PerStep);
        if (landscape)
            ASSERT_TRUE(s.Reset(-1, 0, 0, 1, LandscapeStartAngle));
        else
            ASSERT_TRUE(s.Reset(0, 1, 1, 0, PortraitStartAngle));
        // Speed 1 at distance 1 is a circular orbit, so body and reference should coincide at each
        // step. The largest gap is kept, because a check at the end alone would miss a drift in
        // between.
        double worst = 0;
        for (int i = 0; i < 4000; ++i) {
            ASSERT_TRUE(s.Step());
            worst = std::max(worst, std::hypot(s.Orbit.x - s.ReferenceX(),
                                               s.Orbit.y - s.ReferenceY()));
        }
        EXPECT_LT(worst, 1e-9);
        EXPECT_NEAR(s.t, 1.0, 1e-4);
    }
}

TEST(PeriodlawStep, BodiesSteppedInTurnMatchBodiesSteppedAlone) {
    const double speeds[] = {0.8, 1.0, 1.3};
    BodyState states[3];
    OrbitStep alone[3];
    OrbitStep shared;
    shared.SetSteps(2000, ClockPolicy::PerListedBody, 3);
    for (int k = 0; k < 3; ++k) {
        alone[k].SetSteps(2000, ClockPolicy::PerStep);
        ASSERT_TRUE(alone[k].Reset(0, 1, speeds[k], 0, 0));
        // Each Reset also zeroes the shared clock, so all three bodies are set up before any
        // stepping begins.
        ASSERT_TRUE(shared.Reset(0, 1, speeds[k], 0, 0));
        shared.Store(states[k]);
    }
    for (int i = 0; i < 500; ++i) {
        for (int k = 0; k < 3; ++k) {
            // The integrator holds one body at a time, so a Load before and a Store after the step
            // keep the three apart. The stored state includes the force factor, which the next
            // step of that body depends on.
            shared.Load(states[k]);
            ASSERT_TRUE(shared.Step());
            shared.Store(states[k]);
            ASSERT_TRUE(alone[k].Step());
        }
    }
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(states[k].x, alone[k].Orbit.x);
        EXPECT_EQ(states[k].vy, alone[k].Orbit.vy);
        EXPECT_EQ(states[k].Factor, alone[k].Orbit.Factor);
    }
    // 500 passes over three bodies advance the shared time like 500 single steps, to about 500 /
    // 2000 = 0.25.
    EXPECT_NEAR(shared.t, alone[0].t, 1e-5);
}

}  // namespace
}  // namespace periodlaw
