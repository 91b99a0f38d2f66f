// ellipselaw's main window Form1 on the single-window frame: the kind of
// motion, the velocity box and bar, the Background box, the two pictures
// with the focus picture, the menus and the Brief Explanation; its load
// starts the program. The window serves the scene as its window layer.
#pragma once

#include <QAction>
#include <QMenu>
#include <QSize>
#include <memory>
#include <string>

#include "ellipselaw/ELLIPSELAW_GLB.h"
#include "ellipselaw/EllipselawScene.h"
#include "shared/views/BoundedInput.h"
#include "shared/views/SingleWindow.h"
#include "toolkit/Picture.h"

namespace orv { class PrintSet; }

namespace ellipselaw {

class Form1 : public orv::SingleWindow, public EllipselawWindows {
    Q_OBJECT
public:
    explicit Form1(ELLIPSELAW_GLB& module);
    ~Form1() override;

    ELLIPSELAW_GLB& M;
    EllipselawScene& Scene() { return *scene_; }

    // ---- commands ---------------------------------------------------------------
    void Command_Go_Click() override { scene_->Command_Go_Click(); }
    void Command_Restart_Click() override { scene_->Command_Restart_Click(); }
    void Command_Erase_Click() override { scene_->Menu_Erase_Click(); }
    void AdvanceTick() override { scene_->AdvanceTick(); }
    bool IsRunning() const override { return scene_->Running; }
    void Combo1_Click();
    void Mnu_Print_Click();
    void Mnu_Brief_Click();
    // The focus picture: the run re-initialised from the inputs (the print
    // dialog's Begin).
    void Picture3_GotFocus() { scene_->Picture3_GotFocus(); }
    orv::PrintSet* PrintDialog();

    // ---- the frame's plugs --------------------------------------------------------
    void LoadSteps(const std::string& argument) override;
    void ShownSteps() override;
    void ApplySkyColors() override { scene_->ApplySkyColors(); }
    void RedrawScene() override { scene_->InitRun(); }
    void Form_Resized() override;
    // A restore restarts, as every resize does.
    void Form_Restored() override { Command_Restart_Click(); }

    // ---- the window layer of the scene ---------------------------------------------
    void SetGoCaption(const std::string& caption) override {
        orv::SingleWindow::SetGoCaption(caption);
    }
    void SetTimerEnabled(bool on) override { orv::SingleWindow::SetTimerEnabled(on); }
    std::string VelocityText() const override;
    void SetVelocityText(const std::string& text) override;
    void ShowPrintDialog() override { Mnu_Print_Click(); }
    double FormWidthTwips() const override { return WidthTwips(); }
    double FormHeightTwips() const override { return HeightTwips(); }

    // ---- controls and menus (the design's names) ------------------------------------
    tk::ComboBox* Combo1 = nullptr;
    tk::Label *Label4 = nullptr, *Label5 = nullptr, *Label_addition = nullptr,
              *Label_background = nullptr;
    std::unique_ptr<orv::BoundedInput> Velocity;  // Text_Velocity and Scroll_Velocity
    tk::Picture *Picture1 = nullptr, *Picture2 = nullptr;
    QWidget* Picture3 = nullptr;

    QMenu *Mnu_File = nullptr, *Mnu_Options = nullptr, *Mnu_Help = nullptr;
    QAction *Mnu_Print = nullptr, *Mnu_Exit = nullptr, *Mnu_Dark = nullptr,
            *Mnu_Stars = nullptr, *Mnu_Theor = nullptr, *Mnu_Thick = nullptr,
            *Mnu_How = nullptr, *Mnu_Brief = nullptr, *Mnu_Physics = nullptr,
            *Mnu_About = nullptr, *Menu_Quit = nullptr;

private:
    void BuildControls();
    void BuildMenus();
    // Both pictures side by side below the strip; true when their size changed.
    bool LayoutBothPictures();

    std::unique_ptr<EllipselawScene> scene_;
    std::unique_ptr<orv::PrintSet> print_;
    std::string argument_;
    // The number last read from the velocity box, also one the check refuses.
    double typedVelocity_ = 1.2;
    QSize picSize_;
};

}  // namespace ellipselaw
