// thrustlab's inertial view: colours, scales and sizes, the planet and the
// dial, the full redraw, the tick's heads and traces, period, crash and
// impulse marks, arrows, the predicted orbit and the main window's zoom.
#include <algorithm>
#include <cmath>

#include "shared/suite/Glyphs.h"
#include "shared/suite/Suite.h"
#include "thrustlab/ThrustlabScene.h"
#include "toolkit/platform.h"

namespace thrustlab {

using orv::CopyPen;

// Rounds a coordinate to a pixel after bounding it to plus or minus 1e7, so a point flung far out
// cannot overflow the integer. The lower test is negated on purpose: NaN fails the comparison too
// and so enters the branch, where it becomes 0.
Long PixelOf(double v) {
    constexpr double limit = 1e7;
    if (!(v > -limit)) v = std::isnan(v) ? 0.0 : -limit;
    if (v > limit) v = limit;
    return tk::CLng(v);
}

// M is the run's own module reference, so the scene and the run work on one state. The head sizes
// take their real values later, when a scale is chosen.
ThrustlabScene::ThrustlabScene(ManeuverRun& run, tk::Canvas& picture1)
    : Run(run), M(run.M), Picture1(picture1) {
    ApplySkyColors();
    SetHeadStyle();
}

// ---- colours and sizes ----------------------------------------------------------------------

void ThrustlabScene::ApplySkyColors() {
    const bool dark = M.DarkSky;
    SkyColor = dark ? tk::RGB(0, 0, 0) : tk::RGB(255, 255, 255);
    ForeColor = dark ? tk::RGB(255, 255, 255) : tk::RGB(0, 0, 0);
    ProbeBrightFill = dark ? tk::RGB(255, 255, 255) : tk::RGB(255, 0, 0);
    ProbeFill = tk::RGB(255, 0, 0);
    StationBrightFill = dark ? tk::RGB(0, 255, 255) : tk::RGB(255, 0, 255);
    StationTraceColor = StationBrightFill;
    StationFill = dark ? tk::RGB(0, 0, 255) : tk::RGB(0, 255, 0);
    ProbeOutline = dark ? tk::RGB(255, 255, 255) : tk::RGB(0, 0, 255);
    ProbeTraceColor = dark ? tk::RGB(255, 255, 0) : tk::RGB(0, 0, 128);
    NewVelocityColor = dark ? tk::RGB(0, 255, 0) : tk::RGB(0, 0, 255);
    PlanetFill = dark ? tk::RGB(0, 0, 128) : tk::RGB(0, 128, 128);
    ProbeMarkFill = dark ? tk::RGB(128, 0, 0) : tk::RGB(128, 128, 0);
    PredictedColor = dark ? tk::RGB(0, 128, 128) : tk::RGB(128, 128, 128);
    // The head fills are copies of the palette, so they must be taken again after it changes.
    // Nothing is drawn here; the caller redraws.
    SetHeadStyle();
}

// Bright heads have three quarters of the normal radius, so 12 becomes 9. It must run again after
// a change of BrightHead, of the palette or of the base radii, as it stores results and not
// references.
void ThrustlabScene::SetHeadStyle() {
    ProbeHeadFill = M.BrightHead ? ProbeBrightFill : ProbeFill;
    StationHeadFill = M.BrightHead ? StationBrightFill : StationFill;
    StationRadius = M.BrightHead ? tk::CInt(0.75 * StationHeadRadius) : StationHeadRadius;
    ProbeRadius = M.BrightHead ? tk::CInt(0.75 * ProbeHeadRadius) : ProbeHeadRadius;
}

// Derives the sizes from ViewScale, which has to be set first. The station's orbit has radius 1,
// so ViewScale is also that orbit's radius in pixels and gap is its height above the surface.
void ThrustlabScene::ComputeSizes(bool fromBounds) {
    const double W = Picture1.ScaleWidth();
    PlanetRadiusPx = Single(ViewScale * M.SurfaceRadius);
    const double gap = ViewScale - PlanetRadiusPx;
    // Example for the station with fromBounds, width 400, planet 190 and gap 10: 0.07 x 190 rounds
    // to 13, more than the gap, so 0.9 x 10 = 9 is taken; the floor 0.02 x 400 = 8 leaves 9, and 5
    // to 12 admits it. The floor comes after the gap test and so wins over it.
    auto head = [&](double f, double gapShare, double widthShare, int lo, int hi) {
        int r = tk::CInt(f * PlanetRadiusPx);
        if (r > gap) r = tk::CInt(gapShare * gap);
        r = std::max<int>(r, tk::CInt(widthShare * W));
        return Integer(std::clamp(r, lo, hi));
    };
    StationHeadRadius = head(fromBounds ? 0.07 : 0.05, 0.9, 0.02, 5, 12);
    ProbeHeadRadius = head(fromBounds ? 0.05 : 0.03, 0.7, 0.015, 4, 8);
    StationRingRadius = StationHeadRadius + 1;
    ProbeRingRadius = ProbeHeadRadius + 1;
    ArrowScale = Single(0.3 * W);
    ArrowHeadLength =
        std::max(tk::CInt(1.5 * StationHeadRadius), tk::CInt(0.04 * double(ArrowScale)));
    ArrowHalfWidth = tk::CInt(ArrowHeadLength / 3.0);
    SetHeadStyle();
}

// The dial sits in the top right corner. With 800 by 600 its radius is 30 and its centre (752,
// 48); the cross arms of 1.4 radii reach 42 and stay 6 pixels inside the edges.
void ThrustlabScene::PlaceClockDial() {
    M.UpdateSurfaceRadius();
    const double W = Picture1.ScaleWidth(), H = Picture1.ScaleHeight();
    DialRadius = tk::CInt(0.05 * std::min(W, H));
    DialX = tk::CInt(W - 1.6 * DialRadius);
    DialY = tk::CInt(1.6 * DialRadius);
}

void ThrustlabScene::ScaleToMaxHeight() {
    PlaceClockDial();
    const double b = (1 + M.MaxHeight) * M.SurfaceRadius;
    const double W = Picture1.ScaleWidth(), H = Picture1.ScaleHeight();
    // The largest distance b takes 0.4 of the shorter side, so the view fills 80 percent of it
    // around the centre. With MaxHeight 1, SurfaceRadius 0.8 and a side of 600, b is 1.6 and the
    // scale 240 / 1.6 = 150.
    ViewScale = Single(0.4 * std::min(W, H) / b);
    X0 = Single(0.5 * W);
    Y0 = Single(0.5 * H);
    ComputeSizes(false);
    UpdatePixels();
}

void ThrustlabScene::ScaleToBounds() {
    PlaceClockDial();
    const double W = Picture1.ScaleWidth(), H = Picture1.ScaleHeight();
    const double sx = double(M.ViewXMax) - M.ViewXMin, sy = double(M.ViewYMax) - M.ViewYMin;
    // A zero span makes this infinite or NaN, which the test below turns away before anything is
    // stored.
    const double s = std::min(0.9 * W / sx, 0.9 * H / sy);
    // Bounds without a span leave the scale as it was.
    if (!(sx > 0 && sy > 0) || !std::isfinite(s) || !(s > 0)) return;
    ViewScale = Single(s);
    // X0 and Y0 are the planet's centre in pixels, placed so that the middle of the bounds falls
    // on the middle of the picture. For x from -1 to 3 and width 600 the scale is at most 135 and
    // X0 then 300 - 135 = 165. The sign differs for Y0 because pixel rows grow downwards.
    X0 = Single(0.5 * W - 0.5 * (double(M.ViewXMax) + M.ViewXMin) * ViewScale);
    Y0 = Single(0.5 * H + 0.5 * (double(M.ViewYMax) + M.ViewYMin) * ViewScale);
    ComputeSizes(true);
    UpdatePixels();
}

// Writes the present positions to slot 0 and leaves slot 1 alone, so a caller that still needs the
// old pixels must age the points first. The station's angle runs clockwise from the top: angle 0
// is the point (0, 1).
void ThrustlabScene::UpdatePixels() {
    const double s = std::sin(M.StationAngle), c = std::cos(M.StationAngle);
    Station.x[0] = ViewX(s);
    Station.y[0] = ViewY(c);
    Probe.x[0] = ViewX(M.Probe.x);
    Probe.y[0] = ViewY(M.Probe.y);
}

// ---- the static picture -------------------------------------------------------------------------

void ThrustlabScene::DrawStarField(tk::Canvas& pic, double pictureTwips) {
    const int n = orv::StarCount(120, pictureTwips, Win().ScreenWidthTwips());
    orv::DrawStarField(pic, n + 1, pic.ScaleWidth(), pic.ScaleHeight(), Random);
}

void ThrustlabScene::DrawPlanet() {
    tk::Canvas& pic = Picture1;
    CopyPen(pic);
    orv::Disc(pic, X0, Y0, PlanetRadiusPx, PlanetFill, ForeColor);
    if (M.DragOn) {
        // The dotted style is for the atmosphere's ring alone; without the return to Solid the
        // shapes after it would be dotted too.
        pic.DrawStyle = tk::DrawStyle::Dot;
        orv::Ring(pic, X0, Y0, PlanetRadiusPx + M.AtmosphereHeight * ViewScale, AtmosphereColor);
        pic.DrawStyle = tk::DrawStyle::Solid;
    }
    if (M.PredictedOn) {
        orv::Ring(pic, X0, Y0, ViewScale, AxesColor);
        // Before the first step the station's circle stands alone, without a predicted orbit.
        if (M.StepCount > 0) DrawPredictedOrbit();
    }
    DrawDial();
}

// Draws the axes of the whole view as well as the dial, so they lie over the planet. The
// sky-coloured disc comes after the cross and covers its middle, leaving four ticks from 1.1 to
// 1.4 radii; the hand goes on top.
void ThrustlabScene::DrawDial() {
    tk::Canvas& pic = Picture1;
    CopyPen(pic);
    const double r = DialRadius;
    DialEndX[0] = PixelOf(DialX + std::sin(Run.DialAngle) * r);
    DialEndY[0] = PixelOf(DialY - std::cos(Run.DialAngle) * r);
    pic.Line(DialX - 1.4 * r, DialY, DialX + 1.4 * r, DialY, ForeColor);
    pic.Line(DialX, DialY - 1.4 * r, DialX, DialY + 1.4 * r, ForeColor);
    const double W = pic.ScaleWidth(), H = pic.ScaleHeight();
    pic.Line(0, Y0, W, Y0, AxesColor);
    pic.Line(X0, 0, X0, H, AxesColor);
    orv::Disc(pic, DialX, DialY, 1.1 * r, SkyColor, ForeColor);
    pic.FillStyle = tk::FillStyle::Transparent;
    pic.Line(DialX, DialY, DialEndX[0], DialEndY[0], ForeColor);
}

// Sets the stored hand to twelve o'clock without drawing. The picture still shows the old hand, so
// a full redraw has to follow before the hand is moved.
void ThrustlabScene::ResetDialHand() {
    DialEndX[1] = DialEndX[0];
    DialEndY[1] = DialEndY[0];
    DialEndX[0] = DialX;
    DialEndY[0] = DialY - DialRadius;
}

void ThrustlabScene::DrawDialHand(Color c) {
    CopyPen(Picture1);
    Picture1.Line(DialX, DialY, DialEndX[0], DialEndY[0], c);
}

void ThrustlabScene::MoveDialHand() {
    // The hand is erased by painting it in the dial's own colour, so slot 0 must still hold the
    // end that was last drawn. Computing the new end first would leave the old hand standing.
    DrawDialHand(SkyColor);
    DialEndX[1] = DialEndX[0];
    DialEndY[1] = DialEndY[0];
    DialEndX[0] = PixelOf(DialX + std::sin(Run.DialAngle) * DialRadius);
    DialEndY[0] = PixelOf(DialY - std::cos(Run.DialAngle) * DialRadius);
    DrawDialHand(ForeColor);
}

// Rebuilds the probe's trace from the ring, which holds one point per tick with the newest at
// RingIndex. Nothing is drawn at index 0, where a single point makes no line.
void ThrustlabScene::TraceFromRing(tk::Canvas& pic, bool relative) {
    if (M.RingIndex <= 0 || !M.TracesOn || M.RingX.empty()) return;
    CopyPen(pic);
    const Color c = ProbeTraceColor;
    auto point = [&](int k, Long& px, Long& py) {
        if (relative) {
            px = RelPixelX(M.RingRelX[k]);
            py = RelPixelY(M.RingRelY[k]);
        } else {
            px = ViewX(M.RingX[k]);
            py = ViewY(M.RingY[k]);
        }
    };
    auto polyline = [&](int from, int to) {
        Long x = 0, y = 0;
        for (int k = from; k <= to; ++k) {
            point(k, x, y);
            if (k == from)
                pic.PSet(x, y, c);
            else
                pic.LineTo(x, y, c);
        }
    };
    // More steps than one lap holds means the entries after the newest are the oldest ones and
    // still valid. With 4 steps per tick, 250 entries and step 1200 the index is 50: entries 51 to
    // 249 are drawn first, then 0 to 50.
    if (long(M.StepsPerTick) * M.RingSize < M.StepCount) polyline(M.RingIndex + 1, M.RingSize - 1);
    polyline(0, M.RingIndex);
}

// Drawing the same head twice with the XOR pen restores what lay beneath. Erasing therefore needs
// the very position, radii and colours used for drawing; after a change of style the picture has
// to be redrawn in full.
void ThrustlabScene::XorHead(tk::Canvas& pic, double x, double y, Integer radius, Integer ring,
                             Color fill, Color outline) {
    orv::XorPen(pic);
    {
        tk::XorGroup group(pic);
        orv::Disc(pic, x, y, radius, fill, outline);
        if (!M.BrightHead) orv::Ring(pic, x, y, ring, outline);
    }
    CopyPen(pic);
}

void ThrustlabScene::XorHeads(int which) {
    XorHead(Picture1, Probe.x[which], Probe.y[which], ProbeRadius, ProbeRingRadius, ProbeHeadFill,
            ProbeOutline);
    XorHead(Picture1, Station.x[which], Station.y[which], StationRadius, StationRingRadius,
            StationHeadFill, ForeColor);
}

// The heads go on last, because they must be XORed over the finished picture: anything painted
// over them later would leave remains when they are taken off. The pixels are computed again
// first, since the scale may have changed.
void ThrustlabScene::DrawMain() {
    Picture1.SetBackColor(SkyColor);  // clears the picture
    if (M.StarsOn) DrawStarField(Picture1, Win().PictureWidthTwips());
    DrawPlanet();
    TraceFromRing(Picture1, false);
    UpdatePixels();
    XorHeads(0);
    Station.Age();
    Probe.Age();
}

// ---- the tick -------------------------------------------------------------------------------------

void ThrustlabScene::DrawTick() {
    // The old pixels move to slot 1 before the new ones are written, so the heads can be taken off
    // where they stand and the trace runs from the old point to the new. The relative point
    // follows even while its window is off.
    Station.Age();
    Probe.Age();
    RelProbe.Age();
    UpdatePixels();
    RelProbe.x[0] = RelPixelX(M.RelX);
    RelProbe.y[0] = RelPixelY(M.RelY);

    tk::Canvas& pic = Picture1;
    XorHeads(1);
    if (M.TracesOn) {
        CopyPen(pic);
        // The width returns to 1 before the heads are drawn again, as their outlines must match
        // those that will later erase them.
        pic.DrawWidth = M.CurveWidth;
        pic.Line(Station.x[1], Station.y[1], Station.x[0], Station.y[0], StationTraceColor);
        pic.Line(Probe.x[1], Probe.y[1], Probe.x[0], Probe.y[0], ProbeTraceColor);
        pic.DrawWidth = 1;
    }
    XorHeads(0);

    if (RelOn()) {
        tk::Canvas& rel = *PicRel;
        XorRelProbe(1);
        if (M.TracesOn) {
            CopyPen(rel);
            rel.DrawWidth = M.CurveWidth;
            rel.Line(RelProbe.x[1], RelProbe.y[1], RelProbe.x[0], RelProbe.y[0], ProbeTraceColor);
            rel.DrawWidth = 1;
        }
        XorRelProbe(0);
    }
}

// Marks both positions after a lap. The heads are lifted, the marks painted and the heads put
// back, so the next tick erases the heads and leaves the marks. It relies on slot 0 being what the
// picture shows.
void ThrustlabScene::DrawPeriodMarks() {
    tk::Canvas& pic = Picture1;
    XorHeads(0);
    CopyPen(pic);
    orv::Disc(pic, Probe.x[0], Probe.y[0], ProbeHeadRadius, ProbeMarkFill, ProbeOutline);
    orv::Disc(pic, Station.x[0], Station.y[0], StationHeadRadius, PlanetFill, ForeColor);
    pic.FillStyle = tk::FillStyle::Transparent;
    XorHeads(0);
    if (RelOn()) {
        XorRelProbe(0);
        CopyPen(*PicRel);
        orv::Disc(*PicRel, RelProbe.x[0], RelProbe.y[0], ProbeHeadRadius, ProbeMarkFill,
                  ProbeOutline);
        PicRel->FillStyle = tk::FillStyle::Transparent;
        XorRelProbe(0);
    }
}

// Paints opaque discs over the heads instead of XORing them, so the picture must be redrawn before
// the heads move again. DrawTick comes first and brings slot 0 to the point of impact.
void ThrustlabScene::DrawCrash() {
    tk::Canvas& pic = Picture1;
    CopyPen(pic);
    const Color crashFill = StationFill;
    orv::Disc(pic, Probe.x[0], Probe.y[0], ProbeRadius, CrashProbeFill, ProbeOutline);
    orv::Disc(pic, Station.x[0], Station.y[0], StationRadius, crashFill, ProbeOutline);
    if (!M.BrightHead) {
        orv::Ring(pic, Probe.x[0], Probe.y[0], ProbeRingRadius, ProbeOutline);
        orv::Ring(pic, Station.x[0], Station.y[0], StationRingRadius, ProbeOutline);
    }
    pic.FillStyle = tk::FillStyle::Transparent;
    if (RelOn()) {
        tk::Canvas& rel = *PicRel;
        CopyPen(rel);
        orv::Disc(rel, RelProbe.x[0], RelProbe.y[0], ProbeRadius, CrashProbeFill, ProbeOutline);
        orv::Disc(rel, RelStationX, RelStationY, StationRadius, crashFill, ForeColor);
        rel.FillStyle = tk::FillStyle::Transparent;
    }
}

// ---- impulses and arrows ------------------------------------------------------------------------------

void ThrustlabScene::DrawVelocityArrow(double u, double w, Color c) {
    const double length = std::sqrt(u * u + w * w);
    // Stored even when the arrow is too short to draw, and for impulse arrows too; ImpulseAfter
    // sets it again from the new velocity.
    M.ProbeSpeed = length;
    // Written as a negation so that NaN is turned away as well.
    if (!(length > 0.1)) return;
    CopyPen(Picture1);
    const double tx = Probe.x[0], ty = Probe.y[0];
    orv::Arrow(Picture1, tx, ty, tx + u * ArrowScale, ty - w * ArrowScale, ArrowHeadLength,
               ArrowHalfWidth, c);
}

void ThrustlabScene::ImpulseBefore() {
    if (M.Impulse > 0.06) {
        DrawVelocityArrow(M.Probe.vx, M.Probe.vy, ForeColor);
        DrawVelocityArrow(M.ImpulseX, M.ImpulseY, ForeColor);
    }
    if (RelOn()) DrawRelativeArrow(M.ImpulseX, M.ImpulseY, ForeColor);
}

void ThrustlabScene::ImpulseAfter() {
    DrawVelocityArrow(M.Probe.vx, M.Probe.vy, NewVelocityColor);
    if (M.PredictedOn) DrawPredictedOrbit();

    // A listed maneuver can fire between the steps of a tick, when the bodies have moved on from
    // the heads on the picture. The heads are therefore erased at the old pixels, the mark set at
    // the new ones and the heads redrawn there.
    Station.Age();
    Probe.Age();
    UpdatePixels();
    XorHeads(1);
    CopyPen(Picture1);
    orv::Disc(Picture1, Probe.x[0], Probe.y[0], ProbeHeadRadius, SkyColor, NewVelocityColor);
    Picture1.FillStyle = tk::FillStyle::Transparent;
    XorHeads(0);

    if (RelOn()) {
        tk::Canvas& rel = *PicRel;
        XorRelProbe(0);
        // While the probe lies practically on the station the mark is left out: with a head radius
        // of 8 the limit is 1.6 pixels in both directions.
        const double near = 0.2 * ProbeHeadRadius;
        if (std::abs(double(RelProbe.x[0]) - RelStationX) > near ||
            std::abs(double(RelProbe.y[0]) - RelStationY) > near) {
            CopyPen(rel);
            orv::Disc(rel, RelProbe.x[0], RelProbe.y[0], ProbeHeadRadius, SkyColor, ProbeOutline);
            rel.FillStyle = tk::FillStyle::Transparent;
        }
        XorRelProbe(0);
    }
}

// Draws the orbit the present position and velocity lead to, as 1000 chords starting at the probe.
// An open orbit is not drawn and gives false, though the speed is stored. Besides drawing it
// widens the view's bounds, so a later Rescale fits the whole predicted orbit.
bool ThrustlabScene::DrawPredictedOrbit() {
    const PredictedOrbit o =
        PredictOrbit(M.Probe.x, M.Probe.y, M.Probe.vx, M.Probe.vy, M.ProbeRadius);
    M.ProbeSpeed = o.Speed;
    if (!o.Closed) return false;
    tk::Canvas& pic = Picture1;
    CopyPen(pic);
    const double dphi = 2 * tk::Pi / 1000;
    for (int i = 0; i <= 1000; ++i) {
        const double phi = i * dphi, R = o.Distance(phi);
        const double px = R * std::sin(o.Theta + phi), py = R * std::cos(o.Theta + phi);
        M.ViewXMax = std::max(M.ViewXMax, Single(px)), M.ViewXMin = std::min(M.ViewXMin, Single(px));
        M.ViewYMax = std::max(M.ViewYMax, Single(py)), M.ViewYMin = std::min(M.ViewYMin, Single(py));
        if (M.PrintingActive) M.PrintBounds.Include(px, py);
        if (i == 0)
            pic.PSet(ViewX(px), ViewY(py), ProbeOutline);
        else
            pic.LineTo(ViewX(px), ViewY(py), PredictedColor);
    }
    // A nearly circular orbit has no meaningful long axis. Otherwise the axis is drawn with a
    // small disc at the second focus, which lies d = Q - q from the planet's centre towards the
    // apoapsis: 1.5 and 1 give 0.5. Within the planet's radius it is filled in the planet's
    // colour.
    if (o.e > 0.005) {
        const double apo = o.Theta - o.nu + tk::Pi, peri = o.Theta - o.nu;
        const double Q = o.Apoapsis, q = o.Periapsis, d = Q - q;
        pic.Line(ViewX(Q * std::sin(apo)), ViewY(Q * std::cos(apo)), ViewX(q * std::sin(peri)),
                 ViewY(q * std::cos(peri)), PredictedColor);
        const bool inside = d < M.SurfaceRadius;
        orv::Disc(pic, ViewX(d * std::sin(apo)), ViewY(d * std::cos(apo)), 0.5 * ProbeHeadRadius,
                  inside ? PlanetFill : SkyColor, PredictedColor);
        pic.FillStyle = tk::FillStyle::Transparent;
    }
    M.BoundsValid = true;
    Win().EnableRescale(true);
    return true;
}

// Clears a box the size of the old text and prints the new one in the top left corner. The old
// text must be the one really shown there, or parts of it stay; an empty one clears nothing.
void ThrustlabScene::ReplaceText(const std::string& oldText, const std::string& newText) {
    tk::Canvas& pic = Picture1;
    CopyPen(pic);
    if (!oldText.empty())
        pic.Line(0, 0, pic.TextWidth(oldText) + 2, pic.TextHeight(oldText) + 2, SkyColor,
                 tk::BoxMode::BoxFilled);
    pic.ForeColor = ForeColor;
    pic.CurrentX = 0;
    pic.CurrentY = 0;
    pic.Print(newText);
}

// ---- menus ---------------------------------------------------------------------------------------------

void ThrustlabScene::Mnu_Rescale_Click() {
    if (!M.BoundsValid) return;
    M.ScaleFromBounds = true;
    Run.FitViewToBounds();
    Run.RedrawMain();
}

// A factor above 1 widens what is shown and so makes the picture smaller. Bounds are stretched
// about the planet's centre, not about the middle of the view.
void ThrustlabScene::Mnu_Zoom_Click(double factor) {
    if (M.ScaleFromBounds) {
        M.ViewXMax = Single(M.ViewXMax * factor), M.ViewXMin = Single(M.ViewXMin * factor);
        M.ViewYMax = Single(M.ViewYMax * factor), M.ViewYMin = Single(M.ViewYMin * factor);
        Run.FitViewToBounds();
    } else {
        // Scales the largest distance rather than the height: 1 with factor 1.25 becomes 1.25 x 2
        // - 1 = 1.5. The fit after it also moves the far limit of the flight.
        M.MaxHeight = factor * (1 + M.MaxHeight) - 1;
        Run.FitViewToMaxHeight();
    }
    Run.RedrawMain();
    if (M.RelWindowOn) Win().SetRelativeCaption(RelativeCaption());
}

void ThrustlabScene::Mnu_Predicted_Click() {
    // Switching on adds the orbit to the picture as it stands; switching off does not redraw here,
    // so the lines stay until the next full redraw.
    if (!M.PredictedOn) DrawPredictedOrbit();
    M.PredictedOn = !M.PredictedOn;
    Win().MirrorOptionChecks();
}

void ThrustlabScene::Mnu_DarkSky_Click() {
    M.DarkSky = !M.DarkSky;
    ApplySkyColors();
    Run.RedrawMain();
    if (M.RelWindowOn) DrawRelativeWindow();
}

// Without ScaleFromBounds the fit also drops the bounds gathered so far and disables Rescale until
// they are valid again.
void ThrustlabScene::Form_Resized() {
    if (M.ScaleFromBounds)
        Run.FitViewToBounds();
    else
        Run.FitViewToMaxHeight();
    Run.RedrawMain();
}

}  // namespace thrustlab
