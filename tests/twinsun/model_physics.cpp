// twinsun's integrator against the physics: Kepler period of the stars,
// Jacobi constant of the planet, time reversal, the end flags, and the
// stars' velocities that are refused.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "tests/twinsun/model_start.h"
#include "twinsun/TWINSUN1.h"

namespace twinsun {
namespace {

using testing::Defaults;
using testing::Frame;
using testing::Planet;
using testing::Start;

struct Motion {
    double v[8];
    explicit Motion(const TWINSUN1& M)
        : v{M.PairX, M.PairY, M.PairVX, M.PairVY, M.SatX, M.SatY, M.SatVX, M.SatVY} {}
};

TEST(TwinsunIntegrator, OneSubstepInTheWrittenOrder) {
    TWINSUN1 M;
    Start(M, 1.2, {Frame::Lighter, 0.3, 35, 0.9, 70});
    M.SubstepsPerTick = 1;
    const double h = M.HalfStep, dt = M.TimeStep, q = M.HalfStepSquared;
    const double HF = M.HeavierFraction, LF = M.LighterFraction;
    double px = M.PairX, py = M.PairY, pvx = M.PairVX, pvy = M.PairVY;
    double sx = M.SatX, sy = M.SatY, svx = M.SatVX, svy = M.SatVY;
    const double bx = px + pvx * h, by = py + pvy * h, cx = sx + svx * h, cy = sy + svy * h;
    const double lx = cx - bx * HF, ly = cy - by * HF, hx = cx + bx * LF, hy = cy + by * LF;
    const double dl = std::sqrt(lx * lx + ly * ly), dh = std::sqrt(hx * hx + hy * hy);
    const double dp = std::sqrt(bx * bx + by * by);
    const double kp = -1 / (dp * dp * dp), kl = -LF / (dl * dl * dl), kh = -HF / (dh * dh * dh);
    const double ax = kl * lx + kh * hx, ay = kl * ly + kh * hy;
    pvx = pvx + kp * bx * dt;
    pvy = pvy + kp * by * dt;
    svx = svx + ax * dt;
    svy = svy + ay * dt;
    px = (px + pvx * dt) - kp * bx * q;
    py = (py + pvy * dt) - kp * by * q;
    sx = (sx + svx * dt) - ax * q;
    sy = (sy + svy * dt) - ay * q;
    M.IntegrateTick();
    const double expected[8] = {px, py, pvx, pvy, sx, sy, svx, svy};
    for (int k = 0; k < 8; ++k) EXPECT_EQ(Motion(M).v[k], expected[k]) << k;
}

TEST(TwinsunIntegrator, StarsReturnAfterOnePeriod) {
    // The step rule's 136 x 12 ticks of 85 substeps make one revolution.
    // Measured: 4.3e-9 (v 1) and 3.1e-8 (v 1.2), a phase error that grows
    // fourfold when the substeps are halved, as a second-order method's
    // does; the bounds leave a margin of 2.5 to 3. The planet cannot stop
    // the run (radii 0) and does not act on the stars.
    struct Case {
        double v, bound;
    } cases[] = {{1.0, 1.2e-8}, {1.2, 1e-7}};
    for (const Case& c : cases) {
        TWINSUN1 M;
        Start(M, c.v);
        M.PlanetRadius = M.StarRadius = 0;
        ASSERT_EQ(M.TicksPerMonth * M.MonthsPerYear, 1632);
        for (int i = 0; i < 1632; ++i) M.IntegrateTick();
        EXPECT_NEAR(M.PairX, 0, c.bound) << c.v;
        EXPECT_NEAR(M.PairY, 1, c.bound) << c.v;
        EXPECT_NEAR(M.PairVX, c.v, 10 * c.bound) << c.v;
        EXPECT_NEAR(M.PairVY, 0, 10 * c.bound) << c.v;
    }
}

// Jacobi constant in the frame turning with the stars (clockwise: the
// lighter star starts at +y moving +x). For the circular binary (v 1) the
// separation is 1 and the rate 1; both are taken from the state.
double Jacobi(const TWINSUN1& M) {
    const double r = std::hypot(M.PairX, M.PairY);
    const double ex = M.PairX / r, ey = M.PairY / r;  // towards the lighter star
    const double fx = ey, fy = -ex;                    // +x of the turning frame
    const double rate = (M.PairY * M.PairVX - M.PairX * M.PairVY) / (r * r);
    const double x = M.SatX * fx + M.SatY * fy, y = M.SatX * ex + M.SatY * ey;
    const double vx = M.SatVX * fx + M.SatVY * fy - rate * y;
    const double vy = M.SatVX * ex + M.SatVY * ey + rate * x;
    const double dL =
        std::hypot(M.SatX - M.HeavierFraction * M.PairX, M.SatY - M.HeavierFraction * M.PairY);
    const double dH =
        std::hypot(M.SatX + M.LighterFraction * M.PairX, M.SatY + M.LighterFraction * M.PairY);
    const double omega = (x * x + y * y) / 2 + M.LighterFraction / dL + M.HeavierFraction / dH;
    return 2 * omega - (vx * vx + vy * vy);
}

TEST(TwinsunIntegrator, JacobiConstantHoldsOverTenRevolutions) {
    // Three stable orbits: about the lighter star, about the heavier star and
    // round both. Measured deviations over ten revolutions: 4.8e-9, 6.9e-8
    // and 1.7e-6; each grows fourfold with half the substeps (the dt^2 error
    // of the method, oscillating, not drifting). Bounds: 3 times that.
    struct Case {
        Planet planet;
        double bound;
    } cases[] = {{{Frame::Lighter, 0.15, 0, 1, 90}, 1.5e-8},
                 {{Frame::Heavier, 0.4, 0, 1, 90}, 2e-7},
                 {{Frame::Com, 3, 0, 1, 90}, 5e-6}};
    for (const Case& c : cases) {
        TWINSUN1 M;
        Start(M, 1, c.planet);
        const double c0 = Jacobi(M);
        double worst = 0;
        const int ticks = 10 * M.TicksPerMonth * M.MonthsPerYear;
        for (int i = 0; i < ticks; ++i) {
            M.IntegrateTick();
            worst = std::max(worst, std::fabs(Jacobi(M) - c0));
        }
        EXPECT_FALSE(M.HitLighter || M.HitHeavier || M.GoneFar);
        EXPECT_NEAR(std::hypot(M.PairX, M.PairY), 1, 1e-10);  // still circular
        EXPECT_LT(worst, c.bound) << c.planet.distance;
    }
}

TEST(TwinsunIntegrator, ReversedVelocitiesRetraceTheMotion) {
    TWINSUN1 M;
    Start(M, 1.2);
    const Motion start(M);
    for (int i = 0; i < 1000; ++i) M.IntegrateTick();
    const Motion away(M);
    M.PairVX = -M.PairVX;
    M.PairVY = -M.PairVY;
    M.SatVX = -M.SatVX;
    M.SatVY = -M.SatVY;
    for (int i = 0; i < 1000; ++i) M.IntegrateTick();
    const Motion back(M);
    EXPECT_GT(std::fabs(away.v[4] - start.v[4]), 0.1);  // it did go somewhere
    for (int k = 0; k < 8; ++k) {
        const double expected = k % 4 < 2 ? start.v[k] : -start.v[k];
        EXPECT_NEAR(back.v[k], expected, 1e-10) << k;
    }
    EXPECT_FALSE(M.HitLighter || M.HitHeavier || M.GoneFar);
}

TEST(TwinsunIntegrator, PlanetInsideAStarIsStoppedAtOnce) {
    // Started 0.005 from the star's centre, moving with it.
    const double HF = 2.0 / 3, LF = 1.0 / 3;
    struct Case {
        Planet planet;
        bool lighter;
    } cases[] = {{{Frame::Com, HF + 0.005, 0, HF, 90}, true},
                 {{Frame::Com, LF + 0.005, 180, LF, 90}, false}};
    for (const Case& c : cases) {
        TWINSUN1 M;
        Defaults(M, 1, c.planet);
        M.ComputePairConstants();
        M.SetInitialState();
        M.ResetState();
        const Motion before(M);
        for (int tick = 0; tick < 3; ++tick) M.IntegrateTick();
        EXPECT_EQ(M.HitLighter, c.lighter);
        EXPECT_EQ(M.HitHeavier, !c.lighter);
        EXPECT_FALSE(M.GoneFar);
        for (int k = 0; k < 8; ++k) EXPECT_EQ(Motion(M).v[k], before.v[k]) << k;
    }
}

TEST(TwinsunIntegrator, GoneFarDoesNotStopTheTick) {
    // 20.5 from the centre of mass is beyond 20 from the heavier star.
    TWINSUN1 far, near;
    for (TWINSUN1* M : {&far, &near}) {
        Defaults(*M, 1, {Frame::Com, M == &far ? 20.5 : 0.5, 0, 1, 90});
        M->ComputePairConstants();
        M->SetInitialState();
        M->ResetState();
    }
    far.IntegrateTick();
    near.IntegrateTick();
    EXPECT_TRUE(far.GoneFar);
    EXPECT_FALSE(near.GoneFar);
    // The stars went the whole tick, exactly as without the far planet.
    EXPECT_EQ(far.PairX, near.PairX);
    EXPECT_EQ(far.PairVY, near.PairVY);
    EXPECT_NE(far.SatX, far.SatInitX);
    EXPECT_NEAR(far.SatX, far.SatInitVX * 85 * far.TimeStep, 1e-6);
}

TEST(TwinsunPairConstants, Formulas) {
    TWINSUN1 M;
    M.MassRatio = 0.25;
    M.PrimaryVelocity = 1.2;
    M.ComputePairConstants();
    const double a = 1 / (2 - 1.2 * 1.2);
    EXPECT_EQ(M.HeavierFraction, 1 / 1.25);
    EXPECT_EQ(M.LighterFraction, 0.25 / 1.25);
    EXPECT_EQ(M.PairSemiMajor, a);
    EXPECT_EQ(M.PairSemiMinor, 1.2 * std::sqrt(a));
    EXPECT_EQ(M.PairPeriod, 2 * 3.14159265358979 * std::sqrt(a * a * a));
}

TEST(TwinsunPairConstants, VelocityWithoutAnEllipseIsRefused) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        double massRatio, velocity;
    } refused[] = {{0.5, 1.5},  {0.5, std::sqrt(2.0)}, {0.5, -1.5}, {0.5, inf}, {0.5, -inf},
                   {0.5, nan},  {0.5, 0},              {-0.1, 1},   {nan, 1},   {inf, 1}};
    for (const Case& c : refused) {
        TWINSUN1 M;
        Start(M, 1);
        M.MarksPerRevolution = 6;
        const TWINSUN1 before = M;
        M.MassRatio = c.massRatio;
        M.PrimaryVelocity = c.velocity;
        try {
            M.ComputeOrbitConstants();
            ADD_FAILURE() << "accepted " << c.massRatio << ", " << c.velocity;
        } catch (const ModelError& e) {
            EXPECT_FALSE(e.message.empty());
        }
        EXPECT_THROW(M.ComputePairConstants(), ModelError);
        EXPECT_EQ(M.HeavierFraction, before.HeavierFraction);
        EXPECT_EQ(M.LighterFraction, before.LighterFraction);
        EXPECT_EQ(M.PairSemiMajor, before.PairSemiMajor);
        EXPECT_EQ(M.PairSemiMinor, before.PairSemiMinor);
        EXPECT_EQ(M.PairPeriod, before.PairPeriod);
        EXPECT_EQ(M.MonthsPerYear, before.MonthsPerYear);
        EXPECT_EQ(M.TicksPerMonth, before.TicksPerMonth);
    }
    for (double v : {1.414, -1.0, 0.3, 1.3}) {
        TWINSUN1 M;
        M.MassRatio = 0.5;
        M.PrimaryVelocity = v;
        EXPECT_NO_THROW(M.ComputePairConstants()) << v;
        EXPECT_TRUE(std::isfinite(M.PairPeriod));
    }
}

}  // namespace
}  // namespace twinsun
