// thrustlab's relative-motion picture: the local and global scales, the fit
// to the tracked bounds, the full redraw with the rotation arrow, the
// probe's XOR head, the impulse arrow and the window's menus.
#include <algorithm>
#include <cmath>

#include "shared/suite/Glyphs.h"
#include "thrustlab/ThrustlabScene.h"
#include "toolkit/platform.h"

namespace thrustlab {

namespace {
// The least station height the local scale divides by.
constexpr double MinLocalHeight = 0.01;
}  // namespace

// Works out where the planet, the station and the probe fall in the relative-motion picture and
// redraws it. The shared state is RelScale, in pixels per model unit, and RelOriginX with
// RelOriginY, the pixel of the planet's centre; the station stands one unit above it. The menu
// handlers set the flags, refresh scale and origin where needed and then call the full redraw.
// That redraw also stores the probe's pixel, from which the XOR head and the impulse arrow are
// drawn.
void ThrustlabScene::ScaleRelativeView() {
    if (!PicRel) return;
    const Integer W2 = tk::CInt(PicRel->ScaleWidth()), H2 = tk::CInt(PicRel->ScaleHeight());
    if (M.RelLocal) {
        // Local scale puts the probe in the middle. With H2 = 400 and StationHeight = 1 the scale
        // is 200, and at RelX = RelY = 0 the planet's centre falls on the bottom edge, 400.
        RelScale = Single(0.5 * H2 / std::max(M.StationHeight, MinLocalHeight));
        RelOriginX = Single(0.5 * W2 - M.RelX * RelScale);
        RelOriginY = Single(0.5 * H2 + (M.RelY + 1) * RelScale);
    } else {
        RelScale = Single((W2 < H2 ? 0.4 * W2 : 0.4 * H2) / Run.GlobalRadius);
        RelOriginX = Single(0.5 * W2);
        RelOriginY = Single(0.5 * H2);
    }
}

void ThrustlabScene::FitRelativeToBounds() {
    if (!PicRel) return;
    if (M.RelLocal) {
        ScaleRelativeView();
        return;
    }
    const Integer W2 = tk::CInt(PicRel->ScaleWidth()), H2 = tk::CInt(PicRel->ScaleHeight());
    const double sx = double(M.RelXMax) - M.RelXMin, sy = double(M.RelYMax) - M.RelYMin;
    // The smaller ratio wins, so both spans fit with a margin of at least 5 percent on each side.
    // A zero span gives infinity here and is turned away below.
    const double s = std::min(0.9 * W2 / sx, 0.9 * H2 / sy);
    // Bounds without a span leave the scale as it was.
    if (!(sx > 0 && sy > 0) || !std::isfinite(s) || !(s > 0)) return;
    RelScale = Single(s);
    RelOriginX = Single(0.5 * W2 - 0.5 * (double(M.RelXMax) + M.RelXMin) * RelScale);
    // RelY counts from the station, one unit above the planet's centre, so each bound gains 1 and
    // their sum 2. Bounds of 0.31 and -2.4 give -0.09, which puts the origin 0.045 * RelScale
    // above the middle.
    RelOriginY = Single(0.5 * H2 + 0.5 * (double(M.RelYMax) + M.RelYMin + 2) * RelScale);
}

std::string ThrustlabScene::RelativeCaption() const {
    return "Relative Motion (" + tk::Format(double(RelScale) / ViewScale, "#0.00") + ": 1)";
}

// A second call with the same slot takes the head off again, because XOR drawing undoes itself.
// PicRel must exist.
void ThrustlabScene::XorRelProbe(int which) {
    XorHead(*PicRel, RelProbe.x[which], RelProbe.y[which], ProbeRadius, ProbeRingRadius,
            ProbeHeadFill, ProbeOutline);
}

void ThrustlabScene::DrawRelativeWindow() {
    if (!PicRel) return;
    tk::Canvas& rel = *PicRel;
    tk::BusyPointer busy;
    Win().SetRelativeCaption(RelativeCaption());
    rel.SetBackColor(SkyColor);  // clears the picture
    if (M.StarsOn) DrawStarField(rel, Win().RelPictureWidthTwips());
    rel.DrawMode = tk::DrawMode::Copy;
    rel.DrawStyle = tk::DrawStyle::Solid;
    rel.DrawWidth = 1;

    const double W2 = tk::CInt(rel.ScaleWidth()), H2 = tk::CInt(rel.ScaleHeight());
    const double ox = RelOriginX, oy = RelOriginY;
    const double RP = double(RelScale) * M.SurfaceRadius;
    orv::Disc(rel, ox, oy, RP, PlanetFill, ForeColor);
    rel.FillStyle = tk::FillStyle::Transparent;
    // On a small planet the arrow is left out. Otherwise its head sits at the left end of the arc,
    // at 135 degrees.
    if (RP > 0.05 * W2) {
        // The planet turns the other way in the station's frame.
        const Integer h = tk::CInt(0.7 * RP);
        rel.Circle(ox, oy, h, ForeColor, tk::Pi / 4, 3 * tk::Pi / 4);
        const Long ex = tk::CLng(ox - h / std::sqrt(2.0)), ey = tk::CLng(oy - h / std::sqrt(2.0));
        const Integer s = StationHeadRadius, s3 = tk::CInt(0.3 * s);
        rel.Line(ex, ey, ex + s3, ey - s, ForeColor);
        rel.Line(ex, ey, ex + s, ey - s3, ForeColor);
    }
    if (M.DragOn) {
        rel.DrawStyle = tk::DrawStyle::Dot;
        orv::Ring(rel, ox, oy, RP + M.AtmosphereHeight * RelScale, AtmosphereColor);
        rel.DrawStyle = tk::DrawStyle::Solid;
    }
    rel.Line(0, oy, W2, oy, AxesColor);
    rel.Line(ox, 0, ox, H2, AxesColor);
    TraceFromRing(rel, true);

    RelStationX = tk::CLng(RelOriginX);
    RelStationY = tk::CLng(RelOriginY - RelScale);
    RelProbe.x[0] = RelPixelX(M.RelX);
    RelProbe.y[0] = RelPixelY(M.RelY);
    RelProbe.Age();
    rel.DrawMode = tk::DrawMode::Copy;
    orv::Disc(rel, RelStationX, RelStationY, StationRadius, StationHeadFill, ForeColor);
    rel.FillStyle = tk::FillStyle::Transparent;
    if (!M.BrightHead) orv::Ring(rel, RelStationX, RelStationY, StationRingRadius, ForeColor);
    // The probe's head comes last, over the finished picture, so it can be lifted without another
    // redraw.
    XorRelProbe(0);
}

void ThrustlabScene::DrawRelativeArrow(double u, double w, Color c) {
    if (!PicRel) return;
    const double th = M.StationAngle;
    const double e = u * std::cos(th) - w * std::sin(th), n = u * std::sin(th) + w * std::cos(th);
    // A vector too short to show draws nothing.
    if (!(std::sqrt(e * e + n * n) > 0.1)) return;
    tk::Canvas& rel = *PicRel;
    rel.DrawMode = tk::DrawMode::Copy;
    rel.DrawStyle = tk::DrawStyle::Solid;
    rel.DrawWidth = 1;
    const double tx = RelProbe.x[0], ty = RelProbe.y[0], scale = 2.0 * ArrowScale;
    orv::Arrow(rel, tx, ty, tx + e * scale, ty - n * scale, ArrowHeadLength, ArrowHalfWidth, c);
}

// ---- menus ------------------------------------------------------------------------------------------

void ThrustlabScene::FitRelativeOrScale() {
    if (M.BoundsValid)
        FitRelativeToBounds();
    else
        ScaleRelativeView();
}

void ThrustlabScene::Mnu_RelativeLocal_Click() {
    M.RelWindowOn = true;
    M.RelLocal = true;
    Win().ShowRelativeWindow();
    DrawRelativeWindow();
}

void ThrustlabScene::Mnu_RelativeGlobal_Click() {
    M.RelWindowOn = true;
    M.RelLocal = false;
    Win().ShowRelativeWindow();
    if (M.BoundsValid) FitRelativeToBounds();
    DrawRelativeWindow();
}

void ThrustlabScene::Rel_Local_Click() {
    M.RelLocal = true;
    ScaleRelativeView();
    DrawRelativeWindow();
}

void ThrustlabScene::Rel_Global_Click() {
    // An already global view keeps its zoom; Rel_Rescale_Click is the way to fit it again.
    if (!M.RelLocal) return;
    M.RelLocal = false;
    FitRelativeOrScale();
    DrawRelativeWindow();
}

void ThrustlabScene::Rel_Rescale_Click() {
    FitRelativeOrScale();
    DrawRelativeWindow();
}

void ThrustlabScene::Rel_Zoom_Click(double factor) {
    // The origin stays, so the picture grows about the planet's centre and not about the probe.
    RelScale = Single(RelScale * factor);
    DrawRelativeWindow();
}

void ThrustlabScene::Rel_Close_Click() {
    M.RelWindowOn = false;
    Win().HideRelativeWindow();
}

}  // namespace thrustlab
