// The run commands of the views: Go/Pause with the osculating orbits,
// Restart, Erase, Reverse Velocities, Change Step, Time Marks, Print's
// question and refusals.
#include <gtest/gtest.h>

#include <string>

#include "tests/multiorb/views_support.h"

namespace multiorb {
namespace {

using testing::Images;
using testing::Name;
using testing::ViewRig;

TEST(MultiorbCommands, GoPausesAndDrawsTheOrbitsOfThePresentMotion) {
    tk::ScopedDialogs dlg;
    ViewRig rig;
    MULTIORB& M = rig.M;
    for (FrameWindow w : AllFrameWindows) {
        SCOPED_TRACE(Name(w));
        ViewWindow& v = rig.Enter(w);
        v.Scroll_Speed->SetValue(5);
        EXPECT_EQ(v.Timer1->Interval(), 5);
        v.Command_Go_Click();
        EXPECT_TRUE(v.Running);
        EXPECT_TRUE(v.Timer1->Enabled());
        EXPECT_EQ(v.Command_Go->text().toStdString(), "&Pause");
        for (int t = 0; t < 200; ++t) v.AdvanceTick();
        const std::vector<QImage> before = Images(v);
        v.Command_Go_Click();
        EXPECT_FALSE(v.Running);
        EXPECT_FALSE(v.Timer1->Enabled());
        EXPECT_EQ(v.Command_Go->text().toStdString(), "&Go");
        // Only the single-picture heliocentric and centre-of-mass views draw
        // the orbits on pausing.
        EXPECT_EQ(!(Images(v) == before), ProfileOf(w).pauseDrawsOrbits);
        // A tick that still arrives only switches the timer off.
        v.Timer1->SetEnabled(true);
        v.Timer1_Timer();
        EXPECT_FALSE(v.Timer1->Enabled());
        EXPECT_EQ(M.TickCount, 200);
        v.Command_Restart_Click();
    }
}

TEST(MultiorbCommands, RestartEraseAndReverse) {
    ViewRig rig;
    MULTIORB& M = rig.M;
    ViewWindow& v = rig.Enter(FrameWindow::HelGeo);
    const double x1 = M.BodyX[1];
    for (int t = 0; t < 400; ++t) v.AdvanceTick();

    // Reverse twice: the direction comes back, the months go +1 then -1.
    const Integer months = M.MonthCount;
    v.Mnu_Reverse->trigger();
    EXPECT_EQ(M.MotionDirection, -1);
    EXPECT_EQ(M.MonthCount, months + 1);
    for (int t = 0; t < 400; ++t) v.AdvanceTick();
    EXPECT_EQ(M.TickCount, 0);
    EXPECT_NEAR(M.BodyX[1], x1, 1e-9);  // back along the same path
    v.Mnu_Reverse->trigger();
    EXPECT_EQ(M.MotionDirection, 1);

    // Erase keeps the state; Restart goes back to the start, still running.
    for (int t = 0; t < 50; ++t) v.AdvanceTick();
    const Long ticks = M.TickCount;
    v.Command_Erase_Click();
    EXPECT_EQ(M.TickCount, ticks);
    v.Command_Go_Click();
    v.Command_Restart_Click();
    EXPECT_TRUE(v.Running);
    EXPECT_EQ(M.TickCount, 0);
    EXPECT_EQ(M.BodyX[1], x1);
    EXPECT_EQ(v.Label_Years->Caption(), "0");
}

// N / 1.5 and S x 1.5 and back; at 14 the next Increase ends at 10 and
// switches itself off; the time step follows the counts that stand.
TEST(MultiorbCommands, ChangeStepWithinItsLimits) {
    ViewRig rig;
    MULTIORB& M = rig.M;
    ViewWindow& v = rig.Enter(FrameWindow::Helio);
    const double period = M.PairPeriod;
    auto step = [&] { return ((period / M.TicksPerMonth) / M.MonthsPerYear) / M.SubstepsPerTick; };
    struct Case {
        const char* item;
        Long ticks;
        Integer substeps;
        bool increase, decrease;
    } cases[] = {
        {"increase", 104, 225, true, true},
        {"decrease", 156, 150, true, true},
        {"decrease", 234, 100, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        (std::string(c.item) == "increase" ? v.Mnu_Increase : v.Mnu_Decrease)->trigger();
        EXPECT_EQ(M.TicksPerMonth, c.ticks);
        EXPECT_EQ(M.SubstepsPerTick, c.substeps);
        EXPECT_EQ(M.TimeStep, step());
        EXPECT_EQ(v.Mnu_Increase->isEnabled(), c.increase);
        EXPECT_EQ(v.Mnu_Decrease->isEnabled(), c.decrease);
    }
    EXPECT_EQ(M.StepChanges.size(), 4u);
    EXPECT_EQ(M.StepChanges.back().cause, MULTIORB::StepCause::ChangeStep);

    M.TicksPerMonth = 14;
    M.SubstepsPerTick = 100;
    v.Mnu_Increase->trigger();
    EXPECT_EQ(M.TicksPerMonth, 10);
    EXPECT_EQ(M.SubstepsPerTick, 150);
    EXPECT_EQ(M.TimeStep, step());
    EXPECT_FALSE(v.Mnu_Increase->isEnabled());
    v.Mnu_Decrease->trigger();
    EXPECT_EQ(M.TicksPerMonth, 15);
    EXPECT_TRUE(v.Mnu_Increase->isEnabled());

    M.TicksPerMonth = 3000;
    v.Mnu_Decrease->trigger();
    EXPECT_EQ(M.TicksPerMonth, 4000);
    EXPECT_FALSE(v.Mnu_Decrease->isEnabled());
}

TEST(MultiorbCommands, TimeMarksKeepTheYearAndRestart) {
    ViewRig rig;
    MULTIORB& M = rig.M;
    ViewWindow& v = rig.Enter(FrameWindow::Geo);
    for (int t = 0; t < 30; ++t) v.AdvanceTick();
    v.Mnu_No->trigger();  // no dots: nothing else changes
    EXPECT_EQ(M.MarksPerRevolution, 0);
    EXPECT_EQ(M.TicksPerMonth, 156);
    EXPECT_EQ(M.TickCount, 30);

    v.Mnu_Half->trigger();
    EXPECT_EQ(M.TicksPerMonth, 468);
    EXPECT_EQ(M.MonthsPerYear, 2);
    EXPECT_EQ(M.MarksPerRevolution, 2);
    EXPECT_EQ(M.TickCount, 0);  // restarted
    for (int t = 0; t < 30; ++t) v.AdvanceTick();
    v.Mnu_Half->trigger();  // chosen again: nothing changes
    EXPECT_EQ(M.TickCount, 30);
    EXPECT_EQ(M.TicksPerMonth, 468);

    v.Mnu_Month->trigger();
    EXPECT_EQ(M.TicksPerMonth, 78);
    EXPECT_EQ(M.MonthsPerYear, 12);
    v.Mnu_Year->trigger();
    EXPECT_EQ(M.TicksPerMonth, 936);
    EXPECT_EQ(M.MonthsPerYear, 1);
    EXPECT_EQ(M.TimeStep, ((M.PairPeriod / 936) / 1) / 150);
}

TEST(MultiorbCommands, PrintAsksForTheTimeReachedOrRefuses) {
    tk::ScopedDialogs dlg;
    ViewRig rig;
    MULTIORB& M = rig.M;
    int printDialogs = 0;
    rig.app->ShowPrintDialog = [&] { ++printDialogs; };
    ViewWindow& v = rig.Enter(FrameWindow::Center);

    // No motion yet: nothing to print.
    v.Mnu_Print->trigger();
    ASSERT_EQ(dlg.dialogs.shown().size(), 1u);
    EXPECT_EQ(dlg.dialogs.shown()[0].title, "Print job");
    EXPECT_EQ(dlg.dialogs.shown()[0].buttons, tk::vbInformation);
    EXPECT_EQ(printDialogs, 0);

    // 13.5 marks of 156 steps with 6 marks a year: 2 years 3.0 months.
    for (int t = 0; t < 2106; ++t) v.AdvanceTick();
    ASSERT_EQ(M.YearCount, 2);
    v.Command_Go_Click();
    dlg.dialogs.clear();
    dlg.dialogs.PushButton(tk::vbNo);
    v.Mnu_Print->trigger();
    EXPECT_FALSE(v.Running);  // paused first
    ASSERT_EQ(dlg.dialogs.shown().size(), 1u);
    EXPECT_EQ(dlg.dialogs.shown()[0].prompt,
              "The hard copy will display the trajectory of motion for the time interval of 2 "
              "years 3.0 months (up to the current time of the simulation).  Does this time "
              "interval satisfy you?");
    EXPECT_EQ(dlg.dialogs.shown()[0].buttons, tk::vbYesNo + tk::vbQuestion);
    EXPECT_EQ(printDialogs, 0);
    dlg.dialogs.PushButton(tk::vbYes);
    v.Mnu_Print->trigger();
    EXPECT_EQ(printDialogs, 1);
    EXPECT_EQ(M.TargetYear, 2);
    EXPECT_EQ(M.TargetMonth, M.MonthCount);
    EXPECT_EQ(M.TargetTick, 2106);
    EXPECT_TRUE(v.isVisible());

    // Less than a year.
    v.Command_Restart_Click();
    for (int t = 0; t < 390; ++t) v.AdvanceTick();
    dlg.dialogs.clear();
    dlg.dialogs.PushButton(tk::vbNo);
    v.Mnu_Print->trigger();
    EXPECT_NE(dlg.dialogs.shown()[0].prompt.find("performed the simulation only for 5.0 months."),
              std::string::npos);

    // Reversed motion only warns.
    v.Mnu_Reverse->trigger();
    for (int t = 0; t < 400; ++t) v.AdvanceTick();
    ASSERT_LT(M.TickCount, 0);
    dlg.dialogs.clear();
    v.Mnu_Print->trigger();
    ASSERT_EQ(dlg.dialogs.shown().size(), 1u);
    EXPECT_EQ(dlg.dialogs.shown()[0].prompt,
              "For the reversed motion, the program does not print out the trajectories.");
    EXPECT_EQ(dlg.dialogs.shown()[0].title, "Warning");

    // The two-picture views only explain; one has no Print at all.
    for (FrameWindow w : {FrameWindow::HelCen, FrameWindow::HelGeo}) {
        ViewWindow& pair = rig.Enter(w);
        pair.Command_Go_Click();
        dlg.dialogs.clear();
        pair.Mnu_Print->trigger();
        ASSERT_EQ(dlg.dialogs.shown().size(), 1u);
        EXPECT_EQ(dlg.dialogs.shown()[0].title, "Print");
        EXPECT_EQ(dlg.dialogs.shown()[0].buttons, tk::vbOKOnly);
        EXPECT_TRUE(pair.Running);  // the run goes on
        pair.Command_Go_Click();
    }
    EXPECT_EQ(rig.app->View(FrameWindow::CenGeo).Mnu_Print, nullptr);
    EXPECT_EQ(printDialogs, 1);
}

}  // namespace
}  // namespace multiorb
