// The common-point windows' scale, curves, set-ups, ticks and buttons.
#include "periodlaw/CommonPointScene.h"

#include <algorithm>
#include <cmath>

#include "periodlaw/OrbitScale.h"
#include "shared/suite/Glyphs.h"
#include "toolkit/platform.h"

namespace periodlaw {

using orv::CopyPen;

namespace {

// Runs the launches of orbits that share one starting point, beside a reference body on the unit
// circle. RedrawScene wipes the picture, then lets ComputeScale fix the scale and the common pixel
// that the curves, heads and marks are plotted from. The sequential window then needs
// InitCurrentOrbit, while the simultaneous one is set up inside RedrawScene. AdvanceTick moves the
// bodies through the one shared Step and hands their pixels to Draw, and the button handlers steer
// this through Running, k and StepCount. Heads are drawn in XOR, so they have to be off wherever
// something permanent is painted under them.
constexpr Color Black = tk::RGB(0, 0, 0);
constexpr Color Maroon = tk::RGB(128, 0, 0);
constexpr double kSequentialDefaults[] = {0.5, 2, 3, 4, 6, 8};
constexpr double kSimultaneousDefaults[] = {2, 4, 8};

// Stands in while Windows is null: the ListWindows defaults do nothing or return 0, so callers of
// Win() need no null check.
ListWindows& NoWindow() {
    static ListWindows none;
    return none;
}

}  // namespace

CommonPointScene::CommonPointScene(PERIODLAW_GLB& module, Window window, tk::Canvas& picture1)
    : OrbitListScene(module, window, picture1), Simultaneous(window == Window::CPsim) {
    LoadDefaultOrbits();
}

ListWindows& CommonPointScene::Win() const { return Windows ? *Windows : NoWindow(); }

void CommonPointScene::LoadDefaultOrbits() {
    if (Simultaneous)
        List.LoadPeriods(kSimultaneousDefaults);
    else
        List.LoadPeriods(kSequentialDefaults);
    k = 1;
    ListChanged();
}

// Keeps k inside the list and sizes both vectors to it. The new bodies are blank, so
// InitSimultaneousRun has to fill them before the next tick.
void CommonPointScene::ListChanged() {
    if (k > List.Count()) k = 1;
    Bodies.assign(std::size_t(List.Count()), BodyState{});
    Heads.assign(std::size_t(List.Count()), PixelPair{});
}

// Picture y grows downward, hence the minus: with x0 = 300, y0 = 200 and s = 40 the point (0, 1)
// lands on (300, 160).
void CommonPointScene::PixelOf(double x, double y, Integer& px, Integer& py) const {
    px = orv::ToPixel(Draw.x0 + x * s);
    py = orv::ToPixel(Draw.y0 - y * s);
}

void CommonPointScene::ReferencePixel(Integer& px, Integer& py) const {
    PixelOf(Step.ReferenceX(), Step.ReferenceY(), px, py);
}

// Fits the picture to the list, which must not be empty and must run from the smallest orbit to
// the largest, since only its two ends are measured. A start at radius 1 across the radius gives a
// = 1 / (2 - v²) and b² = v²a, so v² has to stay below 2. For T = 8: a = 4, v² = 1.75, b² = 7.
void CommonPointScene::ComputeScale() {
    const Single W = Single(Picture1.ScaleWidth()), H = Single(Picture1.ScaleHeight());
    const Orbit& first = List[1];
    const Orbit& last = List[List.Count()];
    const Single vn = Single(last.v), an = Single(1 / (2 - double(vn) * vn));
    const Single b12 = Single(first.v * first.v) * Single(1 / (2 - first.v * first.v));
    const OrbitScale o = ScaleOrbit(W, H,
                                    {.v = vn,
                                     .a = an,
                                     .b = Single(vn * std::sqrt(double(an))),
                                     .b2 = vn * vn * an,
                                     .smallestB2 = b12,
                                     .rpMax = 9});
    Portrait = !o.landscape;
    s = o.s, kv = o.kv, La = o.La, Wa = o.Wa;
    Draw.x0 = o.x0, Draw.y0 = o.y0, Draw.Rs = o.Rs, Draw.Rp = o.Rp;
    if (Portrait)
        PixelOf(0, 1, StartX, StartY);
    else
        PixelOf(-1, 0, StartX, StartY);
    // InitSimultaneousRun and InitCurrentOrbit run later and may replace this caption.
    Win().SetGoCaption("&Start");
}

void CommonPointScene::DrawPredictedCurves() {
    tk::BusyPointer busy;
    CopyPen(Picture1);
    const double x0 = Draw.x0, y0 = Draw.y0, S = s;
    // A 500th of a full turn, so the 500 chords below close the curve.
    const Single dtheta = 0.012566370889544487f;
    // Theta is measured from the common point, clockwise on the picture in both layouts, matching
    // the starting velocities. The first chord starts at StartX, StartY, so ComputeScale must have
    // run.
    auto curve = [&](Color c, auto radius) {
        double px = StartX, py = StartY;
        Single theta = 0;
        for (int i = 0; i < 500; ++i) {
            theta = theta + dtheta;
            const double sn = std::sin(double(theta)), cs = std::cos(double(theta));
            const double r = radius(cs);
            const double qx = Portrait ? tk::CInt(x0 + r * sn * S) : tk::CInt(x0 - r * cs * S);
            const double qy = Portrait ? tk::CInt(y0 - r * cs * S) : tk::CInt(y0 - r * sn * S);
            Picture1.Line(px, py, qx, qy, c);
            px = qx, py = qy;
        }
    };
    curve(Portrait ? tk::RGB(0, 0, 255) : Draw.C.predicted, [](double) { return 1.0; });
    for (const Orbit& o : List.Orbits) {
        const Single p = Single(o.v * o.v), a = Single(1 / (2 - double(p)));
        // With a = 1 / (2 - p) the root equals |1 - p|, so the signed e is p - 1 and the radius at
        // theta = 0 is 1 for all the orbits. For T = 8, p = 1.75 and e = 0.75: r runs from 1 to
        // 1.75 / 0.25 = 7.
        Single e = Single(std::sqrt(1 - double(p) / a));
        if (p < 1) e = -e;  // the common point is the far apsis
        curve(Draw.C.predicted, [p, e](double cs) { return p / (1 + e * cs); });
    }
}

void CommonPointScene::ClearPicture() {
    if (M.StarsOn) {
        Draw.DrawStarField(Win().FormWidthTwips(), Win().FormHeightTwips(), M.ScreenWidthTwips,
                           M.ScreenHeightTwips, M.Random);
    } else {
        Picture1.Cls();
        Draw.HeadsOn = false;
    }
}

// The order matters: wiping also marks the heads as gone, and the sun and curves need the fresh
// scale. Running is not touched, so callers that want a stop clear it first.
void CommonPointScene::RedrawScene() {
    Win().HidePanel();
    ClearPicture();
    ComputeScale();
    Draw.DrawSunAndAxes();
    if (PredictedCurveOn) DrawPredictedCurves();
    if (Simultaneous) {
        InitSimultaneousRun();
        TextColor = Maroon;
    } else {
        PrintValues(Black);
        TextColor = Maroon;
    }
    Win().PrintTime(TimeText(), TextColor);
}

void CommonPointScene::PrintValues(Color c) {
    const Orbit& o = List[k];
    Win().PrintValues(tk::Format(o.v, "0.000"), tk::Format(o.a, "#0.000"),
                      tk::Format(o.T, "#0.000"), c);
}

std::string CommonPointScene::TimeText() const {
    return tk::Format(Step.t, Simultaneous ? "##0.000" : "#0.000");
}

// ---- the sequential launch -----------------------------------------------------------

void CommonPointScene::InitCurrentOrbit() {
    Win().SetGoCaption(Running ? "&Pause" : k < 2 ? "&Start" : "&Next");
    const Orbit& o = List[k];
    vcopy = o.v;
    Tcopy = o.T;
    // Longer orbits get fewer steps per unit of time but more per revolution. T = 8 gives N = 892
    // and 7136 steps; T = 0.5 gives 1784 and 892. The lower bounds of 1 keep both counts usable.
    N = std::max<Integer>(tk::CInt(1500 / std::sqrt(std::sqrt(Tcopy))), 1);
    StepsPerRevolution = std::max<Long>(tk::CLng(N * Tcopy), 1);
    Step.SetSteps(N, ClockPolicy::PerStep);
    StepsPerGroup = Tcopy > 4 ? 4 : 3;
    StepCount = 0;
    MarkCount = 0;
    if (Portrait)
        Step.Reset(0, 1, vcopy, 0, StartAngle());
    else
        Step.Reset(-1, 0, 0, vcopy, StartAngle());
    Draw.PlaceHeads(StartX, StartY);
    // The head radius derives from Draw.Rp, which ComputeScale may have changed, so the style is
    // chosen again.
    Draw.ChooseHeadStyle(BrightHead);
    if (vcopy > 0.4) Draw.VelocityArrow(StartX, StartY, Step.Orbit.vx, Step.Orbit.vy, kv, La, Wa);
    CopyPen(Picture1);
    // Painted after the arrow so that the disc covers its tail.
    orv::FilledDisc(Picture1, StartX, StartY, Draw.Rp, Draw.C.background, Draw.C.outline);
}

void CommonPointScene::AdvanceSequential() {
    const Color trace = OrbitColor(k, M.DarkSkyOn);
    for (int group = 0; group < 3; ++group) {
        for (int i = 0; i < StepsPerGroup; ++i) {
            // Tested before stepping, so the revolution gets its full count. With 7136 steps in
            // groups of 4, tick 595 takes the last 8 in two groups and its third group ends the
            // run here.
            if (StepCount >= StepsPerRevolution) {
                StepCount = 0;
                Running = false;
                break;
            }
            Step.Step();
            ++StepCount;
            // N steps are one unit of time, so marks are evenly spaced in time, not in distance.
            if (++MarkCount >= N) {
                MarkCount = 0;
                if (TimeMarksOn) {
                    Integer bx, by;
                    PixelOf(Step.Orbit.x, Step.Orbit.y, bx, by);
                    Draw.TimeMark(bx, by);
                }
            }
        }
        Integer bx, by, rx, ry;
        PixelOf(Step.Orbit.x, Step.Orbit.y, bx, by);
        ReferencePixel(rx, ry);
        Draw.MoveHeads(bx, by, rx, ry, trace, M.TracesOn);
        // Zero can only mean a finished revolution here, since StepsPerRevolution is at least 1
        // and a group that goes on has counted a step.
        if (StepCount == 0) break;
    }
    // The final time goes out before EndOfRevolution resets Step for the next orbit.
    Win().PrintTime(TimeText(), TextColor);
    if (StepCount == 0) EndOfRevolution();
}

void CommonPointScene::EndOfRevolution() {
    // The heads leave; the reference body's disc stays where it stopped.
    Draw.HideHeads();
    // Has to precede InitCurrentOrbit, which moves Draw.Ref back to the start.
    CopyPen(Picture1);
    orv::FilledDisc(Picture1, Draw.Ref.x[0], Draw.Ref.y[0], Draw.Rh, Draw.RefHeadColor,
                    Draw.C.outline);
    Win().SetRestartCaption("&Restart");
    // Wraps round the list: of six orbits, 5 leads to 6 and 6 to 1. With automatic launching the
    // cycle therefore goes on until stopped.
    k = k % List.Count() + 1;
    InitCurrentOrbit();
    if (AutoLaunchOn) Command_Go_Click();
}

// ---- the simultaneous launch ----------------------------------------------------------

void CommonPointScene::InitSimultaneousRun() {
    // ComputeScale has just written "&Start", which would be wrong for a run that goes on over a
    // redraw.
    if (Running) Win().SetGoCaption("&Pause");
    const int n = List.Count();
    N = 2000;
    // AdvanceSimultaneous calls Step.Step once per body, so n calls make up one time step; hence
    // the count.
    Step.SetSteps(N, ClockPolicy::PerListedBody, n);
    StepsPerGroup = 8;
    StepCount = 0;
    Step.t = 0;
    ListChanged();
    for (int i = 0; i < n; ++i) {
        BodyState& b = Bodies[std::size_t(i)];
        const double v = List[i + 1].v;
        b = Portrait ? BodyState{0, 1, v, 0} : BodyState{-1, 0, 0, v};
        Heads[std::size_t(i)].SetBoth(StartX, StartY);
    }
    Step.phi = StartAngle();
    Draw.Ref.SetBoth(StartX, StartY);
    CopyPen(Picture1);
    orv::FilledDisc(Picture1, StartX, StartY, Draw.Rp, Draw.C.background, Draw.C.outline);
    Draw.ChooseHeadStyle(BrightHead);
}

// Slot 0 holds the current pixels and slot 1 the previous ones. The same call draws or erases,
// provided radius and colours are unchanged since the drawing.
void CommonPointScene::XorAllHeads(int slot) {
    for (const PixelPair& h : Heads) Draw.XorHead(h.x[slot], h.y[slot], Draw.BodyHeadColor);
    Draw.XorHead(Draw.Ref.x[slot], Draw.Ref.y[slot], Draw.RefHeadColor);
    CopyPen(Picture1);
}

void CommonPointScene::ShowAllHeads() {
    if (Draw.HeadsOn) return;
    XorAllHeads(0);
    Draw.HeadsOn = true;
}

void CommonPointScene::HideAllHeads() {
    if (!Draw.HeadsOn) return;
    XorAllHeads(0);
    Draw.HeadsOn = false;
}

// Stamps the bodies' places after a whole unit of time. The heads are lifted at their old pixels
// and put back at the new ones, because a disc copied over an XOR head would spoil its later
// erasure.
void CommonPointScene::SimultaneousMarks() {
    for (std::size_t i = 0; i < Heads.size(); ++i) {
        Integer px, py;
        PixelOf(Bodies[i].x, Bodies[i].y, px, py);
        Heads[i].Age();
        Heads[i].Set(px, py);
    }
    // The reference body has completed a revolution, so returning its angle to the start keeps
    // rounding errors from piling up.
    Step.phi = StartAngle();
    Integer rx, ry;
    ReferencePixel(rx, ry);
    Draw.Ref.Age();
    Draw.Ref.Set(rx, ry);
    const bool on = Draw.HeadsOn;
    if (on) XorAllHeads(1);
    for (const PixelPair& h : Heads) Draw.MarkDisc(h.x[0], h.y[0]);
    CopyPen(Picture1);
    orv::FilledDisc(Picture1, rx, ry, Draw.Rp, Draw.C.referenceHead, Draw.C.outline);
    if (on) XorAllHeads(0);
}

// Stores all the new pixels, lifts the old heads, draws the traces, then sets the new heads. After
// a redraw HeadsOn is false, so nothing is erased and the heads first appear here.
void CommonPointScene::MoveAllHeads() {
    Integer rx, ry;
    ReferencePixel(rx, ry);
    Draw.Ref.Age();
    Draw.Ref.Set(rx, ry);
    for (std::size_t i = 0; i < Heads.size(); ++i) {
        Integer px, py;
        PixelOf(Bodies[i].x, Bodies[i].y, px, py);
        Heads[i].Age();
        Heads[i].Set(px, py);
    }
    if (Draw.HeadsOn) XorAllHeads(1);
    if (M.TracesOn) {
        CopyPen(Picture1, Draw.TraceWidth);
        const PixelPair& r = Draw.Ref;
        Picture1.Line(r.x[1], r.y[1], r.x[0], r.y[0], Draw.C.referenceTrace);
        for (std::size_t i = 0; i < Heads.size(); ++i) {
            const PixelPair& h = Heads[i];
            Picture1.Line(h.x[1], h.y[1], h.x[0], h.y[0], OrbitColor(int(i) + 1, M.DarkSkyOn));
        }
        Picture1.DrawWidth = 1;
    }
    XorAllHeads(0);
    Draw.HeadsOn = true;
}

void CommonPointScene::AdvanceSimultaneous() {
    for (int group = 0; group < 3; ++group) {
        for (int i = 0; i < StepsPerGroup; ++i) {
            ++StepCount;
            // All bodies take the same step before the next one begins, so they are at the same
            // instant when marked or drawn.
            for (BodyState& b : Bodies) {
                Step.Load(b);
                Step.Step();
                Step.Store(b);
            }
            // 2000 is 250 groups of 8, so a mark falls on the last step of a group.
            if (StepCount >= N) {
                StepCount = 0;
                if (TimeMarksOn) SimultaneousMarks();
            }
        }
        MoveAllHeads();
    }
    Win().PrintTime(TimeText(), TextColor);
}

void CommonPointScene::AdvanceTick() {
    if (Simultaneous)
        AdvanceSimultaneous();
    else
        AdvanceSequential();
}

// ---- buttons and menus ------------------------------------------------------------------

void CommonPointScene::Command_Go_Click() {
    // RedrawScene hides the panel, so the nested call passes this test and starts the run.
    if (!Running && Win().PanelVisible()) {
        RedrawScene();
        if (!Simultaneous) InitCurrentOrbit();
        Command_Go_Click();
        return;
    }
    // A pause leaves heads and StepCount alone, so the next click resumes from the same place.
    if (Running) {
        if (!Simultaneous) Win().SetRestartCaption("&Restart");
        Win().SetGoCaption("&Go");
        Running = false;
        return;
    }
    if (!Simultaneous) {
        // Heads are shown only at a fresh start; after a pause they are still on the picture.
        if (StepCount == 0) {
            if (MarkCount != 0) InitCurrentOrbit();
            Draw.ShowHeads();
        }
        Win().SetRestartCaption("&Next");
        PrintValues(Black);
        TextColor = Maroon;
    }
    Win().SetGoCaption("&Pause");
    Running = true;
}

void CommonPointScene::Command_Restart_Click() {
    // Read before hiding, since the panel's state decides below between next, restart and keeping
    // k.
    const bool panel = Win().PanelVisible();
    if (panel) Win().HidePanel();
    if (Simultaneous) {
        // Cleared before the redraw, or InitSimultaneousRun would caption the button "&Pause".
        Running = false;
        RedrawScene();
        return;
    }
    if (!panel && Running) {
        // Next: the heads leave the picture before the next orbit starts.
        Running = false;
        Draw.HideHeads();
        k = k % List.Count() + 1;
        InitCurrentOrbit();
        Command_Go_Click();
        return;
    }
    if (!panel) k = 1;
    Running = false;
    RedrawScene();
    InitCurrentOrbit();
}

void CommonPointScene::Command_Ok_Click() {
    Win().HidePanel();
    // Set before the redraw, which prints the values of orbit k.
    k = 1;
    RedrawScene();
    if (Simultaneous) return;
    InitCurrentOrbit();
    if (AutoLaunchOn) Command_Go_Click();
}

void CommonPointScene::Mnu_Change_Click() {
    if (!Running) return;
    Running = false;
    Win().SetGoCaption("&Go");
}

void CommonPointScene::LoadExample(std::span<const double> periods) {
    List.LoadPeriods(periods);
    ListChanged();
    // The heads come back at the common point with the run's next group.
    RedrawScene();
}

void CommonPointScene::Mnu_Head_Click() {
    BrightHead = !BrightHead;
    if (!Simultaneous) {
        Draw.ToggleBrightHead(BrightHead);
        return;
    }
    // The simultaneous heads live in this class's own list, which Draw.ToggleBrightHead does not
    // know. They are erased in the old style before the new one is chosen.
    const bool shown = Draw.HeadsOn;
    HideAllHeads();
    Draw.ChooseHeadStyle(BrightHead);
    if (shown) ShowAllHeads();
}

}  // namespace periodlaw
