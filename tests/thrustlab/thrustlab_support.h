// Test doubles for thrustlab's core: a window layer that keeps the texts,
// captions and list rows it is given, pictures that count what they are
// asked to draw, and a run started as the program starts it.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "thrustlab/ManeuverRun.h"
#include "toolkit/platform.h"

namespace thrustlab::testing {

class FakeWindows : public ThrustlabWindows {
public:
    std::string goCaption, time, addCaption, timeBox, velocityBox, relCaption;
    std::vector<std::string> rows;
    int selected = -1;
    bool panel = false, removeEnabled = false, reproduceButton = true, rescale = false;
    bool relShown = false, examplesShown = false;
    int timeFocus = 0, heightFocus = 0, heightBar = -1;

    void SetGoCaption(const std::string& c) override { goCaption = c; }
    void ShowTime(const std::string& t) override { time = t; }
    void SetModeButtons(bool reproduce) override { reproduceButton = reproduce; }
    void EnableRescale(bool on) override { rescale = on; }
    void ClearManeuverList() override { rows.clear(); }
    void AddManeuverLine(const std::string& line) override { rows.push_back(line); }
    int SelectedRow() const override { return selected; }
    void SelectRow(int row) override { selected = row; }
    void SetAddCaption(const std::string& c) override { addCaption = c; }
    void EnableRemove(bool on) override { removeEnabled = on; }
    bool PanelVisible() const override { return panel; }
    void ShowPanel() override { panel = true; }
    void HidePanel() override { panel = false; }
    std::string TimeBoxText() const override { return timeBox; }
    std::string VelocityBoxText() const override { return velocityBox; }
    void ClearTimeBox() override { timeBox.clear(); }
    void FocusTimeBox() override { ++timeFocus; }
    void FocusHeightBox() override { ++heightFocus; }
    void SetHeightBar(int v) override { heightBar = v; }
    void ShowRelativeWindow() override { relShown = true; }
    void HideRelativeWindow() override { relShown = false; }
    bool ExamplesVisible() const override { return examplesShown; }
    void SetRelativeCaption(const std::string& c) override { relCaption = c; }
};

class CountingPictures : public ThrustlabPictures {
public:
    std::map<std::string, int> calls;
    std::string text;  // the text at the top left
    void DrawMain() override { ++calls["DrawMain"]; }
    void DrawRelativeWindow() override { ++calls["DrawRelativeWindow"]; }
    void DrawTick() override { ++calls["DrawTick"]; }
    void DrawPeriodMarks() override { ++calls["DrawPeriodMarks"]; }
    void DrawCrash() override { ++calls["DrawCrash"]; }
    void ImpulseBefore() override { ++calls["ImpulseBefore"]; }
    void ImpulseAfter() override { ++calls["ImpulseAfter"]; }
    void ReplaceText(const std::string&, const std::string& t) override { text = t; }
};

// The module and run as the program's load leaves them, with the fakes.
struct Started {
    THRUSTLAB2 M;
    ManeuverRun run{M};
    FakeWindows win;
    CountingPictures pic;
    Started() {
        run.Windows = &win;
        run.Pictures = &pic;
        run.StartUp();
        M.SoundsOn = false;
    }
    // Ticks until the step count reaches n (or the run stops).
    void RunTo(long n) {
        if (!M.Running) run.Command_Go_Click();
        while (M.Running && M.StepCount < n) run.Timer1_Timer();
    }
    // The list as it stands: steps and directions.
    std::vector<long> Steps() const {
        std::vector<long> s;
        for (const Maneuver& m : M.Maneuvers) s.push_back(m.Step);
        return s;
    }
};

// The platform's pending-events hook for a scope.
class ScopedDoEvents {
public:
    explicit ScopedDoEvents(std::function<void()> f) { tk::Hooks().doEvents = std::move(f); }
    ~ScopedDoEvents() { tk::Hooks().doEvents = nullptr; }
};

}  // namespace thrustlab::testing
