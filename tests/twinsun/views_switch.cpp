// The View menus (switching frames, the zoom-window items), Print, Examples
// and Settings of the six views, as a user triggers them; message boxes
// scripted, the print dialog shown as the non-modal window it is.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <string>

#include "shared/dialogs/Examples.h"
#include "shared/dialogs/PrintSet.h"
#include "tests/twinsun/views_support.h"
#include "toolkit/Printer.h"
#include "toolkit/platform.h"
#include "twinsun/Form_Settings.h"
#include "twinsun/TwinsunPrint.h"
#include "twinsun/ZoomWindow.h"

namespace twinsun {
namespace {

using testing::Name;
using testing::Settle;
using testing::SizeFor;
using testing::ViewRig;

bool& Flag(TWINSUN1& M, ViewKind k) {
    bool* flags[] = {&M.HelioViewChosen,  &M.PlanetViewChosen,  &M.CenViewChosen,
                     &M.HelCenViewChosen, &M.HelGeoViewChosen, &M.GeoCenViewChosen};
    return *flags[int(k)];
}

int FlagsSet(TWINSUN1& M) {
    int n = 0;
    for (ViewKind k : AllViews) n += Flag(M, k);
    return n;
}

// The frame item of a view that leads to the target.
QAction* ItemFor(ViewWindow& v, ViewKind target) {
    QAction* items[] = {v.Mnu_Helio,      v.Mnu_Planeto,  v.Mnu_Center,
                        v.Mnu_HelioCenter, v.Mnu_HelioGeo, v.Mnu_CenterGeo};
    return items[int(target)];
}

// Every view placed once at a size whose panels stand upright, so that no
// entry below resets the run by turning them; then the run prepared.
struct PlacedRig : ViewRig {
    PlacedRig() {
        M.StarsOn = false;
        for (ViewKind k : AllViews) {
            ViewWindow& v = app->View(k);
            v.ShowView();
            Settle();
            v.resize(SizeFor(k));
            Settle();
            v.hide();
        }
        Restart();
        M.StarsOn = false;
        M.TicksPerMonth = 25;  // short revolutions
    }
    ViewWindow& Enter(ViewKind k) {
        for (ViewKind o : AllViews) Flag(M, o) = o == k;
        ViewWindow& v = app->View(k);
        v.ShowView();
        Settle();
        return v;
    }
    void ShowZoomWindows() {
        M.LighterWindowOn = M.HeavierWindowOn = true;
        for (ZoomKind z : {ZoomKind::Lighter, ZoomKind::Heavier}) {
            ZoomWindow& w = app->Zoom(z);
            w.ShowWindow();
            w.ScaleWindow();
            w.RedrawWindow();
        }
        Settle();
    }
    bool Shown(ZoomKind z) { return app->ZoomExists(z) && app->Zoom(z).isVisible(); }
};

void RunTicks(ViewWindow& v, int ticks) {
    if (!v.Running) v.Command_Go_Click();
    for (int i = 0; i < ticks; ++i) v.AdvanceTick();
}

// A view is a way of drawing the run: each switch pauses the view left,
// hides it, shows the target with its flag alone set, and Go there goes on
// from the same motion and counters.
TEST(TwinsunViewSwitch, SwitchingKeepsTheMotionAndPauses) {
    tk::ScopedDialogs dlg;
    PlacedRig rig;
    TWINSUN1& M = rig.M;
    ViewWindow* v = &rig.Enter(ViewKind::Helio);
    RunTicks(*v, 140);
    const ViewKind chain[] = {ViewKind::Planet, ViewKind::Cen,    ViewKind::HelCen,
                              ViewKind::HelGeo, ViewKind::GeoCen, ViewKind::Helio};
    for (ViewKind to : chain) {
        SCOPED_TRACE(std::string(Name(v->Kind())) + " -> " + Name(to));
        ASSERT_TRUE(v->Running);
        const Long ticks = M.TickCount, years = M.YearCount;
        const Integer months = M.MonthCount;
        const double x = M.SatX, y = M.SatY;
        ItemFor(*v, to)->trigger();
        Settle();
        ViewWindow& next = rig.app->View(to);
        EXPECT_FALSE(v->isVisible());
        EXPECT_FALSE(v->Running);
        EXPECT_FALSE(v->Timer1->Enabled());
        EXPECT_EQ(v->Command_Go->text().toStdString(), "&Go");
        EXPECT_TRUE(next.isVisible());
        EXPECT_FALSE(next.Running);
        EXPECT_TRUE(Flag(M, to));
        EXPECT_EQ(FlagsSet(M), 1);
        EXPECT_EQ(M.TickCount, ticks);
        EXPECT_EQ(M.MonthCount, months);
        EXPECT_EQ(M.YearCount, years);
        EXPECT_EQ(M.SatX, x);
        EXPECT_EQ(M.SatY, y);
        RunTicks(next, 60);
        EXPECT_EQ(M.TickCount, ticks + 60);
        v = &next;
    }
    EXPECT_GT(M.YearCount, 0);
}

// The zoom-window step of a switch: from a single-panel view to HelCen or
// HelGeo both windows are hidden and switched off; to GeoCen, and from
// HelCen or GeoCen to another two-panel view, only hidden; otherwise left.
TEST(TwinsunViewSwitch, ZoomWindowsAtASwitch) {
    tk::ScopedDialogs dlg;
    struct Case {
        ViewKind from, to;
        bool shown, on;
    } cases[] = {
        {ViewKind::Helio, ViewKind::Planet, true, true},
        {ViewKind::Helio, ViewKind::HelGeo, false, false},
        {ViewKind::Cen, ViewKind::HelCen, false, false},
        {ViewKind::Planet, ViewKind::GeoCen, false, true},
        {ViewKind::HelCen, ViewKind::HelGeo, false, true},
        {ViewKind::GeoCen, ViewKind::HelCen, false, true},
        {ViewKind::HelGeo, ViewKind::GeoCen, true, true},
        {ViewKind::HelCen, ViewKind::Cen, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(Name(c.from)) + " -> " + Name(c.to));
        PlacedRig rig;
        TWINSUN1& M = rig.M;
        ViewWindow& v = rig.Enter(c.from);
        rig.ShowZoomWindows();
        ItemFor(v, c.to)->trigger();
        Settle();
        ASSERT_TRUE(rig.app->View(c.to).isVisible());
        EXPECT_EQ(rig.Shown(ZoomKind::Lighter), c.shown);
        EXPECT_EQ(rig.Shown(ZoomKind::Heavier), c.shown);
        EXPECT_EQ(M.LighterWindowOn, c.on);
        EXPECT_EQ(M.HeavierWindowOn, c.on);
    }
}

// The zoom-window items read their check: from Form_Helio to GeoCen and
// back without a reset, both items are checked while the windows stay
// hidden, and the first click hides rather than shows.
TEST(TwinsunViewSwitch, ZoomWindowItemsReadTheirCheck) {
    tk::ScopedDialogs dlg;
    PlacedRig rig;
    TWINSUN1& M = rig.M;
    ViewWindow& helio = rig.Enter(ViewKind::Helio);
    EXPECT_FALSE(helio.Mnu_Hel->isChecked());
    helio.Mnu_Hel->trigger();
    helio.Mnu_Geo->trigger();
    Settle();
    EXPECT_TRUE(M.HeavierWindowOn && M.LighterWindowOn);
    EXPECT_TRUE(rig.Shown(ZoomKind::Heavier) && rig.Shown(ZoomKind::Lighter));

    helio.Mnu_CenterGeo->trigger();
    Settle();
    rig.app->View(ViewKind::GeoCen).Mnu_Helio->trigger();
    Settle();
    ASSERT_TRUE(helio.isVisible());
    EXPECT_TRUE(helio.Mnu_Hel->isChecked());
    EXPECT_TRUE(helio.Mnu_Geo->isChecked());
    EXPECT_FALSE(rig.Shown(ZoomKind::Heavier));
    helio.Mnu_Hel->trigger();
    EXPECT_FALSE(M.HeavierWindowOn);
    EXPECT_FALSE(rig.Shown(ZoomKind::Heavier));
    helio.Mnu_Hel->trigger();
    EXPECT_TRUE(M.HeavierWindowOn);
    EXPECT_TRUE(rig.Shown(ZoomKind::Heavier));

    // Closing the window from its own menu unchecks the items; a running
    // view is not paused by an item.
    RunTicks(helio, 5);
    rig.app->HeavierZoom().Mnu_Close_Click();
    EXPECT_FALSE(helio.Mnu_Hel->isChecked());
    helio.Mnu_Hel->trigger();
    EXPECT_TRUE(helio.Running);
    EXPECT_TRUE(rig.Shown(ZoomKind::Heavier));
}

// Print in the single-panel views: paused, asked, the moment recorded, the
// view's flag alone set, the print dialog shown (Form_Cen stays shown).
TEST(TwinsunViewSwitch, PrintRecordsTheMomentAndShowsTheDialog) {
    tk::ScopedDialogs ui;
    QTemporaryDir dir;
    tk::Printer& printer = tk::ThePrinter();
    printer.SetPaperTwips(11906, 16838);
    printer.SetPdfOutput(dir.path().toStdString() + "/views.pdf");
    const std::string first =
        "The hard copy will display the trajectory of motion for the time interval of 2.5 "
        "revolutions (up to the current time of the simulation).  Does this time interval "
        "satisfy you?";
    const std::string second =
        "To print out the trajectory, you should first perform the simulation of motion during "
        "the time interval which you would like to be displayed on the hard copy (this is "
        "necessary for determination of the scales), and only then click on the menu item "
        "<Print>.  Presently you have performed the simulation only for a 0.0 portion of one "
        "revolution.  Does this time interval satisfy you?";
    struct Case {
        ViewKind view;
        double revolutions;
        int answer;
        const std::string& prompt;
        Long year;
    } cases[] = {
        {ViewKind::Helio, 2.5, tk::vbYes, first, 2},
        {ViewKind::Planet, 0, tk::vbYes, second, 0},
        {ViewKind::Cen, 2.5, tk::vbYes, first, 2},
        {ViewKind::Cen, 2.5, tk::vbNo, first, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(Name(c.view)) + (c.answer == tk::vbNo ? " no" : ""));
        PlacedRig rig;
        TWINSUN1& M = rig.M;
        ViewWindow& v = rig.Enter(c.view);
        const int ticks = int(c.revolutions * M.TicksPerMonth * M.MonthsPerYear);
        if (ticks > 0) RunTicks(v, ticks);
        // A figure printed before has cleared the flag of the view left shown.
        Flag(M, c.view) = false;
        M.TargetYear = M.TargetMonth = M.TargetTick = -1;
        ui.dialogs.clear();
        ui.dialogs.PushButton(c.answer);

        v.Mnu_Print->trigger();
        Settle();
        EXPECT_FALSE(v.Running);
        ASSERT_EQ(ui.dialogs.shown().size(), 1u);
        EXPECT_EQ(ui.dialogs.shown()[0].prompt, c.prompt);
        EXPECT_EQ(ui.dialogs.shown()[0].title, "Print job");
        EXPECT_EQ(ui.dialogs.shown()[0].buttons, tk::vbYesNo + tk::vbQuestion);
        if (c.answer == tk::vbNo) {
            EXPECT_EQ(M.TargetTick, -1);
            EXPECT_TRUE(v.isVisible());
            continue;
        }
        EXPECT_EQ(M.TargetYear, c.year);
        EXPECT_EQ(M.TargetMonth, M.MonthCount);
        EXPECT_EQ(M.TargetTick, ticks);
        EXPECT_EQ(M.TickCount, ticks);
        EXPECT_TRUE(Flag(M, c.view));
        EXPECT_EQ(FlagsSet(M), 1);
        orv::PrintSet& d = rig.app->PrintDialog();
        EXPECT_TRUE(d.isVisible());
        EXPECT_TRUE(static_cast<TwinsunPrintHost&>(d.Host()).PrintRequested());
        EXPECT_EQ(v.isVisible(), c.view == ViewKind::Cen);
        d.hide();
    }
    printer.SetPdfOutput("");
}

// Reversed motion is not printed; without a printer the way back is the
// settings panel, so a window is left to the user.
TEST(TwinsunViewSwitch, PrintRefusedOrWithoutAPrinter) {
    tk::ScopedDialogs ui;
    {
        PlacedRig rig;
        TWINSUN1& M = rig.M;
        ViewWindow& v = rig.Enter(ViewKind::Planet);
        RunTicks(v, 30);
        v.Mnu_Reverse->trigger();
        RunTicks(v, 60);
        ASSERT_LT(M.TickCount, 0);
        M.TargetTick = 7;
        ui.dialogs.clear();
        v.Mnu_Print->trigger();
        ASSERT_EQ(ui.dialogs.shown().size(), 1u);
        EXPECT_EQ(ui.dialogs.shown()[0].prompt,
                  "For the reversed motion, the program does not print out the trajectories.");
        EXPECT_EQ(ui.dialogs.shown()[0].title, "Warning");
        EXPECT_EQ(ui.dialogs.shown()[0].buttons, tk::vbInformation);
        EXPECT_EQ(M.TargetTick, 7);
        EXPECT_FALSE(v.Running);
        EXPECT_TRUE(v.isVisible());
    }
    {
        PlacedRig rig;
        ViewWindow& v = rig.Enter(ViewKind::Helio);
        tk::ThePrinter().SetMissing(true);
        ui.dialogs.clear();
        ui.dialogs.PushButton(tk::vbYes);     // the time is the one wanted
        ui.dialogs.PushButton(tk::vbCancel);  // no data file instead
        v.Mnu_Print->trigger();
        tk::ThePrinter().SetMissing(false);
        Settle();
        ASSERT_EQ(ui.dialogs.shown().size(), 2u);
        EXPECT_EQ(ui.dialogs.shown()[1].title, "Printer Job");
        EXPECT_FALSE(v.isVisible());
        EXPECT_TRUE(rig.app->Settings().isVisible());
    }
}

// After a figure the view flags are cleared and the way back is the
// settings panel (heavier-star frame ticked); three frames or none ticked
// there still leave a view to the user.
TEST(TwinsunViewSwitch, AfterAFigureAViewIsAlwaysLeft) {
    tk::ScopedDialogs ui;
    QTemporaryDir dir;
    tk::Printer& printer = tk::ThePrinter();
    printer.SetPaperTwips(11906, 16838);
    printer.SetPdfOutput(dir.path().toStdString() + "/figure.pdf");
    for (int ticked : {3, 0}) {
        SCOPED_TRACE(ticked);
        PlacedRig rig;
        TWINSUN1& M = rig.M;
        ViewWindow& v = rig.Enter(ViewKind::Helio);
        RunTicks(v, 40);
        ui.dialogs.clear();
        ui.dialogs.PushButton(tk::vbYes);
        v.Mnu_Print->trigger();
        orv::PrintSet& d = rig.app->PrintDialog();
        ASSERT_TRUE(d.isVisible());
        d.Command_Print_Click();  // Begin: the figure up to tick 40
        EXPECT_EQ(FlagsSet(M), 0);
        EXPECT_TRUE(M.ShowSettingsOnClose);
        d.Command_Cancel_Click();  // Close
        Form_Settings& s = rig.app->Settings();
        ASSERT_TRUE(s.isVisible());
        EXPECT_EQ(s.Check_Helio->Value(), 1);
        for (tk::CheckBox* c : {s.Check_Helio, s.Check_Geo, s.Check_Center})
            c->SetValue(ticked ? 1 : 0);
        ui.dialogs.clear();
        s.Command_Ok_Click();
        Settle();
        EXPECT_EQ(ui.dialogs.shown().size(), 1u);
        EXPECT_EQ(FlagsSet(M), 1);
        int shown = 0;
        for (ViewKind k : AllViews) shown += rig.app->View(k).isVisible();
        EXPECT_EQ(shown, 1);
    }
    printer.SetPdfOutput("");
}

// The settings panel's OK for a two-panel view leaves no zoom window shown
// beside it, frozen.
TEST(TwinsunViewSwitch, SettingsOkForATwoPanelViewHidesTheZoomWindows) {
    tk::ScopedDialogs ui;
    PlacedRig rig;
    TWINSUN1& M = rig.M;
    rig.Enter(ViewKind::Helio);
    rig.ShowZoomWindows();
    ASSERT_TRUE(rig.Shown(ZoomKind::Lighter) && rig.Shown(ZoomKind::Heavier));
    Form_Settings& s = rig.app->Settings();
    s.ShowPanel();
    Settle();
    s.Check_Helio->SetValue(1);
    s.Check_Center->SetValue(1);
    s.Check_Geo->SetValue(0);
    s.Command_Ok_Click();
    Settle();
    EXPECT_TRUE(M.HelCenViewChosen);
    EXPECT_TRUE(rig.app->View(ViewKind::HelCen).isVisible());
    EXPECT_FALSE(rig.Shown(ZoomKind::Lighter));
    EXPECT_FALSE(rig.Shown(ZoomKind::Heavier));
    EXPECT_FALSE(M.LighterWindowOn || M.HeavierWindowOn);
}

// An entry that resets the run with a zoom window switched off (an example
// whose record has no zoom windows) hides that window instead of leaving it
// frozen on screen.
TEST(TwinsunViewSwitch, EntryHidesZoomWindowsSwitchedOff) {
    tk::ScopedDialogs ui;
    PlacedRig rig;
    TWINSUN1& M = rig.M;
    ViewWindow& v = rig.Enter(ViewKind::Helio);
    rig.ShowZoomWindows();
    v.hide();
    M.LighterWindowOn = false;
    M.SettingsChanged = true;
    rig.Enter(ViewKind::Helio);
    EXPECT_FALSE(rig.Shown(ZoomKind::Lighter));
    EXPECT_TRUE(rig.Shown(ZoomKind::Heavier));
}

// The two-panel views answer Print with the hint to choose one frame, and
// the run goes on.
TEST(TwinsunViewSwitch, PrintInfoFromTheTwoPanelViews) {
    tk::ScopedDialogs ui;
    for (ViewKind k : {ViewKind::HelCen, ViewKind::HelGeo, ViewKind::GeoCen}) {
        SCOPED_TRACE(Name(k));
        PlacedRig rig;
        TWINSUN1& M = rig.M;
        ViewWindow& v = rig.Enter(k);
        RunTicks(v, 20);
        ui.dialogs.clear();
        v.Mnu_Print->trigger();
        ASSERT_EQ(ui.dialogs.shown().size(), 1u);
        EXPECT_EQ(ui.dialogs.shown()[0].title, "Print Info");
        EXPECT_EQ(ui.dialogs.shown()[0].prompt.rfind("To print out the trajectories, choose in "
                                                     "menu <Wiew> a single reference frame",
                                                     0),
                  0u);
        EXPECT_TRUE(v.Running);
        EXPECT_TRUE(v.isVisible());
        EXPECT_TRUE(Flag(M, k));
        v.Command_Go_Click();
    }
}

// Examples: paused, zoom windows and view hidden (flags kept), the examples
// dialog shown. Settings: paused, the settings panel shown; the two-panel
// views hide the zoom windows, the single-panel views leave them.
TEST(TwinsunViewSwitch, ExamplesAndSettingsHandOver) {
    tk::ScopedDialogs ui;
    {
        PlacedRig rig;
        TWINSUN1& M = rig.M;
        ViewWindow& v = rig.Enter(ViewKind::Helio);
        rig.ShowZoomWindows();
        RunTicks(v, 10);
        v.Mnu_Examples->trigger();
        Settle();
        EXPECT_FALSE(v.Running);
        EXPECT_FALSE(v.isVisible());
        EXPECT_FALSE(rig.Shown(ZoomKind::Lighter) || rig.Shown(ZoomKind::Heavier));
        EXPECT_TRUE(M.LighterWindowOn && M.HeavierWindowOn);
        EXPECT_TRUE(M.HelioViewChosen);
        EXPECT_TRUE(rig.app->ExamplesDialog().isVisible());
    }
    for (ViewKind k : {ViewKind::Cen, ViewKind::HelGeo}) {
        SCOPED_TRACE(Name(k));
        PlacedRig rig;
        TWINSUN1& M = rig.M;
        ViewWindow& v = rig.Enter(k);
        rig.ShowZoomWindows();
        RunTicks(v, 10);
        v.Mnu_Settings->trigger();
        Settle();
        const bool twoPanel = v.Profile().twoPanel;
        EXPECT_FALSE(v.Running);
        EXPECT_TRUE(v.isVisible());
        EXPECT_TRUE(rig.app->Settings().isVisible());
        EXPECT_EQ(rig.Shown(ZoomKind::Heavier), !twoPanel);
        EXPECT_EQ(rig.Shown(ZoomKind::Lighter), !twoPanel);
        EXPECT_TRUE(M.LighterWindowOn && M.HeavierWindowOn);
    }
}

}  // namespace
}  // namespace twinsun
