// oblatorb's global module: the planet's oblateness and the satellite's
// start (distance and velocity) as the input panel last gave them, the
// apsides of the run, the printer's scale, the decimal sign and the print
// hand-over; and the closed forms of the problem: the characteristic
// velocities and the other apsis. No Qt here.
#pragma once

#include <optional>
#include <string>

#include "shared/dialogs/LivePrintFields.h"
#include "toolkit/basic.h"

namespace oblatorb {

using tk::Integer;
using tk::Long;
using tk::Single;

// The program's value of pi in the period.
inline constexpr double Pi = 3.14159265358979;

// Admissible inputs (the panel's limits).
inline constexpr double MinOblateness = -1, MaxOblateness = 1;
inline constexpr double MinDistanceInput = 1, MaxDistanceInput = 20;
inline constexpr double MinVelocityInput = 0.35, MaxVelocityInput = 1.35;

// The velocities that characterise a start distance, in units of 1/sqrt(r0).
struct Characteristics {
    double CircularVelocity = 0;
    double EscapeVelocity = 0;
    double MinimalVelocity = 0;  // 0 unless b > 0
    double c = 0;                // b / (3 r0^2)
    // False when r0 is no distance or the force at r0 has no real circular
    // velocity (b/r0^2 < -1): the values are then 0.
    bool valid = false;
};
Characteristics CharacteristicVelocities(double b, double r0);

// The turning point opposite the start, from energy and angular momentum in
// the potential -1/r - b/(3 r^3); nullopt when it has no real positive value
// (the orbit does not come back, or the root is not real).
std::optional<double> OtherApsis(double b, double r0, double V);

struct OBLATORB_GLB : orv::LivePrintFields {
    double Oblateness = 0.5;      // b, -1..1
    double InitialDistance = 8;   // r0, 1..20 planet radii
    double InitialVelocity = 0.55;  // V, units of 1/sqrt(r0)
    double MaxDistance = 8, MinDistance = 8;
    Single PrinterScale = 1;
    bool DecimalComma = false;
    bool PrintValues = true;
};

// The panel's read-outs of the characteristic velocities ("0.0000") and of
// the two apsides: the larger "##0.0" from 100 on, "#0.00" from 10 on, else
// "0.000"; the smaller "#0.000".
std::string VelocityText(double v);
std::string LargerDistanceText(double r);
std::string SmallerDistanceText(double r);

}  // namespace oblatorb
