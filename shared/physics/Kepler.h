// Kepler elements of the orbit about a centre of unit gravitational
// parameter, from the body's position and velocity relative to it. Angles
// are polar angles measured from +y towards +x (the pictures' "up" axis).
#pragma once

namespace orv {

struct OrbitElements {
    double sigma = 0;  // sense of motion: +1, -1
    double phi = 0;    // polar angle of the body
    double r = 0, v = 0;
    double g = 0;      // v² r: 1 on a circle, 2 at the escape speed
    double A = 0;      // semi-major axis
    double m = 0;      // cosine of the angle between radius and velocity (signed)
    double e = 0;      // eccentricity (exactly 0 for a circular start)
    double c = 0;      // sine of that angle
    double k = 0;      // c² − 1/g
    double omega = 0;  // the body's angle past the pericentre, as the ellipse is drawn
    double Q = 0, P = 0;  // apocentre and pericentre distances
    double p = 0;         // semi-latus rectum
};

// The ellipse of a body at (x, y) with velocity (vx, vy). False (and nothing
// written) for non-finite input, a body at the centre, at rest, moving
// exactly along its radius, or at or above the escape speed.
bool EllipseElements(double x, double y, double vx, double vy, OrbitElements& out);

}  // namespace orv
