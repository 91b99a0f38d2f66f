// oblatorb's drawing and commands: geometry, the scene, the satellite's
// frames and marks, the comparison curves, the velocity arrow, zoom, Go.
#include "oblatorb/OblatorbScene.h"

#include <algorithm>
#include <cmath>

#include "oblatorb/OblatorbInputs.h"
#include "shared/suite/Suite.h"
#include "toolkit/platform.h"

namespace oblatorb {

using tk::CInt;
using tk::CLng;

namespace {

// Draws the orbit around the planet on the screen picture and, while printing, the same figure on
// a paper sheet. ComputeScale turns the run's apsides and top speed into scales and pixel sizes,
// ResetState puts the run at its start, and RedrawScene paints everything from the run's state;
// that is the order a new start needs. From then on the run calls back DrawFrame and DrawTimeMark
// during its ticks. HeadX[0], HeadY[0] hold the pixel where the XOR satellite stands, and the
// sheet's current point holds the end of the printed trace, so whatever draws in between must
// leave both right.
constexpr Color kBlack = tk::RGB(0, 0, 0);

void CopyPen(tk::Canvas& pic, int width = 1) {
    pic.DrawMode = tk::DrawMode::Copy;
    pic.DrawStyle = tk::DrawStyle::Solid;
    pic.DrawWidth = width;
}

// Goes back to a transparent fill at the end, so a circle drawn later without setting a fill stays
// an outline.
void Disc(tk::Canvas& pic, double x, double y, double r, Color fill, Color border) {
    pic.FillStyle = tk::FillStyle::Solid;
    pic.FillColor = fill;
    pic.Circle(x, y, r, border);
    pic.FillStyle = tk::FillStyle::Transparent;
}

void Ring(tk::Canvas& pic, double x, double y, double r, Color c) {
    pic.FillStyle = tk::FillStyle::Transparent;
    pic.Circle(x, y, r, c);
}

}  // namespace

OblatorbScene::OblatorbScene(OBLATORB_GLB& module, tk::Canvas& picture1)
    : M(module), Run(module), Picture1(picture1) {
    // The run keeps a plain pointer to this scene for its callbacks, so the scene has to stay at
    // its address as long as the run is used.
    Run.Frames = this;
    ApplySkyColors();
}

// Without a window layer the calls go to a shared object whose defaults do nothing, so callers
// need no null test.
OblatorbWindows& OblatorbScene::Win() const {
    static OblatorbWindows none;
    return Windows ? *Windows : none;
}

void OblatorbScene::ApplySkyColors() {
    const bool dark = DarkSkyOn;
    Background = dark ? kBlack : White;
    Foreground = dark ? White : kBlack;
    SatelliteFill = BrightHead ? White : DimHead;
    PlanetOutline = dark ? White : kBlack;
    TraceColor = dark ? tk::RGB(255, 255, 0) : kBlack;
    KeplerColor = dark ? tk::RGB(0, 128, 128) : tk::RGB(0, 0, 255);
    OsculatingColor = dark ? tk::RGB(128, 128, 128) : tk::RGB(255, 0, 255);
    MarkFill = dark ? tk::RGB(0, 0, 255) : tk::RGB(255, 255, 0);
    if (Picture1.BackColor() != Background) Picture1.SetBackColor(Background);
}

// ---- geometry -----------------------------------------------------------------------------

void OblatorbScene::ComputeScale() {
    // Comes first because the sizes below read the OtherApsis and MaxSpeed it computes.
    Run.ComputeScale();
    const double W = Picture1.ScaleWidth(), H = Picture1.ScaleHeight();
    Side = W > H ? H : W;
    const double r1 = Run.OtherApsis, vmax = Run.MaxSpeed;
    // S is pixels per planet radius, chosen so that the circle of MaxDistance fills 90 % of the
    // shorter side. With Side 400 and MaxDistance 2, S is 0.45 * 400 / 2 = 90 and the circle's
    // radius 180 pixels.
    S = 0.45 * Side / M.MaxDistance;
    VelocityScale = vmax > 0 ? 0.45 * Side / vmax : 1;
    if (r1 < 1.25) S = S * 0.95;
    CentreX = CInt(W / 2);
    CentreY = CInt(H / 2);
    ArrowLength = CInt(0.08 * vmax * VelocityScale);
    ArrowHalfWidth = CInt(ArrowLength / 3.0);
    // An orbit that comes nearer than 1.25 gets a smaller planet, so that the satellite's disc has
    // room beside it. For r1 = 1 and the S of 90 above, S drops to 85.5 and the planet's radius is
    // 0.7 * 85.5, about 60 pixels instead of 86.
    PlanetRadius = r1 < 1.25 ? CInt(0.7 * r1 * S) : CInt(S);
    // A quarter of the planet's radius, held between 1.5 % and 2.5 % of the side and then between
    // 4 and 9 pixels. Planet 60 and Side 400 give 15, cut to 10, then to 9.
    Integer sat = CInt(0.25 * PlanetRadius);
    sat = std::min(sat, CInt(0.025 * Side));
    sat = std::max(sat, CInt(0.015 * Side));
    SatelliteRadius = std::clamp<Integer>(sat, 4, 9);
    RingRadius = Integer(SatelliteRadius + 1);

    // Cleared before the early return, so PaperOn stays false until a scale has been laid out with
    // printing on, and no drawing uses sheet geometry left from an earlier figure.
    PaperReady = false;
    if (!PrintingOn()) return;
    const double P = std::min(M.FigureWidthPx, M.FigureHeightPx);
    M.PrinterScale = Single(0.45 * P / M.MaxDistance);
    PrinterVelocityScale = Single(vmax > 0 ? 0.5 * P / vmax : 1);
    PrinterCentreX = CLng(M.FigureLeftPx + M.FigureWidthPx / 2.0);
    PrinterCentreY = CLng(M.FigureTopPx + M.FigureHeightPx / 2.0);
    PrinterArrowLength = CInt(0.07 * vmax * PrinterVelocityScale);
    PrinterArrowHalfWidth = CInt(PrinterArrowLength / 3.0);
    PrinterPlanetRadius = r1 < 1.2 ? CInt(0.8 * r1 * M.PrinterScale) : CInt(M.PrinterScale);
    PrinterPlanetRadius = std::max(PrinterPlanetRadius, CInt(0.1 * M.PrinterScale));
    PrinterSatelliteRadius =
        std::clamp<Integer>(CInt(0.25 * PlanetRadius), CInt(0.01 * P), CInt(0.06 * P));
    // A MaxDistance of 0 would make the scale infinite and an empty figure would make it 0; in
    // both cases the sheet is left alone.
    PaperReady = M.PrinterScale > 0 && std::isfinite(M.PrinterScale);
}

// World y points up and pixel y down, hence the minus. With the centre at (200, 200) and S = 90,
// the point (0, 2) lands on pixel (200, 20).
void OblatorbScene::Pixel(double x, double y, Long& px, Long& py) const {
    px = CLng(CentreX + x * S);
    py = CLng(CentreY - y * S);
}

void OblatorbScene::PaperPoint(double x, double y, Single& px, Single& py) const {
    px = Single(PrinterCentreX + x * M.PrinterScale);
    py = Single(PrinterCentreY - y * M.PrinterScale);
}

// The edges count as outside, so a curve point exactly on the frame is not drawn to.
bool OblatorbScene::InsideFigure(double x, double y) const {
    return x > M.FigureLeftPx && x < M.FigureLeftPx + M.FigureWidthPx && y > M.FigureTopPx &&
           y < M.FigureTopPx + M.FigureHeightPx;
}

std::string OblatorbScene::DiminishedNote() const {
    // The limit 1.25 and the factor 0.7 repeat those of the screen planet in ComputeScale; the
    // note is right only while the two places agree.
    if (!(Run.OtherApsis < 1.25)) return "";
    return "The image of the planet is diminished by a factor of " +
           tk::Format(0.7 * Run.OtherApsis, "0.00");
}

ValueLabels OblatorbScene::Labels() const {
    // The start may be the nearer or the farther apsis, so the two are sorted here: r0 = 2 with r1
    // = 1.5 shows 1.500 as minimum and 2.000 as maximum.
    const double r0 = M.InitialDistance, r1 = Run.OtherApsis;
    return {tk::Format(M.Oblateness, "0.000"), tk::Format(std::min(r0, r1), "#0.000"),
            tk::Format(std::max(r0, r1), "#0.000"), tk::Format(M.InitialVelocity, "0.000"),
            Run.TimeText()};
}

// ---- the scene -------------------------------------------------------------------------------

void OblatorbScene::DrawStarField() {
    // Clears the picture even with the stars switched off. That wipes the satellite and the trace
    // too, so the rest of the scene has to be painted after it.
    Picture1.Cls();
    if (!StarsOn) return;
    const OblatorbWindows& win = Win();
    const int n = orv::StarCount(100, win.PictureWidthTwips(), win.ScreenWidthTwips());
    orv::DrawStarField(Picture1, n + 1, CInt(Picture1.ScaleWidth()),
                       CInt(Picture1.ScaleHeight()), Random);
}

// Drawing the same shape twice at one pixel restores what was under it, so this both shows and
// erases the satellite. It works only if BrightHead, SatelliteFill and the radii are the same in
// both calls.
void OblatorbScene::XorSatellite(Long x, Long y) {
    tk::Canvas& P = Picture1;
    tk::XorGroup group(P);
    P.DrawMode = tk::DrawMode::Xor;
    P.DrawWidth = 1;
    if (!BrightHead) Ring(P, x, y, RingRadius, White);
    Disc(P, x, y, SatelliteRadius, SatelliteFill, White);
    P.DrawMode = tk::DrawMode::Copy;
}

// Paints from back to front and ends with the satellite, whose XOR erase needs the finished
// background under it. The run's state is not touched, but the trace drawn so far is lost; the
// next frame goes on from the current point.
void OblatorbScene::RedrawScene() {
    SatelliteFill = BrightHead ? White : DimHead;
    DrawStarField();
    tk::Canvas& P = Picture1;
    CopyPen(P);
    const double W = P.ScaleWidth(), H = P.ScaleHeight();
    P.Line(0, CentreY, W, CentreY, AxesColor);
    P.Line(CentreX, 0, CentreX, H, AxesColor);
    const std::string note = DiminishedNote();
    if (!note.empty()) {
        tk::FontSpec f = P.Font();
        f.bold = true;
        P.SetFont(f);
        // The bold font is set before this line because the box is measured from the text's size.
        // The box hides the stars behind the note, and the current point is then set to the
        // corner, where Print begins.
        P.Line(0, 0, P.TextWidth(note) + 2, P.TextHeight(note) + 1, Background,
               tk::BoxMode::BoxFilled);
        P.CurrentX = 0, P.CurrentY = 0;
        P.ForeColor = Foreground;
        P.Print(note);
        f.bold = false;
        P.SetFont(f);
    }
    // Drawn before the planet, so the disc covers any part of the ellipse that runs inside it. The
    // axes, which the disc covers as well, are drawn a second time after it.
    if (Run.CallCount == 0 && (UnperturbedCurveOn || OsculatingOrbitOn)) DrawUnperturbedEllipse();
    CopyPen(P);
    Disc(P, CentreX, CentreY, PlanetRadius, PlanetFill, PlanetOutline);
    P.Line(0, CentreY, W, CentreY, AxesColor);
    P.Line(CentreX, 0, CentreX, H, AxesColor);
    Ring(P, CentreX, CentreY, M.MaxDistance * S, ApsidesColor);
    Ring(P, CentreX, CentreY, M.MinDistance * S, ApsidesColor);

    Long px, py;
    Pixel(Run.Orbit.x, Run.Orbit.y, px, py);
    // Both entries get the same pixel, so the next frame erases the satellite exactly where it is
    // drawn below and starts its trace segment there.
    HeadX = {px, px};
    HeadY = {py, py};
    CopyPen(P);
    if (Run.CallCount == 0 && Run.TimeMarksOn)
        Disc(P, px, py, SatelliteRadius, MarkFill, PlanetOutline);
    XorSatellite(px, py);

    if (PaperOn()) {
        tk::Canvas& Q = *PrinterSheet;
        const int t = M.LineThickness;
        const double FL = M.FigureLeftPx, FT = M.FigureTopPx, FW = M.FigureWidthPx,
                     FH = M.FigureHeightPx;
        CopyPen(Q, ThinPaper());
        Q.Line(FL, PrinterCentreY, FL + FW, PrinterCentreY, PaperColor);
        Q.Line(PrinterCentreX, FT, PrinterCentreX, FT + FH, PaperColor);
        Q.FillStyle = tk::FillStyle::Transparent;
        // Circles inside the outline suggest a shaded rim. With R = 100 and s = 20 their radii are
        // 100, 86, 70 and 54; the innermost is left out once 4 * s reaches R, where it would crowd
        // the centre.
        const double R = PrinterPlanetRadius, s = PrinterSatelliteRadius;
        Q.DrawWidth = t + 2;
        Q.Circle(PrinterCentreX, PrinterCentreY, R, PaperColor);
        Q.DrawWidth = t;
        Q.Circle(PrinterCentreX, PrinterCentreY, R - 0.7 * s, PaperColor);
        Q.DrawWidth = ThinPaper();
        Q.Circle(PrinterCentreX, PrinterCentreY, R - 1.5 * s, PaperColor);
        if (4 * s < R) {
            Q.DrawWidth = 1;
            Q.Circle(PrinterCentreX, PrinterCentreY, R - 2.3 * s, PaperColor);
        }
        Q.DrawWidth = ThinPaper();
        if (M.PrintFrame) Q.Line(FL, FT, FL + FW, FT + FH, PaperColor, tk::BoxMode::Box);
        Q.DrawStyle = tk::DrawStyle::Dash;
        Q.Circle(PrinterCentreX, PrinterCentreY, M.MaxDistance * M.PrinterScale, PaperColor);
        Q.Circle(PrinterCentreX, PrinterCentreY, M.MinDistance * M.PrinterScale, PaperColor);
        Q.DrawStyle = tk::DrawStyle::Solid;
        Q.DrawWidth = t;
        PaperPoint(Run.Orbit.x, Run.Orbit.y, PrinterSatX, PrinterSatY);
        Disc(Q, PrinterSatX, PrinterSatY, PrinterSatelliteRadius, White, PaperColor);
        // Has to follow the disc: DrawFrame takes the sheet's current point as the start of its
        // first trace line.
        Q.CurrentX = PrinterSatX, Q.CurrentY = PrinterSatY;
    }
    ShowValueLabels();
}

// Moves the record of the satellite's pixel and draws nothing. A satellite still on the picture is
// not erased, so a full redraw should follow, as in InitRun.
void OblatorbScene::PlaceHead() {
    Long px, py;
    Pixel(Run.Orbit.x, Run.Orbit.y, px, py);
    HeadX = {px, px};
    HeadY = {py, py};
}

void OblatorbScene::DrawFrame() {
    if (PaperOn()) {
        tk::Canvas& Q = *PrinterSheet;
        // The start of the printed segment is read from the sheet itself, which is why the other
        // procedures that draw there during a run put the current point back on the satellite.
        const double fromX = Q.CurrentX, fromY = Q.CurrentY;
        PaperPoint(Run.Orbit.x, Run.Orbit.y, PrinterSatX, PrinterSatY);
        Q.DrawWidth = M.LineThickness;
        Q.Line(fromX, fromY, PrinterSatX, PrinterSatY, PaperColor);
    }
    HeadX[1] = HeadX[0], HeadY[1] = HeadY[0];
    Pixel(Run.Orbit.x, Run.Orbit.y, HeadX[0], HeadY[0]);
    // The old satellite goes before the trace is drawn and the new one comes after it. With the
    // line drawn first, this XOR would invert its pixels under the disc and leave spots.
    XorSatellite(HeadX[1], HeadY[1]);
    CopyPen(Picture1, CurveWidth);
    Picture1.Line(HeadX[1], HeadY[1], HeadX[0], HeadY[0], TraceColor);
    Picture1.DrawWidth = 1;
    XorSatellite(HeadX[0], HeadY[0]);
}

void OblatorbScene::DrawTimeMark() {
    // The head moves to the mark, so the next trace segment starts from its centre. The mark
    // itself is painted while the satellite is off the picture, to become part of the background
    // that the XOR restores.
    HeadX[1] = HeadX[0], HeadY[1] = HeadY[0];
    Pixel(Run.Orbit.x, Run.Orbit.y, HeadX[0], HeadY[0]);
    if (PaperOn()) {
        tk::Canvas& Q = *PrinterSheet;
        PaperPoint(Run.Orbit.x, Run.Orbit.y, PrinterSatX, PrinterSatY);
        Q.DrawWidth = ThinPaper();
        Disc(Q, PrinterSatX, PrinterSatY, PrinterSatelliteRadius, White, PaperColor);
        Q.DrawWidth = M.LineThickness;
        Q.CurrentX = PrinterSatX, Q.CurrentY = PrinterSatY;
    }
    XorSatellite(HeadX[1], HeadY[1]);
    CopyPen(Picture1);
    Disc(Picture1, HeadX[0], HeadY[0], SatelliteRadius, MarkFill, PlanetOutline);
    XorSatellite(HeadX[0], HeadY[0]);
}

// ---- comparison curves -------------------------------------------------------------------------

void OblatorbScene::DrawUnperturbedEllipse() {
    if (Run.KeplerSemiAxis == 40) return;
    tk::BusyPointer busy;
    const double r0 = M.InitialDistance;
    // The eccentricity carries a sign: positive when the start is the nearest point, negative when
    // it is the farthest. With r0 = 2 and a semi-axis of 4, eK is 0.5 and pK is 3, so rho is 2 at
    // the start and 3 / 0.5 = 6 on the opposite side.
    const Single eK = Single((Run.KeplerSemiAxis - r0) / Run.KeplerSemiAxis);
    const Single pK = Single(r0 * (1 + eK));
    const Single step = Single(2 * Pi / 500);
    Single theta = 0;
    auto chords = [&](tk::Canvas& pic, double cx, double cy, double scale, bool clip) {
        double px = cx, py = cy - r0 * scale;
        for (int k = 1; k <= 500; ++k) {
            // theta is shared by both calls of the lambda, so the sheet's curve begins one full
            // turn on; as only sine and cosine use it, the shape is the same.
            theta = theta + step;
            const double rho = pK / (1 + eK * std::cos(theta));
            const double nx = cx + rho * std::sin(theta) * scale;
            const double ny = cy - rho * std::cos(theta) * scale;
            // Clipping goes by the chord's end point alone. The previous point advances even when
            // a chord is skipped, so the curve resumes at the right place when it comes back into
            // the figure.
            if (!clip || InsideFigure(nx, ny)) pic.Line(px, py, nx, ny, clip ? PaperColor : KeplerColor);
            px = nx, py = ny;
        }
    };
    CopyPen(Picture1);
    chords(Picture1, CentreX, CentreY, S, false);
    if (PaperOn()) {
        tk::Canvas& Q = *PrinterSheet;
        Q.DrawWidth = ThinPaper();
        chords(Q, PrinterCentreX, PrinterCentreY, M.PrinterScale, true);
        Q.DrawWidth = M.LineThickness;
    }
}

void OblatorbScene::DrawOsculatingEllipse() {
    tk::BusyPointer busy;
    const auto& o = Run.Orbit;
    const double x = o.x, y = o.y, vx = o.vx, vy = o.vy;
    // The polar angle from +y towards +x, defined everywhere.
    const double phi = std::atan2(x, y);
    const double r = std::hypot(x, y), v = std::hypot(vx, vy);
    // q is 1 at circular speed and 2 at escape speed. The negated test below turns away unbound
    // orbits, where a is negative or infinite, and also NaN; v = 0 is refused because f divides by
    // it.
    const double q = v * v * r, a = r / (2 - q);
    if (!(a >= 0.01 && a <= 2 * M.MaxDistance) || !(v > 0)) return;
    const double f = -(x * vx + y * vy) / (r * v);
    // At an apsis f is 0 and e becomes |q - 1|: q = 1.5 gives e = 0.5 and a = 2r, so the nearest
    // distance d = a(1 - e) is r itself. On an exact circle e is forced to 0, so that rounding
    // cannot produce an axis and a second focus.
    double e = std::sqrt((q - 1) * (q - 1) + (1 - (q - 1) * (q - 1)) * f * f);
    if (f == 0 && v == 1 / std::sqrt(r)) e = 0;
    const double g = a * (1 + e), d = a * (1 - e), p = (1 + e) * d;
    // The true anomaly of the satellite, also at +-90 degrees and at an
    // apocentre (radial speed 0 there too).
    const double l = std::sqrt(std::max(0.0, 1 - f * f));
    // Positive while the satellite moves outward. At an apsis it is 0 for q = 1.5, the nearest
    // point, and half a turn for q = 0.5, the farthest.
    const double psi = std::atan2(-l * f, l * l - 1 / q);
    const double cphi = std::cos(phi), sphi = std::sin(phi);
    // theta is measured clockwise on the picture from the satellite's own direction, and the
    // result is turned by phi. So theta = 0 is the satellite's position, where the curve starts.
    auto point = [&](double theta, double rho, double cx, double cy, double scale, double& X,
                     double& Y) {
        const double u = rho * scale * std::sin(theta), w = -rho * scale * std::cos(theta);
        X = cx + u * cphi - w * sphi;
        Y = cy + u * sphi + w * cphi;
    };
    auto at = [&](double theta) { return p / (1 + e * std::cos(theta + psi)); };
    auto ellipse = [&](tk::Canvas& pic, double cx, double cy, double scale, bool paper) {
        double px, py;
        point(0, at(0), cx, cy, scale, px, py);
        pic.PSet(px, py, paper ? PaperColor : White);
        double theta = 0;
        for (int i = 0; i < 1000; ++i) {
            theta += 0.00628318530717958;
            double nx, ny;
            point(theta, at(theta), cx, cy, scale, nx, ny);
            if (!paper || InsideFigure(nx, ny))
                pic.Line(px, py, nx, ny, paper ? PaperColor : OsculatingColor);
            px = nx, py = ny;
        }
        if (!(e > 0)) return;
        double ax, ay, bx, by, fx, fy;
        // The nearest point lies where theta + psi is 0, the farthest half a turn on. The empty
        // focus is on the same line towards the farthest point, at g - d = 2ae from the planet's
        // centre.
        point(-psi, d, cx, cy, scale, ax, ay);
        point(Pi - psi, g, cx, cy, scale, bx, by);
        point(Pi - psi, g - d, cx, cy, scale, fx, fy);
        if (!paper) {
            pic.Line(ax, ay, bx, by, OsculatingColor);
            const Integer fr = CInt(0.6 * SatelliteRadius) < 5 ? CInt(0.6 * SatelliteRadius) : 4;
            Disc(pic, fx, fy, fr, g - d < 1 ? PlanetFill : Background, OsculatingColor);
        } else {
            if (InsideFigure(ax, ay) && InsideFigure(bx, by)) pic.Line(ax, ay, bx, by, PaperColor);
            Disc(pic, fx, fy, 0.6 * PrinterSatelliteRadius, White, PaperColor);
        }
    };
    CopyPen(Picture1);
    ellipse(Picture1, CentreX, CentreY, S, false);
    if (PaperOn()) {
        tk::Canvas& Q = *PrinterSheet;
        Q.DrawWidth = ThinPaper();
        ellipse(Q, PrinterCentreX, PrinterCentreY, M.PrinterScale, true);
        Q.DrawWidth = M.LineThickness;
        // Puts the sheet's current point back on the satellite; otherwise the next printed trace
        // line would start at the last figure drawn here.
        Q.PSet(PrinterSatX, PrinterSatY, PaperColor);
    }
}

void OblatorbScene::DrawKeplerOrbit() {
    tk::BusyPointer busy;
    tk::Canvas& P = Picture1;
    CopyPen(P);
    Long px = HeadX[0], py = HeadY[0];
    // Stays false when the plan has no calls or the copy cannot start or make its first step; then
    // nothing is drawn, not even the end dot.
    bool drew = false;
    Run.RunKeplerOrbit([&](const orv::CentralForce<>& k) {
        if (!drew) P.PSet(px, py, KeplerColor);
        drew = true;
        Long nx, ny;
        Pixel(k.x, k.y, nx, ny);
        P.Line(px, py, nx, ny, KeplerColor);
        px = nx, py = ny;
    });
    if (!drew) return;
    P.DrawWidth = 3;
    P.PSet(px, py, White);
    P.DrawWidth = 1;
}

void OblatorbScene::DrawVelocityArrow() {
    const auto& o = Run.Orbit;
    const double speed = std::hypot(o.vx, o.vy);
    if (!(speed > 0)) return;
    const double ux = o.vx / speed, uy = o.vy / speed;
    auto arrow = [&](tk::Canvas& pic, double hx, double hy, double scale, double length,
                     double half, Color c) {
        // The head's base point q lies length behind the tip, and its corners lie half to either
        // side, the second being the first mirrored in q. For velocity (1, 0), scale 180, start
        // (200, 20), length 14 and half 5, the tip is (380, 20) and the corners (366, 15) and
        // (366, 25).
        const Integer tx = CInt(hx + o.vx * scale), ty = CInt(hy - o.vy * scale);
        const Integer qx = CInt(tx - length * ux), qy = CInt(ty + length * uy);
        const Integer e1x = CInt(qx - half * uy), e1y = CInt(qy - half * ux);
        pic.Line(hx, hy, tx, ty, c);
        pic.Line(tx, ty, e1x, e1y, c);
        pic.Line(tx, ty, 2 * qx - e1x, 2 * qy - e1y, c);
    };
    tk::Canvas& P = Picture1;
    {
        tk::XorGroup group(P);
        P.DrawMode = tk::DrawMode::Xor;
        P.DrawWidth = 1;
        // Under XOR the black fill changes no pixel; just the white outline is inverted.
        Disc(P, HeadX[0], HeadY[0], SatelliteRadius, kBlack, White);
        arrow(P, HeadX[0], HeadY[0], VelocityScale, ArrowLength, ArrowHalfWidth, White);
    }
    P.DrawMode = tk::DrawMode::Copy;
    if (PaperOn()) {
        tk::Canvas& Q = *PrinterSheet;
        CopyPen(Q, ThinPaper());
        arrow(Q, PrinterSatX, PrinterSatY, PrinterVelocityScale, PrinterArrowLength,
              PrinterArrowHalfWidth, PaperColor);
        Q.DrawWidth = M.LineThickness;
        Disc(Q, PrinterSatX, PrinterSatY, PrinterSatelliteRadius, White, PaperColor);
        Q.PSet(PrinterSatX, PrinterSatY, PaperColor);
    }
}

// ---- toggles and zoom ----------------------------------------------------------------------------

void OblatorbScene::Mnu_BrightHead_Click() {
    // Erased in its old look before the option flips; with the new fill or ring the XOR would not
    // cancel.
    XorSatellite(HeadX[0], HeadY[0]);
    BrightHead = !BrightHead;
    SatelliteFill = BrightHead ? White : DimHead;
    XorSatellite(HeadX[0], HeadY[0]);
}

void OblatorbScene::ZoomIn() {
    // Lasts until the next ComputeScale, which works S out afresh; Rescale undoes the zoom in this
    // way without resetting the run.
    S = S * 1.25;
    RedrawScene();
}

void OblatorbScene::ZoomOut() {
    S = S / 1.25;
    RedrawScene();
}

void OblatorbScene::Rescale() {
    ComputeScale();
    RedrawScene();
}

// ---- the run commands ----------------------------------------------------------------------------

void OblatorbScene::InitRun() {
    // The scale must be ready before ResetState, whose PlaceHead turns the start point into a
    // pixel with S and the centre.
    ComputeScale();
    ResetState();
    RedrawScene();
}

bool OblatorbScene::AcceptPanel(std::optional<int>* velocityBar) {
    const PanelCheck check = CheckPanel(M);
    // Passed on before the verdict is looked at, so a panel that stays open can still move its
    // velocity bar.
    if (velocityBar) *velocityBar = check.velocityBar;
    if (!check.accepted) return false;
    InitRun();
    return true;
}

void OblatorbScene::AdvanceTick() {
    if (!Run.AdvanceTick()) {
        Running = false;
        SetGoCaption("&Go");
    }
}

void OblatorbScene::Command_Go_Click() {
    // Running still tells the state before the click, so this branch is the pause; the shared
    // command comes last for that reason.
    if (Running) {
        Win().SetRestartCaption("&Restart");
        if (UnperturbedCurveOn) DrawOsculatingEllipse();
        if (OsculatingOrbitOn) {
            DrawKeplerOrbit();
            // DrawKeplerOrbit draws on the screen alone, so the sheet gets the ellipse instead,
            // unless the first option has already put it there.
            if (PrintingOn() && !UnperturbedCurveOn) DrawOsculatingEllipse();
        }
    } else if (Run.CallCount != 0 && (UnperturbedCurveOn || OsculatingOrbitOn)) {
        DrawVelocityArrow();
    }
    orv::KeplerRun::Command_Go_Click();
}

}  // namespace oblatorb
