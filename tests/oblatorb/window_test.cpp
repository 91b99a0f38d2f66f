// oblatorb's windows driven as a user would, offscreen with scripted
// dialogs: the start-up with its read-outs and command line, the panel's
// live velocities, its boxes' limits, Ok's checks on every way the panel is
// accepted, the examples, a repaint that leaves the run alone, help and Quit.
#include <gtest/gtest.h>

#include <QTest>
#include <string>
#include <vector>

#include "oblatorb/Form1.h"
#include "oblatorb/SettingsPanel.h"
#include "shared/dialogs/PrintSet.h"
#include "tests/support/frame_checks.h"
#include "tests/support/window_rig.h"
#include "toolkit/platform.h"

namespace oblatorb {
namespace {

using testsupport::Settle;

struct Rig : testsupport::WindowRig<OBLATORB_GLB, Form1> {
    explicit Rig(const std::string& argument = "", char decimalSign = '.')
        : WindowRig(700, 860, argument, decimalSign) {}
    SettingsPanel& panel() { return *form->Panel_Settings; }
    const std::vector<tk::ScriptedDialogs::Shown>& shown() { return dialogs.dialogs.shown(); }
    // The panel open with b, r0 and V typed into its boxes.
    void Enter(const char* b, const char* r0, const char* V) {
        form->Mnu_Input_Click();
        SettingsPanel& p = panel();
        Type(p.Text_Oblat, b);
        Type(p.Text_Distance, r0);
        Type(p.Text_Velocity, V);
        dialogs.dialogs.clear();
    }
};

TEST(OblatorbWindow, StartsIdleWithTheDefaultsReadOuts) {
    Rig r;
    Form1& f = *r.form;
    EXPECT_EQ(f.Caption(), " Equatorial Satellite");
    EXPECT_EQ(f.Command_Go->text().toStdString(), "&Start");
    EXPECT_EQ(f.Command_Restart->text().toStdString(), "&Restart");
    EXPECT_FALSE(f.PanelVisible());
    EXPECT_TRUE(f.PanelClosed());
    EXPECT_FALSE(f.IsRunning());
    EXPECT_EQ(f.HelpContext, 6);
    EXPECT_EQ(r.M.Oblateness, 0.5);
    EXPECT_EQ(r.M.InitialDistance, 8);
    EXPECT_EQ(r.M.InitialVelocity, 0.55);
    EXPECT_EQ(f.Label_Oblateness->Caption(), "0.500");
    EXPECT_EQ(f.Label_mind->Caption(), "1.239");
    EXPECT_EQ(f.Label_maxd->Caption(), "8.000");
    EXPECT_EQ(f.Label_velocity->Caption(), "0.550");
    EXPECT_EQ(f.Label_time->Caption(), "0.00");
    for (QAction* a : {f.Mnu_Marks, f.Mnu_Theor, f.Mnu_Dark, f.Mnu_Stars, f.Mnu_BrightHead})
        EXPECT_TRUE(a->isChecked()) << a->text().toStdString();
    EXPECT_FALSE(f.Mnu_Osculating->isChecked());
    EXPECT_FALSE(f.Mnu_Thick->isChecked());
    EXPECT_EQ(f.Scroll_Speed->Min(), 100);
    EXPECT_EQ(f.Timer1->Interval(), 20);
    EXPECT_EQ(f.Scene().Run.CallCount, 0);
    EXPECT_TRUE(r.shown().empty());

    // The panel's live read-outs of the defaults.
    f.Mnu_Input_Click();
    SettingsPanel& p = r.panel();
    EXPECT_TRUE(f.PanelVisible());
    EXPECT_FALSE(f.PanelClosed());
    EXPECT_EQ(p.Scroll_Oblat->Value(), 10000);
    EXPECT_EQ(p.Scroll_Distance->Value(), 8000);
    EXPECT_EQ(p.Scroll_Velocity->Value(), 5500);
    EXPECT_EQ(p.Label_circ->Caption(), "1.0039");
    EXPECT_EQ(p.Label_esc->Caption(), "1.4161");
    EXPECT_EQ(p.Label_min->Caption(), "0.4463");
    EXPECT_FALSE(p.Label_min->isHidden());
    EXPECT_EQ(p.Label_MinDist->Caption(), "1.239");
    EXPECT_EQ(p.Label_MaxDist->Caption(), "8.000");
    EXPECT_FALSE(p.Label_MaxDist->isHidden());
}

TEST(OblatorbWindow, ReadOutsFollowTheTyping) {
    Rig r;
    r.form->Mnu_Input_Click();
    SettingsPanel& p = r.panel();
    // A lone "-" is no number yet: b stays.
    r.Type(p.Text_Oblat, "-");
    EXPECT_EQ(r.M.Oblateness, 0.5);
    QTest::keyClicks(p.Text_Oblat, "0.5");
    EXPECT_EQ(r.M.Oblateness, -0.5);
    EXPECT_TRUE(p.Label_min->isHidden());
    EXPECT_TRUE(p.Label_M->isHidden());
    // r0 = 0 on the way to 0.5 or 10: no division by zero, no distances.
    r.Type(p.Text_Distance, "0");
    EXPECT_EQ(p.Label_circ->Caption(), "0.0000");
    EXPECT_TRUE(p.Label_MaxDist->isHidden());
    QTest::keyClicks(p.Text_Distance, ".5");
    // b/r0^2 = -2: the force repels at r0, the circular velocity has no root.
    EXPECT_EQ(p.Label_circ->Caption(), "0.0000");
    r.Type(p.Text_Distance, "8");
    EXPECT_EQ(p.Label_circ->Caption(), "0.9961");
    EXPECT_FALSE(p.Label_MaxDist->isHidden());
    // A velocity beyond escape hides the distances.
    r.Type(p.Text_Velocity, "1.42");
    EXPECT_TRUE(p.Label_MaxDist->isHidden());
    EXPECT_TRUE(r.shown().empty());
}

// Input shows the module's values through the bars, which round them; the
// run keeps the exact ones. The oblateness' Enter moves the focus nowhere.
TEST(OblatorbWindow, InputKeepsTheExactValues) {
    Rig r;
    r.M.InitialVelocity = 0.551234;
    r.M.InitialDistance = 7.12345;
    r.form->Mnu_Input_Click();
    SettingsPanel& p = r.panel();
    EXPECT_EQ(p.Scroll_Velocity->Value(), 5512);
    EXPECT_EQ(p.Text_Velocity->Text(), "0.5512");
    EXPECT_EQ(p.Scroll_Distance->Value(), 7123);
    EXPECT_EQ(r.M.InitialVelocity, 0.551234);
    EXPECT_EQ(r.M.InitialDistance, 7.12345);
    p.Text_Oblat->setFocus();
    QTest::keyClick(p.Text_Oblat, Qt::Key_Return);
    EXPECT_FALSE(r.form->Command_Restart->hasFocus());
    p.Text_Distance->setFocus();
    QTest::keyClick(p.Text_Distance, Qt::Key_Return);
    EXPECT_TRUE(r.form->Command_Restart->hasFocus());
}

// A bar that gets the focus: the velocity's writes its box and so the value;
// the distance's and the oblateness's hide the apsides until a value moves.
TEST(OblatorbWindow, BarsGettingTheFocus) {
    Rig r;
    r.M.InitialVelocity = 0.551234;
    r.form->Mnu_Input_Click();
    SettingsPanel& p = r.panel();
    auto focus = [](tk::ScrollBar* bar) {
        bar->SetFocus();
        ASSERT_TRUE(testsupport::WaitFor([&] { return bar->hasFocus(); }));
        Settle();
    };
    ASSERT_FALSE(p.Label_MaxDist->isHidden());
    focus(p.Scroll_Velocity);
    EXPECT_EQ(r.M.InitialVelocity, 0.5512);
    EXPECT_EQ(p.Text_Velocity->Text(), "0.5512");
    EXPECT_FALSE(p.Label_MaxDist->isHidden());

    for (tk::ScrollBar* bar : {p.Scroll_Distance, p.Scroll_Oblat}) {
        SCOPED_TRACE(bar == p.Scroll_Distance ? "distance" : "oblateness");
        focus(bar);
        EXPECT_TRUE(p.Label_MaxDist->isHidden());
        EXPECT_TRUE(p.Label_MinDist->isHidden());
        bar->SetValue(bar->Value() + 10);
        EXPECT_FALSE(p.Label_MaxDist->isHidden());
        EXPECT_FALSE(p.Label_MinDist->isHidden());
    }
    EXPECT_TRUE(r.shown().empty());
}

TEST(OblatorbWindow, BoxesOutOfRangeAtTheirLostFocus) {
    struct Case {
        const char* typed;
        int input;
        const char* message;
        const char* title;
        int bar;
    } cases[] = {
        {"25", InputDistance, "Admissible values are between 1 and 20", "Initial Distance", 20000},
        {"0.5", InputDistance, "Admissible values are between 1 and 20", "Initial Distance", 1000},
        {"-1.5", InputOblat, "Admissible values are between -1 and 1", "Oblateness of the Planet",
         -20000},
        {"1.4", InputVelocity, "Admissible values are between 0.35 and 1.35", "Initial Velocity",
         13500},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        Rig r;
        r.form->Mnu_Input_Click();
        orv::BoundedInput& in = r.panel().Input(PanelInput(c.input));
        r.Type(in.Text, c.typed);
        in.Text_LostFocus();
        ASSERT_EQ(r.shown().size(), 1u);
        EXPECT_EQ(r.shown()[0].prompt, c.message);
        EXPECT_EQ(r.shown()[0].title, c.title);
        EXPECT_EQ(in.Scroll->Value(), c.bar);
    }
}

// Ok, Go, Restart and Print each run Ok's checks: values Ok refuses never
// reach the run.
TEST(OblatorbWindow, EveryWayToAcceptThePanelRunsOksChecks) {
    using Accept = void (*)(Form1&);
    const struct Way {
        const char* name;
        Accept accept;
    } ways[] = {
        {"Ok", [](Form1& f) { f.Panel_Settings->Command_Ok_Click(); }},
        {"Go", [](Form1& f) { f.Command_Go_Click(); }},
        {"Restart", [](Form1& f) { f.Command_Restart_Click(); }},
        {"Print", [](Form1& f) { f.Mnu_Print_Click(); }},
    };
    for (const Way& w : ways) {
        SCOPED_TRACE(w.name);
        {
            // No pull at r0 (b = -1, r0 = 1): the force of repulsion.
            Rig r;
            r.Enter("-1", "1", "0.55");
            w.accept(*r.form);
            ASSERT_EQ(r.shown().size(), 1u);
            EXPECT_EQ(r.shown()[0].prompt,
                      "You have chosen inadmissible values (corresponding to the force of "
                      "repulsion). Please choose different values of parameters.");
            EXPECT_EQ(r.shown()[0].title, "Settings");
            EXPECT_TRUE(r.form->PanelVisible());
            EXPECT_FALSE(r.form->IsRunning());
            EXPECT_FALSE(r.form->PrintDialog()->isVisible());
        }
        {
            // At the escape velocity: corrected to 0.01 below it, in its box.
            Rig r;
            r.Enter("-1", "1.5", "1.31");
            w.accept(*r.form);
            ASSERT_EQ(r.shown().size(), 1u);
            EXPECT_EQ(r.shown()[0].prompt,
                      "The initial velocity should not exceed the escape velocity.  (The "
                      "program deals only with finite motions of the satellite.)");
            EXPECT_TRUE(r.form->PanelVisible());
            EXPECT_FALSE(r.form->IsRunning());
            EXPECT_EQ(r.panel().Scroll_Velocity->Value(), 12953);
            EXPECT_EQ(r.panel().Text_Velocity->Text(), "1.2953");
            EXPECT_EQ(r.M.InitialVelocity, 1.2953);
        }
    }
}

TEST(OblatorbWindow, OkCorrectsASlowVelocityWithinItsBar) {
    Rig r;
    // b = r0^2: circular and minimal velocity are both sqrt 2, an attracting
    // force; V = 1.4242 lies beyond the bar's end.
    r.Enter("1", "1", "0.55");
    r.panel().Command_Ok_Click();
    ASSERT_EQ(r.shown().size(), 1u);
    EXPECT_NE(r.shown()[0].prompt.find("At the initial velocity smaller than 1.414 the satellite"),
              std::string::npos);
    EXPECT_EQ(r.panel().Scroll_Velocity->Value(), 13500);
    EXPECT_TRUE(r.form->PanelVisible());
}

TEST(OblatorbWindow, AcceptedPanelRestartsAndGoesOn) {
    Rig r;
    Form1& f = *r.form;
    // Ok: a new start, idle.
    r.Enter("0", "8", "0.8");
    r.panel().Command_Ok_Click();
    EXPECT_TRUE(r.shown().empty());
    EXPECT_FALSE(f.PanelVisible());
    EXPECT_TRUE(f.PanelClosed());
    EXPECT_FALSE(f.IsRunning());
    EXPECT_EQ(f.Label_Oblateness->Caption(), "0.000");
    EXPECT_EQ(f.Label_velocity->Caption(), "0.800");
    // Restart with the panel open: accepted and started.
    r.Enter("0.2", "6", "0.9");
    f.Command_Restart_Click();
    EXPECT_FALSE(f.PanelVisible());
    EXPECT_TRUE(f.IsRunning());
    EXPECT_EQ(f.Command_Go->text().toStdString(), "&Pause");
    EXPECT_EQ(f.Label_Oblateness->Caption(), "0.200");
    // Input stops the run.
    f.Mnu_Input_Click();
    EXPECT_FALSE(f.IsRunning());
    EXPECT_EQ(f.Command_Go->text().toStdString(), "&Go");
}

TEST(OblatorbWindow, ExamplesAndTheCommandLine) {
    struct Case {
        const char* argument;
        double b, r0, V;
    } cases[] = {
        {"1", -0.5, 8, 0.5}, {"2", 0, 8, 0.5}, {"3", 0.49366, 8, 0.5}, {"4", -1, 8, 0.4056},
        {"5", 0.5, 8, 0.55}, {"0", 0.5, 8, 0.55},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.argument);
        Rig r(c.argument);
        EXPECT_DOUBLE_EQ(r.M.Oblateness, c.b);
        EXPECT_DOUBLE_EQ(r.M.InitialDistance, c.r0);
        EXPECT_DOUBLE_EQ(r.M.InitialVelocity, c.V);
        EXPECT_FALSE(r.form->IsRunning());
    }
    Rig r;
    Form1& f = *r.form;
    f.Command_Go_Click();
    f.Mnu_Input_Click();
    f.Mnu_Examples_Click();  // opening the menu closes the panel
    EXPECT_FALSE(f.PanelVisible());
    f.Mnu_Example[1]->trigger();  // Oblate Spheroid
    EXPECT_FALSE(f.IsRunning());
    EXPECT_EQ(r.panel().Text_Oblat->Text(), "0.5");
    EXPECT_EQ(r.panel().Text_Velocity->Text(), "0.5");
    EXPECT_EQ(r.M.InitialVelocity, 0.5);
    EXPECT_EQ(f.Label_velocity->Caption(), "0.500");
    EXPECT_EQ(f.Mnu_Example[4]->text().toStdString(), "C&losed Orbit (b < 0)");
}

TEST(OblatorbWindow, ARepaintLeavesTheRunAlone) {
    Rig r;
    Form1& f = *r.form;
    f.Command_Go_Click();
    for (int i = 0; i < 40; ++i) f.AdvanceTick();
    const OblatorbRun& run = f.Scene().Run;
    const double x = run.Orbit.x, t = run.ElapsedTime;
    ASSERT_GT(t, 0);
    f.Picture1->repaint();
    f.Form_Exposed();
    Settle();
    EXPECT_EQ(run.Orbit.x, x);
    EXPECT_EQ(run.ElapsedTime, t);
    EXPECT_EQ(f.Label_time->Caption(), run.TimeText());
    // Erase clears the trace, the run goes on from where it is.
    f.Command_Erase_Click();
    EXPECT_EQ(run.Orbit.x, x);
    EXPECT_TRUE(f.IsRunning());
}

TEST(OblatorbWindow, HelpAndQuit) {
    Rig r;
    Form1& f = *r.form;
    {
        testsupport::ShownHelp help;
        testsupport::ExpectHowToPauses(f);
        f.Mnu_Physics->trigger();
        f.Mnu_Input_Click();
        f.Panel_Settings->Command_Help->click();
        EXPECT_EQ(help.topics, (std::vector<int>{100, 6, 6}));
    }
    EXPECT_EQ(f.Mnu_How->text().toStdString(), "&How To ...");
    EXPECT_EQ(f.Mnu_Physics->text().toStdString(), "Help on &Physics");
    EXPECT_EQ(f.Mnu_About->text().toStdString(), "&About");
    EXPECT_EQ(f.Mnu_Quit->text().toStdString(), "&Quit");
    testsupport::ExpectExitFamilyEnds(f);
}

TEST(OblatorbWindow, OkAndGoCheckTheBoxBeingEditedFirst) {
    for (const bool ok : {true, false}) {
        SCOPED_TRACE(ok ? "Ok" : "Go");
        Rig r;
        r.form->Mnu_Input_Click();
        SettingsPanel& p = r.panel();
        p.Text_Distance->SetFocus();
        r.Type(p.Text_Distance, "25");
        (ok ? p.Command_Ok : r.form->Command_Go)->click();
        ASSERT_EQ(r.shown().size(), 1u);
        EXPECT_EQ(r.shown()[0].prompt, "Admissible values are between 1 and 20");
        EXPECT_TRUE(r.form->PanelVisible());
        EXPECT_FALSE(r.form->IsRunning());
    }
}

// The timer runs only while a run goes: not before Start, nor after a pause.
TEST(OblatorbWindow, TimerOnlyWhileRunning) {
    Rig r;
    testsupport::ExpectTimerOnlyWhileRunning(*r.form, 0);
}

}  // namespace
}  // namespace oblatorb
