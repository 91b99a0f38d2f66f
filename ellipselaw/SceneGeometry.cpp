// ellipselaw's elements and geometry: the orbit of each kind from the
// velocity box, the colour set, the pictures' scale, sun, foci, levels and
// marker spacing, and the printed figure's.
#include <algorithm>
#include <cmath>

#include "ellipselaw/EllipselawScene.h"

namespace ellipselaw {

// Only the colours are valid after construction. Elements and geometry keep their defaults until
// they are computed for a run.
EllipselawScene::EllipselawScene(ELLIPSELAW_GLB& module, tk::Canvas& picture1,
                                 tk::Canvas& picture2)
    : M(module), Picture1(picture1), Picture2(picture2) {
    ApplySkyColors();
}

// Without a window layer the calls go to one shared object whose methods do nothing, so callers
// need no null test. Its empty velocity text then leaves M.InitialVelocity alone.
EllipselawWindows& EllipselawScene::Win() const {
    static EllipselawWindows none;
    return Windows ? *Windows : none;
}

const char* EllipselawScene::AdditionCaption(Integer kind) {
    switch (kind) {
        case Parabola: return "Distances from the focus";
        case Hyperbola: return "Subtraction of distances from the foci";
        default: return "Addition of distances from the foci";
    }
}

const char* EllipselawScene::ClosingRemark(Integer kind) {
    switch (kind) {
        case Parabola: return " The distances from the center and directrix are equal";
        case Hyperbola: return " Difference of the distances from the foci is constant";
        default: return " Sum of the distances from the foci equals the major axis";
    }
}

// Sets colours and the pictures' back and fore colour but redraws no figure; the scene has to be
// drawn again for lines and discs to change.
void EllipselawScene::ApplySkyColors() {
    const bool dark = DarkSkyOn;
    BackColor = dark ? tk::RGB(0, 0, 0) : tk::RGB(255, 255, 255);
    ForeColor = dark ? tk::RGB(255, 255, 255) : tk::RGB(0, 0, 0);
    HeadColor = dark ? tk::RGB(255, 255, 255) : tk::RGB(0, 128, 0);
    TraceColor = dark ? tk::RGB(255, 0, 0) : tk::RGB(0, 0, 0);
    SunFill = dark ? tk::RGB(255, 128, 0) : tk::RGB(255, 0, 0);
    PlanetFill = dark ? tk::RGB(0, 0, 255) : tk::RGB(0, 255, 0);
    PlanetOutline = dark ? tk::RGB(255, 255, 255) : tk::RGB(0, 0, 255);
    FirstColor = dark ? tk::RGB(0, 255, 255) : tk::RGB(0, 0, 128);
    SecondColor = dark ? tk::RGB(255, 200, 0) : tk::RGB(128, 128, 0);
    AxisColor = dark ? tk::RGB(192, 192, 192) : tk::RGB(128, 128, 128);
    for (tk::Canvas* pic : {&Picture1, &Picture2}) {
        pic->SetBackColor(BackColor);
        pic->ForeColor = ForeColor;
    }
}

// Units are chosen so that the start distance and the circular velocity there are both 1. All else
// follows from v; this must precede ComputeGeometry, which divides by a or B and by MarkerLimit.
void EllipselawScene::ComputeElements() {
    // A box that holds no positive number (a lone decimal sign, a 0 not yet
    // checked) leaves the velocity as it was.
    if (const auto typed = tk::ParseLocaleNumber(Win().VelocityText());
        typed && std::isfinite(*typed) && Single(*typed) > 0)
        M.InitialVelocity = Single(*typed);
    Single v = M.InitialVelocity;
    switch (MotionKind) {
        case Parabola:
            p = 2;
            // The parabola has just one possible velocity, the square root of 2, so anything typed
            // is replaced, and p = v * v = 2.
            v = Single(std::sqrt(2.0));
            M.InitialVelocity = v;
            Span = 14 * Pi;
            MarkerLimit = 8;
            r2 = 0;
            break;
        case Hyperbola: {
            // B needs v * v above 2, or the root below would have no real value. The limit 1.44
            // gives 2.0736, and the box is rewritten to show the velocity really used.
            if (v < 1.44f) {
                v = 1.44f;
                M.InitialVelocity = v;
                Win().SetVelocityText(tk::Format(v, "0.0###"));
            }
            const double v2 = double(v) * v;
            p = Single(v2);
            // For v = 2 this gives B = 1.414, A = 0.5 and C = 1.5. The planet starts 1 from the
            // sun and the second focus is 2C = 3 away from it, so r2 starts at 2.
            B = Single(1 / std::sqrt(1 - 2 / v2));
            A = Single(0.5 / (v2 / 2 - 1));
            C = 1 + A;
            Span = 2 * Pi * C;
            MarkerLimit = 8;
            r2 = 2 * C - 1;
            break;
        }
        default: {
            // As v * v nears 2 the semi-major axis grows without bound; at 1.4 it is already 1 /
            // 0.04 = 25. Both limits act on the local v only, and the module keeps the number
            // entered.
            if (v > 1.4f) v = 1.4f;
            // Below the box's range the orbit would have no width to scale by.
            if (v < 0.35f) v = 0.35f;
            const double v2 = double(v) * v;
            p = Single(v2);
            a = Single(1 / (2 - v2));
            b = Single(v * std::sqrt(double(a)));
            OtherApsis = Single(v2 * a);
            // Negative for v below 1, when the start is the farthest point of the orbit and not
            // the nearest. DrawPredictedCurve relies on this sign.
            e = Single(v2 - 1);
            // Kepler's third law in these units, one full revolution. With v = 1.2, a is 1.786 and
            // the span about 15.
            Span = 2 * Pi * std::pow(double(a), 1.5);
            MarkerLimit = M.PrintingActive ? 11 : 25;
            r2 = 2 * a - 1;
            break;
        }
    }
    // The planet starts straight above the sun and moves horizontally, with the velocity after any
    // limit was applied.
    Orbit.Reset(0, 1, v, 0);
}

// Turns the elements into pixels. Distances are multiplied by S, and a larger y lies lower on the
// screen.
void EllipselawScene::ComputeGeometry() {
    const double W1 = Picture1.ScaleWidth(), H1 = Picture1.ScaleHeight();
    const double W2 = Picture2.ScaleWidth();
    const double K = MarkerLimit;
    double firstColumn = 0;
    switch (MotionKind) {
        case Parabola:
            // In a picture 400 high S is 18, the sun sits at 56 and the directrix, 2 units above
            // it, at 20. Most of the height is left for the branches going down.
            S = Single(0.45 * H1 / 10);
            SunX = tk::CInt(W1 / 2);
            SunY = tk::CInt(H1 / 2 - 8 * S);
            BaseLevel = tk::CInt(SunY - 2 * S);
            SunRadius = std::clamp<Integer>(tk::CInt(0.35 * S), 5, 15);
            PlanetRadius = std::clamp<Integer>(tk::CInt(0.65 * SunRadius), 4, 6);
            break;
        case Hyperbola:
            S = Single(0.45 * H1 / B / 5);
            SunX = tk::CInt(W1 / 2);
            // This puts the second focus S below the top edge and BaseLevel 2 * S below it, at the
            // vertex of the other branch. The starting bar of r2 = 2C - 1 then ends level with the
            // sun.
            SunY = tk::CInt((2 * C + 1) * S);
            Focus2X = SunX;
            Focus2Y = tk::CInt(SunY - 2 * C * S);
            BaseLevel = tk::CInt(SunY - (2 * C - 1) * S);
            SunRadius = std::clamp<Integer>(tk::CInt(0.5 * S), 5, 15);
            PlanetRadius = std::clamp<Integer>(tk::CInt(0.65 * SunRadius), 4, 6);
            break;
        default: {
            // The long axis is vertical and fills 0.9 of the height unless the width is the
            // tighter limit. For v = 1.2 and a height of 400, S is 100.8, the sun at 121,
            // BaseLevel at 20 and LowerLevel at 380.
            S = Single(0.45 * H1 / a);
            if (b * S > 0.45 * W1) S = Single(0.45 * W1 / b);
            SunX = tk::CInt(W1 / 2);
            SunY = tk::CInt(H1 / 2 - (a - 1) * S);
            Focus2X = SunX;
            Focus2Y = tk::CInt(H1 / 2 + (a - 1) * S);
            Integer radius = tk::CInt(0.2 * S);
            // The sun grows a little for wide orbits and shrinks with the opposite apsis when that
            // lies nearer than the start. The limits of 15 and 40 pixels are applied last and win
            // over these shares.
            if (OtherApsis > 3) radius = tk::CInt(0.3 * S);
            if (OtherApsis < 1) radius = tk::CInt(0.3 * OtherApsis * S);
            radius = std::max(radius, tk::CInt(0.05 * S));
            SunRadius = std::clamp<Integer>(radius, 15, 40);
            Integer planet = tk::CInt(0.2 * SunRadius);
            planet = std::max(planet, tk::CInt(0.02 * a * S));
            PlanetRadius = std::clamp<Integer>(planet, 5, 10);
            BaseLevel = tk::CInt(SunY - S);
            LowerLevel = tk::CInt(SunY + OtherApsis * S);
            firstColumn = tk::CInt(0.1 * W2);
            // K markers cover 0.8 of the width from a first column at 0.1, so the last one stands
            // at 0.9.
            MarkerSpacing = Single(0.8 * W2 / K);
            BarbLength = tk::CInt(0.03 * a * S);
            BarbHalfWidth = tk::CInt(BarbLength / 4.0);
            break;
        }
    }
    if (MotionKind != Ellipse) {
        // The open orbits start at the sun's column, the middle of Picture1, and use 0.425 of the
        // width of Picture2 from there.
        firstColumn = SunX;
        MarkerSpacing = Single(0.85 * W2 / K / 2);
        BarbLength = tk::CInt(0.5 * MarkerSpacing);
        BarbHalfWidth = tk::CInt(BarbLength / 4.0);
        BarOffset = Single(BarbHalfWidth / 2.0);
    }
    // The 10 matches the default TicksPerInterval; if the two differ, markers no longer fall one
    // MarkerSpacing apart.
    TickSpacing = MarkerSpacing / 10;
    TimeX = Single(firstColumn);
    MarkerColumn = tk::CInt(TimeX);
    // The value of CurveValue in the start state, worked out here so that the first curve segment
    // begins at the right height.
    const double startValue = MotionKind == Hyperbola ? r2 - 1 : 1;
    CurveY = CurveYPrev = tk::CInt(BaseLevel + startValue * S);
}

// For the ellipse only, since it uses a, b and OtherApsis. The orbit takes the left part of the
// figure, at most 0.43 of its width around 0.24; the curve starts near 0.515 and covers 0.45.
void EllipselawScene::ComputePrinterGeometry() {
    const double FL = M.FigureLeftPx, FT = M.FigureTopPx;
    const double FW = M.FigureWidthPx, FH = M.FigureHeightPx;
    PrinterScale = Single(0.45 * FH / a);
    if (b * PrinterScale > 0.5 * 0.43 * FW) PrinterScale = Single(0.5 * 0.43 * FW / b);
    const double PS = PrinterScale;
    PrinterSunX = tk::CInt(FL + 0.24 * FW);
    PrinterSunY = tk::CInt(FT + 0.5 * FH - (a - 1) * PS);
    PrinterFocus2X = PrinterSunX;
    PrinterFocus2Y = tk::CInt(FT + 0.5 * FH + (a - 1) * PS);
    Integer radius = tk::CInt(0.35 * PS);
    if (OtherApsis > 4) radius = tk::CInt(0.4 * PS);
    if (OtherApsis < 1) radius = tk::CInt(0.4 * OtherApsis * PS);
    PrinterSunRadius = std::max(radius, tk::CInt(0.05 * PS));
    PrinterPlanetRadius = std::max(tk::CInt(0.35 * PrinterSunRadius), tk::CInt(0.03 * a * PS));
    PrinterBaseLevel = tk::CInt(PrinterSunY - PS);
    PrinterLowerLevel = tk::CInt(PrinterSunY + OtherApsis * PS);
    PrinterTimeX = Single(tk::CInt(PrinterSunX + 0.275 * FW));
    PrinterMarkerX = tk::CInt(PrinterTimeX);
    PrinterMarkerSpacing = Single(0.9 * FW / 2 / MarkerLimit);
    PrinterTickSpacing = PrinterMarkerSpacing / 10;
    PrinterBarbLength = tk::CInt(0.1 * a * PS);
    PrinterBarbHalfWidth = tk::CInt(PrinterBarbLength / 3.0);
    PrinterPlanetX = PrinterSunX;
    PrinterPlanetY = tk::CInt(PrinterSunY - PS);
    PrinterCurveY = PrinterCurveYPrev = tk::CInt(PrinterBaseLevel + PS);
    // The numbers are computed even without a sheet; only the fill needs one.
    if (PrinterSheet) {
        PrinterSheet->FillStyle = tk::FillStyle::Solid;
        PrinterSheet->FillColor = PaperFill;
    }
}

// The one place where the screen state becomes a pixel, with y turned over because orbit y points
// up.
void EllipselawScene::PlanetPixel(Integer& px, Integer& py) const {
    px = tk::CInt(SunX + Orbit.x * S);
    py = tk::CInt(SunY - Orbit.y * S);
}

// On the hyperbola r2 - r stays at 2A, so the curve is a level line, while the other kinds show r
// itself. r2 must have been updated for the present state.
double EllipselawScene::CurveValue() const {
    return MotionKind == Hyperbola ? double(r2) - Orbit.Distance : Orbit.Distance;
}

}  // namespace ellipselaw
