// ellipselaw's global module: the initial velocity, the screen's width for
// the star field and what the print job shares with the main window. No Qt
// here.
#pragma once

#include <ostream>

#include "toolkit/basic.h"

namespace ellipselaw {

using tk::Integer;
using tk::Long;
using tk::Single;

// The program's value of pi in the periods.
inline constexpr double Pi = 3.14159265358979;

// The kinds of motion, the index of Combo1.
enum Kind : Integer { Ellipse = 0, Parabola = 1, Hyperbola = 2 };

struct ELLIPSELAW_GLB {
    // The transverse initial velocity v, read from the box at each start.
    Single InitialVelocity = 1.2f;
    bool DecimalComma = false;
    // The screen's width in twips, stored by the main window's load.
    Long ScreenWidthTwips = 0;

    // ---- print job hand-over --------------------------------------------------
    bool PrintingActive = false;
    bool WriteDataFile = false;
    bool PrintFrame = true;
    Integer LineThickness = 2;
    Long FigureWidthPx = 0, FigureHeightPx = 0, FigureLeftPx = 0, FigureTopPx = 0;
    // File number 1 while the print job has it open; nullptr otherwise.
    std::ostream* DataFile = nullptr;

    // One data line x, y, s1, s2, written only while the file is open.
    void WriteDataLine(double x, double y, double s1, double s2);
};

}  // namespace ellipselaw
