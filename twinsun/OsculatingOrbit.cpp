#include "twinsun/OsculatingOrbit.h"

#include <algorithm>
#include <cmath>

namespace twinsun {

namespace {

constexpr double kTwoPi = 2 * tk::Pi;
constexpr int kChords = 500;

}  // namespace

OrbitColors OrbitColorsOf(const TWINSUN1& M) {
    return {M.XorPenColor, M.CurveColor, M.BackgroundColor, M.SatRadiusPx};
}

OsculatingResult DrawOsculatingOrbit(const OrbitPanel& panel, const OsculatingLimits& limits,
                                     const OrbitColors& colors, double x, double y, double vx,
                                     double vy) {
    OsculatingResult result;
    tk::Canvas& pic = panel.canvas;

    // The empty focus: half the planet's radius, at most 4 pixels.
    Integer f = tk::CInt(0.5 * colors.satRadiusPx);
    if (f > 4) f = 4;

    if (!panel.portrait) {
        // The turned picture is the portrait one of the turned input.
        const double tx = x, tvx = vx;
        x = -y;
        y = tx;
        vx = -vy;
        vy = tvx;
    }

    pic.DrawMode = tk::DrawMode::Copy;
    pic.FillColor = colors.focusFill;
    pic.FillStyle = limits.fillFocus ? tk::FillStyle::Solid : tk::FillStyle::Transparent;
    auto done = [&] {
        pic.FillStyle = tk::FillStyle::Solid;
        return result;
    };

    if (!std::isfinite(x) || !std::isfinite(y) || !std::isfinite(vx) || !std::isfinite(vy))
        return done();

    // Sense of motion; an exactly radial motion (or none, or a planet at the
    // star) has no ellipse.
    const double h = x * vy - y * vx;
    const double sigma = h > 0 ? 1.0 : h < 0 ? -1.0 : 0.0;
    if (sigma == 0) return done();

    // Polar angle from +y towards +x.
    double phi;
    if (y > 0)
        phi = std::atan(x / y);
    else if (y < 0)
        phi = std::atan(x / y) + tk::Pi;
    else
        phi = x > 0 ? tk::Pi / 2 : -tk::Pi / 2;

    const double r = std::sqrt(x * x + y * y);
    const double v = std::sqrt(vx * vx + vy * vy);
    const double g = v * v * r;
    if (r > limits.maxDistance) return done();
    if (!(v > 0) || !(g > 0) || g >= 2) return done();
    const double A = r / (2 - g);
    if (A > limits.maxSemiMajor) return done();

    const double m = sigma * (x * vx + y * vy) / (r * v);
    const double c = std::sqrt(std::max(0.0, 1 - m * m));
    double e = std::sqrt(std::max(0.0, (g - 1) * (g - 1) + (1 - (g - 1) * (g - 1)) * (m * m)));
    // The circular start is a circle, whatever g's last bit.
    if (m == 0 && v == 1 / std::sqrt(r)) e = 0;
    if (e > limits.maxEccentricity || e >= 1) return done();

    const double Q = A * (1 + e);
    const double P = A * (1 - e);
    const double p = (1 + e) * P;

    const double k = c * c - 1 / g;
    double omega = 0;
    if (m != 0 && c < 1) {
        const double t = -c * m;
        if (k != 0)
            omega = std::atan(t / k);
        else
            omega = t > 0 ? tk::Pi / 2 : t < 0 ? -tk::Pi / 2 : 0.0;
    }
    if (k < 0) omega = omega + tk::Pi;

    const double s = panel.scale;
    auto px = [&](double rho, double alpha) { return panel.originX + rho * s * std::sin(alpha); };
    auto py = [&](double rho, double alpha) { return panel.originY - rho * s * std::cos(alpha); };

    // The ellipse, from the planet in the sense of its motion.
    const double rho0 = p / (1 + e * std::cos(omega));
    pic.PSet(px(rho0, phi), py(rho0, phi), colors.startPoint);
    for (int i = 1; i <= kChords; ++i) {
        const double psi = -sigma * i * kTwoPi / kChords;
        const double rho = p / (1 + e * std::cos(psi + omega));
        pic.LineTo(px(rho, phi + psi), py(rho, phi + psi), colors.curve);
    }
    result.drawn = true;
    result.eccentricity = e;
    result.semiMajor = A;

    if (e >= limits.axisFrom) {
        const double apo = phi - omega + tk::Pi, peri = phi - omega;
        pic.Line(px(Q, apo), py(Q, apo), px(P, peri), py(P, peri), colors.curve);
        pic.Circle(px(Q - P, apo), py(Q - P, apo), f, colors.curve);
        result.axis = true;
    }
    return done();
}

}  // namespace twinsun
