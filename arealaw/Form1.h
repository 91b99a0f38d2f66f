// arealaw's main window Form1 on the single-window frame: the velocity box
// and bar, the Background box, the strip that holds the area read-outs, the
// picture, the Examples and Options menus; its load starts the program. The
// window serves the scene as its window layer.
#pragma once

#include <QAction>
#include <QMenu>
#include <memory>
#include <string>

#include "arealaw/AREALAW_GLB.h"
#include "arealaw/ArealawScene.h"
#include "shared/views/BoundedInput.h"
#include "shared/views/SingleWindow.h"
#include "toolkit/Picture.h"

namespace arealaw {

class Form1 : public orv::SingleWindow, public ArealawWindows {
    Q_OBJECT
public:
    explicit Form1(AREALAW_GLB& module);
    ~Form1() override;

    AREALAW_GLB& M;
    ArealawScene& Scene() { return *scene_; }

    // ---- commands ---------------------------------------------------------------
    void Command_Go_Click() override { scene_->Command_Go_Click(); }
    void Command_Restart_Click() override { scene_->Command_Restart_Click(); }
    void AdvanceTick() override { scene_->AdvanceTick(); }
    bool IsRunning() const override { return scene_->Running; }
    // The Examples menu's item i (ExampleOrbits()).
    void Mnu_Example_Click(int i);
    void Mnu_Velocity_Click();

    // ---- the frame's plugs --------------------------------------------------------
    void LoadSteps(const std::string& argument) override;
    void ShownSteps() override;
    void ApplySkyColors() override { scene_->ApplySkyColors(); }
    void RedrawScene() override { scene_->InitRun(); }
    void Form_Resized() override;
    // A restore restarts, as a resize does.
    void Form_Restored() override { Command_Restart_Click(); }

    // ---- the window layer of the scene ---------------------------------------------
    void SetGoCaption(const std::string& caption) override {
        orv::SingleWindow::SetGoCaption(caption);
    }
    void SetTimerEnabled(bool on) override { orv::SingleWindow::SetTimerEnabled(on); }
    void SetVelocityText(const std::string& text) override { Velocity->Text->SetText(text); }
    double FormWidthTwips() const override { return WidthTwips(); }

    // ---- controls and menus (the design's names) ------------------------------------
    tk::Label *Label_background = nullptr, *Label4 = nullptr;
    std::unique_ptr<orv::BoundedInput> Velocity;  // Text_Velocity and Scroll_Velocity
    tk::Picture* Picture1 = nullptr;
    // The window's own surface between the controls and the picture, where
    // the theoretical area and the row of read-outs are printed.
    tk::Picture* ReadoutStrip = nullptr;

    QMenu *Mnu_File = nullptr, *Mnu_Options = nullptr, *Mnu_Examples = nullptr,
          *Mnu_Help = nullptr;
    QAction *Mnu_Exit = nullptr, *Mnu_Thick = nullptr, *Mnu_Dark = nullptr,
            *Mnu_Stars = nullptr, *Mnu_Theor = nullptr, *Mnu_Velocity = nullptr,
            *Mnu_How = nullptr, *Mnu_Physics = nullptr, *Mnu_About = nullptr,
            *Menu_Quit = nullptr;
    QAction* Mnu_Example[3] = {};

private:
    void BuildControls();
    void BuildMenus();
    void LayoutStrip();

    std::unique_ptr<ArealawScene> scene_;
    std::string argument_;
    // The number last read from the velocity box, also one the check refuses.
    double typedVelocity_ = 1.36;
};

}  // namespace arealaw
