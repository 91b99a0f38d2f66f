// The views' display options, zoom and osculating orbits: the Options and
// Zoom menus as a user triggers them, pixels of the views and zoom windows.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "tests/twinsun/views_support.h"
#include "toolkit/platform.h"
#include "twinsun/ZoomWindow.h"

namespace twinsun {
namespace {

using testing::Frame;
using testing::Images;
using testing::Name;
using testing::Planet;
using testing::Settle;
using testing::SizeFor;
using testing::ViewRig;

ViewWindow& EnterPlain(ViewRig& rig, ViewKind k) {
    TWINSUN1& M = rig.M;
    M.StarsOn = false;
    M.TracesOn = false;
    M.MarksPerRevolution = 0;
    const QSize s = SizeFor(k);
    return rig.Enter(k, s.width(), s.height());
}

// The zoom windows switched on from the view's items, as a user does.
void ShowZoomWindows(ViewWindow& v) {
    for (QAction* item : {v.Mnu_Geo, v.Mnu_Hel}) {
        ASSERT_FALSE(item->isChecked());
        item->trigger();
    }
    Settle();
}

QImage ZoomImage(TwinsunApp& app, ZoomKind k) { return app.Zoom(k).Pic().ScreenImage().copy(); }

// Pixels that differ between two pictures outside the given rectangles.
int DiffersOutside(const QImage& a, const QImage& b, const std::vector<QRect>& skip = {}) {
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            if (a.pixel(x, y) == b.pixel(x, y)) continue;
            bool skipped = false;
            for (const QRect& r : skip) skipped = skipped || r.contains(x, y);
            n += !skipped;
        }
    return n;
}

// What a zoom window draws anew at every redraw but not between: the title
// strip (its ratio follows the view's scale), the star (its size follows the
// view's glyphs; an orbit's axis may cross it), and the planet now on it.
std::vector<QRect> ZoomFixedParts(TwinsunApp& app, ZoomKind k) {
    const TWINSUN1& M = app.M;
    ZoomWindow& z = app.Zoom(k);
    const ZoomProfile& p = z.Profile();
    std::vector<QRect> out{QRect(0, 0, z.Pic().width(), 21),
                           QRect(M.*p.x0 - 30, M.*p.y0 - 30, 61, 61)};
    if (z.DrawnPlanet()) {
        const int r = z.DrawnPlanet()->satRing + 2;
        out.emplace_back(z.DrawnPlanet()->x - r, z.DrawnPlanet()->y - r, 2 * r + 1, 2 * r + 1);
    }
    return out;
}

int CountColor(const QImage& img, tk::Color c) {
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QRgb p = img.pixel(x, y);
            n += tk::RGB(qRed(p), qGreen(p), qBlue(p)) == c;
        }
    return n;
}

// Three Zoom In then three Zoom Out give the scales back (within Single
// rounding) and the zoom windows' captions as they were; in between the
// glyphs stay within 8 ... 12 and the zoom leaves the outer ring inside.
TEST(TwinsunViewOptions, ZoomInThenOutGivesTheScaleBack) {
    tk::ScopedDialogs dlg;
    for (ViewKind k : AllViews) {
        SCOPED_TRACE(Name(k));
        ViewRig rig;
        TWINSUN1& M = rig.M;
        ViewWindow& v = EnterPlain(rig, k);
        const bool single = !v.Profile().twoPanel;
        if (single) ShowZoomWindows(v);
        std::vector<Single> before;
        for (const Panel& p : v.Panels) before.push_back(*p.scale);
        const std::string geo = single ? rig.app->LighterZoom().Caption() : "";
        const std::string hel = single ? rig.app->HeavierZoom().Caption() : "";
        if (single) {
            EXPECT_EQ(hel.rfind("Frame of Heavier Star (", 0), 0u) << hel;
        }

        for (int i = 0; i < 3; ++i) v.Mnu_In->trigger();
        for (size_t i = 0; i < v.Panels.size(); ++i)
            EXPECT_NEAR(*v.Panels[i].scale, before[i] * 1.953125, before[i] * 1e-5);
        EXPECT_LE(M.HeavierRadiusPx, 12);
        EXPECT_GE(M.HeavierRadiusPx, 8);
        EXPECT_EQ(M.HeavierRingPx, M.HeavierRadiusPx - 1);
        if (single) {
            // The ratio to the view's scale has changed in the caption.
            EXPECT_NE(rig.app->HeavierZoom().Caption(), hel);
            EXPECT_NE(rig.app->LighterZoom().Caption(), geo);
        }

        for (int i = 0; i < 3; ++i) v.Mnu_Out->trigger();
        for (size_t i = 0; i < v.Panels.size(); ++i)
            EXPECT_NEAR(*v.Panels[i].scale, before[i], before[i] * 1e-6);
        if (single) {
            EXPECT_EQ(rig.app->LighterZoom().Caption(), geo);
            EXPECT_EQ(rig.app->HeavierZoom().Caption(), hel);
        }
        v.hide();
    }
}

