// The central-force step: closing of known orbits, the stored factor, the
// force laws, the guard at the centre and the per-step hook.
#include <gtest/gtest.h>

#include <cmath>

#include "shared/physics/CentralForce.h"

namespace {

constexpr double TwoPi = 6.28318530717958;

// The relative orbit from (-1, 0) with velocity (0, V), stepped over one
// period in N steps.
orv::CentralForce<> OnePeriod(double V, long N) {
    const double a = 1 / (2 - V * V);
    orv::CentralForce<> orbit;
    orbit.SetStepSize(TwoPi * std::sqrt(a * a * a) / N);
    EXPECT_TRUE(orbit.Reset(-1, 0, 0, V));
    EXPECT_TRUE(orbit.Steps(N));
    return orbit;
}

TEST(CentralForce, OrbitsCloseAfterOnePeriod) {
    // The closing errors of this scheme (the factor reused from the previous
    // fourth stage); a different scheme misses them by orders of magnitude.
    struct Case {
        double V;
        long N;
        double miss;
    };
    const Case cases[] = {{1.0, 3850, 1.7e-12}, {1.22, 4200, 4.0e-8}, {1.22, 3850, 5.2e-8}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "V " << c.V << ", N " << c.N);
        const auto orbit = OnePeriod(c.V, c.N);
        const double miss = std::hypot(orbit.x + 1, orbit.y);
        EXPECT_GT(miss, 0.5 * c.miss);
        EXPECT_LT(miss, 1.5 * c.miss);
        EXPECT_NEAR(orbit.vx, 0, 2 * c.miss);
        EXPECT_NEAR(orbit.vy, c.V, 2 * c.miss);
    }
}

TEST(CentralForce, CircleStaysOnTheUnitCircle) {
    orv::CentralForce<> orbit;
    orbit.SetStepSize(TwoPi / 3850);
    orbit.Reset(-1, 0, 0, 1);
    double worst = 0;
    orbit.Steps(3850, [&] { worst = std::max(worst, std::abs(std::hypot(orbit.x, orbit.y) - 1)); });
    EXPECT_LT(worst, 1e-12);
}

TEST(CentralForce, ResetStoresTheStartFactorAndTheFirstStepUsesIt) {
    orv::CentralForce<> orbit;
    const double h = 0.01;
    orbit.SetStepSize(h);
    ASSERT_TRUE(orbit.Reset(-1, 0, 0, 1.22));
    EXPECT_EQ(orbit.Factor, -1.0);
    EXPECT_EQ(orbit.Distance, 1.0);
    EXPECT_EQ(orbit.HalfH, h / 2);
    EXPECT_EQ(orbit.QuarterH2, h * h / 4);
    EXPECT_EQ(orbit.HalfH2, h * h / 2);
    EXPECT_EQ(orbit.SixthH2, h * h / 6);
    EXPECT_EQ(orbit.SixthH, h / 6);

    // The first step by hand, with k1 = -P.
    const double V = 1.22;
    auto f = [](double X, double Y) {
        const double r = std::sqrt(X * X + Y * Y);
        return -1 / (r * r * r);
    };
    const double k1x = 1, k1y = 0;
    const double x2 = -1, y2 = h / 2 * V;
    const double k2x = f(x2, y2) * x2, k2y = f(x2, y2) * y2;
    const double x3 = x2 + h * h / 4 * k1x, y3 = y2 + h * h / 4 * k1y;
    const double k3x = f(x3, y3) * x3, k3y = f(x3, y3) * y3;
    const double x4 = -1 + h * h / 2 * k2x, y4 = h * V + h * h / 2 * k2y;
    const double k4x = f(x4, y4) * x4, k4y = f(x4, y4) * y4;
    ASSERT_TRUE(orbit.Step());
    EXPECT_EQ(orbit.x, -1 + h * h / 6 * (k1x + k2x + k3x));
    EXPECT_EQ(orbit.y, h * V + h * h / 6 * (k1y + k2y + k3y));
    EXPECT_EQ(orbit.vx, h / 6 * (k1x + 2 * k2x + 2 * k3x + k4x));
    EXPECT_EQ(orbit.vy, V + h / 6 * (k1y + 2 * k2y + 2 * k3y + k4y));
    // The stored point is the fourth stage point, not the new position.
    EXPECT_EQ(orbit.Distance, std::sqrt(x4 * x4 + y4 * y4));
    EXPECT_EQ(orbit.Factor, f(x4, y4));
    EXPECT_NE(orbit.Distance, std::hypot(orbit.x, orbit.y));
    EXPECT_EQ(orbit.dx, h * h / 6 * (k1x + k2x + k3x));

    // A state whose factor was never stored takes a different step.
    orv::CentralForce<> forgot;
    forgot.SetStepSize(h);
    forgot.x = -1, forgot.vy = V, forgot.Factor = 0;
    forgot.Step();
    EXPECT_NE(forgot.x, orbit.x);
}

