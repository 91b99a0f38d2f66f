// oblatorb's main window: controls, menus, start-up, the commands that
// accept the panel, the print dialog's hand-over, Quit and the window layer.
#include "oblatorb/Form1.h"

#include "oblatorb/OblatorbPrint.h"
#include "oblatorb/SettingsPanel.h"
#include "shared/dialogs/PrintSet.h"
#include "shared/views/InputPanel.h"
#include "toolkit/platform.h"

namespace oblatorb {

namespace {

// The picture's top edge below the strip and the read-outs (twips).
constexpr double kPictureTop = 1110;

// Left edges of the four captions and their read-outs, in the order of the captions in
// BuildControls. They lie 1200 apart, which leaves a gap of 100 beside captions 1100 wide.
constexpr double kReadoutLefts[] = {120, 1320, 2520, 3720};

}  // namespace

// The order of the steps matters: the scene needs Picture1 from BuildControls, BindFlags needs
// addresses inside the scene, and BuildMenus reads the scene's flags for its first check marks.
Form1::Form1(OBLATORB_GLB& module)
    : orv::SingleWindow(orv::FrameProfileOf(orv::SingleWindowProgram::Oblatorb)), M(module) {
    SetCaption(" Equatorial Satellite");
    BuildControls();
    scene_ = std::make_unique<OblatorbScene>(M, *Picture1);
    OblatorbScene& s = *scene_;
    s.SetWindows(this);
    // These are pointers to the scene's and the module's own variables, not copies, so both
    // objects must live as long as the toggles use them.
    BindFlags({.StarsOn = &s.StarsOn,
               .TimeMarksOn = &s.Run.TimeMarksOn,
               .PredictedCurveOn = &s.UnperturbedCurveOn,
               .DarkSkyOn = &s.DarkSkyOn,
               .CurveWidth = &s.CurveWidth,
               .DecimalComma = &M.DecimalComma});
    Panel_Settings = new SettingsPanel(*this, M, Picture1);
    SetInputPanel(Panel_Settings);
    BuildMenus();
}

Form1::~Form1() {
    // The dialog's host closes a data file the module points at.
    print_.reset();
    // The scene holds a pointer to this window, which is cleared before the window goes. The print
    // dialog goes first, as its host was given the scene and this window.
    if (scene_) scene_->SetWindows(nullptr);
}

// ---- controls and menus --------------------------------------------------------------

void Form1::BuildControls() {
    BuildFrameStrip(TimeStrip(900));
    // The time read-out is the strip's own years label under a second name, so the strip must be
    // built first.
    Label_time = Label_Years;
    Label3->setStyleSheet("color: #ff0000; background: transparent;");
    Label_time->setStyleSheet("color: #ff0000; background: #ffff80;");

    QWidget* c = Client();
    const char* captions[] = {"Oblateness:", "Min. distance:", "Max. distance:",
                              "Init. velocity:"};
    tk::Label* values[4];
    for (int i = 0; i < 4; ++i) {
        orv::CaptionLabel(captions[i], c, {kReadoutLefts[i], 560, 1100, 210},
                          {.points = 7.8, .wrap = false});
        values[i] = orv::ReadoutLabel(c, {kReadoutLefts[i], 770, 960, 255});
    }
    // The indices follow the order of the captions above; a caption moved there must move here
    // too.
    Label_Oblateness = values[0];
    Label_mind = values[1];
    Label_maxd = values[2];
    Label_velocity = values[3];

    Picture1 = MakeMainPicture(kPictureTop);
}

void Form1::BuildMenus() {
    Mnu_File = AddMenu("&File");
    Mnu_Print = AddItem(Mnu_File, "&Print ...", [this] { Mnu_Print_Click(); });
    Mnu_File->addSeparator();
    Mnu_Exit = AddFileExit(Mnu_File);

    Mnu_Input = AddCommand("&Input", [this] { Mnu_Input_Click(); });

    Mnu_Options = AddMenu("&Options");
    Mnu_Marks = AddToggle(Mnu_Options, orv::Toggle::TimeMarks);
    Mnu_Theor = AddToggle(Mnu_Options, orv::Toggle::PredictedCurve);
    // Osculating Orbit and Bright Head are not among the flags given to BindFlags, so they have
    // click handlers of their own and take their first check marks from the scene.
    Mnu_Osculating = AddItem(Mnu_Options, "&Osculating Orbit", [this] { Mnu_Osculating_Click(); },
                             true, scene_->OsculatingOrbitOn);
    Mnu_Dark = AddToggle(Mnu_Options, orv::Toggle::DarkSky);
    Mnu_Stars = AddToggle(Mnu_Options, orv::Toggle::Stars);
    Mnu_BrightHead = AddItem(Mnu_Options, "&Bright Head", [this] { Mnu_BrightHead_Click(); },
                             true, scene_->BrightHead);
    Mnu_Thick = AddToggle(Mnu_Options, orv::Toggle::ThickCurves);

    Mnu_Zoom = AddMenu("&Zoom");
    Mnu_ZoomOut = AddItem(Mnu_Zoom, "&Zoom Out", [this] { Mnu_ZoomOut_Click(); });
    Mnu_ZoomIn = AddItem(Mnu_Zoom, "Zoom &In", [this] { Mnu_ZoomIn_Click(); });
    Mnu_Rescale = AddItem(Mnu_Zoom, "&Rescale", [this] { Mnu_Rescale_Click(); });
    // This runs just before the menu opens, so a figure still being printed is ended before a zoom
    // command can be chosen.
    connect(Mnu_Zoom, &QMenu::aboutToShow, this, [this] { Mnu_Zoom_Click(); });

    Mnu_Examples = AddMenu("&Examples");
    for (int i = 0; i < kExamples; ++i)
        Mnu_Example[std::size_t(i)] = AddItem(Mnu_Examples, Examples()[std::size_t(i)].caption,
                                              [this, i] { Mnu_Example_Click(i); });
    connect(Mnu_Examples, &QMenu::aboutToShow, this, [this] { Mnu_Examples_Click(); });

    Mnu_Help = AddMenu("&Help");
    AddFrameHelpMenu(Mnu_Help, "&How To ...", "&About").Into(Mnu_How, Mnu_Physics, Mnu_About);

    Mnu_Quit = AddTopExit();
    BuildFrameContextMenu({.Picture1 = Picture1});
}

// ---- start-up ----------------------------------------------------------------------------

void Form1::LoadSteps(const std::string& argument) {
    // Sets the flags and their check marks together, since setting a flag in the scene doesn't
    // move the mark in the menu.
    OblatorbScene& s = *scene_;
    s.Running = false;
    s.BrightHead = true;
    s.OsculatingOrbitOn = false;
    Mnu_BrightHead->setChecked(true);
    Mnu_Osculating->setChecked(false);
    panelClosed_ = true;
    ApplySkyColors();
    Panel_Settings->SetDefaults();
    // The example comes after the defaults so that its values replace them; without one in the
    // argument, the defaults stand.
    if (const std::optional<int> example = CommandLineExample(argument))
        Mnu_Example_Click(*example);
}

double Form1::ScreenWidthTwips() const { return tk::ScreenWidthTwips(); }

// ---- accepting the panel -------------------------------------------------------------------

bool Form1::AcceptPanel() {
    // The scene fills this only when it has corrected the velocity, so a refusal without a
    // correction leaves the box as it is.
    std::optional<int> bar;
    if (!scene_->AcceptPanel(&bar)) {
        // A corrected velocity shows in its box; the panel stays open.
        if (bar) Panel_Settings->SetVelocityBar(*bar);
        // Callers must stop on false: the panel is still open and its values were not taken.
        return false;
    }
    HidePanel();
    panelClosed_ = true;
    return true;
}

// ---- commands ------------------------------------------------------------------------------

void Form1::StopRun() {
    // Without a run the caption is left alone. Otherwise the flag and the caption change together,
    // so that the button offers Go again.
    if (!scene_->Running) return;
    scene_->Running = false;
    SetGoCaption("&Go");
}

void Form1::EndPrintedFigure() {
    if (!print_) return;
    // The cast is unchecked; it holds because PrintDialog, where print_ is created, always gives
    // the dialog a live print host.
    auto& host = static_cast<orv::LivePrintHost&>(print_->Host());
    if (!(M.PrintingActive || host.DataFilePending())) return;
    // A visible dialog is left to the user; only a hidden one is brought back to end its figure or
    // data file.
    if (print_->isVisible()) return;
    print_->ShowDialog();
    print_->Picture_Link_GotFocus();
}

void Form1::Command_Go_Click() {
    // The panel is accepted only when a run is about to start. If it is refused, nothing starts
    // and it stays open for correction.
    if (!scene_->Running && PanelVisible() && !AcceptPanel()) return;
    scene_->Command_Go_Click();
}

void Form1::Command_Restart_Click() {
    // With the panel open, Restart acts like Go: it takes the panel's values and starts a run with
    // them.
    if (PanelVisible()) {
        if (!AcceptPanel()) return;
        scene_->Command_Go_Click();
        return;
    }
    EndPrintedFigure();
    scene_->Command_Restart_Click();
}

void Form1::Command_Erase_Click() { scene_->RedrawScene(); }

void Form1::AdvanceTick() { scene_->AdvanceTick(); }

void Form1::Mnu_Input_Click() {
    // The figure is ended and the run stopped before the panel opens, so neither goes on while
    // values are edited.
    EndPrintedFigure();
    StopRun();
    panelClosed_ = false;
    Panel_Settings->show();
    Panel_Settings->raise();
    SetPanelShown(true);
    // Fills the panel from the module, so each opening shows the values in use, not edits left
    // from an earlier one.
    Panel_Settings->ShowModuleValues();
}

void Form1::Command_Default_Click() { Panel_Settings->SetDefaults(); }

void Form1::Mnu_Zoom_Click() { EndPrintedFigure(); }

void Form1::Mnu_Examples_Click() {
    EndPrintedFigure();
    if (PanelVisible()) {
        // The panel closes without AcceptPanel, so values typed but not accepted are not used.
        HidePanel();
        panelClosed_ = true;
    }
}

// Also called at start-up for the command line's example. The example goes into the panel before
// InitRun sets up the run, and the run is left stopped.
void Form1::Mnu_Example_Click(int index) {
    StopRun();
    Panel_Settings->ShowExample(index);
    scene_->InitRun();
}

// The menu item has already changed its own mark when this runs, so the flag simply follows it.
void Form1::Mnu_Osculating_Click() { scene_->OsculatingOrbitOn = Mnu_Osculating->isChecked(); }

void Form1::Mnu_BrightHead_Click() {
    // Here the scene decides the flag and the menu mark is set from it, the reverse of Osculating
    // Orbit.
    scene_->Mnu_BrightHead_Click();
    Mnu_BrightHead->setChecked(scene_->BrightHead);
}

orv::PrintSet* Form1::PrintDialog() {
    // The dialog is made at its first use and kept until the window closes, so a null print_
    // elsewhere means that nothing was ever printed.
    if (!print_)
        print_ = orv::MakeLivePrintDialog(std::make_unique<OblatorbPrintHost>(M, *scene_, this));
    return print_.get();
}

void Form1::Mnu_Print_Click() {
    if (State() == tk::WindowState::Maximized) SetState(tk::WindowState::Normal);
    // An open panel is accepted first, so that the figure is printed from the values the user
    // sees; a refusal opens no dialog.
    if (PanelVisible() && !AcceptPanel()) return;
    orv::ShowLivePrintDialog(*PrintDialog());
}

void Form1::QuitSteps() {
    if (!print_) return;
    // An open data file closes with its lines, and the dialog with it, as
    // End Picture closes them.
    print_->Job().CloseDataFile(*print_);
    // With no figure in progress and no page waiting, there is nothing to send to the printer.
    if (!M.PrintingActive && !print_->Host().PagePending()) return;
    // A figure in progress ends on the dialog, and the sheet goes to the
    // printer while the dialog shows "Wait, please ..." (Eject's steps).
    if (!print_->isVisible()) print_->ShowDialog();
    print_->Picture_Link_GotFocus();
    print_->Command_Eject_Click();
}

// ---- resize ------------------------------------------------------------------------------------

void Form1::RestartUnlessPanel() {
    // An open panel stays open (Restart would take its values); its Ok or
    // Go redraws at the new size.
    if (PanelVisible()) return;
    // Going through the command also ends a printed figure before the picture is drawn again.
    Command_Restart_Click();
}

void Form1::Form_Minimised() {
    // The window may be minimised before it has loaded, when there is no run to restart yet.
    if (Loaded()) RestartUnlessPanel();
}

void Form1::Form_Resized() {
    // A resize can arrive while the constructor is still at work, before the scene and the panel
    // exist.
    if (!scene_ || !Panel_Settings) return;
    if (LayoutPictureAfterLoad()) RestartUnlessPanel();
}

// ---- the window layer ----------------------------------------------------------------------------

void Form1::SetGoCaption(const std::string& caption) { SingleWindow::SetGoCaption(caption); }

void Form1::SetRestartCaption(const std::string& caption) { Command_Restart->SetCaption(caption); }

// The texts arrive ready for display and go straight into the labels; the time goes to the strip's
// label, the others to the row below it.
void Form1::ShowValueLabels(const ValueLabels& l) {
    Label_Oblateness->SetCaption(l.oblateness);
    Label_mind->SetCaption(l.minDistance);
    Label_maxd->SetCaption(l.maxDistance);
    Label_velocity->SetCaption(l.velocity);
    Label_time->SetCaption(l.time);
}

}  // namespace oblatorb
