// The orbit-list windows' scale, curves, set-ups, ticks and buttons.
#include "periodlaw/ListScene.h"

#include <algorithm>
#include <cmath>

#include "periodlaw/OrbitScale.h"
#include "shared/suite/Glyphs.h"
#include "toolkit/platform.h"

namespace periodlaw {

using orv::CopyPen;

namespace {

// Runs a window's list of orbits about one centre, one after another or side by side, next to a
// reference body on the unit circle. ComputeScale settles the orientation and pixel scale that the
// curves, start states and set-ups read, so it has to run before them. A set-up fills Step and the
// head pixels; AdvanceTick then integrates in groups of steps and moves the heads by XOR drawing.
// The sequential run ends after one revolution and moves k on, while the simultaneous one goes on
// until it is stopped. Row holds what differs between the windows.
constexpr Color Black = tk::RGB(0, 0, 0);
constexpr Color Maroon = tk::RGB(128, 0, 0);
constexpr Color Red = tk::RGB(255, 0, 0);
constexpr Color White = tk::RGB(255, 255, 255);

// One row per window, so the scene's methods branch on these fields rather than on the window. A
// negative bodyArrowAbove turns the speed threshold off, and the start arrow is then drawn at
// whatever speed.
const ListRunRow kRows[] = {
    {.window = Window::CPseq, .simultaneousAtStart = false, .scale = ScaleRule::CommonPoint,
     .stepsBase = 1500, .group = 3, .groupLong = 4, .bodyArrowAbove = 0.4,
     .referenceArrow = false, .endStamp = EndStamp::ReferenceHead, .valuesOnForm = true,
     .runningText = Maroon, .restartFromPanelStarts = false, .nextStarts = true,
     .seqTimeFormat = "#0.000", .simN = 2000, .simGroup = 8, .simArrows = false,
     .simTimeFormat = "##0.000", .redrawSetsUp = false, .exampleStops = false},
    {.window = Window::CPsim, .simultaneousAtStart = true, .scale = ScaleRule::CommonPoint,
     .stepsBase = 1500, .group = 3, .groupLong = 4, .bodyArrowAbove = 0.4,
     .referenceArrow = false, .endStamp = EndStamp::ReferenceHead, .valuesOnForm = false,
     .runningText = Maroon, .restartFromPanelStarts = false, .nextStarts = true,
     .seqTimeFormat = "#0.000", .simN = 2000, .simGroup = 8, .simArrows = false,
     .simTimeFormat = "##0.000", .redrawSetsUp = true, .exampleStops = false},
    {.window = Window::ARseq, .simultaneousAtStart = false, .scale = ScaleRule::Arbitrary,
     .stepsBase = 2000, .group = 3, .groupLong = 4, .bodyArrowAbove = 0.3,
     .referenceArrow = true, .endStamp = EndStamp::MarkDiscs, .valuesOnForm = true,
     .runningText = Red, .restartFromPanelStarts = true, .nextStarts = true,
     .seqTimeFormat = "#0.000", .simN = 3000, .simGroup = 6, .simArrows = true,
     .simTimeFormat = "##0.000", .redrawSetsUp = false, .exampleStops = false},
    {.window = Window::ARsim, .simultaneousAtStart = true, .scale = ScaleRule::ArbitraryCapFirst,
     .stepsBase = 2000, .group = 6, .groupLong = 4, .bodyArrowAbove = -1,
     .referenceArrow = true, .endStamp = EndStamp::HeadDiscs, .valuesOnForm = false,
     .runningText = Red, .restartFromPanelStarts = false, .nextStarts = false,
     .seqTimeFormat = "##0.000", .simN = 3000, .simGroup = 6, .simArrows = true,
     .simTimeFormat = "##0.000", .redrawSetsUp = true, .exampleStops = true},
};

// Periods in units of the reference body's. They ascend, which ScaleCommonPoint relies on when it
// takes the first and last orbits as the extremes.
constexpr double kCPseqDefaults[] = {0.5, 2, 3, 4, 6, 8};
constexpr double kCPsimDefaults[] = {2, 4, 8};
constexpr double kARseqDefaults[] = {0.5, 2, 4, 8};
constexpr double kARsimDefaults[] = {1, 2, 4, 8};

// Stands in while Windows is null, so callers of Win() need no null check.
ListWindows& NoWindow() {
    static ListWindows none;
    return none;
}

}  // namespace

const ListRunRow& ListRunRowOf(Window window) {
    for (const ListRunRow& r : kRows)
        if (r.window == window) return r;
    // A window without a row gets the first one, so the returned reference is valid in either
    // case.
    return kRows[0];
}

ListScene::ListScene(PERIODLAW_GLB& module, Window window, tk::Canvas& picture1)
    : OrbitListScene(module, window, picture1),
      Row(ListRunRowOf(window)),
      Simultaneous(Row.simultaneousAtStart),
      LaunchSimultaneous(Row.simultaneousAtStart),
      List(window == Window::ARseq || window == Window::ARsim,
           window == Window::CPseq ? "#0.0##" : "#0.000") {
    LoadDefaultOrbits();
}

ListWindows& ListScene::Win() const { return Windows ? *Windows : NoWindow(); }

// Puts k back to the first orbit and ends in ListChanged, since the per-orbit arrays must match
// the new list's length.
void ListScene::LoadDefaultOrbits() {
    switch (Which) {
    case Window::CPseq: List.LoadPeriods(kCPseqDefaults); break;
    case Window::CPsim: List.LoadPeriods(kCPsimDefaults); break;
    case Window::ARseq: List.LoadPeriods(kARseqDefaults, 0); break;
    default: List.LoadPeriods(kARsimDefaults, 0.6); break;
    }
    k = 1;
    ListChanged();
}

void ListScene::ListChanged() {
    // k counts from 1; if the new list is shorter than k, the run goes back to the first orbit.
    if (k > List.Count()) k = 1;
    // One state and one pixel pair per orbit, blank until InitSimultaneousRun fills them.
    Bodies.assign(std::size_t(List.Count()), BodyState{});
    Heads.assign(std::size_t(List.Count()), PixelPair{});
}

void ListScene::PixelOf(double x, double y, Integer& px, Integer& py) const {
    // One unit of length is s pixels, and y is negated because pixel rows grow downwards. With x0
    // = 200 and s = 50 the point (-1, 0) lands in column 150.
    px = orv::ToPixel(Draw.x0 + x * s);
    py = orv::ToPixel(Draw.y0 - y * s);
}

BodyState ListScene::StartStateOf(const Orbit& o) const {
    // Portrait starts on +y moving towards +x, landscape on -x moving towards +y; both run
    // clockwise, so the two frames differ by a quarter turn.
    BodyState b = Portrait ? BodyState{0, o.r0, o.v, 0} : BodyState{-o.r0, 0, 0, o.v};
    // The inverse-square pull per unit of position at the start distance: r0 = 2 gives -0.125. It
    // has to agree with the position set above.
    b.Factor = -1 / (o.r0 * o.r0 * o.r0);
    b.Distance = 1;
    return b;
}

void ListScene::StartPixelOf(const Orbit& o, Integer& px, Integer& py) const {
    const BodyState b = StartStateOf(o);
    PixelOf(b.x, b.y, px, py);
}

void ListScene::ReferencePixel(Integer& px, Integer& py) const {
    PixelOf(Step.ReferenceX(), Step.ReferenceY(), px, py);
}

// ---- the scale ----------------------------------------------------------------------

void ListScene::ComputeScale() {
    const Single W = Single(Picture1.ScaleWidth()), H = Single(Picture1.ScaleHeight());
    // A square picture counts as portrait. The flag is set first because the scale rules and the
    // start pixels depend on it.
    Portrait = !(W > H);
    if (Row.scale == ScaleRule::CommonPoint)
        ScaleCommonPoint(W, H);
    else
        ScaleArbitrary(W, H);
    if (Portrait)
        PixelOf(0, 1, RefStartX, RefStartY);
    else
        PixelOf(-1, 0, RefStartX, RefStartY);
    StartPixelOf(List[std::min(k, List.Count())], StartX, StartY);
    // Each scaling writes this caption, so a caller that keeps a run has to set its own caption
    // afterwards.
    Win().SetGoCaption("&Start");
}

void ListScene::ScaleCommonPoint(Single W, Single H) {
    const Orbit& first = List[1];
    const Orbit& last = List[List.Count()];
    // At distance 1 the semimajor axis follows from the speed as a = 1 / (2 - v * v): v * v = 1.75
    // gives a = 4. The speed squared must stay below 2, or the orbit is not closed.
    const Single vn = Single(last.v), an = Single(1 / (2 - double(vn) * vn));
    // The squared semiminor axis is v * v * a, smallest for the slowest start, so the list's first
    // orbit has to be its slowest.
    const Single b12 = Single(first.v * first.v) * Single(1 / (2 - first.v * first.v));
    const OrbitScale o = ScaleOrbit(W, H,
                                    {.v = vn,
                                     .a = an,
                                     .b = Single(vn * std::sqrt(double(an))),
                                     .b2 = vn * vn * an,
                                     .smallestB2 = b12,
                                     .rpMax = 9});
    s = o.s, kv = o.kv, La = o.La, Wa = o.Wa;
    Draw.x0 = o.x0, Draw.y0 = o.y0, Draw.Rs = o.Rs, Draw.Rp = o.Rp;
}

void ListScene::ScaleArbitrary(Single W, Single H) {
    // The extremes over the list, each from the reference circle's 1.
    Single amax = 1, qmax = 1, rmax = 1, rmin = 1, vmax = 1, bmax = 1;
    for (const Orbit& o : List.Orbits) {
        amax = std::max(amax, Single(o.a));
        // 2a - r0 is the distance of the apsis opposite the start, so qmax and rmax measure the
        // room needed on the two sides of the Sun.
        qmax = std::max(qmax, Single(2 * o.a - o.r0));
        rmax = std::max(rmax, Single(o.r0));
        rmin = std::min(rmin, Single(o.r0));
        vmax = std::max(vmax, Single(o.v));
        bmax = std::max(bmax, Single(o.a * std::sqrt(1 - o.e * o.e)));
    }
    const bool capFirst = Row.scale == ScaleRule::ArbitraryCapFirst;
    const double along = Portrait ? H : W, across = Portrait ? W : H;
    const double cap = Portrait && capFirst ? 6 : 10;
    // Fits the long direction, with 0.9 of it for the orbits. Circles up to radius 4 on 800 pixels
    // give 720 / 8 = 90 pixels per unit.
    s = Single(0.9 * along / (qmax + rmax));
    auto limit = [&] {
        // Holds the widest orbit's half width to 0.45 of the short side. With bmax = 4, s = 90 and
        // 600 pixels across, 360 exceeds 270 and s drops to 67.5.
        if (bmax * s > 0.45 * across) s = Single(0.45 * across / bmax);
    };
    auto capped = [&] {
        // From the cap on, the scale no longer follows the orbits: 800 pixels give s = 60, and
        // parts of a larger orbit may lie outside the picture.
        if (amax >= cap) s = Single(0.45 * along / 6);
    };
    // The order matters: with the cap first the width limit can still shrink s, while with the cap
    // last its fixed scale overrides the limit.
    if (capFirst) {
        capped();
        limit();
    } else {
        limit();
        capped();
    }
    // Shifts the Sun so that both ends get equal margins. With 800 pixels, qmax = 8, rmax = 2 and
    // s = 72 the Sun sits at 184, and the orbits span 40 to 760.
    const Integer centre = tk::CInt(0.5 * (along - (qmax - rmax) * s));
    const Integer middle = tk::CInt(across / 2);
    Draw.x0 = Portrait ? middle : centre;
    Draw.y0 = Portrait ? centre : middle;
    // The fastest start, or the reference's speed 1 if that is greater, gets the longest arrow, a
    // fixed share of the short side.
    kv = Single((capFirst ? 0.4 : 0.45) * across / vmax);
    La = std::min<Integer>(tk::CInt(0.1 * vmax * kv), 16);
    Wa = tk::CInt(La / 3.0);
    Integer Rs = tk::CInt(0.25 * s);
    // An orbit starting inside the unit circle bounds the Sun's disc to half its start distance,
    // before the lower bound and the clamp are applied.
    if (rmin < 1) Rs = tk::CInt(0.5 * rmin * s);
    if (0.1 * s > Rs) Rs = tk::CInt(0.1 * s);
    Draw.Rs = std::clamp<Integer>(Rs, 12, 25);
    Integer Rp;
    if (capFirst) {
        Rp = std::clamp<Integer>(tk::CInt(0.27 * Draw.Rs), 5, 10);
    } else {
        Rp = tk::CInt(0.25 * Draw.Rs);
        if (0.06 * s > Rp) Rp = tk::CInt(0.06 * s);
        Rp = std::clamp<Integer>(Rp, 3, 8);
    }
    // This comes after the clamp, so it may exceed the clamp's upper bound: s = 90 with amax = 4
    // gives 9, where the branch above stops at 8.
    if (amax > 3 && 0.1 * s > Rp) Rp = tk::CInt(0.1 * s);
    Draw.Rp = Rp;
}

void ListScene::DrawPredictedCurves() {
    tk::BusyPointer busy;
    CopyPen(Picture1);
    const double x0 = Draw.x0, y0 = Draw.y0, S = s;
    // A 500th of a full turn, so the 500 chords below close the curve.
    const Single dtheta = 0.012566370889544487f;
    // Angle 0 is the start point and the angle grows in the direction of motion, so radius(1) must
    // equal the start distance for the first chord to join on. Chords run between whole pixels,
    // each from the end of the last.
    auto curve = [&](Integer fromX, Integer fromY, Color c, auto radius) {
        double px = fromX, py = fromY;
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
    curve(RefStartX, RefStartY, Portrait ? tk::RGB(0, 0, 255) : Draw.C.predicted,
          [](double) { return 1.0; });
    for (const Orbit& o : List.Orbits) {
        Single p, e;
        if (Arbitrary()) {
            // From r = p / (1 + e cos): the start lies at angle 0 with r = r0, hence p = (1 + e)
            // r0.
            p = Single((1 + o.e) * o.r0);
            e = Single(o.e);
        } else {
            // With start distance 1, p is the speed squared. For 0.5, a = 0.667 and the root gives
            // 0.5; its sign turns to -0.5, and 0.5 / (1 - 0.5) = 1 puts the curve through the
            // start point.
            p = Single(o.v * o.v);
            const Single a = Single(1 / (2 - double(p)));
            e = Single(std::sqrt(1 - double(p) / a));
            if (p < 1) e = -e;  // the common point is the far apsis
        }
        Integer fx, fy;
        StartPixelOf(o, fx, fy);
        curve(fx, fy, Draw.C.predicted, [p, e](double cs) { return p / (1 + e * cs); });
    }
}

void ListScene::ClearPicture() {
    Draw.DrawSky(M.StarsOn, Win().FormWidthTwips(), Win().FormHeightTwips(),
                 M.ScreenWidthTwips, M.ScreenHeightTwips, M.Random);
}

void ListScene::DrawBackdrop() {
    // The sky goes down before the rest, and the scale is computed before the Sun and curves that
    // use it.
    ClearPicture();
    ComputeScale();
    Draw.DrawSunAndAxes();
    if (PredictedCurveOn) DrawPredictedCurves();
}

void ListScene::RedrawScene() {
    Win().HidePanel();
    DrawFreshScene();
}

void ListScene::DrawFreshScene() {
    DrawBackdrop();
    // Rows with redrawSetsUp get their run set up here; for the others the caller follows with
    // InitCurrentOrbit.
    if (Row.redrawSetsUp) SetUp();
    if (Row.valuesOnForm) PrintValues(Black);
    TextColor = Maroon;
    Win().PrintTime(TimeText(), TextColor);
}

bool ListScene::RunMoved() const {
    // StepCount counts in the sequential run alone, so it is left out for a simultaneous one.
    return Step.t != 0 || MarkCount != 0 || (!Simultaneous && StepCount != 0);
}

// Redraws after a change of the picture without losing the run: the states are kept in orbit
// units, so their pixels can be recomputed under the new scale. A run that has not moved is simply
// set up afresh.
void ListScene::RedrawKeepingRun() {
    if (!RunMoved()) {
        DrawFreshScene();
        if (!Row.redrawSetsUp) InitCurrentOrbit();
        return;
    }
    const bool wasPortrait = Portrait;
    DrawBackdrop();
    // Turn before the pixels are taken, or the bodies would leave the newly drawn curves.
    if (Portrait != wasPortrait) TurnRun();
    Draw.ChooseHeadStyle(BrightHead);
    Win().SetGoCaption(Running ? "&Pause" : "&Go");
    Integer rx, ry;
    ReferencePixel(rx, ry);
    // Both slots get the new pixel, since the old ones belong to the former scale.
    Draw.Ref.SetBoth(rx, ry);
    if (Simultaneous) {
        for (std::size_t i = 0; i < Heads.size(); ++i) {
            Integer px, py;
            PixelOf(Bodies[i].x, Bodies[i].y, px, py);
            Heads[i].SetBoth(px, py);
        }
        ShowAllHeads();
    } else {
        Integer bx, by;
        PixelOf(Step.Orbit.x, Step.Orbit.y, bx, by);
        Draw.Body.SetBoth(bx, by);
        Draw.ShowHeads();
    }
}

void ListScene::TurnRun() {
    // Portrait starts on +y, landscape on -x: a quarter turn
    // (x, y) -> (-y, x) into landscape, its inverse into portrait; both are
    // exact, and the step is the same in either frame.
    const auto turn = [this](double& x, double& y) {
        // Copies are needed because x is overwritten before y is computed. Into landscape, the
        // start (0, 2) becomes (-2, 0) and the velocity (v, 0) becomes (0, v).
        const double ox = x, oy = y;
        x = Portrait ? oy : -oy;
        y = Portrait ? -ox : ox;
    };
    auto& o = Step.Orbit;
    turn(o.x, o.y);
    turn(o.vx, o.vy);
    turn(o.dx, o.dy);
    for (BodyState& b : Bodies) {
        turn(b.x, b.y);
        turn(b.vx, b.vy);
    }
    // The reference body is held as an angle, so it turns by the difference of the two start
    // angles.
    Step.phi += (Portrait ? PortraitStartAngle - LandscapeStartAngle
                          : LandscapeStartAngle - PortraitStartAngle);
}

void ListScene::SetUp() {
    // LaunchSimultaneous is the mode chosen for the next set-up, Simultaneous the mode of the
    // present run; the choice takes effect here.
    Simultaneous = LaunchSimultaneous;
    if (Simultaneous)
        InitSimultaneousRun();
    else
        InitCurrentOrbit();
}

void ListScene::PrintValues(Color c) {
    const Orbit& o = List[k];
    Win().PrintValues(tk::Format(o.v, "0.000"), tk::Format(o.a, "#0.000"),
                      tk::Format(o.T, "#0.000"), c);
}

std::string ListScene::TimeText() const {
    return tk::Format(Step.t, Simultaneous ? Row.simTimeFormat : Row.seqTimeFormat);
}

void ListScene::ReferenceArrow() {
    if (Portrait)
        Draw.VelocityArrow(RefStartX, RefStartY, 1, 0, kv, La, Wa);
    else
        Draw.VelocityArrow(RefStartX, RefStartY, 0, 1, kv, La, Wa);
}

void ListScene::ClockStep() {
    // N steps make one unit of time, the reference body's period. The ticks call this under
    // ClockPolicy::None; otherwise the clock is left to Step.
    Step.t = Step.t + Single(1.0 / N);
    Step.phi = Step.phi + Step.Orbit.h;
}

// ---- the sequential launch -----------------------------------------------------------

void ListScene::InitCurrentOrbit() {
    Simultaneous = false;
    Win().SetGoCaption(Running ? "&Pause" : k < 2 ? "&Start" : "&Next");
    const Orbit& o = List[k];
    vcopy = o.v;
    Tcopy = o.T;
    r0copy = o.r0;
    // Steps per unit of time fall with the fourth root of the period: base 1500 and T = 8 give
    // 892, so a revolution takes 7136 steps. The floor of 1 keeps 1.0 / N finite.
    N = std::max<Integer>(tk::CInt(Row.stepsBase / std::sqrt(std::sqrt(Tcopy))), 1);
    StepsPerRevolution = std::max<Long>(tk::CLng(N * Tcopy), 1);
    // A single body steps here, so a policy other than None becomes PerStep; the simultaneous
    // set-up passes its own policy with the body count.
    Step.SetSteps(N, ClockPolicyOf(Which) == ClockPolicy::None ? ClockPolicy::None
                                                                 : ClockPolicy::PerStep);
    StepsPerGroup = Tcopy > 4 ? Row.groupLong : Row.group;
    StepCount = 0;
    MarkCount = 0;
    const BodyState b = StartStateOf(o);
    Step.Reset(b.x, b.y, b.vx, b.vy, StartAngle());
    StartPixelOf(o, StartX, StartY);
    // Equal slots mean that the first move starts from the start pixel, not from the previous
    // orbit's.
    Draw.Body.SetBoth(StartX, StartY);
    Draw.Ref.SetBoth(RefStartX, RefStartY);
    Draw.ChooseHeadStyle(BrightHead);
    if (Row.bodyArrowAbove < 0 || vcopy > Row.bodyArrowAbove)
        Draw.VelocityArrow(StartX, StartY, b.vx, b.vy, kv, La, Wa);
    if (Row.referenceArrow) ReferenceArrow();
    CopyPen(Picture1);
    orv::FilledDisc(Picture1, StartX, StartY, Draw.Rp, Draw.C.background, Draw.C.outline);
    orv::FilledDisc(Picture1, RefStartX, RefStartY, Draw.Rp, Draw.C.background, Draw.C.outline);
}

// A tick is up to three groups of steps, with the heads moved after each. StepCount back at 0
// after a group is the sign that the revolution is complete.
void ListScene::AdvanceSequential() {
    const Color trace = OrbitColor(k, M.DarkSkyOn);
    const bool clockInTick = ClockPolicyOf(Which) == ClockPolicy::None;
    for (int group = 0; group < 3; ++group) {
        for (int i = 0; i < StepsPerGroup; ++i) {
            // Tested before stepping, so the end shows one pass after the last step. With 7136
            // steps at 12 a tick, tick 595 does two groups and its third ends at once.
            if (StepCount >= StepsPerRevolution) {
                StepCount = 0;
                Running = false;
                break;
            }
            if (clockInTick) ClockStep();
            Step.Step();
            ++StepCount;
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
        if (StepCount == 0) break;
    }
    // Printed before EndOfRevolution resets the run, so the measured time is the one shown.
    Win().PrintTime(TimeText(), TextColor);
    if (StepCount == 0) EndOfRevolution();
}

void ListScene::EndOfRevolution() {
    // The heads leave; discs stay where the revolution ended.
    const Integer rx = Draw.Ref.x[0], ry = Draw.Ref.y[0];
    // The heads are taken off before the discs are stamped; erasing by XOR over a disc would
    // damage it.
    Draw.HideHeads();
    CopyPen(Picture1);
    switch (Row.endStamp) {
    case EndStamp::ReferenceHead:
        orv::FilledDisc(Picture1, rx, ry, Draw.Rh, Draw.RefHeadColor, Draw.C.outline);
        break;
    case EndStamp::MarkDiscs:
        Draw.MarkDisc(rx, ry);
        Draw.MarkDisc(StartX, StartY);
        break;
    case EndStamp::HeadDiscs:
        orv::FilledDisc(Picture1, rx, ry, Draw.Rh, Draw.C.referenceHead, Draw.C.outline);
        orv::FilledDisc(Picture1, StartX, StartY, Draw.Rh, Draw.BodyHeadColor, Draw.C.outline);
        break;
    }
    Win().SetRestartCaption("&Restart");
    // Wraps from the last orbit to the first: of six, 2 goes to 3 and 6 to 1. The stamps above
    // need the old StartX and StartY, which the set-up replaces.
    k = k % List.Count() + 1;
    InitCurrentOrbit();
    // Running is already false here, so Go starts the next orbit rather than pausing.
    if (AutoLaunchOn) Command_Go_Click();
}

// ---- the simultaneous launch ----------------------------------------------------------

void ListScene::InitSimultaneousRun() {
    Simultaneous = true;
    Win().SetGoCaption(Running ? "&Pause" : "&Start");
    const int n = List.Count();
    N = Row.simN;
    Step.SetSteps(N, ClockPolicyOf(Which), n);
    StepsPerGroup = Row.simGroup;
    StepCount = 0;
    MarkCount = 0;
    Step.t = 0;
    Step.phi = StartAngle();
    // Sizes Bodies and Heads to the list before the loop writes into them.
    ListChanged();
    CopyPen(Picture1);
    for (int i = 0; i < n; ++i) {
        // The list counts from 1, the arrays from 0.
        const Orbit& o = List[i + 1];
        Bodies[std::size_t(i)] = StartStateOf(o);
        Integer px, py;
        StartPixelOf(o, px, py);
        Heads[std::size_t(i)].SetBoth(px, py);
        orv::FilledDisc(Picture1, px, py, Draw.Rp, Draw.C.background, Draw.C.outline);
    }
    Draw.Ref.SetBoth(RefStartX, RefStartY);
    orv::FilledDisc(Picture1, RefStartX, RefStartY, Draw.Rp, Draw.C.background, Draw.C.outline);
    Draw.ChooseHeadStyle(BrightHead);
    if (Row.simArrows) {
        for (std::size_t i = 0; i < Bodies.size(); ++i)
            Draw.VelocityArrow(Heads[i].x[0], Heads[i].y[0], Bodies[i].vx, Bodies[i].vy, kv, La,
                               Wa);
        ReferenceArrow();
    }
}

// Drawing the same head twice removes it, so erasing needs the very pixels and colours of the
// drawing. Slot 0 is the present place, slot 1 the previous one.
void ListScene::XorAllHeads(int slot) {
    for (const PixelPair& h : Heads) Draw.XorHead(h.x[slot], h.y[slot], Draw.BodyHeadColor);
    Draw.XorHead(Draw.Ref.x[slot], Draw.Ref.y[slot], Draw.RefHeadColor);
    CopyPen(Picture1);
}

void ListScene::ShowAllHeads() {
    // Without this test a second call would erase the heads instead of showing them.
    if (Draw.HeadsOn) return;
    XorAllHeads(0);
    Draw.HeadsOn = true;
}

void ListScene::HideAllHeads() {
    if (!Draw.HeadsOn) return;
    XorAllHeads(0);
    Draw.HeadsOn = false;
}

// Runs once per unit of time. It ages the pixels itself, so that slot 0 matches the heads on the
// picture when the next group moves them.
void ListScene::SimultaneousMarks() {
    for (std::size_t i = 0; i < Heads.size(); ++i) {
        Integer px, py;
        PixelOf(Bodies[i].x, Bodies[i].y, px, py);
        Heads[i].Age();
        Heads[i].Set(px, py);
    }
    // After a whole unit the reference is back at its start; setting the angle exactly keeps
    // rounding from building up over revolutions.
    Step.phi = StartAngle();
    Integer rx, ry;
    ReferencePixel(rx, ry);
    Draw.Ref.Age();
    Draw.Ref.Set(rx, ry);
    const bool on = Draw.HeadsOn;
    // Heads off, discs in copy mode, heads on again: discs drawn over visible heads would leave
    // stray pixels at the next erase.
    if (on) XorAllHeads(1);
    for (const PixelPair& h : Heads) Draw.MarkDisc(h.x[0], h.y[0]);
    CopyPen(Picture1);
    orv::FilledDisc(Picture1, rx, ry, Draw.Rp, Draw.C.referenceHead, Draw.C.outline);
    if (on) XorAllHeads(0);
}

void ListScene::MoveAllHeads() {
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
    // Old heads go before the traces are drawn and new ones come after, so the traces lie under
    // the heads and survive their removal.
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

void ListScene::AdvanceSimultaneous() {
    const bool clockInTick = ClockPolicyOf(Which) == ClockPolicy::None;
    for (int group = 0; group < 3; ++group) {
        for (int i = 0; i < StepsPerGroup; ++i) {
            for (BodyState& b : Bodies) {
                // One integrator serves the whole list: each body is loaded, stepped and stored,
                // so they advance by the same step.
                Step.Load(b);
                Step.Step();
                Step.Store(b);
            }
            // Outside the body loop, so the clock moves once per step however many bodies there
            // are.
            if (clockInTick) ClockStep();
            if (++MarkCount >= N) {
                MarkCount = 0;
                if (TimeMarksOn) SimultaneousMarks();
            }
        }
        MoveAllHeads();
    }
    Win().PrintTime(TimeText(), TextColor);
}

void ListScene::AdvanceTick() {
    if (Simultaneous)
        AdvanceSimultaneous();
    else
        AdvanceSequential();
}

// ---- buttons and menus ------------------------------------------------------------------

void ListScene::Command_Go_Click() {
    // An open panel is settled first. With exampleStops, Ok sets up the run and control falls
    // through to the start; otherwise the scene is redrawn and Go calls itself, now with the panel
    // hidden.
    if (!Running && Win().PanelVisible()) {
        if (Row.exampleStops) {
            // The panel's Ok first, then the start.
            Command_Ok_Click();
        } else {
            RedrawScene();
            if (!Row.redrawSetsUp) InitCurrentOrbit();
            Command_Go_Click();
            return;
        }
    }
    if (Running) {
        if (!Simultaneous) Win().SetRestartCaption("&Restart");
        Win().SetGoCaption("&Go");
        Running = false;
        return;
    }
    if (!Simultaneous) {
        // At a fresh start the heads must be put on; a resumed run still has them.
        if (StepCount == 0) {
            if (MarkCount != 0) InitCurrentOrbit();
            Draw.ShowHeads();
        }
        Win().SetRestartCaption("&Next");
        if (Row.valuesOnForm) PrintValues(Black);
        TextColor = Row.runningText;
    } else {
        // Drawn once: a pause on a time mark finds them on already.
        ShowAllHeads();
    }
    Win().PrintTime(TimeText(), TextColor);
    Win().SetGoCaption("&Pause");
    Running = true;
    Win().SetTimerEnabled(true);
}

void ListScene::Command_Restart_Click() {
    const bool panel = Win().PanelVisible();
    // These rows set themselves up in RedrawScene, so this branch makes no set-up call after it. A
    // running sequential orbit makes the button mean Next, which here waits for Go.
    if (Row.redrawSetsUp) {
        if (panel) {
            if (Row.exampleStops)
                Command_Ok_Click();
            else
                Win().HidePanel();
        }
        if (!Simultaneous && Running) {
            // The next orbit waits, set up over the old picture.
            Running = false;
            Draw.HideHeads();
            k = k % List.Count() + 1;
            InitCurrentOrbit();
            return;
        }
        if (!Simultaneous) k = 1;
        // Cleared before the redraw, because the set-up picks the Go caption from it.
        Running = false;
        RedrawScene();
        return;
    }
    if (panel) {
        Win().HidePanel();
        Running = false;
        RedrawScene();
        InitCurrentOrbit();
        if (Row.restartFromPanelStarts) Command_Go_Click();
        return;
    }
    if (Running) {
        // Next: the heads leave the picture before the next orbit starts.
        Running = false;
        Draw.HideHeads();
        k = k % List.Count() + 1;
        InitCurrentOrbit();
        // Go starts the orbit because Running was cleared above; left set, it would pause.
        Command_Go_Click();
        return;
    }
    k = 1;
    RedrawScene();
    InitCurrentOrbit();
}

void ListScene::Command_Ok_Click() {
    Win().HidePanel();
    k = 1;
    RedrawScene();
    // The redraw has already set up the run here, and Go decides when it starts.
    if (Row.redrawSetsUp) return;
    InitCurrentOrbit();
    if (AutoLaunchOn) Command_Go_Click();
}

void ListScene::Mnu_Change_Click() {
    if (!Running) return;
    Running = false;
    Win().SetGoCaption("&Go");
}

void ListScene::LoadExample(std::span<const double> periods, double e) {
    // A temporary list of the same kind turns periods into orbits; the other overload then
    // installs them.
    OrbitList list(List.Arbitrary);
    list.LoadPeriods(periods, e);
    LoadExample(list.Orbits);
}

std::vector<Orbit> ListScene::EqualPeriodOrbits() {
    // Equal periods mean equal semimajor axes, so these three differ in eccentricity alone.
    return {ArbitraryByPeriod(1, 0.3), ArbitraryByPeriod(1, 0.5), ArbitraryByPeriod(1, 0.7)};
}

void ListScene::LoadExample(std::vector<Orbit> orbits) {
    if (Row.exampleStops) {
        Running = false;
        Win().SetGoCaption("&Start");
    }
    List.Orbits = std::move(orbits);
    List.AsLoaded = true;
    k = 1;
    // The arrays and k have to fit the new list before the redraw reads them.
    ListChanged();
    // A run that goes on draws the heads again with its next group.
    RedrawScene();
}

std::vector<std::string> ListScene::CircularReadout() const {
    std::string radii = "1.00";
    for (const Orbit& o : List.Orbits) radii += " : " + tk::Format(o.a, "0.00");
    return {"  Radii of circular orbits:   " + radii,
            "  Periods of revolution:  1.00 : 2.00 : 4.00 : 8.00 "};
}

void ListScene::PrintCircularReadout() {
    // The periods' values start under the radii's.
    const std::vector<std::string> lines = CircularReadout();
    // The labels must match those in CircularReadout character for character, since the values are
    // cut off by label length.
    const std::string label1 = "  Radii of circular orbits:   ";
    const std::string label2 = "  Periods of revolution:  ";
    Picture1.ForeColor = White;
    Picture1.CurrentX = 0;
    Picture1.CurrentY = 0;
    Picture1.Print(label1, false);
    // The first label leaves the pen on its line, so this is where the radii begin and where the
    // periods are aligned.
    const double x = Picture1.CurrentX;
    Picture1.Print(lines[0].substr(label1.size()));
    Picture1.Print(label2, false);
    Picture1.CurrentX = x;
    Picture1.Print(lines[1].substr(label2.size()));
    Picture1.ForeColor = Draw.C.text;
}

void ListScene::Mnu_Head_Click() {
    BrightHead = !BrightHead;
    if (!Simultaneous) {
        Draw.ToggleBrightHead(BrightHead);
        return;
    }
    const bool shown = Draw.HeadsOn;
    // Hidden in the old style and shown in the new: changing the style first would leave remains
    // of the old heads.
    HideAllHeads();
    Draw.ChooseHeadStyle(BrightHead);
    if (shown) ShowAllHeads();
}

}  // namespace periodlaw
