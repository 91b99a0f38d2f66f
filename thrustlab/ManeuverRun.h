// thrustlab's run: the maneuver list executed (Reproduce) or recorded from
// the push buttons (Store), the run's reset, the timer's tick with its stops,
// the Go, Restart and push buttons, the list's editing in the settings panel,
// the default flight and the read-outs. These are Form_Mnv's fields and
// procedures that need no window; the window layer owns the object and
// forwards its events, and the pictures are drawn behind ThrustlabPictures.
// No Qt here.
#pragma once

#include <string>

#include "shared/views/SceneWindows.h"
#include "thrustlab/THRUSTLAB2.h"
#include "toolkit/Canvas.h"

namespace thrustlab {

// What the run and the pictures need of the window layer besides the frame's
// part (Go caption, time read-out, panel, picture size); every call has a
// default that does nothing, so a host writes only what it shows.
class ThrustlabWindows : public virtual orv::SceneWindows {
public:
    // The form's text colour (black after a crash).
    virtual void SetFormForeColor(tk::Color c) {}
    // Option buttons from the run's flags: Option_Reproduce / Option_Store,
    // Option_Space / Option_Velocity, Option_Natural / Option_SI.
    virtual void SetModeButtons(bool reproduce) {}
    virtual void SetOrientationButtons(bool localVertical) {}
    virtual void SetUnitButtons(bool natural) {}
    // Checks of Predicted Curve, Bright Head and Time Marks from the flags.
    virtual void MirrorOptionChecks() {}
    virtual void EnableRescale(bool enabled) {}
    // The maneuver list List1: rows from 0, -1 for no selection.
    virtual void ClearManeuverList() {}
    virtual void AddManeuverLine(const std::string& line) {}
    virtual int SelectedRow() const { return -1; }
    virtual void SelectRow(int row) {}
    virtual void SetAddCaption(const std::string& caption) {}
    virtual void EnableRemove(bool enabled) {}
    // The settings panel Panel_Settings shown (the frame hides it).
    virtual void ShowPanel() {}
    // The module's values into the panel's boxes and bars (the list is the
    // run's).
    virtual void FillSettingsPanel() {}
    virtual std::string TimeBoxText() const { return ""; }
    virtual std::string VelocityBoxText() const { return ""; }
    virtual void ClearTimeBox() {}
    virtual void FocusTimeBox() {}
    virtual void FocusHeightBox() {}
    virtual void SetHeightBar(int value) {}
    // Index of the checked Option_Direction.
    virtual int CheckedDirection() const { return Forward; }
    virtual void FocusGo() {}
    // The relative-motion window Form_Rel (shown in the normal state), its
    // caption and its picture's width in twips; the screen's width.
    virtual void ShowRelativeWindow() {}
    virtual void HideRelativeWindow() {}
    virtual void SetRelativeCaption(const std::string& caption) {}
    virtual double RelPictureWidthTwips() const { return 0; }
    virtual double ScreenWidthTwips() const { return 0; }
    // The examples dialog is shown (an example was just applied).
    virtual bool ExamplesVisible() const { return false; }
    // The print dialog: shown with the focus to its link picture; hidden;
    // the printing frame with its Begin button; the Begin/End handler.
    virtual bool PrintDialogVisible() const { return false; }
    virtual void ShowPrintLink() {}
    virtual void HidePrintDialog() {}
    virtual void ShowPrintingFrame() {}
    virtual void SetBeginCaption(const std::string& caption) {}
    virtual void HidePrintingFrame() {}
    // End accepted: the dialog shown with "Wait, please ...", and after the
    // replay the figure finished through its link picture, Eject enabled.
    virtual void ShowPrintDialogWaiting() {}
    virtual void FinishPrintedFigure() {}
    // Cancel: the focus to the dialog's Go picture when it is shown.
    virtual void FocusPrintGo() {}

};

// What the run draws; the scene of the inertial view and the relative-motion
// window implements it, the defaults draw nothing.
class ThrustlabPictures {
public:
    virtual ~ThrustlabPictures() = default;
    // Head colours and radii from BrightHead.
    virtual void SetHeadStyle() {}
    // The scale from the maximal height or from the tracked bounds, and the
    // relative window's scales (the run has set the model's part).
    virtual void ScaleToMaxHeight() {}
    virtual void ScaleToBounds() {}
    virtual void ScaleRelativeView() {}
    virtual void FitRelativeToBounds() {}
    // The main picture drawn in full (without the two read-outs).
    virtual void DrawMain() {}
    virtual void DrawRelativeWindow() {}
    // The dial hand straight up, and moved to DialAngle.
    virtual void ResetDialHand() {}
    virtual void MoveDialHand() {}
    // The heads moved and the trace pieces of one tick, in both pictures.
    virtual void DrawTick() {}
    virtual void DrawPeriodMarks() {}
    virtual void DrawCrash() {}
    // An impulse: the arrows before the velocity changes, then the new
    // velocity, the predicted orbit and the impulse marks.
    virtual void ImpulseBefore() {}
    virtual void ImpulseAfter() {}
    // The area of the old text cleared and the new one printed at the top
    // left of the main picture.
    virtual void ReplaceText(const std::string& oldText, const std::string& newText) {}
    // The printed interval re-run and drawn on the printer.
    virtual void PrintReplay() {}
};

inline constexpr const char* SurfaceStopText = "The spacecraft reached the surface ...";
inline constexpr const char* FarStopText = "The spacecraft has gone very far ...";

class ManeuverRun {
public:
    explicit ManeuverRun(THRUSTLAB2& module);

