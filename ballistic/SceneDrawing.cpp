// ballistic's static picture: the background on screen and paper, the
// predicted osculating ellipses and a family's envelope with the circle of
// the second foci.
#include <algorithm>
#include <cmath>

#include "ballistic/BallisticScene.h"
#include "shared/physics/Kepler.h"
#include "shared/suite/Glyphs.h"
#include "shared/suite/Suite.h"
#include "toolkit/platform.h"

namespace ballistic {

namespace {

// Draws the fixed part of the flight picture in units of the Earth's radius, with the Earth's
// centre as origin. DrawBackground clears the main picture, lays down Earth, dial and axes,
// repeats the figure on the printer sheet when printing is on, adds the predicted curves and then
// sets up the run. The curves come from the scene's live state x, y, vx, vy, so
// DrawPredictedCurves loads each launch's state before it calls DrawPredictedCurve, which in turn
// hands over to PrintPredictedCurve. Screen curves are drawn whole, while the paper ellipses are
// cut piece by piece at the figure box. Pen settings live on the canvas and carry over from one
// method to the next.
constexpr double Pi = tk::Pi;
constexpr int kCurvePoints = 1000;
constexpr int kPaperCurvePoints = 3000;

// A picture and its mapping of the scene: pixel = (x0 + x s, y0 - y s).
struct View {
    // Held by reference, so the canvas must outlive the View.
    tk::Canvas& pic;
    double x0, y0, scale;
    double PX(double px) const { return x0 + px * scale; }
    double PY(double py) const { return y0 - py * scale; }
    // A point at distance rho and polar angle ang of the scene.
    double PolarX(double rho, double ang) const { return x0 + rho * std::sin(ang) * scale; }
    // Angle 0 points up and angles grow clockwise: ang = Pi / 2 lands at (x0 + rho * scale, y0),
    // to the right of the centre.
    double PolarY(double rho, double ang) const { return y0 - rho * std::cos(ang) * scale; }
};

// The pen width of thin lines on paper.
int ThinWidth(int thickness) { return thickness > 2 ? thickness - 2 : 1; }

// The scene point of the ellipse at parameter t (polar angle phi + t).
void EllipsePoint(const orv::OrbitElements& el, double t, double& sx, double& sy) {
    const double rho = el.p / (1 + el.e * std::cos(t + el.omega));
    // X and Y are first taken with y pointing down and turned by phi. The sign change in sy then
    // makes y point up again, so the result is (rho sin(phi + t), rho cos(phi + t)), the same
    // convention as View::PolarX and PolarY.
    const double X = rho * std::sin(t), Y = -rho * std::cos(t);
    sx = X * std::cos(el.phi) - Y * std::sin(el.phi);
    sy = -(X * std::sin(el.phi) + Y * std::cos(el.phi));
}

}  // namespace

// ---- pens and shapes ---------------------------------------------------------------------

void BallisticScene::XorHead(tk::Canvas& pic, double px, double py, const HeadStyle& style) const {
    // Xor drawing is its own inverse: the same call at the same place, with the same style and the
    // same BrightHead, removes the head and brings back the pixels below. After the picture has
    // been cleared, such a call paints a head instead of removing one.
    pic.DrawMode = tk::DrawMode::Xor;
    pic.DrawStyle = tk::DrawStyle::Solid;
    pic.DrawWidth = 1;
    {
        tk::XorGroup group(pic);
        if (!M.BrightHead) {
            pic.FillStyle = tk::FillStyle::Transparent;
            pic.Circle(px, py, style.ring, HeadBorderColor);
        }
        pic.FillStyle = tk::FillStyle::Solid;
        pic.FillColor = style.fill;
        pic.Circle(px, py, style.inner, HeadBorderColor);
    }
    // Other drawing relies on Copy mode and on circles without a fill, so both are put back here.
    pic.DrawMode = tk::DrawMode::Copy;
    pic.FillStyle = tk::FillStyle::Transparent;
}

void BallisticScene::Disc(tk::Canvas& pic, double px, double py, double radius, Color fill,
                          Color border) const {
    orv::SolidCopy(pic);
    orv::FilledDisc(pic, px, py, radius, fill, border);
}

// ---- the background ------------------------------------------------------------------------

void BallisticScene::AtmosphereAndEarth(tk::Canvas& pic, double x0, double y0, double s) const {
    pic.DrawMode = tk::DrawMode::Copy;
    pic.DrawWidth = 1;
    pic.FillStyle = tk::FillStyle::Transparent;
    if (M.AtmosphereHeight > 0) {
        pic.DrawStyle = tk::DrawStyle::Dot;
        // A scene length of 1 is the Earth's radius, so s is that radius in pixels.
        pic.Circle(x0, y0, (1 + M.AtmosphereHeight / std::log(2.0)) * s, AtmosphereColor);
    }
    pic.DrawStyle = tk::DrawStyle::Solid;
    Disc(pic, x0, y0, s, EarthFill, EarthOutline);
}

void BallisticScene::DrawStarField() {
    const double w = tk::CInt(Picture1.ScaleWidth()), h = tk::CInt(Picture1.ScaleHeight());
    // The clear happens here, which is why DrawBackground calls Cls itself only when the stars are
    // off.
    Picture1.Cls();
    const BallisticWindows& win = Win();
    const int n = orv::StarCount(120, win.PictureWidthTwips(), win.ScreenWidthTwips());
    orv::DrawStarField(Picture1, n + 1, w, h, Random);
}

void BallisticScene::DrawBackground() {
    tk::BusyPointer busy;
    tk::Canvas& pic = Picture1;
    if (StarsOn)
        DrawStarField();
    else
        pic.Cls();
    // The clear took every head with it.
    std::fill(HeadShown.begin(), HeadShown.end(), 0);
    ZoomHeadShown = false;

    // A single launch is forced to be sequential before the option checks are mirrored, so that
    // they can show the changed value. The same flag picks the kind of run at the end of this
    // method.
    if (M.LaunchCount == 1) M.SequentialLaunch = true;
    Win().MirrorOptionChecks();
    ShowTime();

    AtmosphereAndEarth(pic, X0, Y0, Scale);

    // The cross reaches 1.4 b and the disc of 1.1 b then covers its middle, leaving four ticks.
    // With b = 50 they run from 55 to 70 pixels from the centre. Drawing the disc first would
    // leave the cross running through the dial.
    const double b = DialRadius;
    pic.Line(DialX - 1.4 * b, DialY, DialX + 1.4 * b, DialY, ClockColor);
    pic.Line(DialX, DialY - 1.4 * b, DialX, DialY + 1.4 * b, ClockColor);
    Disc(pic, DialX, DialY, 1.1 * b, SkyColor, ClockColor);
    pic.Line(DialX, DialY, DialX, DialY - b, ClockColor);

    // Drawn after the Earth's filled disc, which would otherwise hide the axes inside it.
    pic.Line(0, Y0, W, Y0, AxesColor);
    pic.Line(X0, 0, X0, H, AxesColor);

    if (M.PrintingActive) PrintBackground();
    if (M.ShowPredicted) DrawPredictedCurves();
    // The run is set up only now because DrawPredictedCurves loads launch states into the scene
    // and leaves the last one there.
    if (M.SequentialLaunch)
        InitLaunch();
    else
        InitSimultaneousRun();
    MarkStepCount = 0;
}

void BallisticScene::PrintBackground() {
    // This test must come before PrinterSheet is dereferenced.
    if (!PrintingOn()) return;
    tk::Canvas& P = *PrinterSheet;
    const int thickness = M.LineThickness;
    P.DrawMode = tk::DrawMode::Copy;
    P.DrawStyle = tk::DrawStyle::Solid;
    P.FillStyle = tk::FillStyle::Transparent;
    P.ForeColor = PaperColor;

    const double S = PrinterScale, X0p = PrinterX0, Y0p = PrinterY0;
    const bool originInside = InsideFigure(X0p, Y0p);
    auto axes = [&] {
        // Both axes depend on the Earth's centre being inside the figure; if it lies outside,
        // neither is drawn, even where one would cross the box.
        if (!originInside) return;
        P.Line(FigureLeft, Y0p, FigureRight, Y0p, PaperColor);
        P.Line(X0p, FigureTop, X0p, FigureBottom, PaperColor);
    };
    P.DrawWidth = ThinWidth(thickness);
    axes();

    const double h = PrinterHeadRadius;
    struct Ring {
        double radius;
        int width;
    };
    // Rings that get thinner towards the centre shade the Earth's rim. With S = 100, h = 10 and
    // thickness 3 the radii are 100, 93 and 85 with widths 6, 4 and 2, and a fourth ring at 77 has
    // width 1. That last one needs S > 4 h, which keeps its radius above 1.7 h.
    std::vector<Ring> earth = {{S, thickness + 3},
                               {S - 0.7 * h, thickness + 1},
                               {S - 1.5 * h, std::max(1, thickness - 1)}};
    if (S > 4 * h) earth.push_back({S - 2.3 * h, 1});
    // This local hides the member H, the picture height that DrawBackground uses for the vertical
    // axis.
    const double H = M.AtmosphereHeight;

    // The box limits are in Earth radii, so limits beyond 1 on all four sides mean that the rings
    // can be drawn as whole circles.
    if (M.BoxMaxSin > 1 && M.BoxMaxCos > 1 && M.BoxMinSin < -1 && M.BoxMinCos < -1) {
        // The whole Earth is in the figure.
        if (H > 0) {
            P.DrawWidth = 1;
            P.DrawStyle = tk::DrawStyle::Dot;
            P.Circle(X0p, Y0p, (1 + H) * S, PaperColor);
            P.DrawStyle = tk::DrawStyle::Solid;
        }
        for (const Ring& ring : earth) {
            P.DrawWidth = ring.width;
            P.Circle(X0p, Y0p, ring.radius, PaperColor);
        }
    } else {
        // Only what lies inside the figure box.
        const double step = 2 * Pi / kCurvePoints;
        if (H > 0) {
            P.DrawWidth = S > 1000 ? 2 : 1;
            // Separate points stand in for the dotted circle, since each can be tested against the
            // box. With S = 1000 and H = 0.1 they lie about 6.9 units apart.
            for (int k = 0; k < kCurvePoints; ++k) {
                const double px = X0p + (1 + H) * S * std::cos(k * step);
                const double py = Y0p + (1 + H) * S * std::sin(k * step);
                if (InsideFigure(px, py)) P.PSet(px, py, PaperColor);
            }
        }
        for (const Ring& ring : earth) {
            P.DrawWidth = ring.width;
            double lastX = X0p + ring.radius, lastY = Y0p;
            for (int k = 1; k <= kCurvePoints; ++k) {
                const double px = X0p + ring.radius * std::cos(k * step);
                const double py = Y0p + ring.radius * std::sin(k * step);
                // A piece is drawn only if both its ends are inside, so one that crosses the
                // border is dropped whole. The last point moves on even outside the box, so the
                // ring resumes at the right place when it comes back in.
                if (InsideFigure(lastX, lastY) && InsideFigure(px, py))
                    P.Line(lastX, lastY, px, py, PaperColor);
                lastX = px;
                lastY = py;
            }
        }
    }
    P.DrawWidth = 1;
    axes();
    P.DrawWidth = thickness;
}

// ---- predicted curves --------------------------------------------------------------------------

void BallisticScene::DrawPredictedCurve(int i) {
    // Launch rows count from 1; row 0 is not a launch.
    if (i < 1 || i > M.LaunchCount || std::size_t(i) >= M.Launch.size()) return;
    const LaunchRow& row = M.Launch[std::size_t(i)];
    // Written as a negated comparison so that a NaN semi-axis is turned away along with the very
    // long orbits.
    if (!(row.SemiAxis < 60)) return;
    const Integer marker = std::min<Integer>(4, tk::CInt(0.7 * HeadRadius));

    std::vector<View> views = {{Picture1, X0, Y0, Scale}};
    if (ZoomOn()) views.push_back({*PictureZoom, ZoomX0, ZoomY0, ZoomScale});
    for (View& v : views) {
        v.pic.DrawMode = tk::DrawMode::Copy;
        v.pic.DrawStyle = tk::DrawStyle::Solid;
        v.pic.DrawWidth = 1;
    }

    if (row.Eccentricity >= 1) {
        // A radial flight: up to 2a along the launch radius.
        const double theta = row.AngularPositionRad;
        // Without SceneUpright the whole scene is turned a quarter turn anticlockwise: theta = 0
        // points left instead of up, and theta = Pi / 2 points up instead of right.
        const double ex = SceneUpright ? std::sin(theta) : -std::cos(theta);
        const double ey = SceneUpright ? std::cos(theta) : std::sin(theta);
        const double d = 2 * row.SemiAxis;
        for (View& v : views) {
            v.pic.Line(v.x0, v.y0, v.PX(d * ex), v.PY(d * ey), PredictedCurveColor);
            v.pic.FillStyle = tk::FillStyle::Solid;
            // The marker takes the colour of what lies behind it. With a semi-axis of 0.7 the end
            // is at 1.4, outside the Earth, so it gets SkyColor; at 0.4 it is at 0.8 and gets
            // EarthFill.
            v.pic.FillColor = d * v.scale > v.scale ? SkyColor : EarthFill;
            v.pic.Circle(v.PX(d * ex), v.PY(d * ey), marker, PredictedCurveColor);
            v.pic.FillStyle = tk::FillStyle::Transparent;
        }
        return;
    }

    // The ellipse from the present state; nothing when that is no ellipse.
    orv::OrbitElements el;
    // The curve follows the live state and not the row, so the caller must have loaded the state
    // that belongs to launch i. The form !(el.e < 1) also catches NaN.
    if (!orv::EllipseElements(x, y, vx, vy, el) || !(el.e < 1) || !std::isfinite(el.p) ||
        !std::isfinite(el.omega))
        return;
    const double step = -el.sigma * 2 * Pi / kCurvePoints;
    for (View& v : views) {
        tk::Canvas& pic = v.pic;
        const double cp = std::cos(el.phi), sp = std::sin(el.phi);
        for (int k = 0; k <= kCurvePoints; ++k) {
            const double t = k * step;
            const double rho = el.p / (1 + el.e * std::cos(t + el.omega));
            // The same point as in EllipsePoint, but with y already counting downwards in pixels,
            // so it is added to y0 and not subtracted.
            const double Xl = rho * std::sin(t) * v.scale, Yl = -rho * std::cos(t) * v.scale;
            const double px = v.x0 + Xl * cp - Yl * sp, py = v.y0 + Xl * sp + Yl * cp;
            if (k == 0)
                pic.PSet(px, py, HeadBorderColor);
            else
                pic.LineTo(px, py, PredictedCurveColor);
        }
        // A nearly circular orbit has no clear long axis, so the axis and the second focus are
        // left out.
        if (el.e > 0.001) {
            // The radius is smallest where t + omega = 0, which is t = -omega and hence polar
            // angle phi - omega. The far end lies half a turn on.
            const double apo = el.phi - el.omega + Pi, peri = el.phi - el.omega;
            pic.Line(v.PolarX(el.Q, apo), v.PolarY(el.Q, apo), v.PolarX(el.P, peri),
                     v.PolarY(el.P, peri), PredictedCurveColor);
            // The second focus is as far from the far end as the Earth's centre is from the near
            // end. With Q = 1.8 and P = 0.4 it lies 1.4 from the centre, on the far side.
            const double focus = el.Q - el.P;
            pic.FillStyle = tk::FillStyle::Solid;
            pic.FillColor = focus > 1 ? SkyColor : EarthFill;
            pic.Circle(v.PolarX(focus, apo), v.PolarY(focus, apo), marker, PredictedCurveColor);
            pic.FillStyle = tk::FillStyle::Transparent;
        }
    }
    if (ZoomOn()) {
        ZoomHeadX[0] = ZoomPixelX(x);
        ZoomHeadY[0] = ZoomPixelY(y);
    }
    if (M.PrintingActive) PrintPredictedCurve(i);
}

void BallisticScene::DrawPredictedCurves() {
    const bool zoomShown = M.ZoomShown;
    // Switched off while the background curves are drawn and put back at the end; a return added
    // in between would leave it off.
    M.ZoomShown = false;
    PredictedCurveColor = BackgroundCurveColor;
    for (int i = 1; i <= M.LaunchCount && std::size_t(i) < M.Launch.size(); ++i) {
        const LaunchRow& row = M.Launch[std::size_t(i)];
        if (!(row.SemiAxis < 60)) continue;
        // DrawPredictedCurve reads x, y, vx and vy, so this must come first. The previous state is
        // not restored.
        LoadState(InitialLaunchState(row, SceneUpright));
        DrawPredictedCurve(i);
    }

    if (M.FamilyMode && M.Launch.size() > 1) {
        const LaunchRow& first = M.Launch[1];
        const double h = first.Height, a = first.SemiAxis, theta = first.AngularPositionRad;
        // The family shares launch point and semi-axis, so row 1 stands for all. Its envelope is
        // an ellipse with foci at the Earth's centre and the launch point, whose distances add up
        // to 4a - (1 + h). For h = 0 and a = 0.75 this gives ue = 0.5 and P = 0.75, so rho runs
        // from 0.5 to 1.5; the latter is 2a, the top of a vertical shot.
        const double ue = (1 + h) / (4 * a - h - 1);
        const double P = (1 + ue) * (2 * a - h - 1);
        // Points away from the launch point, where the envelope is nearest to the Earth's centre
        // (v = 0). The two cases differ by the quarter turn between the scene's orientations.
        const double psi = SceneUpright ? theta + Pi : theta + Pi / 2;
        const double cps = std::cos(psi), sps = std::sin(psi);
        const LaunchState st = InitialLaunchState(first, SceneUpright);
        // On an ellipse the distances to both foci add up to 2a, and the launch point is 1 + h
        // from the Earth's centre. Each second focus is therefore 2a - h - 1 from the launch
        // point, whatever the launch direction.
        const double fociRadius = 2 * a - h - 1;

        tk::Canvas& pic = Picture1;
        pic.DrawMode = tk::DrawMode::Copy;
        pic.DrawStyle = tk::DrawStyle::Solid;
        pic.DrawWidth = 1;
        pic.FillStyle = tk::FillStyle::Transparent;
        auto envelope = [&](int k, double& sx, double& sy) {
            const double v = k * 2 * Pi / kCurvePoints;
            const double rho = P / (1 + ue * std::cos(v));
            sx = rho * std::sin(v) * cps + rho * std::cos(v) * sps;
            sy = -rho * std::sin(v) * sps + rho * std::cos(v) * cps;
        };
        for (int k = 0; k <= kCurvePoints; ++k) {
            double sx, sy;
            envelope(k, sx, sy);
            const double px = X0 + sx * Scale, py = Y0 - sy * Scale;
            if (k == 0)
                pic.PSet(px, py, EnvelopeColor);
            else
                pic.LineTo(px, py, EnvelopeColor);
        }
        pic.Circle(X0 + st.x * Scale, Y0 - st.y * Scale, fociRadius * Scale, FociCircleColor);

        if (PrintingOn()) {
            tk::Canvas& Pp = *PrinterSheet;
            Pp.DrawMode = tk::DrawMode::Copy;
            Pp.DrawStyle = tk::DrawStyle::Solid;
            Pp.FillStyle = tk::FillStyle::Transparent;
            Pp.DrawWidth = 1;
            for (int k = 0; k <= kCurvePoints; ++k) {
                double sx, sy;
                envelope(k, sx, sy);
                Single px, py;
                PrinterPoint(sx, sy, px, py);
                if (k == 0)
                    Pp.PSet(px, py, PaperColor);
                else
                    Pp.LineTo(px, py, PaperColor);
            }
            Single cx, cy;
            PrinterPoint(st.x, st.y, cx, cy);
            Pp.DrawStyle = tk::DrawStyle::Dash;
            Pp.Circle(cx, cy, fociRadius * PrinterScale, PaperColor);
            Pp.DrawStyle = tk::DrawStyle::Solid;
            // Gives the sheet back the normal pen width, as PrintBackground left it.
            Pp.DrawWidth = M.LineThickness;
        }
    }
    M.ZoomShown = zoomShown;
    // Calls to DrawPredictedCurve from outside this loop then draw in the pause colour.
    PredictedCurveColor = PauseCurveColor;
}

void BallisticScene::PrintPredictedCurve(int i) {
    if (!PrintingOn()) return;
    if (i < 1 || std::size_t(i) >= M.Launch.size()) return;
    if (!(M.Launch[std::size_t(i)].Eccentricity < 1)) return;
    orv::OrbitElements el;
    // The elements are worked out again from the live state, so x, y, vx and vy must still be
    // those of the curve just drawn on screen.
    if (!orv::EllipseElements(x, y, vx, vy, el) || !(el.e < 1) || !std::isfinite(el.p) ||
        !std::isfinite(el.omega))
        return;
    tk::Canvas& P = *PrinterSheet;
    P.DrawMode = tk::DrawMode::Copy;
    P.DrawStyle = tk::DrawStyle::Solid;
    P.FillStyle = tk::FillStyle::Transparent;
    P.DrawWidth = ThinWidth(M.LineThickness);

    const double step = -el.sigma * 2 * Pi / kPaperCurvePoints;
    Single lastX = 0, lastY = 0;
    for (int k = 0; k <= kPaperCurvePoints; ++k) {
        double sx, sy;
        EllipsePoint(el, k * step, sx, sy);
        Single px, py;
        PrinterPoint(sx, sy, px, py);
        // At k = 0 there is no previous point yet, and lastX and lastY hold only their starting
        // zeros.
        if (k > 0 && InsideFigure(lastX, lastY) && InsideFigure(px, py))
            P.Line(lastX, lastY, px, py, PaperColor);
        lastX = px;
        lastY = py;
    }

    if (el.e > 0.001) {
        const double apo = el.phi - el.omega + Pi, peri = el.phi - el.omega;
        Single ax, ay, bx, by;
        PrinterPoint(el.Q * std::sin(apo), el.Q * std::cos(apo), ax, ay);
        PrinterPoint(el.P * std::sin(peri), el.P * std::cos(peri), bx, by);
        if (InsideFigure(ax, ay) && InsideFigure(bx, by)) {
            P.Line(ax, ay, bx, by, PaperColor);
        } else {
            double lx = ax, ly = ay;
            // An end outside the box would take the line over the border, so the axis is cut into
            // 3000 short pieces and only those inside are drawn.
            for (int k = 1; k <= kPaperCurvePoints; ++k) {
                const double f = double(k) / kPaperCurvePoints;
                const double px = ax + (bx - ax) * f, py = ay + (by - ay) * f;
                if (InsideFigure(lx, ly) && InsideFigure(px, py)) P.Line(lx, ly, px, py, PaperColor);
                lx = px;
                ly = py;
            }
        }
        const double focus = el.Q - el.P;
        Single fx, fy;
        PrinterPoint(focus * std::sin(apo), focus * std::cos(apo), fx, fy);
        if (InsideFigure(fx, fy)) {
            // The filled marker comes after the axis so that it covers the line beneath it.
            P.FillStyle = tk::FillStyle::Solid;
            P.FillColor = PaperFill;
            P.Circle(fx, fy, 0.6 * PrinterHeadRadius, PaperColor);
            P.FillStyle = tk::FillStyle::Transparent;
        }
    }
    // The point where the body is now (the head during a pause, the launch
    // point with the background).
    P.DrawWidth = M.LineThickness;
    Single hx, hy;
    PrinterPoint(x, y, hx, hy);
    P.PSet(hx, hy, PaperColor);
}

}  // namespace ballistic