// Zoomed far in, the bodies leave the picture by millions of pixels: their
// positions stay clamped to the 16-bit range and the run goes on drawing.
TEST(TwinsunViewOptions, FarZoomKeepsPixelPositionsInRange) {
    tk::ScopedDialogs dlg;
    for (ViewKind k : {ViewKind::Helio, ViewKind::GeoCen}) {
        SCOPED_TRACE(Name(k));
        ViewRig rig;
        TWINSUN1& M = rig.M;
        ViewWindow& v = EnterPlain(rig, k);
        if (!v.Profile().twoPanel) ShowZoomWindows(v);
        for (int i = 0; i < 60; ++i) v.Mnu_In->trigger();
        EXPECT_GT(*v.Panels[0].scale, 1e7);
        EXPECT_EQ(M.HeavierRadiusPx, 12);
        EXPECT_EQ(v.ViewInfluencePx, 32767);
        v.Command_Go_Click();
        for (int i = 0; i < 30; ++i) v.AdvanceTick();
        v.Command_Go_Click();
        for (const Panel& p : v.Panels)
            for (PixelPos q : {p.SatPos, p.LighterPos, p.HeavierPos}) {
                EXPECT_LE(std::abs(q.x), 30000);
                EXPECT_LE(std::abs(q.y), 30000);
            }
        EXPECT_TRUE(std::abs(v.Panels[0].SatPos.x) == 30000 ||
                    std::abs(v.Panels[0].SatPos.y) == 30000);
        v.hide();
    }
}

