// The scale of a picture of orbits from the point (0, 1) or (-1, 0): the
// largest orbit's major axis along the picture's long side with its centre
// at the picture's centre, the velocity arrow's scale and head, and the
// radii of the sun and the planet. FormM scales its one orbit, the
// common-point windows their largest. No Qt here.
#pragma once

#include "periodlaw/PERIODLAW_GLB.h"

namespace periodlaw {

struct ScaledOrbit {
    double v = 1;      // start velocity
    Single a = 1;      // semimajor axis
    Single b = 1;      // semi-minor axis
    Single b2 = 1;     // v^2 a, the second apsis
    // The smallest orbit's second apsis (a list below r = 1 shrinks the
    // sun to it); 1 or more: no such rule.
    Single smallestB2 = 1;
    Integer rpMax = 10;  // the planet's largest radius
};

struct OrbitScale {
    bool landscape = false;
    Single s = 1, kv = 1;
    Integer x0 = 0, y0 = 0, La = 0, Wa = 0, Rs = 12, Rp = 5;
};

OrbitScale ScaleOrbit(double W, double H, const ScaledOrbit& o);

}  // namespace periodlaw
