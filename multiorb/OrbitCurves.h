// The drawings every multiorb picture shares: the conic orbit a planet would
// follow about the attracting centre alone (the osculating orbit of the
// views, the unperturbed one of the preview), and the star symbol. One
// implementation; each picture passes its own limits. No Qt here.
#pragma once

#include <functional>
#include <limits>
#include <optional>

#include "multiorb/MULTIORB.h"
#include "multiorb/ViewFit.h"
#include "toolkit/Canvas.h"

namespace multiorb {

// Where a picture stops drawing the conic orbit.
struct ConicLimits {
    double maxSemiMajor;     // largest semi-major axis drawn, AU
    double maxEccentricity;  // drawn while e is at most this
    double minOneMinusE;     // drawn while 1 - e is at least this
    double maxScale;         // nothing drawn while the picture's scale exceeds this
    bool copyPen;            // the drawing switches to the copy pen first
};

inline constexpr double kUnlimited = std::numeric_limits<double>::infinity();
// Form_Input's preview.
inline constexpr ConicLimits kPreviewConic{40, 0.95, -kUnlimited, kUnlimited, false};
inline constexpr ConicLimits kHelioConic{40, kUnlimited, 0.001, kUnlimited, true};
inline constexpr ConicLimits kCenterConic{20, kUnlimited, 0.001, 1000, true};
// Both pictures of Form_HelCen.
inline constexpr ConicLimits kHelCenConic{20, kUnlimited, 0.001, kUnlimited, true};
// Form_HelGeo's heliocentric picture.
inline constexpr ConicLimits kHelGeoConic{10, kUnlimited, 0.001, kUnlimited, true};
// Form_CenGeo's centre-of-mass picture: the pen stays as the caller set it.
inline constexpr ConicLimits kCenGeoConic{20, kUnlimited, 0.001, kUnlimited, false};
// The printed figure.
inline constexpr ConicLimits kPrintConic{20, kUnlimited, 0.001, kUnlimited, true};

// The limits of a view window's picture; nullptr where no orbit is drawn
// (the geocentric pictures).
const ConicLimits* ConicLimitsOf(FrameWindow window, int picture);

// A box a point is inside of when left < x < right and top < y < bottom.
struct ConicClip {
    double left, top, right, bottom;
    bool Inside(double x, double y) const { return left < x && x < right && top < y && y < bottom; }
};

// The surface and geometry a conic orbit is drawn on.
struct ConicPicture {
    tk::Canvas& canvas;
    double originX, originY;  // pixel of the attracting centre
    double scale;             // pixels per AU
    double width, height;     // the picture's size in pixels
    // The colour of a pixel of the surface; empty where it cannot be read
    // (paper), which leaves the focus circle's fill colour as it is.
    std::function<Color(int x, int y)> pixel;
    // Paper: a chord only where both its ends lie inside the box, the major
    // axis and the empty focus only where both apsides do.
    std::optional<ConicClip> clip = std::nullopt;
    bool plotPoint = true;    // the planet's own point
    double focusRadius = 3;   // the empty focus' circle
};

struct ConicColors {
    Color point;       // the planet's own point (XorPenColor)
    Color curve;       // orbit, axis and focus (CurveColor)
    Color background;  // the focus fill where the focus sits on an axis
};
ConicColors ConicColorsOf(const MULTIORB& M);

// What a call drew.
struct ConicResult {
    bool point = false;  // the planet's point
    bool drawn = false;  // the orbit's curve
    bool axis = false;   // its major axis and empty focus
    double eccentricity = 0, semiMajor = 0;
};

// DrawConicOrbit: the planet at (x, y) relative to the attracting centre with
// velocity (vx, vy) already divided so that the centre's mass counts as 1.
// Draws nothing for a planet at the centre or at rest, at or above the
// escape speed, or beyond the limits; a radial motion draws only the
// planet's point.
ConicResult DrawConicOrbit(const ConicPicture& pic, const ConicLimits& limits,
                           const ConicColors& colors, Single x, Single y, double vx, double vy);

// The star symbol's sizes in pixels: disc and outline radius, the axis rays
// from reach in to the disc, the diagonal rays from outer in to inner.
struct StarSymbolSizes {
    Integer disc = 0, outline = 0, reach = 0, outer = 0, inner = 0;
};
// A view picture's sizes with the star's disc and outline radius there.
StarSymbolSizes StarSymbolOf(const ViewFit& fit, Integer disc, Integer outline);

// The fixed star at (X0, Y0) with the copy pen: ring, eight rays in pen,
// then the disc filled with fill.
void DrawStarSymbol(tk::Canvas& c, Integer X0, Integer Y0, const StarSymbolSizes& s, Color pen,
                    Color fill);
// The fixed star's pen in the views: XorPenColor on the dark sky, black on
// the light one (the preview always uses XorPenColor).
Color FixedStarPen(const MULTIORB& M);

// The moving star at (x, y) in the caller's pen mode, as one shape (an
// exclusive-or drawing of it twice erases it): ring of the outline radius
// and the rays in pen, then the disc with the given fill. DiscFirst is
// Form_HelGeo's geocentric order: a solid disc first, then rays and ring.
enum class StarOrder { RingFirst, DiscFirst };
void DrawStarSymbol(tk::Canvas& c, Single x, Single y, const StarSymbolSizes& s,
                    tk::FillStyle fillStyle, Color fill, Color pen,
                    StarOrder order = StarOrder::RingFirst);

}  // namespace multiorb
