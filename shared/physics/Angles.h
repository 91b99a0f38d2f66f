// The angle rules the programs share, one function a rule. No Qt here.
#pragma once

namespace orv {

// Degrees brought into -180..180 by whole turns: 190 is -170, 540 is 180,
// -540 is -180. Exact for any finite value; NaN and the infinities come back
// as they are.
double DegreesWithinHalfTurn(double degrees);

// The angle whose tangent is num / den, in -pi/2..pi/2; with den 0 the
// quarter turn of num's sign (0 when num is 0 too).
double AtanOfRatio(double num, double den);

}  // namespace orv
