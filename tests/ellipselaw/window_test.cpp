// ellipselaw's window: the start-up and the command line, the choice of the
// kind, the velocity box's checks, Background and the help items, and the
// restart after a minimise.
#include <gtest/gtest.h>

#include "ellipselaw/Form1.h"
#include "tests/support/frame_checks.h"
#include "tests/support/window_rig.h"

namespace ellipselaw {
namespace {

// Builds the whole form with an optional command-line argument; S() reaches the scene behind it,
// so a test can act on the controls and look at the run's state.
struct Rig : testsupport::WindowRig<ELLIPSELAW_GLB, Form1> {
    explicit Rig(const std::string& argument = "")
        : WindowRig(1000, 800, argument) {}
    EllipselawScene& S() { return form->Scene(); }
};

// An argument outside 0 to 2 falls back to the ellipse, as an empty one does. The kind's number is
// also its index in the list, and printing is enabled for the ellipse alone.
TEST(EllipselawWindow, StartUpAndCommandLine) {
    struct Case {
        const char* arg;
        Integer kind;
        const char* box;
        const char* addition;
    };
    const Case cases[] = {
        {"", Ellipse, "1.2", "Addition of distances from the foci"},
        {"1", Parabola, "1.414", "Distances from the focus"},
        {"2", Hyperbola, "1.5", "Subtraction of distances from the foci"},
        {"7", Ellipse, "1.2", "Addition of distances from the foci"},
        {"-1", Ellipse, "1.2", "Addition of distances from the foci"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arg);
        Rig r(c.arg);
        Form1& f = *r.form;
        EXPECT_EQ(f.Caption(), "  Ellipselaw");
        EXPECT_EQ(r.S().MotionKind, c.kind);
        EXPECT_EQ(f.Combo1->ListIndex(), c.kind);
        EXPECT_EQ(f.Velocity->Text->Text(), c.box);
        EXPECT_EQ(f.Label_addition->Caption(), c.addition);
        EXPECT_EQ(f.Mnu_Print->isEnabled(), c.kind == Ellipse);
        EXPECT_EQ(f.Command_Go->text().toStdString(), "&Start");
        EXPECT_EQ(f.HelpContext, 1);
        EXPECT_TRUE(r.S().DarkSkyOn && r.S().StarsOn && r.S().PredictedCurveOn);
        EXPECT_EQ(r.S().CurveWidth, 2);
        // The bar counts thousandths, so 1450 stands for 1.45. The parabola has the same minimum
        // as the ellipse.
        EXPECT_EQ(f.Velocity->Scroll->Min(), c.kind == Hyperbola ? 1450 : 350);
    }
}

TEST(EllipselawWindow, ChoosingTheKindAgainChangesNothing) {
    Rig r;
    Form1& f = *r.form;
    f.Command_Go_Click();
    r.S().Timer1_Timer();
    const Integer ticks = r.S().TickInInterval;
    f.Combo1->SetListIndex(0);
    // The handler is called directly, so the test does not depend on whether selecting the current
    // index again raises a click.
    f.Combo1_Click();
    EXPECT_FALSE(r.S().Running);  // paused, not re-initialised
    EXPECT_EQ(r.S().TickInInterval, ticks);
    // "&Go" marks a paused run that can go on; a fresh initialisation would show "&Start" and
    // clear the tick count.
    EXPECT_EQ(f.Command_Go->text().toStdString(), "&Go");
}

// A lone "." holds no number, so the box returns to 1.2 without a warning, while "0" is a number
// below the range and is warned about and moved to 0.35.
TEST(EllipselawWindow, VelocityBoxChecks) {
    struct Case {
        Integer kind;
        const char* typed;
        const char* shown;
        bool warned;
    };
    const Case cases[] = {{Ellipse, "1.4", "1.35", true},   {Ellipse, "0.2", "0.35", true},
                          {Ellipse, "1.35", "1.35", false}, {Ellipse, ".", "1.2", false},
                          {Ellipse, "0", "0.35", true},     {Ellipse, "1.2345", "1.2345", false},
                          {Parabola, "1.5", "1.414", true},  {Parabola, "1.41", "1.414", true},
                          {Parabola, "1.414", "1.414", false}, {Parabola, "1.4145", "1.4145", false},
                          {Hyperbola, "1.6", "1.55", true}, {Hyperbola, "1.5", "1.5", false},
                          {Hyperbola, "1.45", "1.45", false}, {Hyperbola, "1.55", "1.55", false},
                          {Hyperbola, "1.44", "1.45", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.typed) + " kind " + std::to_string(c.kind));
        Rig r(std::to_string(c.kind));
        Form1& f = *r.form;
        // Dialogs are counted from here, so one shown during start-up would not be taken for a
        // warning.
        const std::size_t before = r.dialogs.dialogs.shown().size();
        Rig::Type(f.Velocity->Text, c.typed);
        // The check belongs to leaving the box; typing alone does not replace the text.
        f.Velocity->Text_LostFocus();
        EXPECT_EQ(f.Velocity->Text->Text(), c.shown);
        const auto& shown = r.dialogs.dialogs.shown();
        EXPECT_EQ(shown.size() - before, c.warned ? 1u : 0u);
        if (c.warned) {
            EXPECT_EQ(shown.back().title, "Initial Velocity");
            // What the warning left in the box lets the user leave it.
            f.Velocity->Text_LostFocus();
            EXPECT_EQ(shown.size() - before, 1u);
            EXPECT_EQ(f.Velocity->Text->Text(), c.shown);
        }
        // The next start takes the box's value; a value beyond the range
        // never reaches the run.
        f.Command_Restart_Click();
        // The lowest velocity of any kind is 0.35, so a value above 0.3 shows that a typed 0 or
        // 0.2 was not used.
        EXPECT_GT(r.S().Orbit.vx, 0.3);
        // An admissible value is used as typed; the bar stays where it was.
        if (!c.warned && c.typed == std::string("1.2345")) {
            // 1.2345 lies between two of the bar's steps of 0.001. The bar keeps its 1200, and the
            // run takes the four decimals from the box, not from the bar.
            EXPECT_EQ(f.Velocity->Scroll->Value(), 1200);
            EXPECT_FLOAT_EQ(r.M.InitialVelocity, 1.2345f);
        }
    }
}

TEST(EllipselawWindow, BackgroundAndBriefExplanation) {
    Rig r;
    Form1& f = *r.form;
    // Changing the check box must carry through to the scene's flag, the menu's tick and the
    // background colour, so all three are looked at.
    f.Check_Background->SetValue(0);
    EXPECT_FALSE(r.S().DarkSkyOn);
    EXPECT_FALSE(f.Mnu_Dark->isChecked());
    EXPECT_EQ(r.S().BackColor, tk::RGB(255, 255, 255));
    f.Mnu_Brief_Click();
    const auto& shown = r.dialogs.dialogs.shown();
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.back().title, "About the program");
    // Searching backwards from position 0 can match only at the very start, so this tests the
    // prompt's first words.
    EXPECT_EQ(shown.back().prompt.rfind("This program demonstrates that the trajectory", 0), 0u);
}

