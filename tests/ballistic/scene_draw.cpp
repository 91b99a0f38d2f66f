// ballistic's static picture: the background's shapes, the predicted
// ellipses (through the launch point, about the Earth's centre as a focus,
// with the second focus marked), a family's envelope and the circle of the
// second foci, and the printed background clipped to the figure box.
#include <gtest/gtest.h>

#include <cmath>

#include "tests/ballistic/ballistic_support.h"

namespace ballistic {
namespace {

using testing::RecordingCanvas;
using testing::Scene;
using Op = RecordingCanvas::Op;

double Dist(double ax, double ay, double bx, double by) { return std::hypot(ax - bx, ay - by); }

TEST(Background, EarthAtmosphereDialAndAxes) {
    Scene t;
    t.Defaults();
    const BallisticScene& s = t.scene;
    const auto circles = t.picture.Where([](const Op& op) { return op.kind == Op::Circle; });
    auto find = [&](auto pred) {
        for (const Op& op : circles)
            if (pred(op)) return true;
        return false;
    };
    EXPECT_TRUE(find([&](const Op& op) {
        return op.x1 == s.X0 && op.y1 == s.Y0 && op.r == s.Scale && op.fill == tk::FillStyle::Solid &&
               op.fillColor == s.EarthFill && op.color == s.EarthOutline;
    }));
    // The atmosphere at 1 + H / ln 2, dotted red.
    EXPECT_TRUE(find([&](const Op& op) {
        return op.x1 == s.X0 && std::fabs(op.r - (1 + 0.02 / std::log(2.0)) * s.Scale) < 1e-9 &&
               op.style == tk::DrawStyle::Dot && op.color == BallisticScene::AtmosphereColor &&
               op.fill == tk::FillStyle::Transparent;
    }));
    EXPECT_TRUE(find([&](const Op& op) {
        return op.x1 == s.DialX && op.y1 == s.DialY && op.r == 1.1 * s.DialRadius &&
               op.fillColor == s.SkyColor && op.color == s.ClockColor;
    }));
    const auto axes = t.picture.OfColor(BallisticScene::AxesColor);
    ASSERT_EQ(axes.size(), 2u);
    EXPECT_EQ(axes[0].y1, s.Y0);
    EXPECT_EQ(axes[0].x2, s.W);
    EXPECT_EQ(axes[1].x1, s.X0);

    // No atmosphere: no red circle.
    Scene v;
    v.Launches({{0, 0, 0.9, 45, 1}}, 0);
    EXPECT_TRUE(v.picture.OfColor(BallisticScene::AtmosphereColor).empty());
}

TEST(Background, StarField) {
    for (bool stars : {true, false}) {
        SCOPED_TRACE(stars);
        Scene t(900, 700);
        t.windows.pictureWidth = 900 * 15;
        t.windows.screenTwips = 1280 * 15;
        t.scene.StarsOn = stars;
        t.Defaults();
        // 120 x 900 / 1280 = 84.4: 85 pairs of a wide and a thin point.
        const auto wide = t.picture.Where([](const Op& op) { return op.kind == Op::Point && op.width == 2; });
        EXPECT_EQ(wide.size(), stars ? 85u : 0u);
        EXPECT_EQ(t.picture.ops.front().kind, Op::Clear);
        for (const Op& p : wide) {
            EXPECT_GE(p.x1, 0);
            EXPECT_LT(p.x1, 900);
            EXPECT_LT(p.y1, 700);
        }
    }
}

// The points of a predicted ellipse: distance to the Earth's centre plus
// distance to the marked second focus is the major axis 2a, and the curve
// starts at the body.
struct Ellipse {
    std::vector<std::pair<double, double>> points;
    double fx = 0, fy = 0;  // second focus marker
    bool focus = false;
};
Ellipse PredictedOn(const RecordingCanvas& pic, tk::Color curve, std::size_t from = 0) {
    Ellipse e;
    for (std::size_t i = from; i < pic.ops.size(); ++i) {
        const Op& op = pic.ops[i];
        if (op.color != curve) continue;
        if (op.kind == Op::Line && op.x1 == pic.ops[i - 1].x2 && op.y1 == pic.ops[i - 1].y2)
            e.points.push_back({op.x2, op.y2});
        if (op.kind == Op::Circle && !e.focus) {
            e.fx = op.x1;
            e.fy = op.y1;
            e.focus = true;
        }
        if (e.points.size() >= 1000 && e.focus) break;
    }
    return e;
}

TEST(PredictedCurve, EllipseAboutTheEarthThroughTheBody) {
    struct Case {
        double position, height, speed, angle;
        bool wide;
    } cases[] = {{0, 0, 0.7, 45, true},    {0, 0, 0.7, -45, true},  {60, 0.3, 0.95, 100, false},
                 {-150, 0.1, 1.2, -70, true}, {90, 0, 0.8, 30, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.position << " " << c.speed << " " << c.angle);
        Scene t(c.wide ? 900 : 500, c.wide ? 500 : 900);
        t.M.ShowPredicted = false;
        t.Launches({{c.position, c.height, c.speed, c.angle, 0}}, 0);
        const std::size_t from = t.picture.ops.size();
        t.scene.PredictedCurveColor = tk::RGB(1, 2, 3);
        t.scene.DrawPredictedCurve(1);
        const Ellipse e = PredictedOn(t.picture, tk::RGB(1, 2, 3), from);
        ASSERT_EQ(e.points.size(), 1000u);
        ASSERT_TRUE(e.focus);
        const double s = t.scene.Scale, a = t.M.Launch[1].SemiAxis;
        double worst = 0;
        for (std::size_t k = 0; k < 1000; ++k) {
            const auto [px, py] = e.points[k];
            worst = std::max(worst, std::fabs(Dist(px, py, t.scene.X0, t.scene.Y0) +
                                              Dist(px, py, e.fx, e.fy) - 2 * a * s));
        }
        EXPECT_LT(worst, 1e-6 * s);
        // The first point (set in the head colour) is the body; the closing
        // chord ends there too.
        const Op& first = t.picture.ops[from];
        EXPECT_EQ(first.kind, Op::Point);
        EXPECT_NEAR(first.x1, t.scene.X0 + t.scene.x * s, 1e-6);
        EXPECT_NEAR(first.y1, t.scene.Y0 - t.scene.y * s, 1e-6);
        EXPECT_NEAR(e.points[999].first, first.x1, 1e-6);
        // The first chord leaves in the sense of the motion.
        const double dx = e.points[0].first - first.x1, dy = -(e.points[0].second - first.y1);
        EXPECT_GT(dx * t.scene.vx + dy * t.scene.vy, 0);
    }
}

TEST(PredictedCurve, BodyOnTheHorizontalAxis) {
    // y = 0 exactly, x > 0: the ellipse must start at the body, not at its
    // mirror image through the centre.
    Scene t;
    t.M.ShowPredicted = false;
    t.Launches({{0, 0.2, 0.9, 90, 0}}, 0);
    t.scene.x = 1.2;
    t.scene.y = 0;
    t.scene.vx = 0;
    t.scene.vy = -0.8;
    const std::size_t from = t.picture.ops.size();
    t.scene.DrawPredictedCurve(1);
    const Op& first = t.picture.ops[from];
    EXPECT_NEAR(first.x1, t.scene.X0 + 1.2 * t.scene.Scale, 1e-6);
    EXPECT_NEAR(first.y1, t.scene.Y0, 1e-6);
}

TEST(PredictedCurve, RadialAndOpenLaunches) {
    Scene t;
    t.M.ShowPredicted = false;
    t.Launches({{0, 0.2, 0.8, 0, 0}, {0, 0, 1.5, 45, 0}, {0, 0, 0, 45, 0}}, 0);
    const std::size_t from = t.picture.ops.size();
    t.scene.PredictedCurveColor = tk::RGB(1, 2, 3);
    t.scene.DrawPredictedCurve(1);
    t.scene.DrawPredictedCurve(2);  // open: nothing
    t.scene.DrawPredictedCurve(3);  // no speed: 2a is the launch point on the surface
    std::vector<Op> drawn(t.picture.ops.begin() + long(from), t.picture.ops.end());
    ASSERT_EQ(drawn.size(), 4u);
    const double s = t.scene.Scale;
    const double top = 2 * t.M.Launch[1].SemiAxis;  // the apogee straight up
    EXPECT_EQ(drawn[0].kind, Op::Line);
    EXPECT_NEAR(Dist(drawn[0].x1, drawn[0].y1, drawn[0].x2, drawn[0].y2), top * s, 1e-6);
    EXPECT_EQ(drawn[1].fillColor, t.scene.SkyColor);
    EXPECT_EQ(drawn[3].fillColor, t.scene.EarthFill);
}

TEST(Family, EnvelopeAndCircleOfSecondFoci) {
    Scene t;
    std::vector<Scene::Input> family;
    for (double angle : {15.0, 35.0, 55.0, 75.0, -40.0}) family.push_back({20, 0.1, 0.95, angle, 0});
    t.Launches(family, 0);
    ASSERT_TRUE(t.M.FamilyMode);
    const BallisticScene& s = t.scene;
    const LaunchState L = InitialLaunchState(t.M.Launch[1], s.SceneUpright);
    const double lx = s.X0 + L.x * s.Scale, ly = s.Y0 - L.y * s.Scale;

    // The envelope is the ellipse with foci at the Earth's centre and the
    // launch point through the farthest reach of the family.
    const auto env = t.picture.Where([](const Op& op) {
        return op.color == BallisticScene::EnvelopeColor && op.kind == Op::Line;
    });
    ASSERT_EQ(env.size(), 1000u);
    const double sum0 = Dist(env[0].x2, env[0].y2, s.X0, s.Y0) + Dist(env[0].x2, env[0].y2, lx, ly);
    double worst = 0;
    for (const Op& op : env)
        worst = std::max(worst, std::fabs(Dist(op.x2, op.y2, s.X0, s.Y0) +
                                          Dist(op.x2, op.y2, lx, ly) - sum0));
    EXPECT_LT(worst, 1e-6 * s.Scale);

    // Every trajectory stays inside the envelope and touches it.
    const auto curves = t.picture.Where([&](const Op& op) {
        return op.color == s.BackgroundCurveColor && op.kind == Op::Line && op.x1 != s.X0;
    });
    double reach = 0;
    for (const Op& op : curves)
        reach = std::max(reach, Dist(op.x2, op.y2, s.X0, s.Y0) + Dist(op.x2, op.y2, lx, ly));
    EXPECT_LT(reach, sum0 + 0.5);
    EXPECT_GT(reach, sum0 - 2);

    // The second foci lie on the magenta circle about the launch point.
    const auto circle = t.picture.OfColor(BallisticScene::FociCircleColor);
    ASSERT_EQ(circle.size(), 1u);
    EXPECT_NEAR(circle[0].x1, lx, 1e-6);
    EXPECT_NEAR(circle[0].y1, ly, 1e-6);
    const auto foci = t.picture.Where([&](const Op& op) {
        return op.kind == Op::Circle && op.color == s.BackgroundCurveColor;
    });
    ASSERT_EQ(foci.size(), 5u);
    for (const Op& f : foci) EXPECT_NEAR(Dist(f.x1, f.y1, lx, ly), circle[0].r, 1e-6 * s.Scale);
}

// The paper: the figure box clips what would leave it; a box around the
// whole Earth draws it as four circles.
TEST(PaperBackground, ClippedToTheFigure) {
    struct Case {
        std::vector<Scene::Input> launches;
        bool wholeEarth;
    } cases[] = {{{{0, 0, 0.7, 45, 1}, {0, 0, 0.9, 45, 1}}, false},
                 {{{0, 0.5, 1.0, 90, 0}, {180, 0.5, 1.0, 90, 0}}, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wholeEarth);
        Scene t;
        RecordingCanvas paper(10000, 14000);
        t.scene.PrinterSheet = &paper;
        t.M.PrintingActive = true;
        t.M.FigureLeftPx = 500;
        t.M.FigureTopPx = 800;
        t.M.FigureWidthPx = 4000;
        t.M.FigureHeightPx = 3000;
        t.Launches(c.launches, 0.02);
        const BallisticScene& s = t.scene;
        auto inside = [&](double x, double y) {
            return x > s.FigureLeft && x < s.FigureRight && y > s.FigureTop && y < s.FigureBottom;
        };
        const auto circles = paper.Where([](const Op& op) { return op.kind == Op::Circle; });
        const auto big = paper.Where([&](const Op& op) {
            return op.kind == Op::Circle && op.r >= s.PrinterScale - 3 * s.PrinterHeadRadius;
        });
        if (c.wholeEarth) {
            ASSERT_GE(big.size(), 4u);
            EXPECT_EQ(big[0].style, tk::DrawStyle::Dot);  // the atmosphere at 1 + H
            EXPECT_NEAR(big[0].r, 1.02 * s.PrinterScale, 1e-3);
            EXPECT_EQ(big[1].width, t.M.LineThickness + 3);
            EXPECT_EQ(big[2].width, t.M.LineThickness + 1);
            EXPECT_EQ(big[3].width, t.M.LineThickness - 1);
        } else {
            EXPECT_TRUE(big.empty());
            for (const Op& op : paper.ops) {
                if (op.kind == Op::Line && op.style != tk::DrawStyle::Dash) {
                    EXPECT_TRUE(inside(op.x1, op.y1) && inside(op.x2, op.y2));
                }
                if (op.kind == Op::Point) {
                    EXPECT_TRUE(inside(op.x1, op.y1));
                }
            }
        }
        EXPECT_FALSE(circles.empty());  // the launch point's circle
    }
}

}  // namespace
}  // namespace ballistic
