// moonpair's six views driven as the program drives them: menus, Change
// Step, the Time Marks switch, the osculating orbits at the pause, the Print
// questions, help topics, Restart, Reverse and the zoom-window items.
#include <gtest/gtest.h>

#include <QMenu>
#include <string>
#include <vector>

#include "tests/moonpair/views_support.h"
#include "toolkit/platform.h"

namespace moonpair {
namespace {

using testing::Images;
using testing::Name;
using twinsun::AllViews;
using MoonpairViews = testing::MoonpairTest;
using twinsun::ViewKind;
using twinsun::ViewWindow;
using twinsun::ZoomWindow;

std::vector<std::string> Texts(QMenu* menu) {
    std::vector<std::string> out;
    for (QAction* a : menu->actions()) out.push_back(a->text().toStdString());
    return out;
}

TEST_F(MoonpairViews, MenusOfTheSixViews) {
    const std::vector<std::string> options = {
        "&Dark Sky", "&Stars on the Sky", "&Bright Head", "Time &Marks", "&Osculating Orbit",
        "&Traces", "Thick &Curves", "", "&Reverse Velocities", "C&hange Step ..."};
    for (ViewKind k : AllViews) {
        SCOPED_TRACE(Name(k));
        ViewWindow& v = rig.app->View(k);
        EXPECT_EQ(v.windowTitle().toStdString(), " Moonpair");
        EXPECT_EQ(Texts(v.Mnu_Options), options);
        EXPECT_EQ(v.Mnu_Marks, nullptr);  // a single item, no submenu
        ASSERT_NE(v.Mnu_MarksItem, nullptr);
        EXPECT_TRUE(v.Mnu_MarksItem->isCheckable());
        EXPECT_EQ(v.Mnu_Print->text().toStdString(), k == ViewKind::Cen ? "&Print ..." : "&Print");
        EXPECT_EQ(Texts(v.Mnu_Help),
                  (std::vector<std::string>{"&How To ...", "Help on &Physics", "", "&About ..."}));
        const std::vector<std::string> context =
            k == ViewKind::GeoCen
                ? std::vector<std::string>{"Start / Pause", "Restart", "Erase", "Reverse",
                                           "Settings", "Examples ", "Exit"}
                : std::vector<std::string>{"Start / Pause", "Restart", "Erase", "Reverse",
                                           "Examples", "Settings", "Exit"};
        EXPECT_EQ(Texts(v.Menu_Context), context);
    }
    ViewWindow& helio = rig.app->View(ViewKind::Helio);
    EXPECT_EQ(Texts(helio.Mnu_View), (std::vector<std::string>{"Additional &Window",
                                                                "Add &Geocentric Frame",
                                                                "&Change Frames ..."}));
    EXPECT_EQ(Texts(helio.Mnu_Frames),
              (std::vector<std::string>{"&Geocentric Frame", "&Center-of-Mass Frame", "",
                                        "&Helio- and Geo-", "Helio- and C-of-&Mass",
                                        "C-of-Mass and G&eo-"}));
    EXPECT_EQ(Texts(rig.app->View(ViewKind::HelCen).Mnu_View),
              (std::vector<std::string>{"&Heliocentric Frame", "&Geocentric Frame",
                                        "&Center-of-Mass Frame", "", "Helio- and G&eocentric",
                                        "Geo- and C-of-&Mass "}));

    // The switch: the check into TimeMarksOn; the entry sets the check.
    ViewWindow& v = rig.Enter(ViewKind::Planet);
    EXPECT_TRUE(v.Mnu_MarksItem->isChecked());
    v.Mnu_MarksItem->trigger();
    EXPECT_FALSE(rig.M.TimeMarksOn);
    EXPECT_EQ(rig.M.TicksPerMonth, 100);  // nothing else changes
    EXPECT_EQ(rig.M.MonthsPerYear, 12);
    rig.M.TimeMarksOn = true;
    v.Picture1_GotFocus();
    EXPECT_TRUE(v.Mnu_MarksItem->isChecked());
}

// Change Step: the centre-of-mass view halves and doubles with the floor 32
// and the cap 1024, the others take 1.5 with the floor 50. The substeps
// never become 0 and never pass the 16-bit count.
TEST_F(MoonpairViews, ChangeStepSequences) {
    struct Step {
        Integer ticks, substeps;
        bool increaseOn, decreaseOn;
    };
    struct Case {
        const char* name;
        ViewKind view;
        bool increase;
        Integer ticks, substeps;  // before
        std::vector<Step> steps;
    } cases[] = {
        {"Cen increase", ViewKind::Cen, true, 100, 100,
         {{50, 200, true, true}, {32, 400, false, true}}},
        {"Cen decrease", ViewKind::Cen, false, 100, 100,
         {{200, 50, true, true}, {400, 25, true, true}, {800, 12, true, true},
          {1024, 6, true, false}}},
        {"Cen decrease from one substep", ViewKind::Cen, false, 100, 1, {{200, 1, true, true}}},
        {"Cen increase near the 16-bit limit", ViewKind::Cen, true, 100, 20000,
         {{50, 32767, true, true}}},
        {"HelGeo increase", ViewKind::HelGeo, true, 100, 100,
         {{67, 150, true, true}, {50, 225, false, true}}},
        {"HelCen increase", ViewKind::HelCen, true, 100, 100,
         {{67, 150, true, true}, {50, 225, false, true}}},
        {"Helio decrease", ViewKind::Helio, false, 700, 100, {{1000, 67, true, false}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        rig.Restart();
        ViewWindow& v = rig.Enter(c.view, 900, 640);
        rig.M.TicksPerMonth = c.ticks;
        rig.M.SubstepsPerTick = c.substeps;
        v.SetStepCommandsEnabled(true);
        int n = 0;
        for (const Step& s : c.steps) {
            SCOPED_TRACE(++n);
            if (c.increase)
                v.Mnu_Increase_Click();
            else
                v.Mnu_Decrease_Click();
            EXPECT_EQ(rig.M.TicksPerMonth, s.ticks);
            EXPECT_EQ(rig.M.SubstepsPerTick, s.substeps);
            EXPECT_EQ(v.Mnu_Increase->isEnabled(), s.increaseOn);
            EXPECT_EQ(v.Mnu_Decrease->isEnabled(), s.decreaseOn);
            EXPECT_EQ(rig.M.TickCount, 0);  // restarted
        }
        v.hide();
    }

    // Decrease does not pause a running centre-of-mass view.
    rig.Restart();
    ViewWindow& cen = rig.Enter(ViewKind::Cen);
    cen.SetStepCommandsEnabled(true);
    cen.Command_Go_Click();
    cen.Mnu_Decrease_Click();
    EXPECT_TRUE(cen.Running);
    EXPECT_EQ(cen.Command_Go->text().toStdString(), "&Pause");
    cen.Command_Go_Click();
}

// With the switch off the months and years go on, the trace colours change
// each year, and nothing of a mark is drawn: after a year the pictures equal
// the static figure drawn afresh. Switched on again, the next month puts
// marks.
TEST_F(MoonpairViews, TimeMarksOffDrawsNoMarkButCountsYears) {
    for (ViewKind k : AllViews) {
        SCOPED_TRACE(Name(k));
        rig.Restart();
        M.StarsOn = false;
        M.TracesOn = false;
        M.OsculatingOrbitOn = false;
        M.TimeMarksOn = false;
        ViewWindow& v = rig.Enter(k, 900, 640);
        EXPECT_EQ(testing::CountColor(*v.Pictures()[0], M.MarkFillColor), 0);  // no start mark
        v.Command_Go_Click();
        const int year = M.TicksPerMonth * M.MonthsPerYear;
        for (int i = 0; i < year + 30; ++i) v.AdvanceTick();
        ASSERT_FALSE(M.HitLighter || M.HitHeavier || M.GoneFar);
        EXPECT_EQ(M.YearCount, 1);
        EXPECT_EQ(v.Label_Years->Caption(), "1");
        EXPECT_EQ(M.SatTraceColor, M.TraceColors[1]);
        const auto ran = Images(v);
        v.DrawStaticFigure();
        const auto fresh = Images(v);
        for (size_t i = 0; i < ran.size(); ++i) EXPECT_TRUE(ran[i] == fresh[i]) << "panel " << i;

        M.TimeMarksOn = true;
        for (int i = 0; i < M.TicksPerMonth; ++i) v.AdvanceTick();
        EXPECT_GT(testing::CountColor(*v.Pictures()[0], M.MarkFillColor), 0);
        v.Command_Go_Click();
        v.hide();
    }
}

// Go starts the run and draws nothing; the pause draws the orbits of the
// moment and records it (single-panel views); Go again draws nothing.
TEST_F(MoonpairViews, GoThenPauseDrawsTheOrbitOnce) {
    for (ViewKind k : {ViewKind::Helio, ViewKind::Planet, ViewKind::HelGeo}) {
        SCOPED_TRACE(Name(k));
        rig.Restart();
        M.StarsOn = false;
        M.TracesOn = false;
        M.TimeMarksOn = false;
        M.OsculatingOrbitOn = false;  // the static figure without the orbit
        ViewWindow& v = rig.Enter(k, 900, 640);
        M.OsculatingOrbitOn = true;
        const auto before = Images(v);
        v.Command_Go_Click();
        EXPECT_TRUE(Images(v) == before);
        EXPECT_EQ(M.OsculTick, 0);
        for (int i = 0; i < 150; ++i) v.AdvanceTick();
        const auto running = Images(v);
        v.Command_Go_Click();  // pause
        EXPECT_FALSE(v.Running);
        const auto paused = Images(v);
        EXPECT_FALSE(paused[0] == running[0]);
        EXPECT_EQ(M.OsculTick, k == ViewKind::HelGeo ? 0 : 150);
        v.Command_Go_Click();  // go on
        EXPECT_TRUE(Images(v) == paused);
        v.Command_Go_Click();
        v.hide();
    }
}

// Print's questions quote years and months; Form_Cen asks the first one
// after half a year already. No leaves everything as it was; Yes records the
// moment, past the 16-bit tick count too.
TEST_F(MoonpairViews, PrintQuestionsInYearsAndMonths) {
    const std::string years =
        "The hard copy will display the trajectory of motion for the time interval of 0 years 7 "
        "months (up to the current time of the simulation).  Does this time interval satisfy "
        "you?";
    const std::string months =
        "To print out the trajectory, you should first perform the simulation of motion during "
        "the time interval which you would like to be displayed on the hard copy (this is "
        "necessary for determination of the scales), and only then click on the menu item "
        "<Print>.  Presently you have performed the simulation only for the interval of 7 "
        "months.  Does this time interval satisfy you?";
    for (ViewKind k : {ViewKind::Cen, ViewKind::Helio, ViewKind::Planet}) {
        SCOPED_TRACE(Name(k));
        rig.Restart();
        ViewWindow& v = rig.Enter(k);
        M.TickCount = 700;
        M.MonthCount = 7;
        M.TargetYear = M.TargetMonth = M.TargetTick = -5;
        dlg.dialogs.clear();
        dlg.dialogs.PushButton(tk::vbNo);
        v.Mnu_Print_Click();
        ASSERT_EQ(dlg.dialogs.shown().size(), 1u);
        EXPECT_EQ(dlg.dialogs.shown()[0].prompt, k == ViewKind::Cen ? years : months);
        EXPECT_EQ(dlg.dialogs.shown()[0].title, "Print job");
        EXPECT_EQ(M.TargetTick, -5);
        EXPECT_TRUE(v.isVisible());
        v.hide();
    }

    ViewWindow& cen = rig.Enter(ViewKind::Cen);
    M.YearCount = 33;
    M.MonthCount = 4;
    M.TickCount = 40000;
    dlg.dialogs.clear();
    dlg.dialogs.PushButton(tk::vbYes);
    cen.Mnu_Print_Click();
    ASSERT_GE(dlg.dialogs.shown().size(), 1u);
    EXPECT_NE(dlg.dialogs.shown()[0].prompt.find("interval of 33 years 4 months (up to"),
              std::string::npos);
    EXPECT_EQ(M.TargetYear, 33);
    EXPECT_EQ(M.TargetMonth, 4);
    EXPECT_EQ(M.TargetTick, 40000);
    EXPECT_TRUE(cen.isVisible());  // Form_Cen stays shown
}

// After a Reverse the counters can stand a year low with the months below 0;
// the question and the target moment follow the ticks run.
TEST_F(MoonpairViews, PrintQuestionAfterReverseCountsTheTicksRun) {
    rig.Restart();
    ViewWindow& v = rig.Enter(ViewKind::Helio);
    const int month = M.TicksPerMonth;
    for (int i = 0; i < 18 * month; ++i) v.AdvanceTick();
    v.Mnu_Reverse_Click();
    for (int i = 0; i < 11 * month; ++i) v.AdvanceTick();
    ASSERT_EQ(M.TickCount, 7 * month);
    ASSERT_LT(M.MonthCount, 0);  // the counters as the run left them
    dlg.dialogs.clear();
    dlg.dialogs.PushButton(tk::vbYes);
    v.Mnu_Print_Click();
    ASSERT_GE(dlg.dialogs.shown().size(), 1u);
    EXPECT_NE(dlg.dialogs.shown()[0].prompt.find("only for the interval of 7 months."),
              std::string::npos)
        << dlg.dialogs.shown()[0].prompt;
    EXPECT_EQ(M.TargetYear, 0);
    EXPECT_EQ(M.TargetMonth, 7);
}

// The example's help topic in every view, at every activation.
TEST_F(MoonpairViews, HelpOnPhysicsOpensTheExamplesTopic) {
    std::vector<int> opened;
    const tk::PlatformHooks saved = tk::Hooks();
    tk::Hooks().showHelp = [&](int c) { opened.push_back(c); };
    rig.M.HelpTopic = 12;
    for (ViewKind k : AllViews) {
        SCOPED_TRACE(Name(k));
        ViewWindow& v = rig.Enter(k);
        v.Form_Activate();
        EXPECT_EQ(v.HelpContext, 12);
        opened.clear();
        v.Mnu_Physics_Click();
        v.Mnu_How_Click();
        EXPECT_EQ(opened, (std::vector<int>{12, 100}));
        v.hide();
    }
    tk::Hooks() = saved;
}

// The zoom windows' ratio captions follow a resize of the view and a switch
// to another frame.
TEST_F(MoonpairViews, ZoomCaptionsFollowTheViewsScale) {
    auto expected = [&](ZoomWindow& z, const char* head, Single scale, Single lighterPanel,
                        Single heavierPanel) {
        const Single base = M.HelGeoViewChosen
                                ? (&z == &rig.app->LighterZoom() ? lighterPanel : heavierPanel)
                                : M.ViewScale;
        return std::string(head) + tk::Format(Single(scale / base), "0.0#") + " : 1)";
    };
    auto check = [&](const char* when) {
        SCOPED_TRACE(when);
        EXPECT_EQ(rig.app->LighterZoom().Caption(),
                  expected(rig.app->LighterZoom(), "Geocentric Frame (", M.LighterWindowScale,
                           M.LighterPanelScale, M.HeavierPanelScale));
        EXPECT_EQ(rig.app->HeavierZoom().Caption(),
                  expected(rig.app->HeavierZoom(), "Heliocentric Frame (", M.HeavierWindowScale,
                           M.HeavierPanelScale, M.HeavierPanelScale));
    };
    ViewWindow& helGeo = rig.Enter(ViewKind::HelGeo, 1000, 900);
    M.LighterWindowOn = M.HeavierWindowOn = true;
    for (ZoomWindow* z : {&rig.app->LighterZoom(), &rig.app->HeavierZoom()}) {
        z->ShowWindow();
        z->ScaleWindow();
        z->RedrawWindow();
    }
    check("two panels");
    helGeo.SwitchToView(ViewKind::Helio);
    testing::Settle();
    ViewWindow& helio = rig.app->View(ViewKind::Helio);
    ASSERT_TRUE(rig.app->LighterZoom().isVisible());
    check("frame switch");
    const Single before = M.ViewScale;
    helio.resize(900, 1000);
    testing::Settle();
    ASSERT_NE(M.ViewScale, before);
    check("resize");
}

TEST_F(MoonpairViews, RestartReverseAndTheZoomWindowItems) {

    // Form_Helio's Restart brings back a hidden heavier-star window that is on.
    ViewWindow& helio = rig.Enter(ViewKind::Helio);
    M.HeavierWindowOn = true;
    rig.app->HeavierZoom().hide();
    helio.Command_Restart_Click();
    EXPECT_TRUE(rig.app->HeavierZoom().isVisible());

    // "Add &Geocentric Frame" shows the planet's window at the scale it had.
    M.LighterWindowOn = false;
    helio.Mnu_Geo->setChecked(false);
    rig.app->LighterZoom().ShowWindow();
    rig.app->LighterZoom().hide();
    M.LighterWindowScale = 123.5f;
    helio.Mnu_Geo->trigger();
    EXPECT_TRUE(M.LighterWindowOn);
    EXPECT_TRUE(rig.app->LighterZoom().isVisible());
    EXPECT_EQ(M.LighterWindowScale, 123.5f);

    // Form_Planet's "Helio- and C-of-&Mass" leaves HeavierWindowOn.
    ViewWindow& planet = rig.Enter(ViewKind::Planet);
    M.HeavierWindowOn = M.LighterWindowOn = true;
    planet.Mnu_HelioCenter->trigger();
    EXPECT_TRUE(M.HelCenViewChosen);
    EXPECT_TRUE(M.HeavierWindowOn);
    EXPECT_FALSE(M.LighterWindowOn);
    EXPECT_FALSE(rig.app->HeavierZoom().isVisible());

    // Erase adds the present orbit to a zoom window while paused too.
    ViewWindow& helGeo = rig.Enter(ViewKind::HelGeo, 900, 640);
    M.StarsOn = false;
    M.OsculatingOrbitOn = false;
    M.LighterWindowOn = true;
    ZoomWindow& geo = rig.app->LighterZoom();
    geo.ShowWindow();
    geo.RedrawWindow();
    M.OsculatingOrbitOn = true;
    ASSERT_FALSE(helGeo.Running);
    const int curve = testing::CountColor(geo.Pic(), M.CurveColor);
    helGeo.Command_Erase_Click();
    EXPECT_GT(testing::CountColor(geo.Pic(), M.CurveColor), curve + 100);
    geo.hide();
    helGeo.hide();

    // Reverse adds no tick in any view.
    for (ViewKind k : AllViews) {
        SCOPED_TRACE(Name(k));
        ViewWindow& v = rig.Enter(k);
        M.TickCount = 10;
        M.MonthCount = 0;
        M.MotionDirection = 1;
        v.Mnu_Reverse_Click();
        EXPECT_EQ(M.TickCount, 10);
        EXPECT_EQ(M.MonthCount, 1);
        EXPECT_EQ(M.MotionDirection, -1);
        v.Mnu_Reverse_Click();
        v.hide();
    }
}

}  // namespace
}  // namespace moonpair
