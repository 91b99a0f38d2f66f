/*
 * Checks the ellipse against the panel's limits before it puts anything on the canvas, then draws
 * curve, major axis and empty focus in pixels. The layout is settled by turning the input once, so
 * everything after that works as for a portrait panel. Each exit goes through one closing step,
 * which restores the solid fill, and the returned flags tell the caller which parts were drawn.
 */
#include "twinsun/OsculatingOrbit.h"

#include <algorithm>
#include <cmath>

#include "shared/physics/Kepler.h"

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

    // The empty focus: a share of the planet's radius, at most 4 pixels.
    Integer f = tk::CInt(limits.focusFactor * colors.satRadiusPx);
    // With a planet radius of 12 and the factor 0.5 the share is 6, cut to 4.
    if (f > 4) f = 4;

    // Position and velocity turn together, (x, y) to (-y, x), which keeps the sense of motion.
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

    orv::OrbitElements el;
    if (!orv::EllipseElements(x, y, vx, vy, el)) return done();
    if (el.r > limits.maxDistance || el.A > limits.maxSemiMajor) return done();
    // The test against 1 still holds where a panel sets no eccentricity limit.
    if (el.e > limits.maxEccentricity || el.e >= 1) return done();
    const double sigma = el.sigma, phi = el.phi, e = el.e, omega = el.omega;
    const double Q = el.Q, P = el.P, p = el.p;

    const double s = panel.scale;
    auto px = [&](double rho, double alpha) { return panel.originX + rho * s * std::sin(alpha); };
    auto py = [&](double rho, double alpha) { return panel.originY - rho * s * std::cos(alpha); };

    // The ellipse, from the planet in the sense of its motion.
    const double rho0 = p / (1 + e * std::cos(omega));
    pic.PSet(px(rho0, phi), py(rho0, phi), colors.startPoint);
    for (int i = 1; i <= kChords; ++i) {
        // Angles run clockwise from straight up, hence the sine for x and the minus before sigma.
        const double psi = -sigma * i * kTwoPi / kChords;
        const double rho = p / (1 + e * std::cos(psi + omega));
        pic.LineTo(px(rho, phi + psi), py(rho, phi + psi), colors.curve);
    }
    result.drawn = true;
    result.eccentricity = e;
    result.semiMajor = el.A;

    if (e >= limits.axisFrom) {
        const double apo = phi - omega + tk::Pi, peri = phi - omega;
        pic.Line(px(Q, apo), py(Q, apo), px(P, peri), py(P, peri), colors.curve);
        // The foci lie Q - P apart: with Q = 1.5 and P = 0.5 the empty one is 1 from the star.
        pic.Circle(px(Q - P, apo), py(Q - P, apo), f, colors.curve);
        result.axis = true;
    }
    return done();
}

}  // namespace twinsun
