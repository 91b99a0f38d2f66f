// ballistic's main window Form1 on the single-window frame: the sky picture
// with its scene, the control strip, the menus and the hidden launch panel;
// its load starts the program. The window serves the module and the scene
// as their window layer.
#pragma once

#include <QAction>
#include <QMenu>
#include <QTimer>
#include <memory>
#include <string>

#include "ballistic/BALLISTIC_AIR1.h"
#include "ballistic/BallisticExamplesDialog.h"
#include "ballistic/BallisticScene.h"
#include "shared/views/SingleWindow.h"
#include "toolkit/Picture.h"

namespace orv { class PrintSet; class StartupExample; }

namespace ballistic {

class LaunchPanel;
class Form_Zoom;

class Form1 : public orv::SingleWindow, public BallisticWindows {
    Q_OBJECT
public:
    explicit Form1(BALLISTIC_AIR1& module);
    ~Form1() override;

    BALLISTIC_AIR1& M;
    BallisticScene& Scene() { return *scene_; }

    // Its part of the frame's start-up (Form_Load): defaults, the five
    // default launches and the command line's argument (a number: that
    // example of the basic set); once shown, the sky's scale.
    void LoadSteps(const std::string& argument) override;
    void ShownSteps() override;

    // ---- commands -------------------------------------------------------------
    void Command_Go_Click() override;
    void Command_Restart_Click() override;
    void AdvanceTick() override;
    bool IsRunning() const override { return scene_->Running; }
    void Mnu_Input_Click() override;
    void Mnu_Examples_Click() override;
    void Mnu_Zoom_Click() override;
    void Command_Default_Click() override;
    void Mnu_Print_Click();
    // The print dialog, made on first use.
    orv::PrintSet& PrintDialog();
    bool PrintDialogExists() const { return print_ != nullptr; }
    void Mnu_Simultaneous_Click();
    void Mnu_AutoScaling_Click();
    void Mnu_BrightHead_Click();
    // The signal pictures: re-initialise from the module, refresh the zoom.
    void Picture2_GotFocus();
    void Picture3_GotFocus();

    // ---- the zoom window ----------------------------------------------------------
    // The Zoom command: the window shown, fitted to the current launch and
    // drawn; the scene draws the launch into it while it is shown.
    void Zoom() override;
    void FitZoomScale() override;
    void HideZoomWindow() override;
    // The window, made on first use.
    Form_Zoom& ZoomWindow();
    bool ZoomWindowExists() const { return zoom_ != nullptr; }
    // While the Zoom command runs (a resize or showing it causes is its own).
    bool InZoomCommand() const { return inZoomCommand_; }

    // ---- the examples dialog -------------------------------------------------------------
    // Loaded on first use; nullptr until then.
    BallisticExamples* ExamplesDialog() const { return examples_.get(); }
    // After an example was applied: Form1 in its normal state, re-initialised
    // through Picture2, the focus on Go (pressed when start is set); the
    // dialog stays open. During the start-up this waits for its end.
    void AfterExampleApplied(bool start);
    // Exit: the dialog's close (it offers to save a changed set).
    void UnloadExamples() override;
    // A command-line example's set-up, and then its Go, wait for the
    // windows' sizes to settle; a resize meanwhile (StartUpResized) makes
    // them wait longer.
    bool ExamplePending() const;
    void StartUpResized();

    // ---- the frame's plugs ------------------------------------------------------
    void ApplySkyColors() override;
    void RedrawScene() override;
    int HelpTopic() const override { return M.HelpTopic; }
    void Form_Activate() override;
    void Form_Minimised() override;
    void Form_Resized() override;

    // ---- the window layer of the module and the scene --------------------------
    void SetRestartCaption(const std::string& caption) override;
    void ClearLaunchList() override;
    void AppendLaunchLine(const std::string& line) override;
    int SelectedLaunch() const override;
    void ClearLaunchSelection() override;
    void FillLaunchPanel() override;
    void ClickPanelOk() override;
    void MirrorOptionChecks() override;
    void EnableZoomMenu(bool enabled) override;
    void EnableRescale(bool enabled) override;
    bool IsMaximized() const override;
    double ScreenWidthTwips() const override;
    bool PrintDialogVisible() const override;
    void ShowPrintLink() override;

    // ---- controls and menus (the design's names) ---------------------------------
    tk::Picture* Picture1 = nullptr;   // the sky (the frame's focus picture is not used)
    tk::Label* Label_time = nullptr;
    LaunchPanel* Panel_Settings = nullptr;

    QMenu* Mnu_File = nullptr;
    QMenu* Mnu_Options = nullptr;
    QMenu* Mnu_Help = nullptr;
    QAction* Mnu_Print = nullptr;
    QAction* Mnu_Exit = nullptr;
    QAction* Mnu_Examples = nullptr;
    QAction* Mnu_Input = nullptr;
    QAction* Mnu_Zoom = nullptr;
    QAction* Mnu_Simultaneous = nullptr;
    QAction* Mnu_AutoScaling = nullptr;
    QAction* Mnu_Theor = nullptr;
    QAction* Mnu_BrightHead = nullptr;
    QAction* Mnu_Stars = nullptr;
    QAction* Mnu_Traces = nullptr;
    QAction* Mnu_Thick = nullptr;
    QAction* Mnu_Marks = nullptr;
    QAction* Mnu_Dark = nullptr;
    QAction* Mnu_Sounds = nullptr;
    QAction* Mnu_Auto = nullptr;
    QAction* Mnu_How = nullptr;
    QAction* Mnu_Physics = nullptr;
    QAction* Mnu_About = nullptr;
    QAction* Mnu_Close = nullptr;

private:
    void BuildControls();
    void BuildMenus();

    std::unique_ptr<BallisticScene> scene_;
    std::unique_ptr<orv::PrintSet> print_;
    std::unique_ptr<Form_Zoom> zoom_;
    bool inZoomCommand_ = false;
    std::unique_ptr<BallisticExamples> examples_;
    // An example applied during the start-up, set up once it is done.
    orv::StartupExample* startup_ = nullptr;
};

}  // namespace ballistic
