// moonpair's frame drawing and zoom windows: the end of a run, the titles,
// the extents each view widens, the tick limits, the trace colours of a
// static redraw, the planet without rays, and the zoom windows' symbols,
// scales and axes.
#include <gtest/gtest.h>

#include <string>

#include "moonpair/MoonpairWindows.h"
#include "tests/moonpair/views_support.h"
#include "toolkit/platform.h"

namespace moonpair {
namespace {

using testing::Images;
using testing::Name;
using twinsun::AllViews;
using MoonpairDrawing = testing::MoonpairTest;
using MoonpairZoomWindows = testing::MoonpairTest;
using twinsun::ViewKind;
using twinsun::ViewWindow;
using twinsun::ZoomWindow;

enum class End { Planet, Star, Far };

// The satellite put where the next tick ends the run.
void PlaceForEnd(MOONPAIRL& M, End e) {
    const double HF = M.HeavierFraction, LF = M.LighterFraction;
    switch (e) {
        case End::Planet:
            M.SatX = HF * M.PairX + 0.005;
            M.SatY = HF * M.PairY;
            M.SatVX = HF * M.PairVX;
            M.SatVY = HF * M.PairVY;
            break;
        case End::Star:
            M.SatX = -LF * M.PairX + 0.005;
            M.SatY = -LF * M.PairY;
            M.SatVX = -LF * M.PairVX;
            M.SatVY = -LF * M.PairVY;
            break;
        case End::Far:
            M.SatX = 25;
            M.SatY = 0;
            break;
    }
}

TEST_F(MoonpairDrawing, EndOfTheRun) {
    struct Case {
        ViewKind view;
        End end;
        const char* text;
        bool titleKept;  // the message stands under the title
    } cases[] = {
        {ViewKind::Cen, End::Planet, "The satellite reached the surface of the planet ...", true},
        {ViewKind::Cen, End::Star, "The satellite reached the surface of the star ...", true},
        {ViewKind::HelCen, End::Far, "The satellite has gone very far ... ", true},
        {ViewKind::Helio, End::Star, "The satellite reached the surface of the star ...", false},
        {ViewKind::HelGeo, End::Far, "The satellite has gone very far ... ", false},
        {ViewKind::GeoCen, End::Planet, "The satellite reached the surface of the planet ...",
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(Name(c.view)) + " " + c.text);
        rig.Restart();
        M.StarsOn = false;
        M.SoundsOn = false;
        M.DarkSkyOn = false;  // the end colour is not the XOR pen's
        M.ApplySkyColors();
        ASSERT_NE(M.EndRingColor, M.XorPenColor);
        ViewWindow& v = rig.Enter(c.view, 900, 640);
        const bool zoom = c.view == ViewKind::Cen && c.end == End::Planet;
        if (zoom) {
            M.LighterWindowOn = true;
            rig.app->LighterZoom().ShowWindow();
            testing::Settle();
        }
        tk::Picture& first = *v.Pictures()[0];
        const int h = int(first.TextHeight("R"));
        const QImage before = first.ScreenImage().copy();
        v.Command_Go_Click();
        PlaceForEnd(M, c.end);
        v.AdvanceTick();
        EXPECT_FALSE(v.Running);
        EXPECT_EQ(v.EndMessage(), c.text);
        const QImage after = first.ScreenImage();
        EXPECT_EQ(before.copy(0, 0, before.width(), h) == after.copy(0, 0, after.width(), h),
                  c.titleKept);
        // The final disc outlined in the end colour, its ring round it.
        for (const twinsun::Panel& p : v.Panels) {
            const int x = p.SatPos.x, y = p.SatPos.y;
            const int m = M.SatRingPx + 1;
            if (y < 3 * h || y > p.pic->ScaleHeight() - m || x < m ||
                x > p.pic->ScaleWidth() - m)
                continue;  // under the message, or out of the picture
            EXPECT_EQ(p.pic->Point(x, y), M.SatColor);
            EXPECT_EQ(p.pic->Point(x + M.SatRadiusPx, y), M.EndRingColor);
            EXPECT_EQ(p.pic->Point(x + M.SatRingPx, y), M.EndRingColor);
        }
        if (zoom) {
            tk::Picture& pic = rig.app->LighterZoom().Pic();
            const int x = M.LighterWindowSatX, y = M.LighterWindowSatY;
            EXPECT_EQ(pic.Point(x, y), M.SatColor);
            EXPECT_EQ(pic.Point(x + M.SatRadiusPx, y), M.EndRingColor);
            rig.app->LighterZoom().hide();
            M.LighterWindowOn = false;
        }
        v.hide();
    }
}

TEST_F(MoonpairDrawing, Titles) {
    for (ViewKind k : {ViewKind::Helio, ViewKind::Planet, ViewKind::Cen}) {
        SCOPED_TRACE(Name(k));
        const char* frame = k == ViewKind::Helio    ? "Heliocentric"
                            : k == ViewKind::Planet ? "Geocentric"
                                                    : "Center-of-Mass";
        ViewWindow& v = rig.Enter(k);
        EXPECT_EQ(v.PanelTitle(0),
                  std::string("Motion in the ") + frame + " Reference Frame (m/M = 0.33)");
        EXPECT_TRUE(v.Pictures()[0]->Font().bold);  // it fits the panel
    }
    ViewWindow& helGeo = rig.Enter(ViewKind::HelGeo, 900, 640);
    EXPECT_EQ(helGeo.PanelTitle(1),
              "Motion in the Geocentric Reference Frame (" +
                  tk::Format(Single(M.LighterPanelScale / M.HeavierPanelScale), "0.0#") +
                  " : 1)");
    ViewWindow& geoCen = rig.Enter(ViewKind::GeoCen, 900, 640);
    EXPECT_EQ(geoCen.PanelTitle(0),
              "Motion in the Geocentric Reference Frame (" +
                  tk::Format(Single(M.LighterPanelScale / M.ComPanelScale), "0.00") + " : 1)");
}

// Each view widens only the extents of the frames its panels show.
TEST_F(MoonpairDrawing, EachViewWidensItsOwnFrames) {
    struct Box {
        Single maxX, maxY, minX, minY;
        bool operator==(const Box&) const = default;
    };
    auto boxes = [&] {
        return std::array<Box, 3>{
            Box{M.HeavierFrameMaxX, M.HeavierFrameMaxY, M.HeavierFrameMinX, M.HeavierFrameMinY},
            Box{M.LighterFrameMaxX, M.LighterFrameMaxY, M.LighterFrameMinX, M.LighterFrameMinY},
            Box{M.ComFrameMaxX, M.ComFrameMaxY, M.ComFrameMinX, M.ComFrameMinY}};
    };
    for (ViewKind k : AllViews) {
        SCOPED_TRACE(Name(k));
        rig.Restart();
        ViewWindow& v = rig.Enter(k, 900, 640);
        // Collapsed to the start, so every tick widens a box it may widen.
        M.HeavierFrameMaxX = M.HeavierFrameMinX = Single(M.SatHeavierX);
        M.HeavierFrameMaxY = M.HeavierFrameMinY = Single(M.SatHeavierY);
        M.LighterFrameMaxX = M.LighterFrameMinX = Single(M.SatLighterX);
        M.LighterFrameMaxY = M.LighterFrameMinY = Single(M.SatLighterY);
        M.ComFrameMaxX = M.ComFrameMinX = Single(M.SatX);
        M.ComFrameMaxY = M.ComFrameMinY = Single(M.SatY);
        const auto before = boxes();
        v.Command_Go_Click();
        for (int i = 0; i < 200; ++i) v.AdvanceTick();
        v.Command_Go_Click();
        const auto after = boxes();
        bool shown[3] = {false, false, false};
        for (const twinsun::Panel& p : v.Panels) shown[int(p.kind)] = true;
        for (int f = 0; f < 3; ++f) EXPECT_EQ(before[f] == after[f], !shown[f]) << "frame " << f;
        v.hide();
    }
}

// The automatic restart at the first year past 2,000,000 ticks; Form_HelCen
// runs on to 2,000,000,000.
TEST_F(MoonpairDrawing, TickLimits) {
    for (ViewKind k : AllViews) {
        SCOPED_TRACE(Name(k));
        rig.Restart();
        ViewWindow& v = rig.Enter(k, 900, 640);
        M.TickCount = 2001599;  // the last tick of a year
        M.MonthCount = 11;
        M.YearCount = 1667;
        v.AdvanceTick();
        if (k == ViewKind::HelCen) {
            EXPECT_EQ(M.TickCount, 2001600);
            EXPECT_EQ(M.YearCount, 1668);
        } else {
            EXPECT_EQ(M.TickCount, 0);
            EXPECT_EQ(M.YearCount, 0);
        }
        v.hide();
    }
}

// The trace colours a static redraw picks: none in Form_Cen, the satellite's
// and the planet's in Form_Helio, all three in the others.
TEST_F(MoonpairDrawing, StaticRedrawPicksTraceColours) {
    constexpr twinsun::Color kSat = 0x010203, kPlanet = 0x040506, kStar = 0x070809;
    for (ViewKind k : AllViews) {
        SCOPED_TRACE(Name(k));
        ViewWindow& v = rig.Enter(k, 900, 640);
        M.YearCount = 3;
        M.SatTraceColor = kSat;
        M.LighterTraceColor = kPlanet;
        M.HeavierTraceColor = kStar;
        v.Command_Erase_Click();
        const bool cen = k == ViewKind::Cen, helio = k == ViewKind::Helio;
        EXPECT_EQ(M.SatTraceColor, cen ? kSat : M.TraceColors[3]);
        EXPECT_EQ(M.LighterTraceColor, cen ? kPlanet : M.TraceColors[5]);
        EXPECT_EQ(M.HeavierTraceColor, cen || helio ? kStar : M.TraceColors[5]);
        M.YearCount = 0;
        v.hide();
    }
}

// The planet has no rays, fixed at the origin of its panel either.
TEST_F(MoonpairDrawing, PlanetWithoutRays) {
    rig.Plain();
    ViewWindow& v = rig.Enter(ViewKind::Planet);
    const twinsun::Panel& p = v.Panels[0];
    const int d = M.HeavierRadiusPx + 2;  // within the rays' reach, outside the planet's ring
    ASSERT_LT(M.LighterRingPx, d);
    for (auto [dx, dy] : {std::pair{d, 0}, {-d, 0}, {0, d}, {0, -d}}) {
        SCOPED_TRACE(std::to_string(dx) + "," + std::to_string(dy));
        EXPECT_EQ(p.pic->Point(p.OriginX + dx, p.OriginY + dy), M.BackgroundColor);
    }
}

// A repaint of the centre-of-mass view keeps the run drawn so far.
TEST_F(MoonpairDrawing, CenRepaintKeepsTheRun) {
    ViewWindow& v = rig.Enter(ViewKind::Cen);
    v.Command_Go_Click();
    for (int i = 0; i < 300; ++i) v.AdvanceTick();
    v.Command_Go_Click();
    const QImage ran = v.Pic_Cen->ScreenImage().copy();
    v.Pic_Cen->repaint();
    v.hide();
    v.show();
    testing::Settle();
    EXPECT_TRUE(v.Pic_Cen->ScreenImage() == ran);
    EXPECT_EQ(rig.M.TickCount, 300);
}

// The symbols grow with the square root of the window's scale over the
// reference scale; a reference scale of 0 leaves them at the views' size.
TEST_F(MoonpairZoomWindows, SymbolsFollowTheScale) {
    rig.Enter(ViewKind::Helio);
    ZoomWindow& geo = rig.app->LighterZoom();
    ZoomWindow& hel = rig.app->HeavierZoom();
    geo.ShowWindow();
    hel.ShowWindow();
    testing::Settle();
    const Single view = M.ViewScale;
    ASSERT_GT(view, 0);

    M.LighterWindowScale = 4 * view;
    geo.RedrawWindow();
    EXPECT_EQ(M.LighterWindowRadiusPx, 2 * M.LighterRadiusPx);
    EXPECT_EQ(M.LighterWindowRingPx, 2 * M.LighterRadiusPx + 1);
    EXPECT_EQ(geo.windowTitle().toStdString(), "Geocentric Frame (4.0 : 1)");
    geo.Mnu_In_Click();  // x 1.25
    EXPECT_EQ(M.LighterWindowRadiusPx, tk::CInt(M.LighterRadiusPx * std::sqrt(5.0)));

    M.HeavierWindowScale = view / 4;
    hel.RedrawWindow();
    EXPECT_EQ(M.HeavierWindowRadiusPx, tk::CInt(M.HeavierRadiusPx * 0.5));
    EXPECT_EQ(M.HeavierWindowCorePx, tk::CInt(0.5 * M.HeavierWindowRadiusPx));
    EXPECT_EQ(hel.windowTitle().toStdString(), "Heliocentric Frame (0.25 : 1)");

    // The reference scale by the chosen view.
    auto& mgeo = dynamic_cast<MoonpairZoom&>(geo);
    auto& mhel = dynamic_cast<MoonpairZoom&>(hel);
    M.LighterPanelScale = 11;
    M.HeavierPanelScale = 22;
    M.ComPanelScale = 33;
    M.HelioViewChosen = false;
    M.GeoCenViewChosen = true;
    EXPECT_EQ(mgeo.ReferenceScale(), 33);
    EXPECT_EQ(mhel.ReferenceScale(), 22);
    M.HeavierPanelScale = 0.4f;  // rounds to 0
    EXPECT_EQ(mhel.ReferenceScale(), view);
    M.GeoCenViewChosen = false;
    M.HelGeoViewChosen = true;
    EXPECT_EQ(mgeo.ReferenceScale(), 11);
    EXPECT_EQ(mhel.ReferenceScale(), 0.4f);

    // A reference scale of 0: the views' size, nothing infinite.
    M.HelGeoViewChosen = false;
    M.HelioViewChosen = true;
    M.ViewScale = 0;
    geo.RedrawWindow();
    hel.RedrawWindow();
    EXPECT_EQ(M.LighterWindowRadiusPx, M.LighterRadiusPx);
    EXPECT_EQ(M.HeavierWindowRadiusPx, M.HeavierRadiusPx);
    M.ViewScale = view;
}

// The planet's window: the scale from the distance to the star whenever the
// satellite is at the planet, kept when that distance is 0 too; unbroken
// axes through a planet without rays. The star's window: rays in the
// star's colour.
TEST_F(MoonpairZoomWindows, ScaleAxesAndSymbols) {
    rig.Plain();
    rig.Enter(ViewKind::Helio);
    ZoomWindow& geo = rig.app->LighterZoom();
    geo.ShowWindow();
    testing::Settle();

    M.LighterDistance = 0.005;
    M.HeavierDistance = 0.05;  // twinsun's rule keeps the scale here
    geo.ScaleWindow();
    EXPECT_FLOAT_EQ(M.LighterWindowScale,
                    Single(M.HeavierFraction * 0.7 * M.LighterWindowHeight / 0.05));
    const Single kept = M.LighterWindowScale;
    M.HeavierDistance = 0;
    geo.ScaleWindow();
    EXPECT_EQ(M.LighterWindowScale, kept);

    rig.Restart();
    rig.Plain();
    rig.Enter(ViewKind::Helio);
    geo.ScaleWindow();
    geo.RedrawWindow();
    const int x0 = M.LighterWindowX0, y0 = M.LighterWindowY0, r = M.LighterWindowRingPx + 2;
    for (auto [dx, dy] : {std::pair{r, 0}, {-r, 0}, {0, r}, {0, -r}})
        EXPECT_EQ(geo.Pic().Point(x0 + dx, y0 + dy), 0x808000u) << dx << "," << dy;

    ZoomWindow& hel = rig.app->HeavierZoom();
    hel.ShowWindow();
    hel.ScaleWindow();
    hel.RedrawWindow();
    const int R = M.HeavierWindowRadiusPx;
    EXPECT_EQ(hel.Pic().Point(M.HeavierWindowX0 + R + 2, M.HeavierWindowY0), M.HeavierBodyColor);
}

}  // namespace
}  // namespace moonpair