    THRUSTLAB2& M;
    ThrustlabWindows* Windows = nullptr;
    ThrustlabPictures* Pictures = nullptr;
    // The window layer, or one that shows nothing.
    ThrustlabWindows& Window() const { return Win(); }

    // ---- the window's run state -------------------------------------------------------
    bool RunEnded = false;
    bool ReproduceMode = true;
    Integer NextManeuver = 0;
    Long NextStep = 0;
    bool PanelChanged = false;
    Single TimeValue = 0;    // periods, or days in SI
    Single TimePerStep = 0;
    double DialAngle = 0, DialStep = 0;
    double FarLimit = 3;
    std::string NextManeuverText;
    bool BeginCaptionIsEnd = false;  // Command_Begin reads "En&d"
    // The relative window's global radius: (1 + MaxHeight) / (1 + h) at start-up.
    double GlobalRadius = 1;
    // Raised by every reset, so a tick knows when a reset ran under it.
    unsigned long Resets = 0;

    // ---- start-up and the run -------------------------------------------------------------
    // The load's model steps: flags, defaults, far limit and the reset.
    void StartUp();
    void ResetRun();
    // The timer: one tick while Running.
    void Timer1_Timer();
    void ManeuverTick();
    // Impulse arrows, the velocity change and what is drawn after it.
    void ApplyImpulse();

    // ---- scales (the model's part; the pictures follow) -----------------------------------
    void FitViewToMaxHeight();
    void FitViewToBounds();
    void RedrawMain();

    // ---- commands -------------------------------------------------------------------------
    void Command_Go_Click();
    void Command_Restart_Click();
    void Command_Push_Click(int index);
    void Command_Add_Click();
    void Command_Remove_Click();
    void Command_Clear_Click();
    void Command_Default_Click();
    void Command_Ok_Click();
    void Command_Erase_Click();
    void Option_Store_Click();
    void Option_Reproduce_Click(bool value);
    void List1_Click();
    void List1_DblClick();
    void Label10_Click();
    // The range check of the time box; false (and the focus back) when refused.
    bool Text_Time_LostFocus();
    void Mnu_Input_Click();
    void Mnu_BrightHead_Click();
    void Picture2_GotFocus();
    // The printed interval: Begin, End (after step 100 or a stop) and Cancel.
    void Command_Begin_Click();
    void Command_Cancel_Click();

    // ---- the list and read-outs --------------------------------------------------------------
    // The default flight with the window's part of it.
    void LoadDefaultManeuvers();
    void FillManeuverList();
    void FillSettingsPanel();
    // Entry i as the next maneuver: direction, orientation, impulse, step.
    void LoadManeuver(int i);
    // The first entry that a run can fire (leading manual entries skipped).
    void LoadFirstManeuver();
    // After entry NextManeuver fired: the next timed one, passing over
    // earlier and manual entries, up to the last entry.
    void LoadNextTimedManeuver();
    std::string TimeText() const;
    void ShowTime();
    std::string NextManeuverLine() const;
    void ShowNextManeuver();

private:
    void SetReproduce(bool on);
    void FireListedManeuver();
    void EndOfTick();
    void StopRun(const char* text);
    void TrackTick();
    ThrustlabWindows& Win() const;
    ThrustlabPictures& Pic() const;
};

}  // namespace thrustlab
