// periodlaw's four orbit-list windows (Form_CPseq, Form_CPsim, Form_ARseq,
// Form_ARsim) as one class driven by their rows: each a single-window frame
// with its strip, picture, menus and close rules, opened from FormM's Orbits
// menu and returning to it. Their runs and input panels come later; the
// picture shows the window's sky, sun and axes.
#pragma once

#include <QAction>
#include <QMenu>
#include <memory>

#include "periodlaw/OrbitListScene.h"
#include "periodlaw/WindowRows.h"
#include "periodlaw/PERIODLAW_GLB.h"
#include "shared/views/SingleWindow.h"
#include "toolkit/Picture.h"

namespace periodlaw {

class FormM;

class OrbitListWindow : public orv::SingleWindow {
    Q_OBJECT
public:
    OrbitListWindow(FormM& main, PERIODLAW_GLB& module, Window which);
    ~OrbitListWindow() override;

    FormM& Main;
    PERIODLAW_GLB& M;
    const Window Which;
    OrbitListScene& Scene() { return *scene_; }

    // Shown from FormM's Orbits menu; the first showing loads the window.
    void ShowList();

    // ---- commands (the runs come with the window's own issue) ---------------------
    void Command_Go_Click() override {}
    void Command_Restart_Click() override { RedrawScene(); }
    void AdvanceTick() override {}
    // Close: pause, hide, FormM again (or the end of the program).
    void Menu_Close_Click() override;
    void Menu_Help_Click() override;
    void Mnu_Head_Click();

    // ---- the frame's plugs -------------------------------------------------------------
    void ApplySkyColors() override;
    void RedrawScene() override;
    void Form_Minimised() override;
    void Form_Resized() override;

    // ---- controls and menus (the design's names) -------------------------------------------
    tk::Picture* Picture1 = nullptr;
    QMenu *Mnu_Input = nullptr, *Mnu_Options = nullptr;
    QAction *Mnu_Examples = nullptr, *Mnu_Head = nullptr, *Mnu_Help = nullptr,
            *Mnu_Close = nullptr;

private:
    void BuildMenus();
    // A resize by the window's rule: pause, then restart or go on.
    void Form_Resize(WindowState state);

    std::unique_ptr<OrbitListScene> scene_;
};

}  // namespace periodlaw
