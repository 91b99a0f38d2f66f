// oblatorb's picture: the scale with the diminished planet, the osculating
// ellipse at every true anomaly and for a circle, zoom against Rescale, the
// printed curves clipped to the figure, and Go's curves and arrow.
#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

#include "oblatorb/OblatorbScene.h"
#include "tests/support/recording_canvas.h"
#include "toolkit/platform.h"

namespace {

using namespace oblatorb;
using Kind = testsupport::RecordingCanvas::Kind;

struct Scene {
    Scene(double b, double r0, double V) : scene(M, picture) {
        picture.width = 600, picture.height = 700;
        M.Oblateness = b, M.InitialDistance = r0, M.InitialVelocity = V;
        scene.Command_Restart_Click();
    }
    OBLATORB_GLB M;
    testsupport::RecordingCanvas picture;
    OblatorbScene scene;
};

TEST(OblatorbScene, ScaleAndTheDiminishedPlanet) {
    Scene s(0.5, 8, 0.55);
    const OblatorbScene& r = s.scene;
    const double r1 = r.Run.OtherApsis;
    ASSERT_LT(r1, 1.25);
    EXPECT_DOUBLE_EQ(r.S, 0.45 * 600 / 8 * 0.95);
    EXPECT_EQ(r.PlanetRadius, tk::CInt(0.7 * r1 * r.S));
    EXPECT_EQ(r.DiminishedNote(), "The image of the planet is diminished by a factor of 0.87");
    EXPECT_GE(r.SatelliteRadius, 4);
    EXPECT_LE(r.SatelliteRadius, 9);
    const ValueLabels l = r.Labels();
    EXPECT_EQ(l.oblateness, "0.500");
    EXPECT_EQ(l.minDistance, "1.239");
    EXPECT_EQ(l.maxDistance, "8.000");
    EXPECT_EQ(l.velocity, "0.550");
    Scene wide(0, 8, 0.8);
    EXPECT_EQ(wide.scene.DiminishedNote(), "");
    EXPECT_EQ(wide.scene.PlanetRadius, tk::CInt(wide.scene.S));
}

TEST(OblatorbScene, ZoomThenRescaleReturnsToTheComputedScale) {
    Scene s(0.5, 8, 0.7);
    const double S = s.scene.S;
    s.scene.ZoomIn();
    s.scene.ZoomIn();
    EXPECT_DOUBLE_EQ(s.scene.S, S * 1.25 * 1.25);
    s.scene.Command_Restart_Click();
    EXPECT_DOUBLE_EQ(s.scene.S, S);
}

// The osculating ellipse of a Kepler orbit is the orbit itself: every point
// drawn lies on the start ellipse, at any true anomaly.
// The osculating ellipse drawn afresh: the end points of its lines, in the
// model's units.
using Point = std::pair<double, double>;
std::vector<Point> OsculatingPoints(Scene& s) {
    OblatorbScene& r = s.scene;
    const std::size_t from = s.picture.ops.size();
    r.DrawOsculatingEllipse();
    std::vector<Point> out;
    for (const auto& op : s.picture.Of(Kind::Line, from))
        if (op.color == r.OsculatingColor)
            out.push_back({(op.x2 - r.CentreX) / r.S, (r.CentreY - op.y2) / r.S});
    return out;
}

TEST(OblatorbScene, OsculatingEllipseOfAKeplerOrbitIsTheOrbit) {
    Scene s(0, 8, 0.7);
    OblatorbScene& r = s.scene;
    const double r0 = 8, aK = r.Run.KeplerSemiAxis, eK = (aK - r0) / aK, pK = r0 * (1 + eK);
    for (const int ticks : {0, 7, 30, 61, 100}) {
        SCOPED_TRACE(ticks);
        for (int i = 0; i < ticks; ++i) r.AdvanceTick();
        const std::vector<Point> points = OsculatingPoints(s);
        for (const auto& [x, y] : points) {
            const double rho = pK / (1 + eK * std::cos(std::atan2(x, y)));
            EXPECT_NEAR(std::hypot(x, y), rho, 2e-3 * rho) << x << " " << y;
        }
        EXPECT_EQ(points.size(), 1000u + 1);  // the chords and the major axis
    }
}

TEST(OblatorbScene, OsculatingEllipseAtATrueAnomalyOfNinetyDegrees) {
    // At (0, 4) with v^2 r = 1.5 and the velocity's sine to the radius
    // sqrt(1/1.5): l^2 - 1/q is 0, the true anomaly 90 degrees.
    Scene s(0, 8, 0.7);
    OblatorbScene& r = s.scene;
    auto& o = r.Run.Orbit;
    const double q = 1.5, v = std::sqrt(q / 4), l = std::sqrt(1 / q), c = -std::sqrt(1 - 1 / q);
    o.x = 0, o.y = 4, o.vx = v * l, o.vy = v * c;
    r.PlaceHead();
    // The ellipse: both foci's distances add up to 2a; the empty focus at -2a e.
    const double a = 4 / (2 - q), rv = o.y * o.vy;
    const double ex = (v * v - 0.25) * o.x - rv * o.vx, ey = (v * v - 0.25) * o.y - rv * o.vy;
    const std::vector<Point> points = OsculatingPoints(s);
    for (const auto& [x, y] : points)
        EXPECT_NEAR(std::hypot(x, y) + std::hypot(x + 2 * a * ex, y + 2 * a * ey), 2 * a, 0.02);
    EXPECT_EQ(points.size(), 1001u);
}

TEST(OblatorbScene, CircularOsculatingEllipseHasNoAxisNorFocus) {
    Scene s(0, 8, 1);
    const std::size_t from = s.picture.ops.size();
    s.scene.DrawOsculatingEllipse();
    EXPECT_EQ(s.picture.Of(Kind::Line, from).size(), 1000u);
    EXPECT_EQ(s.picture.Of(Kind::Circle, from).size(), 0u);
}

TEST(OblatorbScene, GoPausingDrawsTheCurvesAndResumingTheArrow) {
    Scene s(0.5, 8, 0.7);
    OblatorbScene& r = s.scene;
    r.OsculatingOrbitOn = true;
    r.Command_Go_Click();
    EXPECT_TRUE(r.Running);
    for (int i = 0; i < 20; ++i) r.Timer1_Timer();
    std::size_t from = s.picture.ops.size();
    r.Command_Go_Click();  // pause: osculating ellipse and Kepler orbit
    EXPECT_FALSE(r.Running);
    int osculating = 0, kepler = 0;
    for (const auto& op : s.picture.Of(Kind::Line, from)) {
        osculating += op.color == r.OsculatingColor;
        kepler += op.color == r.KeplerColor;
    }
    EXPECT_GT(osculating, 1000);
    EXPECT_EQ(kepler, 1000);
    from = s.picture.ops.size();
    r.Command_Go_Click();  // resume: the velocity arrow with the XOR pen
    EXPECT_TRUE(r.Running);
    const auto arrow = s.picture.Of(Kind::Line, from);
    ASSERT_EQ(arrow.size(), 3u);
    EXPECT_EQ(arrow[0].mode, tk::DrawMode::Xor);
}

TEST(OblatorbScene, PrintedOsculatingEllipseIsClippedToTheFigure) {
    Scene s(0, 8, 1.2);
    testsupport::RecordingCanvas sheet;
    s.M.PrintingActive = true;
    s.M.FigureLeftPx = 1000, s.M.FigureTopPx = 1000;
    s.M.FigureWidthPx = 6000, s.M.FigureHeightPx = 4000;
    s.scene.PrinterSheet = &sheet;
    s.scene.Picture3_GotFocus();  // Begin: the sheet's geometry
    ASSERT_TRUE(s.scene.PaperReady);
    s.scene.RedrawScene();
    for (int i = 0; i < 80; ++i) s.scene.AdvanceTick();
    s.scene.ZoomIn();  // the screen only
    const std::size_t from = sheet.ops.size();
    s.scene.DrawOsculatingEllipse();
    const auto lines = sheet.Of(Kind::Line, from);
    EXPECT_GT(lines.size(), 0u);
    for (const auto& op : lines) {
        EXPECT_GT(op.x2, 1000);
        EXPECT_LT(op.x2, 7000);
        EXPECT_GT(op.y2, 1000);
        EXPECT_LT(op.y2, 5000);
    }
}

TEST(OblatorbScene, EveryAcceptanceOfThePanelRunsOksChecks) {
    // A velocity at the escape velocity typed into the open panel: refused
    // and corrected, the run as it was.
    Scene s(0.5, 8, 0.55);
    tk::ScopedDialogs scoped;
    s.scene.Command_Go_Click();
    for (int i = 0; i < 5; ++i) s.scene.Timer1_Timer();
    s.scene.Command_Go_Click();
    const double x = s.scene.Run.Orbit.x;
    s.M.InitialVelocity = 1.5;
    std::optional<int> bar;
    EXPECT_FALSE(s.scene.AcceptPanel(&bar));
    EXPECT_EQ(s.scene.Run.Orbit.x, x);
    EXPECT_NEAR(s.M.InitialVelocity, s.scene.Run.EscapeVelocity - 0.01, 1e-12);
    ASSERT_TRUE(bar);
    EXPECT_EQ(scoped.dialogs.shown().size(), 1u);
    // An admissible value passes and starts afresh.
    s.M.InitialVelocity = 0.7;
    EXPECT_TRUE(s.scene.AcceptPanel());
    EXPECT_EQ(s.scene.Run.Orbit.x, 0);
    EXPECT_EQ(s.scene.Run.CallCount, 0);
}

}  // namespace
