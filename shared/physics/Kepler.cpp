/*
 * Turns position and velocity into ellipse elements, first rejecting states without an ellipse,
 * then deriving size, shape and pericentre angle from g and m. Results gather in a local copy that
 * reaches the caller only on success.
 */
#include "shared/physics/Kepler.h"

#include <algorithm>
#include <cmath>

#include "toolkit/basic.h"

namespace orv {

bool EllipseElements(double x, double y, double vx, double vy, OrbitElements& out) {
    // The design's value of pi, so results agree with the written formulas.
    constexpr double pi = tk::Pi;
    if (!std::isfinite(x) || !std::isfinite(y) || !std::isfinite(vx) || !std::isfinite(vy))
        return false;
    OrbitElements el;
    const double h = x * vy - y * vx;
    el.sigma = h > 0 ? 1.0 : h < 0 ? -1.0 : 0.0;
    if (el.sigma == 0) return false;

    if (y > 0)
        el.phi = std::atan(x / y);
    else if (y < 0)
        el.phi = std::atan(x / y) + pi;
    else
        el.phi = x > 0 ? pi / 2 : -pi / 2;

    el.r = std::sqrt(x * x + y * y);
    el.v = std::sqrt(vx * vx + vy * vy);
    el.g = el.v * el.v * el.r;
    // Written as negated comparisons so that NaN fails too; g below 2 keeps the divisor of A
    // positive.
    if (!(el.r > 0) || !(el.v > 0) || !(el.g > 0) || !(el.g < 2) || !std::isfinite(el.g))
        return false;
    el.A = el.r / (2 - el.g);

    el.m = el.sigma * (x * vx + y * vy) / (el.r * el.v);
    // Rounding can push m slightly past 1; the clamp avoids the root of a negative number.
    el.c = std::sqrt(std::max(0.0, 1 - el.m * el.m));
    const double g1 = el.g - 1;
    el.e = std::sqrt(std::max(0.0, g1 * g1 + (1 - g1 * g1) * (el.m * el.m)));
    // The circular start is a circle, whatever g's last bit.
    if (el.m == 0 && el.v == 1 / std::sqrt(el.r)) el.e = 0;

    el.Q = el.A * (1 + el.e);
    el.P = el.A * (1 - el.e);
    el.p = (1 + el.e) * el.P;

    el.k = el.c * el.c - 1 / el.g;
    if (el.m != 0 && el.c < 1) {
        const double t = -el.c * el.m;
        if (el.k != 0)
            el.omega = std::atan(t / el.k);
        else
            el.omega = t > 0 ? pi / 2 : t < 0 ? -pi / 2 : 0.0;
    }
    // Picks the apocentre's side: r = 1, v = 0.8 across the radius gives k = 1 - 1/0.64 = -0.5625,
    // so omega is pi.
    if (el.k < 0) el.omega = el.omega + pi;
    out = el;
    return true;
}

}  // namespace orv
