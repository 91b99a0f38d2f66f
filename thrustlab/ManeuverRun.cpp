// thrustlab's run: reset, tick and stops, the buttons and mode switches,
// the list's editing, the default flight, the signal picture and the
// read-outs.
#include "thrustlab/ManeuverRun.h"

#include <algorithm>
#include <cmath>

#include "shared/suite/Suite.h"
#include "toolkit/platform.h"

namespace thrustlab {

namespace {
// Stand in until real windows and pictures are attached, so the run can call Win() and Pic()
// without testing for null.
ThrustlabWindows NoWindows;
ThrustlabPictures NoPictures;
}  // namespace

ManeuverRun::ManeuverRun(THRUSTLAB2& module) : M(module) {}

ThrustlabWindows& ManeuverRun::Win() const { return Windows ? *Windows : NoWindows; }
ThrustlabPictures& ManeuverRun::Pic() const { return Pictures ? *Pictures : NoPictures; }

void ManeuverRun::SetReproduce(bool on) {
    ReproduceMode = on;
    Win().SetModeButtons(on);
}

// ---- start-up and reset ----------------------------------------------------------------------

void ManeuverRun::StartUp() {
    M.Running = false;
    M.DarkSky = M.StarsOn = M.TracesOn = M.SoundsOn = true;
    M.HelpTopic = 10;
    M.CurveWidth = 1;
    // This already resets the run once; the reset at the end repeats it after the surface radius
    // and the far limit have been brought up to date.
    LoadDefaultManeuvers();
    M.UpdateSurfaceRadius();
    GlobalRadius = (1 + M.MaxHeight) * M.SurfaceRadius;
    FarLimit = M.FarLimitForMaxHeight();
    ResetRun();
}

// Puts the flight back to its start without drawing and without touching M.Running: callers stop
// the run where needed and redraw afterwards.
void ManeuverRun::ResetRun() {
    // Tells a tick that is still on the stack that its flight is gone.
    ++Resets;
    RunEnded = false;
    M.ActiveDrag = 0;
    Pic().SetHeadStyle();
    Win().SetGoCaption("&Start");
    if (M.NaturalUnits) {
        // Time counts station periods here, so a full period adds 1, and the dial hand turns in
        // step with the station.
        TimePerStep = Single(1.0 / StepsPerPeriod);
        DialStep = M.TimeStep;
    } else {
        const double T = M.StationPeriodHours();
        // Time counts days here: T hours over the steps of a period, divided by 24. The hand makes
        // one turn an hour, so a period of 1.5 hours takes it round one and a half times.
        TimePerStep = Single(T / StepsPerPeriod / 24);
        DialStep = TwoPi * T / StepsPerPeriod;
    }
    // Larger views take more steps per drawing: MaxHeight 1 gives 4, and from 2 upwards the limit
    // of 5 holds. The ring then gets one entry per tick for one station period.
    M.StepsPerTick = Integer(std::clamp<int>(tk::CInt(3 + M.MaxHeight), 1, 5));
    M.RingSize = tk::CInt(double(StepsPerPeriod) / M.StepsPerTick);
    TimeValue = 0;
    M.RingIndex = 0;
    DialAngle = 0;
    M.ResetFlight();
    LoadFirstManeuver();
    Pic().ResetDialHand();
    const size_t n = size_t(M.RingSize) + 1;
    M.RingX.assign(n, 0);
    M.RingY.assign(n, 0);
    M.RingRelX.assign(n, 0);
    M.RingRelY.assign(n, 0);
    // The start point is entry 0, so a trace rebuilt from the ring begins there. It needs the
    // position ResetFlight has just set.
    M.RingX[0] = Single(M.Probe.x);
    M.RingY[0] = Single(M.Probe.y);
}

// Copies entry i into the current settings and sets the step it is due at. The index is not
// checked, and NextManeuver is left to the caller.
void ManeuverRun::LoadManeuver(int i) {
    const Maneuver& m = M.Maneuvers[i];
    M.ImpulseDirection = m.Direction;
    M.LocalVertical = m.Orientation;
    Win().SetOrientationButtons(m.Orientation != 0);
    M.Impulse = m.Impulse;
    NextStep = m.Step;
}

void ManeuverRun::LoadFirstManeuver() {
    // A manual entry at the head of the list would hold up every timed one.
    int first = 0;
    while (first < M.LastManeuver() && M.Maneuvers[first].Step == ManualStep) ++first;
    // The loop ends on the last entry without testing it, so a list of manual entries alone falls
    // back to the first.
    if (M.Maneuvers[first].Step == ManualStep) first = 0;
    NextManeuver = Integer(first);
    LoadManeuver(first);
}

// ---- the tick ------------------------------------------------------------------------------------

void ManeuverRun::Timer1_Timer() {
    if (M.Running) ManeuverTick();
}

// Advances the flight by StepsPerTick steps, then draws once. Events are let in between steps, so
// a click may pause or reset the run while this is still working.
void ManeuverRun::ManeuverTick() {
    // Running alone would not reveal a reset, since Mnu_BrightHead_Click resets the run and starts
    // it again within one event.
    const unsigned long resets = Resets;
    for (int i = 0; i < M.StepsPerTick; ++i) {
        // The impulse is applied before the step is integrated, so an entry at step 0 acts from
        // the very start. The match is exact: an entry whose step has gone by does not fire.
        if (ReproduceMode && M.StepCount == NextStep) FireListedManeuver();
        ++M.StepCount;
        M.StepRungeKutta();
        TimeValue = TimeValue + TimePerStep;
        DialAngle = DialAngle + DialStep;
        Pic().MoveDialHand();
        M.StationAngle = M.StationAngle + M.TimeStep;
        if (M.ProbeRadius < M.SurfaceRadius) {
            StopRun(SurfaceStopText);
            return;
        }
        if (M.ProbeRadius > FarLimit) {
            StopRun(FarStopText);
            return;
        }
        tk::DoEvents();
        // A reset under the tick leaves nothing to draw; a pause still ends
        // the tick with its drawing and its ring entry.
        if (Resets != resets) return;
        if (!M.Running) break;
    }
    EndOfTick();
}

// Uses the direction and impulse LoadManeuver has put in place. After the last entry a manual one
// with the same impulse is appended and control passes to the buttons: with two entries, firing
// index 1 makes a third and NextManeuver becomes 2.
void ManeuverRun::FireListedManeuver() {
    if (M.SoundsOn) tk::Beep();
    M.ImpulseVector(M.ImpulseDirection);
    ApplyImpulse();
    ShowTime();
    const int last = M.LastManeuver();
    if (NextManeuver >= last) {
        Maneuver manual;
        manual.Impulse = M.Impulse;
        M.Maneuvers.push_back(manual);
        M.FormatManeuver(last + 1);
        SetReproduce(false);
        ++NextManeuver;
    } else {
        LoadNextTimedManeuver();
    }
    ShowNextManeuver();
}

void ManeuverRun::LoadNextTimedManeuver() {
    const int last = M.LastManeuver();
    if (NextManeuver >= last) {
        // Nothing more to fire.
        NextStep = ManualStep;
        return;
    }
    // Passes over entries whose time has gone. If the last one is past as well the loop still
    // stops there, and the exact match in the tick keeps it from firing.
    do {
        ++NextManeuver;
        LoadManeuver(NextManeuver);
    } while (NextStep < M.StepCount && NextManeuver < last);
}

// Widens the bounds by the present point. UpdateRelative has to come first, and the whole method
// before DrawTick, because both use RelX and RelY.
void ManeuverRun::TrackTick() {
    M.UpdateRelative();
    const Single x = Single(M.Probe.x), y = Single(M.Probe.y);
    const Single u = Single(M.RelX), w = Single(M.RelY);
    M.ViewXMax = std::max(M.ViewXMax, x), M.ViewXMin = std::min(M.ViewXMin, x);
    M.ViewYMax = std::max(M.ViewYMax, y), M.ViewYMin = std::min(M.ViewYMin, y);
    M.RelXMax = std::max(M.RelXMax, u), M.RelXMin = std::min(M.RelXMin, u);
    M.RelYMax = std::max(M.RelYMax, w), M.RelYMin = std::min(M.RelYMin, w);
    if (M.PrintingActive) {
        M.PrintBounds.Include(M.Probe.x, M.Probe.y);
        M.PrintBounds.Include(std::sin(M.StationAngle), std::cos(M.StationAngle));
        M.PrintRelBounds.Include(M.RelX, M.RelY);
    }
}

void ManeuverRun::EndOfTick() {
    TrackTick();
    Pic().DrawTick();
    M.RingIndex = M.RingIndex + 1;
    // One round of the ring is about one station period, short by the rounding: 1000 steps at 3
    // per tick would give 333 entries and 999 steps. The bounds then cover a full round, so
    // Rescale is offered, and entry 0 is overwritten.
    if (M.RingIndex >= M.RingSize) {
        M.RingIndex = 0;
        M.BoundsValid = true;
        Win().EnableRescale(true);
        if (M.TimeMarksOn) Pic().DrawPeriodMarks();
    }
    const int k = M.RingIndex;
    M.RingX[k] = Single(M.Probe.x);
    M.RingY[k] = Single(M.Probe.y);
    M.RingRelX[k] = Single(M.RelX);
    M.RingRelY[k] = Single(M.RelY);
    ShowTime();
}

void ManeuverRun::StopRun(const char* text) {
    if (M.SoundsOn) tk::Beep();
    M.Running = false;
    RunEnded = true;
    // Compares addresses, not characters: the caller must pass SurfaceStopText itself, as a copy
    // of the text would count as another reason.
    const bool surface = text == SurfaceStopText;
    if (surface) {
        // The tick returns right after this without reaching EndOfTick, so the last stretch to the
        // surface is tracked and drawn here, before the crash marks that use its pixels.
        TrackTick();
        Pic().DrawTick();
        Pic().DrawCrash();
    }
    Pic().ReplaceText(NextManeuverText, text);
    NextManeuverText = text;
    if (surface) Win().SetFormForeColor(tk::RGB(0, 0, 0));
    Win().SetGoCaption("Re&start");
    // Closes the interval being printed. RunEnded is set above, so even a flight of fewer than 100
    // steps is accepted.
    if (surface && M.PrintingActive) Command_Begin_Click();
}

// The caller works out the vector with ImpulseVector first. The drawing is split around the
// change, since the old velocity is gone once the impulse is added.
void ManeuverRun::ApplyImpulse() {
    Pic().ImpulseBefore();
    M.AddImpulse();
    Pic().ImpulseAfter();
}

// ---- scales ----------------------------------------------------------------------------------------

void ManeuverRun::FitViewToMaxHeight() {
    Win().EnableRescale(false);
    M.BoundsValid = false;
    M.ScaleFromBounds = false;
    M.UpdateSurfaceRadius();
    FarLimit = M.FarLimitForMaxHeight();
    // A small box around the centre, not an empty one, so the spans are positive from the start.
    M.ViewXMax = M.ViewYMax = 0.1f;
    M.ViewXMin = M.ViewYMin = -0.1f;
    M.RelXMax = 0.05f;
    M.RelXMin = -0.05f;
    M.RelYMax = 0.05f;
    // The station is at distance 1, so the surface lies 1 - SurfaceRadius below it; the tenth more
    // is margin. A radius of 0.8 gives -0.22.
    M.RelYMin = Single(-1.1 * (1 - M.SurfaceRadius));
    Pic().ScaleToMaxHeight();
}

void ManeuverRun::FitViewToBounds() {
    M.UpdateSurfaceRadius();
    Pic().ScaleToBounds();
}

void ManeuverRun::RedrawMain() {
    // Command_Go_Click counts on the panel being gone after this.
    if (Win().PanelVisible()) Win().HidePanel();
    tk::BusyPointer busy;
    Pic().DrawMain();
    // DrawMain has cleared the picture and with it the line of text, so that is printed again
    // last.
    ShowTime();
    ShowNextManeuver();
}

// ---- Go, Restart, push -----------------------------------------------------------------------------

void ManeuverRun::Command_Go_Click() {
    ThrustlabWindows& win = Win();
    if (!win.PanelVisible()) {
        if (!RunEnded) {
            if (M.Running) {
                win.SetGoCaption("&Go");
                M.Running = false;
                ShowTime();
            } else {
                win.SetGoCaption("&Pause");
                M.Running = true;
                // A pause leaves the timer on; Timer1_Timer simply does nothing while Running is
                // false.
                win.SetTimerEnabled(true);
            }
            return;
        }
        SetReproduce(true);
        ResetRun();
    } else if (PanelChanged) {
        Command_Ok_Click();
        return;
    }
    RedrawMain();
    if (M.RelWindowOn) Pic().DrawRelativeWindow();
    // The panel is hidden now, so this starts the flight.
    if (!win.PanelVisible()) Command_Go_Click();
}

void ManeuverRun::Command_Restart_Click() {
    if (M.PrintingActive && !Win().PrintDialogVisible()) Win().ShowPrintLink();
    // ResetRun leaves this flag alone, so the flight would otherwise run on by itself. Unlike Go
    // after a stop, this waits at the start.
    M.Running = false;
    SetReproduce(true);
    ResetRun();
    RedrawMain();
    if (M.RelWindowOn) Pic().DrawRelativeWindow();
}

// Gives the impulse at once and records it in the list, so the flight can be reproduced later.
// With the panel open the push only applies the panel.
void ManeuverRun::Command_Push_Click(int index) {
    if (Win().PanelVisible()) {
        Command_Ok_Click();
        return;
    }
    if (ReproduceMode) SetReproduce(false);
    M.ImpulseVector(Integer(index));
    ApplyImpulse();
    ShowTime();

    std::vector<Maneuver>& list = M.Maneuvers;
    NextManeuver = Integer(std::min<int>(NextManeuver, M.LastManeuver()));
    M.Impulse = list[NextManeuver].Impulse;
    // Makes sure there is an entry after the one being recorded, since NextManeuver moves on to it
    // below. A list of one grows to two: entry 0 takes the present step and entry 1 waits.
    if (NextManeuver == M.LastManeuver()) {
        Maneuver manual;
        manual.Impulse = M.Impulse;
        list.push_back(manual);
    }
    // The rest of the list becomes manual; the impulses stay.
    for (int j = NextManeuver + 1; j <= M.LastManeuver(); ++j) list[j].Step = ManualStep;
    // Taken after the push_back above, which may move the elements and would leave an earlier
    // reference dangling.
    Maneuver& m = list[NextManeuver];
    m.Step = M.StepCount;
    m.Impulse = M.Impulse;
    m.Direction = Integer(index);
    m.Orientation = M.LocalVertical;
    M.FormatManeuvers();
    ++NextManeuver;
    M.Impulse = list[NextManeuver].Impulse;
    FillManeuverList();
    ShowNextManeuver();
}

// ---- the list --------------------------------------------------------------------------------------

void ManeuverRun::FillManeuverList() {
    ThrustlabWindows& win = Win();
    win.ClearManeuverList();
    for (int i = 0; i <= M.LastManeuver(); ++i) win.AddManeuverLine(M.ManeuverLine(i));
}

void ManeuverRun::FillSettingsPanel() {
    Win().FillSettingsPanel();
    FillManeuverList();
}

void ManeuverRun::Command_Add_Click() {
    ThrustlabWindows& win = Win();
    // Brings LatestManeuver up to date before it is used as an index.
    M.LatestManeuverIndex();
    const Long latest = M.Maneuvers[M.LatestManeuver].Step;
    const auto time = tk::ParseLocaleNumber(win.TimeBoxText());
    Long step = ManualStep;
    int index = M.LastManeuver() + 1;
    // A time that cannot be read as a number counts as none, and the entry becomes manual.
    if (time) {
        step = M.TimeToStep(*time);
        if (M.StepTaken(step)) {
            tk::MsgBox("A maneuver is already assigned for this time moment!  Choose another time.",
                       tk::vbInformation, "Maneuver");
            win.FocusTimeBox();
            return;
        }
        // Timed entries stay in order of their steps: 500 among 0, 300 and 900 goes to index 2.
        // The search needs no end test because a later step is known to exist. A step beyond the
        // latest goes right behind it, ahead of the manual entries.
        if (step < latest) {
            index = 0;
            while (M.Maneuvers[index].Step <= step) ++index;
        } else {
            index = M.LatestManeuver + 1;
        }
    } else {
        const int row = win.SelectedRow();
        // A manual entry may be put before a selected row only past the latest timed one;
        // otherwise it goes to the end.
        if (row > M.LatestManeuver && row <= M.LastManeuver()) index = row;
    }

    Maneuver m;
    m.Step = step;
    m.Impulse = M.Impulse;
    // Typed velocities are stored in the module's own units, so other units are divided by
    // KmsPerUnit. Without a readable number the current impulse is kept.
    if (const auto typed = tk::ParseLocaleNumber(win.VelocityBoxText()))
        m.Impulse = M.NaturalUnits ? *typed : *typed / M.KmsPerUnit();
    m.Direction = M.ImpulseDirection;
    m.Orientation = M.LocalVertical;
    M.Maneuvers.insert(M.Maneuvers.begin() + index, m);
    M.FormatManeuver(index);
    win.ClearTimeBox();
    FillManeuverList();
    win.SelectRow(index);
    M.HelpTopic = 10;
}

void ManeuverRun::Command_Remove_Click() {
    // One entry has to remain, because LoadManeuver and NextManeuverLine index the list without
    // asking whether it is empty.
    if (M.LastManeuver() <= 0) return;
    ThrustlabWindows& win = Win();
    const int i = win.SelectedRow();
    // Without a selection there is nothing to remove.
    if (i < 0 || i > M.LastManeuver()) return;
    if (NextManeuver >= M.LastManeuver()) NextManeuver = 0;
    M.Maneuvers.erase(M.Maneuvers.begin() + i);
    FillManeuverList();
    win.SetAddCaption("&Add");
    // LastManeuver is already one lower here. Removing row 2 of three leaves 1 as the last, so no
    // row takes its place and the button is disabled.
    if (i > M.LastManeuver())
        win.EnableRemove(false);
    else
        win.SelectRow(i);
}

void ManeuverRun::Command_Clear_Click() {
    M.Maneuvers.resize(1);
    NextManeuver = 0;
    FillManeuverList();
    Win().SetAddCaption("&Add");
}

void ManeuverRun::Command_Default_Click() {
    LoadDefaultManeuvers();
    Win().SetAddCaption("&Add");
}

void ManeuverRun::List1_Click() {
    if (M.LastManeuver() < 0) return;
    Win().EnableRemove(true);
    Win().SetAddCaption("In&sert");
}

void ManeuverRun::List1_DblClick() {
    Win().SelectRow(-1);
    Win().SetAddCaption("&Add");
    Win().EnableRemove(false);
}

void ManeuverRun::Label10_Click() {
    Win().SelectRow(-1);
    Win().SetAddCaption("&Add");
}

// Gives false only for a time above the limit, after sending the focus back. Text that is no
// number passes, and Command_Add_Click treats it as manual.
bool ManeuverRun::Text_Time_LostFocus() {
    ThrustlabWindows& win = Win();
    const std::string text = win.TimeBoxText();
    if (text.empty()) {
        win.SetAddCaption("&Add");
        return true;
    }
    const auto t = tk::ParseLocaleNumber(text);
    if (!t) return true;
    if (M.NaturalUnits ? *t > 100 : *t > 400000) {
        const std::string message =
            M.NaturalUnits
                ? "Admissible values of time cannot exceed 100 periods of revolution."
                : "Admissible values of time cannot exceed " + tk::Format(400000, "#0") +
                      " seconds.";
        tk::MsgBox(message, tk::vbExclamation, "Time of the maneuver");
        win.FocusTimeBox();
        return false;
    }
    M.LatestManeuverIndex();
    if (M.TimeToStep(*t) < M.Maneuvers[M.LatestManeuver].Step) win.SetAddCaption("&Insert");
    return true;
}

void ManeuverRun::Command_Ok_Click() {
    ThrustlabWindows& win = Win();
    tk::BusyPointer busy;
    // The height is corrected to exactly twice the atmosphere and the panel stays open, so a
    // second OK gets past this test.
    if (M.DragOn && M.StationHeight < 2 * M.AtmosphereHeight) {
        tk::MsgBox("The height of the initial orbit (orbit of the station) must be greater than "
                   "at least the double height of the atmosphere!",
                   tk::vbExclamation, "Initial Height");
        M.StationHeight = 2 * M.AtmosphereHeight;
        // The bar counts 2000 to a unit of height: an atmosphere of 0.02 sets the height to 0.04
        // and the bar to 80.
        win.SetHeightBar(tk::CInt(4000 * M.AtmosphereHeight));
        win.FocusHeightBox();
        return;
    }
    // Changed settings make the old bounds meaningless, so the view starts from MaxHeight;
    // otherwise the bounds are kept and fitted. The flag is cleared only after this choice.
    if (PanelChanged) {
        FitViewToMaxHeight();
        Pic().ScaleRelativeView();
    } else {
        FitViewToBounds();
        Pic().FitRelativeToBounds();
    }
    PanelChanged = false;
    ResetRun();
    SetReproduce(true);
    RedrawMain();
    if (M.RelWindowOn) {
        win.ShowRelativeWindow();
        Pic().DrawRelativeWindow();
    }
}

void ManeuverRun::Command_Erase_Click() {
    if (Win().PanelVisible() && PanelChanged)
        Command_Ok_Click();
    else
        RedrawMain();
}

// ---- mode switches and menus -----------------------------------------------------------------------

void ManeuverRun::Option_Store_Click() {
    ReproduceMode = false;
    if (!Win().PanelVisible()) ShowNextManeuver();
}

void ManeuverRun::Option_Reproduce_Click(bool value) {
    // A running flight that has passed the next entry cannot reproduce the list, say at step 400
    // with an entry due at 250, so the buttons go back to manual. When paused, the flight is reset
    // instead.
    if (NextStep < M.StepCount && M.Running) {
        SetReproduce(false);
        return;
    }
    ReproduceMode = value;
    if (Win().PanelVisible() || NextStep < M.StepCount) {
        ResetRun();
        RedrawMain();
        if (M.RelWindowOn) Pic().DrawRelativeWindow();
    }
    LoadFirstManeuver();
    if (!Win().PanelVisible()) ShowNextManeuver();
}

void ManeuverRun::Mnu_Input_Click() {
    ThrustlabWindows& win = Win();
    if (M.Running) {
        M.Running = false;
        win.SetGoCaption("&Go");
        // Running is off before events are let in, so a timer event handled here does not advance
        // the flight.
        tk::DoEvents();
    }
    win.ShowPanel();
    win.SelectRow(-1);
    M.ImpulseDirection = Integer(win.CheckedDirection());
    win.SetAddCaption("&Add");
}

void ManeuverRun::Mnu_BrightHead_Click() {
    const bool wasRunning = M.Running;
    // The run is stopped for the reset, and Command_Go_Click then finds it neither running nor
    // ended and starts it. The redraw is needed because heads of the old style cannot be erased
    // with the new one.
    M.Running = false;
    M.BrightHead = !M.BrightHead;
    Win().MirrorOptionChecks();
    ResetRun();
    RedrawMain();
    if (M.RelWindowOn) Pic().DrawRelativeWindow();
    if (wasRunning) Command_Go_Click();
}

void ManeuverRun::LoadDefaultManeuvers() {
    ThrustlabWindows& win = Win();
    M.LoadDefaultList();
    win.MirrorOptionChecks();
    win.ClearTimeBox();
    NextManeuver = 0;
    SetReproduce(true);
    win.SetUnitButtons(M.NaturalUnits);
    win.SetOrientationButtons(M.LocalVertical != 0);
    FillSettingsPanel();
    // Cleared after the panel is filled, so that filling it does not count as a change by the
    // user.
    PanelChanged = false;
    ResetRun();
}

// Returning to the main picture stops and resets the flight. It then takes over an example if the
// examples are showing, and clears up after printing if an interval was active.
void ManeuverRun::Picture2_GotFocus() {
    ThrustlabWindows& win = Win();
    M.Running = false;
    if (win.PanelVisible()) win.HidePanel();
    ResetRun();
    const bool example = win.ExamplesVisible();
    if (example) {
        FillSettingsPanel();
        PanelChanged = false;
        ReproduceMode = true;
        win.MirrorOptionChecks();
        // The example's window mode and bounds are settled before the redraw, which depends on the
        // scale they give.
        M.ApplyRelWindowMode();
        FitViewToBounds();
        Pic().FitRelativeToBounds();
        M.UpdateDrag();
        M.BoundsValid = true;
        M.ScaleFromBounds = true;
        LoadFirstManeuver();
        SetReproduce(true);
        win.SetUnitButtons(M.NaturalUnits);
        win.SetOrientationButtons(M.LocalVertical != 0);
        RedrawMain();
        if (M.RelWindowOn) {
            win.ShowRelativeWindow();
            Pic().DrawRelativeWindow();
        } else {
            win.HideRelativeWindow();
        }
        win.FocusGo();
    }
    if (M.PrintingActive) {
        if (M.PrintRelative) win.HidePrintDialog();
        // The reset's start drawn afresh (the example above has drawn it):
        // the heads and traces of the run before would stay, and the next
        // tick would draw from them.
        if (!example) {
            RedrawMain();
            if (M.RelWindowOn) Pic().DrawRelativeWindow();
        }
        win.SetBeginCaption("&Begin");
        win.ShowPrintingFrame();
        M.PrintBeginStep = M.PrintEndStep = 0;
        M.PrintingActive = false;
    }
}

// ---- the printed interval ------------------------------------------------------------------------------

void ManeuverRun::Command_Begin_Click() {
    ThrustlabWindows& win = Win();
    if (!M.PrintingActive) {
        M.PrintBeginStep = M.StepCount;
        // The bounds start from small boxes like those of FitViewToMaxHeight and are widened by
        // TrackTick while PrintingActive holds.
        M.PrintBounds.Set(0.1, -0.1, 0.1, -0.1);
        M.PrintRelBounds.Set(0.05, -0.05, 0.05, -1.1 * (1 - M.SurfaceRadius));
        M.PrintingActive = true;
        BeginCaptionIsEnd = true;
        win.SetBeginCaption("En&d");
        win.FocusGo();
        return;
    }
    // A flight still under way must be past step 100 before the interval can be closed; until then
    // the press is ignored.
    if (!(M.StepCount > 100 || RunEnded)) return;
    tk::BusyPointer busy;
    M.PrintEndStep = M.StepCount;
    BeginCaptionIsEnd = false;
    win.SetBeginCaption("&Begin");
    win.HideRelativeWindow();
    win.ShowPrintDialogWaiting();
    // Lets the waiting dialog appear before the replay.
    tk::DoEvents();
    Pic().PrintReplay();
    M.PagePending = true;
    win.HidePrintingFrame();
    win.FinishPrintedFigure();
}

void ManeuverRun::Command_Cancel_Click() {
    M.PrintingActive = false;
    BeginCaptionIsEnd = false;
    Win().SetBeginCaption("&Begin");
    M.PrintBeginStep = M.PrintEndStep = 0;
    Win().HidePrintingFrame();
    if (Win().PrintDialogVisible()) Win().FocusPrintGo();
}

// ---- read-outs ---------------------------------------------------------------------------------------

std::string ManeuverRun::TimeText() const {
    if (M.NaturalUnits) return tk::Format(TimeValue, "#0.000");
    return orv::ClockText(TimeValue);
}

void ManeuverRun::ShowTime() { Win().ShowTime(TimeText()); }

std::string ManeuverRun::NextManeuverLine() const {
    // NextManeuver can point past the end after the list has been shortened, so the last entry is
    // shown then.
    const Maneuver& m = M.Maneuvers[std::min<int>(NextManeuver, M.LastManeuver())];
    if (ReproduceMode)
        return " Next maneuver:  Velocity " + m.VelocityText + ",  Time " + m.TimeText + ", " +
               m.DirectionText;
    return " Next maneuver:  Velocity  " + m.VelocityText + ", Manual";
}

void ManeuverRun::ShowNextManeuver() {
    const std::string text = NextManeuverLine();
    Pic().ReplaceText(NextManeuverText, text);
    // Remembers what is now on the picture, so the next replacement clears a box of the right
    // size.
    NextManeuverText = text;
}

}  // namespace thrustlab
