// oblatorb's model: the defaults' characteristic values and apsides, the
// step counts, the invariants the run keeps, the apsidal advance of the
// built-in examples and of a near-circular orbit, and the Kepler side orbit.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <vector>

#include "oblatorb/OblatorbInputs.h"
#include "oblatorb/OblatorbRun.h"
#include "tests/support/data_lines.h"

namespace {

using namespace oblatorb;

struct Started {
    Started(double b, double r0, double V) : run(M) {
        M.Oblateness = b, M.InitialDistance = r0, M.InitialVelocity = V;
        run.ComputeScale();
        run.ResetState();
    }
    OBLATORB_GLB M;
    OblatorbRun run;
};

TEST(OblatorbModel, DefaultsReadOuts) {
    const PanelReadOuts r = ReadOutsOf(0.5, 8, 0.55);
    EXPECT_EQ(r.circular, "1.0039");
    EXPECT_EQ(r.escape, "1.4161");
    EXPECT_TRUE(r.minimalShown);
    EXPECT_EQ(r.minimal, "0.4463");
    ASSERT_TRUE(r.distancesShown);
    EXPECT_EQ(r.minDistance, "1.239");
    EXPECT_EQ(r.maxDistance, "8.000");
}

TEST(OblatorbModel, ReadOutsWhileTyping) {
    // A distance of 0, a force beyond repulsion, a velocity past escape.
    const PanelReadOuts zero = ReadOutsOf(0.5, 0, 0.55);
    EXPECT_EQ(zero.circular, "0.0000");
    EXPECT_FALSE(zero.distancesShown);
    const PanelReadOuts repulsive = ReadOutsOf(-1, 0.5, 0.55);
    EXPECT_EQ(repulsive.circular, "0.0000");
    EXPECT_FALSE(repulsive.distancesShown);
    EXPECT_FALSE(ReadOutsOf(0, 8, 1.5).distancesShown);
    EXPECT_FALSE(ReadOutsOf(-0.5, 8, 0.55).minimalShown);
    // The larger distance's formats by size.
    EXPECT_EQ(LargerDistanceText(12.345), "12.35");
    EXPECT_EQ(LargerDistanceText(123.45), "123.5");
}

TEST(OblatorbModel, OtherApsis) {
    // Spherical: r0 / (2/V^2 - 1); the series just below |b| = 0.01 and the
    // exact root just above it agree closely.
    EXPECT_NEAR(*OtherApsis(0, 8, 0.8), 8 / (2 / 0.64 - 1), 1e-12);
    EXPECT_NEAR(*OtherApsis(0.0099, 8, 0.8), *OtherApsis(0.0101, 8, 0.8), 1e-3);
    EXPECT_NEAR(*OtherApsis(-0.0099, 8, 0.8), *OtherApsis(-0.0101, 8, 0.8), 1e-3);
    EXPECT_FALSE(OtherApsis(0, 8, 1.5));   // escapes
    EXPECT_FALSE(OtherApsis(0.5, 0, 1));   // no distance
    // The other apsis has the start's energy and angular momentum.
    for (const double b : {0.5, -0.5, 0.2}) {
        SCOPED_TRACE(b);
        const double r0 = 8, V = 0.8, r1 = *OtherApsis(b, r0, V);
        const double v0 = V / std::sqrt(r0), v1 = v0 * r0 / r1;
        EXPECT_NEAR(OblatorbRun::Energy(b, 0, r0, v0, 0), OblatorbRun::Energy(b, 0, r1, v1, 0),
                    1e-12);
    }
}

TEST(OblatorbModel, StepCountsAndStart) {
    Started circle(0, 8, 1);
    EXPECT_DOUBLE_EQ(circle.M.MaxDistance, 8);
    EXPECT_DOUBLE_EQ(circle.M.MinDistance, 8);
    EXPECT_EQ(circle.run.Substeps, 4);       // CInt(3.5)
    EXPECT_EQ(circle.run.CallsPerFrame, 3);  // CInt(3.1)
    EXPECT_NEAR(circle.run.OrbitPeriod, 2 * Pi * std::pow(8.0, 1.5), 1e-9);
    EXPECT_DOUBLE_EQ(circle.run.Orbit.h, circle.run.OrbitPeriod / 1000 / 4);

    Started d(0.5, 8, 0.55);
    EXPECT_DOUBLE_EQ(d.M.MaxDistance, 8);
    EXPECT_NEAR(d.M.MinDistance, 1.239, 5e-4);
    EXPECT_EQ(d.run.Substeps, tk::CInt(0.5 * 8 / d.M.MinDistance + 3));
    const auto& o = d.run.Orbit;
    EXPECT_EQ(o.x, 0);
    EXPECT_EQ(o.y, 8);
    EXPECT_DOUBLE_EQ(o.vx, 0.55 / std::sqrt(8.0));
    EXPECT_DOUBLE_EQ(o.Factor, -1 / 512.0 * (1 + 0.5 / 64));
    EXPECT_DOUBLE_EQ(o.Distance, 8);
}

TEST(OblatorbModel, TimeMarkEveryThousandCalls) {
    struct Marks : OblatorbFrames {
        int marks = 0, frames = 0;
        void DrawTimeMark() override { ++marks; }
        void DrawFrame() override { ++frames; }
    } frames;
    Started r(0, 8, 1);
    r.run.Frames = &frames;
    int calls = 0;
    while (calls < 1000) {
        r.run.AdvanceTick();
        calls += 3 * r.run.CallsPerFrame;
    }
    EXPECT_EQ(frames.marks, 1);
    EXPECT_EQ(frames.frames, 3 * (calls / (3 * r.run.CallsPerFrame)));
    EXPECT_EQ(r.run.CallCount, calls - 1000);
    EXPECT_NEAR(r.run.ElapsedTime, calls / 1000.0, 1e-4);
    // The circle closes after a period.
    EXPECT_NEAR(r.run.Orbit.x, 8 * std::sin(2 * Pi * calls / 1000.0), 1e-3);
}

TEST(OblatorbModel, DataFileKeepsEnergyAndAngularMomentum) {
    Started r(0.5, 8, 0.55);
    std::ostringstream file;
    r.M.WriteDataFile = true;
    r.M.DataFile = &file;
    r.run.ResetState();  // the start line
    for (int i = 0; i < 300; ++i) r.run.AdvanceTick();
    int lines = 0;
    const double E = OblatorbRun::Energy(0.5, 0, 8, 0.55 / std::sqrt(8.0), 0);
    const double L = -8 * 0.55 / std::sqrt(8.0);
    for (const auto& [x, y, vx, vy] : testsupport::ReadDataLines<4>(file.str())) {
        ++lines;
        SCOPED_TRACE(lines);
        // Seven digits in the file; the pericentre's 1/r^3 term magnifies them.
        EXPECT_NEAR(OblatorbRun::Energy(0.5, x, y, vx, vy), E, 2e-5);
        EXPECT_NEAR(OblatorbRun::AngularMomentum(x, y, vx, vy), L, 2e-6);
    }
    EXPECT_EQ(lines, 1 + 300 * 3);
}

// The apsidal advance per radial period: the angle between successive
// pericentres less a full turn, in degrees.
double ApsidalAdvance(double b, double r0, double V, int periods = 3) {
    Started r(b, r0, V);
    auto& o = r.run.Orbit;
    std::vector<double> angles;
    double lastRadial = 0;
    long steps = 0;
    while (int(angles.size()) < periods + 1 && steps < 50000000) {
        const double x = o.x, y = o.y;
        o.Step();
        ++steps;
        const double radial = o.x * o.vx + o.y * o.vy;
        // A pericentre: the radial speed turns from falling to rising.
        if (lastRadial < 0 && radial >= 0) {
            // Interpolate the angle between the two steps by the radial speed.
            const double a0 = std::atan2(x, y), a1 = std::atan2(o.x, o.y);
            const double w = -lastRadial / (radial - lastRadial);
            double da = a1 - a0;
            if (da > Pi) da -= 2 * Pi;
            if (da < -Pi) da += 2 * Pi;
            angles.push_back(a0 + w * da);
        }
        lastRadial = radial;
    }
    double sum = 0;
    for (std::size_t i = 1; i < angles.size(); ++i) {
        double d = angles[i] - angles[i - 1];
        // Motion runs clockwise from +y towards +x: the polar angle grows;
        // the advance is the difference from a full turn.
        while (d > Pi) d -= 2 * Pi;
        while (d <= -Pi) d += 2 * Pi;
        sum += d;
    }
    return sum / (angles.size() - 1) * 180 / Pi;
}

TEST(OblatorbModel, ApsidalAdvancePerRadialPeriod) {
    struct Case {
        const char* name;
        double b, r0, V, degrees, tolerance;
    };
    const Case cases[] = {
        {"Closed Orbit (b > 0), five loops", 0.49366, 8, 0.5, 72.0, 0.05},
        {"Closed Orbit (b < 0), four loops", -1, 8, 0.4056, -90.0, 0.05},
        {"Spherical Symmetry", 0, 8, 0.5, 0.0, 1e-4},
        {"near-circular", 0.1, 8, 1, 2 * 180.0 * 0.1 / 64, 0.02},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(ApsidalAdvance(c.b, c.r0, c.V), c.degrees, c.tolerance);
    }
}

TEST(OblatorbModel, KeplerSideOrbitStartsFromItsOwnFactorAndLeavesTheRun) {
    Started r(0.5, 8, 0.55);
    for (int i = 0; i < 40; ++i) r.run.AdvanceTick();
    const auto saved = r.run.Orbit;
    const auto plan = r.run.KeplerOrbitPlan();
    ASSERT_EQ(plan.calls, 1000);
    int calls = 0;
    double x = 0, y = 0;
    r.run.RunKeplerOrbit([&](const orv::CentralForce<>& k) {
        ++calls;
        x = k.x, y = k.y;
    });
    EXPECT_EQ(calls, 1000);
    // One Kepler period later the body is back where it started.
    EXPECT_NEAR(x, saved.x, 1e-4);
    EXPECT_NEAR(y, saved.y, 1e-4);
    EXPECT_EQ(r.run.Orbit.x, saved.x);
    EXPECT_EQ(r.run.Orbit.Factor, saved.Factor);
    EXPECT_EQ(r.run.Orbit.h, saved.h);
}

}  // namespace
