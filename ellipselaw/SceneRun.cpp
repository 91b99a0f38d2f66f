// ellipselaw's run: the start of a run, the orbit step, the timer's ticks of
// the three kinds with markers, the mirrored second pass of the open orbits,
// the data line and the end of a run.
#include <cmath>

#include "ellipselaw/EllipselawScene.h"
#include "toolkit/platform.h"

namespace ellipselaw {

void EllipselawScene::InitRun() {
    MarkerCount = 0;
    TickInInterval = 0;
    ComputeElements();
    FirstPass = true;
    ComputeGeometry();
    // Only AdvanceEllipseTick draws on the sheet, so the open orbits need no printer scale here.
    if (PrintingOn() && MotionKind == Ellipse) ComputePrinterGeometry();
    DrawStarField();
    DrawStaticScene();
    Integer px, py;
    PlanetPixel(px, py);
    Head.Fill(px, py);
    MarkerFigure(true);
    if (PredictedCurveOn) DrawPredictedCurve();
    StepsPerCall = 300;
    // The divisions mirror the nesting of the ticks, so MarkerLimit intervals together cover Span.
    // Change a count and the step adapts, but StepsPerCall has to be set before this line.
    Orbit.SetStepSize(Span / MarkerLimit / TicksPerInterval / CallsPerTick / StepsPerCall);
    tk::DoEvents();
}

bool EllipselawScene::StepOrbit() { return Orbit.Steps(StepsPerCall); }

void EllipselawScene::AdvanceTick() {
    switch (MotionKind) {
        case Parabola: AdvanceParabolaTick(); break;
        case Hyperbola: AdvanceHyperbolaTick(); break;
        default: AdvanceEllipseTick(); break;
    }
}

void EllipselawScene::AdvanceEllipseTick() {
    // Each interval takes TicksPerInterval moving ticks and one more tick for its marker. With 12
    // markers and 5 ticks, 12 * 6 = 72 ticks complete the orbit and the 73rd calls EndOfRun.
    if (MarkerCount < MarkerLimit && TickInInterval < TicksPerInterval) {
        ++TickInInterval;
        for (int i = 0; i < CallsPerTick; ++i) {
            StepOrbit();
            if (PrintingOn()) {
                tk::Canvas& P = *PrinterSheet;
                const Integer nx = tk::CInt(PrinterSunX + Orbit.x * PrinterScale);
                const Integer ny = tk::CInt(PrinterSunY - Orbit.y * PrinterScale);
                P.DrawMode = tk::DrawMode::Copy;
                P.DrawStyle = tk::DrawStyle::Solid;
                P.DrawWidth = M.LineThickness;
                P.Line(PrinterPlanetX, PrinterPlanetY, nx, ny, PaperColor);
                P.DrawWidth = 1;
                // The end of this segment becomes the start of the next, which keeps the printed
                // curve unbroken.
                PrinterPlanetX = nx;
                PrinterPlanetY = ny;
            }
            const double r = Orbit.Distance;
            // The two focal distances of an ellipse add up to its major axis, so the second
            // follows by subtraction.
            M.WriteDataLine(Orbit.x, Orbit.y, r, 2 * double(a) - r);
            AdvanceHead();
        }
        CurveSegment();
        tk::DoEvents();
    } else if (MarkerCount < MarkerLimit) {
        TickInInterval = 0;
        ++MarkerCount;
        // Measured from the point (0, -2(a - 1)): for a = 2.5 that is 3 units below the origin.
        r2 = Single(std::hypot(Orbit.x, Orbit.y + 2 * (double(a) - 1)));
        MarkerFigure(false);
    } else {
        EndOfRun();
    }
}

void EllipselawScene::AdvanceParabolaTick() { OpenOrbitTick(); }
void EllipselawScene::AdvanceHyperbolaTick() { OpenOrbitTick(); }

void EllipselawScene::OpenOrbitTick() {
    // MarkerCount is not tested here, so a pass runs one more interval after its last marker,
    // MarkerLimit + 1 in all, before the pass changes or the run ends.
    if (TickInInterval < TicksPerInterval) {
        ++TickInInterval;
        for (int i = 0; i < CallsPerTick; ++i) {
            StepOrbit();
            AdvanceHead();
        }
        if (MotionKind == Hyperbola)
            r2 = Single(std::hypot(Orbit.x, 2 * double(C) - Orbit.y));
        CurveSegment();
        tk::DoEvents();
        return;
    }
    TickInInterval = 0;
    if (MarkerCount < MarkerLimit) {
        ++MarkerCount;
        MarkerFigure(false);
    } else if (FirstPass) {
        StartSecondPass();
    } else {
        EndOfRun();
    }
}

void EllipselawScene::StartSecondPass() {
    // The mirror image of the state run backwards: the incoming half.
    Orbit.x = -Orbit.x;
    // vx keeps its sign, because running backwards and mirroring each flip it. A state at (3, -2)
    // moving (1, -0.5) becomes (-3, -2) moving (1, 0.5).
    Orbit.vy = -Orbit.vy;
    Integer px, py;
    PlanetPixel(px, py);
    Head.Fill(px, py);
    MarkerCount = 0;
    // One spacing for each of the pass's MarkerLimit + 1 intervals: 8 markers spaced 20 apart
    // start 180 to the left of SunX.
    TimeX = Single(tk::CInt(SunX - (MarkerLimit + 1) * double(MarkerSpacing)));
    FirstPass = false;
}

void EllipselawScene::EndOfRun() {
    Running = false;
    RunWin().SetGoCaption("Go");
    if (MotionKind == Ellipse) {
        r2 = Single(std::hypot(Orbit.x, Orbit.y + 2 * (double(a) - 1)));
        ScreenBars(MarkerColumn);
        if (PrintingOn()) PrinterLastBars();
    }
    Head.Redraw(Picture1, TraceColor, CurveWidth);
    PrintClosingRemark(ClosingRemark(MotionKind));
    if (M.PrintingActive && MotionKind == Ellipse) Win().ShowPrintDialog();
}

}  // namespace ellipselaw
