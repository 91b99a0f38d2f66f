/*
 * Prints the run as a black figure on a white sheet, with a legend and a line of parameter values,
 * in whichever frame the module has chosen. ScalePrintedFigure has to come first: it fixes frame,
 * scale, layout, symbol sizes and the pixel of the body at rest. PrintInitialFigure then draws the
 * start, PrintFigureTick advances the module by one tick per call and extends the curves, and
 * PrintFinalSymbols marks where the bodies ended. The physical state is the module's own, so
 * printing moves the simulation on, while the last pixel positions are kept here as the start of
 * the next line piece. With no usable frame the drawing steps do nothing.
 */
#include "twinsun/PrintedFigure.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "shared/physics/Kepler.h"
#include "toolkit/platform.h"

namespace twinsun {

namespace {

constexpr tk::Color kBlack = 0x000000;
constexpr tk::Color kWhite = 0xFFFFFF;
constexpr double kOrbitStep = 0.01256637061435916;  // 2 pi / 500
constexpr int kOrbitChords = 500;
const char* const kFigureFont = "Times New Roman";

// The arcs of a circle that lie inside the box: the circle is cut where it
// crosses the box's sides.
void CircleInBox(tk::Canvas& p, double x, double y, double r, const FigureBox& box,
                 tk::Color c) {
    constexpr double kTwoPi = 2 * std::numbers::pi;
    const double left = box.Left, top = box.Top;
    const double right = left + double(box.Width), bottom = top + double(box.Height);
    // Takes an angle on the circle and tells whether that point is in the box; the minus sign is
    // there because pixel rows grow downwards.
    auto inside = [&](double a) {
        const double px = x + r * std::cos(a), py = y - r * std::sin(a);
        return px >= left && px <= right && py >= top && py <= bottom;
    };
    // Angles counter-clockwise from +x, y up, where the circle meets a side.
    std::vector<double> cuts;
    // The offset is the signed distance from the centre to a side, and each side that is reached
    // gives two angles. With r = 100 and a vertical side at offset 50, acos(0.5) gives 60 and 300
    // degrees.
    auto meet = [&](double offset, bool vertical) {
        // A side farther away than r is not met, and leaving here keeps the arguments of acos and
        // asin within -1 to 1.
        if (!(r > 0) || std::fabs(offset) > r) return;
        const double a = vertical ? std::acos(offset / r) : std::asin(offset / r);
        const double b = vertical ? -a : std::numbers::pi - a;
        // Adding a full turn before fmod brings negative angles into 0 to 2 pi, which the sorting
        // below relies on.
        cuts.push_back(std::fmod(a + kTwoPi, kTwoPi));
        cuts.push_back(std::fmod(b + kTwoPi, kTwoPi));
    };
    meet(left - x, true);
    meet(right - x, true);
    // The offsets of top and bottom are taken upwards from the centre, to agree with angles
    // measured with y up.
    meet(y - top, false);
    meet(y - bottom, false);
    if (cuts.empty()) {
        // A circle that meets no side is either wholly inside or wholly outside, so one point
        // decides for all of it.
        if (inside(0)) p.Circle(x, y, r, c);
        return;
    }
    // Between neighbouring cuts the circle crosses no side, so the middle of each arc decides for
    // the whole arc. Cuts on a side's extension beyond the box merely split an arc in two.
    std::sort(cuts.begin(), cuts.end());
    for (size_t i = 0; i < cuts.size(); ++i) {
        const double a0 = cuts[i];
        // The last arc runs through angle 0 to the first cut, so its end is taken one turn further
        // on to keep the middle right.
        double a1 = i + 1 < cuts.size() ? cuts[i + 1] : cuts[0] + kTwoPi;
        // Nearly equal cuts, as at a corner of the box or where the circle just touches a side,
        // leave no arc worth drawing.
        if (a1 - a0 < 1e-9 || !inside((a0 + a1) / 2)) continue;
        if (a1 >= kTwoPi) a1 -= kTwoPi;
        p.Circle(x, y, r, c, a0, a1);
    }
}

}  // namespace

FigureFrame ChosenFigureFrame(const TWINSUN1& M) {
    // The order decides if more than one view is chosen: centre of mass, then heavier star, then
    // lighter star.
    if (M.CenViewChosen) return FigureFrame::Com;
    if (M.HelioViewChosen) return FigureFrame::Heavier;
    if (M.PlanetViewChosen) return FigureFrame::Lighter;
    return FigureFrame::None;
}

// ---- legend and values line ---------------------------------------------------------

std::string LegendTexts(FigureFrame frame, int index, const FigureTexts& texts) {
    // The first two texts are the same in every frame; any other index gives the text on the body
    // at rest, which is empty without a frame.
    switch (index) {
    case 0: return texts.legendHead;
    case 1: return texts.legendSat;
    default: break;
    }
    switch (frame) {
    case FigureFrame::Heavier: return texts.legendHeavierAtRest;
    case FigureFrame::Com: return texts.legendComAtRest;
    case FigureFrame::Lighter: return texts.legendLighterAtRest;
    case FigureFrame::None: break;
    }
    return "";
}

void PrintLegend(const TWINSUN1& M, tk::Canvas& sheet, FigurePage& page,
                 const FigureTexts& texts) {
    const FigureFrame frame = ChosenFigureFrame(M);
    const std::string t1 = LegendTexts(frame, 0, texts), t2 = LegendTexts(frame, 1, texts),
                      t3 = LegendTexts(frame, 2, texts);
    // At least 1, since both values are divisors below.
    const Long tppx = std::max<Long>(1, page.TwipsPerPixelX);
    const Long tppy = std::max<Long>(1, page.TwipsPerPixelY);

    sheet.SetFont({kFigureFont, 10, false, false});
    auto width = [&] {
        // The 1200 twips cover the two sample lines of 400 each and leave 400 for spacing. At 15
        // twips per pixel that is 80 pixels.
        return tk::CLng(sheet.TextWidth(t1) + sheet.TextWidth(t2) + sheet.TextWidth(t3) +
                        double(tk::IDiv(1200, tppx)));
    };
    Long W = width();
    if (W > texts.legendSmallerAbove * double(page.FigureWidthPx)) {
        sheet.SetFont({kFigureFont, 9, false, false});
        // Without this second measuring the smaller text is still placed by its width at 10 points
        // and so starts further left than centred.
        if (texts.legendMeasuredAgain) W = width();
    }
    Long x = page.FigureLeftPx + tk::IDiv(page.FigureWidthPx - W, 2);
    // A legend too wide for its place is centred on the page instead, and starts at the left edge
    // if even that fails. With the figure at 100, 400 wide, and W = 700, x is first -50; on a page
    // of 800 pixels it becomes 50.
    if (x < 0) x = tk::IDiv(tk::IDiv(page.PageWidthTwips, tppx) - W, 2);
    if (x < 0) x = 0;

    const double down = double(tk::IDiv(130, tppy));
    const double sample = 400.0 / double(tppx);
    auto sampleLine = [&](int width) {
        // The pen goes down from the top of the text so that the sample runs beside the letters,
        // and comes back up afterwards so that the next text stays on the same line.
        sheet.CurrentY += down;
        sheet.DrawWidth = width;
        sheet.Line(sheet.CurrentX, sheet.CurrentY, sheet.CurrentX + sample, sheet.CurrentY, kBlack);
        sheet.CurrentY -= down;
    };
    sheet.ForeColor = kBlack;
    sheet.CurrentX = double(x);
    sheet.CurrentY = double(page.FigureTopPx);
    sheet.Print(t1, false);
    sampleLine(page.LineThickness);
    sheet.Print(t2, false);
    // One pixel thicker than the first sample, as the stars' paths are against the planet's curve
    // in PrintFigureTick.
    sampleLine(page.LineThickness + 1);
    sheet.Print(t3);
    sheet.DrawWidth = 1;

    // The twip position is the one advanced and the pixel position is derived from it, so whatever
    // is printed next must start from both as left here.
    page.SheetTopTwips += 450;
    page.FigureTopPx = tk::IDiv(page.SheetTopTwips, tppy);
}

std::string ValuesLineText(const TWINSUN1& M) {
    // The formats keep a minimum of decimals and drop further zeros: 0.5 prints as 0.50, and 0.125
    // keeps its three places.
    return "(mass ratio m/M = " + tk::Format(M.MassRatio, "0.00#") + ",  planet's velocity  " +
           tk::Format(M.PrimaryVelocity, "0.0##") + ",  initial distance  " +
           tk::Format(M.SatDistance, "0.00#") + ",  satellite's velocity  " +
           tk::Format(M.SatVelocity, "0.00#") + ")";
}

void PrintValuesLine(const TWINSUN1& M, tk::Canvas& sheet, FigurePage& page) {
    const std::string line = ValuesLineText(M);
    const Long tppy = std::max<Long>(1, page.TwipsPerPixelY);
    const double limit = 1.4 * double(page.FigureWidthPx);
    sheet.SetFont({kFigureFont, 10, false, false});
    // Each test measures in the font just set, so the size falls from 10 to 9 to 8 only as needed.
    // At 8 points the line is printed even if it is still over the limit.
    if (sheet.TextWidth(line) > limit) sheet.SetFont({kFigureFont, 9, false, false});
    if (sheet.TextWidth(line) > limit) sheet.SetFont({kFigureFont, 8, false, false});
    const Long x = page.CentredX(sheet.TextWidth(line));

    // Here the pixel position leads and the twips follow from it, the reverse of the step at the
    // end. With 15 twips per pixel a top of 200 becomes 223, or 3345 twips; adding 1000 gives 4345
    // and a new top of 289.
    page.FigureTopPx = page.FigureTopPx + tk::IDiv(350, tppy);
    page.SheetTopTwips = page.FigureTopPx * tppy;
    sheet.ForeColor = kBlack;
    sheet.CurrentX = double(x);
    sheet.CurrentY = double(page.FigureTopPx);
    sheet.Print(line);
    page.SheetTopTwips += 1000;
    page.FigureTopPx = tk::IDiv(page.SheetTopTwips, tppy);
}

// ---- the figure -----------------------------------------------------------------------

PrintedFigure::PrintedFigure(TWINSUN1& module, tk::Canvas& sheet) : M(module), sheet_(sheet) {}

void PrintedFigure::ScalePrintedFigure(const FigureBox& box) {
    Box = box;
    // Both counters start again here, so the same object can print another figure.
    TicksDrawn = 0;
    TenthsReported = 0;
    Frame = ChosenFigureFrame(M);

    Single maxX = 0, maxY = 0, minX = 0, minY = 0;
    switch (Frame) {
    case FigureFrame::None: return;
    case FigureFrame::Com:
        maxX = M.ComFrameMaxX, maxY = M.ComFrameMaxY, minX = M.ComFrameMinX, minY = M.ComFrameMinY;
        break;
    case FigureFrame::Heavier:
        maxX = M.HeavierFrameMaxX, maxY = M.HeavierFrameMaxY, minX = M.HeavierFrameMinX,
        minY = M.HeavierFrameMinY;
        break;
    case FigureFrame::Lighter:
        maxX = M.LighterFrameMaxX, maxY = M.LighterFrameMaxY, minX = M.LighterFrameMinX,
        minY = M.LighterFrameMinY;
        break;
    }
    const Single dx = maxX - minX, dy = maxY - minY;
    // An empty box or empty extents leave nothing to draw.
    if (!(dx > 0) || !(dy > 0) || !std::isfinite(dx) || !std::isfinite(dy) || box.Width <= 0 ||
        box.Height <= 0) {
        // Dropping the frame is what makes the later drawing methods return at once, so no scale
        // or origin left from before is used.
        Frame = FigureFrame::None;
        return;
    }
    const Single ratio = dx / dy;
    const double W = double(box.Width), H = double(box.Height);
    const double boxRatio = W / H;
    // A square counts as portrait, for the data as for the box. If the two differ, the figure is
    // turned a quarter so that its long side lies along the box's long side.
    DataPortrait = ratio <= 1;
    FigurePortrait = boxRatio <= 1;

    Integer X0, Y0;
    if (DataPortrait == FigurePortrait) {
        // The tighter direction sets the scale, with a tenth of the box left free. Data 2 wide and
        // 4 high in a box of 600 by 800 have ratio 0.5 against 0.75, so the height decides: 0.9 *
        // 800 / 4 = 180 pixels per unit.
        FigureScale = Single(boxRatio >= ratio ? 0.9 * H / double(dy) : 0.9 * W / double(dx));
        const Single offX = (maxX + minX) / 2.0f * FigureScale;
        const Single offY = (maxY + minY) / 2.0f * FigureScale;
        // The origin is shifted so that the middle of the extents, not the body at rest, falls on
        // the middle of the box. The signs differ because y grows upwards in the data and
        // downwards in pixels.
        X0 = tk::CInt(double(box.Left) + 0.5 * W - double(offX));
        Y0 = tk::CInt(double(box.Top) + 0.5 * H + double(offY));
    } else {
        // In the turned layout the data's x runs along the box's height, so dx is set against H
        // and dy against W.
        FigureScale = Single(boxRatio > double(dy / dx) ? 0.9 * H / double(dx) : 0.9 * W / double(dy));
        const Single offY = (maxY + minY) / 2.0f * FigureScale;
        const Single offX = (maxX + minX) / 2.0f * FigureScale;
        // Both shifts are added because the turned mapping subtracts y from the column and x from
        // the row; they must stay in step with Map.
        X0 = tk::CInt(double(box.Left) + 0.5 * W + double(offY));
        Y0 = tk::CInt(double(box.Top) + 0.5 * H + double(offX));
    }
    // Only the origin's own pixel is set here. PlacePrintedBodies derives the other positions from
    // it and leaves it alone.
    switch (Frame) {
    case FigureFrame::Heavier: PrintHeavierX = X0, PrintHeavierY = Y0; break;
    case FigureFrame::Com: PrintComX = X0, PrintComY = Y0; break;
    case FigureFrame::Lighter: PrintLighterX = X0, PrintLighterY = Y0; break;
    case FigureFrame::None: break;
    }

    // At a scale of 400 the heavier star gets 20, a lighter one of mass ratio 0.1 gets 8 and the
    // planet 6. At a scale of 180 the first value would be 9 and is raised to 12. The lower limits
    // keep the inner rings, drawn at r - 2, from vanishing.
    HeavierSymbolPx = std::clamp<Integer>(tk::CInt(0.05 * double(FigureScale)), 12, 20);
    LighterDiscPx =
        std::max<Integer>(8, tk::CInt(double(HeavierSymbolPx) * std::pow(M.MassRatio, 0.4)));
    PlanetDiscPx = std::max<Integer>(6, tk::CInt(0.7 * double(LighterDiscPx)));
}

PrintedFigure::Pt PrintedFigure::Map(double X0, double Y0, double x, double y) const {
    const double s = double(FigureScale);
    if (DataPortrait == FigurePortrait) return {X0 + x * s, Y0 - y * s};
    // Turned a quarter counter-clockwise: the data's x axis points up the page and its y axis to
    // the left.
    return {X0 - y * s, Y0 - x * s};
}

void PrintedFigure::MapBody(Integer X0, Integer Y0, double x, double y, Integer& px,
                            Integer& py) const {
    const Pt p = Map(double(X0), double(Y0), x, y);
    // Every position is rounded afresh from the data, so rounding errors do not add up over the
    // ticks.
    px = tk::CInt(p.x);
    py = tk::CInt(p.y);
}

void PrintedFigure::PlacePrintedBodies() {
    // The pair vector points from the heavier star to the lighter one, hence the minus signs where
    // the heavier star is placed. The planet's position relative to a star must be up to date, so
    // UpdateRelativePositions runs before this.
    switch (Frame) {
    case FigureFrame::Heavier:
        MapBody(PrintHeavierX, PrintHeavierY, M.PairX, M.PairY, PrintLighterX, PrintLighterY);
        MapBody(PrintHeavierX, PrintHeavierY, M.SatHeavierX, M.SatHeavierY, PrintPlanetX,
                PrintPlanetY);
        break;
    case FigureFrame::Com:
        MapBody(PrintComX, PrintComY, M.SatX, M.SatY, PrintPlanetX, PrintPlanetY);
        MapBody(PrintComX, PrintComY, M.HeavierFraction * M.PairX, M.HeavierFraction * M.PairY,
                PrintLighterX, PrintLighterY);
        MapBody(PrintComX, PrintComY, -M.LighterFraction * M.PairX, -M.LighterFraction * M.PairY,
                PrintHeavierX, PrintHeavierY);
        break;
    case FigureFrame::Lighter:
        MapBody(PrintLighterX, PrintLighterY, M.SatLighterX, M.SatLighterY, PrintPlanetX,
                PrintPlanetY);
        MapBody(PrintLighterX, PrintLighterY, -M.PairX, -M.PairY, PrintHeavierX, PrintHeavierY);
        break;
    case FigureFrame::None: break;
    }
}

void PrintedFigure::UpdateRelativePositions() {
    // The heavier star stands at minus LighterFraction times the pair vector. With a fraction of
    // 0.2, a pair vector of (1, 0) and the planet at (0.5, 0), the planet is at 0.7 from the
    // heavier star and at -0.3 from the lighter one.
    M.SatHeavierX = M.SatX + M.LighterFraction * M.PairX;
    M.SatHeavierY = M.SatY + M.LighterFraction * M.PairY;
    M.SatLighterX = M.SatHeavierX - M.PairX;
    M.SatLighterY = M.SatHeavierY - M.PairY;
}

void PrintedFigure::WhiteFill() {
    sheet_.FillStyle = tk::FillStyle::Solid;
    sheet_.FillColor = kWhite;
}

void PrintedFigure::PrintTwoCircles(Integer X, Integer Y, Integer r) {
    WhiteFill();
    // The larger circle comes first, since each is filled with white and would cover a smaller one
    // drawn before it. The fill also hides the curves underneath.
    sheet_.Circle(X, Y, r, kBlack);
    sheet_.Circle(X, Y, r - 2, kBlack);
}

void PrintedFigure::PrintInitialFigure() {
    if (Frame == FigureFrame::None) return;
    tk::Canvas& p = sheet_;
    UpdateRelativePositions();
    M.SatHeavierVX = M.SatVX + M.LighterFraction * M.PairVX;
    M.SatHeavierVY = M.SatVY + M.LighterFraction * M.PairVY;
    const double v2 = M.PrimaryVelocity * M.PrimaryVelocity;
    // The stars start at unit distance, so the semi-major axis follows from the speed alone, which
    // needs v2 below 2. With v2 = 1.2 it is 1.25 and e0 is 0.2, and 1.25 * (1 - 0.2) gives back
    // the distance 1. A speed below 1 makes e0 negative: the start is then the farthest point.
    M.PairSemiMajor = 1 / (2 - v2);
    const double e0 = v2 - 1;

    PlacePrintedBodies();
    p.DrawMode = tk::DrawMode::Copy;
    p.DrawWidth = 1;
    p.DrawStyle = tk::DrawStyle::Solid;

    // The body at rest is the origin of the axes and of the line to the planet.
    Integer X0 = PrintHeavierX, Y0 = PrintHeavierY;
    if (Frame == FigureFrame::Com) X0 = PrintComX, Y0 = PrintComY;
    if (Frame == FigureFrame::Lighter) X0 = PrintLighterX, Y0 = PrintLighterY;

    // Axes through the body at rest, across the whole box.
    p.Line(Box.Left, Y0, double(Box.Left) + double(Box.Width), Y0, kBlack);
    p.Line(X0, Box.Top, X0, double(Box.Top) + double(Box.Height), kBlack);

    p.DrawStyle = tk::DrawStyle::Dash;
    // Without the transparent fill the dashed circle would blot out the axes just drawn.
    p.FillStyle = tk::FillStyle::Transparent;
    if (M.MassRatio < 0.25)
        CircleInBox(p, PrintLighterX, PrintLighterY, M.InfluenceFactor * double(FigureScale),
                    Box, kBlack);
    p.Line(X0, Y0, PrintPlanetX, PrintPlanetY, kBlack);
    p.DrawStyle = tk::DrawStyle::Solid;
    p.FillStyle = tk::FillStyle::Solid;

    switch (Frame) {
    case FigureFrame::Heavier:
        PrintKeplerOrbit(M.PairSemiMajor, e0, PrintHeavierX, PrintHeavierY);
        break;
    case FigureFrame::Com:
        // Each star's ellipse is the pair's orbit reduced by the other star's share of the mass.
        // The negated e0 turns the heavier star's ellipse round, because the two stars stand on
        // opposite sides of the centre.
        PrintKeplerOrbit(M.PairSemiMajor * M.HeavierFraction, e0, PrintComX, PrintComY);
        PrintKeplerOrbit(M.PairSemiMajor * M.LighterFraction, -e0, PrintComX, PrintComY);
        break;
    case FigureFrame::Lighter:
        PrintKeplerOrbit(M.PairSemiMajor, -e0, PrintLighterX, PrintLighterY);
        break;
    case FigureFrame::None: break;
    }
    // The start's osculating orbit is drawn whatever the option says.
    PrintOsculatingOrbitNow();

    p.DrawWidth = 1;
    // The symbols come after all curves so that their white discs cover the line ends.
    PrintStarSymbol(PrintHeavierX, PrintHeavierY, HeavierSymbolPx, 3);
    PrintTwoCircles(PrintPlanetX, PrintPlanetY, PlanetDiscPx);
    PrintTwoCircles(PrintLighterX, PrintLighterY, LighterDiscPx);
}

void PrintedFigure::PrintOsculatingOrbitNow() {
    switch (Frame) {
    case FigureFrame::Heavier: {
        M.SatHeavierVX = M.SatVX + M.LighterFraction * M.PairVX;
        M.SatHeavierVY = M.SatVY + M.LighterFraction * M.PairVY;
        // Dividing the velocity by the root of the star's share reduces the problem to a
        // gravitational parameter of 1, as EllipseElements needs it.
        const double k = std::sqrt(M.HeavierFraction);
        sheet_.DrawWidth = 1;
        PrintOsculatingOrbit(PrintHeavierX, PrintHeavierY, M.SatHeavierX, M.SatHeavierY,
                             M.SatHeavierVX / k, M.SatHeavierVY / k);
        break;
    }
    case FigureFrame::Lighter:
        // A very small share is left out, which also keeps the root used as divisor away from
        // zero.
        if (M.LighterFraction > 0.01) {
            const double k = std::sqrt(M.LighterFraction);
            sheet_.DrawWidth = 1;
            PrintOsculatingOrbit(PrintLighterX, PrintLighterY, M.SatLighterX, M.SatLighterY,
                                 (M.SatVX - M.HeavierFraction * M.PairVX) / k,
                                 (M.SatVY - M.HeavierFraction * M.PairVY) / k);
        }
        break;
    case FigureFrame::Com:
    case FigureFrame::None: break;
    }
}

void PrintedFigure::PrintKeplerOrbit(double a, double e, double X, double Y) {
    tk::Canvas& p = sheet_;
    // The semi-latus rectum a(1 - e * e), the same for e and -e; the sign only decides whether
    // theta = 0 is the nearest or the farthest point. That point lies on the data's +y axis as
    // seen from the focus (X, Y).
    const double pp = (1 + e) * (a * (1 - e));
    auto point = [&](double theta) {
        const double r = pp / (1 + e * std::cos(theta));
        const Pt q = Map(X, Y, r * std::sin(theta), r * std::cos(theta));
        return Pt{double(tk::CInt(q.x)), double(tk::CInt(q.y))};
    };
    p.DrawWidth = 1;
    WhiteFill();
    double theta = 0;
    Pt q = point(theta);
    p.PSet(q.x, q.y, kBlack);
    for (int i = 0; i < kOrbitChords; ++i) {
        theta = theta + kOrbitStep;
        q = point(theta);
        p.LineTo(q.x, q.y, kBlack);
    }
}

void PrintedFigure::PrintStarSymbol(Integer X, Integer Y, Integer R, Integer w) {
    tk::Canvas& p = sheet_;
    const long x = X, y = Y, r = R;
    // The slanting rays go from c to b in both directions, which makes them about as long as the
    // straight ones. For R = 20, b is 28 and c is 14, so they reach from about 20 to 40 pixels
    // from the centre.
    const long b = tk::CInt(1.4 * double(R));
    const long c = tk::CInt(0.5 * double(b));
    p.DrawWidth = w;
    p.Line(x - 2 * r, y, x - r, y, kBlack);
    p.Line(x, y - 2 * r, x, y - r, kBlack);
    p.Line(x + 2 * r, y, x + r, y, kBlack);
    p.Line(x, y + 2 * r, x, y + r, kBlack);
    if (w > 1) p.DrawWidth = w - 1;
    p.Line(x - b, y - b, x - c, y - c, kBlack);
    p.Line(x - b, y + b, x - c, y + c, kBlack);
    p.Line(x + b, y - b, x + c, y - c, kBlack);
    p.Line(x + b, y + b, x + c, y + c, kBlack);
    p.DrawWidth = 1;
    WhiteFill();
    // The circles shrink from one to the next, as each white fill covers what lies inside it. R =
    // 20 and w = 3 give radii 23, 21, 20 and 18, and the inner ends of the rays disappear below
    // them.
    if (w > 1) {
        p.Circle(x, y, r + w, kBlack);
        p.Circle(x, y, r + 1, kBlack);
    }
    p.Circle(x, y, r, kBlack);
    p.Circle(x, y, r - 2, kBlack);
}

bool PrintedFigure::PrintOsculatingOrbit(double X, double Y, double x, double y, double vx,
                                         double vy) {
    tk::Canvas& pic = sheet_;
    const double s = double(FigureScale);
    const bool same = DataPortrait == FigurePortrait;

    // Clip box round the focus from the centre-of-mass extents.
    double left, right, top, bottom;
    if (same) {
        // The extents are laid round the star at (X, Y) with 5 percent to spare. A maximum of 1.5
        // at a scale of 180 puts the right side 283.5 pixels from it.
        left = X + 1.05 * double(M.ComFrameMinX) * s;
        right = X + 1.05 * double(M.ComFrameMaxX) * s;
        top = Y - 1.05 * double(M.ComFrameMaxY) * s;
        bottom = Y - 1.05 * double(M.ComFrameMinY) * s;
    } else {
        // Turned, the largest y lies at the left and the largest x at the top. The input is turned
        // as well, so the drawing below serves both layouts.
        left = X - 1.05 * double(M.ComFrameMaxY) * s;
        right = X - 1.05 * double(M.ComFrameMinY) * s;
        top = Y - 1.05 * double(M.ComFrameMaxX) * s;
        bottom = Y - 1.05 * double(M.ComFrameMinX) * s;
        const double tx = x, tvx = vx;
        x = -y;
        y = tx;
        vx = -vy;
        vy = tvx;
    }
    auto inside = [&](const Pt& q) {
        return q.x > left && q.x < right && q.y > top && q.y < bottom;
    };

    // A planet at the focus, at rest, escaping or on a very wide orbit: none.
    orv::OrbitElements el;
    if (!orv::EllipseElements(x, y, vx, vy, el) || el.A > 10) return false;
    const double sigma = el.sigma, phi = el.phi, e = el.e, omega = el.omega;
    const double Q = el.Q, P = el.P, p = el.p;

    auto at = [&](double rho, double alpha) {
        return Pt{X + rho * s * std::sin(alpha), Y - rho * s * std::cos(alpha)};
    };

    pic.DrawMode = tk::DrawMode::Copy;
    pic.DrawStyle = tk::DrawStyle::Solid;
    pic.DrawWidth = 1;
    pic.ForeColor = kBlack;
    WhiteFill();

    Pt prev = at(p / (1 + e * std::cos(omega)), phi);
    // The planet's disc goes down before the curve, so its white fill cannot cover any of the
    // chords.
    pic.Circle(prev.x, prev.y, PlanetDiscPx, kBlack);
    for (int i = 1; i <= kOrbitChords; ++i) {
        const double psi = -sigma * i * kOrbitStep;
        const Pt next = at(p / (1 + e * std::cos(psi + omega)), phi + psi);
        // A chord is drawn only if both its ends are in the clip box, so the curve may leave it
        // and come back; the chord that crosses the edge is left out.
        if (inside(prev) && inside(next)) pic.Line(prev.x, prev.y, next.x, next.y, kBlack);
        prev = next;
    }

    const Pt peri = at(P, phi - omega), apo = at(Q, phi - omega + tk::Pi);
    // The major axis is drawn whole or not at all, unlike the curve.
    if (inside(peri) && inside(apo)) pic.Line(peri.x, peri.y, apo.x, apo.y, kBlack);
    const Pt focus = at(Q - P, phi - omega + tk::Pi);
    if (inside(focus)) pic.Circle(focus.x, focus.y, 0.55 * double(PlanetDiscPx), kBlack);
    return true;
}

void PrintedFigure::PrintFigureTick() {
    if (Frame == FigureFrame::None) {
        // Clearing PrintingActive reports that no further tick will be drawn; the other endings
        // below do the same.
        M.PrintingActive = false;
        return;
    }
    // The figure holds the TargetTick ticks up to the Print command, as many
    // as the trajectory file has lines.
    if (M.TickCount >= M.TargetTick) {
        M.PrintingActive = false;
        return;
    }
    tk::Canvas& p = sheet_;
    M.TickCount = M.TickCount + 1;
    M.IntegrateTick();

    // The old pixels must be saved before PlacePrintedBodies overwrites them, as they are where
    // this tick's line pieces begin.
    const Integer oldPlanetX = PrintPlanetX, oldPlanetY = PrintPlanetY;
    const Integer oldLighterX = PrintLighterX, oldLighterY = PrintLighterY;
    const Integer oldHeavierX = PrintHeavierX, oldHeavierY = PrintHeavierY;
    UpdateRelativePositions();
    PlacePrintedBodies();
    ++TicksDrawn;

    p.DrawMode = tk::DrawMode::Copy;
    p.DrawStyle = tk::DrawStyle::Solid;
    p.DrawWidth = Box.LineThickness;
    p.Line(oldPlanetX, oldPlanetY, PrintPlanetX, PrintPlanetY, kBlack);

    // The stars' paths, for the first revolution only, one pixel thicker.
    p.DrawWidth = Box.LineThickness + 1;
    if (M.YearCount == 0) {
        // The body at rest has no path, so each frame leaves out its own star.
        if (Frame != FigureFrame::Lighter)
            p.Line(oldLighterX, oldLighterY, PrintLighterX, PrintLighterY, kBlack);
        if (Frame != FigureFrame::Heavier)
            p.Line(oldHeavierX, oldHeavierY, PrintHeavierX, PrintHeavierY, kBlack);
    }

    // The pieces up to the collision are already on the sheet; the tick's marks and progress
    // report are skipped.
    if (M.HitLighter || M.HitHeavier) {
        if (M.SoundsOn) tk::Beep();
        M.PrintingActive = false;
        return;
    }

    // The orbit of the screen's first Go: the tick count alone names it.
    if (M.OsculatingOrbitOn && M.OsculTick != 0 && M.TickCount == M.OsculTick)
        PrintOsculatingOrbitNow();

    // At least 1, because a zero would break the remainder below.
    const Long perMonth = std::max<Long>(1, M.TicksPerMonth);
    if (M.TickCount % perMonth == 0) {
        if (M.MarksPerRevolution != 0) {
            p.DrawWidth = 1;
            UpdateRelativePositions();
            PlacePrintedBodies();
            // Drawn before the symbols, whose white discs then cover its ends.
            if (Frame == FigureFrame::Com)
                p.Line(PrintHeavierX, PrintHeavierY, PrintLighterX, PrintLighterY, kBlack);
            if (M.YearCount == 0) {
                if (Frame != FigureFrame::Lighter)
                    PrintTwoCircles(PrintLighterX, PrintLighterY, LighterDiscPx);
                if (Frame != FigureFrame::Heavier)
                    PrintStarSymbol(PrintHeavierX, PrintHeavierY, HeavierSymbolPx, 3);
            }
            PrintTwoCircles(PrintPlanetX, PrintPlanetY, PlanetDiscPx);
        }
        // The months are counted even with marks off, since the stars' paths depend on YearCount.
        // With 50 ticks a month and 12 months a year, tick 600 starts year 1; its own mark still
        // shows the stars, because the count moves on only after the drawing.
        if (M.MonthCount < M.MonthsPerYear - 1) {
            M.MonthCount = Integer(M.MonthCount + 1);
        } else if (M.YearCount <= M.TargetYear) {
            M.YearCount = M.YearCount + 1;
            M.MonthCount = 0;
        }
    }

    // A target of 5000 ticks reports every 500. Short runs round down to a step of 1, and the
    // limit of ten then matters: 14 ticks would otherwise give 14 reports.
    const Long every = std::max<Long>(1, tk::CLng(0.1 * double(M.TargetTick)));
    if (M.TickCount % every == 0) {
        if (TenthsReported < 10) {
            ++TenthsReported;
            if (OnProgress) OnProgress();
        }
        // Waiting events are handled here, between complete ticks, so other handlers may run
        // before the next call.
        tk::DoEvents();
    }
}

void PrintedFigure::PrintFinalSymbols() {
    if (Frame == FigureFrame::None) return;
    tk::Canvas& p = sheet_;
    // The positions are worked out again from the module's state, so the symbols stand where the
    // last tick left the bodies.
    UpdateRelativePositions();
    PlacePrintedBodies();
    p.DrawMode = tk::DrawMode::Copy;
    p.DrawStyle = tk::DrawStyle::Solid;
    p.DrawWidth = 1;
    // The star at rest is not repeated, as PrintInitialFigure has already put its symbol at the
    // same pixel.
    if (Frame != FigureFrame::Heavier)
        PrintStarSymbol(PrintHeavierX, PrintHeavierY, HeavierSymbolPx, 3);
    if (Frame == FigureFrame::Com)
        p.Line(PrintHeavierX, PrintHeavierY, PrintLighterX, PrintLighterY, kBlack);
    if (Frame != FigureFrame::Lighter) PrintTwoCircles(PrintLighterX, PrintLighterY, LighterDiscPx);
    PrintTwoCircles(PrintPlanetX, PrintPlanetY, PlanetDiscPx);
}

}  // namespace twinsun
