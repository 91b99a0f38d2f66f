// Checks of what every single-window frame does the same way: help topics
// recorded, How To pausing the run, the Exit family ending the program.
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

}  // namespace testsupport
