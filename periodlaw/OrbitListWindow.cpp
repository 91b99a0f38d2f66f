// The orbit-list windows: their frames, menus, close rules and resize.
#include "periodlaw/OrbitListWindow.h"

#include "periodlaw/FormM.h"
#include "periodlaw/FormText.h"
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

// The strip as FormM's; the time read-out where each window prints it.
orv::ControlStrip ListStrip(Window w) {
    orv::ControlStrip s = PeriodlawStrip();
    switch (w) {
    case Window::ARsim:  // Label_time, a box under its caption
        s.readoutLeft = 4200, s.readoutWidth = 732;
        s.readoutCaptionTop = 40, s.readoutCaptionHeight = 200;
        s.readoutTop = 240, s.readoutHeight = 252;
        break;
    case Window::CPsim:  // printed on the form beside the bar
        s.readoutLeft = 4300, s.readoutWidth = 730;
        s.readoutCaptionTop = 60, s.readoutCaptionHeight = 240;
        s.readoutTop = 300, s.readoutHeight = 240;
        s.readoutBack = "transparent";
        break;
    default:  // the sequential windows: printed in the row of the orbit's values
        s.readoutLeft = 3720, s.readoutWidth = 730;
        s.readoutCaptionTop = 525, s.readoutCaptionHeight = 240;
        s.readoutTop = 770, s.readoutHeight = 240;
        s.readoutBack = "transparent";
        break;
    }
    return s;
}

}  // namespace

