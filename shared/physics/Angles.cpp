#include "shared/physics/Angles.h"

#include <cmath>

#include "toolkit/basic.h"

namespace orv {

double DegreesWithinHalfTurn(double degrees) {
    if (!std::isfinite(degrees)) return degrees;
    // fmod is exact: the same as steps of 360, without a loop for huge values.
    double d = std::fmod(degrees, 360.0);
    if (d > 180) d -= 360;
    if (d < -180) d += 360;
    return d;
}

double AtanOfRatio(double num, double den) {
    if (den != 0) return std::atan(num / den);
    constexpr double kQuarter = tk::Pi / 2;
    return num > 0 ? kQuarter : num < 0 ? -kQuarter : 0.0;
}

}  // namespace orv
