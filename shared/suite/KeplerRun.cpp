// The Kepler programs' run commands and head step.
#include "shared/suite/KeplerRun.h"


namespace orv {

KeplerRunWindows& KeplerRun::RunWin() const {
    static KeplerRunWindows none;
    return RunWindows ? *RunWindows : none;
}

void KeplerRun::Command_Go_Click() {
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

void HeadTrail::Fill(tk::Integer x, tk::Integer y) {
    HeadX.fill(x);
    HeadY.fill(y);
}

void HeadTrail::Advance(tk::Canvas& pic, tk::Integer x, tk::Integer y, tk::Color head,
                        tk::Color trace, int width) {
    for (int i = kLength - 1; i > 0; --i) {
        HeadX[i] = HeadX[i - 1];
        HeadY[i] = HeadY[i - 1];
    }
    HeadX[0] = x;
    HeadY[0] = y;
    pic.DrawWidth = width;
    pic.Line(HeadX[1], HeadY[1], HeadX[0], HeadY[0], head);
    pic.Line(HeadX[9], HeadY[9], HeadX[8], HeadY[8], trace);
    pic.DrawWidth = 1;
}

void HeadTrail::Redraw(tk::Canvas& pic, tk::Color trace, int width) const {
    pic.DrawWidth = width;
    for (int i = kLength - 1; i > 0; --i)
        pic.Line(HeadX[i], HeadY[i], HeadX[i - 1], HeadY[i - 1], trace);
    pic.DrawWidth = 1;
}

}  // namespace orv
