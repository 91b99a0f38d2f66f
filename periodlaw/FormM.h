// periodlaw's start window FormM on the single-window frame: one orbit given
// by its velocity, semimajor axis or period against the reference circle,
// its control strip and read-outs, the menus with Orbits that opens the
// four list windows (one window shown at a time); its load starts the
// program. The window serves the scene as its window layer.
#pragma once

#include <QAction>
#include <QMenu>
#include <array>
#include <memory>
#include <string>

#include "periodlaw/FormMScene.h"
#include "periodlaw/PERIODLAW_GLB.h"
#include "shared/views/SingleWindow.h"
#include "toolkit/Picture.h"

namespace periodlaw {

class OrbitListWindow;

// The strip of every periodlaw window: Go, Restart and the speed bar under
// its two labels, the read-out captioned "Time:" (each window places it).
orv::ControlStrip PeriodlawStrip();

class FormM : public orv::SingleWindow, public FormMWindow {
    Q_OBJECT
public:
    explicit FormM(PERIODLAW_GLB& module);
    ~FormM() override;

    PERIODLAW_GLB& M;
    FormMScene& Scene() { return *scene_; }

    // Its part of the start-up: the defaults, the screen, the command line
    // (a list window shown instead, and the load ends there).
    void LoadSteps(const std::string& argument) override;

    // ---- commands ---------------------------------------------------------------
    void Command_Go_Click() override { scene_->Command_Go_Click(); }
    void Command_Restart_Click() override { scene_->Command_Restart_Click(); }
    void AdvanceTick() override { scene_->AdvanceTick(); }
    bool IsRunning() const override { return scene_->Running; }
    // Opening the Orbits menu pauses; its items show a list window.
    void Mnu_Orbits_Click();
    void ShowListWindow(Window w);
    // A list window closed: FormM again as it was left, or the end of the
    // program when the command line opened that window.
    void ListWindowClosed(Window w);
    // The list window, made on first use (and again after its close box
    // unloaded it).
    OrbitListWindow& ListWindow(Window w);
    bool ListWindowExists(Window w) const { return lists_[int(w)] != nullptr; }
    void UnloadListWindow(Window w);

    // ---- the frame's plugs ------------------------------------------------------------
    void ApplySkyColors() override;
    void RedrawScene() override;
    void Form_Minimised() override;
    void Form_Resized() override;

    // ---- the window layer of the scene --------------------------------------------------
    void PrintReadouts(const Readouts& r, Color c) override;
    void PrintDerived(const std::string& value1, const std::string& value2, Color c) override;
    void PrintTime(const std::string& text, Color c) override;
    void SetInputText(const std::string& text) override;
    void FocusInput() override;
    void SetScrollValue(int value) override;
    void ShowInputChecks(InputQuantity q) override;
    void ShowOptionChecks(bool stars, bool darkSky, bool traces, bool brightHead) override;
    double FormWidthTwips() const override { return WidthTwips(); }
    double FormHeightTwips() const override { return HeightTwips(); }

    // ---- controls and menus (the design's names) ----------------------------------------
    tk::Picture* Picture1 = nullptr;
    tk::TextBox* Text_Velocity = nullptr;
    tk::ScrollBar* Scroll_Velocity = nullptr;
    tk::Label *Label_Quantity = nullptr, *Label_Name1 = nullptr, *Label_Name2 = nullptr,
              *Label_Value1 = nullptr, *Label_Value2 = nullptr, *Label_Background = nullptr;

    QMenu *Mnu_File = nullptr, *Mnu_Orbits = nullptr, *Mnu_Input = nullptr,
          *Mnu_Options = nullptr, *Mnu_Help = nullptr;
    QAction *Mnu_Exit = nullptr, *Mnu_CPseq = nullptr, *Mnu_CPsim = nullptr,
            *Mnu_ARseq = nullptr, *Mnu_ARsim = nullptr;
    QAction *Mnu_veloc = nullptr, *Mnu_major = nullptr, *Mnu_period = nullptr;
    QAction *Mnu_Dark = nullptr, *Mnu_Stars = nullptr, *Mnu_Theor = nullptr,
            *Mnu_Traces = nullptr, *Mnu_Head = nullptr, *Mnu_Marks = nullptr,
            *Mnu_Thick = nullptr;
    QAction *Mnu_How = nullptr, *Mnu_Physics = nullptr, *Mnu_About = nullptr;
    QAction* Menu_Quit = nullptr;

private:
    void BuildControls();
    void BuildMenus();

    std::unique_ptr<FormMScene> scene_;
    std::array<std::unique_ptr<OrbitListWindow>, kWindows> lists_;
    bool settingBar_ = false;
};

}  // namespace periodlaw
