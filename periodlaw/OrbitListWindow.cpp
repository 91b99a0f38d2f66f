// The orbit-list windows: their frames, menus, close rules and resize.
#include "periodlaw/OrbitListWindow.h"

#include "periodlaw/FormM.h"
#include "periodlaw/WindowRows.h"
#include "toolkit/platform.h"

namespace periodlaw {

namespace {

constexpr int kHelpContext = 3;

// A window's menus beyond the frame's: the Input items (checked first),
// Examples, Autolaunch.
struct ListMenus {
    std::array<const char*, 3> input;  // null: fewer items
    bool examples;
    bool autolaunch;
};

const ListMenus& MenusOf(Window w) {
    static const ListMenus cp = {{"Initial &Velocity", "&Semimajor axis", "&Period"}, false, true};
    static const ListMenus cpsim = {{"Initial &Velocity", "&Major semiaxis", "&Period"}, true,
                                    false};
    static const ListMenus ar = {{"&Major semiaxis", "&Period", nullptr}, false, true};
    static const ListMenus arsim = {{"&Major semiaxis", "&Period", nullptr}, true, false};
    switch (w) {
    case Window::CPsim: return cpsim;
    case Window::ARseq: return ar;
    case Window::ARsim: return arsim;
    default: return cp;
    }
}

}  // namespace

OrbitListWindow::OrbitListWindow(FormM& main, PERIODLAW_GLB& module, Window which)
    : orv::SingleWindow(orv::PeriodlawListProfiles()[std::size_t(which) - 1]),
      Main(main),
      M(module),
      Which(which) {
    SetCaption(WindowRowOf(which).caption);
    BuildFrameStrip(TimeStrip(1000));
    Picture1 = MakePicture(true, 0x000000);
    SetMainPicture(Picture1, 600);
    scene_ = std::make_unique<OrbitListScene>(M, which, *Picture1);
    BindFlags({.StarsOn = &M.StarsOn,
               .TracesOn = &M.TracesOn,
               .DarkSkyOn = &M.DarkSkyOn,
               .CurveWidth = &scene_->Draw.TraceWidth,
               .DecimalComma = &M.DecimalComma});
    BuildMenus();
    // The close box: Close; the sequential windows are unloaded then and
    // start afresh at their next opening, the simultaneous ones stay.
    QueryUnload = [this](tk::CloseReason) {
        Menu_Close_Click();
        if (!CloseBoxUnloads(Which)) return false;
        Main.UnloadListWindow(Which);
        return true;
    };
}

OrbitListWindow::~OrbitListWindow() = default;

void OrbitListWindow::BuildMenus() {
    const ListMenus& menus = MenusOf(Which);
    // The input panel comes with the window's run: its items wait for it.
    Mnu_Input = AddMenu("&Input");
    bool first = true;
    for (const char* caption : menus.input) {
        if (!caption) continue;
        AddItem(Mnu_Input, caption, [] {}, false, first);
        first = false;
    }
    Mnu_Input->addSeparator();
    AddItem(Mnu_Input, "&Change Orbits", [] {}, false);
    if (menus.examples) {
        Mnu_Examples = AddCommand("&Examples", [] {});
        Mnu_Examples->setEnabled(false);
    }

    Mnu_Options = AddMenu("&Options");
    if (menus.autolaunch) AddToggle(Mnu_Options, orv::Toggle::AutoLaunch);
    AddToggle(Mnu_Options, orv::Toggle::TimeMarks);
    AddToggle(Mnu_Options, orv::Toggle::DarkSky);
    AddToggle(Mnu_Options, orv::Toggle::Stars);
    AddToggle(Mnu_Options, orv::Toggle::PredictedCurve);
    Mnu_Head = AddItem(Mnu_Options, "&Bright Head", [this] { Mnu_Head_Click(); }, true,
                       scene_->BrightHead);
    AddToggle(Mnu_Options, orv::Toggle::ThickCurves);

    Mnu_Help = AddCommand("&Help", [this] { Menu_Help_Click(); });
    Mnu_Close = AddCommand("&Close", [this] { Menu_Close_Click(); });
    BuildFrameContextMenu({.Picture1 = Picture1});
}

void OrbitListWindow::ShowList() {
    if (!Loaded()) {
        HelpContext = kHelpContext;
        Form_Load();
        return;
    }
    show();
    raise();
    activateWindow();
}

void OrbitListWindow::Menu_Close_Click() {
    PauseIfRunning();
    hide();
    Main.ListWindowClosed(Which);
}

void OrbitListWindow::Menu_Help_Click() { ShowHelpAt(kHelpContext); }

void OrbitListWindow::Mnu_Head_Click() {
    // The flag takes the item's new check.
    if (scene_->BrightHead != Mnu_Head->isChecked()) scene_->Mnu_Head_Click();
}

void OrbitListWindow::ApplySkyColors() { scene_->Draw.ApplySkyColors(M.DarkSkyOn); }

void OrbitListWindow::RedrawScene() {
    scene_->RedrawScene(WidthTwips(), HeightTwips());
    ShowTime("0.000");
}

void OrbitListWindow::Form_Resize(WindowState state) {
    const ResizeActions a = OnResize(Which, state, IsRunning());
    if (a.pause) PauseIfRunning();
    if (a.restart) Command_Restart_Click();
    if (a.goOn) Command_Go_Click();
}

void OrbitListWindow::Form_Minimised() {
    if (Loaded()) Form_Resize(WindowState::Minimised);
}

void OrbitListWindow::Form_Resized() {
    if (!scene_) return;
    const bool changed = LayoutPicture();
    if (!Loaded() || !changed) return;
    Form_Resize(State() == tk::WindowState::Maximized ? WindowState::Maximised
                                                      : WindowState::Normal);
}

}  // namespace periodlaw
