// arealaw's window: the start-up and the command line, the velocity box's
// check with one velocity for a and b, the examples, Velocity Vector, and
// the restart after a minimise.
#include <gtest/gtest.h>

#include "arealaw/Form1.h"
#include "tests/support/frame_checks.h"
#include "tests/support/window_rig.h"

namespace arealaw {
namespace {

// Each case builds a fresh Form1 in a 640 by 900 rig, acts on it through its controls and
// handlers, and compares the captions, the velocity box and the run state with expected values.
// S() reaches the scene through the form, while M is the module that holds the velocity and its
// square. In the example and minimise tests the ticks are advanced by hand, so their counts do not
// depend on how fast a timer fires.
struct Rig : testsupport::WindowRig<AREALAW_GLB, Form1> {
    explicit Rig(const std::string& argument = "") : WindowRig(640, 900, argument) {}
    ArealawScene& S() { return form->Scene(); }
};

TEST(ArealawWindow, StartUpAndCommandLine) {
    struct Case {
        const char* arg;
        Integer kind;
        const char* box;
    };
    // Just "1" and "2" pick another orbit here. "1.5" is neither cut to 1 nor rounded to 2: like
    // "3", it gives the same ellipse as an empty argument.
    const Case cases[] = {{"", Ellipse, "1.36"},     {"1", Parabola, "1.4142"},
                          {"2", Hyperbola, "1.47"},  {"1.5", Ellipse, "1.36"},
                          {"3", Ellipse, "1.36"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arg);
        Rig r(c.arg);
        Form1& f = *r.form;
        EXPECT_EQ(f.Caption(), " Arealaw");
        EXPECT_EQ(r.S().OrbitKind, c.kind);
        EXPECT_EQ(f.Velocity->Text->Text(), c.box);
        // The bar is expected at 1280 for all five arguments, whichever velocity the box shows.
        EXPECT_EQ(f.Velocity->Scroll->Value(), 1280);
        EXPECT_EQ(f.HelpContext, 2);
        EXPECT_EQ(f.Command_Go->text().toStdString(), "&Start");
        EXPECT_FALSE(r.S().VelocityArrowOn);
        EXPECT_FALSE(f.Mnu_Velocity->isChecked());
        EXPECT_EQ(r.S().CurveWidth, 2);
    }
    Rig r;
    EXPECT_DOUBLE_EQ(r.M.VelocitySquared, 1.36 * 1.36);
}

TEST(ArealawWindow, VelocityBoxCheck) {
    struct Case {
        const char* typed;
        const char* shown;
        int bar;
        bool warned;
    };
    // Entries are held to 0.35 to 1.6, both for too large and too small a number, and a changed
    // entry warns once. Rounding to four decimals gives no warning: 1.23456 shows as 1.2346, and
    // the bar, in thousandths, goes to 1235.
    const Case cases[] = {{"1.61", "1.6", 1600, true},   {"0.3", "0.35", 350, true},
                          {"1.6", "1.6", 1600, false},   {"1.23456", "1.2346", 1235, false},
                          {"0", "0.35", 350, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        Rig r;
        Form1& f = *r.form;
        const std::size_t before = r.dialogs.dialogs.shown().size();
        Rig::Type(f.Velocity->Text, c.typed);
        f.Velocity->Text_LostFocus();
        EXPECT_EQ(f.Velocity->Text->Text(), c.shown);
        EXPECT_EQ(f.Velocity->Scroll->Value(), c.bar);
        EXPECT_EQ(r.dialogs.dialogs.shown().size() - before, c.warned ? 1u : 0u);
        // One velocity: the number shown and its square.
        const double v = r.M.InitialVelocity;
        EXPECT_EQ(tk::Format(v, "0.0###"), c.shown);
        EXPECT_DOUBLE_EQ(r.M.VelocitySquared, v * v);
    }
}

TEST(ArealawWindow, ExampleWhileRunningPausesAndSetsUp) {
    Rig r;
    Form1& f = *r.form;
    f.Command_Go_Click();
    for (int i = 0; i < 5; ++i) f.AdvanceTick();
    // Index 2 selects the hyperbola, as the command line argument "2" does.
    f.Mnu_Example_Click(2);
    EXPECT_FALSE(r.S().Running);
    EXPECT_EQ(r.S().OrbitKind, Hyperbola);
    EXPECT_EQ(f.Velocity->Text->Text(), "1.47");
    EXPECT_EQ(f.Velocity->Scroll->Value(), 1280);
    EXPECT_EQ(r.S().TickInSector, 0);
    f.Command_Go_Click();
    EXPECT_TRUE(r.S().Running);

    f.Mnu_Velocity->trigger();
    EXPECT_TRUE(r.S().VelocityArrowOn);
}

// Minimised, a running area count pauses as it stands; restored, it starts
// afresh, as every resize does.
TEST(ArealawWindow, RestoreAfterMinimiseRestarts) {
    Rig r;
    Form1& f = *r.form;
    f.Command_Go_Click();
    for (int i = 0; i < 30; ++i) f.AdvanceTick();
    const Integer sectors = r.S().SectorsDone, ticks = r.S().TickInSector;
    // Without a finished sector, the zero expected after the restore would prove nothing.
    ASSERT_GT(sectors, 0);
    f.SetState(tk::WindowState::Minimized);
    testsupport::Settle();
    // The window state is read after the events have settled; a platform that does not minimise
    // skips the rest instead of failing.
    if (f.State() != tk::WindowState::Minimized) GTEST_SKIP() << "no minimising here";
    EXPECT_FALSE(f.IsRunning());
    // "&Go" marks a paused run that keeps its counts, "&Start" one that begins from zero.
    EXPECT_EQ(f.Command_Go->text().toStdString(), "&Go");
    EXPECT_EQ(r.S().SectorsDone, sectors);
    EXPECT_EQ(r.S().TickInSector, ticks);
    f.SetState(tk::WindowState::Normal);
    testsupport::Settle();
    EXPECT_FALSE(f.IsRunning());
    EXPECT_EQ(f.Command_Go->text().toStdString(), "&Start");
    EXPECT_EQ(r.S().SectorsDone, 0);
    EXPECT_EQ(r.S().TickInSector, 0);
}

// The timer runs only while a run goes: not before Start, nor after the
// run's 16 sectors.
TEST(ArealawWindow, TimerOnlyWhileRunning) {
    Rig r;
    testsupport::ExpectTimerOnlyWhileRunning(*r.form, 1000);
}

}  // namespace
}  // namespace arealaw
