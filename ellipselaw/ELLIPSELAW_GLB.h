// ellipselaw's global module: the initial velocity, the screen's width for
// the star field and what the print job shares with the main window. No Qt
// here.
#pragma once

#include <string>

#include "shared/dialogs/LivePrintFields.h"
#include "toolkit/basic.h"

namespace ellipselaw {

using tk::Integer;
using tk::Long;
using tk::Single;

// The program's value of pi in the periods.
inline constexpr double Pi = 3.14159265358979;

// The kinds of motion, the index of Combo1.
enum Kind : Integer { Ellipse = 0, Parabola = 1, Hyperbola = 2 };

// The print job's fields and the data line x, y, s1, s2 are LivePrintFields'.
struct ELLIPSELAW_GLB : orv::LivePrintFields {
    // The transverse initial velocity v, read from the box at each start.
    Single InitialVelocity = 1.2f;
    bool DecimalComma = false;
    // The screen's width in twips, stored by the main window's load.
    Long ScreenWidthTwips = 0;

    // The printed figure's values line.
    std::string ValuesText() const;
};

}  // namespace ellipselaw
