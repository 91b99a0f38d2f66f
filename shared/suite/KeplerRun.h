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

// The head of a trajectory: the pixels of its N newest points, [0] the
// newest. The newest N - 1 segments show in the head colour; older ones in
// the trace colour. ellipselaw, arealaw and oblatorb keep ten, velcurve
// twenty.
template <int N>
struct HeadTrailOf {
    static constexpr int kLength = N;
    std::array<tk::Integer, N> HeadX{}, HeadY{};

    // Every entry at one pixel (a start).
    void Fill(tk::Integer x, tk::Integer y) {
        HeadX.fill(x);
        HeadY.fill(y);
    }
    // The entries move one place back and (x, y) becomes the newest.
    void Push(tk::Integer x, tk::Integer y) {
        for (int i = N - 1; i > 0; --i) {
            HeadX[i] = HeadX[i - 1];
            HeadY[i] = HeadY[i - 1];
        }
        HeadX[0] = x;
        HeadY[0] = y;
    }
    // AdvanceHead: Push, then at the given width the segment 1 -> 0 in the
    // head colour and N-1 -> N-2 in the trace colour; width 1 again.
    void Advance(tk::Canvas& pic, tk::Integer x, tk::Integer y, tk::Color head,
                 tk::Color trace, int width) {
        Push(x, y);
        pic.DrawWidth = width;
        pic.Line(HeadX[1], HeadY[1], HeadX[0], HeadY[0], head);
        pic.Line(HeadX[N - 1], HeadY[N - 1], HeadX[N - 2], HeadY[N - 2], trace);
        pic.DrawWidth = 1;
    }
    // The N - 1 segments of the head in the trace colour (a run's end); width 1 again.
    void Redraw(tk::Canvas& pic, tk::Color trace, int width) const {
        pic.DrawWidth = width;
        for (int i = N - 1; i > 0; --i)
            pic.Line(HeadX[i], HeadY[i], HeadX[i - 1], HeadY[i - 1], trace);
        pic.DrawWidth = 1;
    }
};
using HeadTrail = HeadTrailOf<10>;

}  // namespace orv
