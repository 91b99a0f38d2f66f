// The Kepler programs' run commands and head step.
#include "shared/suite/KeplerRun.h"

namespace orv {

KeplerRunWindows& KeplerRun::RunWin() const {
    // A do-nothing window shared by all runs, so the commands work while RunWindows is null.
    static KeplerRunWindows none;
    return RunWindows ? *RunWindows : none;
}

void KeplerRun::Command_Go_Click() {
    // Restart leaves Running false and the caption "&Start", so the lines below then start the run
    // and put "&Pause" over it.
    if (RunFinished()) Command_Restart_Click();
    RunWin().SetGoCaption(Running ? "&Go" : "&Pause");
    Running = !Running;
    RunWin().SetTimerEnabled(Running);
}

void KeplerRun::Command_Restart_Click() {
    ClearRunCount();
    Running = false;
    InitRun();
    RunWin().SetGoCaption("&Start");
}

void KeplerRun::Timer1_Timer() {
    if (!Running) {
        RunWin().SetTimerEnabled(false);
        return;
    }
    AdvanceTick();
}

void KeplerRun::Menu_Erase_Click() {
    DrawStarField();
    DrawStaticScene();
}

}  // namespace orv