// Zoom, Rescale and a resize that turns the panels, all in the middle of a
// run: every XOR glyph is erased at the size and place it was drawn, so
// after more ticks the views and the zoom windows equal their pictures
// drawn afresh at the state reached, pixel for pixel.
TEST(TwinsunViewOptions, ZoomAndResizeDuringARunLeaveNoGhost) {
    tk::ScopedDialogs dlg;
    for (ViewKind k : {ViewKind::Helio, ViewKind::Cen, ViewKind::HelGeo, ViewKind::GeoCen}) {
        SCOPED_TRACE(Name(k));
        ViewRig rig;
        TWINSUN1& M = rig.M;
        M.OsculatingOrbitOn = false;
        M.StarsOn = false;
        M.TracesOn = false;
        M.MarksPerRevolution = 0;
        const bool single = !ProfileOf(k).twoPanel;
        // A small view: its zooms change the glyph sizes the zoom windows
        // share with it.
        ViewWindow& v = single ? rig.Enter(k, 440, 520) : rig.Enter(k, 1000, 900);
        if (single) ShowZoomWindows(v);
        const Integer satR = M.SatRadiusPx;
        v.Command_Go_Click();
        auto ticks = [&] {
            for (int i = 0; i < 60; ++i) v.AdvanceTick();
        };
        ticks();
        v.Mnu_In->trigger();
        ticks();
        v.Mnu_Out->trigger();
        v.Mnu_Out->trigger();
        if (k == ViewKind::Helio) {
            EXPECT_NE(M.SatRadiusPx, satR);
        }
        ticks();
        const bool portrait = M.PortraitLayout;
        // Single-panel views turn wide; two-panel views stack their panels.
        if (single)
            v.resize(1100, 460);
        else
            v.resize(700, 1000);
        Settle();
        EXPECT_NE(M.PortraitLayout, portrait);
        ticks();
        v.Mnu_Rescale->trigger();
        ticks();
        v.Command_Go_Click();
        ASSERT_FALSE(M.HitLighter || M.HitHeavier || M.GoneFar);
        ASSERT_GT(M.TickCount, 250);

        const auto ran = Images(v);
        QImage zoomRan[2];
        if (single)
            for (ZoomKind z : {ZoomKind::Lighter, ZoomKind::Heavier})
                zoomRan[int(z)] = ZoomImage(*rig.app, z);
        v.DrawStaticFigure();
        const auto fresh = Images(v);
        for (size_t i = 0; i < ran.size(); ++i) EXPECT_TRUE(ran[i] == fresh[i]) << "panel " << i;
        // The zoom windows, redrawn, differ only in the parts every redraw
        // renews; no planet is left where it was.
        if (single) {
            for (ZoomKind z : {ZoomKind::Lighter, ZoomKind::Heavier}) {
                const auto fixed = ZoomFixedParts(*rig.app, z);
                rig.app->Zoom(z).RedrawWindow();
                EXPECT_EQ(DiffersOutside(zoomRan[int(z)], ZoomImage(*rig.app, z), fixed), 0)
                    << "zoom window " << int(z);
            }
        }
        v.hide();
    }
}

// Dark Sky off: the light colour set, applied to every view's pictures and
// to the zoom windows, which are redrawn white; on again, black.
TEST(TwinsunViewOptions, DarkSkyOffGivesWhitePictures) {
    tk::ScopedDialogs dlg;
    ViewRig rig;
    TWINSUN1& M = rig.M;
    ViewWindow& v = EnterPlain(rig, ViewKind::Helio);
    ShowZoomWindows(v);
    ASSERT_TRUE(v.Mnu_Dark->isChecked());

    v.Mnu_Dark->trigger();
    EXPECT_FALSE(M.DarkSkyOn);
    EXPECT_EQ(M.BackgroundColor, 0xFFFFFFu);
    for (ViewKind k : AllViews)
        for (tk::Picture* p : rig.app->View(k).Pictures()) {
            EXPECT_EQ(p->BackColor(), 0xFFFFFFu) << Name(k);
            EXPECT_EQ(p->ForeColor, 0x000000u) << Name(k);
        }
    const QImage view = Images(v)[0];
    EXPECT_GT(CountColor(view, 0xFFFFFF), view.width() * view.height() * 9 / 10);
    // The title in the foreground colour.
    const int strip = int(v.Pic_Helio->TextHeight("R")) + 3;
    EXPECT_GT(CountColor(view.copy(0, 0, 300, strip), 0x000000), 50);
    for (ZoomKind z : {ZoomKind::Lighter, ZoomKind::Heavier}) {
        ZoomWindow& w = rig.app->Zoom(z);
        EXPECT_EQ(w.Pic().BackColor(), 0xFFFFFFu);
        const QImage img = ZoomImage(*rig.app, z);
        EXPECT_GT(CountColor(img, 0xFFFFFF), img.width() * img.height() * 8 / 10);
        EXPECT_GT(CountColor(img, 0x808000), 100) << "the axes were redrawn";
    }

    v.Mnu_Dark->trigger();
    EXPECT_TRUE(M.DarkSkyOn);
    EXPECT_GT(CountColor(Images(v)[0], 0x000000), view.width() * view.height() * 9 / 10);
    EXPECT_GT(CountColor(ZoomImage(*rig.app, ZoomKind::Heavier), 0x000000), 1000);
}

