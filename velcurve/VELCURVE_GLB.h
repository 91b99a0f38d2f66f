// velcurve's global module: the start velocity as the velocity box last
// gave it, the velocity saved when the box got the focus, the decimal sign
// and the print hand-over. No Qt here.
#pragma once

#include <ostream>

#include "toolkit/basic.h"

namespace velcurve {

using tk::Integer;
using tk::Long;
using tk::Single;

// The program's value of 2 pi in the period, and the parabola's velocity.
inline constexpr double TwoPi = 6.28318530717958;
inline const double EscapeVelocity = 1.4142135623730951;  // sqrt(2)

// The motion kinds, Combo1's indices.
enum MotionKindIndex : Integer { Ellipse = 0, Parabola = 1, Hyperbola = 2 };

// Whether V can start a run of the kind: an ellipse needs 0 < V < sqrt(2),
// a hyperbola V > sqrt(2) (the elements divide by 2 - V^2 and take roots of
// 1 - 2/V^2); the parabola always runs at sqrt(2).
bool VelocityFits(Integer kind, double V);

struct VELCURVE_GLB {
    double InitialVelocity = 1.2;  // V, transverse, units of the circular velocity
    double SavedVelocity = 1.2;    // V when the velocity box got the focus
    bool DecimalComma = false;

    // ---- print job hand-over ------------------------------------------------
    bool PrintingActive = false;
    bool WriteDataFile = false;
    bool PrintFrame = true;
    Integer LineThickness = 2;
    Long FigureWidthPx = 0, FigureHeightPx = 0, FigureLeftPx = 0, FigureTopPx = 0;
    // File number 1 while the print job has it open; nullptr otherwise.
    std::ostream* DataFile = nullptr;

    // One data line x, y, vx, vy, written only while the file is open.
    void WriteDataLine(double x, double y, double vx, double vy);
};

}  // namespace velcurve
