// binstar's main window Form1 on the single-window frame: the picture of the
// two stars with its scene, the control strip and the read-outs, the menus,
// the hidden input panel and the relative-motion window; its load starts the
// program. The window serves the scene as its window layer.
#pragma once

#include <QAction>
#include <QMenu>
#include <QSize>
#include <memory>
#include <string>

#include "binstar/BINSTAR_GLB.h"
#include "binstar/BinstarScene.h"
#include "shared/views/SingleWindow.h"
#include "toolkit/Picture.h"

namespace orv { class PrintSet; }

namespace binstar {

class Form_Rel;
class SettingsPanel;

class Form1 : public orv::SingleWindow, public BinstarWindows {
    Q_OBJECT
public:
    explicit Form1(BINSTAR_GLB& module);
    ~Form1() override;

    BINSTAR_GLB& M;
    BinstarScene& Scene() { return *scene_; }

    // Its part of the frame's start-up (Form_Load): the centre-of-mass
    // frame, the panel's defaults, the screen's size and the command line's
    // number.
    void LoadSteps(const std::string& argument) override;

    // ---- commands -------------------------------------------------------------
    void Command_Go_Click() override;
    void Command_Restart_Click() override;
    void AdvanceTick() override;
    bool IsRunning() const override { return scene_->Running; }
    void Mnu_Input_Click() override;
    void Command_Default_Click() override;
    void Mnu_Print_Click();
    void Mnu_Center_Click();
    void Mnu_Frame1_Click() { ChooseFrame(true); }
    void Mnu_Frame2_Click() { ChooseFrame(false); }
    void Mnu_BrightHead_Click();
    // The signal picture: restarts the run from its initial state (the
    // relative window's resize and the print dialog's Begin).
    void Picture2_GotFocus();
    // The relative-motion window, made on first use.
    Form_Rel& RelWindow();
    bool RelWindowExists() const { return rel_ != nullptr; }
    // The print dialog, made on first use.
    orv::PrintSet* PrintDialog();

    // ---- the frame's plugs ------------------------------------------------------
    void ApplySkyColors() override;
    void RedrawScene() override;
    void Form_Minimised() override;
    void Form_Resized() override;
    void Form_Restored() override { Form_Resize(); }

    // ---- the window layer of the scene, besides the frame's -------------------------
    void SetFormForeColor(Color c) override { FormForeColor = c; }
    void ShowParameterLabels(const ParameterLabels& labels) override;
    double FormWidthTwips() const override { return WidthTwips(); }
    void SetRelativeCaption(const std::string& caption) override;

    // ---- controls and menus (the design's names) ---------------------------------
    // The drawing surface, shown as it is drawn (the screen copy Picture3 of
    // the design is this picture's own image).
    tk::Picture* Picture1 = nullptr;
    tk::Label *Label_ratio = nullptr, *Label_vel = nullptr, *Label_center = nullptr,
              *Label_angle = nullptr, *Label_time = nullptr;
    SettingsPanel* Panel_Settings = nullptr;
    Color FormForeColor = 0;

    QMenu *Mnu_File = nullptr, *Mnu_Options = nullptr, *Mnu_Frames = nullptr,
          *Mnu_Help = nullptr;
    QAction *Mnu_Print = nullptr, *Mnu_Exit = nullptr, *Mnu_Input = nullptr;
    QAction *Mnu_Center = nullptr, *Mnu_Marks = nullptr, *Mnu_Dark = nullptr,
            *Mnu_Stars = nullptr, *Mnu_Theor = nullptr, *Mnu_BrightHead = nullptr,
            *Mnu_Traces = nullptr, *Mnu_Thick = nullptr;
    QAction *Mnu_Center2 = nullptr, *Mnu_Frame1 = nullptr, *Mnu_Frame2 = nullptr;
    QAction *Mnu_How = nullptr, *Mnu_Physics = nullptr, *Mnu_About = nullptr;
    QAction* Menu_Quit = nullptr;

private:
    void BuildControls();
    void BuildMenus();
    // The resize handler: the run stops, the relative window follows the
    // main window's state, Restart (not while the panel is open).
    void Form_Resize();
    // Frames Frame of m (ofm) or Frame of M.
    void ChooseFrame(bool ofm);
    // The check marks of the frame choice in both menus.
    void MirrorCenterChecks();

    std::unique_ptr<BinstarScene> scene_;
    std::unique_ptr<Form_Rel> rel_;
    std::unique_ptr<orv::PrintSet> print_;
};

}  // namespace binstar
