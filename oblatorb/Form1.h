// oblatorb's main window Form1 on the single-window frame: the picture of
// the planet and its satellite with its scene, the control strip and the
// read-outs, the menus with the built-in examples, and the hidden input panel
// inside the picture; its load starts the program. The window serves the
// scene as its window layer.
#pragma once

#include <QAction>
#include <QMenu>
#include <array>
#include <memory>
#include <string>

#include "oblatorb/OBLATORB_GLB.h"
#include "oblatorb/OblatorbInputs.h"
#include "oblatorb/OblatorbScene.h"
#include "shared/views/SingleWindow.h"
#include "toolkit/Picture.h"

namespace orv { class PrintSet; }

namespace oblatorb {

class SettingsPanel;

class Form1 : public orv::SingleWindow, public OblatorbWindows {
    Q_OBJECT
public:
    explicit Form1(OBLATORB_GLB& module);
    ~Form1() override;

    OBLATORB_GLB& M;
    OblatorbScene& Scene() { return *scene_; }

    // Its part of the frame's start-up: the options, the panel's defaults,
    // the screen's width and the command line's example.
    void LoadSteps(const std::string& argument) override;

    // ---- commands -------------------------------------------------------------
    // Go and Restart accept an open panel through Ok's checks first.
    void Command_Go_Click() override;
    void Command_Restart_Click() override;
    void Command_Erase_Click() override;
    void AdvanceTick() override;
    bool IsRunning() const override { return scene_->Running; }
    void Mnu_Input_Click() override;
    void Command_Default_Click() override;
    void Mnu_Print_Click();
    void Mnu_Example_Click(int index);
    void Mnu_Osculating_Click();
    void Mnu_BrightHead_Click();
    void Mnu_ZoomIn_Click() { scene_->ZoomIn(); }
    void Mnu_ZoomOut_Click() { scene_->ZoomOut(); }
    void Mnu_Rescale_Click() { scene_->Rescale(); }
    // Opening the Zoom or the Examples menu ends a figure in progress.
    void Mnu_Zoom_Click() override;
    void Mnu_Examples_Click() override;
    // The panel accepted (Ok, and Go, Restart or Print while it is open):
    // Ok's checks, then hidden with a new start; false while it stays open.
    bool AcceptPanel();
    // Picture2, Begin's focus target: the sheet's geometry.
    void Picture2_GotFocus() { scene_->Picture3_GotFocus(); }
    // The print dialog, made on first use.
    orv::PrintSet* PrintDialog();
    bool PanelClosed() const { return panelClosed_; }

    // ---- the frame's plugs ------------------------------------------------------
    void ApplySkyColors() override { scene_->ApplySkyColors(); }
    void RedrawScene() override { scene_->RedrawScene(); }
    void QuitSteps() override;
    void Form_Minimised() override;
    void Form_Resized() override;
    void Form_Exposed() override { scene_->Picture1_Paint(); }

    // ---- the window layer of the scene, besides the frame's -------------------------
    void SetGoCaption(const std::string& caption) override;
    void SetTimerEnabled(bool on) override { orv::SingleWindow::SetTimerEnabled(on); }
    void ShowValueLabels(const ValueLabels& labels) override;
    void SetRestartCaption(const std::string& caption) override;
    double ScreenWidthTwips() const override;

    // ---- controls and menus (the design's names) ---------------------------------
    tk::Picture* Picture1 = nullptr;
    tk::Label *Label_Oblateness = nullptr, *Label_mind = nullptr, *Label_maxd = nullptr,
              *Label_velocity = nullptr, *Label_time = nullptr;
    SettingsPanel* Panel_Settings = nullptr;

    QMenu *Mnu_File = nullptr, *Mnu_Options = nullptr, *Mnu_Zoom = nullptr,
          *Mnu_Examples = nullptr, *Mnu_Help = nullptr;
    QAction *Mnu_Print = nullptr, *Mnu_Exit = nullptr, *Mnu_Input = nullptr;
    QAction *Mnu_Marks = nullptr, *Mnu_Theor = nullptr, *Mnu_Osculating = nullptr,
            *Mnu_Dark = nullptr, *Mnu_Stars = nullptr, *Mnu_BrightHead = nullptr,
            *Mnu_Thick = nullptr;
    QAction *Mnu_ZoomOut = nullptr, *Mnu_ZoomIn = nullptr, *Mnu_Rescale = nullptr;
    std::array<QAction*, kExamples> Mnu_Example{};
    QAction *Mnu_How = nullptr, *Mnu_Physics = nullptr, *Mnu_About = nullptr;
    QAction* Mnu_Quit = nullptr;

private:
    void BuildControls();
    void BuildMenus();
    // While a figure is printed or a file written and the print dialog is
    // hidden: the dialog shown and the figure ended.
    void EndPrintedFigure();
    // A running simulation stopped, the Go caption "&Go".
    void StopRun();
    // Restart, unless the panel is open (its Ok or Go redraws).
    void RestartUnlessPanel();

    std::unique_ptr<OblatorbScene> scene_;
    std::unique_ptr<orv::PrintSet> print_;
    bool panelClosed_ = true;
};

}  // namespace oblatorb
