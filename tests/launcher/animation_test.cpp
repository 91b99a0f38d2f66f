// The orbit animation: the static layer and its scale, the bodies' start,
// the planet's head length along the ellipse, both periods, and one frame's
// lines.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "launcher/OrbitAnimation.h"
#include "tests/support/recording_canvas.h"

namespace {

using launcher::OrbitAnimation;
using launcher::PixelPoint;
using Kind = testsupport::RecordingCanvas::Kind;

// The design's picture, 2415 x 1695 twips at 15 twips per pixel.
constexpr double DesignW = 161, DesignH = 113;

struct Scene {
    testsupport::RecordingCanvas canvas;
    OrbitAnimation anim;
    explicit Scene(double w = DesignW, double h = DesignH) {
        canvas.width = w;
        canvas.height = h;
        anim.SetAnimationPalette(canvas);
        anim.InitAnimation(canvas);
    }
};

TEST(OrbitAnimation, StaticLayerFitsTheEllipseIntoThePicture) {
    struct Case {
        double w, h;
        bool heightLimits;  // the ellipse's height sets the scale
    };
    const Case cases[] = {{DesignW, DesignH, true}, {400, 113, true}, {161, 400, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << " x " << c.h);
        Scene sc(c.w, c.h);
        const OrbitAnimation& a = sc.anim;
        EXPECT_NEAR(a.a, 1 / (2 - 1.27 * 1.27), 1e-6);
        const double s = a.s;
        if (c.heightLimits)
            EXPECT_NEAR(2 * a.b * s, 0.8 * c.h, 1e-3);
        else
            EXPECT_NEAR(2 * a.a * s, 0.8 * c.w, 1e-3);
        // The ellipse's centre in the middle: pericentre s left of the sun,
        // apocentre (2a - 1) s right of it, both inside.
        const double left = a.X0 - s, right = a.X0 + (2 * a.a - 1) * s;
        EXPECT_NEAR((left + right) / 2, c.w / 2, 0.5);
        EXPECT_EQ(a.Y0, tk::CInt(c.h / 2));

        // 21 pairs of stars, the sun, two axes, the arrow of three lines.
        const auto& ops = sc.canvas.ops;
        EXPECT_EQ(sc.canvas.Count(Kind::PSet), 42);
        const auto circles = sc.canvas.Of(Kind::Circle);
        ASSERT_EQ(circles.size(), 1u);
        EXPECT_EQ(circles[0].r, tk::CInt(0.5 * s));
        EXPECT_EQ(circles[0].x1, a.X0);
        EXPECT_EQ(circles[0].fillColor, OrbitAnimation::SunFill);
        EXPECT_EQ(circles[0].fill, tk::FillStyle::Solid);
        EXPECT_EQ(circles[0].color, OrbitAnimation::White);
        const auto lines = sc.canvas.Of(Kind::Line);
        ASSERT_EQ(lines.size(), 5u);
        EXPECT_EQ(lines[0].color, OrbitAnimation::AxesColor);
        EXPECT_EQ(lines[0].x1, a.X0);  // vertical axis through the sun
        EXPECT_EQ(lines[1].y1, a.Y0);  // horizontal axis
        // The arrow: up from the planet, 0.45 of the height long, barbs
        // symmetric about it.
        const PixelPoint p = a.PlanetTrail[0];
        EXPECT_EQ(lines[2].x1, p.x);
        EXPECT_EQ(lines[2].y1, p.y);
        EXPECT_EQ(lines[2].x2, p.x);
        EXPECT_NEAR(p.y - lines[2].y2, 0.45 * c.h, 1e-3);
        EXPECT_EQ(lines[3].x2 + lines[4].x2, 2 * p.x);
        EXPECT_EQ(lines[3].y2, lines[4].y2);
        EXPECT_GT(lines[3].y2, lines[2].y2);
        for (const auto& l : lines) EXPECT_EQ(l.width, 1);
        EXPECT_FALSE(ops.empty());
    }
}

TEST(OrbitAnimation, BodiesStartBesideEachOtherLeftOfTheSun) {
    Scene sc;
    const OrbitAnimation& a = sc.anim;
    const PixelPoint planet{tk::CInt(a.X0 - double(a.s)), a.Y0};
    const PixelPoint companion{tk::CInt(a.X0 - 0.95 * a.s), a.Y0};
    for (const PixelPoint& p : a.PlanetTrail) EXPECT_EQ(p, planet);
    for (const PixelPoint& p : a.CompanionTrail) EXPECT_EQ(p, companion);
    EXPECT_EQ(a.Planet.Factor, -1);
    EXPECT_EQ(a.Planet.Distance, 1);
    EXPECT_EQ(a.Planet.vy, 1.27);
}

TEST(OrbitAnimation, HeadIsElevenPointsAtPericentreAndNineteenNearApocentre) {
    Scene sc;
    OrbitAnimation& a = sc.anim;
    a.DrawAnimationFrame(sc.canvas);  // at pericentre, speed 1.27
    EXPECT_EQ(a.HeadLength, 11);

    // Over one revolution: shortest at pericentre, limited to 19 near
    // apocentre (10 / |v| alone would give 36 there).
    int shortest = 99, longest = 0, atApocentre = 0;
    double farthest = 0;
    for (int tick = 0; tick < 140; ++tick) {
        a.AnimationTick(sc.canvas);
        shortest = std::min<int>(shortest, a.HeadLength);
        longest = std::max<int>(longest, a.HeadLength);
        if (a.Planet.x > farthest) farthest = a.Planet.x, atApocentre = a.HeadLength;
    }
    EXPECT_EQ(shortest, 11);
    EXPECT_EQ(longest, 19);
    EXPECT_EQ(atApocentre, 19);
    EXPECT_NEAR(farthest, 2 * a.a - 1, 1e-3);
}

TEST(OrbitAnimation, PlanetReturnsAfterAbout1246StepsCompanionAfter300) {
    Scene sc;
    OrbitAnimation& a = sc.anim;
    const PixelPoint companionStart = a.CompanionPixelNow();
    int steps = 0, planetPeriod = 0;
    double lastY = 0;
    while (steps < 2000 && planetPeriod == 0) {
        a.StepOrbit();
        ++steps;
        if (steps == 300) {
            EXPECT_NEAR(a.CompanionAngle, -launcher::AnimationPi / 2 + 2 * launcher::AnimationPi, 1e-12);
            EXPECT_EQ(a.CompanionPixelNow(), companionStart);
        }
        // Back through the start point from below.
        if (a.Planet.x < 0 && lastY < 0 && a.Planet.y >= 0) planetPeriod = steps;
        lastY = a.Planet.y;
    }
    EXPECT_EQ(planetPeriod, 1246);  // 2 pi a^1.5 / h = 1245.7
    EXPECT_NEAR(a.Planet.x, -1, 1e-3);
    // Both move in the same sense: upwards on the screen from the start.
    OrbitAnimation b = a;
    b.ResetBodies();
    b.StepOrbit();
    EXPECT_LT(b.PlanetPixelNow().y, b.Y0 + 0.0);
    EXPECT_LE(b.CompanionPixelNow().y, b.Y0);
    EXPECT_GT(b.CompanionAngle, -launcher::AnimationPi / 2);
}

TEST(OrbitAnimation, AFrameErasesTheHeadsTailsAndLeavesThinTraces) {
    Scene sc;
    OrbitAnimation& a = sc.anim;
    for (int tick = 0; tick < 30; ++tick) a.AnimationTick(sc.canvas);
    a.StepOrbit();
    a.PlanetPixel = a.PlanetPixelNow();
    a.CompanionPixel = a.CompanionPixelNow();
    const size_t from = sc.canvas.ops.size();
    a.DrawAnimationFrame(sc.canvas);
    const auto lines = sc.canvas.Of(Kind::Line, from);
    ASSERT_EQ(lines.size(), 6u);
    const auto& C = a.CompanionTrail;
    const auto& P = a.PlanetTrail;
    const int n = a.HeadLength, half = n / 2;
    struct Want {
        PixelPoint from, to;
        tk::Color color;
        int width;
    };
    const Want want[] = {
        {C[7], C[6], OrbitAnimation::Background, 3},
        {C[1], C[0], OrbitAnimation::White, 3},
        {P[size_t(half + 1)], P[size_t(half)], OrbitAnimation::Background, 3},
        {P[1], P[0], OrbitAnimation::White, 3},
        {C[9], C[8], OrbitAnimation::CompanionTrace, 1},
        {P[size_t(n)], P[size_t(n - 1)], OrbitAnimation::PlanetTrace, 1},
    };
    EXPECT_EQ(P[0], a.PlanetPixel);
    EXPECT_EQ(C[0], a.CompanionPixel);
    for (size_t i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(lines[i].x1, want[i].from.x);
        EXPECT_EQ(lines[i].y1, want[i].from.y);
        EXPECT_EQ(lines[i].x2, want[i].to.x);
        EXPECT_EQ(lines[i].y2, want[i].to.y);
        EXPECT_EQ(lines[i].color, want[i].color);
        EXPECT_EQ(lines[i].width, want[i].width);
        EXPECT_EQ(lines[i].mode, tk::DrawMode::Copy);
    }
}

}  // namespace
