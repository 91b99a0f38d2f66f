// oblatorb's module: the characteristic velocities, the other apsis, the
// read-outs.
#include "oblatorb/OBLATORB_GLB.h"

#include <cmath>

namespace oblatorb {

// Speeds are in units of 1/sqrt(r0), so b and r0 enter only as b / r0^2. The negated comparisons
// also catch NaN, and an early return leaves zeros with valid false.
Characteristics CharacteristicVelocities(double b, double r0) {
    Characteristics ch;
    if (!(r0 > 0) || !std::isfinite(b)) return ch;
    const double radicand = 1 + b / (r0 * r0);
    if (!(radicand >= 0)) return ch;
    ch.CircularVelocity = std::sqrt(radicand);
    ch.c = b / (3 * r0 * r0);
    ch.EscapeVelocity = std::sqrt(2 * (1 + ch.c));
    if (b > 0) ch.MinimalVelocity = std::sqrt(2 * (2 * std::sqrt(ch.c * (ch.c + 1)) - ch.c));
    ch.valid = true;
    return ch;
}

// With u = r0 / r, the conservation laws give a cubic whose known root u = 1 is divided out,
// leaving u^2 + t u + (t + 1/c) = 0. For b = 0.5, r0 = 8, V = 0.55, t is about -57.08, u about
// 6.46 and the result about 1.24.
std::optional<double> OtherApsis(double b, double r0, double V) {
    if (!(r0 > 0) || !std::isfinite(b) || !std::isfinite(V)) return std::nullopt;
    const double c = b / (3 * r0 * r0);
    const double u0 = std::abs(V) > 0 && V * V < 2 ? 2 / (V * V) - 1 : 0;
    double u;
    if (std::abs(b) < 0.01) {
        if (!(std::abs(V) > 0)) return std::nullopt;
        // Near b = 0 the quadratic would divide by a vanishing c, so the Kepler root u0 gets a
        // first-order correction in c instead.
        u = u0 + (2 / (V * V)) * c * (1 + u0 + u0 * u0);
    } else {
        const double t = 1 - V * V / (2 * c);
        const double d = t * t / 4 - (t + 1 / c);
        if (!(d >= 0)) return std::nullopt;
        // The sign picks the root that tends to the Kepler value as b goes to 0.
        u = b > 0 ? -t / 2 - std::sqrt(d) : -t / 2 + std::sqrt(d);
    }
    if (!(u > 0) || !std::isfinite(u)) return std::nullopt;
    return r0 / u;
}

std::string VelocityText(double v) { return tk::Format(v, "0.0000"); }

std::string LargerDistanceText(double r) {
    if (r >= 100) return tk::Format(r, "##0.0");
    if (r >= 10) return tk::Format(r, "#0.00");
    return tk::Format(r, "0.000");
}

std::string SmallerDistanceText(double r) { return tk::Format(r, "#0.000"); }

}  // namespace oblatorb
