// velcurve's run: InitRun, the orbit call of 300 steps with its data line,
// the ticks of the ellipse and of the open orbits with the mirrored second
// pass, the end of a run with its remark, and Go and Restart.
#include <cmath>

#include "toolkit/platform.h"
#include "velcurve/VelcurveScene.h"

namespace velcurve {

using tk::CInt;

void VelcurveScene::InitRun() {
    // Held false until the end of this method, because the pictures and the run's state are
    // inconsistent while they are rebuilt.
    SceneReady = false;
    DrawStarField();
    Win().HideRemark();
    MarksDone = 0;
    TickInMark = 0;
    Finished = false;
    // Must precede the orbit's reset and the drawing: it settles V and the scales and origins that
    // both use.
    ComputeGeometry();
    Orbit.Reset(0, 1, V, 0);  // factor -1, distance 1

    // The predicted curves come before the static scene, so the axes, sun and planet are drawn
    // over them.
    if (PredictedCurveOn) DrawPredictedCurves();
    DrawStaticScene();

    // The start: trails on the start pixels, horizontal arrows.
    Integer sx, sy, tx, ty;
    BodyPixel(0, 1, sx, sy);
    TipPixel(V, 0, tx, ty);
    // Filling the trails with the start pixels keeps the first segments from running in from the
    // previous run's last position.
    OrbitTrail.Fill(sx, sy);
    TipTrail.Fill(tx, ty);
    VelocityArrow& A = Current;
    A.x = sx, A.y = sy;
    A.tipX = CInt(x0 + V * ArrowScale), A.tipY = sy;
    // For a horizontal arrow both head corners share one x, L behind the tip, and lie W above and
    // below it.
    A.head1X = A.head2X = Integer(A.tipX - L);
    A.head1Y = Integer(A.tipY - W), A.head2Y = Integer(A.tipY + W);
    // The arrow slots start out equal, so the first tick has a valid mark arrow to redraw and a
    // valid one to erase.
    MarkArrow = Previous = OpenMark = OpenPrevious = Current;
    Picture1.DrawWidth = Picture2.DrawWidth = 1;
    Picture1.DrawMode = Picture2.DrawMode = tk::DrawMode::Copy;
    DrawArrow(Current, ArrowColor);

    StepsPerCall = 300;
    // Spreads TimeSpan over the steps of a run. An ellipse on screen has 24 * 10 * 10 * 300 =
    // 720000 steps, a parabola 8 * 40 * 10 * 300 = 960000.
    Orbit.SetStepSize(TimeSpan / MarksPerRun / TicksPerMark / CallsPerTick / StepsPerCall);
    // Needs the orbit already reset, since the paper's first points are read from its state.
    if (PaperOn()) PaperSetUp();

    tk::DoEvents();
    SceneReady = true;
}

void VelcurveScene::PaperSetUp() {
    tk::Canvas& P = *PrinterSheet;
    PaperGeometry& g = Paper;
    // These last paper points are where StepTick's next paper segments begin.
    g.px = CInt(g.ox + Orbit.x * g.s);
    g.py = CInt(g.oy - Orbit.y * g.s);
    g.pvx = CInt(g.vox + Orbit.vx * g.sv);
    g.pvy = CInt(g.voy - Orbit.vy * g.sv);
    P.DrawWidth = M.LineThickness;
    if (MotionKind == Ellipse) return;  // its last mark falls on the start point
    P.FillStyle = tk::FillStyle::Solid;
    P.FillColor = PaperFill;
    P.Circle(g.px, g.py, g.pr, PaperColor);
    // The orbit starts at x = 0, so g.ox is also the arrow's foot. The loop below draws the arrow
    // at the body and again at the paper velocity origin.
    const Integer tipX = CInt(g.ox + V * g.sv);
    for (const int k : {0, 1}) {
        const int dx = k ? g.vox - g.px : 0, dy = k ? g.voy - g.py : 0;
        P.Line(g.px + dx, g.py + dy, tipX + dx, g.py + dy, PaperColor);
        P.Line(tipX + dx, g.py + dy, tipX - g.Lp + dx, g.py - g.Wp + dy, PaperColor);
        P.Line(tipX + dx, g.py + dy, tipX - g.Lp + dx, g.py + g.Wp + dy, PaperColor);
    }
}

bool VelcurveScene::StepOrbit() {
    // One call covers StepsPerCall steps and writes one data line; a failed call writes none.
    if (!Orbit.Steps(StepsPerCall)) return false;
    M.WriteDataLine(Orbit.x, Orbit.y, Orbit.vx, Orbit.vy);
    return true;
}

void VelcurveScene::StepTick(VelocityArrow& mark, VelocityArrow& previous) {
    // On the first tick after a mark the current arrow becomes the mark's arrow. The erase at the
    // end of this tick removes it as the previous arrow, and the redraw below restores it on the
    // next tick.
    if (TickInMark == 0) mark = Current;
    ++TickInMark;
    // The trail head moves during the calls below, so the foot of the arrow to be erased is saved
    // now.
    TickStartX = OrbitTrail.HeadX[0];
    TickStartY = OrbitTrail.HeadY[0];
    for (tk::Canvas* pic : {&Picture1, &Picture2}) {
        pic->DrawMode = tk::DrawMode::Copy;
        pic->DrawStyle = tk::DrawStyle::Solid;
        pic->DrawWidth = 1;
    }
    DrawArrow(mark, ArrowColor);  // it may have been overdrawn

    const bool paper = PaperOn();
    for (int call = 0; call < CallsPerTick; ++call) {
        if (!StepOrbit()) {
            // A stage point on the centre: the run cannot go on.
            Running = false;
            // Finished makes the next Go start afresh. The arrows stay as they were after the last
            // complete tick.
            Finished = true;
            Win().SetGoCaption("Go");
            return;
        }
        if (paper) {
            tk::Canvas& P = *PrinterSheet;
            PaperGeometry& g = Paper;
            const Integer nx = CInt(g.ox + Orbit.x * g.s), ny = CInt(g.oy - Orbit.y * g.s);
            const Integer nvx = CInt(g.vox + Orbit.vx * g.sv),
                          nvy = CInt(g.voy - Orbit.vy * g.sv);
            // Open orbits leave the figure, so their paper path is limited to K and Hc. The last
            // point advances outside too, so a returning path does not start with a stray chord.
            const bool inside = MotionKind == Ellipse ||
                                (std::abs(Orbit.x) < g.K && std::abs(Orbit.y) < g.Hc);
            P.DrawWidth = M.LineThickness;
            if (inside) P.Line(g.px, g.py, nx, ny, PaperColor);
            P.Line(g.pvx, g.pvy, nvx, nvy, PaperColor);
            g.px = nx, g.py = ny, g.pvx = nvx, g.pvy = nvy;
        }
        // The newest 19 segments red, older ones in the trace colours.
        Integer bx, by, tx, ty;
        BodyPixel(Orbit.x, Orbit.y, bx, by);
        TipPixel(Orbit.vx, Orbit.vy, tx, ty);
        OrbitTrail.Advance(Picture1, bx, by, HeadColor, OrbitTraceColor, CurveWidth);
        TipTrail.Advance(Picture2, tx, ty, HeadColor, TipTraceColor, CurveWidth);
    }

    // The old arrow is erased before the new one is drawn; the other way round, the erasing would
    // cut into the new arrow where they overlap.
    previous = Current;
    Current = ArrowAt(OrbitTrail.HeadX[0], OrbitTrail.HeadY[0], Orbit.vx, Orbit.vy);
    VelocityArrow erase = previous;
    erase.x = TickStartX, erase.y = TickStartY;
    DrawArrow(erase, BackgroundColor);
    DrawArrow(Current, ArrowColor);
    tk::DoEvents();
}

void VelcurveScene::MarkTime() {
    PlanetDisc(OrbitTrail.HeadX[0], OrbitTrail.HeadY[0]);
    if (!PaperOn()) return;
    tk::Canvas& P = *PrinterSheet;
    P.DrawMode = tk::DrawMode::Copy;
    P.DrawStyle = tk::DrawStyle::Solid;
    P.DrawWidth = M.LineThickness;
    // The arrow goes first, so that the filled planet circle then covers its foot.
    PaperArrow(Orbit.vx, Orbit.vy);
    P.FillStyle = tk::FillStyle::Solid;
    P.FillColor = PaperFill;
    P.Circle(Paper.px, Paper.py, Paper.pr, PaperColor);
}

void VelcurveScene::AdvanceEllipseTick() {
    // A mark takes a timer call of its own: with 10 ticks per mark, ten calls move the body and
    // the eleventh draws the mark.
    if (TickInMark < TicksPerMark) {
        StepTick(MarkArrow, Previous);
    } else {
        // A mark is due; the arrow of the last tick stays as its arrow.
        TickInMark = 0;
        ++MarksDone;
        MarkTime();
    }
    // Running is tested because StepTick clears it when a step fails, and such a run must not get
    // the normal ending.
    if (Running && MarksDone == MarksPerRun) EndEllipseRun();
}

void VelcurveScene::AdvanceOpenOrbitTick() {
    if (TickInMark < TicksPerMark) {
        StepTick(OpenMark, OpenPrevious);
        return;
    }
    TickInMark = 0;
    // After the last mark one more interval is run before the pass ends. With 8 marks of 40 ticks
    // a pass is 9 * 40 = 360 ticks, and the second pass, starting from the mirrored point, needs
    // the same time to arrive at the start point.
    if (MarksDone < MarksPerRun) {
        ++MarksDone;
        MarkTime();
    } else if (FirstPass) {
        StartSecondPass();
    } else {
        EndOpenRun();
    }
}

void VelcurveScene::StartSecondPass() {
    tk::Beep();
    // The state the orbit had at the negative of the elapsed time.
    Orbit.x = -Orbit.x;
    // The orbit is symmetric about the vertical axis, so y and vx keep their values and just x and
    // vy change sign.
    Orbit.vy = -Orbit.vy;
    Integer bx, by, tx, ty;
    BodyPixel(Orbit.x, Orbit.y, bx, by);
    TipPixel(Orbit.vx, Orbit.vy, tx, ty);
    if (PaperOn()) {
        PaperGeometry& g = Paper;
        // The paper's last points jump to the mirrored state as well, or the next segment would
        // cross the figure.
        g.px = CInt(g.ox + Orbit.x * g.s);
        g.py = CInt(g.oy - Orbit.y * g.s);
        g.pvx = CInt(g.vox + Orbit.vx * g.sv);
        g.pvy = CInt(g.voy - Orbit.vy * g.sv);
    }
    OpenPrevious = Current;
    if (MotionKind == Hyperbola) {
        AsymptoticVelocities();
        if (PaperOn()) {
            tk::Canvas& P = *PrinterSheet;
            const PaperGeometry& g = Paper;
            const double ab = double(a) * a / (double(b) * b);
            // The same cosine and sine of the asymptote's angle as on screen, scaled for the
            // paper. Dashed lines run from the circle's centre to the limiting velocities, solid
            // ones from the velocity origin.
            const Integer dx = CInt(vInf * std::sqrt(1 / (1 + ab)) * g.sv);
            const Integer dy = CInt(vInf * std::sqrt(1 / (1 + 1 / ab)) * g.sv);
            const Integer cx =
                CInt(g.vox + std::sqrt(double(rho) * rho + double(vInf) * vInf) * g.sv);
            P.DrawWidth = 1;
            P.DrawStyle = tk::DrawStyle::Dash;
            P.Line(cx, g.voy, g.vox + dx, g.voy + dy, PaperColor);
            P.Line(cx, g.voy, g.vox + dx, g.voy - dy, PaperColor);
            P.DrawStyle = tk::DrawStyle::Solid;
            P.DrawWidth = M.LineThickness;
            P.Line(g.vox, g.voy, g.vox + dx, g.voy + dy, PaperColor);
            P.Line(g.vox, g.voy, g.vox + dx, g.voy - dy, PaperColor);
        }
    }
    Current = ArrowAt(bx, by, Orbit.vx, Orbit.vy);
    // Refilling the trails breaks them here; otherwise a segment would join the end of one arm to
    // the start of the other.
    OrbitTrail.Fill(bx, by);
    TipTrail.Fill(tx, ty);
    MarksDone = 0;
    FirstPass = false;
}

void VelcurveScene::ShowRemark() {
    // DoEvents lets other events run while the remark appears, so the scene is marked not ready
    // until it returns.
    SceneReady = false;
    Win().ShowRemark(RemarkText(), RemarkColor);
    tk::DoEvents();
    SceneReady = true;
}

void VelcurveScene::EndEllipseRun() {
    Running = false;
    Finished = true;
    Win().SetGoCaption("Go");
    // Erasing arrows in the background colour cuts gaps into what lay beneath, so the axes are
    // drawn again, and then the trails over them.
    OrbitAxes();
    Picture2.DrawWidth = 1;
    Picture2.Line(vx0, 0.1 * H2, vx0, 0.9 * H2, AxesColor);
    TrailsInTraceColors();
    ShowRemark();
    if (M.PrintingActive) Win().FinishPrintedFigure();
}

void VelcurveScene::EndOpenRun() {
    Running = false;
    Finished = true;
    Win().SetGoCaption("Go");
    if (PaperOn()) {
        tk::Canvas& P = *PrinterSheet;
        const PaperGeometry& g = Paper;
        P.FillStyle = tk::FillStyle::Solid;
        P.FillColor = PaperFill;
        P.Circle(g.px, g.py, g.pr, PaperColor);
        // A short radius to the right is added to the disc where the second pass ended, the start
        // point.
        P.Line(g.px, g.py, g.px + g.pr, g.py, PaperColor);
    }
    PlanetDisc(OrbitTrail.HeadX[0], OrbitTrail.HeadY[0]);
    OrbitAxes();
    TrailsInTraceColors();
    if (MotionKind == Hyperbola) Asymptotes(Picture1);
    Picture2.DrawWidth = CurveWidth;
    // An open orbit's tip trail covers just an arc, and this draws the whole circle it belongs to
    // in the trail's colour and width.
    HodographCircle(Picture2, TipTraceColor);
    Picture2.DrawWidth = 1;
    if (MotionKind == Hyperbola) AsymptoticVelocities();
    if (M.PrintingActive) Win().FinishPrintedFigure();
    ShowRemark();
}

void VelcurveScene::Timer1_Timer() {
    // A tick that arrives while the run is paused or over changes nothing, so the timer may stay
    // enabled.
    if (!Running) return;
    if (MotionKind == Ellipse)
        AdvanceEllipseTick();
    else
        AdvanceOpenOrbitTick();
}

void VelcurveScene::Command_Go_Click() {
    // A finished run starts again; a paused one goes on, also between the
    // passes of an open orbit.
    if (Finished) Command_Restart_Click();
    // Restart leaves Running false, so after a finished run this toggle starts the new one;
    // otherwise it switches between pause and run.
    Running = !Running;
    Win().SetGoCaption(Running ? "&Pause" : "&Go");
    Win().SetTimerEnabled(Running);
}

void VelcurveScene::Command_Restart_Click() {
    // Cleared before InitRun, which calls DoEvents: a timer tick handled there must not advance
    // the run.
    Running = false;
    InitRun();
    Win().SetGoCaption("&Go");
}

}  // namespace velcurve
