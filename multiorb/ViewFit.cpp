// FitViewScale of the six view windows.
#include "multiorb/ViewFit.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace multiorb {

namespace {

using Discs = std::vector<Integer>;

// The largest of floor and f(i) over the planets from first on.
template <class F>
double LargestOf(const MULTIORB& M, double floor, int first, F f) {
    // The floor is the result when there are no planets from first on, so callers get a usable
    // extent from an empty system.
    double best = floor;
    for (int i = first; i <= M.PlanetCount; ++i) best = std::max(best, f(i));
    return best;
}

double Mass(const MULTIORB& M, int i) { return M.BodyMass[i]; }

// Extents of the frames as the windows measure them.
Single GeoExtentOf(const MULTIORB& M) {
    // The farthest the others can be from planet 1 is when they stand on opposite sides of the
    // star, so the two distances add: 1 AU for planet 1 and 1.5 for the outermost other give 2.5.
    // With planet 1 alone the 0.1 keeps a small margin.
    const double others = LargestOf(M, 0.1, 2, [&](int i) { return ApocentreEstimate(M, i); });
    const double a1 = M.PlanetCount >= 1 ? ApocentreEstimate(M, 1) : 0;
    return Single(Single(others) + a1);
}

// The distance to the centre of mass is the distance to the star divided by 1 + m, the star's mass
// being the unit. An apocentre of 2 AU with m = 0.1 gives 1.1 * 2 / 1.1 = 2. The extent is at
// least 1 AU.
Single PairComExtentOf(const MULTIORB& M) {  // Form_HelCen's, Form_CenGeo's
    return Single(LargestOf(
        M, 1, 1, [&](int i) { return 1.1 * ApocentreEstimate(M, i) / (1 + Mass(M, i)); }));
}

// Pixels per AU that show the extent in the picture's smaller side, zoomed.
Single ScaleFor(const MULTIORB& M, int side, Single extent) {
    // Written as a negated comparison so that a value that is not a number is caught along with
    // zero and negative ones.
    if (!(extent > 0) || !std::isfinite(extent)) extent = 1;
    // The extent spans half the side, from the origin outwards: side 600 and extent 1.5 give 200
    // pixels per AU. Each zoom level multiplies by 1.25, so level 2 gives 312.5, and negative
    // levels shrink the view.
    Single s = Single(0.5 * side / extent);
    if (M.ZoomLevel != 0) s = Single(s * std::pow(1.25, M.ZoomLevel));
    return s;
}

// The upper limit is applied last, so it wins if the two limits ever cross.
void Limit(Integer& v, Integer lo, Integer hi) {
    if (v < lo) v = lo;
    if (v > hi) v = hi;
}

// The primary disc radii at scale s, with their limits.
void PrimaryDiscs(const MULTIORB& M, double s, Discs& disc, Discs& outer) {
    const int n = M.PlanetCount;
    disc.resize(size_t(n) + 1);
    outer.resize(size_t(n) + 1);
    // The star comes first and is limited at once, because the planets' discs are measured against
    // its final radius. At s = 200 a body radius of 0.005 gives sqrt(0.01) * 200 = 20.
    Integer star = tk::CInt(std::sqrt(2 * M.BodyRadius[0]) * s);
    Limit(star, M.StarMarkerMin, M.StarMarkerMax);
    disc[0] = star;
    for (int i = 1; i <= n; ++i) {
        const double R = M.BodyRadius[i], m = M.BodyMass[i];
        // The disc goes by the root of the radius ratio, with a larger formula for small planets
        // and the mass root if that gives more. With star = 20 and a ratio of 0.01, d is 2; if the
        // minimum is 3, the second formula gives 2.83, so 3; a mass of 0.04 then raises it to 4.
        Integer d = tk::CInt(std::sqrt(R / M.StarRadius) * star);
        if (d < M.PlanetMarkerMin) d = tk::CInt(std::sqrt(2 * R / M.StarRadius) * star);
        if (std::sqrt(m) * star > d) d = tk::CInt(std::sqrt(m) * star);
        Limit(d, M.PlanetMarkerMin, M.PlanetMarkerMax);
        disc[i] = d;
    }
    for (int i = 0; i <= n; ++i) outer[i] = Integer(disc[i] + 1);
}

// The second picture's radii: the primary ones scaled by the square root of
// the scales' ratio, without limits.
void SecondDiscs(const MULTIORB& M, const Discs& primary, double primaryScale,
                 double secondScale, Discs& disc, Discs& outer) {
    const int n = M.PlanetCount;
    disc.resize(size_t(n) + 1);
    outer.resize(size_t(n) + 1);
    // Scales of 100 and 25 give f = 0.5, so a primary disc of 10 becomes 5 with outline 6. As
    // there is no lower limit, a small disc can round to 0, which leaves an outline of 1.
    const double f = std::sqrt(secondScale / primaryScale);
    for (int i = 0; i <= n; ++i) {
        disc[i] = tk::CInt(primary[i] * f);
        outer[i] = Integer(disc[i] + 1);
    }
}

// The two pictures of a window: each one's scale, the primary disc radii
// and the second picture's from them; gives the star's primary disc.
Integer FitPictures(MULTIORB& M, int side, Single primaryExtent, Single& primaryScale,
                    Discs& primary, Discs& primaryOuter, Single secondExtent,
                    Single& secondScale, Discs& second, Discs& secondOuter) {
    // Both scales must be known before the discs: the primary set needs its own, the second set
    // needs their ratio and the finished primary radii.
    primaryScale = ScaleFor(M, side, primaryExtent);
    secondScale = ScaleFor(M, side, secondExtent);
    PrimaryDiscs(M, primaryScale, primary, primaryOuter);
    SecondDiscs(M, primary, primaryScale, secondScale, second, secondOuter);
    return primary[0];
}

void StarSizesAndClip(ViewFit& fit, Integer R) {
    // For R = 5 the reach is 12, the outer radius 8 and the inner one 3. The clip bounds then run
    // from -16 to 16 pixels past the far edges.
    fit.StarRayReach = Integer(2 * R + 2);
    fit.StarRayOuter = tk::CInt(1.4 * R + 1);
    fit.StarRayInner = tk::CInt(0.5 * fit.StarRayOuter - 1);
    fit.ClipMin = Integer(-2 * fit.StarRayOuter);
    fit.ClipMaxX = Integer(fit.PictureWidth + 2 * fit.StarRayOuter);
    fit.ClipMaxY = Integer(fit.PictureHeight + 2 * fit.StarRayOuter);
}

}  // namespace

