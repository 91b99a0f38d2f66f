// binstar's windows driven as a user would, offscreen with scripted
// dialogs: the start-up and its command line, the panel's inputs, keys,
// Default and Ok, a box left half-typed, the frame choices, the
// relative-motion window's choice, caption, Close and minimising, the
// restart a resize makes, the runs, help and Exit.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <memory>
#include <vector>

#include "binstar/Form1.h"
#include "binstar/Form_Rel.h"
#include "binstar/SettingsPanel.h"
#include "shared/dialogs/PrintSet.h"
#include "tests/support/events.h"
#include "tests/support/frame_checks.h"
#include "tests/support/window_rig.h"
#include "toolkit/Forms.h"
#include "toolkit/platform.h"

namespace binstar {
namespace {

using testsupport::Settle;

// The program after its start-up with a command line, at a known size.
struct Rig : testsupport::WindowRig<BINSTAR_GLB, Form1> {
    explicit Rig(const std::string& argument = "", char decimalSign = '.')
        : WindowRig(560, 820, argument, decimalSign) {}
    SettingsPanel& panel() { return *form->Panel_Settings; }
    const std::vector<tk::ScriptedDialogs::Shown>& shown() { return dialogs.dialogs.shown(); }
};

TEST(BinstarWindow, StartsWithItsDefaults) {
    Rig r;
    Form1& f = *r.form;
    SettingsPanel& p = r.panel();
    EXPECT_EQ(f.Caption(), " Binstar");
    EXPECT_EQ(f.Command_Go->text().toStdString(), "&Start");
    EXPECT_FALSE(f.PanelVisible());
    EXPECT_EQ(f.HelpContext, 7);
    EXPECT_EQ(f.Label_ratio->Caption(), "0.50");
    EXPECT_EQ(f.Label_vel->Caption(), "1.22");
    EXPECT_EQ(f.Label_center->Caption(), "0.00");
    EXPECT_EQ(f.Label_angle->Caption(), "00.0");
    EXPECT_EQ(f.Label_time->Caption(), "0.000");
    // The bars wrote the boxes, the boxes set the values.
    EXPECT_EQ(p.Text_Mass->Text(), "0.500");
    EXPECT_EQ(p.Text_Velocity->Text(), "1.22");
    EXPECT_EQ(p.Text_Velcen->Text(), "0.2");
    EXPECT_EQ(p.Text_Angle->Text(), "-30.0");
    EXPECT_EQ(p.Scroll_Mass->Value(), 500);
    EXPECT_EQ(p.Scroll_Velocity->Value(), 12200);
    EXPECT_EQ(p.Scroll_Velcen->Value(), 2000);
    EXPECT_EQ(p.Scroll_Angle->Value(), -3000);
    EXPECT_EQ(r.M.MassRatio, 0.5);
    EXPECT_EQ(r.M.RelativeVelocity, 1.22);
    EXPECT_EQ(r.M.CenterVelocityInput, 0.2);
    EXPECT_EQ(r.M.Direction, -30);
    EXPECT_TRUE(p.Option_Center->Value());
    for (QAction* a : {f.Mnu_Center, f.Mnu_Marks, f.Mnu_Dark, f.Mnu_Stars, f.Mnu_Theor,
                       f.Mnu_Traces, f.Mnu_Center2})
        EXPECT_TRUE(a->isChecked()) << a->text().toStdString();
    EXPECT_FALSE(f.Mnu_BrightHead->isChecked());
    EXPECT_FALSE(f.Mnu_Thick->isChecked());
    // The speed bar: 100 at its left end, 1 at its right, the timer at 20 ms.
    EXPECT_EQ(f.Scroll_Speed->Min(), 100);
    EXPECT_EQ(f.Scroll_Speed->Max(), 1);
    EXPECT_EQ(f.Timer1->Interval(), 20);
    EXPECT_FALSE(f.RelWindowExists());
    EXPECT_TRUE(r.shown().empty());
}

TEST(BinstarWindow, InputsAtTheirLostFocus) {
    struct Case {
        PanelInput input;
        const char* typed;
        const char* message;  // nullptr: none
        const char* title;
        const char* box;  // the box afterwards
        int bar;
        double value;
    };
    constexpr const char* kMass = "Admissible values are between 0 and 100";
    constexpr const char* kVel = "Admissible values are between 0.4 and 1.3";
    const Case cases[] = {
        // A ratio beyond the bar's 10 puts the bar to its end and keeps the value.
        {InputMass, "12", nullptr, "", "12.0", 10000, 12},
        {InputMass, "0.25", nullptr, "", "0.25", 250, 0.25},
        {InputMass, "150", kMass, "Ratio of the masses m/M", "100.0", 10000, 100},
        {InputVelocity, "1.5", kVel, "Transverse relative velocity", "1.3", 13000, 1.3},
        {InputVelocity, "0.3", kVel, "Transverse relative velocity", "0.4", 4000, 0.4},
        {InputVelocity, "0.912346", nullptr, "", "0.912346", 9123, 0.912346},
        {InputVelcen, "3", "Admissible values are between 0 and 2.0", "Center-of-mass velocity",
         "2.0", 20000, 2},
        {InputVelcen, "0", nullptr, "", "0.0", 0, 0},
        // An angle is brought into range as it is typed, so it passes.
        {InputAngle, "190", nullptr, "", "-170.0", -17000, -170},
        {InputAngle, "-200", nullptr, "", "160.0", 16000, 160},
        {InputAngle, "12.345", nullptr, "", "12.345", 1234, 12.345},
        // An empty box gets the value back.
        {InputMass, "", nullptr, "", "0.5", 500, 0.5},
        {InputVelocity, "", nullptr, "", "1.22", 12200, 1.22},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        Rig r;
        r.form->Mnu_Input_Click();
        orv::BoundedInput& in = r.panel().Input(c.input);
        r.Type(in.Text, c.typed);
        in.Text_LostFocus();
        if (c.message) {
            ASSERT_EQ(r.shown().size(), 1u);
            EXPECT_EQ(r.shown()[0].prompt, c.message);
            EXPECT_EQ(r.shown()[0].title, c.title);
            EXPECT_EQ(r.shown()[0].buttons, tk::vbExclamation);
        } else {
            EXPECT_TRUE(r.shown().empty());
        }
        EXPECT_EQ(in.Text->Text(), c.box);
        EXPECT_EQ(in.Scroll->Value(), c.bar);
        EXPECT_NEAR(InputValue(r.M, c.input), c.value, 1e-12);
    }
    // A long string of digits is reduced at once, into the range.
    Rig r;
    r.Type(r.panel().Text_Angle, "3600000000000000000000000000000000000000000000000000000000000090");
    r.panel().Input(InputAngle).Text_LostFocus();
    EXPECT_TRUE(r.shown().empty());
    EXPECT_GE(r.M.Direction, -180);
    EXPECT_LE(r.M.Direction, 180);
    EXPECT_EQ(r.panel().Scroll_Angle->Value(), tk::CInt(r.M.Direction * 100));
}

TEST(BinstarWindow, ABarWritesItsBox) {
    Rig r;
    SettingsPanel& p = r.panel();
    p.Scroll_Mass->SetValue(1234);
    EXPECT_EQ(p.Text_Mass->Text(), "1.234");
    EXPECT_EQ(r.M.MassRatio, 1.234);
    p.Scroll_Velocity->SetValue(10001);
    EXPECT_EQ(p.Text_Velocity->Text(), "1.0001");
    EXPECT_NEAR(r.M.a, 1 / (2 - 1.0001 * 1.0001), 1e-15);
    p.Scroll_Velcen->SetValue(15);
    EXPECT_EQ(p.Text_Velcen->Text(), "0.0015");
    p.Scroll_Angle->SetValue(-17999);
    EXPECT_EQ(p.Text_Angle->Text(), "-179.99");
    EXPECT_EQ(r.M.Direction, -179.99);
}

TEST(BinstarWindow, KeyFilters) {
    struct Case {
        char sign;
        bool angle;
        const char* keys;
        const char* box;
    };
    const Case cases[] = {
        {'.', false, "1.2.5", "1.25"},
        {'.', false, "0,5", "05"},
        {'.', false, "a1-b", "1"},
        {',', false, "0.5", "05"},
        {',', false, "0,5,1", "0,51"},
        {'.', true, "-12-", "-12"},
        {'.', true, "1-2", "12"},
        {'.', true, "--4.5", "-4.5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        Rig r("", c.sign);
        r.form->Mnu_Input_Click();
        tk::TextBox* box = c.angle ? r.panel().Text_Angle : r.panel().Text_Velocity;
        r.Type(box, c.keys);
        EXPECT_EQ(box->Text(), c.box);
    }
    // A digit typed in front of the sign is dropped.
    Rig r;
    tk::TextBox* angle = r.panel().Text_Angle;
    r.Type(angle, "-5");
    angle->setCursorPosition(0);
    QTest::keyClicks(angle, "3");
    EXPECT_EQ(angle->Text(), "-5");
}

TEST(BinstarWindow, AHalfTypedBoxNeverReachesARun) {
    Rig r;
    Form1& f = *r.form;
    f.Mnu_Input_Click();
    // On the way to "0.8" the box holds 0, which no run can take.
    r.Type(r.panel().Text_Velocity, "0");
    EXPECT_EQ(r.M.RelativeVelocity, 1.22);
    // A menu redraws while the box still has the focus.
    f.Mnu_Dark->trigger();
    EXPECT_EQ(f.Label_vel->Caption(), "1.22");
    EXPECT_EQ(f.Scene().N, 4200);
    f.Command_Go_Click();
    r.RunToEnd();
    EXPECT_EQ(f.Label_time->Caption(), "1.000");
    EXPECT_NEAR(f.Scene().Orbit.x, -1, 1e-6);
    // Leaving the box at last warns and takes the lowest value.
    r.panel().Input(InputVelocity).Text_LostFocus();
    ASSERT_EQ(r.shown().size(), 1u);
    EXPECT_EQ(r.M.RelativeVelocity, 0.4);
}

TEST(BinstarWindow, DefaultOkAndGo) {
    Rig r;
    Form1& f = *r.form;
    SettingsPanel& p = r.panel();
    f.Mnu_Input_Click();
    EXPECT_TRUE(f.PanelVisible());
    r.Type(p.Text_Mass, "3");
    p.Input(InputMass).Text_LostFocus();
    p.Scroll_Velocity->SetValue(9000);
    p.Option_Arbitrary->click();
    EXPECT_FALSE(r.M.CenterOfMassFrame);
    EXPECT_FALSE(f.Mnu_Center->isChecked());
    f.Mnu_BrightHead->trigger();
    EXPECT_TRUE(f.Scene().BrightHead);
    p.Command_Default->click();
    EXPECT_EQ(p.Text_Mass->Text(), "0.500");
    EXPECT_EQ(r.M.MassRatio, 0.5);
    EXPECT_EQ(r.M.RelativeVelocity, 1.22);
    EXPECT_TRUE(r.M.CenterOfMassFrame);
    EXPECT_TRUE(p.Option_Center->Value());
    EXPECT_TRUE(f.Mnu_Center->isChecked());
    EXPECT_FALSE(f.Scene().BrightHead);
    EXPECT_FALSE(f.Mnu_BrightHead->isChecked());

    // Ok takes the inputs into a new start picture.
    r.Type(p.Text_Mass, "2");
    p.Option_Arbitrary->click();
    p.Command_Ok->click();
    EXPECT_FALSE(f.PanelVisible());
    EXPECT_EQ(f.Command_Go->text().toStdString(), "&Go");
    EXPECT_EQ(f.Label_ratio->Caption(), "2.00");
    EXPECT_EQ(f.Label_center->Caption(), "0.20");
    EXPECT_EQ(f.Label_angle->Caption(), "-30.0");
    EXPECT_EQ(f.Scene().Capacity, 3600);

    // Go on an open panel closes it, redraws and starts.
    f.Mnu_Input_Click();
    r.Type(p.Text_Velocity, "1");
    f.Command_Go->click();
    EXPECT_FALSE(f.PanelVisible());
    EXPECT_TRUE(f.IsRunning());
    EXPECT_EQ(f.Label_vel->Caption(), "1.00");
    // The Input menu stops the run, and makes room for the whole panel.
    p.Command_Ok->click();
    f.resize(400, 300);
    Settle();
    f.Command_Go->click();
    f.Mnu_Input->trigger();
    Settle();
    EXPECT_FALSE(f.IsRunning());
    EXPECT_EQ(f.Command_Go->text().toStdString(), "Go");
    EXPECT_TRUE(f.PanelVisible());
    EXPECT_GE(f.minimumHeight(), tk::TwipsToPixelsY(7100) - 60);
    EXPECT_GE(f.height(), f.minimumHeight());
    p.Command_Ok->click();
    EXPECT_LE(f.minimumHeight(), tk::TwipsToPixelsY(4000));
}

TEST(BinstarWindow, CentreOfMassFrameFromEitherMenu) {
    Rig r;
    Form1& f = *r.form;
    f.Mnu_Center->trigger();
    EXPECT_FALSE(r.M.CenterOfMassFrame);
    EXPECT_FALSE(f.Mnu_Center2->isChecked());
    EXPECT_TRUE(r.panel().Option_Arbitrary->Value());
    EXPECT_EQ(f.Scene().Capacity, 3600);
    EXPECT_EQ(f.Label_center->Caption(), "0.20");
    f.Mnu_Center2->trigger();
    EXPECT_TRUE(r.M.CenterOfMassFrame);
    EXPECT_TRUE(f.Mnu_Center->isChecked());
    EXPECT_TRUE(f.Mnu_Center2->isChecked());
    EXPECT_TRUE(r.panel().Option_Center->Value());
    EXPECT_EQ(f.Scene().Capacity, 4200);
}

TEST(BinstarWindow, CommandLine) {
    struct Case {
        const char* argument;
        bool moving, frameOfm;
    };
    const Case cases[] = {
        {"", false, false},   {"0", false, false}, {"4", false, false},
        {"1", true, false},   {"2", false, true},  {"3", true, true},
        {"3x", true, true},   {"2.5", false, false}, {"-1", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.argument);
        Rig r(c.argument);
        Form1& f = *r.form;
        EXPECT_EQ(r.M.CenterOfMassFrame, !c.moving);
        EXPECT_EQ(f.Mnu_Center->isChecked(), !c.moving);
        EXPECT_EQ(r.panel().Option_Arbitrary->Value(), c.moving);
        EXPECT_EQ(r.M.FrameOfm, c.frameOfm);
        EXPECT_EQ(r.M.RelativeShown, c.frameOfm);
        EXPECT_EQ(f.RelWindowExists() && f.RelWindow().isVisible(), c.frameOfm);
        if (c.frameOfm) {
            EXPECT_EQ(f.RelWindow().Caption().rfind("Reference Frame of m (", 0), 0u)
                << f.RelWindow().Caption();
        }
        EXPECT_EQ(f.Scene().Capacity, c.moving ? 3600 : 4200);
    }
}

TEST(BinstarWindow, RelativeWindowChoicesAndClose) {
    Rig r;
    Form1& f = *r.form;
    f.Mnu_Frame1->trigger();
    Form_Rel& rel = f.RelWindow();
    ASSERT_TRUE(rel.isVisible());
    EXPECT_TRUE(r.M.RelativeShown && r.M.FrameOfm && !r.M.FrameOfM);
    // The caption gives the ratio of the scales, at most two decimals.
    const std::string ratio = tk::Format(double(r.M.RelScale) / double(f.Scene().s), "0.0#");
    EXPECT_EQ(rel.Caption(), "Reference Frame of m (" + ratio + " : 1)");
    // Its least size is the design's.
    EXPECT_LE(rel.minimumWidth(), tk::TwipsToPixelsX(3600));
    EXPECT_GE(rel.minimumWidth(), tk::TwipsToPixelsX(3600) - 40);

    // Frame of m again: the same window, a fresh start.
    f.Command_Go_Click();
    for (int i = 0; i < 5; ++i) f.AdvanceTick();
    ASSERT_NE(f.Label_time->Caption(), "0.000");
    f.Mnu_Frame1->trigger();
    EXPECT_TRUE(rel.isVisible());
    EXPECT_TRUE(f.IsRunning());  // a run going goes on from the new start
    EXPECT_EQ(f.Scene().StepCount, 0);

    f.Mnu_Frame2->trigger();
    EXPECT_TRUE(r.M.FrameOfM && !r.M.FrameOfm);
    EXPECT_EQ(rel.Caption().rfind("Reference Frame of M (", 0), 0u);
    // The run draws into the window: the moving star leaves its start.
    const tk::Integer startX = f.Scene().RelOther.x[0], startY = f.Scene().RelOther.y[0];
    if (!f.IsRunning()) f.Command_Go_Click();
    for (int i = 0; i < 20; ++i) f.AdvanceTick();
    EXPECT_TRUE(f.Scene().RelOther.x[0] != startX || f.Scene().RelOther.y[0] != startY);

    // Close: the flags off and the window hidden; the run goes on.
    rel.Mnu_Close->trigger();
    EXPECT_FALSE(rel.isVisible());
    EXPECT_FALSE(r.M.RelativeShown || r.M.FrameOfm || r.M.FrameOfM);
    EXPECT_TRUE(f.IsRunning());
    // The window's close control does the same and keeps the window.
    f.Mnu_Frame1->trigger();
    ASSERT_TRUE(rel.isVisible());
    rel.close();
    Settle();
    EXPECT_FALSE(rel.isVisible());
    EXPECT_FALSE(r.M.RelativeShown || r.M.FrameOfm);
    EXPECT_TRUE(f.RelWindowExists());
}

TEST(BinstarWindow, CloseWithTheMainWindowMinimisedRestoresIt) {
    Rig r("2");
    Form1& f = *r.form;
    Form_Rel& rel = f.RelWindow();
    // Minimising the main window hides the relative window and forgets it.
    f.SetState(tk::WindowState::Minimized);
    Settle();
    if (f.State() != tk::WindowState::Minimized) GTEST_SKIP() << "no minimising here";
    EXPECT_FALSE(rel.isVisible());
    EXPECT_FALSE(r.M.RelativeShown || r.M.FrameOfm);
    f.Mnu_Frame1->trigger();
    rel.Mnu_Close_Click();
    Settle();
    EXPECT_EQ(f.State(), tk::WindowState::Normal);
}

TEST(BinstarWindow, AResizeStopsAndRestarts) {
    Rig r("2");
    Form1& f = *r.form;
    f.Command_Go_Click();
    for (int i = 0; i < 5; ++i) f.AdvanceTick();
    ASSERT_TRUE(f.IsRunning());
    f.resize(600, 800);
    Settle();
    EXPECT_FALSE(f.IsRunning());
    EXPECT_EQ(f.Command_Go->text().toStdString(), "&Start");
    EXPECT_EQ(f.Label_time->Caption(), "0.000");
    EXPECT_EQ(f.Scene().W, f.Picture1->width());
    // A resize of the relative window restarts the run as well.
    f.Command_Go_Click();
    for (int i = 0; i < 5; ++i) f.AdvanceTick();
    f.RelWindow().resize(f.RelWindow().width() + 40, f.RelWindow().height());
    Settle();
    EXPECT_FALSE(f.IsRunning());
    EXPECT_EQ(f.Scene().StepCount, 0);
    EXPECT_EQ(f.RelWindow().Pic_Rel->width(), f.RelWindow().Client()->width() -
                                                  tk::TwipsToPixelsX(240));
    // Maximised, the main window shows alone.
    f.SetState(tk::WindowState::Maximized);
    Settle();
    EXPECT_FALSE(f.RelWindow().isVisible());
    EXPECT_FALSE(r.M.RelativeShown);
    // Frame of m brings it back with the main window normal.
    f.Mnu_Frame1->trigger();
    Settle();
    EXPECT_EQ(f.State(), tk::WindowState::Normal);
    EXPECT_TRUE(f.RelWindow().isVisible());
}

TEST(BinstarWindow, RunsEndAndGoOn) {
    Rig r;
    Form1& f = *r.form;
    f.Command_Go->click();
    EXPECT_EQ(f.Command_Go->text().toStdString(), "&Pause");
    r.RunToEnd();
    EXPECT_EQ(f.Label_time->Caption(), "1.000");
    EXPECT_EQ(f.Command_Go->text().toStdString(), "&Go");
    // Go again continues from the closing state.
    f.Command_Go->click();
    f.AdvanceTick();
    EXPECT_GT(tk::Val(f.Label_time->Caption()), 1.0);
    // Restart goes back to the start.
    f.Command_Restart->click();
    EXPECT_FALSE(f.IsRunning());
    EXPECT_EQ(f.Label_time->Caption(), "0.000");
    // The timer runs the ticks.
    f.Scroll_Speed->SetValue(1);
    f.Command_Go->click();
    EXPECT_TRUE(testsupport::WaitFor([&] { return f.Scene().StepCount > 0; }));
    f.Command_Go->click();
    EXPECT_FALSE(f.IsRunning());
}

TEST(BinstarWindow, HelpPrintAndExit) {
    Rig r;
    Form1& f = *r.form;
    {
        testsupport::ShownHelp help;
        testsupport::ExpectHowToPauses(f);
        f.Mnu_Physics->trigger();
        EXPECT_EQ(help.topics, (std::vector<int>{100, 7}));
    }
    EXPECT_EQ(f.Mnu_About->text().toStdString(), "&About");

    // Print pauses, closes the panel with a fresh start and shows the print
    // dialog.
    f.Mnu_Input_Click();
    f.Mnu_Print->trigger();
    EXPECT_FALSE(f.PanelVisible());
    EXPECT_TRUE(r.shown().empty());
    ASSERT_TRUE(f.PrintDialog()->isVisible());
    EXPECT_EQ(f.PrintDialog()->Caption(), "Print Job  (Binstar)");
    f.PrintDialog()->Command_Cancel_Click();

    testsupport::ExpectExitFamilyEnds(f);
    {
        testsupport::CatchEndProgram end;
        EXPECT_THROW(f.QueryUnload(tk::CloseReason::User), tk::ProgramEnded);
    }
    EXPECT_EQ(f.Menu_Quit->text().toStdString(), "&Quit");
}

TEST(BinstarWindow, OkAndGoCheckTheBoxBeingEditedFirst) {
    for (const bool ok : {true, false}) {
        SCOPED_TRACE(ok ? "Ok" : "Go");
        Rig r;
        r.form->Mnu_Input_Click();
        SettingsPanel& p = r.panel();
        p.Text_Velcen->SetFocus();
        r.Type(p.Text_Velcen, "3");
        (ok ? p.Command_Ok : r.form->Command_Go)->click();
        ASSERT_EQ(r.shown().size(), 1u);
        EXPECT_EQ(r.shown()[0].prompt, "Admissible values are between 0 and 2.0");
        EXPECT_TRUE(r.form->PanelVisible());
        EXPECT_FALSE(r.form->IsRunning());
    }
}

// The timer runs only while a run goes: not before Start, nor after the
// run's end.
TEST(BinstarWindow, TimerOnlyWhileRunning) {
    Rig r;
    testsupport::ExpectTimerOnlyWhileRunning(*r.form, 20000);
}

}  // namespace
}  // namespace binstar
