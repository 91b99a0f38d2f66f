// The zoom window's picture without a window: the fit of the current launch
// (its ellipse down to the surface, or a radial path), the guards against
// states without an ellipse, 32-bit zoom pixels, and the background.
#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <utility>
#include <limits>

#include "tests/ballistic/ballistic_support.h"

namespace ballistic {
namespace {

constexpr double kW2 = 400, kH2 = 600;

struct ZoomRig : testing::Scene {
    ZoomRig() : zoom(kW2, kH2) {
        scene.PictureZoom = &zoom;
        M.ZoomShown = true;
    }
    testing::RecordingCanvas zoom;
};

double ExpectedScale(double w, double h) { return testing::ZoomFitScale(w, h, kW2, kH2); }

TEST(BallisticZoomFit, TheDefaultFirstLaunchFillsThePictureWithItsArc) {
    ZoomRig t;
    t.Defaults();
    t.scene.FitZoomScale();
    const testing::PathBox b = testing::DragFreePathDown(t.scene);
    const double scale = ExpectedScale(b.maxX - b.minX, b.maxY - b.minY);
    EXPECT_NEAR(t.scene.ZoomScale, scale, 0.015 * scale);
    // The box's centre at the picture's centre.
    EXPECT_NEAR(t.scene.ZoomX0 + (b.minX + b.maxX) / 2 * t.scene.ZoomScale, kW2 / 2, 3);
    EXPECT_NEAR(t.scene.ZoomY0 - (b.minY + b.maxY) / 2 * t.scene.ZoomScale, kH2 / 2, 3);
    EXPECT_EQ(t.scene.W2, kW2);
    EXPECT_EQ(t.scene.H2, kH2);
    const std::string ratio = tk::Format(Single(t.scene.ZoomScale / t.scene.Scale), "0.0#");
    EXPECT_EQ(t.scene.ZoomCaption(), " Ballistic (Zoom " + ratio + " : 1)");
}

// The fit of a box of scene points (extents of 0 count as 0.1).
double FitOf(std::initializer_list<std::pair<double, double>> points) {
    double minX = 1e9, maxX = -1e9, minY = 1e9, maxY = -1e9;
    for (const auto& [x, y] : points) {
        minX = std::min(minX, x);
        maxX = std::max(maxX, x);
        minY = std::min(minY, y);
        maxY = std::max(maxY, y);
    }
    const double w = maxX - minX > 1e-12 ? maxX - minX : 0.1;
    const double h = maxY - minY > 1e-12 ? maxY - minY : 0.1;
    return ExpectedScale(w, h);
}

TEST(BallisticZoomFit, AVerticalLaunchZoomsOnItsRadialPath) {
    ZoomRig t;
    // Straight up at 0.8 from the surface: the top is at 1 / (1 - 0.32).
    t.Launches({{0, 0, 0.8, 0, 0}}, 0);
    const double top = 1 / (1 - 0.32);
    BallisticScene& s = t.scene;
    const double ux = s.x, uy = s.y;  // the launch radius's unit point
    s.FitZoomScale();
    // Rising: from the surface to 2a.
    EXPECT_NEAR(s.ZoomScale, FitOf({{ux, uy}, {top * ux, top * uy}}), 1e-3 * s.ZoomScale);
    s.Command_Go_Click();
    while (s.Running && !(s.x * s.vx + s.y * s.vy < 0)) s.Timer1_Timer();
    for (int i = 0; i < 5 && s.Running; ++i) s.Timer1_Timer();
    ASSERT_TRUE(s.Running);
    s.FitZoomScale();
    // Falling: from where it is down to the surface.
    EXPECT_NEAR(s.ZoomScale, FitOf({{ux, uy}, {s.x, s.y}}), 1e-3 * s.ZoomScale);
}

TEST(BallisticZoomFit, StatesWithoutAnEllipseKeepAFiniteFit) {
    ZoomRig t;
    // Above the escape velocity: no ellipse; the launch point alone.
    t.Launches({{0, 0, 1.6, 45, 0}}, 0);
    t.scene.FitZoomScale();
    EXPECT_NEAR(t.scene.ZoomScale, ExpectedScale(0.1, 0.1), 1e-3);
    EXPECT_TRUE(std::isfinite(t.scene.ZoomX0) && std::isfinite(t.scene.ZoomY0));
    // A launch that hardly moves: the zoom stops where the picture can still
    // place the Earth's centre.
    t.Launches({{30, 0, 0.001, 0, 0}}, 0);
    t.scene.FitZoomScale();
    EXPECT_EQ(t.scene.ZoomScale, 250000);
    EXPECT_LT(std::fabs(t.scene.ZoomY0), 1e6);
    // A state that is no number leaves the fit as it was.
    const Single before = t.scene.ZoomScale;
    t.scene.x = std::numeric_limits<double>::quiet_NaN();
    t.scene.FitZoomScale();
    EXPECT_EQ(t.scene.ZoomScale, before);
}

TEST(BallisticZoomFit, ZoomPixelsAre32BitAndClamped) {
    ZoomRig t;
    t.scene.ZoomX0 = 0;
    t.scene.ZoomY0 = 0;
    t.scene.ZoomScale = 100000;
    EXPECT_EQ(t.scene.ZoomPixelX(1), 100000);
    EXPECT_EQ(t.scene.ZoomPixelY(1), -100000);
    EXPECT_EQ(t.scene.ZoomPixelX(1e300), std::numeric_limits<tk::Long>::max());
    EXPECT_EQ(t.scene.ZoomPixelX(std::numeric_limits<double>::quiet_NaN()), 0);
}

TEST(BallisticZoomFit, TheBackgroundBeforeTheFirstGoHasNoHead) {
    ZoomRig t;
    t.Defaults();
    t.scene.FitZoomScale();
    t.zoom.ops.clear();
    t.scene.DrawZoomBackground(10);
    t.scene.ZoomLaunch();
    const BallisticScene& s = t.scene;
    const auto circles = t.zoom.Where([](const auto& op) { return op.kind == op.Circle; });
    ASSERT_EQ(circles.size(), 2u);
    EXPECT_NEAR(circles[0].r, (1 + 0.02 / std::log(2.0)) * s.ZoomScale, 1e-3);  // atmosphere
    EXPECT_EQ(circles[0].style, tk::DrawStyle::Dot);
    EXPECT_NEAR(circles[1].r, s.ZoomScale, 1e-3);  // the Earth
    EXPECT_EQ(circles[1].fillColor, s.EarthFill);
    EXPECT_EQ(t.zoom.OfColor(BallisticScene::AxesColor).size(), 2u);
    EXPECT_TRUE(t.zoom.Xors().empty());
    EXPECT_FALSE(s.ZoomHeadShown);
    EXPECT_EQ(s.ZoomHeadX[0], s.ZoomPixelX(s.x));
}

}  // namespace
}  // namespace ballistic