// Takes the input speed as a multiple of the circular speed, at right angles to the radius. Above
// 1 the planet starts at its pericentre, and u = 1.2 puts the apocentre at about 2.57 r. At 1 or
// below, the start is itself the farthest point. From 1.35 on the formula runs towards infinity at
// the root of 2, so r is returned to keep the scale usable.
double ApocentreEstimate(const MULTIORB& M, int i) {
    const double r = M.PlanetDistance[i], u = M.PlanetVelocity[i];
    if (1 < u && u < 1.35) return r / (2 / (u * u) - 1);
    return r;
}

ViewFit FitViewScale(MULTIORB& M, FrameWindow window, int pictureWidth, int pictureHeight) {
    ViewFit fit;
    // The mass terms and disc radii below index the bodies up to PlanetCount, so the arrays must
    // reach that far first.
    if (M.BodyMass.size() < size_t(M.PlanetCount) + 1) M.ResizeBodies(M.PlanetCount);
    fit.PictureWidth = Integer(pictureWidth);
    fit.PictureHeight = Integer(pictureHeight);
    // Fitting to the shorter side keeps the extent inside the picture in both directions.
    const int S = std::min(pictureWidth, pictureHeight);
    fit.OriginX = tk::CInt(0.5 * fit.PictureWidth);
    fit.OriginY = tk::CInt(0.52 * fit.PictureHeight);
    auto apo = [&](int i) { return ApocentreEstimate(M, i); };

    switch (window) {
        case FrameWindow::Helio:
            fit.FitExtent = Single(1.05 * LargestOf(M, 0, 1, apo));
            break;
        case FrameWindow::Center:
            fit.FitExtent = Single(LargestOf(M, 1, 1, [&](int i) {
                const double u = M.PlanetVelocity[i];
                // The 10% margin is added only where the start distance is used; an apocentre from
                // the formula goes in without it.
                const double B = 1 < u && u < 1.35 ? apo(i) : 1.1 * M.PlanetDistance[i];
                return B / (1 + Mass(M, i));
            }));
            break;
        case FrameWindow::Geo:
            fit.FitExtent = GeoExtentOf(M);
            break;
        case FrameWindow::HelCen:
            fit.HelioExtent =
                Single(LargestOf(M, 1.1, 1, [&](int i) { return 1.1 * apo(i); }));
            fit.ComExtent = PairComExtentOf(M);
            break;
        case FrameWindow::HelGeo: {
            // With no planet there is no element 1 to read. Otherwise the floor keeps 5% of room
            // around planet 1's start distance.
            const double r1 = M.PlanetCount >= 1 ? M.PlanetDistance[1] : 0;
            fit.HelioExtent = Single(LargestOf(M, 1.05 * r1, 1, apo));
            fit.GeoExtent = GeoExtentOf(M);
            break;
        }
        case FrameWindow::CenGeo:
            fit.ComExtent = PairComExtentOf(M);
            fit.GeoExtent = GeoExtentOf(M);
            break;
    }

    Integer starDisc = 0;
    switch (window) {
        case FrameWindow::Helio:
        case FrameWindow::Center:
        case FrameWindow::Geo:
            M.ViewScale = ScaleFor(M, S, fit.FitExtent);
            if (S > 0) {  // a picture not laid out yet keeps the last exports
                // Stored as fractions of the picture, so that a figure of another size can apply
                // them: 200 pixels per AU on a side of 600 gives 0.333. S above 0 also means that
                // neither picture size in the divisions below is 0.
                M.ViewScalePerPixel = Single(double(M.ViewScale) / S);
                M.ViewOriginXFraction = Single(double(fit.OriginX) / fit.PictureWidth);
                M.ViewOriginYFraction = Single(double(fit.OriginY) / fit.PictureHeight);
            }
            PrimaryDiscs(M, M.ViewScale, M.MarkerRadius, M.MarkerOuterRadius);
            // The centre-of-mass window sizes the star's rays from the outline radius, one pixel
            // more than the disc radius the other two use.
            starDisc = window == FrameWindow::Center ? M.MarkerOuterRadius[0] : M.MarkerRadius[0];
            break;
        // The heliocentric picture is number 0 in this window but takes the second set here, and
        // its scale goes to M.ViewScale rather than to the fit.
        case FrameWindow::HelCen:  // the centre-of-mass picture has the primary set
            starDisc = FitPictures(M, S, fit.ComExtent, fit.ComPanelScale, M.MarkerRadius,
                                   M.MarkerOuterRadius, fit.HelioExtent, M.ViewScale,
                                   M.HelioPanelMarkerRadius, M.HelioPanelMarkerOuterRadius);
            break;
        case FrameWindow::HelGeo:
            starDisc = FitPictures(M, S, fit.HelioExtent, fit.HelioPanelScale,
                                   M.HelioPanelMarkerRadius, M.HelioPanelMarkerOuterRadius,
                                   fit.GeoExtent, fit.GeoPanelScale, M.GeoPanelMarkerRadius,
                                   M.GeoPanelMarkerOuterRadius);
            break;
        case FrameWindow::CenGeo:
            starDisc = FitPictures(M, S, fit.ComExtent, fit.ComPanelScale, M.MarkerRadius,
                                   M.MarkerOuterRadius, fit.GeoExtent, fit.GeoPanelScale,
                                   M.GeoPanelMarkerRadius, M.GeoPanelMarkerOuterRadius);
            break;
    }
    // The star's primary disc sets the rays and clip bounds for both pictures of a pair, even
    // where the second one's disc is smaller or larger.
    StarSizesAndClip(fit, starDisc);
    return fit;
}

