// velcurve's drawing: the star field, the static scene, the predicted orbit
// and hodograph, velocity arrows, planet discs, the hyperbola's asymptotic
// velocities, and the same pieces on the printed sheet.
#include <cmath>

#include "shared/suite/Suite.h"
#include "velcurve/VelcurveScene.h"

namespace velcurve {

using tk::CInt;

namespace {

// Canvas pen state persists between calls, so the drawing methods call this first; a width or dash
// left by an earlier piece would otherwise carry over into the next one.
void CopyPen(tk::Canvas& pic, int width = 1) {
    pic.DrawMode = tk::DrawMode::Copy;
    pic.DrawStyle = tk::DrawStyle::Solid;
    pic.DrawWidth = width;
}

// Leaves the fill style solid and the fill colour at fill on the canvas, and later circles pick
// that up unless they set their own.
void Disc(tk::Canvas& pic, double x, double y, double r, Color fill, Color border) {
    pic.FillStyle = tk::FillStyle::Solid;
    pic.FillColor = fill;
    pic.Circle(x, y, r, border);
}

// Draws a circle's outline without covering what lies inside it. The caller's fill style is put
// back afterwards, so a solid fill set by Disc survives.
void Ring(tk::Canvas& pic, double x, double y, double r, Color c) {
    const tk::FillStyle keep = pic.FillStyle;
    pic.FillStyle = tk::FillStyle::Transparent;
    pic.Circle(x, y, r, c);
    pic.FillStyle = keep;
}

// Two units thinner than the figure's line thickness but at least 1: t = 2 gives 1, t = 3 gives 1,
// t = 5 gives 3.
int ThinPaperWidth(int t) { return t <= 2 ? 1 : t - 2; }

// The predicted ellipse: 1001 chords from the start point, theta in Single.
template <class Map>
void EllipseChords(tk::Canvas& pic, double p, Single e, Map map) {
    // The angle is measured from the upward axis, so x takes the sine and y the cosine. The map
    // callback turns orbit units into pixels, which lets the screen and the paper share this loop.
    const Single step = Single(2 * tk::Pi / 1000);
    Single theta = 0;
    double px, py;
    // With p = V * V and e = V * V - 1 this first point is p / (1 + e) = 1, the start distance.
    // For V below 1, e is negative and the start is the far end of the orbit; the formula holds
    // with that sign.
    map(0.0, p / (1 + e), px, py);
    // A thousand steps close the ellipse; the extra one retraces the first chord, so rounding in
    // the summed Single angle leaves no gap.
    for (int i = 0; i < 1001; ++i) {
        theta = theta + step;
        const Single ct = std::cos(theta);
        const double rr = p / (1 + e * ct);
        double nx, ny;
        map(rr * std::sin(double(theta)), rr * ct, nx, ny);
        pic.Line(px, py, nx, ny);
        px = nx, py = ny;
    }
}

}  // namespace

// ---- pieces ------------------------------------------------------------------------------

void VelcurveScene::DrawArrow(const VelocityArrow& A, Color color) {
    // The arrow is drawn at the body in Picture1 and then shifted, so that its foot lies on the
    // velocity origin, in Picture2. Drawing the same arrow in BackgroundColor is how StepTick
    // erases it from both pictures.
    Picture1.Line(A.x, A.y, A.tipX, A.tipY, color);
    Picture1.Line(A.tipX, A.tipY, A.head1X, A.head1Y, color);
    Picture1.Line(A.tipX, A.tipY, A.head2X, A.head2Y, color);
    // The shift uses the arrow's own foot, so A.x and A.y must be the point its tip was computed
    // from, or the copy in Picture2 lands beside the earlier one.
    const int dx = vx0 - A.x, dy = vy0 - A.y;
    Picture2.Line(vx0, vy0, A.tipX + dx, A.tipY + dy, color);
    Picture2.Line(A.tipX + dx, A.tipY + dy, A.head1X + dx, A.head1Y + dy, color);
    Picture2.Line(A.tipX + dx, A.tipY + dy, A.head2X + dx, A.head2Y + dy, color);
}

void VelcurveScene::PaperArrow(double vx, double vy) {
    tk::Canvas& P = *PrinterSheet;
    const PaperGeometry& g = Paper;
    // Pixel rows grow downward, so the vertical velocity is subtracted.
    const Integer tipX = CInt(g.px + vx * g.sv), tipY = CInt(g.py - vy * g.sv);
    const Single s = Single(std::sqrt(vx * vx + vy * vy));
    // A zero velocity gives a zero direction instead of a division by zero; the head then shrinks
    // to the tip itself.
    const Single ux = s > 0 ? Single(vx / s) : 0, uy = s > 0 ? Single(vy / s) : 0;
    // The head's base lies Lp behind the tip and its corners Wp to either side. With tip (100,
    // 50), direction (1, 0), Lp = 9 and Wp = 3 the base is (91, 50) and the corners are (91, 47)
    // and (91, 53).
    const Integer bx = CInt(tipX - g.Lp * ux), by = CInt(tipY + g.Lp * uy);
    const Integer h1x = CInt(bx - g.Wp * uy), h1y = CInt(by - g.Wp * ux);
    // The second corner is the first mirrored in the rounded base point, so rounding cannot make
    // the head lopsided.
    const Integer h2x = Integer(2 * bx - h1x), h2y = Integer(2 * by - h1y);
    for (const int k : {0, 1}) {
        // From the paper point, then moved to the paper velocity origin.
        const int dx = k ? g.vox - g.px : 0, dy = k ? g.voy - g.py : 0;
        P.Line(g.px + dx, g.py + dy, tipX + dx, tipY + dy, PaperColor);
        P.Line(tipX + dx, tipY + dy, h1x + dx, h1y + dy, PaperColor);
        P.Line(tipX + dx, tipY + dy, h2x + dx, h2y + dy, PaperColor);
    }
}

void VelcurveScene::PlanetDisc(Integer px, Integer py) {
    CopyPen(Picture1);
    Disc(Picture1, px, py, PlanetRadius, PlanetFillColor, PlanetOutlineColor);
}

void VelcurveScene::DrawStarField() {
    Picture1.Cls();
    Picture2.Cls();
    // Both pictures are cleared before this test, so InitRun gets empty pictures even with the
    // stars off.
    if (!StarsOn) return;
    const VelcurveWindows& win = Win();
    const int n = orv::StarCount(50, win.FormWidthTwips() + win.FormHeightTwips(),
                                 win.ScreenWidthTwips());
    orv::DrawStarField(Picture1, n + 1, CInt(Picture1.ScaleWidth()),
                       CInt(Picture1.ScaleHeight()), Random);
}

void VelcurveScene::OrbitAxes() {
    CopyPen(Picture1);
    Picture1.Line(x0, 0, x0, Picture1.ScaleHeight(), AxesColor);
    Picture1.Line(0, y0, Picture1.ScaleWidth(), y0, AxesColor);
}

// Radius of the circle the velocity tip runs on. For an ellipse with V = 0.75, V2 is about 1.917,
// so the radius is 1.333 in velocity units and the circle spans -1.917 to 0.75. For a parabola the
// radius V / 2 equals the centre's offset, so the circle passes through the velocity origin.
void VelcurveScene::HodographCircle(tk::Canvas& pic, Color color) {
    double radius = 0;
    switch (MotionKind) {
    case Ellipse: radius = (V + V2) / 2 * TipScale; break;
    case Parabola: radius = V / 2 * TipScale; break;
    default: radius = rho * TipScale; break;
    }
    // TipScale is used here, as in TipPixel, so the circle falls on the tip trail rather than on
    // the arrow tips.
    Ring(pic, HodographCenter, vy0, radius, color);
}

void VelcurveScene::Asymptotes(tk::Canvas& pic) {
    // yc is the hyperbola's centre, c above the sun. The asymptotes have slope a / b, so over Half
    // pixels sideways they rise or fall by k.
    const double yc = y0 - c * OrbitScale, k = double(a) / b * Half;
    pic.Line(x0 - Half, yc - k, x0 + Half, yc + k, CurveColor);
    pic.Line(x0 - Half, yc + k, x0 + Half, yc - k, CurveColor);
}

void VelcurveScene::AsymptoticVelocities() {
    // ab is the squared slope of the asymptotes, so the two roots below are the cosine and sine of
    // their angle. At V = 1.55, ab is about 1.034, the roots about 0.701 and 0.713, and vInf about
    // 0.634.
    const double ab = double(a) * a / (double(b) * b);
    const Integer dx = CInt(vInf * std::sqrt(1 / (1 + ab)) * ArrowScale);
    const Integer dy = CInt(vInf * std::sqrt(1 / (1 + 1 / ab)) * ArrowScale);
    CopyPen(Picture2);
    // These thin lines join the circle's centre to the limiting velocities. The squared centre
    // distance is rho squared plus vInf squared, so they meet the velocity arrows at a right
    // angle, where the arrows touch the circle.
    Picture2.Line(HodographCenter, vy0, vx0 + dx, vy0 + dy, CurveColor);
    Picture2.Line(HodographCenter, vy0, vx0 + dx, vy0 - dy, CurveColor);
    Picture2.DrawWidth = CurveWidth;
    Picture2.Line(vx0, vy0, vx0 + dx, vy0 + dy, ArrowColor);
    Picture2.Line(vx0, vy0, vx0 + dx, vy0 - dy, ArrowColor);
    Picture2.DrawWidth = 1;
}

void VelcurveScene::TrailsInTraceColors() {
    CopyPen(Picture1);
    CopyPen(Picture2);
    OrbitTrail.Redraw(Picture1, OrbitTraceColor, CurveWidth);
    TipTrail.Redraw(Picture2, TipTraceColor, CurveWidth);
}

// ---- the static scene -------------------------------------------------------------------

void VelcurveScene::DrawStaticScene() {
    CopyPen(Picture1);
    CopyPen(Picture2);
    Picture1.FillStyle = tk::FillStyle::Solid;
    // For these moderate ellipses on a dark sky the window shows an image as the central body.
    // Otherwise the image is hidden, so that one left from an earlier run does not cover the disc.
    if (MotionKind == Ellipse && V > 0.5 && V < 1.3 && DarkSkyOn) {
        Win().ShowCentralImage(x0, y0);
    } else {
        Win().HideCentralImage();
        Disc(Picture1, x0, y0, SunRadius, SunFillColor, SunOutlineColor);
    }
    // The fill colour stays set: the time marks are filled the same way.
    Disc(Picture1, x0, CInt(y0 - OrbitScale), PlanetRadius, PlanetFillColor, PlanetOutlineColor);
    OrbitAxes();
    // Drawn after the predicted curves in InitRun, so the axes lie on top of them. InitRun must
    // have run ComputeGeometry first, since the positions and sizes used here come from there.
    Picture2.Line(vx0, 0.1 * H2, vx0, 0.9 * H2, AxesColor);
    Picture2.Line(0, vy0, Picture2.ScaleWidth(), vy0, AxesColor);
    if (PaperOn()) PaperStaticScene();
}

void VelcurveScene::PaperStaticScene() {
    tk::Canvas& P = *PrinterSheet;
    const PaperGeometry& g = Paper;
    const int t = M.LineThickness;
    const double FL = M.FigureLeftPx, FT = M.FigureTopPx, FW = M.FigureWidthPx,
                 FH = M.FigureHeightPx;
    CopyPen(P, ThinPaperWidth(t));
    if (M.PrintFrame) {
        P.FillStyle = tk::FillStyle::Transparent;
        P.Line(FL, FT, FL + FW, FT + FH, PaperColor, tk::BoxMode::Box);
    }
    // The orbit's horizontal axis ends at 48% of the width and the velocity axis starts at 52%,
    // which leaves a gap between the two halves of the figure.
    P.Line(FL, g.oy, FL + 0.48 * FW, g.oy, PaperColor);
    P.Line(FL + 0.52 * FW, g.voy, FL + FW, g.voy, PaperColor);
    P.Line(g.ox, FT, g.ox, FT + FH, PaperColor);
    P.Line(g.vox, FT, g.vox, FT + FH, PaperColor);
    // The sun as rings, each filled white over the last.
    P.FillStyle = tk::FillStyle::Solid;
    P.FillColor = PaperFill;
    P.DrawWidth = t + 2;
    P.Circle(g.ox, g.oy, g.R, PaperColor);
    P.DrawWidth = t;
    P.Circle(g.ox, g.oy, g.R - 0.7 * g.pr, PaperColor);
    // The inner rings appear just when there is room: 3 * pr < R leaves this one more than half of
    // R, and the test below keeps its radius positive too. With R = 40 and pr = 14 the second ring
    // has radius 30.2 and, as 42 is not below 40, no third one follows.
    if (3 * g.pr < g.R) {
        P.DrawWidth = t < 3 ? 1 : t - 2;
        P.Circle(g.ox, g.oy, g.R - 1.5 * g.pr, PaperColor);
    }
    if (4 * g.pr < g.R) {
        P.DrawWidth = 1;
        P.Circle(g.ox, g.oy, g.R - 2.3 * g.pr, PaperColor);
    }
}

// ---- predicted curves -------------------------------------------------------------------

void VelcurveScene::DrawPredictedCurves() {
    tk::Canvas& P1 = Picture1;
    CopyPen(P1);
    CopyPen(Picture2);
    // The curve lines below pass no colour, so the colour is set on the canvases beforehand.
    P1.ForeColor = CurveColor;
    Picture2.ForeColor = CurveColor;
    const double s = OrbitScale;
    switch (MotionKind) {
    case Ellipse:
        EllipseChords(P1, p, e, [&](double x, double y, double& px, double& py) {
            px = CInt(x0 + x * s);
            py = CInt(y0 - y * s);
        });
        break;
    case Parabola: {
        // Works backwards from a pixel column to an orbit x. Half equals x0, so column Half is the
        // sun's column, where y is 1, the start point.
        auto Y = [&](int i) {
            const double x = (i - Half) / s;
            return CInt(y0 - (1 - x * x / (p * p)) * s);
        };
        for (int i = 0; i < 2 * Half; ++i) P1.Line(i, Y(i), i + 1, Y(i + 1));
        break;
    }
    default: {
        Asymptotes(P1);
        const Single b2 = b * b;
        // Sign -1 gives y = c - a = 1 at x = 0, the branch the body follows; sign 1 gives the
        // other branch, around the empty focus.
        for (const int sign : {-1, 1}) {
            auto Y = [&](int i) {
                const double x = (i - Half) / s;
                return CInt(y0 - (c + sign * a * std::sqrt(1 + x * x / b2)) * s);
            };
            for (int i = 0; i < 2 * Half; ++i) P1.Line(i, Y(i), i + 1, Y(i + 1));
        }
        break;
    }
    }
    HodographCircle(Picture2, CurveColor);
    // A short upright tick marks the circle's centre, which differs from the velocity origin
    // unless the orbit is a circle.
    Picture2.Line(HodographCenter, vy0 + PlanetRadius, HodographCenter, vy0 - PlanetRadius);
    if (MotionKind == Hyperbola) {
        // Lines from the velocity origin with the asymptotes' slope: the directions the velocity
        // approaches far out, tangent to the hodograph circle.
        const double k = double(a) / b * Half;
        Picture2.Line(vx0, vy0, vx0 + Half, vy0 + k);
        Picture2.Line(vx0, vy0, vx0 + Half, vy0 - k);
    }
    if (PaperOn()) PaperPredictedCurves();
}

void VelcurveScene::PaperPredictedCurves() {
    tk::Canvas& P = *PrinterSheet;
    const PaperGeometry& g = Paper;
    CopyPen(P, 1);
    P.FillStyle = tk::FillStyle::Transparent;
    P.ForeColor = PaperColor;
    const double s = g.s, sv = g.sv;
    double cx = 0, radius = 0;
    switch (MotionKind) {
    case Ellipse:
        EllipseChords(P, p, e, [&](double x, double y, double& px, double& py) {
            px = CInt(g.ox + x * s);
            py = CInt(g.oy - y * s);
        });
        cx = CInt(g.vox + (V - V2) / 2 * sv);
        radius = (V + V2) / 2 * sv;
        break;
    case Parabola: {
        // One step is one paper pixel, which needs a positive, finite scale.
        const Single step = Single(1 / s);
        bool have = false;
        double px = 0, py = 0;
        for (Single x = -g.K; x <= g.K; x = x + step) {
            const Single y = Single(1 - x * x / (p * p));
            const double nx = CInt(g.ox + x * s), ny = CInt(g.oy - y * s);
            // Segments are skipped where the curve leaves the figure's height. The last point
            // still moves on below, so drawing resumes from the neighbouring point and not with a
            // long chord across the gap.
            if (have && std::abs(y) < g.Hc) P.Line(px, py, nx, ny);
            px = nx, py = ny, have = true;
        }
        cx = CInt(g.vox + V / 2 * sv);
        radius = V / 2 * sv;
        break;
    }
    default:
        PaperHyperbolaBranches();
        cx = CInt(g.vox + std::sqrt(double(rho) * rho + double(vInf) * vInf) * sv);
        radius = rho * sv;
        break;
    }
    P.Circle(cx, g.voy, radius, PaperColor);
    P.Line(cx, g.voy + g.pr, cx, g.voy - g.pr, PaperColor);
    if (MotionKind == Hyperbola) {
        const Integer hh = CInt(0.22 * M.FigureWidthPx);
        const double k = double(a) / b * hh;
        P.Line(g.vox, g.voy, g.vox + hh, g.voy + k, PaperColor);
        P.Line(g.vox, g.voy, g.vox + hh, g.voy - k, PaperColor);
    }
    // Puts back the solid fill and full line thickness, since this method switched to a hollow
    // fill and a thin pen.
    P.FillStyle = tk::FillStyle::Solid;
    P.DrawWidth = M.LineThickness;
}

void VelcurveScene::PaperHyperbolaBranches() {
    tk::Canvas& P = *PrinterSheet;
    const PaperGeometry& g = Paper;
    const double s = g.s, K = g.K, Hc = g.Hc;
    // The asymptotes, clipped to the figure's box.
    double N = c + K * a / b, Mx = K;
    const double Q = c - K * a / b;
    if (N > Hc) {
        N = Hc;
        Mx = (Hc - c) * b / a;
    }
    P.Line(CInt(g.ox - K * s), CInt(g.oy - Q * s), CInt(g.ox + Mx * s), CInt(g.oy - N * s),
           PaperColor);
    // The other asymptote is the first one mirrored in the vertical axis, so the same Q, N and Mx
    // serve with the signs of x swapped.
    P.Line(CInt(g.ox + K * s), CInt(g.oy - Q * s), CInt(g.ox - Mx * s), CInt(g.oy - N * s),
           PaperColor);
    const Single step = Single(1 / s);
    for (const int sign : {-1, 1}) {
        bool have = false;
        double px = 0, py = 0;
        // Walks across the figure a paper pixel at a time. The first point just sets the start of
        // the next segment, hence have.
        for (Single x = -g.K; x <= g.K; x = x + step) {
            const Single y = Single(c + sign * a * std::sqrt(1 + x * x / (double(b) * b)));
            const double nx = CInt(g.ox + x * s), ny = CInt(g.oy - y * s);
            if (have && std::abs(y) < Hc) P.Line(px, py, nx, ny);
            px = nx, py = ny, have = true;
        }
    }
}

}  // namespace velcurve
