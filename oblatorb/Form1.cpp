// oblatorb's main window: controls, menus, start-up, the panel's acceptance,
// the examples, printing and Quit, and the window layer of the scene.
#include "oblatorb/Form1.h"

#include "oblatorb/OblatorbPrint.h"
#include "oblatorb/SettingsPanel.h"
#include "shared/dialogs/PrintSet.h"
#include "shared/views/InputPanel.h"
#include "toolkit/platform.h"

namespace oblatorb {

namespace {

constexpr double kPictureTop = 1100;

}  // namespace

Form1::Form1(OBLATORB_GLB& module)
    : orv::SingleWindow(orv::FrameProfileOf(orv::SingleWindowProgram::Oblatorb)), M(module) {
    SetCaption(" Equatorial Satellite");
    BuildControls();
    scene_ = std::make_unique<OblatorbScene>(M, *Picture1);
    OblatorbScene& s = *scene_;
    s.Windows = this;
    s.RunWindows = this;
    BindFlags({.StarsOn = &s.StarsOn,
               .TimeMarksOn = &s.Run.TimeMarksOn,
               .PredictedCurveOn = &s.UnperturbedCurveOn,
               .DarkSkyOn = &s.DarkSkyOn,
               .CurveWidth = &s.CurveWidth,
               .DecimalComma = &M.DecimalComma});
    Panel_Settings = new SettingsPanel(*this, M, Picture1);
    Panel_Settings->hide();
    SetInputPanel(Panel_Settings);
    BuildMenus();
}

Form1::~Form1() {
    if (scene_) scene_->Windows = nullptr, scene_->RunWindows = nullptr;
}

// ---- controls and menus --------------------------------------------------------------------

void Form1::BuildControls() {
    orv::ControlStrip strip;
    strip.goLeft = 120, strip.restartLeft = 1320;
    strip.erase = false;
    strip.barLeft = 2520, strip.barWidth = 1455;
    strip.slowLeft = 2400, strip.speedRight = 3360;
    strip.readoutCaption = "Time:";
    strip.readoutLeft = 4320, strip.readoutWidth = 730;
    strip.focusPicture = false;
    BuildFrameStrip(strip);
    Label_Years->setStyleSheet("background: #ffff80; color: #ff0000;");

    QWidget* c = Client();
    auto readout = [&](const char* caption, double left) {
        orv::CaptionLabel(caption, c, {left, 560, 1150, 200}, {.points = 7.8, .wrap = false});
        return orv::ReadoutLabel(c, {left, 770, 730, 255});
    };
    Label_Oblateness = readout("Oblateness:", 120);
    Label_mind = readout("Min. distance:", 1320);
    Label_maxd = readout("Max. distance:", 2520);
    Label_velocity = readout("Init. velocity:", 3720);

    Picture1 = MakePicture(true, 0x000000);
    SetMainPicture(Picture1, kPictureTop);
    // The print dialog's Begin sends the focus here.
    Picture2 = new QWidget(c);
    Picture2->setFocusPolicy(Qt::NoFocus);
    orv::PlaceTwips(Picture2, 5160, 120, 135, 255);
}

void Form1::BuildMenus() {
    Mnu_File = AddMenu("&File");
    Mnu_Print = AddItem(Mnu_File, "&Print ...", [this] { Mnu_Print_Click(); });
    Mnu_Exit = AddFileExit(Mnu_File);
    Mnu_Input = AddCommand("&Input", [this] { Mnu_Input_Click(); });

    Mnu_Options = AddMenu("&Options");
    Mnu_Marks = AddToggle(Mnu_Options, orv::Toggle::TimeMarks);
    Mnu_Unperturbed = AddToggle(Mnu_Options, orv::Toggle::PredictedCurve);
    Mnu_Osculating = AddItem(Mnu_Options, "&Osculating Orbit", [this] { Mnu_Osculating_Click(); },
                             true, false);
    Mnu_Dark = AddToggle(Mnu_Options, orv::Toggle::DarkSky);
    Mnu_Stars = AddToggle(Mnu_Options, orv::Toggle::Stars);
    Mnu_BrightHead = AddItem(Mnu_Options, "&Bright Head", [this] { Mnu_BrightHead_Click(); },
                             true, true);
    Mnu_Thick = AddToggle(Mnu_Options, orv::Toggle::ThickCurves);

    Mnu_Zoom = AddMenu("&Zoom");
    Mnu_ZoomOut = AddItem(Mnu_Zoom, "&Zoom Out", [this] { scene_->ZoomOut(); });
    Mnu_ZoomIn = AddItem(Mnu_Zoom, "Zoom &In", [this] { scene_->ZoomIn(); });
    Mnu_Rescale = AddItem(Mnu_Zoom, "&Rescale", [this] { scene_->Rescale(); });

    Mnu_Examples = AddMenu("&Examples");
    for (int i = 0; i < kExamples; ++i)
        Mnu_Example[std::size_t(i)] =
            AddItem(Mnu_Examples, Examples()[std::size_t(i)].caption, [this, i] { Mnu_Example_Click(i); });
    connect(Mnu_Examples, &QMenu::aboutToShow, this, [this] {
        EndHiddenFigure();
        // An open panel is taken as it stands.
        if (PanelVisible()) AcceptOpenPanel();
    });
    connect(Mnu_Zoom, &QMenu::aboutToShow, this, [this] { EndHiddenFigure(); });

    Mnu_Help = AddMenu("&Help");
    AddFrameHelpMenu(Mnu_Help);
    Menu_Quit = AddTopExit();
    BuildFrameContextMenu({.Picture1 = Picture1});
}

// ---- start-up ------------------------------------------------------------------------------

void Form1::LoadSteps(const std::string& argument) {
    OblatorbScene& s = *scene_;
    s.Running = false;
    s.OsculatingOrbitOn = false;
    s.BrightHead = true;
    Mnu_Osculating->setChecked(false);
    Mnu_BrightHead->setChecked(true);
    PanelClosed = true;
    s.ApplySkyColors();
    Panel_Settings->SetDefaults();
    if (const std::optional<int> example = CommandLineExample(argument)) {
        ApplyExample(M, *example);
        Panel_Settings->ShowValues();
    }
}

void Form1::ShownSteps() { Panel_Settings->ShowCharacteristicVelocities(); }

// ---- commands ------------------------------------------------------------------------------

bool Form1::AcceptOpenPanel() {
    std::optional<int> bar;
    if (!scene_->AcceptPanel(&bar)) {
        if (bar) Panel_Settings->ShowVelocity();
        return false;
    }
    HidePanel();
    PanelClosed = true;
    return true;
}

void Form1::Command_Ok_Click() { AcceptOpenPanel(); }

void Form1::EndHiddenFigure() {
    if (!print_ || !print_->isHidden()) return;
    if (M.PrintingActive || M.DataFile) orv::ShowLivePrintDialog(*print_);
}

void Form1::Command_Go_Click() {
    if (!scene_->Running && PanelVisible()) {
        if (!AcceptOpenPanel()) return;
    }
    scene_->Command_Go_Click();
}

void Form1::Command_Restart_Click() {
    if (PanelVisible()) {
        if (AcceptOpenPanel()) scene_->Command_Go_Click();
        return;
    }
    EndHiddenFigure();
    scene_->Command_Restart_Click();
}

void Form1::Mnu_Input_Click() {
    EndHiddenFigure();
    if (scene_->Running) {
        scene_->Running = false;
        SetGoCaption("&Go");
    }
    PanelClosed = false;
    Panel_Settings->show();
    Panel_Settings->raise();
    SetPanelShown(true);
    Panel_Settings->ShowValues();
}

void Form1::Mnu_Example_Click(int index) {
    if (scene_->Running) {
        scene_->Running = false;
        SetGoCaption("&Go");
    }
    ApplyExample(M, index);
    Panel_Settings->ShowValues();
    scene_->InitRun();
}

void Form1::Mnu_Osculating_Click() { scene_->OsculatingOrbitOn = Mnu_Osculating->isChecked(); }

void Form1::Mnu_BrightHead_Click() {
    scene_->Mnu_BrightHead_Click();
    Mnu_BrightHead->setChecked(scene_->BrightHead);
}

// ---- print and quit ------------------------------------------------------------------------------

orv::PrintSet* Form1::PrintDialog() {
    if (!print_)
        print_ = orv::MakeLivePrintDialog(std::make_unique<OblatorbPrintHost>(M, *scene_, this));
    return print_.get();
}

void Form1::Picture2_GotFocus() {
    scene_->ComputeScale();
    scene_->RedrawScene();
}

void Form1::Mnu_Print_Click() {
    if (State() == tk::WindowState::Maximized) SetState(tk::WindowState::Normal);
    if (PanelVisible() && !AcceptOpenPanel()) return;
    orv::ShowLivePrintDialog(*PrintDialog());
}

void Form1::QuitSteps() {
    // An open data file is closed and an unfinished sheet sent.
    if (!print_) return;
    const bool printing = M.PrintingActive;
    if (printing || M.DataFile) print_->Command_End_Click();
    if (printing) print_->Command_Eject_Click();
}

void Form1::Form_Resized() {
    if (!scene_ || !Panel_Settings) return;
    const bool changed = LayoutPicture();
    if (!Loaded() || !changed || PanelVisible()) return;
    Command_Restart_Click();
}

// ---- the window layer ------------------------------------------------------------------------------

void Form1::SetGoCaption(const std::string& caption) { Command_Go->SetCaption(caption); }

void Form1::ShowTime(const std::string& text) { Label_Years->SetCaption(text); }

void Form1::ShowValueLabels(const ValueLabels& l) {
    Label_Oblateness->SetCaption(l.oblateness);
    Label_mind->SetCaption(l.minDistance);
    Label_maxd->SetCaption(l.maxDistance);
    Label_velocity->SetCaption(l.velocity);
    Label_Years->SetCaption(l.time);
}

void Form1::SetRestartCaption(const std::string& caption) { Command_Restart->SetCaption(caption); }

double Form1::ScreenWidthTwips() const { return tk::ScreenWidthTwips(); }

}  // namespace oblatorb