TEST(CentralForce, OblateLaw) {
    orv::OblatePlanetLaw law{.b = 0.1};
    double r = 0;
    const double f = law(0, 2, r);
    EXPECT_EQ(r, 2);
    EXPECT_EQ(law.r2, 4);
    EXPECT_EQ(law.r3, 8);
    EXPECT_DOUBLE_EQ(f, -(1.0 / 8) * (1 + 0.1 / 4));

    // The circular speed at r = 1 is sqrt(1 + b): the orbit stays a circle,
    // while the plain law's circular speed leaves it.
    for (double b : {0.2, -0.1}) {
        SCOPED_TRACE(b);
        orv::CentralForce<orv::OblatePlanetLaw> orbit;
        orbit.law.b = b;
        orbit.SetStepSize(0.002);
        ASSERT_TRUE(orbit.Reset(0, 1, std::sqrt(1 + b), 0));
        EXPECT_DOUBLE_EQ(orbit.Factor, -(1 + b));
        double worst = 0;
        orbit.Steps(5000, [&] { worst = std::max(worst, std::abs(orbit.Distance - 1)); });
        EXPECT_LT(worst, 1e-9);
        EXPECT_EQ(orbit.law.r2, orbit.Distance * orbit.Distance);

        orv::CentralForce<orv::OblatePlanetLaw> plain = orbit;
        plain.Reset(0, 1, 1, 0);
        worst = 0;
        plain.Steps(5000, [&] { worst = std::max(worst, std::abs(plain.Distance - 1)); });
        EXPECT_GT(worst, 0.05);
    }
}

TEST(CentralForce, CentreIsRefused) {
    orv::CentralForce<> orbit;
    orbit.SetStepSize(0.5);
    EXPECT_FALSE(orbit.Reset(0, 0, 1, 0));
    EXPECT_EQ(orbit.Factor, -1.0);

    // A fall whose second stage point is exactly the centre: (1, 0) + 0.25 (-4, 0).
    ASSERT_TRUE(orbit.Reset(1, 0, -4, 0));
    const auto before = orbit;
    EXPECT_FALSE(orbit.Step());
    EXPECT_EQ(orbit.x, before.x);
    EXPECT_EQ(orbit.vx, before.vx);
    EXPECT_EQ(orbit.Factor, before.Factor);
    EXPECT_EQ(orbit.Distance, before.Distance);

    int calls = 0;
    EXPECT_FALSE(orbit.Steps(10, [&] { ++calls; }));
    EXPECT_EQ(calls, 0);
}

TEST(CentralForce, HookRunsAfterEveryStepAndACopyRestores) {
    orv::CentralForce<> orbit;
    orbit.SetStepSize(0.01);
    orbit.Reset(0, 1, 1.1, 0);
    const auto saved = orbit;
    // The swept area per step, as the area program sums it.
    double area = 0;
    int calls = 0;
    ASSERT_TRUE(orbit.Steps(300, [&] {
        ++calls;
        area += std::abs(orbit.x * orbit.dy - orbit.y * orbit.dx);
    }));
    EXPECT_EQ(calls, 300);
    // Twice the swept area is the angular momentum 1.1 times the time 3
    // (the triangles fall short of the sectors by a little).
    EXPECT_NEAR(area, 1.1 * 3, 1e-4);

    orbit = saved;
    EXPECT_EQ(orbit.x, 0);
    EXPECT_EQ(orbit.vx, 1.1);
    EXPECT_EQ(orbit.Factor, -1.0);
    EXPECT_EQ(orbit.h, 0.01);
}

}  // namespace
