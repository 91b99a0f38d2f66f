// The initial-configuration window's rules on the module.
#include "multiorb/InputRules.h"

#include <algorithm>
#include <cmath>

#include "shared/physics/Angles.h"
#include "toolkit/basic.h"

namespace multiorb {

namespace {

// Edits the planet list of a MULTIORB in place and derives what the window shows from it: list
// lines, orbit read-outs, radius limits and preview sizes. Planets occupy indices 1 to PlanetCount
// of parallel arrays, so a list edit has to shift those arrays alike; index 0 of the marker arrays
// is the star's. FitPreview has to run again after planets or radii change.
constexpr double kPi = 3.14159265358979;

// Turns slots 1 to n left and leaves slot 0 in place: with n = 4 and times = 2, planets 1 2 3 4
// become 3 4 1 2. An array too short for n stays untouched.
template <class T>
void RotateFrom1(std::vector<T>& v, int n, int times) {
    if (int(v.size()) < n + 1 || n < 2) return;
    std::rotate(v.begin() + 1, v.begin() + 1 + (times % n), v.begin() + 1 + n);
}

// Shifts slots i + 1 to n down by one; the vector keeps its length, with a leftover in slot n,
// until the caller resizes.
template <class T>
void DropAt(std::vector<T>& v, int i, int n) {
    if (int(v.size()) < n + 1) return;
    std::move(v.begin() + i + 1, v.begin() + n + 1, v.begin() + i);
}

}  // namespace

std::string PlanetListLine(const MULTIORB& M, int i) {
    using tk::Format;
    return Format(M.BodyMass[i], "0.000") + "     " + Format(M.PlanetDistance[i], "0.000") +
           "      " + Format(M.PlanetPosition[i], "000.0") + "      " +
           Format(M.PlanetVelocity[i], "0.000") + "      " +
           Format(M.PlanetDirection[i], "000.0");
}

UnperturbedOrbit UnperturbedOrbitOf(double u, double r, double direction) {
    UnperturbedOrbit o;
    double a = 64;
    if (u < 1.36) {
        const double psi = direction / 180 * kPi;
        if (direction != 0 && direction != 180 && direction != -180 && u != 0) {
            const double w = std::abs(u * u - 1);
            double e = std::sqrt(w * w + (1 - w * w) * std::cos(psi) * std::cos(psi));
            // The cosine of a rounded quarter turn is not exactly zero, so the circular start has
            // its zero set by hand; perigee and apogee then both equal r.
            if (std::abs(direction) == 90 && u == 1) e = 0;
            a = r / (2 - u * u);
            o.perigee = a * (1 - e);
            o.apogee = a * (1 + e);
        } else {
            // A radial or resting start moves along the radius, so the ellipse shrinks to a
            // segment: u = 1 reaches 2r and gives a = r.
            o.perigee = 0;
            o.apogee = r / (1 - u * u / 2);
            a = o.apogee / 2;
        }
        o.period = std::sqrt(a * a * a);
    }
    // For u of 1.36 or more, a is still 64 here, and the strict a < 64 below then hides the
    // read-outs.
    o.major = a;
    // A start that gives no ellipse (or values that are not numbers) leaves
    // the read-outs empty.
    o.shown = a < 64 && a > 0 && std::isfinite(o.period) && std::isfinite(o.apogee) &&
              std::isfinite(o.perigee);
    return o;
}

double WrapDegrees(double d) { return orv::DegreesWithinHalfTurn(d); }

bool NearExistingPlanet(const MULTIORB& M, double distance, double position) {
    // Wrapping the difference makes 179.6 and -179.8 degrees neighbours: 359.4 becomes -0.6.
    for (int i = 1; i <= M.PlanetCount; ++i)
        if (std::abs(M.PlanetDistance[i] - distance) < 0.001 &&
            std::abs(WrapDegrees(M.PlanetPosition[i] - position)) < 1)
            return true;
    return false;
}

void AppendPlanet(MULTIORB& M) {
    const Integer n = Integer(M.PlanetCount + 1);
    M.ResizeBodies(n);
    M.StorePlanetInput(n);
}

void RemovePlanet(MULTIORB& M, int p) {
    const int n = M.PlanetCount;
    if (p < 1 || p > n) return;
    for (auto* v : {&M.BodyMass, &M.PlanetDistance, &M.PlanetPosition, &M.PlanetVelocity,
                    &M.PlanetDirection, &M.BodyRadius})
        DropAt(*v, p, n);
    // Shrinks only after the shift; done first, it would cut off the last planet's values.
    M.ResizeBodies(Integer(n - 1));
}

void MovePlanetToTop(MULTIORB& M, int p) {
    const int n = M.PlanetCount, times = p - 1;
    if (p < 2 || p > n) return;
    for (auto* v : {&M.BodyMass, &M.PlanetDistance, &M.PlanetVelocity, &M.PlanetPosition,
                    &M.PlanetDirection, &M.BodyRadius})
        RotateFrom1(*v, n, times);
    for (auto* v : {&M.BodyFillColor, &M.TraceColor, &M.MarkColor}) RotateFrom1(*v, n, times);
}

void ClearPlanets(MULTIORB& M) { M.ResizeBodies(0); }

double LeastRadius(const MULTIORB& M, double mass) {
    return 0.7 * M.StarRadius * std::sqrt(mass);
}

bool SomeRadiusTooSmall(const MULTIORB& M) {
    for (int i = 1; i <= M.PlanetCount; ++i)
        if (M.BodyRadius[i] < LeastRadius(M, M.BodyMass[i])) return true;
    return false;
}

// Radii are only ever raised, so SomeRadiusTooSmall is false afterwards until a mass or a radius
// changes, the star's included.
void RaiseSmallRadii(MULTIORB& M) {
    for (int i = 1; i <= M.PlanetCount; ++i)
        M.BodyRadius[i] = std::max(M.BodyRadius[i], LeastRadius(M, M.BodyMass[i]));
}

// The weights give each set of checks its own sum; ChecksOf turns none (0) and all three (9) into
// the heliocentric frame.
Integer FrameCodeOf(bool helio, bool center, bool geo) {
    return Integer(1 * helio + 3 * center + 5 * geo);
}

FrameChecks ChecksOf(Integer code) {
    switch (code) {
        case 3: return {false, true, false};
        case 4: return {true, true, false};
        case 5: return {false, false, true};
        case 6: return {true, false, true};
        case 8: return {false, true, true};
        default: return {true, false, false};
    }
}

PreviewFit FitPreview(MULTIORB& M, int width, int height) {
    PreviewFit fit;
    fit.OriginX = tk::CInt(0.5 * width);
    fit.OriginY = tk::CInt(0.525 * height);
    const int n = M.PlanetCount;
    if (M.InputMarkerRadius.size() < size_t(n) + 1) M.ResizeBodies(Integer(n));
    for (int i = 1; i <= n; ++i) fit.Extent = std::max(fit.Extent, M.PlanetDistance[i]);
    // Extent starts at 0.2, so an empty list still gives a finite scale; height 400 and extent 2
    // give 90 pixels per AU.
    M.ViewScale = Single(0.45 * height / fit.Extent);

    Integer star = tk::CInt(std::sqrt(2 * M.StarRadius) * M.ViewScale);
    star = std::clamp<Integer>(star, M.StarMarkerMin, Integer(M.StarMarkerMax - 1));
    M.InputMarkerRadius[0] = star;
    M.InputMarkerOuterRadius[0] = Integer(star + 1);
    for (int i = 1; i <= n; ++i) {
        const double ratio = M.BodyRadius[i] / M.StarRadius, m = M.BodyMass[i];
        Integer d = tk::CInt(std::sqrt(ratio) * star);
        if (d < M.PlanetMarkerMin) d = tk::CInt(std::sqrt(2 * ratio) * star);
        // Mass sets a lower bound on the disc: with star 20, a mass of 0.36 raises a disc of 10 to
        // 12.
        if (std::sqrt(m) * star > d) d = tk::CInt(std::sqrt(m) * star);
        d = std::max<Integer>(d, 2);
        d = std::min<Integer>(d, Integer(M.PlanetMarkerMax - 1));
        M.InputMarkerRadius[i] = d;
        M.InputMarkerOuterRadius[i] = Integer(d + 1);
    }
    fit.Star.disc = star;
    fit.Star.outline = Integer(star + 1);
    fit.Star.reach = Integer(2 * star);
    fit.Star.outer = tk::CInt(1.4 * star + 1);
    fit.Star.inner = tk::CInt(0.5 * fit.Star.outer - 1);
    return fit;
}

}  // namespace multiorb
