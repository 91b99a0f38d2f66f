// multiorb's integrator: invariants of the motion (momentum through merges,
// energy, time reversal, a Kepler circle), the touch test and its order,
// the merge, and the cases that would give infinities.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "multiorb/MULTIORB.h"

namespace multiorb {
namespace {

struct Planet {
    double mass, distance, position, velocity, direction, radiusRatio;
};

// A system from the input data, its constants and its initial state.
MULTIORB System(const std::vector<Planet>& planets, double starRadius = 0.03) {
    MULTIORB M;
    M.DarkSkyOn = true;
    M.StarRadius = starRadius;
    M.ResizeBodies(Integer(planets.size()));
    for (size_t i = 0; i < planets.size(); ++i) {
        const Planet& p = planets[i];
        M.InputMass = p.mass, M.InputDistance = p.distance, M.InputPosition = p.position,
        M.InputVelocity = p.velocity, M.InputDirection = p.direction,
        M.InputRadiusRatio = p.radiusRatio;
        M.StorePlanetInput(Integer(i + 1));
    }
    M.MonthsPerYear = 6;
    M.SubstepsPerTick = 150;
    M.ComputeInitialState();
    M.ComputeOrbitConstants();
    return M;
}

MULTIORB DefaultSystem() {
    MULTIORB M;
    M.DarkSkyOn = true;
    M.LoadDefaultSystem();
    M.ComputeInitialState();
    M.ComputeTimeStep();
    return M;
}

struct Sums {
    double mass = 0, px = 0, py = 0;
};
Sums Momentum(const MULTIORB& M) {
    Sums s;
    for (int i = 0; i <= M.PlanetCount; ++i) {
        s.mass += M.BodyMass[i];
        s.px += M.BodyMass[i] * M.BodyVX[i];
        s.py += M.BodyMass[i] * M.BodyVY[i];
    }
    return s;
}

double Energy(const MULTIORB& M) {
    double e = 0;
    for (int i = 0; i <= M.PlanetCount; ++i) {
        e += 0.5 * M.BodyMass[i] * (M.BodyVX[i] * M.BodyVX[i] + M.BodyVY[i] * M.BodyVY[i]);
        for (int k = i + 1; k <= M.PlanetCount; ++k)
            e -= M.BodyMass[i] * M.BodyMass[k] /
                 std::hypot(M.BodyX[k] - M.BodyX[i], M.BodyY[k] - M.BodyY[i]);
    }
    return e;
}

bool AllFinite(const MULTIORB& M) {
    for (int i = 0; i <= M.PlanetCount; ++i)
        if (!std::isfinite(M.BodyX[i]) || !std::isfinite(M.BodyY[i]) ||
            !std::isfinite(M.BodyVX[i]) || !std::isfinite(M.BodyVY[i]))
            return false;
    return true;
}

bool Collided(const MULTIORB& M) { return M.PlanetCollision || M.StarCollision; }

TEST(MultiorbIntegrator, MomentumStaysZeroThroughMerges) {
    // Two pairs on the same circles in opposite senses meet head on; a slow
    // planet falls into the star.
    MULTIORB M = System({{0.004, 1, 0, 1, 90, 0.5},
                         {0.002, 1, 180, 1, -90, 0.5},
                         {0.003, 1.6, 90, 1, -90, 0.5},
                         {0.001, 1.6, -90, 1, 90, 0.5},
                         {0.0005, 0.6, 45, 0.05, 90, 0.3},
                         {0.0001, 2.5, 10, 1, -90, 0.1}},
                        0.05);
    const double mass0 = Momentum(M).mass;
    int planetMerges = 0, starMerges = 0;
    for (int step = 0; step < 4000 && (planetMerges < 2 || starMerges < 1); ++step) {
        M.IntegrateDisplayStep();
        if (Collided(M)) {
            (M.StarCollision ? starMerges : planetMerges)++;
            M.AbsorbCollidedBody();
            M.PlanetCollision = M.StarCollision = false;
        }
        const Sums s = Momentum(M);
        ASSERT_NEAR(s.px, 0, 1e-14) << "step " << step;
        ASSERT_NEAR(s.py, 0, 1e-14) << "step " << step;
        ASSERT_NEAR(s.mass, mass0, 1e-15);
    }
    EXPECT_GE(planetMerges, 2);
    EXPECT_GE(starMerges, 1);
    EXPECT_EQ(M.PlanetCount, 6 - planetMerges - starMerges);
}

TEST(MultiorbIntegrator, EnergyBoundedWithoutDrift) {
    MULTIORB M = DefaultSystem();
    const double e0 = Energy(M);
    const int year = M.TicksPerMonth * M.MonthsPerYear;
    double firstHalf = 0, secondHalf = 0;  // largest relative errors
    for (int step = 1; step <= 16 * year; ++step) {
        M.IntegrateDisplayStep();
        ASSERT_FALSE(Collided(M));
        const double dev = std::fabs(Energy(M) - e0) / std::fabs(e0);
        double& worst = step <= 8 * year ? firstHalf : secondHalf;
        worst = std::max(worst, dev);
    }
    EXPECT_LT(firstHalf, 1e-6);
    EXPECT_LT(secondHalf, 2 * firstHalf);  // bounded: the later years err no more
}

TEST(MultiorbIntegrator, ReverseRetracesThePath) {
    MULTIORB M = DefaultSystem();
    const MULTIORB start = M;
    for (int i = 0; i < 936; ++i) M.IntegrateDisplayStep();
    for (int i = 0; i <= M.PlanetCount; ++i) {
        M.BodyVX[i] = -M.BodyVX[i];
        M.BodyVY[i] = -M.BodyVY[i];
    }
    for (int i = 0; i < 936; ++i) M.IntegrateDisplayStep();
    ASSERT_FALSE(Collided(M));
    for (int i = 0; i <= M.PlanetCount; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(M.BodyX[i], start.BodyX[i], 1e-10);
        EXPECT_NEAR(M.BodyY[i], start.BodyY[i], 1e-10);
        EXPECT_NEAR(M.BodyVX[i], -start.BodyVX[i], 1e-10);
        EXPECT_NEAR(M.BodyVY[i], -start.BodyVY[i], 1e-10);
    }
}

TEST(MultiorbIntegrator, SameStartSameRunBitForBit) {
    MULTIORB a = DefaultSystem(), b = DefaultSystem();
    for (int i = 0; i < 300; ++i) a.IntegrateDisplayStep();
    for (int i = 0; i < 300; ++i) b.IntegrateDisplayStep();
    EXPECT_EQ(a.BodyX, b.BodyX);
    EXPECT_EQ(a.BodyVY, b.BodyVY);
}

// A massless planet at the circular speed: the star stays exactly at rest and
// the planet comes back after one year.
TEST(MultiorbIntegrator, MasslessPlanetOnAKeplerCircle) {
    MULTIORB M = System({{0, 1.5, 30, 1, -90, 0.1}});
    const double x0 = M.BodyX[1], y0 = M.BodyY[1];
    const int year = M.TicksPerMonth * M.MonthsPerYear;
    for (int step = 0; step < year; ++step) {
        M.IntegrateDisplayStep();
        ASSERT_NEAR(std::hypot(M.BodyX[1], M.BodyY[1]), 1.5, 1e-7);
    }
    EXPECT_EQ(M.BodyX[0], 0);
    EXPECT_EQ(M.BodyY[0], 0);
    EXPECT_EQ(M.BodyVX[0], 0);
    EXPECT_NEAR(M.BodyX[1], x0, 1e-4);
    EXPECT_NEAR(M.BodyY[1], y0, 1e-4);
}

// Two planets touching from the start: the first substep reports them, body 1
// takes their centre of mass, the rest is the start state; the merge keeps
// the mass and the momentum.
TEST(MultiorbIntegrator, MergeKeepsMassAndMomentum) {
    MULTIORB M = System({{0.004, 1, 0, 1, -90, 0.5},
                         {0.001, 1.01, 0.2, 0.9, 90, 0.5},
                         {0.002, 2, 90, 1, -90, 0.1}});
    const MULTIORB before = M;
    const Sums s0 = Momentum(M);
    M.IntegrateDisplayStep();
    ASSERT_TRUE(M.PlanetCollision);
    EXPECT_FALSE(M.StarCollision);
    EXPECT_EQ(M.CollisionFirst, 1);
    EXPECT_EQ(M.CollisionSecond, 2);
    const double m1 = before.BodyMass[1], m2 = before.BodyMass[2];
    EXPECT_EQ(M.BodyX[1], (m1 * before.BodyX[1] + m2 * before.BodyX[2]) / (m1 + m2));
    EXPECT_EQ(M.BodyVY[1], (m1 * before.BodyVY[1] + m2 * before.BodyVY[2]) / (m1 + m2));
    for (int i : {0, 2, 3}) {
        SCOPED_TRACE(i);
        EXPECT_EQ(M.BodyX[i], before.BodyX[i]);
        EXPECT_EQ(M.BodyVY[i], before.BodyVY[i]);
    }
    EXPECT_EQ(M.BodyMass, before.BodyMass);  // the caller merges the masses

    M.AbsorbCollidedBody();
    EXPECT_EQ(M.PlanetCount, 2);
    EXPECT_EQ(M.BodyMass[1], m1 + m2);
    EXPECT_EQ(M.BodyX[2], before.BodyX[3]);  // planet 3 moved up
    EXPECT_EQ(M.BodyRadius[2], before.BodyRadius[3]);
    const Sums s1 = Momentum(M);
    EXPECT_NEAR(s1.mass, s0.mass, 1e-16);
    EXPECT_NEAR(s1.px, s0.px, 1e-17);
    EXPECT_NEAR(s1.py, s0.py, 1e-17);
}

// Which pair a substep reports when several touch: the smallest j, then the
// smallest k; a body with the star before any pair of planets.
TEST(MultiorbIntegrator, FirstTouchingPairInOrder) {
    struct Case {
        const char* name;
        std::vector<Planet> planets;
        bool star;
        int j, k;
    } cases[] = {
        {"star before planets",
         {{0.001, 2, 0, 1, -90, 0.5}, {0.001, 2.005, 0, 1, -90, 0.5}, {0.001, 0.02, 90, 1, -90, 0.5}},
         true, 0, 3},
        {"smallest j first",
         {{0.001, 1, 0, 1, -90, 0.5}, {0.001, 2, 0, 1, -90, 0.5}, {0.001, 2.005, 0, 1, -90, 0.5},
          {0.001, 1.005, 0, 1, -90, 0.5}},
         false, 1, 4},
        {"then smallest k",
         {{0.001, 1, 0, 1, -90, 0.5}, {0.001, 1.005, 0, 1, -90, 0.5}, {0.001, 1.002, 0, 1, -90, 0.5}},
         false, 1, 2},
        {"massless planet and the star", {{0, 0.01, 0, 1, -90, 0.1}}, true, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MULTIORB M = System(c.planets);
        const MULTIORB before = M;
        M.IntegrateDisplayStep();
        EXPECT_EQ(M.StarCollision, c.star);
        EXPECT_EQ(M.PlanetCollision, !c.star);
        EXPECT_EQ(M.CollisionFirst, c.j);
        EXPECT_EQ(M.CollisionSecond, c.k);
        if (c.star && before.BodyMass[c.k] == 0) {
            EXPECT_EQ(M.BodyX[0], before.BodyX[0]);  // a massless planet moves no star
        }
    }
}

// Massless bodies never touch each other, and no state gives infinities:
// two massless planets at one point, two bodies of radius 0 at one point.
TEST(MultiorbIntegrator, NoTouchAndNoNaNForMasslessOrPointBodies) {
    struct Case {
        const char* name;
        std::vector<Planet> planets;
        double starRadius;
    } cases[] = {
        {"massless pair at one point", {{0, 1.5, 0, 1, -90, 0.5}, {0, 1.5, 0, 1, -90, 0.5}}, 0.03},
        {"point masses at one point", {{0.001, 1.5, 0, 1, -90, 0}, {0.002, 1.5, 0, 1, -90, 0}}, 0.03},
        {"point planet on a point star", {{0.001, 1, 0, 0, 0, 0}}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MULTIORB M = System(c.planets, c.starRadius);
        if (c.starRadius == 0) {  // both at rest at one point
            for (int i = 0; i <= 1; ++i) M.BodyX[i] = M.BodyY[i] = M.BodyVX[i] = M.BodyVY[i] = 0;
        }
        for (int step = 0; step < 20; ++step) {
            M.IntegrateDisplayStep();
            ASSERT_FALSE(Collided(M));
            ASSERT_TRUE(AllFinite(M)) << "step " << step;
        }
    }
}

}  // namespace
}  // namespace multiorb