OrbitListWindow::OrbitListWindow(FormM& main, PERIODLAW_GLB& module, Window which)
    : orv::SingleWindow(orv::PeriodlawListProfiles()[std::size_t(which) - 1]),
      Main(main),
      M(module),
      Which(which) {
    SetCaption(WindowRowOf(which).caption);
    BuildFrameStrip(ListStrip(which));
    if (which != Window::ARsim) {
        // Printed on the form in its font, under a caption like the values'.
        Label3->setFont(orv::DesignFont(7.8, false));
        Label3->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        Label_Years->setFont(orv::DesignFont(7.8, true));
        Label_Years->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }
    if (Profile().darkSky == orv::DarkSkyStyle::BackgroundBox) BuildBackgroundBox();
    Picture1 = MakePicture(true, 0x000000);
    const ListRunRow& row = ListRunRowOf(which);
    SetMainPicture(Picture1, row.valuesOnForm ? 1080 : 600);
    scene_ = std::make_unique<ListScene>(M, which, *Picture1);
    run_ = scene_.get();
    run_->Windows = this;
    panel_ = new OrbitListPanel(*this, Picture1, which, run_->List, Command_Restart);
    SetInputPanel(panel_);
    panel_->OkClicked = [this] { run_->Command_Ok_Click(); };
    panel_->ListChanged = [this] { run_->ListChanged(); };
    panel_->LoadDefaults = [this] { run_->LoadDefaultOrbits(); };
    panel_->LaunchChosen = [this](bool all) { run_->LaunchSimultaneous = all; };
    BindFlags({.StarsOn = &M.StarsOn,
               .TracesOn = &M.TracesOn,
               .TimeMarksOn = &run_->TimeMarksOn,
               .PredictedCurveOn = &run_->PredictedCurveOn,
               .DarkSkyOn = &M.DarkSkyOn,
               .AutoLaunchOn = &run_->AutoLaunchOn,
               .CurveWidth = &run_->Draw.TraceWidth,
               .DecimalComma = &M.DecimalComma});
    if (row.valuesOnForm) BuildValueLabels();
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

OrbitListWindow::~OrbitListWindow() {
    if (run_) run_->Windows = nullptr;
}

void OrbitListWindow::BuildValueLabels() {
    // The current orbit's values under their names, as the form prints them.
    static constexpr const char* names[3] = {"Initial velocity:   ", "Semimajor axis:", "Period:"};
    static constexpr double lefts[3] = {120, 1320, 2520};
    for (int i = 0; i < 3; ++i) {
        Label_ValueNames[i] = PrintedLabel(Client(), false, lefts[i], 528, 1150, 240);
        Label_Values[i] = PrintedLabel(Client(), true, lefts[i], 770, 730, 240);
        PrintIn(Label_ValueNames[i], names[i], tk::RGB(0, 0, 0));
    }
}

void OrbitListWindow::BuildBackgroundBox() {
    // No access key: Alt+D is the panel's Default.
    Check_Background = AddBackgroundBox(Client(), "Dark", 900).box;
    Check_Background->Click = [this] { Check_Background_Click(); };
}

void OrbitListWindow::BuildMenus() {
    const ListMenus& menus = MenusOf(Which);
    Mnu_Input = AddMenu("&Input");
    bool first = true;
    const std::span<const QuantityRow> rows = QuantityRowsOf(Which);
    std::size_t i = 0;
    for (const char* caption : menus.input) {
        if (!caption) continue;
        const InputQuantity q = rows[i++].quantity;
        QAction* item = AddItem(Mnu_Input, caption, [this, q] { ChooseQuantity(q); }, true, first);
        InputItems.push_back(item);
        first = false;
    }
    Mnu_Input->addSeparator();
    AddItem(Mnu_Input, "&Change Orbits", [this] { ChangeOrbitsFromMenu(); }, false);
    // The arbitrary-orbit windows pause when their Input menu opens; the
    // common-point simultaneous one opens its panel, which stops the run.
    if (Which == Window::ARseq || Which == Window::ARsim)
        connect(Mnu_Input, &QMenu::aboutToShow, this, [this] { PauseIfRunning(); });
    if (Which == Window::CPsim)
        connect(Mnu_Input, &QMenu::aboutToShow, this, [this] { OpenPanelIfHidden(); });
    if (menus.examples) {
        Mnu_Examples = AddMenu("&Examples");
        auto example = [this](const char* caption, auto load) {
            return AddItem(Mnu_Examples, caption, [this, load] {
                load();
                panel_->RewriteList();
            });
        };
        if (Which == Window::CPsim) {
            Mnu_Multiple = example("&Multiple Periods",
                                   [this] { run_->LoadExample(ListScene::MultiplePeriods); });
            Mnu_Long = example("&Long-period Orbits",
                               [this] { run_->LoadExample(ListScene::LongPeriods); });
        } else {
            Mnu_Ex_Equal = example("Orbits with &Equal Periods", [this] {
                run_->LoadExample(ListScene::EqualPeriodOrbits());
            });
            Mnu_Ex_Circular = example("&Circular Orbits with Mult. Periods", [this] {
                run_->LoadExample(ListScene::CircularPeriods, 0);
                run_->PrintCircularReadout();
            });
        }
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

void OrbitListWindow::LoadSteps(const std::string&) {
    // The colours of the shared Dark Sky flag, which the box and the menu show.
    ApplySkyColors();
    // The command line's number chooses an example of a simultaneous
    // window; the start-up's Restart draws it (the circular example's
    // read-out is cleared by that redraw).
    const int arg = M.StartArgument;
    if (Which == Window::CPsim && arg == 1) run_->List.LoadPeriods(ListScene::MultiplePeriods);
    if (Which == Window::CPsim && arg == 4) run_->List.LoadPeriods(ListScene::LongPeriods);
    if (Which == Window::ARsim && arg == 2) run_->List.Orbits = ListScene::EqualPeriodOrbits();
    if (Which == Window::ARsim && arg == 3) run_->List.LoadPeriods(ListScene::CircularPeriods, 0);
    run_->ListChanged();
    panel_->RewriteList();
}

void OrbitListWindow::Command_Go_Click() { run_->Command_Go_Click(); }

void OrbitListWindow::Command_Restart_Click() { run_->Command_Restart_Click(); }

void OrbitListWindow::AdvanceTick() { run_->AdvanceTick(); }

void OrbitListWindow::Mnu_Change_Click() {
    run_->Mnu_Change_Click();
    panel_->ShowPanel();
    SetPanelShown(true);
}

void OrbitListWindow::OpenPanelIfHidden() {
    // An open panel keeps what its boxes hold.
    if (PanelVisible())
        run_->Mnu_Change_Click();
    else
        Mnu_Change_Click();
}

void OrbitListWindow::ChangeOrbitsFromMenu() {
    // Form_CPsim's menu opened the panel already.
    if (Which == Window::CPsim)
        OpenPanelIfHidden();
    else
        Mnu_Change_Click();
}

void OrbitListWindow::ChooseQuantity(InputQuantity q) {
    const std::span<const QuantityRow> rows = QuantityRowsOf(Which);
    for (std::size_t i = 0; i < InputItems.size(); ++i)
        InputItems[i]->setChecked(rows[i].quantity == q);
    panel_->ChooseQuantity(q);
    ChangeOrbitsFromMenu();
}

void OrbitListWindow::SetRestartCaption(const std::string& caption) {
    Command_Restart->SetCaption(caption);
}

void OrbitListWindow::PrintValues(const std::string& v, const std::string& a,
                                  const std::string& T, Color c) {
    if (!Label_Values[0]) return;
    const std::string* texts[3] = {&v, &a, &T};
    for (int i = 0; i < 3; ++i) PrintIn(Label_Values[i], *texts[i], c);
}

void OrbitListWindow::PrintTime(const std::string& text, Color c) {
    // Form_ARsim's is a label of its own colours; the others print on the form.
    if (Which == Window::ARsim)
        ShowTime(text);
    else
        PrintIn(Label_Years, text, c);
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
    // A change of sky or option: the full redraw and a new set-up.
    run_->RedrawScene();
    if (!run_->Row.redrawSetsUp) run_->InitCurrentOrbit();
}

void OrbitListWindow::Form_Resize(WindowState state) {
    const ResizeActions a = OnResize(Which, state, IsRunning());
    if (a.pause) PauseIfRunning();
    if (a.restart) Command_Restart_Click();
    // The picture at its new scale under a panel that stays open.
    if (a.redraw) run_->RedrawKeepingRun();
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
