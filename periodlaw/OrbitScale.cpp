// The scale of an orbit picture.
#include "periodlaw/OrbitScale.h"

#include <algorithm>
#include <cmath>

namespace periodlaw {

OrbitScale ScaleOrbit(double W, double H, const ScaledOrbit& o) {
    OrbitScale r;
    r.landscape = W > H;
    const double A = o.a, B = o.b;
    const Single vmax = Single(o.v / o.b2);
    // Along the picture's long side lies the major axis: y in portrait, x
    // in landscape.
    const double along = r.landscape ? W : H, across = r.landscape ? H : W;
    const double far = r.landscape ? 12 : 6;  // beyond this the far end leaves the picture
    Single s = Single(0.45 * along / A);
    if (B * s > 0.45 * across) s = Single(0.45 * across / B);
    Integer centre = tk::CInt(along / 2 - (A - 1) * s);
    if (A >= far) {
        s = Single(0.45 * along / far);
        centre = tk::CInt(along / 2 - (far - 1) * s);
    }
    if (A < 1) {
        s = Single(0.45 * across);
        centre = tk::CInt(along / 2);
    }
    r.s = s;
    r.kv = Single(o.b2 < 1 ? 0.45 * across / vmax : 0.45 * across / o.v);
    const Integer middle = tk::CInt(across / 2);
    r.x0 = r.landscape ? centre : middle;
    r.y0 = r.landscape ? middle : centre;
    // The arrow head, the sun and the planet.
    r.La = std::min<Integer>(tk::CInt(0.1 * (o.v > 1 ? o.v : double(vmax)) * r.kv), 16);
    r.Wa = tk::CInt(r.La / 3.0);
    Integer Rs = tk::CInt(0.25 * s * std::pow(double(o.b2), 1.0 / 3));
    if (o.b2 < 1) Rs = tk::CInt(0.25 * o.b2 * s);
    if (o.smallestB2 < 1) Rs = tk::CInt(0.6 * o.smallestB2 * s);
    if (0.06 * s > Rs) Rs = tk::CInt(0.06 * s);
    r.Rs = std::clamp<Integer>(Rs, 12, 25);
    Integer Rp = tk::CInt(0.25 * r.Rs);
    if (A < 1 && 0.06 * A * s > Rp) Rp = tk::CInt(0.06 * A * s);
    if (A > 3 && 0.1 * s > Rp) Rp = tk::CInt(0.1 * s);
    r.Rp = std::clamp<Integer>(Rp, 5, o.rpMax);
    return r;
}

}  // namespace periodlaw