// Stars, Osculating Orbit, Traces and Thick Curves only set their flags;
// Bright Head redraws the view and, in a single-panel view, each zoom
// window switched on, showing a hidden heavier-star window again.
TEST(TwinsunViewOptions, TogglesSetTheirFlags) {
    tk::ScopedDialogs dlg;
    ViewRig rig;
    TWINSUN1& M = rig.M;
    ViewWindow& v = EnterPlain(rig, ViewKind::Helio);
    const auto before = Images(v);
    struct Case {
        QAction* item;
        bool TWINSUN1::*flag;
    } cases[] = {{v.Mnu_Stars, &TWINSUN1::StarsOn},
                 {v.Mnu_Oscul, &TWINSUN1::OsculatingOrbitOn},
                 {v.Mnu_Traces, &TWINSUN1::TracesOn}};
    for (const Case& c : cases) {
        const bool was = M.*c.flag;
        ASSERT_EQ(c.item->isChecked(), was);
        c.item->trigger();
        EXPECT_EQ(M.*c.flag, !was) << c.item->text().toStdString();
        c.item->trigger();
        EXPECT_EQ(M.*c.flag, was);
    }
    v.Mnu_Thick->trigger();
    EXPECT_EQ(M.CurveWidth, 2);
    v.Mnu_Thick->trigger();
    EXPECT_EQ(M.CurveWidth, 1);
    EXPECT_TRUE(Images(v)[0] == before[0]) << "nothing redrawn";

    // Bright Head with the heavier star's window on but hidden.
    M.OsculatingOrbitOn = false;
    M.HeavierWindowOn = true;
    rig.app->HeavierZoom().hide();
    v.Mnu_Head->trigger();
    EXPECT_TRUE(M.BrightHead);
    EXPECT_EQ(M.SatFillColor, M.BrightHeadColor);
    // Inside the disc, off the axis through the star.
    EXPECT_EQ(v.Pic_Helio->Point(v.Panels[0].SatPos.x + 2, v.Panels[0].SatPos.y + 2),
              M.BrightHeadColor ^ M.BackgroundColor);
    EXPECT_TRUE(rig.app->HeavierZoom().isVisible());
    EXPECT_FALSE(rig.app->LighterZoom().isVisible());
    v.hide();

    // The two-panel views redraw no zoom window.
    rig.app->HeavierZoom().hide();
    ViewWindow& two = EnterPlain(rig, ViewKind::HelCen);
    two.Mnu_Head->trigger();
    EXPECT_FALSE(M.BrightHead);
    EXPECT_FALSE(rig.app->HeavierZoom().isVisible());
}

