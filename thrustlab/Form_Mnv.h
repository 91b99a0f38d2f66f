// thrustlab's main window Form_Mnv on the single-window frame: the inertial
// picture with its scene, the control strip, the maneuver modes, the
// orientation, the four push buttons, the menus, the hidden settings panel
// and the relative-motion window; its load starts the program. The window
// serves the run and the pictures as their window layer.
#pragma once

#include <QAction>
#include <QPoint>
#include <QMenu>
#include <array>
#include <memory>
#include <string>

#include "shared/dialogs/StartupExample.h"
#include "shared/views/SingleWindow.h"
#include "thrustlab/ManeuverRun.h"
#include "thrustlab/ThrustlabScene.h"
#include "toolkit/Picture.h"

namespace orv { class PrintSet; }

namespace thrustlab {

class Form_Rel;
class SettingsPanel;

class Form_Mnv : public orv::SingleWindow, public ThrustlabWindows {
    Q_OBJECT
public:
    explicit Form_Mnv(THRUSTLAB2& module);
    ~Form_Mnv() override;

    THRUSTLAB2& M;
    ManeuverRun& Run() { return *run_; }
    ThrustlabScene& Scene() { return *scene_; }

    // ---- commands ------------------------------------------------------------------
    void Command_Go_Click() override { run_->Command_Go_Click(); }
    void Command_Restart_Click() override { run_->Command_Restart_Click(); }
    void Command_Erase_Click() override { run_->Command_Erase_Click(); }
    void AdvanceTick() override { run_->ManeuverTick(); }
    bool IsRunning() const override { return M.Running; }
    void Mnu_Input_Click() override { run_->Mnu_Input_Click(); }
    void Command_Default_Click() override { run_->Command_Default_Click(); }
    void Mnu_Zoom_Click() override { scene_->Mnu_RelativeLocal_Click(); }
    void Command_Push_Click(int index) { run_->Command_Push_Click(index); }
    void Mnu_Examples_Click() override;
    // After OK in the examples dialog: the flight restarted through the
    // signal picture; start: Go pressed too (a double click).
    void AfterExampleApplied(bool start);
    orv::Examples* ExamplesDialog() const { return examples_.get(); }
    // A command-line example waits for the windows to settle.
    bool ExamplePending() const { return startup_->Pending(); }
    void UnloadExamples() override;
    void Mnu_Print_Click();
    orv::PrintSet* PrintDialog() const { return print_.get(); }
    // The relative-motion window, made on first use.
    Form_Rel& RelWindow();
    bool RelWindowExists() const { return rel_ != nullptr; }
    // The examples dialog's place: the relative window's top left, where it
    // stands or will stand.
    QPoint ExamplesPlace();

    // ---- the frame's plugs -------------------------------------------------------------
    void LoadSteps(const std::string& argument) override;
    void ShownSteps() override;
    void ApplySkyColors() override { scene_->ApplySkyColors(); }
    void RedrawScene() override;
    int HelpTopic() const override { return M.HelpTopic; }
    void Form_Minimised() override;
    void Form_Resized() override;

    // ---- the window layer of the run and the pictures --------------------------------------
    void SetFormForeColor(tk::Color c) override { FormForeColor = c; }
    void SetModeButtons(bool reproduce) override;
    void SetOrientationButtons(bool localVertical) override;
    void SetUnitButtons(bool natural) override;
    void MirrorOptionChecks() override;
    void EnableRescale(bool enabled) override { Mnu_Rescale->setEnabled(enabled); }
    void ClearManeuverList() override;
    void AddManeuverLine(const std::string& line) override;
    int SelectedRow() const override;
    void SelectRow(int row) override;
    void SetAddCaption(const std::string& caption) override;
    void EnableRemove(bool enabled) override;
    void ShowPanel() override;
    void FillSettingsPanel() override;
    std::string TimeBoxText() const override;
    std::string VelocityBoxText() const override;
    void ClearTimeBox() override;
    void FocusTimeBox() override;
    void FocusHeightBox() override;
    void SetHeightBar(int value) override;
    int CheckedDirection() const override;
    void FocusGo() override { Command_Go->setFocus(); }
    bool ExamplesVisible() const override { return exampleApplied_; }
    bool PrintDialogVisible() const override;
    void ShowPrintLink() override;
    void HidePrintDialog() override;
    void ShowPrintingFrame() override;
    void HidePrintingFrame() override;
    void SetBeginCaption(const std::string& caption) override;
    void ShowPrintDialogWaiting() override;
    void FinishPrintedFigure() override;
    void FocusPrintGo() override;
    void ShowRelativeWindow() override;
    void HideRelativeWindow() override;
    void SetRelativeCaption(const std::string& caption) override;
    double RelPictureWidthTwips() const override;
    double ScreenWidthTwips() const override;

    // ---- controls and menus (the design's names) --------------------------------------------
    tk::Picture* Picture1 = nullptr;
    SettingsPanel* Panel_Settings = nullptr;
    tk::OptionButton *Option_Store = nullptr, *Option_Reproduce = nullptr;
    tk::OptionButton *Option_Velocity = nullptr, *Option_Space = nullptr;
    std::array<tk::CommandButton*, 4> Command_Push{};
    tk::Frame* Frame_Printing = nullptr;
    tk::CommandButton *Command_Begin = nullptr, *Command_Cancel = nullptr;
    tk::Color FormForeColor = 0;

    QMenu *Mnu_File = nullptr, *Mnu_Zoom = nullptr, *Mnu_Options = nullptr, *Mnu_Help = nullptr,
          *Mnu_Relative = nullptr;
    QAction *Mnu_Print = nullptr, *Mnu_Examples = nullptr, *Mnu_Input = nullptr;
    QAction *Mnu_Rescale = nullptr, *Mnu_ZoomOut = nullptr, *Mnu_ZoomIn = nullptr,
            *Mnu_RelGlobal = nullptr, *Mnu_RelLocal = nullptr;
    QAction *Mnu_Predicted = nullptr, *Mnu_Dark = nullptr, *Mnu_BrightHead = nullptr,
            *Mnu_Marks = nullptr;

private:
    void BuildControls();
    void BuildMenus();

    std::unique_ptr<ManeuverRun> run_;
    std::unique_ptr<ThrustlabScene> scene_;
    std::unique_ptr<Form_Rel> rel_;
    std::unique_ptr<orv::Examples> examples_;
    std::unique_ptr<orv::PrintSet> print_;
    orv::StartupExample* startup_ = nullptr;
    bool exampleApplied_ = false;
};

}  // namespace thrustlab