int PictureCount(FrameWindow window) {
    switch (window) {
        case FrameWindow::Helio:
        case FrameWindow::Center:
        case FrameWindow::Geo: return 1;
        default: return 2;
    }
}

// In a two-picture window, any index other than 0 counts as the second picture.
PictureFrame PictureFrameOf(FrameWindow window, int picture) {
    switch (window) {
        case FrameWindow::Helio: return PictureFrame::Helio;
        case FrameWindow::Center: return PictureFrame::Center;
        case FrameWindow::Geo: return PictureFrame::Geo;
        case FrameWindow::HelCen: return picture == 0 ? PictureFrame::Helio : PictureFrame::Center;
        case FrameWindow::HelGeo: return picture == 0 ? PictureFrame::Helio : PictureFrame::Geo;
        case FrameWindow::CenGeo: return picture == 0 ? PictureFrame::Center : PictureFrame::Geo;
    }
    return PictureFrame::Helio;
}

// Has to match the places where FitViewScale stored each scale; a change to one needs the other.
// M.ViewScale belongs to the module and not to the window, so the single-picture windows and
// HelCen read their own scale only if theirs was the last fit to write it.
Single PictureScale(const MULTIORB& M, const ViewFit& fit, FrameWindow window, int picture) {
    switch (window) {
        case FrameWindow::Helio:
        case FrameWindow::Center:
        case FrameWindow::Geo: return M.ViewScale;
        case FrameWindow::HelCen: return picture == 0 ? M.ViewScale : fit.ComPanelScale;
        case FrameWindow::HelGeo: return picture == 0 ? fit.HelioPanelScale : fit.GeoPanelScale;
        case FrameWindow::CenGeo: return picture == 0 ? fit.ComPanelScale : fit.GeoPanelScale;
    }
    return M.ViewScale;
}

}  // namespace multiorb
