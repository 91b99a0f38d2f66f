// The views' run commands: Go/Pause, Restart, Erase, Reverse Velocities,
// Change Step, Time Marks, the hand-overs to Examples and Input, Print.
#include <cmath>

#include "multiorb/MultiorbApp.h"
#include "multiorb/RunRules.h"
#include "multiorb/ViewWindow.h"
#include "toolkit/platform.h"

namespace multiorb {

// Caption, flag and timer change here together, so Running tells whether the timer is on. The
// enabled state of the button is not tested here; Command_Go_Click does that before it starts a
// run.
void ViewWindow::SetGo(bool running) {
    Command_Go->SetCaption(running ? "&Pause" : "&Go");
    Running = running;
    Timer1->SetEnabled(running);
}

// Goes through the button's handler rather than SetGo, so a pause made this way also draws the
// osculating orbits where the profile asks for them.
void ViewWindow::PauseIfRunning() {
    if (Running) Command_Go_Click();
}

void ViewWindow::Command_Go_Click() {
    if (!Running) {
        // A run that ended stays ended until Restart (the context menu's
        // Start as well as the button).
        if (Command_Go->isEnabled()) SetGo(true);
        return;
    }
    SetGo(false);
    ViewPicture& p = Pics[0];
    // The zoom rectangle is an exclusive-or drawing: orbits copied over it would leave traces when
    // it is erased, so they are left out while it shows.
    if (!profile_.pauseDrawsOrbits || !M.OsculatingOrbitOn || p.ZoomRectShown) return;
    // The orbits pass through the planets: their glyphs come off meanwhile.
    XorGlyphs(p);
    for (int i = 1; i <= M.PlanetCount; ++i) DrawOsculatingOrbit(0, i);
    XorGlyphs(p);
}

// After a merge the bodies must come back before the initial state is computed, and the fit
// follows because scale and disc radii depend on the bodies. Without a merge the present fit still
// holds. The handler does not touch Running or the timer.
void ViewWindow::Command_Restart_Click() {
    if (Merged()) {
        M.RestoreCollidedBodies();
        M.ComputeInitialState();
        FitViewScale();
    } else {
        M.ComputeInitialState();
    }
    Command_Go->setEnabled(true);
    RedrawWindow();
    ShowYears();
}

void ViewWindow::Command_Erase_Click() {
    if (M.PlanetCount == 0) {
        Command_Restart_Click();
        return;
    }
    RedrawWindow();
}

// The star's velocity turns too. The month moves by the old direction before the direction flips:
// month 5 with direction 1 becomes month 6 with direction -1, and a second reversal gives 5 and 1
// again.
void ViewWindow::Mnu_Reverse_Click() {
    for (int i = 0; i <= M.PlanetCount; ++i) {
        M.BodyVX[i] = -M.BodyVX[i];
        M.BodyVY[i] = -M.BodyVY[i];
    }
    M.MonthCount = Integer(M.MonthCount + M.MotionDirection);
    M.MotionDirection = Integer(-M.MotionDirection);
}

// A step away from one limit always reopens the other command, while this one stays on only as
// long as IncreaseStep reports room. The flag is tested as well as the menu item, so a call that
// bypasses the item does nothing at the limit.
void ViewWindow::Mnu_Increase_Click() {
    if (!increaseOn_) return;
    increaseOn_ = IncreaseStep(M);
    decreaseOn_ = true;
    Mnu_Increase->setEnabled(increaseOn_);
    Mnu_Decrease->setEnabled(true);
}

void ViewWindow::Mnu_Decrease_Click() {
    if (!decreaseOn_) return;
    decreaseOn_ = DecreaseStep(M);
    increaseOn_ = true;
    Mnu_Decrease->setEnabled(decreaseOn_);
    Mnu_Increase->setEnabled(true);
}

void ViewWindow::Mnu_Marks_Click(Integer marks) {
    M.MarksPerRevolution = marks;
    // Zero marks, or the number already in force, is stored without touching the step counts or
    // restarting the run.
    if (marks == 0 || M.MonthsPerYear == marks) return;
    // The bar holds the timer's interval, not a step count: it stays.
    M.TicksPerMonth = std::max<Long>(1, TicksForMarks(M.TicksPerMonth, M.MonthsPerYear, marks));
    M.MonthsPerYear = marks;
    // The time step follows from the counts, so both must be set before it, and the restart comes
    // last.
    M.ComputeTimeStep();
    Command_Restart_Click();
}

// The callback is tested first, so the window is not hidden with nothing to take its place. The
// run stops through SetGo, which draws no orbits on a window about to go, and the model is left in
// its fitted initial state.
void ViewWindow::Mnu_Examples_Click() {
    if (!app_.ShowExamplesDialog) return;
    if (Running) SetGo(false);
    if (Merged()) M.RestoreCollidedBodies();
    M.ComputeInitialState();
    FitViewScale();
    hide();
    app_.ShowExamplesDialog();
}

void ViewWindow::Mnu_Input_Click() {
    if (!app_.ShowInputWindow) return;
    if (Running) SetGo(false);
    if (Merged()) M.RestoreCollidedBodies();
    M.ComputeInitialState();
    FitViewScale();
    hide();
    app_.ShowInputWindow();
}

void ViewWindow::Mnu_Print_Click() {
    if (profile_.print == PrintItem::Hint) {
        tk::MsgBox("To print out the trajectory, you should choose a certain reference frame -- "
                   "heliocentric, center-of-mass, or geocentric (planetocentric) from the <View> "
                   "menu.  Then execute the simulation during the time you want to be displayed "
                   "on the hard copy, and only then click on <Print> item from <File> menu.  A "
                   "panel will appear where you can indicate the title and caption, as well as "
                   "the dimensions for the figure to be printed.",
                   tk::vbOKOnly, "Print");
        return;
    }
    if (profile_.print != PrintItem::Figure) return;
    // The pause keeps the counts still while the message boxes are open; the run stays paused even
    // if the answer is No.
    PauseIfRunning();
    if (M.TickCount < 0) {
        tk::MsgBox("For the reversed motion, the program does not print out the trajectories.",
                   tk::vbInformation, "Warning");
        return;
    }
    if (M.TickCount == 0) {  // no motion yet: nothing to draw
        tk::MsgBox("To print out the trajectory, you should first perform the simulation of "
                   "motion during the time interval which you would like to be displayed on the "
                   "hard copy and only then click on the menu item <Print>.",
                   tk::vbInformation, "Print job");
        return;
    }
    if (tk::MsgBox(PrintQuestion(M), tk::vbYesNo + tk::vbQuestion, "Print job") != tk::vbYes)
        return;
    // The point reached becomes the target before the dialog opens, so the dialog finds it already
    // set.
    M.TargetYear = M.YearCount;
    M.TargetMonth = M.MonthCount;
    M.TargetTick = M.TickCount;
    if (app_.ShowPrintDialog) app_.ShowPrintDialog();
}

}  // namespace multiorb