// The osculating orbit in the star panels of the static figure: a circular
// start draws its circle in CurveColor, a radial velocity draws nothing,
// centre-of-mass panels never have one.
TEST(TwinsunViewOptions, OsculatingOrbitInTheStarPanels) {
    tk::ScopedDialogs dlg;
    const Planet aroundHeavier{Frame::Heavier, 0.3, 0, 1, 90};
    const Planet radial{Frame::Heavier, 0.3, 0, 1, 0};
    const Planet aroundLighter{};
    struct Case {
        ViewKind view;
        Planet planet;
        std::vector<bool> drawn;  // per panel
    } cases[] = {
        {ViewKind::Helio, aroundHeavier, {true}},
        {ViewKind::Helio, radial, {false}},
        {ViewKind::Planet, aroundLighter, {true}},
        {ViewKind::Cen, aroundHeavier, {false}},
        {ViewKind::HelCen, aroundHeavier, {true, false}},
        {ViewKind::HelGeo, aroundLighter, {false, true}},
        {ViewKind::GeoCen, aroundLighter, {true, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(Name(c.view)) + (c.planet.direction == 0 ? " radial" : ""));
        ViewRig rig(1, c.planet);
        TWINSUN1& M = rig.M;
        ViewWindow& v = EnterPlain(rig, c.view);
        M.OsculatingOrbitOn = false;
        v.DrawStaticFigure();
        const auto without = Images(v);
        M.OsculatingOrbitOn = true;
        v.DrawStaticFigure();
        const auto with = Images(v);
        for (size_t i = 0; i < with.size(); ++i) {
            int curve = 0, other = 0;
            for (int y = 0; y < with[i].height(); ++y)
                for (int x = 0; x < with[i].width(); ++x) {
                    const QRgb a = with[i].pixel(x, y);
                    if (a == without[i].pixel(x, y)) continue;
                    (tk::RGB(qRed(a), qGreen(a), qBlue(a)) == M.CurveColor ? curve : other)++;
                }
            if (c.drawn[i]) {
                // A circle of radius 0.3 (0.24) at the panel's scale.
                const double circumference = 2 * tk::Pi * 0.24 * *v.Panels[i].scale;
                EXPECT_GT(curve, circumference * 0.8) << "panel " << i;
            } else {
                EXPECT_EQ(curve + other, 0) << "panel " << i;
            }
        }
        v.hide();
    }
}

// Go and Pause draw the view's orbits over the running picture with its
// glyphs lifted: paused over a static figure drawn without orbits, the view
// equals its static figure with them, and each zoom window switched on
// beside a single-panel view gets its orbit too.
TEST(TwinsunViewOptions, GoDrawsTheOrbitsUnderTheGlyphs) {
    tk::ScopedDialogs dlg;
    for (ViewKind k : AllViews) {
        SCOPED_TRACE(Name(k));
        ViewRig rig(1, Planet{Frame::Heavier, 0.3, 0, 1, 90});
        TWINSUN1& M = rig.M;
        ViewWindow& v = EnterPlain(rig, k);
        const bool single = !v.Profile().twoPanel;
        if (single) ShowZoomWindows(v);
        v.Command_Go_Click();
        for (int i = 0; i < 150; ++i) v.AdvanceTick();
        M.OsculatingOrbitOn = false;
        v.DrawStaticFigure();
        if (single)
            for (ZoomKind z : {ZoomKind::Lighter, ZoomKind::Heavier})
                rig.app->Zoom(z).RedrawWindow();
        const QImage bare = single ? ZoomImage(*rig.app, ZoomKind::Heavier) : QImage();
        M.OsculatingOrbitOn = true;
        v.Command_Go_Click();  // Pause
        EXPECT_FALSE(v.Running);
        const auto paused = Images(v);
        QImage zoomPaused[2];
        if (single)
            for (ZoomKind z : {ZoomKind::Lighter, ZoomKind::Heavier})
                zoomPaused[int(z)] = ZoomImage(*rig.app, z);
        // The first press (tick 0) left the moment open: the pause records.
        if (single) {
            EXPECT_EQ(M.OsculTick, M.TickCount);
        }

        v.DrawStaticFigure();
        const auto fresh = Images(v);
        for (size_t i = 0; i < fresh.size(); ++i)
            EXPECT_TRUE(paused[i] == fresh[i]) << "panel " << i;
        if (!single) continue;
        EXPECT_GT(CountColor(zoomPaused[1], M.CurveColor), CountColor(bare, M.CurveColor) + 100);
        for (ZoomKind z : {ZoomKind::Lighter, ZoomKind::Heavier}) {
            const auto fixed = ZoomFixedParts(*rig.app, z);
            rig.app->Zoom(z).RedrawWindow();
            EXPECT_EQ(DiffersOutside(zoomPaused[int(z)], ZoomImage(*rig.app, z), fixed), 0)
                << "zoom window " << int(z);
        }
        v.hide();
    }
}

}  // namespace
}  // namespace twinsun
