// DrawConicOrbit and the star symbol.
#include "multiorb/OrbitCurves.h"

#include <cmath>

#include "shared/physics/Kepler.h"

namespace multiorb {

namespace {

// Draws a planet's momentary elliptical orbit from its position and velocity, and the symbol of
// the star. DrawConicOrbit derives the orbital elements, gives up when the limits for the picture
// are exceeded, then draws the curve as a chain of chords followed by the long axis and the second
// focus. Its result tells the caller which of these parts were drawn. The star symbol exists in
// two forms, one with whole-number coordinates in copy mode and one for Single coordinates inside
// an XorGroup, and both share the same routine for the rays.
constexpr double kPi = tk::Pi;
constexpr double kChordAngle = 0.01256637061435916;  // 2 pi / 500
// Together with kChordAngle this makes one full turn, so the two must be changed together or the
// curve will not close.
constexpr int kChords = 500;
constexpr Color kAxisColor = 0x808000;

}  // namespace

// A null result means that no orbit is drawn in that picture: the geocentric window and the second
// picture of the two windows that include it. Callers must test for it, because DrawConicOrbit
// takes the limits by reference.
const ConicLimits* ConicLimitsOf(FrameWindow window, int picture) {
    switch (window) {
        case FrameWindow::Helio: return &kHelioConic;
        case FrameWindow::Center: return &kCenterConic;
        case FrameWindow::Geo: return nullptr;
        case FrameWindow::HelCen: return &kHelCenConic;
        case FrameWindow::HelGeo: return picture == 0 ? &kHelGeoConic : nullptr;
        case FrameWindow::CenGeo: return picture == 0 ? &kCenGeoConic : nullptr;
    }
    return nullptr;
}

ConicColors ConicColorsOf(const MULTIORB& M) {
    return {M.XorPenColor, M.CurveColor, M.BackgroundColor};
}

ConicResult DrawConicOrbit(const ConicPicture& pic, const ConicLimits& limits,
                           const ConicColors& colors, Single x, Single y, double vx, double vy) {
    ConicResult result;
    tk::Canvas& c = pic.canvas;
    // Set ahead of the early returns, so the pen mode changes even when nothing is drawn.
    if (limits.copyPen) c.DrawMode = tk::DrawMode::Copy;
    if (pic.scale > limits.maxScale) return result;

    const double s = pic.scale;
    // Angles run clockwise from the upward direction: 0 lies above the origin and a quarter turn
    // lies to its right. The minus sign in Y is there because screen coordinates grow downwards.
    auto X = [&](double rho, double angle) { return pic.originX + rho * s * std::sin(angle); };
    auto Y = [&](double rho, double angle) { return pic.originY - rho * s * std::cos(angle); };

    orv::OrbitElements el;
    if (!orv::EllipseElements(x, y, vx, vy, el)) {
        // Radial motion has no ellipse to draw: only the planet's point.
        if (!std::isfinite(x) || !std::isfinite(y) || !std::isfinite(vx) || !std::isfinite(vy))
            return result;
        const double r = std::sqrt(double(x) * x + double(y) * y);
        const double v = std::sqrt(vx * vx + vy * vy);
        // With the star's attraction as 1, a bound orbit has v * v * r below 2 and the semi-major
        // axis r / (2 - k). For r = 1 and v = 1.2, k is 1.44 and the axis about 1.79. The tests
        // are written in negated form so that a NaN fails them too.
        const double k = v * v * r;
        if (double(x) * vy - double(y) * vx != 0 || !(r > 0) || !(v > 0) || !(k < 2) ||
            r / (2 - k) > limits.maxSemiMajor)
            return result;
        if (!pic.plotPoint) return result;
        c.PSet(pic.originX + x * s, pic.originY - y * s, colors.point);
        result.point = true;
        return result;
    }
    const double e = el.e;
    if (el.A > limits.maxSemiMajor) return result;
    if (e > limits.maxEccentricity || 1 - e < limits.minOneMinusE) return result;

    // The orbit from the planet's own point, in its sense of motion.
    const double phi = el.phi, omega = el.omega, p = el.p;
    // The angle t is counted from the planet's direction, so t = 0 gives its present distance, and
    // t = -omega gives the smallest one, p / (1 + e).
    auto rho = [&](double t) { return p / (1 + e * std::cos(t + omega)); };
    Single t = 0;
    double lastX = X(rho(t), t + phi), lastY = Y(rho(t), t + phi);
    // Both branches leave the pen at the first point, from which the first LineTo starts.
    if (pic.plotPoint) {
        c.PSet(lastX, lastY, colors.point);
    } else {
        c.CurrentX = lastX;
        c.CurrentY = lastY;
    }
    for (int i = 1; i <= kChords; ++i) {
        // For a sigma of 1 the angle falls from chord to chord, which is counterclockwise on the
        // screen.
        t = Single(t - el.sigma * kChordAngle);
        const double r = rho(t);
        const double x2 = X(r, t + phi), y2 = Y(r, t + phi);
        // With a clip area a chord is drawn when both its ends lie inside; one that crosses the
        // edge is left out whole, not cut.
        if (!pic.clip)
            c.LineTo(x2, y2, colors.curve);
        else if (pic.clip->Inside(lastX, lastY) && pic.clip->Inside(x2, y2))
            c.Line(lastX, lastY, x2, y2, colors.curve);
        // Updated for omitted chords as well, so the curve resumes at the right point when it
        // comes back into the area.
        lastX = x2, lastY = y2;
    }
    result.point = pic.plotPoint;
    result.drawn = true;
    result.eccentricity = e;
    result.semiMajor = el.A;

    if (e > 0.01) {
        const double apo = phi - omega + kPi, peri = phi - omega;
        const double Q = el.Q, q = el.P;
        // The second focus lies on the aphelion side, at the difference of the two extreme
        // distances from the star. For a semi-major axis of 1 and e = 0.5 these are 1.5 and 0.5,
        // so it is 1 away.
        const double fx = X(Q - q, apo), fy = Y(Q - q, apo);
        if (pic.clip && !(pic.clip->Inside(X(Q, apo), Y(Q, apo)) &&
                          pic.clip->Inside(X(q, peri), Y(q, peri))))
            return result;
        if (pic.pixel && 0 < fx && fx < pic.width && 0 < fy && fy < pic.height) {
            // The colour is read before the axis is drawn, since the axis runs through this very
            // point. The focus disc is thus filled with what lay beneath it, or with the
            // background where that was a coordinate axis.
            const Color under = pic.pixel(tk::CInt(fx), tk::CInt(fy));
            c.FillColor = under == kAxisColor ? colors.background : under;
        }
        c.Line(X(Q, apo), Y(Q, apo), X(q, peri), Y(q, peri), colors.curve);
        // Copy mode lets the filled disc cover the axis line. This mode and the solid fill remain
        // set on the canvas after the return.
        c.DrawMode = tk::DrawMode::Copy;
        c.FillStyle = tk::FillStyle::Solid;
        c.Circle(fx, fy, pic.focusRadius, colors.curve);
        result.axis = true;
    }
    return result;
}

StarSymbolSizes StarSymbolOf(const ViewFit& fit, Integer disc, Integer outline) {
    return {disc, outline, fit.StarRayReach, fit.StarRayOuter, fit.StarRayInner};
}

Color FixedStarPen(const MULTIORB& M) { return M.DarkSkyOn ? M.XorPenColor : 0x000000; }

namespace {

// The eight rays about (x, y).
template <class T>
void Rays(tk::Canvas& c, T x, T y, const StarSymbolSizes& s, Color pen) {
    // The straight rays run from the reach inwards to the disc's edge: with a reach of 20 and a
    // disc of 8, the left one goes from x - 20 to x - 8. For the diagonal rays outer and inner are
    // offsets along both axes, so their real distances from the centre are about 1.41 times
    // larger.
    const Integer R = s.disc, a = s.reach, o = s.outer, i = s.inner;
    c.Line(T(x - a), y, T(x - R), y, pen);
    c.Line(x, T(y - a), x, T(y - R), pen);
    c.Line(T(x + a), y, T(x + R), y, pen);
    c.Line(x, T(y + a), x, T(y + R), pen);
    c.Line(T(x - o), T(y - o), T(x - i), T(y - i), pen);
    c.Line(T(x + o), T(y - o), T(x + i), T(y - i), pen);
    c.Line(T(x + o), T(y + o), T(x + i), T(y + i), pen);
    c.Line(T(x - o), T(y + o), T(x - i), T(y + i), pen);
}

}  // namespace

void DrawStarSymbol(tk::Canvas& c, Integer X0, Integer Y0, const StarSymbolSizes& s, Color pen,
                    Color fill) {
    c.DrawMode = tk::DrawMode::Copy;
    c.FillStyle = tk::FillStyle::Transparent;
    // The ring is one unit wider than the disc, and s.outline plays no part in this form. The
    // filled disc is drawn last, over the inner ends of the rays.
    c.Circle(X0, Y0, s.disc + 1, pen);
    Rays<int>(c, X0, Y0, s, pen);
    c.FillStyle = tk::FillStyle::Solid;
    c.FillColor = fill;
    c.Circle(X0, Y0, s.disc, pen);
}

void DrawStarSymbol(tk::Canvas& c, Single x, Single y, const StarSymbolSizes& s,
                    tk::FillStyle fillStyle, Color fill, Color pen, StarOrder order) {
    // The group lives until the function returns and so covers all the drawing in both orders.
    tk::XorGroup group(c);
    if (order == StarOrder::DiscFirst) {
        // This order fills the disc solid whatever fillStyle says; the parameter counts in the
        // other order.
        c.FillStyle = tk::FillStyle::Solid;
        c.FillColor = fill;
        c.Circle(x, y, s.disc, pen);
        c.FillStyle = tk::FillStyle::Transparent;
        Rays<Single>(c, x, y, s, pen);
        c.Circle(x, y, s.outline, pen);
        return;
    }
    c.FillStyle = tk::FillStyle::Transparent;
    c.Circle(x, y, s.outline, pen);
    Rays<Single>(c, x, y, s, pen);
    c.FillStyle = fillStyle;
    c.FillColor = fill;
    c.Circle(x, y, s.disc, pen);
}

}  // namespace multiorb
