// binstar's global module: the double star's inputs and the relative orbit
// they give, the flags of the sky and of the relative-motion window, that
// window's scale, the screen's size and the print hand-over. No Qt here.
#pragma once

#include <cstdint>
#include <ostream>

#include "shared/dialogs/LivePrintFields.h"
#include "toolkit/basic.h"

namespace binstar {

using tk::Integer;
using tk::Long;
using tk::Single;

// The program's value of 2 pi in the period.
inline constexpr double TwoPi = 6.28318530717958;

// Admissible inputs (the panel's limits).
inline constexpr double MaxMassRatio = 100;
inline constexpr double MinVelocity = 0.4, MaxVelocity = 1.3;
inline constexpr double MaxCenterVelocity = 2;

// The print job's hand-over is the base's; its data line holds x_m, y_m,
// x_M, y_M.
struct BINSTAR_GLB : orv::LivePrintFields {
    // ---- inputs: the last accepted values ------------------------------------
    double MassRatio = 0.5;           // mu = m/M
    double RelativeVelocity = 1.22;   // V, transverse, units of the circular velocity
    double CenterVelocityInput = 0.2; // the centre of mass's speed input
    double Direction = -30;           // theta, degrees in [-180, 180]
    double DirectionRad = -30 * tk::Pi / 180;
    bool CenterOfMassFrame = true;    // false: the moving frame ("Arbitrary")

    // ---- the relative orbit from (-1, 0) with velocity (0, V) ----------------
    double p = 0, a = 0, e = 0, b = 0, T = 0;

    // ---- module flags ----------------------------------------------------------
    bool DarkSkyOn = true;
    bool StarsOn = true;
    bool DecimalComma = false;
    // The relative-motion window: shown, and which star rests in it.
    bool RelativeShown = false;
    bool FrameOfm = false;  // m rests, M moves at -r
    bool FrameOfM = false;  // M rests, m moves at +r
    Single RelScale = 1;    // pixels per length unit of that window
    Integer RelX0 = 0, RelY0 = 0;

    // The screen in twips, stored by the main window's load.
    Long ScreenWidthTwips = 0, ScreenHeightTwips = 0;

    BINSTAR_GLB();

    // ---- the inputs as the panel's boxes set them ------------------------------------
    // Each takes a value only inside its admissible range and keeps the last
    // accepted one otherwise, so a half-typed box ("0." on the way to "0.8")
    // never reaches a run. True when the value was taken.
    bool SetMassRatio(double mu);
    // Also p, a, e, b and T.
    bool SetRelativeVelocity(double V);
    bool SetCenterVelocity(double input);
    // Any finite angle, brought into [-180, 180]; also its radians.
    bool SetDirection(double degrees);
    // mu 0.5, V 1.22, input 0.2, direction -30, the centre-of-mass frame.
    void SetDefaultInputs();

    // ---- what the inputs give ---------------------------------------------------------
    // m sits at CM + fm r, M at CM - fM r.
    double fm() const { return 1 / (1 + MassRatio); }
    double fM() const { return MassRatio / (1 + MassRatio); }
    // The heavier star's share of the total mass.
    double HeavierShare() const { return MassRatio < 1 ? fm() : fM(); }
    // The centre of mass's velocity: 0 in its own frame.
    void CenterVelocity(double& Vx, double& Vy) const;
};


}  // namespace binstar
