// ellipselaw's drawing: the star field, the static scene, the predicted
// curve, the head, the marker figure on both pictures and the sheet, the
// r(t) curve and the closing remark.
#include <algorithm>
#include <cmath>

#include "ellipselaw/EllipselawScene.h"
#include "shared/suite/Glyphs.h"
#include "shared/suite/Suite.h"

namespace ellipselaw {

namespace {

// Brings the pen back to a known state. Procedures here call it first because others leave dotted
// or dashed styles, other widths or another draw mode behind on the same canvas.
void Solid(tk::Canvas& pic, int width = 1) {
    pic.DrawMode = tk::DrawMode::Copy;
    pic.DrawStyle = tk::DrawStyle::Solid;
    pic.DrawWidth = width;
}

// A printer pen of width 1, or thickness - 2 from 3 on.
int ThinPaperWidth(int thickness) { return thickness > 2 ? thickness - 2 : 1; }

// The pictures' font: "Microsoft Sans Serif" 7.8, bold or not.
void PictureFont(tk::Canvas& pic, bool bold) {
    tk::FontSpec f = pic.Font();
    f.name = "Microsoft Sans Serif";
    f.size = 7.8;
    f.bold = bold;
    pic.SetFont(f);
}

}  // namespace

// Clearing happens even with the stars off, so this is also the step that wipes the old figure. It
// must therefore run before anything else is drawn.
void EllipselawScene::DrawStarField() {
    Picture1.Cls();
    Picture2.Cls();
    if (!StarsOn) return;
    const EllipselawWindows& win = Win();
    // The star count depends on the form's width plus height in relation to the screen width, all
    // in twips, so a larger window gets its own number of stars.
    const int n = orv::StarCount(40, win.FormWidthTwips() + win.FormHeightTwips(),
                                 M.ScreenWidthTwips);
    const double w = tk::CInt(Picture1.ScaleWidth()), h = tk::CInt(Picture1.ScaleHeight());
    orv::DrawStarField(Picture1, n + 1, w, h, Random);
}

// Draws what stays unchanged during a run, from the values of ComputeGeometry and, with printing
// on, of ComputePrinterGeometry. Both must have been computed for the current kind beforehand.
void EllipselawScene::DrawStaticScene() {
    tk::Canvas& P1 = Picture1;
    const double W1 = P1.ScaleWidth(), H1 = P1.ScaleHeight();
    Solid(P1);
    orv::Disc(P1, SunX, SunY, SunRadius, SunFill, ForeColor);
    orv::Ring(P1, SunX, SunY, SunRadius + 1, ForeColor);
    orv::Ring(P1, SunX, SunY, SunRadius + 2, ForeColor);
    // The fill is switched to the planet's after the sun's disc is done and is left so for the
    // drawing that follows. The axes come after the sun and therefore cross it.
    P1.FillStyle = tk::FillStyle::Solid;
    P1.FillColor = PlanetFill;
    P1.Line(SunX, 0, SunX, H1, AxisColor);
    P1.Line(0, SunY, W1, SunY, AxisColor);

    for (tk::Canvas* pic : {&Picture1, &Picture2}) {
        Solid(*pic);
        pic->DrawStyle = tk::DrawStyle::Dot;
        const double w = pic->ScaleWidth();
        pic->Line(0, BaseLevel, w, BaseLevel, AxisColor);
        // The lower line marks the constant sum. Bars of r and r2 hang from BaseLevel and together
        // measure 2a, while the two levels lie 1 + OtherApsis apart, which is the same length.
        // With v = 1.2, a is 1.786 and OtherApsis 2.571, and both give 3.571.
        if (MotionKind == Ellipse) pic->Line(0, LowerLevel, w, LowerLevel, CurveColor);
        // For the hyperbola the line marks the constant difference. BaseLevel lies (2C - 1) * S
        // above the sun and this line S above it, so they are 2C - 2 = 2A apart, just the part of
        // the r2 bar that the r bar leaves uncovered.
        if (MotionKind == Hyperbola) pic->Line(0, SunY - S, w, SunY - S, CurveColor);
        pic->DrawStyle = tk::DrawStyle::Solid;
    }
    Picture2.FillStyle = tk::FillStyle::Solid;
    Picture2.FillColor = PlanetFill;

    if (PrintingOn() && MotionKind == Ellipse) {
        tk::Canvas& P = *PrinterSheet;
        const int LT = M.LineThickness;
        const double left = M.FigureLeftPx, top = M.FigureTopPx;
        Solid(P, ThinPaperWidth(LT));
        P.Line(left, PrinterSunY, left + M.FigureWidthPx, PrinterSunY, PaperColor);
        P.Line(PrinterSunX, top, PrinterSunX, top + M.FigureHeightPx, PaperColor);
        // The sheet has no colours to set the sun apart, so it is drawn as nested rings at 1, 0.85
        // and 0.7 of its radius, with the pen getting thinner inwards. A fourth ring is added only
        // if the sun's radius is more than four times the planet's.
        const double R = PrinterSunRadius;
        P.DrawWidth = LT + 2;
        orv::Ring(P, PrinterSunX, PrinterSunY, R, PaperColor);
        P.DrawWidth = LT;
        orv::Ring(P, PrinterSunX, PrinterSunY, std::floor(0.85 * R), PaperColor);
        P.DrawWidth = ThinPaperWidth(LT);
        orv::Ring(P, PrinterSunX, PrinterSunY, std::floor(0.7 * R), PaperColor);
        if (4 * PrinterPlanetRadius < PrinterSunRadius) {
            P.DrawWidth = 1;
            orv::Ring(P, PrinterSunX, PrinterSunY, std::floor(0.6 * R), PaperColor);
        }
        P.DrawWidth = 1;
        P.DrawStyle = tk::DrawStyle::Dot;
        P.Line(left, PrinterBaseLevel, left + M.FigureWidthPx, PrinterBaseLevel, PaperColor);
        P.Line(left, PrinterLowerLevel, left + M.FigureWidthPx, PrinterLowerLevel, PaperColor);
        P.DrawStyle = tk::DrawStyle::Solid;
        // The white fill is left on the sheet for the first marker; PrinterMarker switches it to
        // transparent afterwards.
        P.FillStyle = tk::FillStyle::Solid;
        P.FillColor = PaperFill;
    }

    if (MotionKind == Parabola) {
        // For the parabola BaseLevel is the directrix. The box in the background colour clears the
        // stars from under the caption and stops at 0.9 of that height, so the dotted line itself
        // survives.
        P1.Line(0, 0, SunX, 0.9 * BaseLevel, BackColor, tk::BoxMode::BoxFilled);
        P1.CurrentX = 0;
        P1.CurrentY = 0;
        P1.ForeColor = ForeColor;
        P1.Print(" Directrix of the parabola");
    }
}

// The curve comes from the closed formula of each conic and not from the integrator, so the moving
// planet can be compared with it. The elements and the scale must be ready.
void EllipselawScene::DrawPredictedCurve() {
    tk::Canvas& P1 = Picture1;
    Solid(P1);
    const double W1 = P1.ScaleWidth();
    switch (MotionKind) {
        case Ellipse: {
            Integer px, py;
            // The first chord starts at the planet's present pixel. This joins the curve only in
            // the start state (0, 1), where theta = 0 gives rho = p / (1 + e) = 1.
            PlanetPixel(px, py);
            double lastX = px, lastY = py;
            const Single step = Single(2 * Pi / 1000);
            Single theta = 0;
            // A turn takes 1000 steps; one more is drawn so that the curve closes even though the
            // Single sum of theta is rounded.
            for (int k = 1; k <= 1001; ++k) {
                theta = theta + step;
                const double c = std::cos(double(theta)), s = std::sin(double(theta));
                // Theta counts from the upward axis. Since e is v * v - 1 with its sign, the
                // formula also holds for slow starts: v = 0.8 gives p = 0.64 and e = -0.36, so rho
                // runs from 1 at the top to 0.64 / 1.36 = 0.47 at the bottom.
                const double rho = p / (1 + e * c);
                const double x = tk::CInt(SunX + rho * s * S), y = tk::CInt(SunY - rho * c * S);
                P1.Line(lastX, lastY, x, y, AxisColor);
                lastX = x, lastY = y;
            }
            break;
        }
        case Parabola: {
            const Integer Hc = tk::CInt(W1 / 2);
            const double p2 = double(p) * p;
            // Column j is turned into orbit units and the height into a pixel. With p = 2 the
            // curve is y = 1 - x * x / 4: it peaks at 1 above the focus and passes the focus level
            // at x = 2.
            auto Y = [&](int j) {
                const double x = (j - Hc) / double(S);
                return double(tk::CInt(SunY - (1 - x * x / p2) * S));
            };
            for (int j = 0; j < 2 * Hc; ++j) P1.Line(j, Y(j), j + 1, Y(j + 1), AxisColor);
            break;
        }
        case Hyperbola: {
            const Integer Hc = tk::CInt(W1 / 2);
            // The centre lies C above the sun, halfway between the foci. The two straight lines
            // through it with slope A / B are the asymptotes.
            const double cy = SunY - C * S, slope = double(A) / B;
            P1.Line(SunX - Hc, cy + slope * Hc, SunX + Hc, cy - slope * Hc, AxisColor);
            P1.Line(SunX - Hc, cy - slope * Hc, SunX + Hc, cy + slope * Hc, AxisColor);
            const double B2 = double(B) * B;
            auto Y = [&](int j, double sign) {
                const double x = (j - Hc) / double(S);
                return double(tk::CInt(SunY - (C + sign * A * std::sqrt(1 + x * x / B2)) * S));
            };
            for (int j = 0; j < 2 * Hc; ++j) {
                // Sign -1 gives the branch of the motion, whose vertex is at C - A = 1, the
                // starting point. Sign +1 gives the other branch, with its vertex at C + A, which
                // the planet never visits.
                P1.Line(j, Y(j, -1), j + 1, Y(j + 1, -1), AxisColor);
                P1.Line(j, Y(j, 1), j + 1, Y(j + 1, 1), AxisColor);
            }
            break;
        }
    }
}

void EllipselawScene::AdvanceHead() {
    Integer px, py;
    PlanetPixel(px, py);
    Head.Advance(Picture1, px, py, HeadColor, TraceColor, CurveWidth);
}

// Works from the head's last pixel for the position and from Orbit for the direction, so the head
// has to be brought to the present state before the call. r2 must also belong to that state, as
// ScreenBars draws it.
void EllipselawScene::MarkerFigure(bool initial) {
    tk::Canvas& P1 = Picture1;
    const double hx = Head.HeadX[0], hy = Head.HeadY[0];
    const double r = Orbit.Distance, ux = Orbit.x / r, uy = Orbit.y / r;
    const double BL = BarbLength, BH = BarbHalfWidth;
    // Q lies BL from the planet towards the sun; the signs differ because screen y grows
    // downwards. E1 is BH to the side of Q and E2 its mirror image, which makes an arrowhead at
    // the planet. At the start (ux = 0, uy = 1) with BL = 20 and BH = 5, the ends are 20 pixels
    // below the planet and 5 to the left and right.
    const double Qx = tk::CInt(hx - BL * ux), Qy = tk::CInt(hy + BL * uy);
    const double E1x = tk::CInt(Qx - BH * uy), E1y = tk::CInt(Qy - BH * ux);
    const double E2x = 2 * Qx - E1x, E2y = 2 * Qy - E1y;

    Solid(P1);
    orv::Disc(P1, hx, hy, PlanetRadius, PlanetFill, PlanetOutline);
    // The parabola has no second focus, so the second distance is the vertical one to the
    // directrix at BaseLevel, with its arrowhead also at the planet.
    if (MotionKind == Parabola) {
        P1.Line(hx, hy, hx, BaseLevel, SecondColor);
        P1.Line(hx, hy, hx - BH, hy - BL, SecondColor);
        P1.Line(hx, hy, hx + BH, hy - BL, SecondColor);
    } else {
        P1.Line(hx, hy, Focus2X, Focus2Y, SecondColor);
    }
    P1.Line(hx, hy, SunX, SunY, FirstColor);
    P1.Line(hx, hy, E1x, E1y, FirstColor);
    P1.Line(hx, hy, E2x, E2y, FirstColor);

    MarkerColumn = tk::CInt(TimeX);
    ScreenBars(MarkerColumn);
    if (MotionKind == Parabola) {
        // On the parabola r = 2 - y, so a bar of length r hung from the directrix ends at the
        // planet's own height. The dotted level shows this: it leaves Picture1 at the right edge
        // and goes on from the left edge of Picture2 to the bar.
        P1.DrawStyle = tk::DrawStyle::Dot;
        P1.Line(hx, hy, P1.ScaleWidth(), hy, LevelColor);
        P1.DrawStyle = tk::DrawStyle::Solid;
        Picture2.DrawStyle = tk::DrawStyle::Dot;
        Picture2.Line(0, hy, MarkerColumn, hy, LevelColor);
        Picture2.DrawStyle = tk::DrawStyle::Solid;
    }
    if (PrintingOn() && MotionKind == Ellipse) PrinterMarker(initial);
}

void EllipselawScene::ScreenBars(Integer m) {
    tk::Canvas& P2 = Picture2;
    Solid(P2);
    const double r = Orbit.Distance, BL = BarbLength, BH = BarbHalfWidth;
    switch (MotionKind) {
        case Ellipse:
            // The second bar starts at the rounded end of the first, so the two join without a
            // gap. The sum may then miss LowerLevel by a pixel of rounding.
            Bar1End = tk::CInt(BaseLevel + r * S);
            Bar2End = tk::CInt(Bar1End + r2 * S);
            P2.Line(m, BaseLevel, m, Bar1End, FirstColor);
            P2.Line(m, BaseLevel, m - BH, BaseLevel + BL, FirstColor);
            P2.Line(m, BaseLevel, m + BH, BaseLevel + BL, FirstColor);
            P2.Line(m, Bar1End, m, Bar2End, SecondColor);
            P2.Line(m, Bar1End, m - BH, Bar1End + BL, SecondColor);
            P2.Line(m, Bar1End, m + BH, Bar1End + BL, SecondColor);
            break;
        case Parabola: {
            const double end = tk::CInt(BaseLevel + r * S);
            P2.Line(m, BaseLevel, m, end, FirstColor);
            P2.Line(m, end, m - BH, end - BL, FirstColor);
            P2.Line(m, end, m + BH, end - BL, FirstColor);
            break;
        }
        case Hyperbola: {
            // Both bars start at the same lower end Mv and rise side by side, r2 up to BaseLevel
            // and r only to Nv. For v = 2 at the start, r2 = 2 and r = 1, so Nv stays 1 * S below
            // BaseLevel, and this gap is 2A throughout.
            const double col1 = TimeX + BarOffset, col2 = TimeX - BarOffset;
            const double Mv = tk::CInt(BaseLevel + r2 * S), Nv = tk::CInt(Mv - r * S);
            P2.Line(col1, Mv, col1, Nv, FirstColor);
            P2.Line(col1, Nv, col1 - BH, Nv + BL, FirstColor);
            P2.Line(col1, Nv, col1 + BH, Nv + BL, FirstColor);
            P2.Line(col2, Mv, col2, BaseLevel, SecondColor);
            break;
        }
    }
}

// The paper version of the ellipse's marker, with the same arrowhead construction in printer
// pixels. The caller must have set PrinterPlanetX and PrinterPlanetY to the present state, since
// they are only read here, and PrinterSheet must not be null.
void EllipselawScene::PrinterMarker(bool initial) {
    tk::Canvas& P = *PrinterSheet;
    const int LT = M.LineThickness;
    const double PS = PrinterScale, r = Orbit.Distance;
    const double hx = PrinterPlanetX, hy = PrinterPlanetY;
    const double ux = Orbit.x / r, uy = Orbit.y / r;
    const double BL = PrinterBarbLength, BH = PrinterBarbHalfWidth;
    const double Qx = tk::CInt(hx - BL * ux), Qy = tk::CInt(hy + BL * uy);
    const double E1x = tk::CInt(Qx - BH * uy), E1y = tk::CInt(Qy - BH * ux);
    const double E2x = 2 * Qx - E1x, E2y = 2 * Qy - E1y;
    PrinterMarkerX = tk::CInt(PrinterTimeX);
    const double mx = PrinterMarkerX, base = PrinterBaseLevel;

    Solid(P, LT);
    // Only the starting marker is a filled disc; later ones are rings, so lines already on the
    // paper stay visible inside them.
    if (initial)
        orv::Disc(P, hx, hy, PrinterPlanetRadius, PaperFill, PaperColor);
    else
        orv::Ring(P, hx, hy, PrinterPlanetRadius, PaperColor);
    P.FillStyle = tk::FillStyle::Transparent;
    P.Line(hx, hy, PrinterSunX, PrinterSunY, PaperColor);
    P.Line(hx, hy, E1x, E1y, PaperColor);
    P.Line(hx, hy, E2x, E2y, PaperColor);
    PrinterBar1End = tk::CInt(base + r * PS);
    P.Line(mx, base, mx, PrinterBar1End, PaperColor);
    P.Line(mx, base, mx - BH, base + BL, PaperColor);
    P.Line(mx, base, mx + BH, base + BL, PaperColor);

    // With a single ink, the distance from the second focus is told apart by a thin dashed line,
    // in the orbit and in the bar alike. The pen is solid again before the small disc and the
    // arrowhead.
    P.DrawWidth = 1;
    P.DrawStyle = tk::DrawStyle::Dash;
    P.Line(hx, hy, PrinterFocus2X, PrinterFocus2Y, PaperColor);
    PrinterBar2End = tk::CInt(PrinterBar1End + r2 * PS);
    P.Line(mx, PrinterBar1End, mx, PrinterBar2End, PaperColor);
    P.DrawStyle = tk::DrawStyle::Solid;
    orv::Disc(P, mx, PrinterBar2End, 0.45 * PrinterPlanetRadius, PaperFill, PaperColor);
    P.Line(mx, PrinterBar1End, mx - BH, PrinterBar1End + BL, PaperColor);
    P.Line(mx, PrinterBar1End, mx + BH, PrinterBar1End + BL, PaperColor);
}

// Used for the last marker. The small discs at the end of the second bar and at the second focus
// are painted after its lines, so they cover the dashes that run into them.
void EllipselawScene::PrinterLastBars() {
    PrinterMarker(false);
    tk::Canvas& P = *PrinterSheet;
    P.DrawWidth = 1;
    const double small = 0.45 * PrinterPlanetRadius;
    orv::Disc(P, PrinterMarkerX, PrinterBar2End, small, PaperFill, PaperColor);
    orv::Disc(P, PrinterFocus2X, PrinterFocus2Y, small, PaperFill, PaperColor);
}

// Moves the time column on by one tick and joins the previous value to the present one.
// MarkerFigure takes its column from the TimeX set here, so a marker belongs after the segment of
// its tick.
void EllipselawScene::CurveSegment() {
    const Single from = TimeX;
    TimeX = TimeX + TickSpacing;
    CurveYPrev = CurveY;
    // The height is taken from the state each time and not from the previous pixel, so rounding
    // does not add up along the curve.
    CurveY = tk::CInt(BaseLevel + CurveValue() * S);
    Solid(Picture2, CurveWidth);
    Picture2.Line(from, CurveYPrev, TimeX, CurveY, CurveColor);
    Picture2.DrawWidth = 1;
    // The sheet keeps its own column and heights, advanced in step with the screen's. Its value is
    // simply r, as only the ellipse is printed.
    if (PrintingOn() && MotionKind == Ellipse) {
        tk::Canvas& P = *PrinterSheet;
        const Single pfrom = PrinterTimeX;
        PrinterTimeX = PrinterTimeX + PrinterTickSpacing;
        PrinterCurveYPrev = PrinterCurveY;
        PrinterCurveY = tk::CInt(PrinterBaseLevel + Orbit.Distance * PrinterScale);
        Solid(P, std::max(1, M.LineThickness - 1));
        P.Line(pfrom, PrinterCurveYPrev, PrinterTimeX, PrinterCurveY, PaperColor);
        P.DrawWidth = 1;
    }
}

// The remark is written in the regular face at the top left, and the bold font set up by the form
// is restored at the end.
void EllipselawScene::PrintClosingRemark(const std::string& text) {
    PictureFont(Picture2, false);
    Picture2.ForeColor = ForeColor;
    Picture2.CurrentX = 0;
    Picture2.CurrentY = 0;
    Picture2.Print(text);
    PictureFont(Picture2, true);
}

}  // namespace ellipselaw
