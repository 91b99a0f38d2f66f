// The osculating orbit: the Kepler ellipse the planet would follow about one
// star alone, from its present position and scaled velocity relative to that
// star. One drawing for every star-frame panel, the zoom windows and paper.
#pragma once

#include <limits>

#include "toolkit/Canvas.h"
#include "twinsun/TWINSUN1.h"

namespace twinsun {

// Where a panel stops drawing the orbit, and how it marks the empty focus.
struct OsculatingLimits {
    double maxDistance;      // largest distance of the planet from the star
    double maxSemiMajor;     // largest semi-major axis
    double maxEccentricity;  // largest eccentricity
    double axisFrom;         // major axis and empty focus from this eccentricity
    bool fillFocus;          // focus circle filled with the background colour
    double focusFactor = 0.5;  // focus circle's radius over the planet's, at most 4 pixels
};

inline constexpr double kNoLimit = std::numeric_limits<double>::infinity();

// The panels' limits.
inline constexpr OsculatingLimits kHelioOrbitLimits{kNoLimit, 40, 0.98, 0.1, true};
// Form_Planet; the heavier-star panels of Form_HelCen and Form_HelGeo; the
// zoom windows.
inline constexpr OsculatingLimits kPanelOrbitLimits{2.5, 10, 0.9, 0.01, true};
// The lighter-star panel of Form_GeoCen.
inline constexpr OsculatingLimits kLighterPanelOrbitLimits{1.5, 10, 0.9, 0.01, true};
// The lighter-star panel of Form_HelGeo: its focus circle is not filled.
inline constexpr OsculatingLimits kHelGeoLighterOrbitLimits{1.5, 10, 0.9, 0.01, false};
inline constexpr OsculatingLimits kZoomWindowOrbitLimits = kPanelOrbitLimits;

// The picture a panel draws into: origin pixel (the star), pixels per unit
// length, and the layout (portrait: x right, y up; else turned a quarter).
struct OrbitPanel {
    tk::Canvas& canvas;
    double originX, originY;
    double scale;
    bool portrait;
};

// Colours and the planet's size the drawing reads.
struct OrbitColors {
    Color startPoint;  // the point put at the planet (XorPenColor)
    Color curve;       // ellipse, axis and focus (CurveColor)
    Color focusFill;   // BackgroundColor
    Integer satRadiusPx;
};
OrbitColors OrbitColorsOf(const TWINSUN1& M);

// What a call drew.
struct OsculatingResult {
    bool drawn = false;  // the ellipse
    bool axis = false;   // its major axis and empty focus
    double eccentricity = 0, semiMajor = 0;
};

// Draws the orbit of the planet at (x, y) relative to the star with velocity
// (vx, vy) divided by the square root of the star's share of the attraction
// (so the star's gravitational parameter is 1). Draws nothing for a planet
// at the star, at rest, moving exactly along its radius, at or above the
// escape speed, or beyond the panel's limits. Leaves the copy pen and a
// solid fill.
OsculatingResult DrawOsculatingOrbit(const OrbitPanel& panel, const OsculatingLimits& limits,
                                     const OrbitColors& colors, double x, double y, double vx,
                                     double vy);

}  // namespace twinsun
