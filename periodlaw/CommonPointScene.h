// The two common-point windows without their windows: a list of orbits that
// all start from (0, 1) on the reference circle across the radius, drawn as
// predicted curves at a scale fitting the largest; Form_CPseq launches them
// one after another, a revolution each beside the reference body, and
// Form_CPsim launches them all at once with no end. The window layer owns
// the object, forwards its events and prints what ListWindows asks. No Qt.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "periodlaw/OrbitList.h"
#include "periodlaw/OrbitListScene.h"
#include "periodlaw/OrbitStep.h"
#include "shared/views/SceneWindows.h"

namespace periodlaw {

// What a list window's scene asks of its window besides the frame's.
class ListWindows : public virtual orv::SceneWindows {
public:
    virtual void SetRestartCaption(const std::string& caption) {}
    // The current orbit's values printed on the form (Form_CPseq), in colour c.
    virtual void PrintValues(const std::string& v, const std::string& a, const std::string& T,
                             Color c) {}
    virtual void PrintTime(const std::string& text, Color c) {}
    // The form's outer size in twips (the star count).
    virtual double FormWidthTwips() const { return 0; }
    virtual double FormHeightTwips() const { return 0; }
};

class CommonPointScene : public OrbitListScene {
public:
    CommonPointScene(PERIODLAW_GLB& module, Window window, tk::Canvas& picture1);

    ListWindows* Windows = nullptr;
    const bool Simultaneous;  // Form_CPsim

    // ---- the list and the options ------------------------------------------------
    OrbitList List{false};
    bool PredictedCurveOn = true, TimeMarksOn = true, AutoLaunchOn = false;
    // Examples of the simultaneous window.
    static constexpr double MultiplePeriods[] = {2, 3, 4, 6};
    static constexpr double LongPeriods[] = {5, 6, 7, 8, 10, 12};

    // ---- the run ---------------------------------------------------------------------
    bool Running = false;
    int k = 1;                      // the current orbit of the sequential launch
    Integer N = 2000;               // steps per unit of time
    Long StepsPerRevolution = 1;    // M
    Integer StepsPerGroup = 8;
    Long StepCount = 0;
    Integer MarkCount = 0;
    OrbitStep Step;
    double vcopy = 1, Tcopy = 1;
    std::vector<BodyState> Bodies;  // the simultaneous window's bodies
    std::vector<PixelPair> Heads;
    Color TextColor = 0;

    // ---- the scale -------------------------------------------------------------------
    bool Portrait = true;
    Single s = 1, kv = 1;
    Integer La = 0, Wa = 0;
    Integer StartX = 0, StartY = 0;  // the common point's pixel

    // ---- procedures --------------------------------------------------------------------
    void LoadDefaultOrbits();
    void ComputeScale();
    void DrawPredictedCurves();
    void RedrawScene();
    void InitCurrentOrbit();
    void InitSimultaneousRun();
    void AdvanceTick();
    std::string TimeText() const;
    double StartAngle() const { return Portrait ? PortraitStartAngle : LandscapeStartAngle; }

    // ---- handlers ------------------------------------------------------------------------
    void Command_Go_Click();
    void Command_Restart_Click();
    void Command_Ok_Click();
    // The panel opens: a run stops.
    void Mnu_Change_Click();
    // An example list, then the full redraw; a run goes on from it.
    void LoadExample(std::span<const double> periods);
    void Mnu_Head_Click() override;
    // A change of the list: the simultaneous bodies are set up afresh.
    void ListChanged();

private:
    ListWindows& Win() const;
    void ClearPicture();
    void PixelOf(double x, double y, Integer& px, Integer& py) const;
    void ReferencePixel(Integer& px, Integer& py) const;
    void PrintValues(Color c);
    void AdvanceSequential();
    void AdvanceSimultaneous();
    void EndOfRevolution();
    void SimultaneousMarks();
    void MoveAllHeads();
    void XorAllHeads(int slot);
    void ShowAllHeads();
    void HideAllHeads();
};

}  // namespace periodlaw