// Minimised, a running half-run pauses as it stands; restored, it starts
// afresh, as every resize does.
TEST(EllipselawWindow, RestoreAfterMinimiseRestarts) {
    Rig r;
    Form1& f = *r.form;
    f.Command_Go_Click();
    for (int i = 0; i < 40; ++i) f.AdvanceTick();
    const Integer markers = r.S().MarkerCount, ticks = r.S().TickInInterval;
    // Without progress here, the zeros expected after the restore would prove nothing.
    ASSERT_GT(markers + ticks, 0);
    f.SetState(tk::WindowState::Minimized);
    // The window state changes through events, which have to be handled before the state is read.
    testsupport::Settle();
    // Some window systems do not minimise; the pause cannot be observed there, so the test is
    // skipped.
    if (f.State() != tk::WindowState::Minimized) GTEST_SKIP() << "no minimising here";
    EXPECT_FALSE(f.IsRunning());
    // Both counts are compared before the restore, because the restart sets them to 0.
    EXPECT_EQ(r.S().MarkerCount, markers);
    EXPECT_EQ(r.S().TickInInterval, ticks);
    f.SetState(tk::WindowState::Normal);
    testsupport::Settle();
    EXPECT_FALSE(f.IsRunning());
    EXPECT_EQ(f.Command_Go->text().toStdString(), "&Start");
    EXPECT_EQ(r.S().MarkerCount, 0);
    EXPECT_EQ(r.S().TickInInterval, 0);
}

// The timer runs only while a run goes: not before Start, nor after the
// run's end.
TEST(EllipselawWindow, TimerOnlyWhileRunning) {
    // Without an argument this is the ellipse, whose run ends by itself after 25 intervals of 11
    // ticks and one ending tick, 276 in all.
    Rig r;
    testsupport::ExpectTimerOnlyWhileRunning(*r.form, 20000);
}

}  // namespace
}  // namespace ellipselaw
