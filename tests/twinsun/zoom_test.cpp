// The zoom windows Form_Geo and Form_Hel: scale rules, the redraw, the
// caption, the per-tick XOR step, zoom, colours, placement and the close
// from the title bar.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPointer>
#include <algorithm>
#include <cmath>
#include <iterator>
#include <memory>

#include "tests/support/events.h"
#include "tests/twinsun/model_start.h"
#include "toolkit/Forms.h"
#include "toolkit/platform.h"
#include "twinsun/TwinsunApp.h"
#include "twinsun/ViewWindow.h"
#include "twinsun/ZoomWindow.h"

namespace twinsun {
namespace {

using testsupport::Settle;

// The program after its start: the default run prepared, colours applied
// (which creates every window), the glyph sizes a view's scale would set.
struct ZoomRig {
    tk::ScopedDialogs dialogs;
    TWINSUN1 M;
    std::unique_ptr<TwinsunApp> app;

    ZoomRig() {
        tk::SetDecimalSign('.');
        app = std::make_unique<TwinsunApp>(M);
        testing::Start(M);
        M.ScreenWidthTwips = tk::ScreenWidthTwips();
        M.ScreenHeightTwips = tk::ScreenHeightTwips();
        M.ApplySkyColors();
        M.HelioViewChosen = true;
        M.PortraitLayout = true;
        M.ViewScale = 150;
        M.HeavierRadiusPx = 10;
        M.LighterRadiusPx = 8;
        M.SatRadiusPx = 6;
        M.SatRingPx = 7;
        M.SatFillColor = M.SatColor;
        M.StarsOn = false;
        M.LighterWindowOn = M.HeavierWindowOn = true;
    }
    ZoomWindow& Shown(ZoomKind k) {
        ZoomWindow& z = app->Zoom(k);
        z.ShowWindow();
        Settle();
        z.ScaleWindow();
        z.RedrawWindow();
        return z;
    }
    // Moves the planet of a window to a pixel and runs the tick's step.
    void StepTo(ZoomWindow& z, int x, int y) {
        const ZoomProfile& p = z.Profile();
        M.*p.satOldX = M.*p.satX;
        M.*p.satOldY = M.*p.satY;
        M.*p.satX = Integer(x);
        M.*p.satY = Integer(y);
        z.StepWindow();
    }
};

QImage Image(ZoomWindow& z) { return z.Pic().ScreenImage().copy(); }

TEST(ZoomWindows, ScaleRules) {
    struct Case {
        const char* name;
        ZoomKind kind;
        double lighterDistance, heavierDistance;
        double factor;  // of min(W, H) (or H), over the distance; 0: unchanged
        bool byHeight;
    };
    const Case cases[] = {
        {"lighter, 0.4 min / lighter distance", ZoomKind::Lighter, 0.24, 0.9, 0.4, false},
        {"lighter near its star: 0.7 height / heavier distance", ZoomKind::Lighter, 0.005, 1.0,
         0.7, true},
        {"lighter near both: unchanged", ZoomKind::Lighter, 0.005, 0.1, 0, false},
        {"heavier, 0.4 min / lighter distance", ZoomKind::Heavier, 0.24, 0.9, 0.4, false},
        {"heavier, 0.7 min / heavier distance", ZoomKind::Heavier, 0.05, 0.5, 0.7, false},
        {"heavier, planet at the star: unchanged", ZoomKind::Heavier, 0.0, 0.0, 0, false},
    };
    ZoomRig rig;
    TWINSUN1& M = rig.M;
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        ZoomWindow& z = rig.app->Zoom(k.kind);
        const ZoomProfile& p = z.Profile();
        M.LighterDistance = k.lighterDistance;
        M.HeavierDistance = k.heavierDistance;
        M.*p.scale = 123.5f;
        z.ScaleWindow();
        const int W = tk::CInt(z.Pic().ScaleWidth()), H = tk::CInt(z.Pic().ScaleHeight());
        EXPECT_EQ(M.*p.width, W);
        EXPECT_EQ(M.*p.height, H);
        EXPECT_EQ(M.*p.x0, tk::CInt(0.5 * W));
        EXPECT_EQ(M.*p.y0, tk::CInt(0.5 * H));
        const double d = k.factor == 0.4 ? k.lighterDistance : k.heavierDistance;
        const double side = k.byHeight ? H : std::min(W, H);
        const Single expected =
            k.factor == 0 ? 123.5f : Single(M.HeavierFraction * k.factor * side / d);
        EXPECT_EQ(M.*p.scale, expected);
        EXPECT_TRUE(std::isfinite(M.*p.scale));
    }
}

// The default start is a circular orbit about the lighter star: its window
// shows the circle through the planet and round the star, the start mark,
// the star and the planet; the caption gives the ratio to the view's scale.
TEST(ZoomWindows, RedrawOfTheDefaultStart) {
    ZoomRig rig;
    TWINSUN1& M = rig.M;
    M.MassRatio = 0.2;  // the sphere of influence is drawn below 0.25
    M.InfluenceFactor = 0.3;
    ZoomWindow& z = rig.Shown(ZoomKind::Lighter);
    const int X0 = M.LighterWindowX0, Y0 = M.LighterWindowY0;
    const int sx = M.LighterWindowSatX, sy = M.LighterWindowSatY;
    // The planet starts straight above the lighter star at 0.24.
    EXPECT_EQ(sx, X0);
    EXPECT_EQ(sy, tk::CInt(Y0 - 0.24 * M.LighterWindowScale));
    EXPECT_EQ(M.LighterWindowSatOldX, sx);
    EXPECT_EQ(M.LighterWindowSatOldY, sy);

    const tk::Picture& pic = z.Pic();
    const int rpx = Y0 - sy;
    // The orbit through the far side of the star; no axis (a circle).
    EXPECT_EQ(pic.Point(X0, Y0 + rpx), M.CurveColor);
    EXPECT_EQ(pic.Point(X0 + rpx, Y0), M.CurveColor);
    // The planet: the red disc XORed on the start mark's fill.
    EXPECT_EQ(pic.Point(sx, sy), M.SatColor ^ M.MarkFillColor);
    // The star: its blue disc XORed on the black sky.
    EXPECT_EQ(pic.Point(X0 + 3, Y0 + 3), M.LighterBodyColor);
    // The axes, broken round the star.
    EXPECT_EQ(pic.Point(X0 - rpx / 2, Y0), 0x808000u);
    EXPECT_EQ(pic.Point(X0 - 12, Y0), M.XorPenColor);  // a ray, on no axis
    // The dashed sphere of influence in red.
    const int ir = M.InfluenceRadiusPx;
    int red = 0;
    for (int dx = -ir; dx <= ir; ++dx)
        for (int dy : {-1, 0, 1}) red += pic.Point(X0 + dx, Y0 - ir + dy) == 0x0000FFu;
    EXPECT_GT(red, 0);

    const std::string ratio = tk::Format(Single(M.LighterWindowScale / M.ViewScale), "0.0#");
    EXPECT_EQ(z.Caption(), "Frame of Lighter Star (" + ratio + " : 1)");
    // The title strip: text in the pictures' foreground colour on the
    // background, readable under either sky.
    ASSERT_NE(M.EndRingColor, M.BackgroundColor);
    bool text = false;
    for (int x = 5; x < 60; ++x)
        for (int y = 0; y < 12; ++y) text |= pic.Point(x, y) == M.EndRingColor;
    EXPECT_TRUE(text);

    // The heavier star's window in the two-frame view takes its panel's scale.
    M.HelGeoViewChosen = true;
    M.HeavierPanelScale = 2 * M.ViewScale;
    ZoomWindow& h = rig.Shown(ZoomKind::Heavier);
    EXPECT_EQ(h.Caption(),
              "Frame of Heavier Star (" +
                  tk::Format(Single(M.HeavierWindowScale / M.HeavierPanelScale), "0.0#") +
                  " : 1)");
}

TEST(ZoomWindows, ThreeZoomInThenThreeZoomOutGiveTheSameCaption) {
    ZoomRig rig;
    for (ZoomKind k : {ZoomKind::Lighter, ZoomKind::Heavier}) {
        ZoomWindow& z = rig.Shown(k);
        const Single s0 = rig.M.*z.Profile().scale;
        const std::string before = z.Caption();
        for (int i = 0; i < 3; ++i) z.Mnu_In_Click();
        EXPECT_NE(z.Caption(), before);
        EXPECT_NEAR(rig.M.*z.Profile().scale, s0 * 1.953125, s0 * 1e-6);
        for (int i = 0; i < 3; ++i) z.Mnu_Out_Click();
        EXPECT_EQ(z.Caption(), before);
        EXPECT_NEAR(rig.M.*z.Profile().scale, s0, s0 * 1e-6);
    }
}

// The planet's XOR glyph is erased as it was drawn, whatever changed since:
// a zoom of the view (glyph sizes), Bright Head, the caption strip drawn
// over it. Walking the planet back to its start gives the first picture.
TEST(ZoomWindows, StepErasesThePlanetAsDrawnSoNothingIsLeftBehind) {
    ZoomRig rig;
    TWINSUN1& M = rig.M;
    M.TracesOn = false;
    for (ZoomKind k : {ZoomKind::Lighter, ZoomKind::Heavier}) {
        SCOPED_TRACE(int(k));
        ZoomWindow& z = rig.Shown(k);
        const ZoomProfile& p = z.Profile();
        const int x0 = M.*p.satX, y0 = M.*p.satY;
        const QImage first = Image(z);
        const Integer satR = M.SatRadiusPx, satRing = M.SatRingPx;

        rig.StepTo(z, x0 + 30, y0 - 20);
        // A view's zoom: bigger glyphs, and the window's caption renewed.
        M.SatRadiusPx = 9;
        M.SatRingPx = 10;
        z.CaptionWindow();
        rig.StepTo(z, 40, 6);  // into the title strip
        z.CaptionWindow();
        M.BrightHead = true;
        M.SatFillColor = M.BrightHeadColor;
        rig.StepTo(z, 60, 40);
        z.MarkPlanet();
        // Back to the start with the first glyph.
        M.BrightHead = false;
        M.SatFillColor = M.SatColor;
        M.SatRadiusPx = satR;
        M.SatRingPx = satRing;
        rig.StepTo(z, x0, y0);
        const QImage last = Image(z);
        int diff = 0;
        for (int y = 0; y < first.height(); ++y)
            for (int x = 0; x < first.width(); ++x) {
                if (std::hypot(x - 60, y - 40) <= 10) continue;  // the time mark stays
                diff += first.pixel(x, y) != last.pixel(x, y);
            }
        EXPECT_EQ(diff, 0);
        EXPECT_EQ(z.DrawnPlanet()->x, x0);
    }
}

// Copy drawing over the planet (its osculating orbit) goes under the glyph,
// so the glyph leaves nothing mixed behind when it moves on.
TEST(ZoomWindows, OrbitDrawnOverThePlanetLeavesNoGhost) {
    ZoomRig rig;
    TWINSUN1& M = rig.M;
    M.TracesOn = false;
    ZoomWindow& z = rig.Shown(ZoomKind::Lighter);
    const int x0 = M.LighterWindowSatX, y0 = M.LighterWindowSatY;
    z.Mnu_Oscul_Click();
    rig.StepTo(z, x0 + 40, y0 - 40);
    const tk::Picture& pic = z.Pic();
    const Color allowed[] = {M.MarkFillColor, M.MarkOutlineColor, M.CurveColor, M.XorPenColor,
                             M.BackgroundColor, 0x808000};
    for (int dy = -8; dy <= 8; ++dy)
        for (int dx = -8; dx <= 8; ++dx) {
            const Color c = pic.Point(x0 + dx, y0 + dy);
            EXPECT_NE(std::find(std::begin(allowed), std::end(allowed), c), std::end(allowed))
                << dx << "," << dy << ": " << std::hex << c;
        }
}

TEST(ZoomWindows, TracesFollowThePlanetWithTheCurveWidth) {
    ZoomRig rig;
    TWINSUN1& M = rig.M;
    M.TracesOn = true;
    M.CurveWidth = 2;
    ZoomWindow& z = rig.Shown(ZoomKind::Lighter);
    const int x0 = M.LighterWindowSatX, y0 = M.LighterWindowSatY;
    rig.StepTo(z, x0 + 40, y0);
    rig.StepTo(z, x0 + 80, y0);
    const tk::Picture& pic = z.Pic();
    // The trace between the positions, under no glyph any more.
    EXPECT_EQ(pic.Point(x0 + 20, y0), M.SatTraceColor);
    EXPECT_EQ(pic.Point(x0 + 20, y0 + 1), M.SatTraceColor);  // two pixels wide
    EXPECT_EQ(pic.Point(x0 + 60, y0), M.SatTraceColor);
    EXPECT_EQ(pic.Point(x0 + 60, y0 + 4), 0x000000u);
}

// A planet very far off in a zoomed window is kept in the 16-bit range.
TEST(ZoomWindows, FarPlanetPositionIsClamped) {
    ZoomRig rig;
    TWINSUN1& M = rig.M;
    ZoomWindow& z = rig.Shown(ZoomKind::Lighter);
    for (int i = 0; i < 40; ++i) z.Mnu_In_Click();  // scale x 7500
    for (double far : {1e3, -1e3, 1e12, std::nan("")}) {
        M.SatLighterX = far;
        M.SatLighterY = -far;
        z.MapPlanet();
        EXPECT_LE(std::abs(int(M.LighterWindowSatX)), 30000);
        EXPECT_LE(std::abs(int(M.LighterWindowSatY)), 30000);
        if (far == 1e12) {
            EXPECT_EQ(M.LighterWindowSatX, 30000);
            EXPECT_EQ(M.LighterWindowSatY, 30000);
        }
        z.StepWindow();
    }
}

TEST(ZoomWindows, DarkSkyOffGivesWhitePicturesWithBlackForeground) {
    ZoomRig rig;
    TWINSUN1& M = rig.M;
    for (bool dark : {false, true}) {
        M.DarkSkyOn = dark;
        M.ApplySkyColors();
        for (ZoomKind k : {ZoomKind::Lighter, ZoomKind::Heavier}) {
            tk::Picture& pic = rig.app->Zoom(k).Pic();
            EXPECT_EQ(pic.BackColor(), dark ? 0x000000u : 0xFFFFFFu);
            EXPECT_EQ(pic.ForeColor, dark ? 0xFFFFFFu : 0x000000u);
            rig.app->Zoom(k).RedrawWindow();
            EXPECT_EQ(pic.Point(int(pic.ScaleWidth()) - 2, int(pic.ScaleHeight()) - 2),
                      dark ? 0x000000u : 0xFFFFFFu);
        }
    }
    // The design's order: Form_Hel, Form_Geo, then the views.
    EXPECT_TRUE(rig.app->ZoomExists(ZoomKind::Heavier));
    EXPECT_TRUE(rig.app->ZoomExists(ZoomKind::Lighter));
    EXPECT_NE(rig.app->HeavierZoom().Pic_Hel, nullptr);
    EXPECT_NE(rig.app->LighterZoom().Pic_Geo, nullptr);
}

TEST(ZoomWindows, OsculatingOrbitNeedsTheLighterStarsShare) {
    ZoomRig rig;
    TWINSUN1& M = rig.M;
    testing::Defaults(M);
    M.MassRatio = 0.005;  // LighterFraction below 0.01
    M.ComputePairConstants();
    M.SetInitialState();
    M.ResetState();
    ZoomWindow& z = rig.Shown(ZoomKind::Lighter);
    const QImage before = Image(z);
    z.Mnu_Oscul_Click();
    EXPECT_EQ(Image(z), before);
    EXPECT_FALSE(z.DrawPresentOsculatingOrbit().drawn);
    // The heavier star's window draws its own whatever the share.
    EXPECT_TRUE(rig.Shown(ZoomKind::Heavier).DrawPresentOsculatingOrbit().drawn);
}

TEST(ZoomWindows, FirstPlacementAndMinimumSize) {
    ZoomRig rig;
    TWINSUN1& M = rig.M;
    const double tol = 2 * tk::TwipsPerPixelX();
    for (ZoomKind k : {ZoomKind::Lighter, ZoomKind::Heavier}) {
        ZoomWindow& z = rig.Shown(k);
        EXPECT_TRUE(z.WindowPlaced);
        EXPECT_NEAR(z.LeftTwips(), 0.65 * M.ScreenWidthTwips, tol);
        EXPECT_NEAR(z.TopTwips(), (k == ZoomKind::Lighter ? 0.5 : 0.05) * M.ScreenHeightTwips, tol);
        EXPECT_NEAR(z.WidthTwips(), 0.3 * M.ScreenWidthTwips, tol);
        EXPECT_NEAR(z.HeightTwips(), 0.45 * M.ScreenHeightTwips, tol);
        z.MoveTwips(z.LeftTwips(), z.TopTwips(), 2000, 2000);
        Settle();
        EXPECT_NEAR(z.WidthTwips(), 3000, tol);
        EXPECT_NEAR(z.HeightTwips(), 2600, tol);
        // The picture follows the window, and the centre with it.
        EXPECT_EQ(M.*z.Profile().width, tk::CInt(z.Pic().ScaleWidth()));
        EXPECT_EQ(M.*z.Profile().x0, tk::CInt(0.5 * z.Pic().ScaleWidth()));
    }
}

TEST(ZoomWindows, CloseHidesAndSwitchesOff) {
    ZoomRig rig;
    TWINSUN1& M = rig.M;
    ViewWindow& helio = rig.app->View(ViewKind::Helio);
    helio.Mnu_Geo->setChecked(true);
    ZoomWindow& z = rig.Shown(ZoomKind::Lighter);
    z.Mnu_Close_Click();
    EXPECT_FALSE(z.isVisible());
    EXPECT_FALSE(M.LighterWindowOn);
    EXPECT_TRUE(M.HeavierWindowOn);
    EXPECT_FALSE(helio.Mnu_Geo->isChecked());
    EXPECT_TRUE(rig.app->ZoomExists(ZoomKind::Lighter));  // the menu only hides it
    // Hidden or gone, a window is not stepped.
    const QImage before = Image(z);
    M.LighterWindowSatX = Integer(M.LighterWindowSatX + 40);
    StepZoomWindows(*rig.app);
    EXPECT_EQ(Image(z), before);
}

// Closed from its title bar, a zoom window is destroyed; the next use makes
// it again, at its default place and size.
TEST(ZoomWindows, ClosedFromTheTitleBarComesBackAtItsDefaultPlace) {
    ZoomRig rig;
    TWINSUN1& M = rig.M;
    ViewWindow& cen = rig.app->View(ViewKind::Cen);
    cen.Mnu_Hel->setChecked(true);
    ZoomWindow& z = rig.Shown(ZoomKind::Heavier);
    z.MoveTwips(300, 400, 4000, 4000);
    Settle();
    QPointer<ZoomWindow> old(&z);
    z.close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(old.isNull());
    EXPECT_FALSE(rig.app->ZoomExists(ZoomKind::Heavier));
    EXPECT_FALSE(M.HeavierWindowOn);
    EXPECT_FALSE(cen.Mnu_Hel->isChecked());
    // The views' tick does not bring it back.
    StepZoomWindows(*rig.app);
    MarkZoomWindows(*rig.app);
    EXPECT_FALSE(rig.app->ZoomExists(ZoomKind::Heavier));

    M.HeavierWindowOn = true;
    ZoomWindow& again = rig.Shown(ZoomKind::Heavier);
    const double tol = 2 * tk::TwipsPerPixelX();
    EXPECT_NEAR(again.LeftTwips(), 0.65 * M.ScreenWidthTwips, tol);
    EXPECT_NEAR(again.TopTwips(), 0.05 * M.ScreenHeightTwips, tol);
    EXPECT_NEAR(again.WidthTwips(), 0.3 * M.ScreenWidthTwips, tol);
    EXPECT_EQ(again.Pic().BackColor(), M.BackgroundColor);
    EXPECT_EQ(again.Caption().rfind("Frame of Heavier Star (", 0), 0u);
}

// The heavier star's redraw shows a hidden window; the lighter star's does not.
TEST(ZoomWindows, OnlyTheHeavierStarsRedrawShowsItsWindow) {
    ZoomRig rig;
    ZoomWindow& geo = rig.app->LighterZoom();
    ZoomWindow& hel = rig.app->HeavierZoom();
    geo.RedrawWindow();
    hel.RedrawWindow();
    EXPECT_FALSE(geo.isVisible());
    EXPECT_TRUE(hel.isVisible());
    EXPECT_TRUE(hel.WindowPlaced);
}

TEST(ZoomWindows, EndOfRunDrawsTheFinalDiscInTheWindowOfTheStarHit) {
    ZoomRig rig;
    TWINSUN1& M = rig.M;
    ZoomWindow& geo = rig.Shown(ZoomKind::Lighter);
    ZoomWindow& hel = rig.Shown(ZoomKind::Heavier);
    const QImage helBefore = Image(hel);
    M.HitLighter = true;
    EndRunZoomWindows(*rig.app);
    EXPECT_EQ(geo.Pic().Point(M.LighterWindowSatX, M.LighterWindowSatY), M.SatColor);
    EXPECT_FALSE(geo.DrawnPlanet().has_value());
    EXPECT_EQ(Image(hel), helBefore);
}

}  // namespace
}  // namespace twinsun
