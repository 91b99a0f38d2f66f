// The run commands of the Kepler programs (ellipselaw, arealaw, oblatorb):
// Start/Pause with the restart of a finished run, Restart, the restart
// signal of a focus picture, the timer's tick and Erase; and the head step,
// the ten newest pixels of the trajectory drawn in the head colour. A
// program's scene derives from KeplerRun and fills in its own procedures.
// No Qt here.
#pragma once

#include <array>
#include <string>

#include "toolkit/Canvas.h"
#include "toolkit/basic.h"

namespace orv {

// What the run commands need of the window; the defaults do nothing.
class KeplerRunWindows {
public:
    virtual ~KeplerRunWindows() = default;
    virtual void SetGoCaption(const std::string& caption) {}
    // Timer1.Enabled.
    virtual void SetTimerEnabled(bool on) {}
};

class KeplerRun {
public:
    virtual ~KeplerRun() = default;

    bool Running = false;
    KeplerRunWindows* RunWindows = nullptr;

    // ---- what a program gives -----------------------------------------------
    // (Re)initialises the run from the inputs.
    virtual void InitRun() = 0;
    // One timer tick of the current kind of motion.
    virtual void AdvanceTick() = 0;
    // The run has drawn all it draws: Go starts it afresh.
    virtual bool RunFinished() const = 0;
    // Restart's counters, before InitRun (ellipselaw's marker count).
    virtual void ClearRunCount() {}
    // Erase: the pictures cleared with their stars, the static scene again.
    virtual void DrawStarField() {}
    virtual void DrawStaticScene() {}

    // ---- the commands ------------------------------------------------------
    // Start/Pause: a finished run is restarted first; the caption becomes
    // "&Go" when the run was going and "&Pause" when it was not; Running
    // flips and the timer follows it.
    void Command_Go_Click();
    // Restart: Running cleared, InitRun, caption "&Start". The timer is left
    // on; its next tick turns it off.
    void Command_Restart_Click();
    // The focus picture a dialog sets the focus to: InitRun (a program may
    // put its own procedure there), Running as it was.
    virtual void Picture3_GotFocus() { InitRun(); }
    // The timer: the tick while the run goes, else the timer off.
    void Timer1_Timer();
    // Erase: the run goes on over the cleared pictures.
    void Menu_Erase_Click();

protected:
    KeplerRunWindows& RunWin() const;
};

// The head of a trajectory: the pixels of its ten newest points, [0] the
// newest. The newest nine segments show in the head colour; older ones in
// the trace colour.
struct HeadTrail {
    static constexpr int kLength = 10;
    std::array<tk::Integer, kLength> HeadX{}, HeadY{};

    // Every entry at one pixel (a start).
    void Fill(tk::Integer x, tk::Integer y);
    // AdvanceHead: the entries move one place back and (x, y) becomes the
    // newest; at the given width the segment 1 -> 0 in the head colour and
    // 9 -> 8 in the trace colour; width 1 again.
    void Advance(tk::Canvas& pic, tk::Integer x, tk::Integer y, tk::Color head,
                 tk::Color trace, int width);
    // The nine segments of the head in the trace colour (a run's end); width 1 again.
    void Redraw(tk::Canvas& pic, tk::Color trace, int width) const;
};

}  // namespace orv
