// thrustlab's model: the probe's orbit after an impulse, the probe kept at
// the station without one, the impulse vectors, the step with drag and the
// step after it, the units and their read-outs.
#include <gtest/gtest.h>

#include <cmath>

#include "shared/suite/Suite.h"
#include "thrustlab/THRUSTLAB2.h"

namespace {

using namespace thrustlab;

// Steps the probe n times, the station with it.
void Fly(THRUSTLAB2& M, long n) {
    for (long i = 0; i < n; ++i) {
        ++M.StepCount;
        M.StepRungeKutta();
        M.StationAngle = M.StationAngle + M.TimeStep;
    }
}

void Fire(THRUSTLAB2& M, double dv, Integer direction, Integer orientation = -1) {
    M.Impulse = dv;
    M.LocalVertical = orientation;
    M.ImpulseVector(direction);
    M.AddImpulse();
}

// Semi-axis and eccentricity of the probe's orbit.
void Elements(const THRUSTLAB2& M, double& a, double& e) {
    const double x = M.Probe.x, y = M.Probe.y, vx = M.Probe.vx, vy = M.Probe.vy;
    const double r = std::hypot(x, y), v2 = vx * vx + vy * vy;
    a = 1 / (2 / r - v2);
    const double h = x * vy - y * vx;
    e = std::sqrt(std::max(0.0, 1 - h * h / a));
}

TEST(ThrustlabModel, StartStateAndStepConstants) {
    THRUSTLAB2 M;
    EXPECT_EQ(M.Probe.x, 0);
    EXPECT_EQ(M.Probe.y, 1);
    EXPECT_EQ(M.Probe.vx, 1);
    EXPECT_EQ(M.Probe.vy, 0);
    EXPECT_EQ(M.Probe.Factor, -1);
    EXPECT_DOUBLE_EQ(M.Probe.h, 2 * tk::Pi / 1800);
    EXPECT_DOUBLE_EQ(M.Probe.SixthH2, M.Probe.h * M.Probe.h / 6);
}

TEST(ThrustlabModel, WithoutImpulseTheProbeStaysAtTheStation) {
    THRUSTLAB2 M;
    double worst = 0;
    for (int period = 0; period < 5; ++period) {
        Fly(M, 1800);
        const double miss =
            std::hypot(M.Probe.x - std::sin(M.StationAngle), M.Probe.y - std::cos(M.StationAngle));
        worst = std::max(worst, miss);
    }
    EXPECT_LT(worst, 2e-10);
    M.UpdateRelative();
    EXPECT_NEAR(M.RelX, 0, 2e-10);
    EXPECT_NEAR(M.RelY, 0, 2e-10);
}

TEST(ThrustlabModel, ForwardImpulseGivesTheDefaultListsOrbit) {
    // Forward 0.11214 at the start: a = 1.31037, T = a^1.5 = 1.49999
    // periods, so the probe is back at the impulse point 2700 steps later.
    THRUSTLAB2 M;
    Fire(M, 0.11214, Forward);
    double a = 0, e = 0;
    Elements(M, a, e);
    EXPECT_NEAR(a, 1.31037, 5e-6);
    EXPECT_NEAR(std::pow(a, 1.5), 1.49999, 5e-6);
    Fly(M, 1350);
    EXPECT_NEAR(M.ProbeRadius, 2 * a - 1, 1e-5);  // apoapsis half-way
    Fly(M, 1350);
    EXPECT_LT(std::hypot(M.Probe.x, M.Probe.y - 1), 1e-4);
}

TEST(ThrustlabModel, ImpulseVectors) {
    // At (0.6, 0.8) moving at (0.8, -0.6) x 1.25: both frames' unit vectors.
    struct Case {
        Integer direction, orientation;
        double ix, iy;
    };
    const Case cases[] = {
        {Up, -1, 0.6, 0.8},       {Down, -1, -0.6, -0.8},  {Forward, -1, 0.8, -0.6},
        {Backward, -1, -0.8, 0.6}, {Up, 0, 0.6, 0.8},       {Down, 0, -0.6, -0.8},
        {Forward, 0, 0.8, -0.6},  {Backward, 0, -0.8, 0.6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "direction " << c.direction << ", orientation "
                                        << c.orientation);
        THRUSTLAB2 M;
        M.Probe.Reset(0.6, 0.8, 1.0, -0.75);
        M.ProbeRadius = 1;
        M.ProbeSpeed = 1.25;
        M.DragCoefficient = 3;
        M.Impulse = 0.5;
        M.LocalVertical = c.orientation;
        M.ImpulseVector(c.direction);
        EXPECT_NEAR(M.ImpulseX, 0.5 * c.ix, 1e-15);
        EXPECT_NEAR(M.ImpulseY, 0.5 * c.iy, 1e-15);
        EXPECT_EQ(M.Probe.vx, 1.0);  // the velocity is not changed
        EXPECT_EQ(M.ActiveDrag, 3);  // drag from the first impulse on
    }
}

TEST(ThrustlabModel, UpInTheTwoFramesDiffersAfterARadialImpulse) {
    THRUSTLAB2 M;
    Fire(M, 0.1, Up);
    Fly(M, 10);
    M.Impulse = 0.05;
    M.LocalVertical = -1;
    M.ImpulseVector(Up);
    const double lx = M.ImpulseX, ly = M.ImpulseY;
    M.LocalVertical = 0;
    M.ImpulseVector(Up);
    EXPECT_GT(std::hypot(M.ImpulseX - lx, M.ImpulseY - ly), 1e-3);
}

TEST(ThrustlabModel, AtmosphereStepWithoutDragUntilTheFirstImpulse) {
    THRUSTLAB2 M;
    M.AtmosphereHeight = 0.05;
    M.DragCoefficient = 2;
    M.UpdateDrag();
    ASSERT_TRUE(M.DragOn);
    EXPECT_DOUBLE_EQ(M.DragCutoff, 2);  // above the station's orbit
    // The midpoint step runs from the start, still without drag.
    THRUSTLAB2 vacuum;
    Fly(M, 1);
    Fly(vacuum, 1);
    EXPECT_EQ(M.ActiveDrag, 0);
    EXPECT_NE(M.Probe.x, vacuum.Probe.x);
    EXPECT_NEAR(M.Probe.x, vacuum.Probe.x, 1e-6);
    Fly(M, 1799);
    EXPECT_NEAR(M.ProbeRadius, 1, 1e-4);
    // After an impulse the drag lowers the orbit.
    Fire(M, 0.001, Forward);
    Fly(M, 1800);
    EXPECT_LT(M.ProbeRadius, 0.9995);  // a vacuum orbit is back at 1
}

TEST(ThrustlabModel, StepAfterTheAtmosphereStartsFromTheNewPoint) {
    // Up 0.3 from inside a thin atmosphere: the probe climbs out of it, and
    // its first vacuum step is the one a fresh start at that point takes.
    THRUSTLAB2 M;
    M.StationHeight = 1;
    M.AtmosphereHeight = 0.0005;  // cutoff 1.01
    M.DragCoefficient = 1;
    M.UpdateDrag();
    Fire(M, 0.3, Up);
    while (M.ProbeRadius < M.DragCutoff) Fly(M, 1);
    orv::CentralForce<> fresh = M.Probe;
    fresh.Reset(M.Probe.x, M.Probe.y, M.Probe.vx, M.Probe.vy);
    EXPECT_EQ(M.Probe.Factor, fresh.Factor);
    Fly(M, 1);
    fresh.Step();
    EXPECT_EQ(M.Probe.x, fresh.x);
    EXPECT_EQ(M.Probe.vy, fresh.vy);
}

TEST(ThrustlabModel, Units) {
    THRUSTLAB2 M;
    M.StationHeight = 1;
    EXPECT_NEAR(M.StationPeriodHours(), 3.978, 5e-4);
    EXPECT_NEAR(M.StationPeriodHours() * 3600, 14320.6, 0.1);
    M.NaturalUnits = false;
    EXPECT_EQ(M.VelocityText(1), "5.590");
    EXPECT_EQ(M.VelocityText(0.11214), "0.627");
    EXPECT_EQ(M.StepTimeText(180), "0:23:52");
    M.NaturalUnits = true;
    EXPECT_EQ(M.VelocityText(0.11214), "0.112");
    EXPECT_EQ(M.StepTimeText(180), "0.100");
}

TEST(ThrustlabModel, ClockCountsPastOneDay) {
    EXPECT_EQ(orv::ClockText(0), "0:00:00");
    EXPECT_EQ(orv::ClockText(1.5), "36:00:00");
    EXPECT_EQ(orv::ClockText(25.0 / 24 + 61.0 / 86400), "25:01:01");
}

TEST(ThrustlabModel, FarLimitFromTheMaximalHeight) {
    THRUSTLAB2 M;
    M.StationHeight = 1;
    M.MaxHeight = 1.094;
    M.UpdateSurfaceRadius();
    EXPECT_NEAR((1 + M.MaxHeight) * M.SurfaceRadius, 1.047, 1e-9);
    EXPECT_NEAR(M.FarLimitForMaxHeight(), 4.44, 5e-3);
    M.MaxHeight = 0.4;  // (1 + 0.4) / 2 < 0.7071
    EXPECT_EQ(M.FarLimitForMaxHeight(), 3);
}

TEST(ThrustlabModel, ManeuverTexts) {
    THRUSTLAB2 M;
    M.Maneuvers.resize(3);
    auto set = [&](int i, Long step, double impulse, Integer direction) {
        M.Maneuvers[i].Step = step;
        M.Maneuvers[i].Impulse = impulse;
        M.Maneuvers[i].Direction = direction;
    };
    set(0, 4, 0.05, Up);
    set(1, ManualStep, 0.1, Down);
    set(2, 1800, 1, 7);
    M.FormatManeuvers();
    EXPECT_EQ(M.ManeuverLine(0), "0.050     0.002     Up");
    EXPECT_EQ(M.ManeuverLine(1), "0.100     Indef.     Manual");
    EXPECT_EQ(M.ManeuverLine(2), "1.000     1.000     Manual");
}

TEST(ThrustlabModel, TimeToStepRoundsHalfToEven) {
    THRUSTLAB2 M;
    EXPECT_EQ(M.TimeToStep(0.0025), 4);   // 4.5
    EXPECT_EQ(M.TimeToStep(0.0025 * 3), 14);  // 13.5
    EXPECT_EQ(M.TimeToStep(1.6), 2880);
    M.NaturalUnits = false;
    // Seconds: the period at h = 1 is 14320.6 s.
    EXPECT_EQ(M.TimeToStep(1432.06), 180);
}

}  // namespace
