// binstar's run: the step rules, the reset to the start, the step of the
// relative orbit with its clocks, the timer's tick of three frames, the end
// of a run, and the Go and Restart buttons with the full redraw.
#include <algorithm>
#include <cmath>

#include "binstar/BinstarScene.h"
#include "toolkit/platform.h"

namespace binstar {

void BinstarScene::StepRules() {
    const double V = M.RelativeVelocity;
    if (M.CenterOfMassFrame) {
        MarksPerPeriod = std::abs(V - 1) < 0.01 ? 11 : 12;
        StepsPerMark = 350;
    } else {
        MarksPerPeriod = 6;
        StepsPerMark = 200;
    }
    // The steps of one period: 12 times 350 is 4200 in the centre-of-mass frame, 11 times 350 is
    // 3850 when V is within 0.01 of 1, and 6 times 200 is 1200 in the moving frame.
    N = Long(MarksPerPeriod) * StepsPerMark;

    // About as many steps per frame as the picture is smaller than the screen.
    const double Hs = M.ScreenHeightTwips, Ws = M.ScreenWidthTwips;
    const double Hp = Win().PictureHeightTwips(), Wp = Win().PictureWidthTwips();
    // The ratio compares the two diagonals. A picture half as wide and half as high as the screen
    // gives 2, hence 3 steps per frame, or 4 when T is above 4. A picture of no size gives
    // infinity, and the count then starts from 1.
    const double ratio = std::sqrt((Hs * Hs + Ws * Ws) / (Hp * Hp + Wp * Wp));
    Long perFrame = std::isfinite(ratio) ? tk::CInt(ratio + 1) : 1;
    if (M.T > 4) ++perFrame;
    StepsPerFrame = Integer(std::clamp<Long>(perFrame, 1, 32767));

    // The centre-of-mass run lasts one period. The moving one lasts three, or 3600 steps, but 2.15
    // periods, or 2580 steps, while printing.
    if (M.CenterOfMassFrame)
        Capacity = N;
    else
        Capacity = M.PrintingActive ? tk::CLng(2.15 * N) : 3 * N;
}

void BinstarScene::ResetRun() {
    StepRules();
    Orbit.SetStepSize(M.T / N);
    PeriodIncrement = 1.0 / N;
    Time = 0;
    Periods = 0;
    StepCount = 0;
    StepsSinceMark = 0;
    Orbit.Reset(-1, 0, 0, M.RelativeVelocity);

    // Called twice so that both slots of each star hold the start and nothing of an earlier run is
    // left in them.
    UpdatePositions();
    UpdatePositions();
    double cx, cy, mx, my, Mx, My;
    Positions(cx, cy, mx, my, Mx, My);
    PagePoint(cx, cy, PageCenter.x[0], PageCenter.y[0]);
    PagePoint(mx, my, PageStarm.x[0], PageStarm.y[0]);
    PagePoint(Mx, My, PageStarM.x[0], PageStarM.y[0]);
    PageCenter.Age();
    PageStarm.Age();
    PageStarM.Age();

    if (!Running) DrawStartPicture();
}

bool BinstarScene::StepRelativeMotion() {
    // A failed step leaves both clocks as they were, and AdvanceTick takes it as the end of the
    // run.
    if (!Orbit.Step()) return false;
    Periods = Periods + PeriodIncrement;
    Time = Time + Orbit.h;
    return true;
}

void BinstarScene::AdvanceTick() {
    bool ended = false;
    for (int frame = 0; frame < 3 && !ended; ++frame) {
        int stepped = 0;
        for (int i = 0; i < StepsPerFrame; ++i) {
            // A run ends with the step that fills it, so that its last frame
            // is drawn and written once.
            if (StepCount >= Capacity || !StepRelativeMotion()) {
                ended = true;
                break;
            }
            ++stepped;
            ++StepCount;
            ++StepsSinceMark;
            if (StepsSinceMark >= StepsPerMark) {
                StepsSinceMark = 0;
                if (TimeMarksOn) TimeMark();
            }
            if (StepCount >= Capacity) {
                ended = true;
                break;
            }
        }
        // No frame without a step: a repeated frame would write the same positions again.
        if (stepped > 0) DrawFrame();
    }
    Win().ShowTime(TimeText());
    if (ended) {
        // The step count goes back but the orbit and its clocks do not, so the next Go runs on
        // from the place reached. Go takes a count of 0 as a fresh start and draws its discs and
        // XOR stars there.
        StepCount = 0;
        Running = false;
        EndOfRun();
    }
    tk::DoEvents();
}

void BinstarScene::EndOfRun() {
    // The XOR stars have to be erased while the picture beneath them is unchanged, so the marks
    // are stamped afterwards.
    XorMoving(0, true);
    StampMarks();
    Win().SetGoCaption("&Go");
    draw();
}

std::string BinstarScene::TimeText() const { return tk::Format(Periods, "#0.000"); }

void BinstarScene::ShowParameterLabels() {
    const bool centre = M.CenterOfMassFrame;
    ParameterLabels l;
    l.ratio = tk::Format(M.MassRatio, "#0.00#");
    l.velocity = tk::Format(M.RelativeVelocity, "#0.00#");
    // The centre-of-mass frame shows zero here and for the angle, while the entered values stay in
    // M for the moving frame.
    l.center = tk::Format(centre ? 0 : M.CenterVelocityInput, "#0.00#");
    l.angle = tk::Format(centre ? 0 : M.Direction, "#00.0#");
    l.time = TimeText();
    Win().ShowParameterLabels(l);
}

// ---- commands -------------------------------------------------------------------------------

void BinstarScene::RedrawFromStart() {
    const bool wasRunning = Running;
    // ResetRun draws the start picture only while Running is false, and the Go at the end would
    // pause instead of starting if it were still true.
    Running = false;
    BinstarWindows& win = Win();
    if (win.PanelVisible()) win.HidePanel();
    ApplySkyColors();
    ComputeScale();
    DrawStarField();
    DrawAxes();
    ResetRun();
    ShowParameterLabels();
    if (PredictedCurveOn) DrawPredictedCurves();
    DrawStartDiscs();
    draw();
    if (wasRunning) Command_Go_Click();
}

void BinstarScene::Command_Go_Click() {
    BinstarWindows& win = Win();
    if (Running) {
        win.SetGoCaption("&Go");
        Running = false;
        return;
    }
    if (win.PanelVisible()) {
        win.HidePanel();
        ComputeScale();
        RedrawFromStart();
    }
    win.SetGoCaption("&Pause");
    win.SetFormForeColor(RunningTextColor);
    // A count above 0 means a paused run, whose XOR stars are still on the picture; drawing them
    // again would erase them.
    if (StepCount == 0) {
        // Without time marks the start discs go.
        const bool keep = TimeMarksOn;
        const Color outline = keep ? OutlineColor : SkyColor;
        Disc(Picture1, Starm.x[0], Starm.y[0], Radiusm, keep ? StartColorm : SkyColor, outline);
        Disc(Picture1, StarM.x[0], StarM.y[0], RadiusM, keep ? StartColorM : SkyColor, outline);
        if (RelOn())
            Disc(*PicRel, RelOther.x[0], RelOther.y[0], RelOtherRadius(),
                 keep ? RelOtherColor() : SkyColor, outline);
        XorMoving(0, false);
        draw();
    }
    Running = true;
    win.SetTimerEnabled(true);
}

void BinstarScene::Command_Restart_Click() {
    BinstarWindows& win = Win();
    if (win.PanelVisible()) win.HidePanel();
    // Cleared before the redraw, which would otherwise set the run going again.
    Running = false;
    RedrawFromStart();
    win.SetGoCaption("&Start");
}

}  // namespace binstar
