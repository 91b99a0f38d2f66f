// ballistic's runs: the set-up of a launch and of a simultaneous run, the
// timer's ticks, the head mover, time and landing marks, the clock hand,
// the Go and Restart buttons, the signal pictures and the mode switches.
#include <algorithm>
#include <cmath>

#include "ballistic/BallisticScene.h"
#include "shared/suite/Suite.h"
#include "toolkit/platform.h"

namespace ballistic {

namespace {

constexpr double Pi = tk::Pi;

// A run can blow up to infinity or to no number at all, and such a position has no pixel. The
// drawing methods test with this and leave the last good head where it is.
bool Finite(double a, double b) { return std::isfinite(a) && std::isfinite(b); }

}  // namespace

// ---- read-out and clock ---------------------------------------------------------------

std::string BallisticScene::TimeText() const {
    // Elapsed time is kept in the shown unit, low-orbit periods or days, because TimeIncrement
    // already carries the conversion. 1.5 periods reads "1.500".
    if (M.NaturalUnits) return tk::Format(ElapsedTime, "#0.000");
    return orv::ClockText(ElapsedTime);
}

void BallisticScene::ShowTime() { Win().ShowTime(TimeText()); }

void BallisticScene::DrawClockHand() {
    tk::Canvas& pic = Picture1;
    pic.DrawMode = tk::DrawMode::Copy;
    pic.DrawStyle = tk::DrawStyle::Solid;
    pic.DrawWidth = 1;
    // Index 1 holds the hand's previous end and index 0 the present one. The old hand is painted
    // over in the sky's colour first; the other way round it would cut into the new hand near the
    // dial's centre.
    pic.Line(DialX, DialY, ClockEndX[1], ClockEndY[1], SkyColor);
    pic.Line(DialX, DialY, ClockEndX[0], ClockEndY[0], ClockColor);
}

void BallisticScene::MoveClockHand() {
    ClockEndX[1] = ClockEndX[0];
    ClockEndY[1] = ClockEndY[0];
    // The angle runs clockwise from the top, and picture y grows downward: angle 0 ends at DialY -
    // DialRadius and Pi / 2 at DialX + DialRadius.
    ClockEndX[0] = tk::CInt(DialX + std::sin(ClockAngle) * DialRadius);
    ClockEndY[0] = tk::CInt(DialY - std::cos(ClockAngle) * DialRadius);
    DrawClockHand();
}

// ---- set-ups --------------------------------------------------------------------------------

void BallisticScene::LoadState(const LaunchState& st) {
    x = st.x;
    y = st.y;
    vx = st.vx;
    vy = st.vy;
    // StepWithDrag scales the drag by the speed of the previous step, so s has to match the loaded
    // velocity before the first step.
    r = std::sqrt(x * x + y * y);
    s = std::sqrt(vx * vx + vy * vy);
}

void BallisticScene::InitLaunch() {
    BallisticWindows& win = Win();
    win.SetGoCaption(Running ? "&Pause" : M.CurrentLaunch < 2 ? "&Start" : "&Next");
    RedimRunTables();
    // Row 0 of the table is no launch, so the count must stay below the table's size. On an early
    // return the rest of the last set-up stays in force.
    if (M.LaunchCount < 1 || std::size_t(M.LaunchCount) >= M.Launch.size()) return;
    if (M.CurrentLaunch < 1 || M.CurrentLaunch > M.LaunchCount) M.CurrentLaunch = 1;
    const int i = M.CurrentLaunch;
    const LaunchRow& row = M.Launch[std::size_t(i)];

    // A head left from a launch that was set up before goes first.
    if (HeadShown[0]) {
        // A head is drawn by inverting pixels and wiped by drawing it again at the same place in
        // the same style. This has to happen before the new position, radii and fill are set
        // below, or a ghost would remain.
        XorHead(Picture1, HeadX[0][0], HeadY[0][0], MainHead());
        HeadShown[0] = 0;
    }
    if (ZoomHeadShown && PictureZoom) XorHead(*PictureZoom, ZoomHeadX[0], ZoomHeadY[0], ZoomHead());
    ZoomHeadShown = false;

    const LaunchState st = InitialLaunchState(row, SceneUpright);
    u = st.u;
    T = row.Period;
    r0 = st.r0;
    Step.k = row.Drag;
    Step.H = M.AtmosphereHeight;
    Step.DragCutoff = M.DragCutoff;
    const StepRules rules = SequentialStepRules(M, i, MinPeriod);
    StepsPerPeriod = rules.StepsPerPeriod;
    // The step size goes in through SetStepSize, which also renews the half step and half square;
    // setting dt alone would leave the stepper with stale ones.
    Step.SetStepSize(rules.dt);
    M.MaxSteps = rules.MaxSteps;
    StepsPerSegment = rules.StepsPerSegment;
    TimeIncrement = rules.TimeIncrement;
    ClockIncrement = rules.ClockIncrement;

    ElapsedTime = 0;
    M.StepCount = 0;
    MarkStepCount = 0;
    ClockAngle = 0;

    LoadState(st);
    StartSpeed[0] = s == 0 ? 0.1f : Single(s);

    // The hand goes back to the top. Its last end is kept in index 1, so that DrawClockHand can
    // wipe the hand of the run before.
    ClockEndX[1] = ClockEndX[0];
    ClockEndY[1] = ClockEndY[0];
    ClockEndX[0] = tk::CInt(DialX);
    ClockEndY[0] = tk::CInt(DialY - DialRadius);

    HeadX[0][0] = PixelX(x);
    HeadY[0][0] = PixelY(y);
    if (M.BrightHead) {
        InnerHeadRadius = tk::CInt(0.85 * HeadRadius);
        ZoomInnerRadius = tk::CInt(0.85 * ZoomHeadRadius);
    } else {
        InnerHeadRadius = Integer(HeadRadius - 1);
        ZoomInnerRadius = Integer(ZoomHeadRadius - 1);
    }
    HeadFill = M.BrightHead ? BrightHeadFill : DimHeadFill;

    tk::Canvas& pic = Picture1;
    pic.DrawMode = tk::DrawMode::Copy;
    pic.DrawStyle = tk::DrawStyle::Solid;
    pic.DrawWidth = 1;
    pic.Line(X0, Y0, HeadX[0][0], HeadY[0][0], BackgroundCurveColor);
    // Index 0 is where the head stands and index 1 where the next trace piece begins. They start
    // out equal and part when a time mark moves the head between two redraws.
    HeadX[0][1] = HeadX[0][0];
    HeadY[0][1] = HeadY[0][0];

    if (M.ZoomShown) win.Zoom();
    DrawClockHand();
    // Five colours go round, so launches 1 and 6 share one.
    TraceColor = TraceColors[std::size_t(M.CurrentLaunch % 5)];

    if (PrintingOn()) {
        tk::Canvas& P = *PrinterSheet;
        PrinterPoint(x, y, PrinterHeadX[0], PrinterHeadY[0]);
        PrinterHeadX[1] = PrinterHeadX[0];
        PrinterHeadY[1] = PrinterHeadY[0];
        P.DrawMode = tk::DrawMode::Copy;
        P.DrawWidth = 1;
        P.DrawStyle = tk::DrawStyle::Dash;
        if (InsideFigure(PrinterX0, PrinterY0))
            P.Line(PrinterX0, PrinterY0, PrinterHeadX[0], PrinterHeadY[0], PaperColor);
        P.DrawStyle = tk::DrawStyle::Solid;
        P.DrawWidth = M.LineThickness;
        Disc(P, PrinterHeadX[0], PrinterHeadY[0], PrinterHeadRadius, PaperFill, PaperColor);
    }
}

void BallisticScene::InitSimultaneousRun() {
    BallisticWindows& win = Win();
    win.SetGoCaption(Running ? "&Pause" : "&Start");
    win.SetRestartCaption("&Restart");
    RedimRunTables();
    // Row 0 is no launch, so a table of size 21 serves at most 20. The smaller bound keeps every
    // loop below inside the table.
    const int n = std::min<int>(M.LaunchCount, int(M.Launch.size()) - 1);
    for (int j = 1; j <= n; ++j)
        if (HeadShown[std::size_t(j)]) {
            XorHead(Picture1, HeadX[std::size_t(j)][0], HeadY[std::size_t(j)][0], MainHead());
            HeadShown[std::size_t(j)] = 0;
        }
    FinishedCount = 0;

    const StepRules rules = SimultaneousStepRules(M, MaxPeriod, MinPeriod, StopRadius);
    StepsPerPeriod = rules.StepsPerPeriod;
    Step.SetStepSize(rules.dt);
    Step.H = M.AtmosphereHeight;
    Step.DragCutoff = M.DragCutoff;
    // Only a family run brings a limit of its own; any other simultaneous run leaves the module's
    // present limit alone.
    if (rules.MaxStepsSet) M.MaxSteps = rules.MaxSteps;
    StepsPerSegment = rules.StepsPerSegment;
    TimeIncrement = rules.TimeIncrement;
    ClockIncrement = rules.ClockIncrement;
    ElapsedTime = 0;
    MarkStepCount = 0;
    M.StepCount = 0;
    ClockAngle = 0;

    for (int j = 1; j <= n; ++j) {
        const std::size_t k = std::size_t(j);
        const LaunchState st = InitialLaunchState(M.Launch[k], SceneUpright);
        X[k] = st.x;
        Y[k] = st.y;
        VX[k] = st.vx;
        VY[k] = st.vy;
        // The radius it was set at: from the surface, x and y can round to
        // just below 1, which is neither flying nor landed.
        R[k] = st.r0;
        S[k] = std::sqrt(st.vx * st.vx + st.vy * st.vy);
        StartSpeed[k] = S[k] == 0 ? 0.6f : Single(S[k]);
        // Flying reads both Finished and R, so both are set before the test that follows; a flag
        // left from the last run would rule the launch out.
        Finished[k] = 0;
        // One that cannot fly all the same is done at once.
        if (!Flying(j)) {
            Finished[k] = 1;
            ++FinishedCount;
        }
        HeadX[k][0] = HeadX[k][1] = PixelX(X[k]);
        HeadY[k][0] = HeadY[k][1] = PixelY(Y[k]);
    }
    ClockEndX[1] = ClockEndX[0];
    ClockEndY[1] = ClockEndY[0];
    ClockEndX[0] = tk::CInt(DialX);
    ClockEndY[0] = tk::CInt(DialY - DialRadius);
    DrawClockHand();
    InnerHeadRadius = M.BrightHead ? tk::CInt(0.75 * HeadRadius) : Integer(HeadRadius - 1);
    HeadFill = M.BrightHead ? BrightHeadFill : DimHeadFill;

    tk::Canvas& pic = Picture1;
    pic.DrawMode = tk::DrawMode::Copy;
    pic.DrawStyle = tk::DrawStyle::Solid;
    pic.DrawWidth = 1;
    for (int j = 1; j <= n; ++j) {
        const std::size_t k = std::size_t(j);
        // The start line and the arrow both begin at the head's centre, so the disc is drawn last
        // and covers their ends.
        pic.Line(X0, Y0, HeadX[k][0], HeadY[k][0], BackgroundCurveColor);
        if (StartSpeed[k] > 0.25)
            CopyArrow(pic, HeadX[k][0], HeadY[k][0], HeadX[k][0] + VX[k] * ArrowScale,
                      HeadY[k][0] - VY[k] * ArrowScale, ArrowHeadLength, ArrowHalfWidth,
                      ArrowColor);
        Disc(pic, HeadX[k][0], HeadY[k][0], HeadRadius, MarkFill, PictureForeColor);
    }
}

// ---- the timer ----------------------------------------------------------------------------------

void BallisticScene::Timer1_Timer() {
    // Pausing clears Running and does not stop the timer here, so ticks that still arrive must do
    // nothing.
    if (!Running) return;
    if (M.SequentialLaunch)
        TickSequential();
    else
        TickSimultaneous();
    tk::DoEvents();
}

void BallisticScene::TickSequential() {
    // Both values are read afresh at each tick, so an atmosphere changed in the module acts on a
    // launch already under way.
    Step.H = M.AtmosphereHeight;
    Step.DragCutoff = M.DragCutoff;
    bool ended = false;
    // A tick makes three segments and moves the head after each: with StepsPerSegment 4 that is 12
    // steps and three redraws. The ended flag carries a stop in the inner loop out to this one.
    for (int segment = 0; segment < 3 && !ended; ++segment) {
        for (int j = 0; j < StepsPerSegment; ++j) {
            // The limit is tested before a step is made, so a run never goes past MaxSteps.
            // StepCount goes back to 0, which marks the launch as over and not paused.
            if (M.StepCount >= M.MaxSteps) {
                M.StepCount = 0;
                Running = false;
                ended = true;
                break;
            }
            ++M.StepCount;
            ++MarkStepCount;
            Step.StepWithDrag(x, y, vx, vy, r, s);
            // Landed, escaped, or no longer a number.
            if (r <= 1 || !(Single(r) <= StopRadius)) {
                if (SoundsOn) tk::Beep();
                M.StepCount = 0;
                Running = false;
                // The break skips the redraw at the end of the segment, so the head is brought to
                // its last point here, before EndOfLaunch puts the landing mark there.
                MoveHead();
                // The launch ended somewhere within this step, so only part of it is counted: an
                // increment of 0.0035 adds 0.001.
                ElapsedTime = ElapsedTime + TimeIncrement / 3.5;
                ended = true;
                break;
            }
            ElapsedTime = ElapsedTime + TimeIncrement;
            ClockAngle = ClockAngle + ClockIncrement;
            MoveClockHand();
            // The count starts again even while marks are switched off, so marks switched on in
            // mid-flight still fall on whole periods, or whole hours in SI.
            if (MarkStepCount == StepsPerPeriod) {
                if (M.TimeMarksOn) TimeMark();
                MarkStepCount = 0;
            }
            M.WriteDataLine(x, y, vx, vy);
        }
        if (ended) break;
        MoveHead();
    }
    if (ended && M.StepCount == 0) EndOfLaunch();
    ShowTime();
}

void BallisticScene::MoveHead() {
    if (!Finite(x, y)) return;
    tk::Canvas& pic = Picture1;
    const Integer nx = PixelX(x), ny = PixelY(y);
    // The old head goes off before the trace is drawn and the new one goes on after it. A trace
    // painted across an inverted head would change its pixels, and the second inversion could not
    // restore them.
    if (HeadShown[0]) XorHead(pic, HeadX[0][0], HeadY[0][0], MainHead());
    if (TracesOn) {
        pic.DrawMode = tk::DrawMode::Copy;
        pic.DrawStyle = tk::DrawStyle::Solid;
        pic.DrawWidth = CurveWidth;
        pic.Line(HeadX[0][1], HeadY[0][1], nx, ny, TraceColor);
        pic.DrawWidth = 1;
    }
    // The next trace piece starts where this one ends.
    HeadX[0][0] = HeadX[0][1] = nx;
    HeadY[0][0] = HeadY[0][1] = ny;
    XorHead(pic, nx, ny, MainHead());
    HeadShown[0] = 1;

    // The zoom window repeats these steps with its own positions and its own shown flag, since it
    // can be opened or closed in the middle of a launch.
    if (ZoomOn()) {
        tk::Canvas& z = *PictureZoom;
        const Long zx = ZoomPixelX(x);
        const Long zy = ZoomPixelY(y);
        if (ZoomHeadShown) XorHead(z, ZoomHeadX[0], ZoomHeadY[0], ZoomHead());
        if (TracesOn) {
            z.DrawMode = tk::DrawMode::Copy;
            z.DrawStyle = tk::DrawStyle::Solid;
            z.DrawWidth = CurveWidth;
            z.Line(ZoomHeadX[1], ZoomHeadY[1], zx, zy, TraceColor);
            z.DrawWidth = 1;
        }
        ZoomHeadX[0] = ZoomHeadX[1] = zx;
        ZoomHeadY[0] = ZoomHeadY[1] = zy;
        XorHead(z, zx, zy, ZoomHead());
        ZoomHeadShown = true;
    }

    if (PrintingOn()) {
        // The printer's last point moves on even when nothing is printed. A piece with either end
        // outside the figure is left out whole, and the curve resumes from the right point once it
        // is back inside.
        PrinterHeadX[1] = PrinterHeadX[0];
        PrinterHeadY[1] = PrinterHeadY[0];
        PrinterPoint(x, y, PrinterHeadX[0], PrinterHeadY[0]);
        if (InsideFigure(PrinterHeadX[1], PrinterHeadY[1]) &&
            InsideFigure(PrinterHeadX[0], PrinterHeadY[0])) {
            tk::Canvas& P = *PrinterSheet;
            P.DrawMode = tk::DrawMode::Copy;
            P.DrawStyle = tk::DrawStyle::Solid;
            P.DrawWidth = M.LineThickness;
            P.Line(PrinterHeadX[1], PrinterHeadY[1], PrinterHeadX[0], PrinterHeadY[0], PaperColor);
        }
    }
}

void BallisticScene::TimeMark() {
    if (!Finite(x, y)) return;
    if (PrintingOn()) {
        Single px, py;
        PrinterPoint(x, y, px, py);
        if (InsideFigure(px, py)) {
            tk::Canvas& P = *PrinterSheet;
            // The mark's border is drawn thinner than the curve, 3 for a thickness of 5 and never
            // under 1. The width is put back afterwards because the sheet's pen is shared.
            P.DrawWidth = M.LineThickness > 2 ? M.LineThickness - 2 : 1;
            Disc(P, px, py, PrinterHeadRadius, PaperFill, PaperColor);
            P.DrawWidth = M.LineThickness;
        }
    }
    TimeMarkOf(0);
    if (ZoomOn()) {
        tk::Canvas& z = *PictureZoom;
        if (ZoomHeadShown) XorHead(z, ZoomHeadX[0], ZoomHeadY[0], ZoomHead());
        ZoomHeadX[0] = ZoomPixelX(x);
        ZoomHeadY[0] = ZoomPixelY(y);
        Disc(z, ZoomHeadX[0], ZoomHeadY[0], ZoomHeadRadius, MarkFill, PictureForeColor);
        XorHead(z, ZoomHeadX[0], ZoomHeadY[0], ZoomHead());
        ZoomHeadShown = true;
    }
}

// The mark on screen of row j (0: the sequential launch): the head moves to
// the present point over a mark disc.
void BallisticScene::TimeMarkOf(int j) {
    const std::size_t k = std::size_t(j);
    const double px = j == 0 ? x : X[k], py = j == 0 ? y : Y[k];
    if (!Finite(px, py)) return;
    tk::Canvas& pic = Picture1;
    if (HeadShown[k]) XorHead(pic, HeadX[k][0], HeadY[k][0], MainHead());
    // Only index 0 moves. Index 1 still holds the end of the last trace piece, so the next piece
    // is drawn from there and leaves no gap at the mark.
    HeadX[k][0] = PixelX(px);
    HeadY[k][0] = PixelY(py);
    Disc(pic, HeadX[k][0], HeadY[k][0], HeadRadius, MarkFill, PictureForeColor);
    XorHead(pic, HeadX[k][0], HeadY[k][0], MainHead());
    HeadShown[k] = 1;
}

void BallisticScene::LandingMark(int j) {
    const std::size_t k = std::size_t(j);
    tk::Canvas& pic = Picture1;
    if (HeadShown[k]) XorHead(pic, HeadX[k][0], HeadY[k][0], MainHead());
    HeadShown[k] = 0;
    // The mark goes where the head last stood, so a caller moves the head to the landing point
    // first. It is painted, not inverted, and stays on the picture with no head shown.
    Disc(pic, HeadX[k][0], HeadY[k][0], HeadRadius, DimHeadFill, HeadBorderColor);
}

void BallisticScene::EndOfLaunch() {
    // The marks come first: with AutoLaunchOn the call at the end sets up the next launch, which
    // overwrites the head positions used here.
    LandingMark(0);
    if (ZoomOn()) {
        tk::Canvas& z = *PictureZoom;
        if (ZoomHeadShown) XorHead(z, ZoomHeadX[0], ZoomHeadY[0], ZoomHead());
        ZoomHeadShown = false;
        Disc(z, ZoomHeadX[0], ZoomHeadY[0], ZoomHeadRadius, DimHeadFill, HeadBorderColor);
    }
    if (PrintingOn() && InsideFigure(PrinterHeadX[0], PrinterHeadY[0]))
        Disc(*PrinterSheet, PrinterHeadX[0], PrinterHeadY[0], PrinterHeadRadius, PaperFill,
             PaperColor);
    M.WriteDataBreak();
    BallisticWindows& win = Win();
    win.SetRestartCaption("&Restart");
    win.SetGoCaption("&Next");
    // After the last launch the count wraps: with three launches, 3 becomes 4 and then 1.
    M.CurrentLaunch = Integer(M.CurrentLaunch + 1);
    if (M.CurrentLaunch > M.LaunchCount) M.CurrentLaunch = 1;
    if (AutoLaunchOn) Command_Go_Click();
}

bool BallisticScene::Flying(int j) const {
    const std::size_t k = std::size_t(j);
    // A radius of exactly 1 counts as flying, so a launch can start from the surface, while after
    // a step the tick takes 1 as landed. A radius that is not a number passes both range tests;
    // such a row is stopped by Finished, which the tick sets.
    return !Finished[k] && !(R[k] < 1) && !(Single(R[k]) > StopRadius);
}

void BallisticScene::TickSimultaneous() {
    const int n = std::min<int>(M.LaunchCount, int(M.Launch.size()) - 1);
    Step.H = M.AtmosphereHeight;
    Step.DragCutoff = M.DragCutoff;
    tk::Canvas& pic = Picture1;
    const auto endRun = [&] {
        if (SoundsOn) tk::Beep();
        // Running is cleared first because the new set-up chooses the Go caption by it, and the
        // time is shown before that set-up puts it back to zero.
        Running = false;
        ShowTime();
        InitSimultaneousRun();
    };
    if (FinishedCount >= n) {  // none of them could fly
        endRun();
        return;
    }
    for (int segment = 0; segment < 3; ++segment) {
        for (int step = 0; step < StepsPerSegment; ++step) {
            ++M.StepCount;
            ++MarkStepCount;
            for (int j = 1; j <= n; ++j) {
                const std::size_t k = std::size_t(j);
                TraceColor = TraceColors[k % 5];
                if (!Flying(j)) continue;
                // One stepper serves all rows. The drag coefficient is the launch's own and is
                // loaded before each step; the atmosphere's height and cutoff are common to them.
                Step.k = M.Launch[k].Drag;
                Step.StepWithDrag(X[k], Y[k], VX[k], VY[k], R[k], S[k]);
                if (R[k] <= 1 || !(Single(R[k]) <= StopRadius)) {
                    Finished[k] = 1;
                    ++FinishedCount;
                    // The old head is wiped at its old place before the position changes. Without
                    // a finite point the landing mark goes to the last place drawn.
                    if (Finite(X[k], Y[k])) {
                        if (HeadShown[k]) XorHead(pic, HeadX[k][0], HeadY[k][0], MainHead());
                        HeadShown[k] = 0;
                        HeadX[k][0] = PixelX(X[k]);
                        HeadY[k][0] = PixelY(Y[k]);
                    }
                    LandingMark(j);
                    if (FinishedCount >= n) {
                        endRun();
                        // The tables have just been filled for a new run, so going on with these
                        // loops would step launches that nobody started.
                        return;
                    }
                }
            }
            ElapsedTime = ElapsedTime + TimeIncrement;
            ClockAngle = ClockAngle + ClockIncrement;
            // A family without air stops after one period with StepCount left at MaxSteps. The
            // break leaves only the step loop, so the last positions are still drawn below before
            // the tick ends.
            if (M.FamilyMode && M.AtmosphereHeight == 0 && M.StepCount >= M.MaxSteps) {
                Running = false;
                Win().SetGoCaption("&Go");
                break;
            }
            if (MarkStepCount == StepsPerPeriod) {
                MarkStepCount = 0;
                if (M.TimeMarksOn)
                    for (int j = 1; j <= n; ++j)
                        if (Flying(j)) TimeMarkOf(j);
            }
        }

        // Here the hand moves once per segment, while the sequential tick moves it at every step.
        MoveClockHand();
        // Every head off, the traces, every head on: no copy pen under a head.
        for (int j = 1; j <= n; ++j) {
            const std::size_t k = std::size_t(j);
            if (Flying(j) && HeadShown[k]) {
                XorHead(pic, HeadX[k][0], HeadY[k][0], MainHead());
                HeadShown[k] = 0;
            }
        }
        for (int j = 1; j <= n; ++j) {
            const std::size_t k = std::size_t(j);
            if (!Flying(j) || !Finite(X[k], Y[k])) continue;
            const Integer nx = PixelX(X[k]), ny = PixelY(Y[k]);
            if (TracesOn) {
                pic.DrawMode = tk::DrawMode::Copy;
                pic.DrawStyle = tk::DrawStyle::Solid;
                pic.DrawWidth = CurveWidth;
                pic.Line(HeadX[k][1], HeadY[k][1], nx, ny, TraceColors[k % 5]);
                pic.DrawWidth = 1;
            }
            HeadX[k][0] = HeadX[k][1] = nx;
            HeadY[k][0] = HeadY[k][1] = ny;
        }
        for (int j = 1; j <= n; ++j) {
            const std::size_t k = std::size_t(j);
            if (!Flying(j)) continue;
            XorHead(pic, HeadX[k][0], HeadY[k][0], MainHead());
            HeadShown[k] = 1;
        }
        if (!Running) break;
    }
    ShowTime();
}

// ---- Go and Restart -------------------------------------------------------------------------------

void BallisticScene::DrawStartOfLaunch() {
    tk::Canvas& pic = Picture1;
    const double hx = HeadX[0][0], hy = HeadY[0][0];
    // This relies on InitLaunch having just set the head's pixels and the velocity. Arrow and
    // curve come before the disc, which covers their ends, and the inverted head goes on last.
    // Picture y grows downward, hence the minus on vy.
    CopyArrow(pic, hx, hy, hx + vx * ArrowScale, hy - vy * ArrowScale, ArrowHeadLength,
              ArrowHalfWidth, ArrowColor);
    if (M.ShowPredicted) DrawPredictedCurve(M.CurrentLaunch);
    Disc(pic, hx, hy, HeadRadius, SkyColor, HeadBorderColor);
    XorHead(pic, hx, hy, MainHead());
    HeadShown[0] = 1;

    if (ZoomOn()) {
        tk::Canvas& z = *PictureZoom;
        ZoomHeadX[0] = ZoomHeadX[1] = ZoomPixelX(x);
        ZoomHeadY[0] = ZoomHeadY[1] = ZoomPixelY(y);
        const double zx = ZoomHeadX[0], zy = ZoomHeadY[0];
        CopyArrow(z, zx, zy, zx + vx * ArrowScale, zy - vy * ArrowScale, ArrowHeadLength,
                  ArrowHalfWidth, ArrowColor);
        Disc(z, zx, zy, ZoomHeadRadius, SkyColor, HeadBorderColor);
        XorHead(z, zx, zy, ZoomHead());
        ZoomHeadShown = true;
    }

    if (PrintingOn()) {
        tk::Canvas& P = *PrinterSheet;
        // The arrow's direction on paper follows the paper's mapping.
        Single tipX, tipY;
        // The arrow's length is worked out in model units and then mapped like any other point: 50
        // / 100 gives 0.5, so a speed of 1 puts the tip half an earth's radius away. A scale of
        // zero gives an arrow of no length instead of a division by zero.
        const double k = PrinterScale != 0 ? PrinterArrowScale / PrinterScale : 0;
        PrinterPoint(x + vx * k, y + vy * k, tipX, tipY);
        P.DrawWidth = M.LineThickness;
        CopyArrow(P, PrinterHeadX[0], PrinterHeadY[0], tipX, tipY, PrinterArrowHeadLength,
                  PrinterArrowHalfWidth, PaperColor);
        Disc(P, PrinterHeadX[0], PrinterHeadY[0], PrinterHeadRadius, PaperFill, PaperColor);
        P.PSet(PrinterHeadX[0], PrinterHeadY[0], PaperColor);
    }
}

void BallisticScene::Command_Go_Click() {
    if (!M.SequentialLaunch) {
        GoSimultaneous();
        return;
    }
    BallisticWindows& win = Win();
    if (M.ZoomShown) win.EnableZoomMenu(true);
    if (win.PanelVisible()) {
        win.HidePanel();
        AutoScaleLayout();
        if (M.ZoomShown) win.FitZoomScale();
        DrawBackground();
        // With the panel gone the call starts again from the top, now to launch. The test keeps it
        // from calling itself without end should the panel still be visible.
        if (!win.PanelVisible()) Command_Go_Click();
        return;
    }
    if (Running) {
        win.SetRestartCaption("&Restart");
        win.SetGoCaption("&Go");
        // StepCount is left as it stands. That is how the next Go tells a paused launch, which
        // resumes, from a count of 0, which is set up from the start.
        Running = false;
        ShowTime();
        if (M.ShowPredicted) DrawPredictedCurve(M.CurrentLaunch);
        return;
    }
    if (M.StepCount != 0) {
        if (win.IsMaximized() && M.ShowPredicted) DrawPredictedCurve(M.CurrentLaunch);
    } else {
        InitLaunch();
        MarkStepCount = 0;
        // A start at 0.125 or slower gets no arrow, predicted curve or head here; its head first
        // appears with the first MoveHead.
        if (u > 0.125) DrawStartOfLaunch();
    }
    win.SetRestartCaption("&Next");
    win.SetGoCaption("&Pause");
    Running = true;
    win.SetTimerEnabled(true);
}

void BallisticScene::GoSimultaneous() {
    BallisticWindows& win = Win();
    if (Running) {
        win.SetGoCaption("&Go");
        Running = false;
        ShowTime();
        return;
    }
    if (win.PanelVisible()) {
        win.HidePanel();
        AutoScaleLayout();
        DrawBackground();
        if (!win.PanelVisible()) Command_Go_Click();
        return;
    }
    // Unlike the sequential branch, this one makes no set-up before it starts: it runs on the
    // tables as they were last filled.
    win.SetGoCaption("&Pause");
    if (ElapsedTime == 0) DrawClockHand();
    if (M.StepCount == 0) {
        const int n = std::min<int>(M.LaunchCount, int(HeadShown.size()) - 1);
        for (int j = 1; j <= n; ++j) {
            const std::size_t k = std::size_t(j);
            // Drawing a head that is already on would wipe it, so those are skipped, as are
            // launches that were finished at set-up.
            if (HeadShown[k] || Finished[k]) continue;
            XorHead(Picture1, HeadX[k][0], HeadY[k][0], MainHead());
            HeadShown[k] = 1;
        }
    }
    // A family stopped after its period has StepCount at the limit. Counting from 0 again lets it
    // fly another period from where it stands instead of stopping after one step.
    if (M.StepCount >= M.MaxSteps) M.StepCount = 0;
    Running = true;
    win.SetTimerEnabled(true);
}

void BallisticScene::Command_Restart_Click() {
    BallisticWindows& win = Win();
    RedimRunTables();
    // A data file still open after Write data was unticked is closed there too.
    if ((M.PrintingActive || M.WriteDataFile || M.DataFile) && !win.PrintDialogVisible())
        win.ShowPrintLink();
    ElapsedTime = 0;
    if (M.SequentialLaunch) {
        if (M.ZoomShown) win.EnableZoomMenu(true);
        if (win.PanelVisible()) {
            win.HidePanel();
            AutoScaleLayout();
            if (M.ZoomShown) win.FitZoomScale();
        } else if (Running) {
            // "&Next": the next launch at once.
            Running = false;
            // The zero count makes Command_Go_Click set up the next launch instead of resuming
            // this one. The return skips DrawBackground, so the traces drawn so far stay on the
            // picture.
            M.StepCount = 0;
            M.CurrentLaunch = Integer(M.CurrentLaunch + 1);
            if (M.CurrentLaunch > M.LaunchCount) M.CurrentLaunch = 1;
            Command_Go_Click();
            return;
        } else {
            M.CurrentLaunch = 1;
        }
    } else {
        if (win.PanelVisible()) win.HidePanel();
        Running = false;
    }
    DrawBackground();
}

// ---- signals and switches --------------------------------------------------------------------------

void BallisticScene::Picture2_GotFocus() {
    BallisticWindows& win = Win();
    RedimRunTables();
    win.HidePanel();
    Running = false;
    M.CurrentLaunch = 1;
    win.MirrorOptionChecks();
    win.EnableRescale(!M.AutoScaling);
    win.EnableZoomMenu(M.SequentialLaunch);
    // The cutoff lies ten atmosphere heights up: a height of 0.02 gives 1.2. The air there has
    // thinned to e^-10, about 0.00005 of its density at the surface. It must be renewed whenever
    // the height changes.
    M.DragCutoff = 1 + 10 * M.AtmosphereHeight;
    AutoScaleLayout();
    if (M.ZoomShown) win.FitZoomScale();
    DrawBackground();
    if (M.StartedWithArgument && M.SequentialLaunch && !M.PrintingActive) win.Zoom();
    win.SetGoCaption("&Start");
}

void BallisticScene::Picture3_GotFocus() {
    // The flag swallows a single focus event and clears itself, so the next one opens the zoom
    // again.
    if (M.ZoomSuppress) {
        M.ZoomSuppress = false;
        return;
    }
    if (M.SequentialLaunch) Win().Zoom();
}

void BallisticScene::Mnu_Simultaneous_Click() {
    BallisticWindows& win = Win();
    Running = false;
    M.SequentialLaunch = !M.SequentialLaunch;
    if (M.SequentialLaunch) {
        M.CurrentLaunch = 1;
        win.EnableZoomMenu(true);
    } else {
        // The zoom follows a single launch, so it is closed before the simultaneous set-up.
        // Running was cleared above, so the set-up shows the Start caption.
        M.ZoomShown = false;
        win.EnableZoomMenu(false);
        win.HideZoomWindow();
    }
    win.MirrorOptionChecks();
    if (M.SequentialLaunch)
        InitLaunch();
    else
        InitSimultaneousRun();
    if (AutoLaunchOn) Command_Go_Click();
}

void BallisticScene::Check_Sequential_Click(bool value) {
    BallisticWindows& win = Win();
    // Only the mode and its menus change here. Unlike the menu command, this makes no set-up; the
    // panel's Ok does that for the mode then chosen.
    M.SequentialLaunch = value;
    win.MirrorOptionChecks();
    if (value) {
        win.EnableZoomMenu(true);
    } else {
        M.ZoomShown = false;
        win.EnableZoomMenu(false);
        win.HideZoomWindow();
    }
}

void BallisticScene::Mnu_BrightHead_Click() {
    tk::Canvas& pic = Picture1;
    auto redraw = [&] {
        if (M.SequentialLaunch) {
            if (HeadShown[0]) XorHead(pic, HeadX[0][0], HeadY[0][0], MainHead());
            if (ZoomHeadShown && PictureZoom)
                XorHead(*PictureZoom, ZoomHeadX[0], ZoomHeadY[0], ZoomHead());
        } else {
            // Row 0 is the sequential launch's head, so the simultaneous rows begin at 1. The
            // shown flags stay as they are, because each head wiped by the first redraw is put
            // back by the second.
            for (std::size_t k = 1; k < HeadShown.size(); ++k)
                if (HeadShown[k]) XorHead(pic, HeadX[k][0], HeadY[k][0], MainHead());
        }
    };
    redraw();  // off with the old style
    M.BrightHead = !M.BrightHead;
    if (M.BrightHead) {
        HeadFill = BrightHeadFill;
        InnerHeadRadius = tk::CInt(0.85 * HeadRadius);
        ZoomInnerRadius = tk::CInt(0.85 * ZoomHeadRadius);
    } else {
        HeadFill = DimHeadFill;
        InnerHeadRadius = Integer(HeadRadius - 1);
        ZoomInnerRadius = Integer(ZoomHeadRadius - 1);
    }
    redraw();  // on with the new one
    Win().MirrorOptionChecks();
}

}  // namespace ballistic
