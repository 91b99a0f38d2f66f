// binstar's scales: the axis swap, the fit of the orbits, disc radii, the
// start arrows with their heads, the relative-motion window's scale and
// caption, the colours and the Bright Head's stars.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "tests/binstar/binstar_support.h"

namespace binstar {
namespace {

using testing::Scene;
using Kind = testsupport::RecordingCanvas::Kind;

TEST(BinstarScale, AxisSwap) {
    struct Case {
        const char* name;
        double mu, V, w, h;
        bool swapped;
    };
    const Case cases[] = {
        // mu 1, V 1: both extents 1.
        {"equal extents, wide", 1, 1, 900, 600, true},
        {"equal extents, high", 1, 1, 600, 900, true},
        {"equal extents, square", 1, 1, 700, 700, true},
        // mu 1, V 1.22: Ex = 2.9 > Ey = 1.7.
        {"longer x, wide", 1, 1.22, 900, 600, false},
        {"longer x, high", 1, 1.22, 600, 900, true},
        // mu 1, V 0.5: Ex = 1 > Ey = 0.76.
        {"V 0.5, wide", 1, 0.5, 900, 600, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scene t(c.w, c.h);
        t.M.SetMassRatio(c.mu);
        t.M.SetRelativeVelocity(c.V);
        t.scene.ComputeScale();
        EXPECT_EQ(t.scene.Swapped, c.swapped);
    }
}

TEST(BinstarScale, OrbitsFillNineTenthsOfThePicture) {
    for (double mu : {0.0, 0.5, 1.0, 7.0}) {
        for (auto [w, h] : {std::pair{600.0, 800.0}, std::pair{900.0, 500.0}}) {
            SCOPED_TRACE(::testing::Message() << "mu " << mu << ", " << w << " x " << h);
            Scene t(w, h);
            t.M.SetMassRatio(mu);
            t.scene.Command_Restart_Click();
            // Both stars' orbits over one period.
            double left = 1e9, right = -1e9, top = 1e9, bottom = -1e9;
            BinstarScene& s = t.scene;
            for (Long i = 0; i < s.N; i += 10) {
                for (const PixelPair* p : {&s.Starm, &s.StarM}) {
                    left = std::min<double>(left, p->x[0]);
                    right = std::max<double>(right, p->x[0]);
                    top = std::min<double>(top, p->y[0]);
                    bottom = std::max<double>(bottom, p->y[0]);
                }
                s.Orbit.Steps(10);
                s.Time += 10 * s.Orbit.h;
                s.DrawFrame();
            }
            EXPECT_GE(left, 0.05 * w - 2);
            EXPECT_LE(right, 0.95 * w + 2);
            EXPECT_GE(top, 0.05 * h - 2);
            EXPECT_LE(bottom, 0.95 * h + 2);
            const double fill = std::max((right - left) / w, (bottom - top) / h);
            EXPECT_NEAR(fill, 0.9, 0.01);
            // The centre of mass at the origin in this frame.
            EXPECT_NEAR((mu * s.Starm.x[0] + s.StarM.x[0]) / (1 + mu), s.X0, 1.0);
        }
    }
}

TEST(BinstarScale, DiscRadii) {
    struct Case {
        double mu;
        Integer m, M;
    };
    // A diagonal of 1000 pixels: 0.03 D k/(1 + k) with k = sqrt(mu) in [0.5, 5], at least 8.
    const Case cases[] = {{0, 10, 20}, {0.25, 10, 20}, {1, 15, 15}, {4, 20, 10},
                          {25, 25, 8}, {100, 25, 8}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mu);
        Scene t(600, 800);
        t.M.SetMassRatio(c.mu);
        t.scene.ComputeScale();
        const BinstarScene& s = t.scene;
        EXPECT_EQ(s.Radiusm, c.m);
        EXPECT_EQ(s.RadiusM, c.M);
        EXPECT_EQ(s.RingRadiusm, c.m + 1);
        EXPECT_EQ(s.HalfRadiusM, tk::CInt(0.5 * c.M));
        EXPECT_EQ(s.CenterRadius, tk::CInt(0.85 * std::min(s.HalfRadiusm, s.HalfRadiusM)));
    }
    // The least radius 8 on a small picture.
    Scene small(100, 100);
    small.scene.ComputeScale();
    EXPECT_EQ(small.scene.Radiusm, 8);
    EXPECT_EQ(small.scene.RadiusM, 8);
}

// Lines in the arrow colour.
int ArrowLines(const Scene& t) {
    int n = 0;
    for (const auto& op : t.picture.ops)
        if (op.kind == Kind::Line && op.color == t.scene.ArrowColor) ++n;
    return n;
}

TEST(BinstarScale, StartArrows) {
    struct Case {
        const char* name;
        double mu, V, w, h;
        bool capped;
        int lines;
    };
    const Case cases[] = {
        // u = V x the heavier share; s_v = 0.3 D / u, at most 300.
        {"defaults: capped", 0.5, 1.22, 600, 800, true, 6},
        {"small picture: not capped", 0.5, 1.22, 300, 400, false, 6},
        {"massless m: M rests, no arrow", 0, 1.22, 600, 800, false, 3},
        {"heavy m, slow: no arrow for m", 50, 0.4, 600, 800, true, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scene t(c.w, c.h);
        t.M.SetMassRatio(c.mu);
        t.M.SetRelativeVelocity(c.V);
        t.scene.Command_Restart_Click();
        const BinstarScene& s = t.scene;
        const double D = std::hypot(c.w, c.h);
        EXPECT_EQ(s.ArrowScale == 300, c.capped);
        EXPECT_LE(s.ArrowScale, std::min(300.0, 0.3 * D / s.u) * (1 + 1e-6));
        // The head is 0.075 of the lighter star's arrow, capped or not.
        EXPECT_EQ(s.ArrowHead, tk::CInt(0.075 * s.u * s.ArrowScale));
        EXPECT_EQ(s.ArrowHalfWidth, tk::CInt(s.ArrowHead / 3.0));
        EXPECT_EQ(ArrowLines(t), c.lines);
    }
}

TEST(BinstarScale, RelativeWindow) {
    struct Case {
        const char* name;
        double V, w, h;
        bool frameOfm;
        const char* caption;
    };
    const Case cases[] = {{"circle, frame of m", 1, 600, 800, true, "Reference Frame of m ("},
                          {"circle, frame of M", 1, 600, 800, false, "Reference Frame of M ("},
                          {"ellipse, frame of m", 1.22, 600, 800, true, "Reference Frame of m ("},
                          {"ellipse, frame of M, not swapped", 1.22, 900, 500, false,
                           "Reference Frame of M ("}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scene t(c.w, c.h);
        testsupport::RecordingCanvas rel;
        rel.width = 400;
        rel.height = 500;
        t.scene.PicRel = &rel;
        t.M.RelativeShown = true;
        t.M.FrameOfm = c.frameOfm;
        t.M.FrameOfM = !c.frameOfm;
        t.M.SetRelativeVelocity(c.V);
        t.scene.Command_Restart_Click();
        const BinstarScene& s = t.scene;
        const double a = t.M.a, b = t.M.b, sr = t.M.RelScale;
        // The orbit fills 0.9 of the picture across one of its sides.
        const bool swapped = s.Swapped;
        const double along = swapped ? 500 : 400, across = swapped ? 400 : 500;
        EXPECT_TRUE(std::abs(2 * a * sr - 0.9 * along) < 1e-3 ||
                    std::abs(2 * b * sr - 0.9 * across) < 1e-3);
        EXPECT_LE(2 * a * sr, 0.9 * along + 1e-3);
        EXPECT_LE(2 * b * sr, 0.9 * across + 1e-3);
        // The other star's orbit is centred in the picture: its centre lies
        // at 1 - a (frame of m, -r) or a - 1 (frame of M, +r).
        const double pc = c.frameOfm ? 1 - a : a - 1;
        EXPECT_NEAR(swapped ? t.M.RelX0 : t.M.RelX0 + pc * sr, 200, 0.5);
        EXPECT_NEAR(swapped ? t.M.RelY0 - pc * sr : t.M.RelY0, 250, 0.5);
        if (c.V == 1) {
            EXPECT_EQ(t.M.RelX0, 200);
            EXPECT_EQ(t.M.RelY0, 250);
        }
        // The other star starts at -r = (1, 0) in the frame of m, at +r =
        // (-1, 0) in the frame of M.
        const double sx = c.frameOfm ? 1 : -1;
        EXPECT_EQ(s.RelOther.x[0], tk::CInt(swapped ? t.M.RelX0 : t.M.RelX0 + sx * sr));
        EXPECT_EQ(s.RelOther.y[0], tk::CInt(swapped ? t.M.RelY0 - sx * sr : t.M.RelY0));
        EXPECT_EQ(t.windows.relCaption,
                  c.caption + tk::Format(double(sr) / double(s.s), "0.0#") + " : 1)");
        // Its start, axes and predicted orbit are drawn there.
        EXPECT_GT(rel.Count(Kind::Line), 500);
        EXPECT_GE(rel.Count(Kind::Circle), 4);
    }
}

TEST(BinstarScale, BrightHeadStars) {
    for (bool bright : {false, true}) {
        SCOPED_TRACE(bright);
        Scene t;
        t.scene.BrightHead = bright;
        t.Start();
        t.picture.ops.clear();
        t.scene.AdvanceTick();
        const BinstarScene& s = t.scene;
        int rings = 0, discs = 0;
        for (const auto& op : t.picture.ops) {
            if (op.kind != Kind::Circle || op.mode != tk::DrawMode::Xor) continue;
            if (op.fill == tk::FillStyle::Transparent) {
                ++rings;
                EXPECT_TRUE(op.r == s.RingRadiusm || op.r == s.RingRadiusM);
            } else {
                ++discs;
                EXPECT_EQ(op.fillColor, bright ? s.BrightColor : (op.r == s.Radiusm ? s.StartColorm
                                                                                  : s.StartColorM));
                EXPECT_TRUE(bright ? op.r == s.HalfRadiusm || op.r == s.HalfRadiusM
                                   : op.r == s.Radiusm || op.r == s.RadiusM);
            }
        }
        // Three frames, erased and drawn again: two stars each time.
        EXPECT_EQ(discs, 3 * 2 * 2);
        EXPECT_EQ(rings, bright ? 0 : 3 * 2 * 2);
    }
}

TEST(BinstarScale, SkyColours) {
    Scene t;
    t.M.DarkSkyOn = false;
    t.scene.ApplySkyColors();
    const BinstarScene& s = t.scene;
    EXPECT_EQ(s.SkyColor, tk::RGB(255, 255, 255));
    EXPECT_EQ(s.TraceColorM, tk::RGB(0, 0, 255));
    EXPECT_EQ(s.StartColorM, tk::RGB(0, 255, 0));
    EXPECT_EQ(s.OutlineColor, tk::RGB(0, 0, 255));
    EXPECT_EQ(s.CenterColor, tk::RGB(128, 128, 0));
    t.M.DarkSkyOn = true;
    t.scene.ApplySkyColors();
    EXPECT_EQ(s.SkyColor, tk::RGB(0, 0, 0));
    EXPECT_EQ(s.TraceColorm, tk::RGB(0, 255, 255));
    EXPECT_EQ(s.StartColorM, tk::RGB(0, 0, 255));
    EXPECT_EQ(s.CenterColor, tk::RGB(0, 255, 0));
}

}  // namespace
}  // namespace binstar
