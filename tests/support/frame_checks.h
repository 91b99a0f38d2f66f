// Checks of what every single-window frame does the same way: help topics
// recorded, How To pausing the run, the Exit family ending the program, the
// timer running only while the run goes.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "toolkit/platform.h"

namespace testsupport {

// While it lives, the help topics shown are recorded instead of opened.
struct ShownHelp {
    ShownHelp() {
        tk::Hooks().showHelp = [this](int c) { topics.push_back(c); };
    }
    ~ShownHelp() { tk::Hooks().showHelp = nullptr; }
    std::vector<int> topics;
};

// While it lives, EndProgram returns to the test (it throws tk::ProgramEnded).
struct CatchEndProgram {
    CatchEndProgram() { tk::Hooks().endProgram = [] {}; }
    ~CatchEndProgram() { tk::Hooks().endProgram = nullptr; }
};

// Go, then the Help menu's How To: the run is paused.
template <class Form>
void ExpectHowToPauses(Form& f) {
    f.Command_Go_Click();
    f.Mnu_How->trigger();
    EXPECT_FALSE(f.IsRunning());
}

// The File menu's Exit, the menu bar's exit and the context menu's Exit
// each end the program.
template <class Form>
void ExpectExitFamilyEnds(Form& f) {
    CatchEndProgram end;
    EXPECT_THROW(f.Mnu_Exit_Click(), tk::ProgramEnded);
    EXPECT_THROW(f.Mnu_Close_Click(), tk::ProgramEnded);
    EXPECT_THROW(f.Menu_Exit_Click(), tk::ProgramEnded);
}

// The run's timer runs only while the run goes: off after the start-up, on
// from Go, off once paused (at the latest after the tick that finds the run
// stopped), on again from Go. With most > 0 the run is ticked as the timer
// ticks it, at most `most` times, until it ends: the timer is off after the
// end, and Go sets it going again.
template <class Form>
void ExpectTimerOnlyWhileRunning(Form& f, int most) {
    ASSERT_FALSE(f.IsRunning());
    EXPECT_FALSE(f.Timer1->Enabled()) << "before Start";
    f.Command_Go_Click();
    ASSERT_TRUE(f.IsRunning());
    EXPECT_TRUE(f.Timer1->Enabled()) << "started";
    f.Timer1->Tick();
    EXPECT_EQ(f.Timer1->Enabled(), f.IsRunning()) << "after a tick";
    if (f.IsRunning()) f.Command_Go_Click();
    ASSERT_FALSE(f.IsRunning());
    f.Timer1->Tick();
    EXPECT_FALSE(f.Timer1->Enabled()) << "paused";
    f.Command_Go_Click();
    ASSERT_TRUE(f.IsRunning());
    EXPECT_TRUE(f.Timer1->Enabled()) << "going on";
    if (most <= 0) return;
    for (int ticks = 0; f.IsRunning() && ticks < most; ++ticks) {
        f.Timer1->Tick();
        if (f.IsRunning() && !f.Timer1->Enabled()) {
            ADD_FAILURE() << "the timer stopped while the run goes, tick " << ticks;
            break;
        }
    }
    ASSERT_FALSE(f.IsRunning()) << "the run ends within " << most << " ticks";
    EXPECT_FALSE(f.Timer1->Enabled()) << "after the end";
    f.Command_Go_Click();
    EXPECT_TRUE(f.IsRunning());
    EXPECT_TRUE(f.Timer1->Enabled()) << "started again";
}

}  // namespace testsupport
