// The view windows as the user meets them: the start in the heliocentric
// view, switching views with the run kept, the View menu's pause, Dark Sky,
// minimising, the least size and the stacked pictures, the help items.
#include <gtest/gtest.h>

#include <QMenuBar>
#include <string>

#include "tests/multiorb/views_support.h"
#include "toolkit/QtPlatform.h"

namespace multiorb {
namespace {

using testing::Name;
using testing::Settle;
using testing::ViewRig;

std::string Text(const QAction* a) { return a->text().toStdString(); }

TEST(MultiorbWindows, StartsInTheHeliocentricViewReadyToGo) {
    ViewRig rig;
    MULTIORB& M = rig.M;
    ViewWindow& v = rig.app->View(FrameWindow::Helio);
    EXPECT_TRUE(v.isVisible());
    EXPECT_EQ(v.Caption(), " Multiorb  --  Heliocentric Frame");
    EXPECT_EQ(M.FrameCode, 1);
    EXPECT_EQ(M.PlanetCount, 3);
    EXPECT_EQ(v.HelpContext, 9);
    EXPECT_EQ(v.Timer1->Interval(), 20);
    EXPECT_TRUE(v.Command_Go->isEnabled());
    EXPECT_EQ(v.Command_Go->text().toStdString(), "&Go");
    EXPECT_EQ(v.Label_Years->Caption(), "0");
    EXPECT_FALSE(v.Running);
    // The start-up placed it: 0.6 of the screen's width.
    EXPECT_NEAR(v.WidthTwips(), 0.6 * 19200, 30);
    // Every view exists, hidden, once the colours are set.
    for (FrameWindow w : AllFrameWindows) {
        SCOPED_TRACE(Name(w));
        ASSERT_TRUE(rig.app->ViewExists(w));
        EXPECT_EQ(rig.app->View(w).isVisible(), w == FrameWindow::Helio);
    }
    // The picture shows the default system: its title in white, the star in
    // its fill colour at the origin.
    tk::Picture& pic = *v.Picture_Helio;
    int starPixels = 0;
    for (int dy = -4; dy <= 4; ++dy)
        for (int dx = -4; dx <= 4; ++dx)
            starPixels += pic.Point(v.Fit.OriginX + dx, v.Fit.OriginY + dy) == M.BodyFillColor[0];
    EXPECT_GT(starPixels, 40);
    EXPECT_NEAR(M.ViewScale, 0.5 * std::min(pic.ScaleWidth(), pic.ScaleHeight()) / 4.0994 * 1.5625,
                0.01);
    // The hand-overs stand disabled while their windows are not installed;
    // the zoom is the view's own.
    EXPECT_FALSE(v.Mnu_Examples->isEnabled());
    EXPECT_FALSE(v.Mnu_Input->isEnabled());
    EXPECT_TRUE(v.Mnu_In->isEnabled());
}

// Every View item shows its window and leaves FrameCode naming it; the run
// goes on in the other frame from where it stood.
TEST(MultiorbWindows, ViewItemsSwitchFramesAndKeepTheRun) {
    ViewRig rig;
    MULTIORB& M = rig.M;
    ViewWindow& helio = rig.Enter(FrameWindow::Helio);
    helio.Command_Go_Click();
    for (int t = 0; t < 120; ++t) helio.AdvanceTick();
    helio.Mnu_View_Click();  // opening the menu pauses
    EXPECT_FALSE(helio.Running);
    EXPECT_EQ(helio.Command_Go->text().toStdString(), "&Go");

    for (FrameWindow w : AllFrameWindows) {
        ViewWindow& from = rig.Enter(w);
        const ViewProfile& row = from.Profile();
        ASSERT_EQ(from.ViewItems.size(), 5u);
        for (size_t i = 0; i < 5; ++i) {
            const FrameWindow target = FrameWindow(row.viewItems[i].target);
            SCOPED_TRACE(std::string(Name(w)) + " -> " + Name(target));
            rig.Enter(w);
            from.ViewItems[i]->trigger();
            Settle();
            ViewWindow& to = rig.app->View(target);
            EXPECT_EQ(M.FrameCode, ProfileOf(target).frameCode);
            EXPECT_FALSE(from.isVisible());
            EXPECT_TRUE(to.isVisible());
            EXPECT_EQ(Text(from.ViewItems[i]), row.viewItems[i].caption);
        }
    }
    EXPECT_EQ(M.TickCount, 120);
    ViewWindow& geo = rig.Enter(FrameWindow::Geo);
    EXPECT_EQ(geo.Caption(), " Multiorb  --  Geocentric Frame");
    geo.Command_Go_Click();
    geo.AdvanceTick();
    EXPECT_EQ(M.TickCount, 121);
}

TEST(MultiorbWindows, TheViewMenuRestartsARunWithNoPlanetLeft) {
    ViewRig rig;
    MULTIORB& M = rig.M;
    rig.Load({{0.005, 0.02, 0, 1, -90, 0.05}});
    ViewWindow& v = rig.Enter(FrameWindow::Center);
    v.Command_Go_Click();
    v.AdvanceTick();
    ASSERT_EQ(M.PlanetCount, 0);
    EXPECT_FALSE(v.Running);
    v.Mnu_View_Click();
    EXPECT_EQ(M.PlanetCount, 1);
    EXPECT_EQ(M.TickCount, 0);
    EXPECT_TRUE(v.Command_Go->isEnabled());
}

// Dark Sky recolours the present state; after a merge it goes back to the
// start with every planet.
TEST(MultiorbWindows, DarkSky) {
    ViewRig rig;
    MULTIORB& M = rig.M;
    ViewWindow& v = rig.Enter(FrameWindow::HelCen);
    for (int t = 0; t < 940; ++t) v.AdvanceTick();
    ASSERT_EQ(v.Label_Years->Caption(), "1");
    v.Mnu_Dark->trigger();
    EXPECT_FALSE(M.DarkSkyOn);
    EXPECT_EQ(M.BackgroundColor, 0xFFFFFFu);
    EXPECT_EQ(M.TickCount, 940);
    EXPECT_EQ(v.Picture_Helio->ForeColor, 0x000000u);
    EXPECT_EQ(v.Picture_Center->Point(2, v.Fit.PictureHeight - 2), 0xFFFFFFu);
    rig.Collide(1, 2);
    v.AdvanceTick();
    ASSERT_EQ(M.PlanetCount, 2);
    v.Mnu_Dark->trigger();
    EXPECT_TRUE(M.DarkSkyOn);
    EXPECT_EQ(M.PlanetCount, 3);
    EXPECT_EQ(M.TickCount, 0);
    EXPECT_EQ(v.Label_Years->Caption(), "0");
    EXPECT_EQ(M.BackgroundColor, 0x000000u);
}

TEST(MultiorbWindows, MinimisingPausesAndRestoringDoesNotResume) {
    ViewRig rig;
    ViewWindow& v = rig.Enter(FrameWindow::CenGeo);
    v.Command_Go_Click();
    v.SetState(tk::WindowState::Minimized);
    Settle();
    EXPECT_FALSE(v.Running);
    v.SetState(tk::WindowState::Normal);
    Settle();
    EXPECT_FALSE(v.Running);
}

// A two-picture window taller than wide stacks its pictures; both keep one
// size, the fit follows it.
TEST(MultiorbWindows, PicturesSideBySideOrStacked) {
    ViewRig rig;
    for (FrameWindow w : {FrameWindow::HelCen, FrameWindow::HelGeo, FrameWindow::CenGeo}) {
        SCOPED_TRACE(Name(w));
        ViewWindow& v = rig.Enter(w, 1100, 600);
        tk::Picture* a = v.Pics[0].pic;
        tk::Picture* b = v.Pics[1].pic;
        EXPECT_EQ(a->y(), b->y());
        EXPECT_GT(b->x(), a->x() + a->width());
        EXPECT_EQ(a->size(), b->size());
        v.resize(600, 1000);
        Settle();
        EXPECT_EQ(a->x(), b->x());
        EXPECT_GT(b->y(), a->y() + a->height());
        EXPECT_EQ(a->size(), b->size());
        EXPECT_EQ(v.Fit.PictureWidth, b->width());
    }
}

TEST(MultiorbWindows, HelpOpensTheTopicsOfItsItems) {
    ViewRig rig;
    int asked = 0;
    tk::Hooks().showHelp = [&](int context) { asked = context; };
    for (FrameWindow w : AllFrameWindows) {
        SCOPED_TRACE(Name(w));
        ViewWindow& v = rig.Enter(w);
        v.Command_Go_Click();
        v.Mnu_Physics->trigger();
        EXPECT_FALSE(v.Running);
        EXPECT_EQ(asked, w == FrameWindow::HelCen ? 100 : 9);
        v.Mnu_How->trigger();
        EXPECT_EQ(asked, 100);
        EXPECT_EQ(Text(v.Mnu_About), "&About");
    }
    tk::Hooks().showHelp = nullptr;
}

}  // namespace
}  // namespace multiorb
