// FormM's orbit: the start-up defaults, the set-up with its scale and start
// picture, the predicted curves, the timer's tick with the stop after a
// revolution, and the Go, Restart, Bright Head and Dark Sky handlers.
#include <algorithm>
#include <cmath>

#include "periodlaw/FormMScene.h"
#include "periodlaw/OrbitScale.h"
#include "shared/suite/Glyphs.h"
#include "toolkit/platform.h"

namespace periodlaw {

using orv::CopyPen;

namespace {
constexpr Color RunningColor = tk::RGB(255, 0, 0);
constexpr Color IdleColor = tk::RGB(0, 0, 0);

// Lets the scene run with no window attached: Win() always has an object to return, so callers
// need no null test. It is one shared object, so nothing should be stored in it.
FormMWindow& NoWindow() {
    static FormMWindow none;
    return none;
}
}  // namespace

FormMScene::FormMScene(PERIODLAW_GLB& module, tk::Canvas& picture1)
    : M(module), Picture1(picture1), Draw(DrawingProfileOf(Window::FormM), picture1) {}

FormMWindow& FormMScene::Win() const { return Windows ? *Windows : NoWindow(); }

void FormMScene::LoadDefaults() {
    Running = false;
    M.StarsOn = true;
    PredictedCurveOn = true;
    M.DarkSkyOn = true;
    TimeMarksOn = true;
    M.TracesOn = true;
    Draw.TraceWidth = 1;
    Draw.ApplySkyColors(M.DarkSkyOn);
    // The semimajor axis becomes the input quantity (the velocity item
    // carries the check at design).
    Quantity = InputVelocity;
    Mnu_major_Click();
    // Bar position 26457 gives v = 1.32285 and so a of about 3.999, not 4. The exact set is
    // therefore written after it: v2 = 1.75, a = 1 / (2 - 1.75) = 4 and T = sqrt(4^3) = 8. Moving
    // these assignments above SetScroll would lose them.
    SetScroll(26457);
    ShowInput(tk::Format(4, "0.0###"));
    v = 1.3228756555323;
    v2 = 1.75f;
    a = 4;
    T = 8;
    TextColor = IdleColor;
}

// Pixel rows count downwards while the orbit's y points up, so y is subtracted. The sun is the
// origin and s the pixels per unit of length.
void FormMScene::BodyPixel(Integer& px, Integer& py) const {
    px = orv::ToPixel(Draw.x0 + Step.Orbit.x * s);
    py = orv::ToPixel(Draw.y0 - Step.Orbit.y * s);
}

void FormMScene::ReferencePixel(Integer& px, Integer& py) const {
    px = orv::ToPixel(Draw.x0 + Step.ReferenceX() * s);
    py = orv::ToPixel(Draw.y0 - Step.ReferenceY() * s);
}

// InitOrbit must have set b, b2 and vcopy before this call. Besides the scale it resets the
// stepping: a portrait picture starts the body above the sun moving right, a landscape one left of
// the sun moving up, both at distance 1.
void FormMScene::ComputeScale() {
    W = Single(Picture1.ScaleWidth());
    H = Single(Picture1.ScaleHeight());
    const OrbitScale o = ScaleOrbit(W, H, {.v = v, .a = a, .b = b, .b2 = b2});
    Landscape = o.landscape;
    s = o.s, kv = o.kv, La = o.La, Wa = o.Wa;
    Draw.x0 = o.x0, Draw.y0 = o.y0, Draw.Rs = o.Rs, Draw.Rp = o.Rp;
    if (!Landscape)
        Step.Reset(0, 1, vcopy, 0, PortraitStartAngle);
    else
        Step.Reset(-1, 0, 0, vcopy, LandscapeStartAngle);
}

void FormMScene::InitOrbit() {
    // The access key stays on both captions.
    Win().SetGoCaption(Running ? "&Pause" : "&Go");
    // The input can change T and v while this orbit is still on show, so the run keeps its own
    // copies for EndOfRevolution.
    Tcopy = T;
    vcopy = v;
    // N is the number of steps per unit of time. For T = 8, 4000 / sqrt(8) rounds to 1414, which
    // makes 11312 steps a revolution; a time mark falls every N steps, so eight in all.
    N = tk::CInt(4000 / std::sqrt(T));
    if (N < 1) N = 1;
    StepsPerRevolution = std::max<Long>(tk::CLng(N * T), 1);
    StepsPerGroup = T > 4 ? 4 : 3;
    b = Single(v * std::sqrt(double(a)));
    b2 = v2 * a;
    // Signed: for v below 1 it is negative, and the start is then the far end of the orbit instead
    // of the near one. DrawPredictedCurves relies on the sign.
    e = v2 - 1;
    StepCount = 0;
    MarkCount = 0;
    Revolutions = 0;
    Step.SetSteps(N, ClockPolicy::PerStep);
    ComputeScale();
    Draw.ChooseHeadStyle(M.BrightHead);

    // The sky clears the picture, so it has to come before everything else that is drawn here.
    Draw.DrawSky(M.StarsOn, Win().FormWidthTwips(), Win().FormHeightTwips(),
                 M.ScreenWidthTwips, M.ScreenHeightTwips, M.Random);
    Draw.DrawSunAndAxes();
    BodyPixel(StartX, StartY);
    if (PredictedCurveOn) DrawPredictedCurves();
    Draw.PlaceHeads(StartX, StartY);
    DrawStartPicture();
    // A set-up while the window runs (Dark Sky) goes on with heads to move.
    if (Running) Draw.ShowHeads();
    tk::SetBusyPointer(false);
}

void FormMScene::DrawStartPicture() {
    CopyPen(Picture1);
    orv::FilledDisc(Picture1, StartX, StartY, Draw.Rp, Draw.C.background, Draw.C.outline);
    if (v > 0.6) Draw.VelocityArrow(StartX, StartY, Step.Orbit.vx, Step.Orbit.vy, kv, La, Wa);
}

void FormMScene::DrawPredictedCurves() {
    CopyPen(Picture1);
    const Color g = Draw.C.predicted;
    const double x0 = Draw.x0, y0 = Draw.y0, S = s;
    // A thousand steps of this size make one full turn. The angle c is not reset between the
    // loops; the second goes on from 2 pi, where sine and cosine repeat.
    const Single dc = 0.0062831854447722435f;
    Single c = 0;
    // From the start point, where both curves begin and end.
    double px = StartX, py = StartY;
    // The rounded end of a segment becomes the start of the next, so the segments join without
    // gaps.
    auto to = [&](double qx, double qy) {
        const double nx = tk::CInt(qx), ny = tk::CInt(qy);
        Picture1.Line(px, py, nx, ny, g);
        px = nx, py = ny;
    };
    for (int i = 0; i < 1000; ++i) {
        c = c + dc;
        const double sc = std::sin(double(c)), cc = std::cos(double(c));
        if (!Landscape)
            to(x0 + sc * S, y0 - cc * S);
        else
            to(x0 - cc * S, y0 - sc * S);
    }
    for (int i = 0; i < 1000; ++i) {
        c = c + dc;
        const double sc = std::sin(double(c)), cc = std::cos(double(c));
        // The conic about the sun. At angle 0, r = v2 / (1 + e) = 1, the start point; half a turn
        // on, with v2 = 1.75 and e = 0.75, it is 1.75 / 0.25 = 7.
        const double r = v2 / (1 + e * cc);
        if (!Landscape)
            to(x0 + r * sc * S, y0 - r * cc * S);
        else
            to(x0 - r * cc * S, y0 - r * sc * S);
    }
}

void FormMScene::AdvanceTick() {
    for (int group = 0; group < 3; ++group) {
        for (int i = 0; i < StepsPerGroup; ++i) {
            if (StepCount < StepsPerRevolution) {
                ++StepCount;
                ++MarkCount;
                StepOrbit();
                if (MarkCount >= N) {
                    MarkCount = 0;
                    if (TimeMarksOn) {
                        Integer bx, by;
                        BodyPixel(bx, by);
                        Draw.TimeMark(bx, by);
                    }
                }
            }
            // StepCount back at 0 is the signal for the end of a revolution. This break leaves
            // just the inner loop, so the heads are still moved to the last point before the tests
            // of StepCount below end the tick.
            if (StepCount >= StepsPerRevolution) {
                ++Revolutions;
                StepCount = 0;
                Running = false;
                break;
            }
        }
        Integer bx, by, rx, ry;
        BodyPixel(bx, by);
        ReferencePixel(rx, ry);
        Draw.MoveHeads(bx, by, rx, ry, Draw.C.planetTrace, M.TracesOn);
        if (StepCount == 0) break;
    }
    Win().PrintTime(TimeText(), TextColor);
    if (StepCount == 0) EndOfRevolution();
    tk::DoEvents();
}

void FormMScene::EndOfRevolution() {
    Win().SetGoCaption("&Go");
    // The clock is set to whole periods, which drops the rounding gathered over the steps: two
    // revolutions with T = 8 read 16.000.
    Step.t = Single(Revolutions * Tcopy);
    Win().PrintTime(TimeText(), TextColor);
    // The planet exactly at its start again; the reference body stays.
    if (!Landscape)
        Step.Orbit.Reset(0, 1, vcopy, 0);
    else
        Step.Orbit.Reset(-1, 0, 0, vcopy);
    // Its head moves there with the XOR pen, so the next Go moves it on
    // without leaving a copy behind.
    Draw.MoveBodyHead(StartX, StartY);
}

// The end of a revolution only clears Running; the timer is switched off here, at its next call.
void FormMScene::Timer1_Timer() {
    if (Running)
        AdvanceTick();
    else
        Win().SetTimerEnabled(false);
}

void FormMScene::Command_Go_Click() {
    if (Changed) {
        InitOrbit();
        Changed = false;
    }
    if (Running) {
        Win().SetGoCaption("&Go");
        Running = false;
        Win().SetTimerEnabled(false);
        return;
    }
    Win().SetGoCaption("&Pause");
    TextColor = RunningColor;
    // At step 0 the heads may not be drawn yet. After a pause part-way they still stand in the
    // picture.
    if (StepCount == 0) Draw.ShowHeads();
    Running = true;
    Win().SetTimerEnabled(true);
}

void FormMScene::Command_Restart_Click() {
    // Cleared before the pause, or Command_Go_Click would run InitOrbit itself and the picture
    // would be set up twice.
    Changed = false;
    if (Running) Command_Go_Click();
    InitOrbit();
    ReDraw();
}

void FormMScene::Mnu_Head_Click() {
    M.BrightHead = !M.BrightHead;
    Win().ShowOptionChecks(M.StarsOn, M.DarkSkyOn, M.TracesOn, M.BrightHead);
    Draw.ToggleBrightHead(M.BrightHead);
}

void FormMScene::Check_Background_Click(bool dark) {
    M.DarkSkyOn = dark;
    Win().ShowOptionChecks(M.StarsOn, M.DarkSkyOn, M.TracesOn, M.BrightHead);
    // New colours clear the picture, so InitOrbit must follow to draw it again, from the orbit's
    // start.
    Draw.ApplySkyColors(M.DarkSkyOn);
    InitOrbit();
}

std::string FormMScene::TimeText() const { return tk::Format(Step.t, "#0.000"); }

}  // namespace periodlaw
