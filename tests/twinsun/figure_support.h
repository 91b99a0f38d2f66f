// The screen run and the Print command as the views make them, and a canvas
// that records what is drawn on it, for the printed figure and data file.
#pragma once

#include <string>
#include <vector>

#include "tests/support/recording_canvas.h"
#include "toolkit/Canvas.h"
#include "twinsun/TWINSUN1.h"

namespace twinsun::testing {

// The views' tick (forward), without drawing: counters, marks, revolutions,
// extents. Stops early at a hit; returns the ticks run.
inline long ScreenRun(TWINSUN1& M, long ticks) {
    long n = 0;
    for (; n < ticks; ++n) {
        M.TickCount = M.TickCount + M.MotionDirection;
        M.IntegrateTick();
        if (M.HitLighter || M.HitHeavier) return n + 1;
        M.SatHeavierX = M.SatX + M.LighterFraction * M.PairX;
        M.SatHeavierY = M.SatY + M.LighterFraction * M.PairY;
        M.SatLighterX = M.SatHeavierX - M.PairX;
        M.SatLighterY = M.SatHeavierY - M.PairY;
        M.WidenExtents();
        if (M.TickCount % M.TicksPerMonth == 0) {
            M.MonthCount = Integer(M.MonthCount + M.MotionDirection);
            if (M.MonthCount % M.MonthsPerYear == 0) {
                if (M.TickCount != 0) M.YearCount += M.MotionDirection;
                M.MonthCount = 0;
            }
        }
    }
    return n;
}

// The single-panel view's Print command: records the moment reached.
inline void RecordPrintMoment(TWINSUN1& M) {
    M.TargetYear = M.YearCount;
    M.TargetMonth = M.MonthCount;
    M.TargetTick = M.TickCount;
}

// Canvas double: logs every drawing call with the pen state at that moment.
using RecordingCanvas = testsupport::RecordingCanvas;

}  // namespace twinsun::testing
