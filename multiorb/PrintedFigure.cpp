// The printed figure: the re-run with the screen's step function and step
// counts, the start and end snapshots, traces, merges, time marks, progress.
#include "multiorb/PrintedFigure.h"

#include <algorithm>
#include <cmath>

#include "multiorb/OrbitCurves.h"
#include "multiorb/RunRules.h"
#include "toolkit/platform.h"

namespace multiorb {

namespace {

constexpr Color kBlack = 0x000000;
constexpr Color kWhite = 0xFFFFFF;
const char* const kFrameFont = "Times New Roman";

// Copies the first n elements, or the whole vector when it holds fewer, so the copy can come out
// shorter than n but never reads past the end.
template <class T>
std::vector<T> FirstOf(const std::vector<T>& v, size_t n) {
    return std::vector<T>(v.begin(), v.begin() + std::min(n, v.size()));
}

// Erases element k and moves the later ones down by one. An index outside the vector changes
// nothing.
template <class T>
void Drop(std::vector<T>& v, int k) {
    if (k >= 0 && size_t(k) < v.size()) v.erase(v.begin() + k);
}

}  // namespace

RunSystem RunSystemOf(const MULTIORB& M) {
    // Index 0 is the star and the planets start at 1, so 3 planets need 4 entries. A negative
    // count is taken as 0 and still leaves the star's entry.
    const size_t n = size_t(std::max<Integer>(M.InitialPlanetCount, 0)) + 1;
    return {.planets = M.InitialPlanetCount,
            .starRadius = M.StarRadius,
            .pairPeriod = M.PairPeriod,
            .monthsPerYear = M.MonthsPerYear,
            .mass = FirstOf(M.InitialBodyMass, n),
            .radius = FirstOf(M.InitialBodyRadius, n),
            .distance = FirstOf(M.PlanetDistance, n),
            .position = FirstOf(M.PlanetPosition, n),
            .velocity = FirstOf(M.PlanetVelocity, n),
            .direction = FirstOf(M.PlanetDirection, n)};
}

// Everything is copied by value, the step log included, so the re-run can overwrite the module's
// counts and bodies without changing the request it is following.
PrintRequest RecordPrintRequest(const MULTIORB& M) {
    return {.FrameCode = M.FrameCode,
            .TargetYear = M.TargetYear,
            .TargetMonth = M.TargetMonth,
            .TargetTick = M.TargetTick,
            .ViewScalePerPixel = M.ViewScalePerPixel,
            .ViewOriginXFraction = M.ViewOriginXFraction,
            .ViewOriginYFraction = M.ViewOriginYFraction,
            .StepChanges = M.StepChanges,
            .System = RunSystemOf(M)};
}

std::string PrintHeadingText(Integer planets) {
    return "Multiorb (" + std::to_string(planets) + " planets)";
}

std::string PrintCaptionText(Integer frameCode) {
    switch (frameCode) {
        case 1: return "Fig. 1  Orbits of planets in the heliocentric reference frame";
        case 3: return "Fig. 1  Orbits of planets in the inertial center-of-mass reference frame";
        case 5: return "Fig. 1  Orbits of planets in the geocentric reference frame";
        default: return "";
    }
}

// The screen's step counts are read here, before ApplyStepChanges overwrites them in the module
// during the re-run; ResetRun depends on these two copies.
PrintedFigure::PrintedFigure(MULTIORB& module, tk::Canvas& sheet, PrintRequest request)
    : M(module), sheet_(sheet), request_(std::move(request)),
      screenTicksPerMonth_(module.TicksPerMonth), screenSubsteps_(module.SubstepsPerTick) {}

// Both sides are strict. FitPrintScale puts the left and top limits one pixel outside the figure
// to make up for it: with the left edge at 100 and a width of 400 the limits are 99 and 500, so x
// = 100 is inside and x = 500 is not.
bool PrintedFigure::Inside(Single x, Single y) const {
    return PrintClipLeft < x && x < PrintClipRight && PrintClipTop < y && y < PrintClipBottom;
}

// The count is below the initial one only after a merge; without one the arrays are still complete
// and nothing is done.
void PrintedFigure::RestoreMergedBodies() {
    if (M.PlanetCount < M.InitialPlanetCount) M.RestoreRunBodies();
}

// One entry per body with the star at 0. Resizing keeps the entries already there, so the
// positions of the step before survive the call that ToPrinterCoordinates makes at each step.
void PrintedFigure::SizePrintArrays() {
    const size_t n = size_t(std::max<Integer>(M.PlanetCount, 0)) + 1;
    for (auto* v : {&PrintX, &PrintY, &PrintPrevX, &PrintPrevY}) v->resize(n);
    PrintDiscRadius.resize(n);
}

void PrintedFigure::RestartRun() {
    M.ComputeInitialState();
    SizePrintArrays();
    // Back to the start of the log, so the changes logged for the starting tick are in force
    // before the first step is taken.
    nextChange_ = 0;
    stepsDrawn_ = 0;
    ApplyStepChanges(false);
}

// The counts in force from the display step after each logged tick: a
// Change Step between two steps, a merge's change before that step's mark.
void PrintedFigure::ApplyStepChanges(bool afterMerge) {
    const Long t = M.TickCount;
    const auto& log = request_.StepChanges;
    while (nextChange_ < log.size()) {
        const MULTIORB::StepChange& c = log[nextChange_];
        // A merge and a Change Step may be logged at the same tick. With both at tick 40, the call
        // after the merge in step 40 applies only the merge's counts, before the mark is tested;
        // the Change Step waits for the call that opens the next step, where tick <= 40 holds. The
        // log has to be in tick order, since the loop stops at the first entry not yet due.
        const bool due = afterMerge
                             ? c.tick < t || (c.tick == t && c.cause == MULTIORB::StepCause::Merge)
                             : c.tick <= t;
        if (!due) break;
        M.TicksPerMonth = c.ticksPerMonth;
        M.SubstepsPerTick = c.substepsPerTick;
        M.ComputeTimeStep();
        ++nextChange_;
    }
}

void PrintedFigure::FitPrintScale(const orv::FigurePage& box, Integer progressBoxWidth) {
    Box = box;
    const Long W = box.FigureWidthPx, H = box.FigureHeightPx;
    FigurePortrait = H >= W;
    // The shorter side sets the scale, as one factor for both axes, so circles stay round: 0.005
    // per pixel on a 2000 by 3000 figure gives 10 printer pixels per AU.
    const Long D = FigurePortrait ? W : H;
    FigureScale = Single(request_.ViewScalePerPixel * Single(D));
    // The origin keeps its relative place in the picture: a fraction of 0.5 with the left edge at
    // 100 and a width of 400 gives 300.
    PrintOriginX = Single(Single(box.FigureLeftPx) + request_.ViewOriginXFraction * Single(W));
    PrintOriginY = Single(Single(box.FigureTopPx) + request_.ViewOriginYFraction * Single(H));
    const Single cx = Single(box.FigureLeftPx + 0.5 * W), cy = Single(box.FigureTopPx + 0.5 * H);
    PrintClipRight = tk::CInt(cx + 0.5 * W);
    PrintClipBottom = tk::CInt(cy + H / 2.0);
    PrintClipLeft = tk::CInt(cx - W / 2.0 - 1);
    PrintClipTop = tk::CInt(cy - H / 2.0 - 1);

    SizePrintArrays();
    // A reference into the array: the clamped value below is stored as the star's radius and is
    // also the base for the planets' radii and the rays.
    Integer& star = PrintDiscRadius[0];
    star = tk::CInt(4 * std::sqrt(M.BodyRadius[0]) * FigureScale);
    // Held to 20 to 40 pixels whatever the scale: a radius of 1 at scale 8 gives 32, at scale 20
    // it would be 80 and becomes 40.
    star = std::min<Integer>(std::max<Integer>(star, 20), 40);
    for (int i = 1; i <= M.PlanetCount; ++i) {
        const double R = M.BodyRadius[i], m = M.BodyMass[i];
        // Planets are sized against the star's printed disc: R = 0.01 beside a star of 32 gives 3
        // * 0.1 * 32 = 9.6, so 10.
        Integer r = tk::CInt(3 * std::sqrt(R) * star);
        // A heavy body with a small radius is sized by its mass instead: m = 0.25 beside a star of
        // 32 gives 16. The limits of 7 and 20 below apply to both cases.
        if (m > 0.1 && R < 0.5) r = tk::CInt(std::sqrt(m) * star);
        PrintDiscRadius[i] = std::min<Integer>(std::max<Integer>(r, 7), 20);
    }
    // For a star of 30 this gives 60, 42 and 21. The last two are offsets along both x and y, so
    // the diagonal rays run from about 59 to 30 pixels from the centre, nearly the same span as
    // the axis rays.
    PrintRayReach = Integer(2 * star);
    PrintRayOuter = tk::CInt(1.4 * star);
    PrintRayInner = tk::CInt(0.5 * PrintRayOuter);

    // A Print with no motion has no steps to share the bar: the first fills it.
    ProgressBoxWidth = progressBoxWidth;
    // The bar's share of one tick: a box 600 wide and 300 ticks give 2 per step.
    ProgressIncrement = Single(Single(progressBoxWidth) / Single(std::max<Long>(1, request_.TargetTick)));
    ProgressTotal = 0;
    LastPercentShown = 0;
}

// Moves the bodies into the requested frame and then onto the sheet. Frame 1 measures from the
// star, frame 5 from planet 1, and any other code uses the module's own coordinates. The
// heliocentric positions stored on the way are read again by PrintSystemSnapshot, so this has to
// run before it.
void PrintedFigure::ToPrinterCoordinates() {
    const int n = M.PlanetCount;
    SizePrintArrays();
    for (int i = 0; i <= n; ++i) {
        double x = M.BodyX[i], y = M.BodyY[i];
        if (request_.FrameCode == 1) {
            M.HelioX[i] = Single(M.BodyX[i] - M.BodyX[0]);
            M.HelioY[i] = Single(M.BodyY[i] - M.BodyY[0]);
            x = M.HelioX[i], y = M.HelioY[i];
        } else if (request_.FrameCode == 5) {
            // Without planet 1 the frame has no origin: the last positions stay.
            if (n >= 1) {
                M.GeoX[i] = Single(M.BodyX[i] - M.BodyX[1]);
                M.GeoY[i] = Single(M.BodyY[i] - M.BodyY[1]);
            }
            x = M.GeoX[i], y = M.GeoY[i];
        }
        // The old position is saved before it is overwritten; the pair forms the segment
        // PrintSegment draws. A second call without a step in between makes both ends equal.
        PrintPrevX[i] = PrintX[i];
        PrintPrevY[i] = PrintY[i];
        PrintX[i] = Single(PrintOriginX + x * FigureScale);
        // Printer y grows downward, hence the minus sign.
        PrintY[i] = Single(PrintOriginY - y * FigureScale);
    }
}

void PrintedFigure::PrintBodyCircles(int body) {
    sheet_.Circle(PrintX[body], PrintY[body], PrintDiscRadius[body], kBlack);
    if (Box.LineThickness > 0)
        sheet_.Circle(PrintX[body], PrintY[body], PrintDiscRadius[body] - 2, kBlack);
}

// Drawn from back to front: the axes, the conic orbits, the star, then the planets. The discs are
// filled white, so each hides the lines beneath it. Positions must already have been set by
// ToPrinterCoordinates.
void PrintedFigure::PrintSystemSnapshot() {
    tk::Canvas& c = sheet_;
    const Long W = Box.FigureWidthPx, H = Box.FigureHeightPx;
    c.DrawMode = tk::DrawMode::Copy;
    c.DrawWidth = 1;
    c.DrawStyle = tk::DrawStyle::Solid;
    c.FillStyle = tk::FillStyle::Solid;
    c.FillColor = kWhite;
    c.Line(Box.FigureLeftPx, PrintOriginY, Box.FigureLeftPx + W, PrintOriginY, kBlack);
    c.Line(PrintOriginX, Box.FigureTopPx, PrintOriginX, Box.FigureTopPx + H, kBlack);

    const int n = M.PlanetCount;
    // The geocentric frame gets no conics, because the star is not at rest at its origin.
    if (M.OsculatingOrbitOn && request_.FrameCode != 5) {
        const double m0 = M.BodyMass[0];
        for (int i = 1; i <= n; ++i) {
            const double m = M.BodyMass[i];
            if (request_.FrameCode == 3) {
                // About the centre of mass the planet moves as if a mass of m0^3 / (m0 + m)^2 sat
                // there, and f is one over the root of that. With m0 = 1 and m = 0.1 the mass is
                // about 0.826 and f is 1.1.
                const Single f = Single((1 + m / m0) / std::sqrt(m0));
                PrintConicOrbit(PrintOriginX, PrintOriginY, Single(M.BodyX[i]),
                                Single(M.BodyY[i]), M.BodyVX[i] * f, M.BodyVY[i] * f);
            } else {
                M.HelioInitVX[i] = M.BodyVX[i] - M.BodyVX[0];
                M.HelioInitVY[i] = M.BodyVY[i] - M.BodyVY[0];
                // Relative to the star the attracting mass is the sum of both: m0 = 1 and m = 0.21
                // give q = 1.1.
                const Single q = Single(std::sqrt(m0 + m));
                PrintConicOrbit(PrintOriginX, PrintOriginY, M.HelioX[i], M.HelioY[i],
                                M.HelioInitVX[i] / q, M.HelioInitVY[i] / q);
            }
        }
    }
    PrintCentralStar(PrintX[0], PrintY[0], 2);
    for (int i = 1; i <= n; ++i)
        if (Inside(PrintX[i], PrintY[i])) PrintBodyCircles(i);
}

void PrintedFigure::PrintCentralStar(Single x, Single y, Integer ring) {
    tk::Canvas& c = sheet_;
    const double R = PrintDiscRadius[0], a = PrintRayReach, o = PrintRayOuter,
                 i = PrintRayInner;
    c.DrawWidth = 3;
    // The axis rays end at the disc's edge, so their inner ends meet the outline drawn afterwards.
    c.Line(x - a, y, x - R, y, kBlack);
    c.Line(x, y - a, x, y - R, kBlack);
    c.Line(x + a, y, x + R, y, kBlack);
    c.Line(x, y + a, x, y + R, kBlack);
    c.DrawWidth = 2;
    c.Line(x - o, y - o, x - i, y - i, kBlack);
    c.Line(x + o, y - o, x + i, y - i, kBlack);
    c.Line(x + o, y + o, x + i, y + i, kBlack);
    c.Line(x - o, y + o, x - i, y + i, kBlack);
    // The rays leave a wide pen; the outlines need one pixel to stay apart.
    c.DrawWidth = 1;
    c.FillStyle = tk::FillStyle::Solid;
    c.FillColor = kWhite;
    if (ring > 1) {
        c.Circle(x, y, R - ring, kBlack);
        c.Circle(x, y, R + 1, kBlack);
    }
    c.Circle(x, y, R, kBlack);
    c.Circle(x, y, R - 3, kBlack);
}

void PrintedFigure::PrintConicOrbit(Single x0, Single y0, Single x, Single y, double vx,
                                    double vy) {
    sheet_.DrawWidth = 1;
    sheet_.FillStyle = tk::FillStyle::Solid;
    sheet_.FillColor = kWhite;
    // The empty focus is sized from planet 1, or from the star when no planet is left.
    const Integer focus = PrintDiscRadius.size() > 1 ? PrintDiscRadius[1] : PrintDiscRadius[0];
    ConicPicture paper{sheet_, x0, y0, FigureScale, double(Box.FigureWidthPx),
                       double(Box.FigureHeightPx), {}};
    // The same box and the same strict comparisons as Inside, so orbits and traces end at the same
    // border.
    paper.clip = ConicClip{double(PrintClipLeft), double(PrintClipTop), double(PrintClipRight),
                           double(PrintClipBottom)};
    // The snapshot draws the planets itself, as circles, after the orbits.
    paper.plotPoint = false;
    paper.focusRadius = tk::CInt(0.4 * focus);
    DrawConicOrbit(paper, kPrintConic, {kBlack, kBlack, kWhite}, x, y, vx, vy);
}

void PrintedFigure::PrintSegment(int body, int width) {
    // A segment with either end outside is left out whole rather than cut at the border.
    if (!Inside(PrintPrevX[body], PrintPrevY[body]) || !Inside(PrintX[body], PrintY[body])) return;
    sheet_.DrawWidth = width;
    sheet_.Line(PrintPrevX[body], PrintPrevY[body], PrintX[body], PrintY[body], kBlack);
}

// Body k disappears into body j. The order matters: the circle, the radius and the colours need
// k's entries, so they come before AbsorbCollidedBody and the removal of k from the print arrays.
bool PrintedFigure::MergeOnPaper() {
    const int j = M.CollisionFirst, k = M.CollisionSecond;
    // Kept in a local because the flag is cleared before the closing test uses it.
    const bool star = M.StarCollision;
    if (M.SoundsOn && OnBeep) OnBeep();
    sheet_.DrawWidth = 1;
    if (Inside(PrintPrevX[k], PrintPrevY[k]) && Inside(PrintX[k], PrintY[k]))
        sheet_.Circle(PrintX[k], PrintY[k], PrintDiscRadius[k] - 2, kBlack);
    // The survivor as on the screen: a planet takes the heavier one's radius
    // (and printed circle); the star keeps its own.
    if (j > 0 && M.BodyMass[j] < M.BodyMass[k]) PrintDiscRadius[j] = PrintDiscRadius[k];
    // No radius arrays are passed, since the printed radius was settled just above.
    TakeHeavierIdentity(M, j, k, {});
    M.AbsorbCollidedBody();
    // Taking k out of every print array keeps their indices in step with the module's bodies.
    for (auto* v : {&PrintX, &PrintY, &PrintPrevX, &PrintPrevY}) Drop(*v, k);
    Drop(PrintDiscRadius, k);
    // Left set, these would make the next step look like another merge.
    M.PlanetCollision = M.StarCollision = false;
    // The screen's run ended here: the last planet lost, or the origin of
    // the geocentric frame.
    return MergeMessage(star, M.PlanetCount, star && k == 1 && request_.FrameCode == 5).stops;
}

void PrintedFigure::CountMark(bool merged) {
    // Only whole months count. The lower bound of 1 keeps the remainder from dividing by zero.
    if (M.TickCount % std::max<Long>(1, M.TicksPerMonth) != 0) return;
    if (M.MarksPerRevolution != 0 && !merged) {
        sheet_.DrawWidth = 1;
        for (int i = 0; i <= M.PlanetCount; ++i)
            if (Inside(PrintX[i], PrintY[i])) PrintBodyCircles(i);
    }
    // Months run from 0 to MonthsPerYear - 1: with 12 months, the mark after month 11 sets 0 and
    // adds a year, but never beyond the target year.
    if (M.MonthCount < M.MonthsPerYear - 1) {
        ++M.MonthCount;
    } else {
        if (M.YearCount < request_.TargetYear) ++M.YearCount;
        M.MonthCount = 0;
    }
    // Ends the run one mark past the target month: for 2 years and 3 months, at month 4 of year 2.
    // When the target is the last month of a year the count wraps to 0 first, and the tick test in
    // PrintTrajectoryStep ends the run instead.
    if (M.YearCount == request_.TargetYear && M.MonthCount == request_.TargetMonth + 1)
        M.PrintingActive = false;
}

void PrintedFigure::AdvanceProgress() {
    ProgressTotal = Single(ProgressTotal + ProgressIncrement);
    const Single width = Single(std::max<Integer>(1, ProgressBoxWidth));
    const Integer p = tk::CInt(ProgressTotal / width * 100);
    // Reports only multiples of 5 not yet shown. With 600 pixels and 2 per step, 5 per cent comes
    // at step 15; with just three steps the values are 33, 67 and 100, and only 100 is reported.
    if (p % 5 != 0 || p <= LastPercentShown) return;
    LastPercentShown = p;
    if (OnProgress) OnProgress(ProgressTotal, p);
    tk::DoEvents();
}

void PrintedFigure::PrintTrajectoryStep() {
    if (M.TickCount == 0) LastPercentShown = 0;
    // Before the tick is counted, so a change logged at tick 40 already governs the step from 40
    // to 41.
    ApplyStepChanges(false);
    ++M.TickCount;
    ++stepsDrawn_;
    M.IntegrateDisplayStep();
    ToPrinterCoordinates();

    const Integer lt = Box.LineThickness;
    const int n = M.PlanetCount;
    // The star is traced only where it can move, outside the heliocentric frame; planet 1 likewise
    // is not traced in the geocentric frame, where it is the origin. A companion of at least half
    // the star's mass gets the star's thicker line.
    if (request_.FrameCode > 1) PrintSegment(0, lt + 1);
    if (n >= 1 && request_.FrameCode < 5) PrintSegment(1, lt);
    for (int i = 2; i <= n; ++i)
        PrintSegment(i, M.BodyMass[i] >= 0.5 * M.BodyMass[0] ? lt + 1 : lt);

    // A merge still counts its mark and the step toward the end, as on the
    // screen: the end snapshot is the screen's at Print.
    const bool merged = M.PlanetCollision || M.StarCollision;
    if (merged) {
        if (MergeOnPaper()) {
            M.PrintingActive = false;
            return;
        }
        // The merge's new TicksPerMonth must be in force before CountMark, which decides by it
        // whether this tick is a mark.
        ApplyStepChanges(true);
    }
    CountMark(merged);
    if (!M.PrintingActive) return;
    AdvanceProgress();
    // The tick limit ends the run even when no mark falls on the target.
    if (M.TickCount >= request_.TargetTick) M.PrintingActive = false;
}

void PrintedFigure::PrintFinalSnapshot() {
    // Positions are taken afresh from the bodies as the run left them, including a merge in the
    // last step.
    ToPrinterCoordinates();
    PrintSystemSnapshot();
    sheet_.DrawWidth = 1;
    // Last, because restoring earlier would bring merged planets back into the end snapshot.
    RestoreMergedBodies();
}

void PrintedFigure::PrintFigureFrame() {
    tk::Canvas& c = sheet_;
    c.SetFont({kFrameFont, 10, false, false});
    // A solid fill would paint the box over the finished figure.
    c.FillStyle = tk::FillStyle::Transparent;
    c.DrawWidth = std::max(1, c.DrawWidth);
    c.Line(Box.FigureLeftPx, Box.FigureTopPx, Box.FigureLeftPx + Box.FigureWidthPx,
           Box.FigureTopPx + Box.FigureHeightPx, kBlack, tk::BoxMode::Box);
    c.FillStyle = tk::FillStyle::Solid;
}

// Bodies and counts go back before ComputeInitialState, so the start is computed for the full
// system with the screen's own step.
void PrintedFigure::ResetRun() {
    RestoreMergedBodies();
    M.TicksPerMonth = screenTicksPerMonth_;
    M.SubstepsPerTick = screenSubsteps_;
    M.ComputeTimeStep();
    M.ComputeInitialState();
}

}  // namespace multiorb
