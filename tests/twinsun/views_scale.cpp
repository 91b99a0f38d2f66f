// The views' scales, origins and glyph sizes, the panel layout of the
// window and the clamp of far positions.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "tests/twinsun/views_support.h"
#include "toolkit/platform.h"

namespace twinsun {
namespace {

using testing::ViewRig;

// A circular orbit of the stars (a = 1): the origins the initial scale
// gives in every panel kind, upright and turned.
TEST(TwinsunViewScale, InitialOriginsForCircularStars) {
    tk::ScopedDialogs dlg;
    struct Case {
        ViewKind view;
        int width, height;
        bool portrait;
    } cases[] = {
        {ViewKind::Helio, 560, 800, true},   {ViewKind::Helio, 900, 500, false},
        {ViewKind::Planet, 560, 800, true},  {ViewKind::Planet, 900, 500, false},
        {ViewKind::Cen, 560, 800, true},     {ViewKind::Cen, 900, 500, false},
        {ViewKind::HelCen, 1000, 900, true}, {ViewKind::HelCen, 600, 900, false},
        {ViewKind::HelGeo, 1000, 900, true}, {ViewKind::HelGeo, 600, 900, false},
        {ViewKind::GeoCen, 1000, 900, true}, {ViewKind::GeoCen, 600, 900, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(int(c.view)) + (c.portrait ? " upright" : " turned"));
        ViewRig rig;
        TWINSUN1& M = rig.M;
        ViewWindow& v = rig.Enter(c.view, c.width, c.height);
        v.SetInitialScale();
        ASSERT_EQ(M.PortraitLayout, c.portrait);
        const double W = v.PanelWidth, H = v.PanelHeight;
        for (const Panel& p : v.Panels) {
            double x0 = 0.5 * W, y0 = 0.5 * H + 14;
            if (p.kind == PanelKind::Com && c.portrait) y0 = 0.5 * H;
            if (p.kind == PanelKind::Com && !c.portrait && c.view == ViewKind::Cen)
                x0 = 0.5 * W + 0.5 * (M.HeavierFraction - M.LighterFraction) * *p.scale;
            EXPECT_EQ(p.OriginX, tk::CInt(x0));
            EXPECT_EQ(p.OriginY, tk::CInt(y0));
            EXPECT_GT(*p.scale, 0.2 * std::min(W, H));
        }
        // Both panels of a two-panel view have the same size.
        if (v.Panels.size() == 2) {
            EXPECT_EQ(v.Panels[0].pic->size(), v.Panels[1].pic->size());
        }
        v.hide();
    }
}

TEST(TwinsunViewScale, GlyphSizes) {
    tk::ScopedDialogs dlg;
    {
        // A large centre-of-mass view before any fit: the heavier star's
        // glyph passes 12 pixels; the fit brings it back to 8 ... 12.
        ViewRig rig;
        TWINSUN1& M = rig.M;
        ViewWindow& v = rig.Enter(ViewKind::Cen, 1400, 1400);
        v.SetInitialScale();
        EXPECT_GT(M.HeavierRadiusPx, 12);
        EXPECT_EQ(M.HeavierRingPx, M.HeavierRadiusPx + 1);
        v.FitScaleToExtents();
        EXPECT_GE(M.HeavierRadiusPx, 8);
        EXPECT_LE(M.HeavierRadiusPx, 12);
        EXPECT_EQ(v.RayOuterPx, 2 * M.HeavierRadiusPx);
    }
    {
        // A tiny mass ratio: the lower bounds of the lighter star and planet.
        ViewRig rig;
        TWINSUN1& M = rig.M;
        M.MassRatio = 0.0001;
        ViewWindow& v = rig.Enter(ViewKind::Helio, 560, 700);
        v.SetInitialScale();
        EXPECT_EQ(M.LighterRadiusPx, 6);
        EXPECT_EQ(M.SatRadiusPx, 4);
        EXPECT_EQ(M.SatRingPx, 5);
        EXPECT_LE(v.ViewInfluencePx, 5);
    }
}

// Fit with extents that were never recorded (no width) falls back to the
// initial scale instead of dividing by zero.
TEST(TwinsunViewScale, FitWithoutExtentsKeepsAFiniteScale) {
    tk::ScopedDialogs dlg;
    ViewRig rig;
    TWINSUN1& M = rig.M;
    ViewWindow& v = rig.Enter(ViewKind::GeoCen, 1000, 700);
    M.ComFrameMaxX = M.ComFrameMinX = 0;
    v.FitScaleToExtents();
    EXPECT_TRUE(std::isfinite(M.LighterPanelScale) && M.LighterPanelScale > 0);
    EXPECT_TRUE(std::isfinite(M.ComPanelScale) && M.ComPanelScale > 0);
}

// A planet very far away is drawn at the clamped edge, not at a position
// that wrapped round 16 bits.
TEST(TwinsunViewScale, FarPlanetIsClamped) {
    tk::ScopedDialogs dlg;
    ViewRig rig;
    TWINSUN1& M = rig.M;
    ViewWindow& v = rig.Enter(ViewKind::HelCen, 1000, 900);
    ASSERT_TRUE(M.PortraitLayout);
    M.SatX = 1e12;
    M.SatY = -1e12;
    v.RedrawMovingBodies();
    for (const Panel& p : v.Panels) {
        EXPECT_EQ(p.SatPos.x, 30000);
        EXPECT_EQ(p.SatPos.y, 30000);
    }
    M.SatX = std::nan("");
    v.RedrawMovingBodies();
    EXPECT_EQ(v.Panels[0].SatPos.x, 0);
}

// The panels follow the window: side by side while the window is wider
// than its height less 1000 twips, else one above the other; a window
// made too small springs back to 6420 twips.
TEST(TwinsunViewScale, PanelLayout) {
    tk::ScopedDialogs dlg;
    ViewRig rig;
    ViewWindow& v = rig.Enter(ViewKind::HelGeo, 1000, 700);
    tk::Picture* a = v.Panels[0].pic;
    tk::Picture* b = v.Panels[1].pic;
    EXPECT_GT(b->x(), a->x() + a->width());
    EXPECT_EQ(b->y(), a->y());
    v.resize(600, 900);
    testing::Settle();
    EXPECT_EQ(b->x(), a->x());
    EXPECT_GT(b->y(), a->y() + a->height());
    EXPECT_EQ(a->size(), b->size());

    v.resize(200, 200);
    testing::Settle();
    EXPECT_GE(v.WidthTwips(), 6420 - tk::TwipsPerPixelX());
    EXPECT_GE(v.HeightTwips(), 6420 - tk::TwipsPerPixelY());
    EXPECT_GT(a->width(), 50);
}

}  // namespace
}  // namespace twinsun
