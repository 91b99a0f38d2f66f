// periodlaw's four orbit-list windows (Form_CPseq, Form_CPsim, Form_ARseq,
// Form_ARsim) as one class driven by their rows: each a single-window frame
// with its strip, picture, menus and close rules, opened from FormM's Orbits
// menu and returning to it. Each runs its list and edits it in the orbit
// list panel.
#pragma once

#include <QAction>
#include <QMenu>
#include <memory>
#include <vector>

#include "periodlaw/ListScene.h"
#include "periodlaw/OrbitListPanel.h"
#include "periodlaw/WindowRows.h"
#include "periodlaw/PERIODLAW_GLB.h"
#include "shared/views/SingleWindow.h"
#include "toolkit/Picture.h"

namespace periodlaw {

class FormM;

class OrbitListWindow : public orv::SingleWindow, public ListWindows {
    Q_OBJECT
public:
    OrbitListWindow(FormM& main, PERIODLAW_GLB& module, Window which);
    ~OrbitListWindow() override;

    FormM& Main;
    PERIODLAW_GLB& M;
    const Window Which;
    ListScene& Scene() { return *scene_; }

    // Shown from FormM's Orbits menu; the first showing loads the window.
    void ShowList();

    // The run and its panel.
    ListScene* Run() { return run_; }
    OrbitListPanel* Panel() { return panel_; }

    // ---- commands ----------------------------------------------------------------------
    void Command_Go_Click() override;
    void Command_Restart_Click() override;
    void AdvanceTick() override;
    bool IsRunning() const override { return run_->Running; }
    void LoadSteps(const std::string& argument) override;
    void Mnu_Input_Click() override { Mnu_Change_Click(); }
    void Mnu_Change_Click();
    // Form_CPsim's Input menu opening: the run stops; the panel is shown
    // when it is hidden, an open one left as it is.
    void OpenPanelIfHidden();
    // An input-quantity item: its choice, then Change Orbits.
    void ChooseQuantity(InputQuantity q);
    // Close: pause, hide, FormM again (or the end of the program).
    void Menu_Close_Click() override;
    void Menu_Help_Click() override;
    void Mnu_Head_Click();

    // ---- the frame's plugs -------------------------------------------------------------
    void ApplySkyColors() override;
    void RedrawScene() override;
    void Form_Minimised() override;
    void Form_Resized() override;

    // ---- the window layer of the scene ---------------------------------------------------
    void SetRestartCaption(const std::string& caption) override;
    void PrintValues(const std::string& v, const std::string& a, const std::string& T,
                     Color c) override;
    void PrintTime(const std::string& text, Color c) override;
    double FormWidthTwips() const override { return WidthTwips(); }
    double FormHeightTwips() const override { return HeightTwips(); }

    // ---- controls and menus (the design's names) -------------------------------------------
    tk::Picture* Picture1 = nullptr;
    QMenu *Mnu_Input = nullptr, *Mnu_Options = nullptr;
    QMenu* Mnu_Examples = nullptr;
    QAction *Mnu_Head = nullptr, *Mnu_Help = nullptr, *Mnu_Close = nullptr,
            *Mnu_Multiple = nullptr, *Mnu_Long = nullptr,
            *Mnu_Ex_Equal = nullptr, *Mnu_Ex_Circular = nullptr;
    std::vector<QAction*> InputItems;
    tk::Label *Label_Values[3] = {}, *Label_ValueNames[3] = {};

private:
    void BuildMenus();
    // Change Orbits from the Input menu (its item or after a quantity item).
    void ChangeOrbitsFromMenu();
    // A resize by the window's rule: pause, then restart or go on.
    void Form_Resize(WindowState state);

    void BuildValueLabels();
    // The sequential windows' Dark box, under its caption.
    void BuildBackgroundBox();

    std::unique_ptr<ListScene> scene_;
    ListScene* run_ = nullptr;
    OrbitListPanel* panel_ = nullptr;
};

}  // namespace periodlaw
