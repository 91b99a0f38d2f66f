// oblatorb's main window Form1 on the single-window frame: the picture with
// its scene, the read-outs, the input panel inside the picture, the menus
// with the examples and the zoom; its load starts the program. The window
// serves the scene as its window layer.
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

    void LoadSteps(const std::string& argument) override;
    void ShownSteps() override;

    // ---- commands -------------------------------------------------------------
    // Go and Restart accept an open panel through Ok's checks first.
    void Command_Go_Click() override;
    void Command_Restart_Click() override;
    void Command_Erase_Click() override { scene_->Menu_Erase_Click(); }
    void AdvanceTick() override { scene_->AdvanceTick(); }
    bool IsRunning() const override { return scene_->Running; }
    void Mnu_Input_Click() override;
    void Command_Ok_Click();
    void Mnu_Example_Click(int index);
    void Mnu_Print_Click();
    void Mnu_Osculating_Click();
    void Mnu_BrightHead_Click();
    // Begin's focus target (Picture2): the sheet's geometry and the scene
    // drawn on it.
    void Picture2_GotFocus();
    orv::PrintSet* PrintDialog();

    // ---- the frame's plugs ------------------------------------------------------
    void ApplySkyColors() override { scene_->ApplySkyColors(); }
    void RedrawScene() override { scene_->RedrawScene(); }
    void QuitSteps() override;
    void Form_Resized() override;

    // ---- the window layer of the scene ----------------------------------------------
    void SetGoCaption(const std::string& caption) override;
    void ShowTime(const std::string& text) override;
    void ShowValueLabels(const ValueLabels& labels) override;
    void SetRestartCaption(const std::string& caption) override;
    double PictureWidthTwips() const override { return orv::SingleWindow::PictureWidthTwips(); }
    double ScreenWidthTwips() const override;

    // ---- controls and menus (the design's names) ---------------------------------
    tk::Picture* Picture1 = nullptr;
    QWidget* Picture2 = nullptr;
    tk::Label *Label_Oblateness = nullptr, *Label_mind = nullptr, *Label_maxd = nullptr,
              *Label_velocity = nullptr;
    SettingsPanel* Panel_Settings = nullptr;
    bool PanelClosed = true;

    QMenu *Mnu_File = nullptr, *Mnu_Options = nullptr, *Mnu_Zoom = nullptr,
          *Mnu_Examples = nullptr, *Mnu_Help = nullptr;
    QAction *Mnu_Print = nullptr, *Mnu_Exit = nullptr, *Mnu_Input = nullptr;
    QAction *Mnu_Marks = nullptr, *Mnu_Unperturbed = nullptr, *Mnu_Osculating = nullptr,
            *Mnu_Dark = nullptr, *Mnu_Stars = nullptr, *Mnu_BrightHead = nullptr,
            *Mnu_Thick = nullptr;
    QAction *Mnu_ZoomOut = nullptr, *Mnu_ZoomIn = nullptr, *Mnu_Rescale = nullptr;
    std::array<QAction*, kExamples> Mnu_Example{};
    QAction* Menu_Quit = nullptr;

private:
    void BuildControls();
    void BuildMenus();
    // The open panel taken through Ok's checks; true when it was accepted
    // (hidden, the run set up afresh).
    bool AcceptOpenPanel();
    // While a figure is printed or a file written with the print dialog
    // hidden, the dialog shows and the figure ends (Input, Zoom, Examples,
    // Restart).
    void EndHiddenFigure();

    std::unique_ptr<OblatorbScene> scene_;
    std::unique_ptr<orv::PrintSet> print_;
};

}  // namespace oblatorb
