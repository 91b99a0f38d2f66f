// ballistic's launch model: the Kepler elements of a launch, its list line,
// the step with drag against the physics it must keep (energy and angular
// momentum in vacuum, a circle staying a circle, drag only taking energy,
// only inside the atmosphere) and the step rules.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "ballistic/BALLISTIC_AIR1.h"
#include "ballistic/LaunchModel.h"

namespace ballistic {
namespace {

constexpr double Pi = tk::Pi;

// A module holding one launch.
struct OneLaunch {
    OneLaunch(double position, double height, double speed, double angle, double drag = 0,
              double H = 0) {
        M.LaunchCount = 1;
        M.RedimLaunches(1);
        M.EditPosition = position;
        M.EditHeight = height;
        M.EditSpeed = speed;
        M.EditAngle = angle;
        M.EditDrag = drag;
        M.ComputeLaunchOrbit(1);
        M.AtmosphereHeight = H;
        M.DragCutoff = 1 + 10 * H;
    }
    const LaunchRow& row() const { return M.Launch[1]; }
    BALLISTIC_AIR1 M;
};

// A launch flown with the step of the default scene until it lands (or
// maxSteps), calling probe after each step.
struct Flight {
    double x, y, vx, vy, r, s;
    long steps = 0;
    bool landed = false;
};
Flight Fly(const OneLaunch& L, bool upright, double dt, long maxSteps,
           const std::function<void(const Flight&)>& probe = {}) {
    const LaunchState st = InitialLaunchState(L.row(), upright);
    DragStepper step;
    step.SetStepSize(dt);
    step.k = L.row().Drag;
    step.H = L.M.AtmosphereHeight;
    step.DragCutoff = L.M.DragCutoff;
    Flight f{st.x, st.y, st.vx, st.vy, st.r0, st.u};
    while (f.steps < maxSteps) {
        step.StepWithDrag(f.x, f.y, f.vx, f.vy, f.r, f.s);
        ++f.steps;
        if (probe) probe(f);
        if (f.r <= 1) {
            f.landed = true;
            break;
        }
    }
    return f;
}

double Energy(const Flight& f) { return (f.vx * f.vx + f.vy * f.vy) / 2 - 1 / f.r; }
double AngularMomentum(const Flight& f) { return f.x * f.vy - f.y * f.vx; }
// Polar angle from +y towards +x, degrees.
double PolarDeg(double x, double y) { return std::atan2(x, y) * 180 / Pi; }

constexpr double kDefaultDt = 2 * Pi / 1856;

TEST(LaunchOrbit, DefaultLaunchesHaveTheirElements) {
    struct Case {
        double v, a, e, T;
    } cases[] = {{0.7, .66225, .79376, .53893},
                 {0.85, .78278, .73383, .69256},
                 {1, 1, .70711, 1},
                 {1.15, 1.47602, .74297, 1.79323},
                 {1.25, 2.28571, .81130, 3.45568}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.v);
        OneLaunch L(0, 0, c.v, 45, 1);
        EXPECT_NEAR(L.row().SemiAxis, c.a, 1e-5);
        EXPECT_NEAR(L.row().Eccentricity, c.e, 5e-6);
        EXPECT_NEAR(L.row().Period, c.T, 5e-6);
        EXPECT_NEAR(L.M.EditApogee, c.a * (1 + c.e), 2e-5);
        EXPECT_DOUBLE_EQ(L.row().Perigee, L.row().SemiAxis * (1 - L.row().Eccentricity));
    }
}

TEST(LaunchOrbit, SpecialLaunches) {
    {
        SCOPED_TRACE("circular at the surface");
        OneLaunch L(0, 0, 1, 90);
        EXPECT_EQ(L.row().Eccentricity, 0);
        EXPECT_EQ(L.row().SemiAxis, 1);
        EXPECT_EQ(L.row().Period, 1);
        EXPECT_EQ(L.row().Perigee, 1);
        EXPECT_EQ(L.M.EditApogee, 1);
        EXPECT_EQ(L.row().LaunchAnomaly, 0);  // |v sin alpha| = 1 is not below 1
    }
    {
        SCOPED_TRACE("horizontal below circular speed: the launch point is the apogee");
        OneLaunch L(0, 0, 0.9, 90);
        EXPECT_DOUBLE_EQ(L.row().LaunchAnomaly, Pi);
        EXPECT_NEAR(L.M.EditApogee, 1, 1e-15);
    }
    for (double angle : {0.0, 180.0, -180.0}) {
        SCOPED_TRACE(angle);
        OneLaunch L(0, 0.5, 0.8, angle);
        EXPECT_EQ(L.row().Eccentricity, 1);
        EXPECT_EQ(L.row().Perigee, 0);
        EXPECT_DOUBLE_EQ(L.M.EditApogee, 1.5 / (1 - 0.32));
        EXPECT_DOUBLE_EQ(L.row().SemiAxis, L.M.EditApogee / 2);
    }
    {
        SCOPED_TRACE("no speed");
        OneLaunch L(0, 1, 0, 45);
        EXPECT_EQ(L.row().Eccentricity, 1);
        EXPECT_EQ(L.M.EditApogee, 2);
    }
    for (double v : {1.36, 1.9}) {
        SCOPED_TRACE(v);
        OneLaunch L(10, 0, v, 30);
        EXPECT_EQ(L.row().SemiAxis, 64);
        EXPECT_EQ(L.row().Perigee, 64);
        EXPECT_EQ(L.row().Period, 4);
        EXPECT_EQ(L.row().Eccentricity, 0);
    }
}

// The launch point lies on its ellipse at the launch anomaly, and the
// anomaly turns with the polar angle (for either sense of motion, whose
// anomaly counts the other way): the flown vacuum trajectory stays on
// r = p / (1 + e cos(nu0 + polar - theta)).
TEST(LaunchOrbit, AnomalyPutsTheFlightOnItsEllipse) {
    struct Case {
        double position, height, speed, angle;
        bool upright;
    } cases[] = {{0, 0, 0.7, 45, true},      {0, 0, 0.7, -45, true},   {30, 0.2, 1.1, 60, false},
                 {-120, 0.5, 0.95, -100, true}, {200, 0.1, 1.2, 135, false},
                 {0, 0.3, 1.0, 90, true},     {0, 0.3, 0.9, -90, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.position << " " << c.height << " " << c.speed
                                          << " " << c.angle << (c.upright ? " upright" : " turned"));
        OneLaunch L(c.position, c.height, c.speed, c.angle);
        const LaunchRow& row = L.row();
        const double e = row.Eccentricity, p = (1 + e) * row.Perigee;
        EXPECT_NEAR(p / (1 + e * std::cos(row.LaunchAnomaly)), 1 + c.height, 1e-12);
        const double theta0 = PolarDeg(InitialLaunchState(row, c.upright).x,
                                       InitialLaunchState(row, c.upright).y);
        double worst = 0;
        Fly(L, c.upright, kDefaultDt, 4000, [&](const Flight& f) {
            const double turn = std::remainder(PolarDeg(f.x, f.y) - theta0, 360.0) * Pi / 180;
            const double expected = p / (1 + e * std::cos(row.LaunchAnomaly + turn));
            worst = std::max(worst, std::fabs(f.r - expected));
        });
        EXPECT_LT(worst, 2e-5);
    }
}

TEST(LaunchOrbit, ListLineInBothUnits) {
    OneLaunch L(-30, 0.5, 1.2, 60, 1.5);
    EXPECT_EQ(L.M.LaunchListLine(1), "-030.0     0.500     1.200     060.0     1.50");
    L.M.NaturalUnits = false;
    EXPECT_EQ(L.M.LaunchListLine(1), "-030.0     03185     7.745     060.0     1.50");
}

TEST(DragStep, VacuumKeepsEnergyAndAngularMomentum) {
    OneLaunch L(0, 0, 0.7, 45, 1, 0);  // k = 1 but no atmosphere
    Flight start = Fly(L, true, kDefaultDt, 0);
    const double E0 = Energy(start), L0 = AngularMomentum(start);
    double apogee = 0, worstE = 0, worstL = 0;
    const Flight end = Fly(L, true, kDefaultDt, 100000, [&](const Flight& f) {
        apogee = std::max(apogee, f.r);
        worstE = std::max(worstE, std::fabs(Energy(f) - E0));
        worstL = std::max(worstL, std::fabs(AngularMomentum(f) - L0));
    });
    EXPECT_TRUE(end.landed);
    EXPECT_NEAR(apogee, 1.18792, 2e-5);
    EXPECT_NEAR(PolarDeg(end.x, end.y), 36, 0.5);  // lands about 36 degrees downrange
    // Energy to the step's second-order accuracy; angular momentum exactly
    // but for rounding (the force is central at the midpoint).
    EXPECT_LT(worstE, 1e-5);
    EXPECT_LT(worstL, 1e-13);
}

TEST(DragStep, CircularSpeedStaysCircular) {
    for (double h : {0.0, 0.5, 3.0}) {
        SCOPED_TRACE(h);
        OneLaunch L(40, h, 1, -90);
        double worst = 0;
        // Two periods (T = (1 + h)^1.5 periods of 2 pi).
        const long steps = long(2 * std::pow(1 + h, 1.5) * 1856);
        Fly(L, false, kDefaultDt, steps, [&](const Flight& f) {
            worst = std::max(worst, std::fabs(f.r - (1 + h)));
        });
        // The step's own error: dt^2 / 2 of the radius, with no drift.
        EXPECT_LT(worst, kDefaultDt * kDefaultDt / 2 * (1 + h));
    }
}

TEST(DragStep, DragTakesEnergyOnlyInsideTheAtmosphere) {
    OneLaunch vacuum(0, 0, 0.7, 45, 1, 0);
    OneLaunch air(0, 0, 0.7, 45, 1, 0.02);
    double vacuumApogee = 0, airApogee = 0;
    const Flight v = Fly(vacuum, true, kDefaultDt, 100000,
                         [&](const Flight& f) { vacuumApogee = std::max(vacuumApogee, f.r); });

    const Flight start = Fly(air, true, kDefaultDt, 0);
    double E = Energy(start), worstAbove = 0, lossInside = 0;
    bool rose = false;
    const Flight a = Fly(air, true, kDefaultDt, 100000, [&](const Flight& f) {
        airApogee = std::max(airApogee, f.r);
        const double E1 = Energy(f);
        if (f.r > 1.21) {
            worstAbove = std::max(worstAbove, std::fabs(E1 - E));
        } else if (f.r < 1.1) {
            if (E1 > E) rose = true;
            lossInside += E - E1;
        }
        E = E1;
    });
    EXPECT_TRUE(a.landed);
    EXPECT_LT(airApogee, vacuumApogee - 1e-3);
    EXPECT_LT(PolarDeg(a.x, a.y), PolarDeg(v.x, v.y) - 1);
    EXPECT_FALSE(rose);                  // low down every step loses energy
    EXPECT_GT(lossInside, 1e-2);
    EXPECT_LT(worstAbove, 1e-6);         // above 1 + 10 H only the step's own error
}

TEST(DragStep, ThinAtmosphereOrNoCoefficientIsVacuum) {
    const Flight ref = Fly(OneLaunch(0, 0, 0.85, 45, 1, 0), true, kDefaultDt, 100000);
    for (auto [k, H] : {std::pair{1.0, 0.0001}, std::pair{0.0, 0.02}, std::pair{5.0, 0.0}}) {
        SCOPED_TRACE(::testing::Message() << "k " << k << " H " << H);
        const Flight f = Fly(OneLaunch(0, 0, 0.85, 45, k, H), true, kDefaultDt, 100000);
        EXPECT_EQ(f.steps, ref.steps);
        EXPECT_EQ(f.x, ref.x);
        EXPECT_EQ(f.y, ref.y);
        EXPECT_EQ(f.vx, ref.vx);
    }
}

// The step as written, operation by operation.
TEST(DragStep, WrittenOrder) {
    DragStepper st;
    st.SetStepSize(0.01);
    st.k = 2;
    st.H = 0.05;
    st.DragCutoff = 1.5;
    double x = 0.3, y = 1.02, vx = 0.6, vy = 0.2, r = 0, s = 0.7;
    const double px = 0.3 + 0.6 * 0.005, py = 1.02 + 0.2 * 0.005;
    const double rho = std::sqrt(px * px + py * py);
    double ax = -px / (rho * rho * rho), ay = -py / (rho * rho * rho);
    const double f = 2 * std::exp(-(rho - 1) / 0.05) * 0.7;
    ax = ax - f * 0.6;
    ay = ay - f * 0.2;
    const double nvx = 0.6 + ax * 0.01, nvy = 0.2 + ay * 0.01;
    const double nx = (0.3 + nvx * 0.01) - ax * (0.01 * 0.01 / 2);
    const double ny = (1.02 + nvy * 0.01) - ay * (0.01 * 0.01 / 2);
    st.StepWithDrag(x, y, vx, vy, r, s);
    EXPECT_EQ(vx, nvx);
    EXPECT_EQ(vy, nvy);
    EXPECT_EQ(x, nx);
    EXPECT_EQ(y, ny);
    EXPECT_EQ(r, std::sqrt(nx * nx + ny * ny));
    EXPECT_EQ(s, std::sqrt(nvx * nvx + nvy * nvy));
}

TEST(StepRules, OneLaunch) {
    BALLISTIC_AIR1 M;
    M.LoadDefaultLaunches();
    // The default scene: MinPeriod is launch 1's period 0.53893, so
    // N = CInt(1000 / 0.53893) = CInt(1855.52) for every launch.
    const Single minPeriod = Single(M.Launch[1].Period);
    for (int i = 1; i <= 5; ++i) {
        SCOPED_TRACE(i);
        const StepRules r = SequentialStepRules(M, i, minPeriod);
        EXPECT_EQ(r.StepsPerPeriod, 1856);
        EXPECT_DOUBLE_EQ(r.dt, 2 * Pi / 1856);
        EXPECT_DOUBLE_EQ(r.TimeIncrement, 1.0 / 1856);
        // Drag and an atmosphere: 100 times N T.
        EXPECT_EQ(r.MaxSteps, std::int64_t(std::ceil(1856 * M.Launch[i].Period * 100)));
    }
    EXPECT_EQ(SequentialStepRules(M, 1, minPeriod).StepsPerSegment, 2);  // CInt(a/2 + 2)
    EXPECT_EQ(SequentialStepRules(M, 5, minPeriod).StepsPerSegment, 3);

    // Without the override: CInt(1250 / T^0.25), at least 100.
    EXPECT_EQ(SequentialStepRules(M, 5, 1).StepsPerPeriod, 917);
    M.AtmosphereHeight = 0;
    EXPECT_EQ(SequentialStepRules(M, 3, 1).MaxSteps, 1250);

    // SI: N steps an hour.
    M.NaturalUnits = false;
    const StepRules si = SequentialStepRules(M, 3, 1);
    EXPECT_DOUBLE_EQ(si.dt, 2 * Pi / (LowOrbitHours * 1250));
    EXPECT_DOUBLE_EQ(si.TimeIncrement, 1.0 / (24 * 1250));
    EXPECT_DOUBLE_EQ(si.ClockIncrement, 2 * Pi / 1250);
    EXPECT_EQ(si.MaxSteps, std::int64_t(std::ceil(1250 * LowOrbitHours)));

    // Fewer than three launches: one step a segment; open: 4 and 10000.
    OneLaunch two(0, 0, 1.0, 45, 1, 0.02);
    EXPECT_EQ(SequentialStepRules(two.M, 1, 1).StepsPerSegment, 1);
    OneLaunch open(0, 0, 1.5, 45, 1, 0.02);
    const StepRules o = SequentialStepRules(open.M, 1, 1);
    EXPECT_EQ(o.StepsPerSegment, 4);
    EXPECT_EQ(o.MaxSteps, 10000);
}

TEST(StepRules, Simultaneous) {
    BALLISTIC_AIR1 M;
    M.LoadDefaultLaunches();
    StepRules r = SimultaneousStepRules(M, 3.4557f, 0.53893f, 6.0f);
    EXPECT_EQ(r.StepsPerPeriod, tk::CInt(1200 / std::pow(double(3.4557f * 0.53893f), 0.25)));
    EXPECT_FALSE(r.MaxStepsSet);                // not a family
    EXPECT_EQ(r.StepsPerSegment, 3);            // CInt(6/5 + 0.5 + Int(5/4)) = CInt(2.7)
    EXPECT_EQ(SimultaneousStepRules(M, 3, 1, 40).StepsPerSegment, 6);
    EXPECT_EQ(SimultaneousStepRules(M, 3, 1, 3).StepsPerSegment, 2);
    EXPECT_EQ(SimultaneousStepRules(M, 1e4f, 1e4f, 3).StepsPerPeriod, 100);

    M.FamilyMode = true;
    r = SimultaneousStepRules(M, 0.53893f, 0.53893f, 3);
    EXPECT_TRUE(r.MaxStepsSet);
    EXPECT_EQ(r.MaxSteps, std::int64_t(std::ceil(r.StepsPerPeriod * M.Launch[1].Period)));
}

}  // namespace
}  // namespace ballistic
