// The views' zoom arithmetic.
#include "multiorb/ZoomRules.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "toolkit/basic.h"

namespace multiorb {

namespace {

// Rounds half to even without the 16-bit range: an origin may lie far
// outside the picture after a few zooms near its corner.
double Round(double x) { return std::clamp(tk::RoundHalfEven(x), -1e9, 1e9); }

}  // namespace

// W, H and s must not be 0, since all three are divisors. The result only widens the drawn band to
// reach the picture's proportions, and Right - Left always equals Width.
ZoomRect SnapBand(int x0, int y0, int x1, int y1, int W, int H, double s, double E) {
    ZoomRect r;
    int left = x0, top = y0, right = x1, bottom = y1;
    if (left > right) std::swap(left, right);
    if (top > bottom) std::swap(top, bottom);
    int width = right - left, height = bottom - top;
    // Both sides are compared in AU. With W 800, H 600, E 10 and s 60, a plain click becomes 80 x
    // 60 pixels.
    if (0.1 * E * W / H > width / s) width = std::min(tk::CLng(0.1 * E * W / H * s), Long(W));
    if (0.1 * E > height / s) height = std::min(tk::CLng(0.1 * E * s), Long(H));
    // The side that is too long for the proportions is kept and the other grows: 200 x 60 in an
    // 800 x 600 picture becomes 200 x 150. A height of 0 is tested first, as it would be a
    // divisor.
    if (height == 0 || double(width) / height > double(W) / H)
        height = tk::CLng(double(H) / W * width);
    else
        width = tk::CLng(double(W) / H * height);
    // An extent of 0 would leave nothing to zoom into.
    r.Width = Integer(std::max(width, 1));
    r.Height = Integer(std::max(height, 1));
    width = r.Width, height = r.Height;
    // A band from 100 to 200 widened to 200 pixels runs from 50 to 250. Near an edge the result
    // may start outside the picture.
    r.Left = Integer(tk::CLng(0.5 * (left + right - width)));
    r.Top = Integer(tk::CLng(0.5 * (top + bottom - height)));
    r.Right = Integer(r.Left + r.Width);
    r.Bottom = Integer(r.Top + r.Height);
    return r;
}

// The centre stays fixed: with centre 400 and factor 1.25, an origin at 480 moves to 500.
double ZoomedOrigin(double origin, double centre, double f) {
    return Round(centre + (origin - centre) * f);
}

// The rectangle's edge becomes pixel 0: origin 400, edge 300 and factor 4 give 400.
double RectOrigin(double origin, double edge, double f) { return Round((origin - edge) * f); }

// The inner size follows from the outer one after rounding, so outer must be set first. For R = 4,
// variant A gives reach 11, outer 8 and inner 3.
StarSymbolSizes StarSizesAfterZoom(StarSizing v, Integer R) {
    const Integer O = Integer(R + 1);
    StarSymbolSizes s;
    s.disc = R;
    s.outline = O;
    switch (v) {
        case StarSizing::A:
            s.reach = Integer(2 * O + 1), s.outer = tk::CInt(1.4 * O + 1);
            s.inner = tk::CInt(0.5 * s.outer - 1);
            break;
        case StarSizing::B:
            s.reach = Integer(2 * O + 1), s.outer = tk::CInt(1.4 * O + 1);
            s.inner = tk::CInt(0.5 * s.outer);
            break;
        case StarSizing::C:
            s.reach = Integer(2 * O + 2), s.outer = tk::CInt(1.4 * O + 2);
            s.inner = tk::CInt(0.5 * s.outer);
            break;
        case StarSizing::D:
            // This variant starts from the disc radius R, not from the outline radius O.
            s.reach = Integer(2 * R + 2), s.outer = tk::CInt(1.4 * R + 2);
            s.inner = tk::CInt(0.5 * s.outer);
            break;
        case StarSizing::E:
            s.reach = Integer(2 * O + 2), s.outer = tk::CInt(1.4 * O + 1);
            s.inner = tk::CInt(0.5 * s.outer - 1);
            break;
    }
    return s;
}

void ZoomDiscs(std::vector<Integer>& disc, std::vector<Integer>& outline, double f,
               const DiscLimits& L) {
    // Radii are rounded at each step, so small discs can stand still: at 1.25 the factor is about
    // 1.057, which takes 10 to 11 but leaves 8 at 8.
    const float q = float(std::pow(f, 0.25));
    outline.resize(disc.size());
    for (size_t i = 0; i < disc.size(); ++i) {
        // A radius that keeps growing by a quarter power stays far inside
        // the 16-bit range; the clamp guards the conversion.
        double d = std::clamp(double(tk::CLng(q * double(disc[i]))), 0.0, 10000.0);
        const Integer lo = i == 0 ? L.starMin : L.planetMin;
        const Integer hi = i == 0 ? L.starMax : L.planetMax;
        if (lo > 0 && d < lo) d = lo;
        if (hi > 0 && d > hi) d = hi;
        disc[i] = Integer(d);
        outline[i] = Integer(disc[i] + 1);
    }
}

DiscLimits ZoomInLimits(const MULTIORB& M, bool twoPictures) {
    DiscLimits L;
    L.starMax = Integer(M.StarMarkerMax + 2);
    // With a single picture planetMax stays 0, so planets then grow without a limit of their own.
    if (twoPictures) L.planetMax = M.PlanetMarkerMax;
    return L;
}

DiscLimits ZoomOutLimits(const MULTIORB& M) {
    DiscLimits L;
    L.starMin = M.StarMarkerMin;
    L.planetMin = M.PlanetMarkerMin;
    return L;
}

}  // namespace multiorb
