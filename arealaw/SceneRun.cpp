// arealaw's run: the start of a run, the step with the area sum, the ticks of
// the ellipse and of the open orbits, sector ends, the mirrored second pass
// and the end of a run.
#include <cmath>

#include "arealaw/ArealawScene.h"
#include "toolkit/platform.h"

namespace arealaw {

// Classify must precede ComputeGeometry, which uses its elements, and both precede the drawing.
// SetStepConstants needs the new TimeSpan. Running is left as it is.
void ArealawScene::InitRun() {
    Classify();
    ComputeGeometry();
    SectorsDone = 0;
    TickInSector = 0;
    AreaSum = 0;

    if (Strip) Strip->ForeColor = FinalReadout;
    Picture1.ForeColor = TextColor;
    PrintTheoreticalArea();
    DrawStarField();
    DrawSunAndAxes();
    // The label at the top left, on a box of the picture's background.
    double w = 0, h = 0;
    for (const std::string& line : Label) {
        w = std::max(w, Picture1.TextWidth(line));
        h += Picture1.TextHeight(line);
    }
    Picture1.FillStyle = tk::FillStyle::Solid;
    Picture1.Line(0, 0, w, h, BackColor, tk::BoxMode::BoxFilled);
    Picture1.CurrentX = 0;
    Picture1.CurrentY = 0;
    Picture1.ForeColor = TextColor;
    for (const std::string& line : Label) Picture1.Print(line);
    if (PredictedCurveOn) DrawPredictedCurve();

    Integer px, py;
    BodyPixel(px, py);
    Head.Fill(px, py);
    PlanetDisc(px, py);
    if (M.InitialVelocity > 0.6) DrawVelocityArrow(px, py, Orbit.vx, Orbit.vy);
    StartReadoutRow();
    SectorColor = FirstSectorColor;
    SetStepConstants();
}

void ArealawScene::SetStepConstants() {
    CallsPerTick = 200;
    // A sector is 20 ticks of 200 calls of 5 steps, so a pass of 16 sectors takes 320000 steps.
    // The literal 200 has to match CallsPerTick, or a sector would not last TimeSpan /
    // SectorsPerPass.
    Orbit.SetStepSize(TimeSpan / SectorsPerPass / TicksPerSector / 200 / StepsPerCall);
}

// Each step adds twice the area of the thin triangle swept from the sun; ReadoutValue accounts for
// the factor 2.
bool ArealawScene::StepOrbitWithArea() {
    return Orbit.Steps(StepsPerCall, [this] {
        AreaSum = AreaSum + std::abs(Orbit.x * Orbit.dy - Orbit.y * Orbit.dx);
    });
}

void ArealawScene::AdvanceTick() {
    if (OrbitKind == Ellipse)
        AdvanceEllipseTick();
    else
        AdvanceOpenOrbitTick();
    tk::DoEvents();
}

// For an ellipse a full sector's sum is 2 * Pi * a * b / S, and the scaling turns it into a * b,
// the theory's number. For v = 1.25 a sum of 1.6963 reads 4320. The other kinds show the sector's
// area itself.
double ArealawScene::ReadoutValue() const {
    if (OrbitKind == Ellipse) return AreaSum / (2 * Pi) * SectorsPerPass * AreaFactor;
    return AreaSum / 2 * AreaFactor;
}

void ArealawScene::IntegratingTick() {
    ++TickInSector;
    for (int i = 0; i < CallsPerTick; ++i) {
        StepOrbitWithArea();
        Integer px, py;
        BodyPixel(px, py);
        Head.Advance(Picture1, px, py, HeadColor, TraceColor, CurveWidth);
        Picture1.Line(px, py, X0, Y0, SectorColor);
    }
    PrintReadout(ReadoutValue(), TickInSector >= TicksPerSector);
}

void ArealawScene::SectorEnd() {
    NextReadoutSlot();
    // SectorTick has already counted the finished sector, so the second sector starts with
    // SectorsDone at 1 and takes the second colour.
    SectorColor = SectorsDone % 2 == 1 ? SecondSectorColor : FirstSectorColor;
    Integer px, py;
    BodyPixel(px, py);
    PlanetDisc(px, py);
    SunOutline();
    if (VelocityArrowOn) DrawVelocityArrow(px, py, Orbit.vx, Orbit.vy);
}

// A sector takes 21 calls: 20 move the body, and the last closes the sector without a step.
bool ArealawScene::SectorTick() {
    if (TickInSector < TicksPerSector) {
        IntegratingTick();
        return true;
    }
    TickInSector = 0;
    AreaSum = 0;
    ++SectorsDone;
    return false;
}

void ArealawScene::AdvanceEllipseTick() {
    if (SectorTick()) return;
    if (SectorsDone >= SectorsPerPass)
        EndOfRun();
    else
        SectorEnd();
}

void ArealawScene::AdvanceOpenOrbitTick() {
    if (SectorTick()) return;
    if (SectorsDone < SectorsPerPass) {
        SectorEnd();
    } else if (FirstPass) {
        // The state the orbit had at time -T: mirrored, time reversed.
        Orbit.x = -Orbit.x;
        // The orbit is symmetric about the y axis: (3, -2) moving at (0.5, -0.4) becomes (-3, -2)
        // moving at (0.5, 0.4), and the second pass leads back to the starting point.
        Orbit.vy = -Orbit.vy;
        Integer px, py;
        BodyPixel(px, py);
        // Refilling the trail keeps it from being drawn across the picture from the old position
        // to the mirrored one.
        Head.Fill(px, py);
        SectorsDone = 0;
        NextReadoutSlot();
        SectorColor = FirstSectorColor;
        FirstPass = false;
    } else {
        EndOfRun();
    }
}

// SectorsDone keeps its final count, so RunFinished stays true until InitRun clears it.
void ArealawScene::EndOfRun() {
    Running = false;
    SunOutline();
    Head.Redraw(Picture1, TraceColor, CurveWidth);
    RunWin().SetGoCaption("&Go");
}

}  // namespace arealaw
