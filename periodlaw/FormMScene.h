// The single-orbit window FormM without its window: the orbit given by its
// initial velocity, semimajor axis or period, the orbit's set-up and scale,
// the predicted curves, the timer's tick that stops after one revolution
// with the measured time, Go and Restart, the read-outs and the input's
// validation with its messages. The window layer owns the object, hands it
// the picture and forwards its events; what the scene needs of the window
// is FormMWindow. No Qt here.
#pragma once

#include <string>

#include "periodlaw/DrawingFamilies.h"
#include "periodlaw/OrbitStep.h"
#include "periodlaw/PERIODLAW_GLB.h"
#include "shared/views/SceneWindows.h"

namespace periodlaw {

// The read-out strip: the input quantity's name and the two derived values.
struct Readouts {
    std::string name, label1, value1, label2, value2;
};

// What the scene asks of its window besides the frame's; every call has a
// default that does nothing.
class FormMWindow : public virtual orv::SceneWindows {
public:
    // The strip printed on the form in colour c; the two values alone.
    virtual void PrintReadouts(const Readouts& r, Color c) {}
    virtual void PrintDerived(const std::string& value1, const std::string& value2, Color c) {}
    virtual void PrintTime(const std::string& text, Color c) {}
    // Text_Velocity written by the program (its Change follows in the scene).
    virtual void SetInputText(const std::string& text) {}
    virtual void FocusInput() {}
    // Scroll_Velocity's value, written by the program.
    virtual void SetScrollValue(int value) {}
    // The checks of the input-quantity items and of the module's options.
    virtual void ShowInputChecks(InputQuantity q) {}
    virtual void ShowOptionChecks(bool stars, bool darkSky, bool traces, bool brightHead) {}
    // The form's outer size in twips (the star count).
    virtual double FormWidthTwips() const { return 0; }
    virtual double FormHeightTwips() const { return 0; }
};

class FormMScene {
public:
    FormMScene(PERIODLAW_GLB& module, tk::Canvas& picture1);

    PERIODLAW_GLB& M;
    tk::Canvas& Picture1;
    FormMWindow* Windows = nullptr;
    Drawing Draw;

    // ---- the window's options --------------------------------------------------
    bool PredictedCurveOn = true, TimeMarksOn = true;

    // ---- the orbit ---------------------------------------------------------------
    double v = 1;
    Single a = 1;
    double T = 1;
    Single v2 = 1, b = 1, b2 = 1, e = 0;
    InputQuantity Quantity = InputVelocity;
    bool Changed = false;
    int ScrollValue = 20000;
    static constexpr int ScrollMin = 7000, ScrollMax = 27400;
    // The form's text colour: black, red while the window runs.
    Color TextColor = 0;

    // ---- the run -------------------------------------------------------------------
    bool Running = false;
    double Tcopy = 1, vcopy = 1;
    Integer N = 4000;
    Long StepsPerRevolution = 4000;  // M of the design
    Integer StepsPerGroup = 3;
    Long StepCount = 0;
    Integer MarkCount = 0;
    Integer Revolutions = 0;
    OrbitStep Step;
    // The scale.
    Single W = 0, H = 0;  // the picture in pixels
    bool Landscape = false;
    Single s = 1, kv = 1;
    Integer La = 0, Wa = 0;
    Integer StartX = 0, StartY = 0;  // the start pixel

    // ---- start-up ----------------------------------------------------------------------
    // The flags, the sky colours, the semimajor axis as the input quantity,
    // the bar and the start orbit v = sqrt(1.75), a = 4, T = 8.
    void LoadDefaults();

    // ---- procedures ---------------------------------------------------------------------
    void InitOrbit();
    void ComputeScale();
    void DrawPredictedCurves();
    void StepOrbit() { Step.Step(); }
    void AdvanceTick();
    void Timer1_Timer();
    void ReDraw();
    std::string TimeText() const;
    // The body's and the reference body's pixels of the present state.
    void BodyPixel(Integer& px, Integer& py) const;
    void ReferencePixel(Integer& px, Integer& py) const;

    // ---- handlers -----------------------------------------------------------------------
    void Command_Go_Click();
    void Command_Restart_Click();
    void Mnu_veloc_Click() { ChooseInput(InputVelocity); }
    void Mnu_major_Click() { ChooseInput(InputSemiaxis); }
    void Mnu_period_Click() { ChooseInput(InputPeriod); }
    void Mnu_Head_Click();
    // Dark Sky: the menu sets the box, whose Click does the rest.
    void Check_Background_Click(bool dark);
    void Scroll_Velocity_Change(int value);
    void Text_Velocity_Change() { Changed = true; }
    // The box's text when it lost the focus.
    void Text_Velocity_LostFocus(const std::string& text);

    // The read-out strip of the input quantity.
    Readouts StripOf(InputQuantity q) const;

private:
    FormMWindow& Win() const;
    void ChooseInput(InputQuantity q);
    // The box written by the program; its Change sets the changed flag.
    void ShowInput(const std::string& text);
    // The bar set by the program; its Change always runs.
    void SetScroll(int value);
    void ShowDerivedValues();
    // The quantities from an admissible value of the input quantity.
    void Derive(InputQuantity q, double value);
    void EndOfRevolution();
    void DrawStartPicture();
};

}  // namespace periodlaw
