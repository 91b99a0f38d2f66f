// ballistic's automatic scale: the family test, the box and what follows
// from it (orientation, 90 % fit, stop radius, periods and so the step
// counts), head and arrow sizes, and the layout on paper.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "tests/ballistic/ballistic_support.h"

namespace ballistic {
namespace {

using testing::Scene;

TEST(AutoScale, DefaultSceneSetsOneStepCountForEveryLaunch) {
    Scene t;
    t.Defaults();
    EXPECT_FALSE(t.M.FamilyMode);
    EXPECT_FLOAT_EQ(t.scene.MinPeriod, float(t.M.Launch[1].Period));
    EXPECT_FLOAT_EQ(t.scene.MaxPeriod, float(t.M.Launch[5].Period));
    EXPECT_GE(t.scene.StopRadius, 3);
    for (int i = 1; i <= 5; ++i) {
        SCOPED_TRACE(i);
        t.M.CurrentLaunch = tk::Integer(i);
        t.scene.InitLaunch();
        // 1000 / 0.53893 = 1855.52, rounded.
        EXPECT_EQ(t.scene.StepsPerPeriod, 1856);
    }
}

// The flown trajectories stay in the picture (the box is taken from their
// ellipses in the sense of motion).
TEST(AutoScale, TrajectoriesStayInThePicture) {
    struct Case {
        const char* what;
        std::vector<Scene::Input> launches;
    } cases[] = {
        {"defaults", {}},
        {"westwards", {{0, 0, 0.8, -40, 1}, {0, 0.2, 1.1, -70, 0.5}, {0, 0, 0.6, -20, 1}}},
        {"from the side", {{100, 0.1, 0.9, 60, 1}, {100, 0.1, 1.2, 80, 1}, {100, 0, 0.7, 30, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Scene t;
        if (c.launches.empty())
            t.Defaults();
        else
            t.Launches(c.launches, 0.02);
        for (int i = 1; i <= t.M.LaunchCount; ++i) {
            t.scene.Command_Go_Click();
            t.RunToEnd(200000);
            ASSERT_FALSE(t.scene.Running);
        }
        int traced = 0;
        for (const auto& op : t.picture.ops) {
            const auto& colors = t.scene.TraceColors;
            if (op.kind != testing::RecordingCanvas::Op::Line ||
                std::find(colors.begin(), colors.end(), op.color) == colors.end())
                continue;
            ++traced;
            EXPECT_GE(op.x2, 0);
            EXPECT_LE(op.x2, t.scene.W);
            EXPECT_GE(op.y2, 0);
            EXPECT_LE(op.y2, t.scene.H);
        }
        EXPECT_GT(traced, 50);
    }
}

TEST(AutoScale, FamilyNeedsOnePointOneSpeedAndAutoScaling) {
    struct Case {
        const char* what;
        std::vector<Scene::Input> launches;
        bool autoScaling;
        bool family;
    } cases[] = {
        {"angles differ", {{10, 0.1, 0.9, 30, 0}, {10, 0.1, 0.9, 60, 0}, {10, 0.1, 0.9, -50, 1}}, true, true},
        {"auto scaling off", {{10, 0.1, 0.9, 30, 0}, {10, 0.1, 0.9, 60, 0}}, false, false},
        {"one launch", {{10, 0.1, 0.9, 30, 0}}, true, false},
        {"too slow", {{0, 0, 0.3, 30, 0}, {0, 0, 0.3, 60, 0}}, true, false},
        {"heights differ", {{0, 0, 0.9, 30, 0}, {0, 0.2, 0.9, 30, 0}}, true, false},
        {"speeds differ", {{0, 0, 0.9, 30, 0}, {0, 0, 0.8, 30, 0}}, true, false},
        {"positions differ", {{0, 0, 0.9, 30, 0}, {5, 0, 0.9, 30, 0}}, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Scene t;
        t.M.AutoScaling = c.autoScaling;
        t.Launches(c.launches, 0.02);
        EXPECT_EQ(t.M.FamilyMode, c.family);
    }
}

TEST(AutoScale, OpenLaunchesKeepTheSmallBox) {
    Scene t;
    t.Launches({{30, 0.5, 1.5, 45, 0}, {30, 0.5, 1.8, 10, 0}}, 0);
    const double sinC = 1.5 * std::sin(30 * tk::Pi / 180), cosC = 1.5 * std::cos(30 * tk::Pi / 180);
    EXPECT_FLOAT_EQ(t.M.BoxMaxSin, float(sinC));
    EXPECT_FLOAT_EQ(t.M.BoxMinSin, float(sinC));
    EXPECT_FLOAT_EQ(t.M.BoxMaxCos, float(cosC));
    EXPECT_FLOAT_EQ(t.M.BoxMinCos, float(cosC));
    EXPECT_EQ(t.scene.StopRadius, 3);
    // Arrow speed 1: a turned square box on an 800 x 600 picture.
    EXPECT_FALSE(t.scene.SceneUpright);
    EXPECT_FLOAT_EQ(t.scene.ArrowScale, float(0.3 * 1000 / 1));

    t.scene.ScaleFromCentre = true;
    t.scene.AutoScaleLayout();
    EXPECT_FLOAT_EQ(t.M.BoxMaxSin, 0.1f);
    EXPECT_FLOAT_EQ(t.M.BoxMinCos, -0.1f);
}

TEST(AutoScale, SmallSceneTakesMoreSteps) {
    Scene t;
    // A short hop straight up: the box is 0.1 by 0.047 Earth radii.
    t.Launches({{0, 0, 0.3, 0, 0}}, 0);
    const double diag = 1.5 * std::hypot(0.1, 2 * t.M.Launch[1].SemiAxis - 1);
    EXPECT_FLOAT_EQ(t.scene.MinPeriod, float(diag / 2));
    EXPECT_EQ(t.scene.StopRadius, 3);
    EXPECT_EQ(t.scene.StepsPerPeriod, tk::CInt(1000 / t.scene.MinPeriod));
    EXPECT_GT(t.scene.StepsPerPeriod, 10000);
}

// The box fills 90 % of the picture along its limiting side, centred, in
// the orientation that suits the picture.
TEST(AutoScale, OrientationAndFit) {
    struct Case {
        double w, h;
        bool upright;
    } cases[] = {{900, 500, true}, {500, 900, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.w);
        Scene t(c.w, c.h);
        // A wide box: low hops east and west (not scaled as a family).
        t.M.AutoScaling = false;
        t.Launches({{0, 0.1, 0.6, 70, 0}, {0, 0.1, 0.6, -70, 0}}, 0);
        EXPECT_EQ(t.scene.SceneUpright, c.upright);
        const double l = t.M.BoxMaxSin - t.M.BoxMinSin, m = t.M.BoxMaxCos - t.M.BoxMinCos;
        ASSERT_GT(l, m);
        // Map the box corners to pixels through the scene frame.
        auto corner = [&](double sinC, double cosC, double& px, double& py) {
            const double sx = c.upright ? sinC : -cosC, sy = c.upright ? cosC : sinC;
            px = t.scene.X0 + sx * t.scene.Scale;
            py = t.scene.Y0 - sy * t.scene.Scale;
        };
        double ax, ay, bx, by;
        corner(t.M.BoxMinSin, t.M.BoxMinCos, ax, ay);
        corner(t.M.BoxMaxSin, t.M.BoxMaxCos, bx, by);
        const double spanX = std::fabs(bx - ax), spanY = std::fabs(by - ay);
        EXPECT_NEAR((ax + bx) / 2, c.w / 2, 0.01);
        EXPECT_NEAR((ay + by) / 2, c.h / 2, 0.01);
        EXPECT_LE(spanX, 0.9 * c.w + 0.01);
        EXPECT_LE(spanY, 0.9 * c.h + 0.01);
        EXPECT_TRUE(std::fabs(spanX - 0.9 * c.w) < 0.01 || std::fabs(spanY - 0.9 * c.h) < 0.01);
    }
}

TEST(AutoScale, HeadAndArrowSizes) {
    for (auto [w, h] : {std::pair{200.0, 150.0}, std::pair{800.0, 600.0}, std::pair{3000.0, 2500.0}}) {
        SCOPED_TRACE(w);
        Scene t(w, h);
        t.Defaults();
        EXPECT_GE(t.scene.HeadRadius, 4);
        EXPECT_LE(t.scene.HeadRadius, 7);
        EXPECT_EQ(t.scene.RingRadius, t.scene.HeadRadius);
        EXPECT_EQ(t.scene.ZoomHeadRadius, t.scene.HeadRadius);
        const double c = std::hypot(w, h);
        EXPECT_EQ(t.scene.ArrowHeadLength, std::min<int>(10, tk::CInt(0.03 * c)));
        EXPECT_EQ(t.scene.DialRadius, tk::CInt(0.05 * std::min(w, h)));
        // Bright Head on at start-up: the inner disc is 0.85 of the head.
        EXPECT_EQ(t.scene.InnerHeadRadius, tk::CInt(0.85 * t.scene.HeadRadius));
    }
}

TEST(AutoScale, PaperLayout) {
    Scene t;
    t.M.PrintingActive = true;
    t.M.FigureLeftPx = 100;
    t.M.FigureTopPx = 200;
    t.M.FigureWidthPx = 3000;
    t.M.FigureHeightPx = 2000;
    t.Defaults();
    EXPECT_EQ(t.scene.FigureRight, 3100);
    EXPECT_EQ(t.scene.FigureBottom, 2200);
    EXPECT_GT(t.scene.PrinterHeadRadius, 0.003 * 2000 - 1e-3);
    EXPECT_LT(t.scene.PrinterHeadRadius, 0.01 * 2000 + 1e-3);
    // The box centre maps to the figure centre.
    const double sinC = (t.M.BoxMaxSin + t.M.BoxMinSin) / 2.0;
    const double cosC = (t.M.BoxMaxCos + t.M.BoxMinCos) / 2.0;
    const double sx = t.scene.SceneUpright ? sinC : -cosC, sy = t.scene.SceneUpright ? cosC : sinC;
    tk::Single px, py;
    t.scene.PrinterPoint(sx, sy, px, py);
    EXPECT_NEAR(px, 1600, 0.5);
    EXPECT_NEAR(py, 1200, 0.5);
    // The paper keeps the scene's up: +cosine (north) is up on paper too.
    const double nx = t.scene.SceneUpright ? 0 : -1, ny = t.scene.SceneUpright ? 1 : 0;
    tk::Single ox, oy, qx, qy;
    t.scene.PrinterPoint(0, 0, ox, oy);
    t.scene.PrinterPoint(nx, ny, qx, qy);
    if (t.scene.PaperUpright) {
        EXPECT_NEAR(qx - ox, 0, 1e-3);
        EXPECT_LT(qy, oy);
    } else {
        EXPECT_LT(qx, ox);
        EXPECT_NEAR(qy - oy, 0, 1e-3);
    }
}

}  // namespace
}  // namespace ballistic
