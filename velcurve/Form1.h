// velcurve's main window Form1 on the single-window frame: the motion kind,
// the velocity box and bar, the Background check, the orbit picture and the
// velocity space with their captions, the closing remark and the central
// body's picture, the menus; its load starts the program. The window serves
// the scene as its window layer.
#pragma once

#include <QAction>
#include <QMenu>
#include <memory>
#include <string>

#include "shared/views/SingleWindow.h"
#include "toolkit/Picture.h"
#include "velcurve/VELCURVE_GLB.h"
#include "velcurve/VelcurveScene.h"

namespace orv { class PrintSet; }

namespace velcurve {

class Form1 : public orv::SingleWindow, public VelcurveWindows {
    Q_OBJECT
public:
    explicit Form1(VELCURVE_GLB& module);
    ~Form1() override;

    VELCURVE_GLB& M;
    VelcurveScene& Scene() { return *scene_; }

    // Its part of the start-up: the kinds into Combo1, the velocity through
    // the bar, the colours; after the window shows, the command line's kind.
    void LoadSteps(const std::string& argument) override;
    void ShownSteps() override;

    // ---- commands -------------------------------------------------------------
    void Command_Go_Click() override { scene_->Command_Go_Click(); }
    void Command_Restart_Click() override { scene_->Command_Restart_Click(); }
    void AdvanceTick() override { scene_->Timer1_Timer(); }
    bool IsRunning() const override { return scene_->Running; }
    void Combo1_Click();
    void Text_Velocity_GotFocus();
    void Text_Velocity_Change();
    void Text_Velocity_LostFocus();
    void Scroll_Velocity_Change();
    void Mnu_Print_Click();
    // Begin's focus target: the figure laid out and started on the sheet.
    void Picture3_GotFocus() { scene_->Picture3_GotFocus(); }
    orv::PrintSet* PrintDialog();

    // ---- the frame's plugs ------------------------------------------------------
    void ApplySkyColors() override { scene_->ApplySkyColors(); }
    void RedrawScene() override { scene_->InitRun(); }
    void Form_Resized() override;
    // A restore is a resize.
    void Form_Restored() override { Form_Resize(); }

    // ---- the window layer of the scene, besides the frame's ------------------------
    void ShowRemark(const std::string& text, Color textColor) override;
    void HideRemark() override;
    void ShowCentralImage(Integer x, Integer y) override;
    void HideCentralImage() override;
    void FinishPrintedFigure() override;
    double FormWidthTwips() const override { return WidthTwips(); }
    double FormHeightTwips() const override { return HeightTwips(); }
    double ScreenWidthTwips() const override;

    // ---- controls and menus (the design's names) ---------------------------------
    tk::ComboBox* Combo1 = nullptr;
    tk::Label *Label4 = nullptr, *Label5 = nullptr, *Label6 = nullptr, *Label7 = nullptr,
              *Label_Background = nullptr;
    tk::TextBox* Text_Velocity = nullptr;
    tk::ScrollBar* Scroll_Velocity = nullptr;
    tk::Picture *Picture1 = nullptr, *Picture2 = nullptr;
    QLabel* Image1 = nullptr;
    QWidget* Picture3 = nullptr;

    QMenu *Mnu_File = nullptr, *Mnu_Options = nullptr, *Mnu_Help = nullptr;
    QAction *Mnu_Print = nullptr, *Mnu_Exit = nullptr;
    QAction *Mnu_Dark = nullptr, *Mnu_Stars = nullptr, *Mnu_Predicted = nullptr,
            *Mnu_Thick = nullptr;
    QAction *Mnu_How = nullptr, *Mnu_Physics = nullptr, *Mnu_About = nullptr;
    QAction* Menu_Quit = nullptr;

private:
    void BuildControls();
    void BuildMenus();
    // The pictures' sizes from the window's (twips); true when they changed.
    bool LayoutPictures();
    // The resize handler: the pictures laid out, then InitRun.
    void Form_Resize();

    std::unique_ptr<VelcurveScene> scene_;
    std::unique_ptr<orv::PrintSet> print_;
    std::string argument_;  // the command line's, applied once the window shows
    QSize picSize_;
};

}  // namespace velcurve
