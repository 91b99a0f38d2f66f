// arealaw's global module: the initial velocity and its square as the
// velocity box sets them, the parabola's tolerance and the screen's width.
// No Qt here.
#pragma once

#include "toolkit/basic.h"

namespace arealaw {

using tk::Integer;
using tk::Long;
using tk::Single;

// The program's value of pi.
inline constexpr double Pi = 3.14159265358979;

// The kinds of orbit, chosen by v squared.
enum OrbitKindValue : Integer { Hyperbola = -1, Parabola = 0, Ellipse = 1, NearParabola = 2 };

// The admissible velocities of the box.
inline constexpr double MinVelocity = 0.35, MaxVelocity = 1.6;

struct AREALAW_GLB {
    double InitialVelocity = 1.36;                    // v
    double VelocitySquared = 1.36 * 1.36;             // v squared
    double ParabolaTolerance = 0.001;                 // epsilon
    bool DecimalComma = false;
    Long ScreenWidthTwips = 0;

    // The velocity box's number: v and v squared from one value. A number
    // that is not positive (a 0 on the way to 0.5) leaves both as they were,
    // so it never reaches a run. True when it was taken.
    bool SetVelocity(double v);
};

}  // namespace arealaw
