// The runs of periodlaw's four orbit-list windows without their windows, as
// one class with a row of differences per window: a list of orbits, each
// started across the radius (from the common point (0, 1), or from its
// perihelion on the same ray), drawn as predicted curves at a scale that
// fits the list, and launched one after another (a revolution each beside
// the reference body) or all at once with no end. Form_ARsim switches
// between the two launches. The window layer owns the object, forwards its
// events and prints what ListWindows asks. No Qt here.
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
    // The current orbit's values printed on the form, in colour c.
    virtual void PrintValues(const std::string& v, const std::string& a, const std::string& T,
                             Color c) {}
    virtual void PrintTime(const std::string& text, Color c) {}
    // The form's outer size in twips (the star count).
    virtual double FormWidthTwips() const { return 0; }
    virtual double FormHeightTwips() const { return 0; }
};

// What stays on the picture where a sequential revolution ended.
enum class EndStamp {
    ReferenceHead,  // the reference head's disc where it stopped
    MarkDiscs,      // mark discs at the reference body and the start point
    HeadDiscs,      // head discs at both
};

enum class ScaleRule { CommonPoint, Arbitrary, ArbitraryCapFirst };

// A window's differences.
struct ListRunRow {
    Window window;
    bool simultaneousAtStart;
    ScaleRule scale;
    // The sequential launch: N = CInt(stepsBase / T^(1/4)), steps a group
    // (long: T > 4), M rounded as a 32-bit value, the body's arrow above
    // this start speed (negative: always), the reference body's arrow.
    double stepsBase;
    Integer group, groupLong;
    double bodyArrowAbove;
    bool referenceArrow;
    EndStamp endStamp;
    bool valuesOnForm;     // v, a, T of the current orbit on the form
    Color runningText;     // the time read-out's colour once a run went
    bool restartFromPanelStarts;
    bool nextStarts;       // Restart while running starts the next orbit
    const char* seqTimeFormat;
    // The simultaneous launch.
    Integer simN, simGroup;
    bool simArrows;        // every body's arrow and the reference body's
    const char* simTimeFormat;
    bool redrawSetsUp;     // the full redraw sets up the launch in force
    bool exampleStops;     // an example chosen mid-run stops it
};

const ListRunRow& ListRunRowOf(Window window);

class ListScene : public OrbitListScene {
public:
    ListScene(PERIODLAW_GLB& module, Window window, tk::Canvas& picture1);

    ListWindows* Windows = nullptr;
    const ListRunRow& Row;
    bool Simultaneous;  // the launch in force
    bool LaunchSimultaneous;  // the launch option, in force at the next set-up

    // ---- the list and the options ------------------------------------------------
    OrbitList List;
    bool PredictedCurveOn = true, TimeMarksOn = true, AutoLaunchOn = false;
    // Examples.
    static constexpr double MultiplePeriods[] = {2, 3, 4, 6};
    static constexpr double LongPeriods[] = {5, 6, 7, 8, 10, 12};
    static constexpr double CircularPeriods[] = {2, 4, 8};

    // ---- the run ---------------------------------------------------------------------
    bool Running = false;
    int k = 1;                      // the current orbit of the sequential launch
    Integer N = 2000;               // steps per unit of time
    Long StepsPerRevolution = 1;    // M
    Integer StepsPerGroup = 8;
    Long StepCount = 0;
    Integer MarkCount = 0;
    OrbitStep Step;
    double vcopy = 1, Tcopy = 1, r0copy = 1;
    std::vector<BodyState> Bodies;  // the simultaneous launch's bodies
    std::vector<PixelPair> Heads;
    Color TextColor = 0;

    // ---- the scale -------------------------------------------------------------------
    bool Portrait = true;
    Single s = 1, kv = 1;
    Integer La = 0, Wa = 0;
    Integer StartX = 0, StartY = 0;      // the current body's start pixel
    Integer RefStartX = 0, RefStartY = 0;  // the reference body's

    // ---- procedures --------------------------------------------------------------------
    void LoadDefaultOrbits();
    void ComputeScale();
    void DrawPredictedCurves();
    // The full redraw; the simultaneous launch and the arbitrary orbits set
    // up their run in it.
    void RedrawScene();
    void InitCurrentOrbit();
    void InitSimultaneousRun();
    // A new size: the scene drawn again at the new scale, the panel left as
    // it is. A run that has moved keeps its bodies and clocks (turned a
    // quarter when the picture turns), its heads drawn where the bodies are;
    // one that has not is set up afresh.
    void RedrawKeepingRun();
    void AdvanceTick();
    std::string TimeText() const;
    double StartAngle() const { return Portrait ? PortraitStartAngle : LandscapeStartAngle; }
    bool Arbitrary() const { return List.Arbitrary; }

    // ---- handlers ------------------------------------------------------------------------
    void Command_Go_Click();
    void Command_Restart_Click();
    void Command_Ok_Click();
    // The panel opens: a run stops.
    void Mnu_Change_Click();
    // An example list, then the full redraw.
    void LoadExample(std::span<const double> periods, double e = 0);
    void LoadExample(std::vector<Orbit> orbits);
    // Three orbits of period 1 with e = 0.3, 0.5, 0.7.
    static std::vector<Orbit> EqualPeriodOrbits();
    // The circular example's ratios, printed on the picture.
    std::vector<std::string> CircularReadout() const;
    void PrintCircularReadout();
    void Mnu_Head_Click() override;
    // A change of the list: the simultaneous bodies are set up afresh.
    void ListChanged();

private:
    ListWindows& Win() const;
    void ClearPicture();
    // The sky, the scale, the sun and axes and the predicted curves.
    void DrawBackdrop();
    // The full redraw without the panel: the backdrop, the set-up where the
    // redraw makes it, the read-outs.
    void DrawFreshScene();
    void ScaleCommonPoint(Single W, Single H);
    void ScaleArbitrary(Single W, Single H);
    void PixelOf(double x, double y, Integer& px, Integer& py) const;
    void StartPixelOf(const Orbit& o, Integer& px, Integer& py) const;
    BodyState StartStateOf(const Orbit& o) const;
    void ReferencePixel(Integer& px, Integer& py) const;
    void ReferenceArrow();
    void PrintValues(Color c);
    void SetUp();
    bool RunMoved() const;
    // The run's states and the reference angle turned from the other
    // orientation into this one.
    void TurnRun();
    void AdvanceSequential();
    void AdvanceSimultaneous();
    void ClockStep();
    void EndOfRevolution();
    void SimultaneousMarks();
    void MoveAllHeads();
    void XorAllHeads(int slot);
    void ShowAllHeads();
    void HideAllHeads();
};

}  // namespace periodlaw
