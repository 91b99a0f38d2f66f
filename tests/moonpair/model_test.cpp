// moonpair's module: start-up counts, the satellite's start in three frames
// with the velocity unit, the one-year pre-run.
#include <gtest/gtest.h>

#include <cmath>

#include "moonpair/MOONPAIRL.h"
#include "tests/moonpair/model_start.h"

namespace {

using moonpair::MOONPAIRL;

using moonpair::testing::DefaultStart;

// Pins the arithmetic of MOONPAIRL without any window. Most cases take a prepared module from
// DefaultStart, change a few public fields, run the setup calls again and compare the derived
// start with values worked out by hand. Fields don't refresh each other: after a change of mass
// ratio or pair velocity, ComputePairConstants has to run before SetInitialState, which turns the
// typed satellite data into coordinates relative to the centre of mass. The last cases go on to
// the pre-run and the step counts.
TEST(MoonpairModule, StartUpDefaults) {
    MOONPAIRL M;
    M.StartUpDefaults("");
    EXPECT_EQ(M.TicksPerMonth, 100);
    EXPECT_EQ(M.MonthsPerYear, 12);
    EXPECT_EQ(M.SubstepsPerTick, 100);
    EXPECT_TRUE(M.TimeMarksOn);
    EXPECT_EQ(M.HelpTopic, 8);
    EXPECT_TRUE(M.InitialFrameLighter);
    EXPECT_FALSE(M.InitialFrameCom);
    EXPECT_FALSE(M.InitialFrameHeavier);
}

// With m/M = 1/3 the star holds 0.75 of the mass, so the planet starts 0.75 from the centre of
// mass and the star 0.25 on the other side. A satellite 0.3 beyond the planet is then at 0.75 +
// 0.3 = 1.05, and 1.05 + 0.25 = 1.3 from the star.
TEST(MoonpairModule, DefaultStartInThePlanetsFrame) {
    for (bool unit : {true, false}) {
        SCOPED_TRACE(unit ? "satellite's circular unit" : "planet's unit");
        const MOONPAIRL M = DefaultStart(unit);
        EXPECT_DOUBLE_EQ(M.HeavierFraction, 0.75);
        EXPECT_DOUBLE_EQ(M.LighterFraction, 0.25);
        EXPECT_NEAR(M.SatInitX, 0, 1e-15);
        EXPECT_NEAR(M.SatInitY, 1.05, 1e-15);
        // Speed 1 means sqrt(0.25 / 0.3) = 0.9129 in the satellite's own circular unit but 0.75 in
        // the planet's unit. The planet's own motion, 1.08 * 0.75 = 0.81, is added to either,
        // giving 1.7229 and 1.56.
        const double speed = unit ? std::sqrt(0.25 / 0.3) : 0.75;
        EXPECT_NEAR(M.LighterSpeed, speed, 1e-15);
        EXPECT_NEAR(M.SatInitVX, speed + 1.08 * 0.75, 1e-15);
        EXPECT_NEAR(M.SatInitVY, 0, 1e-14);
        EXPECT_NEAR(M.ComDistance, 1.05, 1e-15);
        EXPECT_NEAR(M.HeavierDistance, 1.3, 1e-15);
        EXPECT_TRUE(M.UnitChoiceOffered);
    }
    EXPECT_NEAR(DefaultStart().SatInitVX, 1.7229, 1e-4);
    EXPECT_NEAR(DefaultStart(false).SatInitVX, 1.56, 1e-12);
}

TEST(MoonpairModule, FramesRoundTrip) {
    MOONPAIRL M = DefaultStart();
    // The start is saved before any conversion: changing the frame may rewrite distance, angle,
    // velocity and direction, but must leave these four coordinates where they were.
    const double x = M.SatInitX, y = M.SatInitY, vx = M.SatInitVX, vy = M.SatInitVY;

    // The frame flags are switched by hand before the matching convert call, and the old flag is
    // cleared so that just one of them is set when SetInitialState reads the data back.
    M.InitialFrameLighter = false;
    M.InitialFrameHeavier = true;
    M.ConvertToHeavierFrame();
    EXPECT_NEAR(M.SatDistance, 1.3, 1e-14);
    EXPECT_NEAR(M.SatAngle, 0, 1e-12);
    // Seen from the star, the satellite also gains the star's opposite motion, 1.08 * 0.25 = 0.27,
    // so 1.7229 becomes 1.9929.
    EXPECT_NEAR(M.SatVelocity, 1.7229 + 1.08 * 0.25, 1e-4);  // 1 in model units
    M.SetInitialState();
    EXPECT_NEAR(M.SatInitX, x, 1e-14);
    EXPECT_NEAR(M.SatInitY, y, 1e-14);
    EXPECT_NEAR(M.SatInitVX, vx, 1e-14);
    EXPECT_NEAR(M.SatInitVY, vy, 1e-14);

    M.InitialFrameHeavier = false;
    M.InitialFrameCom = true;
    M.ConvertToComFrame();
    EXPECT_NEAR(M.SatDistance, 1.05, 1e-14);
    EXPECT_NEAR(M.SatVelocity, vx, 1e-14);  // speed 1 means 1 at every distance
    M.SetInitialState();
    EXPECT_NEAR(M.SatInitVX, vx, 1e-14);

    M.InitialFrameCom = false;
    M.InitialFrameLighter = true;
    M.ConvertToLighterFrame();
    // Back in the first frame, the four typed values must return to 0.3, 0, 1 and 90. The angles
    // get a wider tolerance than the lengths.
    EXPECT_NEAR(M.SatDistance, 0.3, 1e-14);
    EXPECT_NEAR(M.SatAngle, 0, 1e-9);
    EXPECT_NEAR(M.SatVelocity, 1, 1e-14);
    EXPECT_NEAR(M.SatDirection, 90, 1e-9);
}

TEST(MoonpairModule, UnitChoiceOfferedOnlyNearAPlanetOfSmallerMass) {
    struct Case {
        double massRatio, distance;
        bool offered;
    };
    // The limit is a distance of 1, itself excluded. It isn't InfluenceFactor, which is about
    // 0.644 for m/M = 1/3, since 0.99 still gets the choice. Equal masses lose it even at 0.3.
    const Case cases[] = {{1.0 / 3.0, 0.3, true}, {1.0 / 3.0, 0.99, true},
                          {1.0 / 3.0, 1.0, false}, {1.0, 0.3, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.massRatio << " at " << c.distance);
        MOONPAIRL M = DefaultStart();
        // DefaultStart has already derived its constants from 1/3, so the pair constants and the
        // influence factor are both redone for the new ratio before the start is set.
        M.MassRatio = c.massRatio;
        M.ComputePairConstants();
        M.InfluenceFactor = std::pow(M.MassRatio, 0.4);
        M.SatDistance = c.distance;
        M.SetInitialState();
        EXPECT_EQ(M.UnitChoiceOffered, c.offered);
    }
}

TEST(MoonpairModule, PlanetOfNoMassUsesThePlanetsUnitAndNeverDividesByZero) {
    // m/M 0 typed with the data relative to the centre of mass, then the
    // planet's frame chosen.
    MOONPAIRL M = DefaultStart();
    M.InitialFrameLighter = false;
    M.InitialFrameCom = true;
    M.ConvertToComFrame();
    M.MassRatio = 0;
    M.ComputePairConstants();
    M.InfluenceFactor = 0;
    M.SetInitialState();
    M.InitialFrameCom = false;
    M.InitialFrameLighter = true;
    M.ConvertToLighterFrame();
    // At zero mass the circular velocity round the planet is sqrt(0 / distance) = 0, and a speed
    // can't be expressed in units of it. The conversion therefore has to switch the unit flag
    // itself, although DefaultStart had set it.
    EXPECT_FALSE(M.SatCircularUnit);
    EXPECT_TRUE(std::isfinite(M.SatVelocity));
    EXPECT_NEAR(M.SatVelocity, M.LighterSpeed / M.HeavierFraction, 1e-15);
    M.SetInitialState();
    for (double v : {M.SatInitX, M.SatInitY, M.SatInitVX, M.SatInitVY, M.LighterSpeed})
        EXPECT_TRUE(std::isfinite(v));

    // A satellite at the planet's centre (a distance 0 from a file): the
    // previous start stays whole.
    MOONPAIRL Z = DefaultStart();
    const double vx = Z.SatInitVX;
    Z.SatDistance = 0;
    Z.SetInitialState();
    // Compared exactly, because a start that was left alone has no rounding error.
    EXPECT_EQ(Z.SatInitVX, vx);
}

TEST(MoonpairModule, NoRaiseToTheBodysRadius) {
    MOONPAIRL M = DefaultStart();
    M.PlanetRadius = 0.1;
    M.SatDistance = 0.05;
    M.SetInitialState();
    // The distance 0.05 is less than the radius 0.1 and still stands, so the satellite starts at
    // 0.75 + 0.05 = 0.8. Refusing such a distance is the settings panel's job, not the module's.
    EXPECT_DOUBLE_EQ(M.SatDistance, 0.05);
    EXPECT_NEAR(M.SatInitY, 0.8, 1e-15);
}

TEST(MoonpairModule, PreRunSeedsOneYearAndEndsAtTheStart) {
    MOONPAIRL M = DefaultStart();
    M.PrimaryVelocity = 1;
    M.ComputePairConstants();
    M.SetInitialState();
    // 37 differs from the start-up value of 100, so a pre-run that left its own step count behind
    // would be noticed here and in TimeStep, which is the period over 100 * 12 * 37 = 44400.
    M.SubstepsPerTick = 37;
    M.ApplyStartStepRules();
    EXPECT_EQ(M.PreRunRevolutions, 1);
    EXPECT_EQ(M.SubstepsPerTick, 37);
    EXPECT_EQ(M.TickCount, 0);
    EXPECT_EQ(M.MonthCount, 0);
    EXPECT_EQ(M.YearCount, 0);
    EXPECT_FALSE(M.HitLighter || M.HitHeavier || M.GoneFar);
    EXPECT_DOUBLE_EQ(M.TimeStep, M.PairPeriod / 100 / 12 / 37);
    // Exact equality: after its simulated year the pre-run must put the start values back, not
    // arrive near them by integration.
    EXPECT_EQ(M.SatX, M.SatInitX);
    EXPECT_EQ(M.SatVX, M.SatInitVX);
    // The seeds hold (a = b = 1): the extents reach at least them.
    EXPECT_LE(M.HeavierFrameMinX, -1.0f);
    EXPECT_GE(M.HeavierFrameMaxY, 1.0f);
    EXPECT_LE(M.LighterFrameMinY, -1.0f);
    EXPECT_GE(M.ComFrameMaxX, 0.75f);
    // The satellite stays about 0.3 from the planet all year: inside the
    // planet frame's seeds, which it does not widen.
    EXPECT_EQ(M.LighterFrameMaxX, 1.0f);
    EXPECT_EQ(M.LighterFrameMinX, -1.0f);
}

TEST(MoonpairModule, PreRunOfASatelliteInsideABodyKeepsTheSeeds) {
    MOONPAIRL M = DefaultStart();
    M.PrimaryVelocity = 1;
    M.ComputePairConstants();
    M.SatDistance = 0.01;  // inside the planet (radius 0.015)
    M.SetInitialState();
    // Called directly instead of through ApplyStartStepRules, so the extents are checked on their
    // own.
    M.PreRunExtents();
    EXPECT_EQ(M.HeavierFrameMaxX, 1.0f);
    EXPECT_EQ(M.HeavierFrameMinX, -1.0f);
    EXPECT_EQ(M.LighterFrameMaxY, 1.0f);
    EXPECT_EQ(M.LighterFrameMinY, -1.0f);
}

TEST(MoonpairModule, ComputeOrbitConstantsKeepsChangedSubsteps) {
    MOONPAIRL M = DefaultStart();
    M.TicksPerMonth = 50;
    M.SubstepsPerTick = 200;
    // The tick count goes back to 100 from 50, while the substeps stay at 200.
    M.ComputeOrbitConstants();
    EXPECT_EQ(M.TicksPerMonth, 100);
    EXPECT_EQ(M.MonthsPerYear, 12);
    EXPECT_EQ(M.SubstepsPerTick, 200);
}

}  // namespace
