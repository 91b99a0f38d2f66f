// thrustlab's main window: controls, menus, start-up, the frame's plugs and
// the window layer the run and the pictures write through.
#include "thrustlab/Form_Mnv.h"

#include <QSignalBlocker>
#include <tuple>
#include <utility>

#include "shared/dialogs/PrintSet.h"
#include "thrustlab/Form_Rel.h"
#include "thrustlab/SettingsPanel.h"
#include "thrustlab/ThrustlabExamplesDialog.h"
#include "thrustlab/ThrustlabPrint.h"
#include "toolkit/platform.h"

namespace thrustlab {

namespace {
// The picture's top edge below the strip, the modes and the push buttons.
constexpr double kPictureTop = 1860;
// How long the windows' sizes must hold before a start-up example runs (ms).
constexpr int kSettleMs = 300;
}  // namespace

Form_Mnv::Form_Mnv(THRUSTLAB2& module)
    : orv::SingleWindow(orv::FrameProfileOf(orv::SingleWindowProgram::Thrustlab)), M(module) {
    SetCaption(" Thrustlab");
    run_ = std::make_unique<ManeuverRun>(M);
    BuildControls();
    scene_ = std::make_unique<ThrustlabScene>(*run_, *Picture1);
    run_->Windows = this;
    run_->Pictures = scene_.get();
    BindFlags({.StarsOn = &M.StarsOn,
               .TracesOn = &M.TracesOn,
               .TimeMarksOn = &M.TimeMarksOn,
               .DarkSkyOn = &M.DarkSky,
               .SoundsOn = &M.SoundsOn,
               .CurveWidth = &M.CurveWidth,
               .DecimalComma = &M.DecimalComma});
    Panel_Settings = new SettingsPanel(*this, M, Picture1);
    SetInputPanel(Panel_Settings);
    BuildMenus();
    startup_ = orv::MakeStartupExample(this, kSettleMs);
}

Form_Mnv::~Form_Mnv() {
    print_.reset();
    rel_.reset();
    if (run_) run_->Windows = nullptr;
}

// ---- controls and menus ---------------------------------------------------------------------

void Form_Mnv::BuildControls() {
    orv::ControlStrip strip;
    strip.buttonWidth = 975;
    strip.goLeft = 120;
    strip.restartLeft = 1200;
    strip.eraseLeft = 2280;
    strip.eraseTip = " Clear the traces ";
    strip.eraseCaption = "Er&ase";  // Alt+E is the Examples menu's
    strip.barLeft = 3480;
    strip.barWidth = 1455;
    strip.slowLeft = 3360;
    strip.speedRight = 4932;
    strip.barMin = 80, strip.barMax = 1, strip.barSmall = 5, strip.barLarge = 10, strip.barValue = 20;
    strip.readoutCaption = "Time:";
    strip.readoutLeft = 5700;
    strip.readoutWidth = 1000;
    strip.focusPicture = false;
    BuildFrameStrip(strip);

    QWidget* c = Client();
    // A frame of two option buttons, one above the other.
    auto pair = [c](const char* caption, double left, const char* upper, const char* lower) {
        auto* frame = new tk::Frame(caption, c);
        orv::PlaceTwips(frame, left, 600, 2160, 1140);
        auto* a = new tk::OptionButton(upper, frame);
        orv::PlaceTwips(a, 120, 300, 1950, 300);
        auto* b = new tk::OptionButton(lower, frame);
        orv::PlaceTwips(b, 120, 720, 1950, 300);
        return std::pair{a, b};
    };
    std::tie(Option_Store, Option_Reproduce) =
        pair("Maneuvers:", 120, "&Store in memory", "Repro&duce");
    std::tie(Option_Velocity, Option_Space) =
        pair("Use for orientation:", 2400, "&Velocity vector", "&Local vertical");
    Option_Store->Click = [this] {
        if (Option_Store->Value()) run_->Option_Store_Click();
    };
    Option_Reproduce->Click = [this] {
        if (Option_Reproduce->Value()) run_->Option_Reproduce_Click(true);
    };

    Option_Space->Click = [this] {
        if (Option_Space->Value()) M.LocalVertical = LocalVerticalOrientation;
    };
    Option_Velocity->Click = [this] {
        if (Option_Velocity->Value()) M.LocalVertical = VelocityOrientation;
    };

    // The four pushes as a cross: Up above, Down below, Backward and Forward
    // to the sides (the station moves to the right at the top of its orbit).
    struct Push {
        const char* caption;
        double left, top;
        const char* tip;
    };
    const Push pushes[4] = {{"Up", 5400, 600, " Impulse upward "},
                            {"Down", 5400, 1380, " Impulse downward "},
                            {"Forward", 6180, 990, " Impulse forward "},
                            {"Backward", 4620, 990, " Impulse backward "}};
    for (int i = 0; i < 4; ++i) {
        auto* b = new tk::CommandButton(pushes[i].caption, c);
        orv::PlaceTwips(b, pushes[i].left, pushes[i].top, 840, 360);
        tk::SetToolTip(b, pushes[i].tip);
        b->Click = [this, i] { Command_Push_Click(i); };
        b->ChecksBoxes = true;  // with the panel shown a push runs Ok
        Command_Push[std::size_t(i)] = b;
    }

    Frame_Printing = new tk::Frame("Printing the trajectory:", c);
    orv::PlaceTwips(Frame_Printing, 7140, 600, 1920, 1140);
    Command_Begin = new tk::CommandButton("&Begin", Frame_Printing);
    orv::PlaceTwips(Command_Begin, 120, 280, 1680, 360);
    Command_Begin->Click = [this] { run_->Command_Begin_Click(); };
    Command_Cancel = new tk::CommandButton("&Cancel", Frame_Printing);
    orv::PlaceTwips(Command_Cancel, 120, 700, 1680, 360);
    Command_Cancel->Click = [this] { run_->Command_Cancel_Click(); };
    Frame_Printing->hide();

    Picture1 = MakeMainPicture(kPictureTop);
}

void Form_Mnv::BuildMenus() {
    Mnu_File = AddMenu("&File");
    Mnu_Print = AddItem(Mnu_File, "&Print ...", [this] { Mnu_Print_Click(); });
    Mnu_File->addSeparator();
    AddFileExit(Mnu_File);

    Mnu_Examples = AddCommand("&Examples", [this] { Mnu_Examples_Click(); });

    ThrustlabScene& s = *scene_;
    Mnu_Zoom = AddMenu("&Zoom ");
    Mnu_Rescale = AddItem(Mnu_Zoom, "&Rescale", [&s] { s.Mnu_Rescale_Click(); });
    Mnu_ZoomOut = AddItem(Mnu_Zoom, "Zoom &out", [&s] { s.Mnu_Zoom_Click(1.25); });
    Mnu_ZoomIn = AddItem(Mnu_Zoom, "Zoom &in", [&s] { s.Mnu_Zoom_Click(0.8); });
    Mnu_Zoom->addSeparator();
    Mnu_Relative = Mnu_Zoom->addMenu("&Relative Motion");
    Mnu_RelGlobal = Mnu_Relative->addAction("&Global", [&s] { s.Mnu_RelativeGlobal_Click(); });
    Mnu_RelLocal = Mnu_Relative->addAction("&Local", [&s] { s.Mnu_RelativeLocal_Click(); });

    Mnu_Input = AddCommand("&Input", [this] { Mnu_Input_Click(); });

    Mnu_Options = AddMenu("&Options");
    Mnu_Predicted = AddItem(Mnu_Options, "&Predicted Curve", [&s] { s.Mnu_Predicted_Click(); },
                            true, M.PredictedOn);
    Mnu_Dark = AddToggle(Mnu_Options, orv::Toggle::DarkSky);
    Mnu_Options->addSeparator();
    Mnu_Marks = AddToggle(Mnu_Options, orv::Toggle::TimeMarks);
    AddToggle(Mnu_Options, orv::Toggle::Stars);
    AddToggle(Mnu_Options, orv::Toggle::Traces);
    AddToggle(Mnu_Options, orv::Toggle::ThickCurves);
    AddToggle(Mnu_Options, orv::Toggle::Sounds);
    Mnu_BrightHead = AddItem(Mnu_Options, "&Bright Head", [this] { run_->Mnu_BrightHead_Click(); },
                             true, M.BrightHead);

    Mnu_Help = AddMenu("&Help");
    AddFrameHelpMenu(Mnu_Help);
    AddTopExit();
    BuildFrameContextMenu({.Picture1 = Picture1});
}

// ---- start-up ---------------------------------------------------------------------------------

void Form_Mnv::LoadSteps(const std::string& argument) {
    run_->StartUp();
    scene_->ApplySkyColors();
    MirrorToggles();
    MirrorOptionChecks();
    // A command-line number above 0 starts that example of the basic set.
    startup_->Run(argument, examples_, [this] { return MakeThrustlabExamples(*this); });
}

void Form_Mnv::ShownSteps() {
    run_->FitViewToBounds();
    Form_Rel& rel = RelWindow();
    if (M.RelWindowOn) {
        rel.ShowNormal();
        scene_->FitRelativeToBounds();
    }
    activateWindow();
    startup_->Loaded();
}

void Form_Mnv::Mnu_Examples_Click() {
    PauseIfRunning();
    HideRelativeWindow();
    orv::ShowExamplesDialog(examples_, [this] { return MakeThrustlabExamples(*this); });
}

QPoint Form_Mnv::ExamplesPlace() {
    Form_Rel& rel = RelWindow();
    rel.PlaceFirst();
    return rel.pos();
}

void Form_Mnv::AfterExampleApplied(bool start) {
    if (examples_) examples_->show();  // the dialog stays open
    if (startup_->Hold(start)) return;
    if (State() != tk::WindowState::Normal) SetState(tk::WindowState::Normal);
    exampleApplied_ = true;
    run_->Picture2_GotFocus();
    exampleApplied_ = false;
    raise();
    activateWindow();
    if (start) Command_Go_Click();
}

void Form_Mnv::Mnu_Print_Click() {
    PauseIfRunning();
    if (State() == tk::WindowState::Maximized) SetState(tk::WindowState::Normal);
    if (!print_) print_ = orv::MakeLivePrintDialog(std::make_unique<ThrustlabPrintHost>(*this));
    orv::ShowLivePrintDialog(*print_);
}

bool Form_Mnv::PrintDialogVisible() const { return print_ && print_->isVisible(); }

void Form_Mnv::ShowPrintLink() {
    if (!print_) return;
    print_->show();
    print_->Picture_Link_GotFocus();
}

void Form_Mnv::HidePrintDialog() {
    if (print_) print_->hide();
}

void Form_Mnv::ShowPrintingFrame() { Frame_Printing->show(); }
void Form_Mnv::HidePrintingFrame() { Frame_Printing->hide(); }
void Form_Mnv::SetBeginCaption(const std::string& caption) { Command_Begin->SetCaption(caption); }

void Form_Mnv::ShowPrintDialogWaiting() {
    if (print_) print_->ShowWaiting();
}

void Form_Mnv::FinishPrintedFigure() {
    if (!print_) return;
    print_->show();
    print_->Picture_Link_GotFocus();
    print_->Command_Eject->setEnabled(true);
}

void Form_Mnv::FocusPrintGo() {
    if (print_) print_->Picture_Go_GotFocus();
}

void Form_Mnv::UnloadExamples() {
    if (examples_) examples_->Form_QueryUnload(tk::CloseReason::Program);
}

void Form_Mnv::RedrawScene() {
    run_->RedrawMain();
    if (M.RelWindowOn) scene_->DrawRelativeWindow();
}

Form_Rel& Form_Mnv::RelWindow() {
    if (!rel_) {
        rel_ = std::make_unique<Form_Rel>(*this, M);
        scene_->PicRel = rel_->Pic_Rel;
        AttachContextMenu(*rel_);
    }
    return *rel_;
}

void Form_Mnv::Form_Minimised() {
    PauseIfRunning();
    if (rel_ && rel_->isVisible()) {
        rel_->hide();
        M.RelWindowOn = false;
    }
}

void Form_Mnv::Form_Resized() {
    if (!scene_ || !Panel_Settings) return;
    startup_->Resized();
    if (LayoutPictureAfterLoad()) scene_->Form_Resized();
}

// ---- the window layer -----------------------------------------------------------------------------

void Form_Mnv::SetModeButtons(bool reproduce) {
    const QSignalBlocker a(Option_Reproduce), b(Option_Store);
    Option_Reproduce->SetValue(reproduce);
    Option_Store->SetValue(!reproduce);
}

void Form_Mnv::SetOrientationButtons(bool localVertical) {
    const QSignalBlocker a(Option_Space), b(Option_Velocity);
    Option_Space->SetValue(localVertical);
    Option_Velocity->SetValue(!localVertical);
}

void Form_Mnv::SetUnitButtons(bool natural) {
    if (!Panel_Settings) return;
    const QSignalBlocker a(Panel_Settings->Option_Natural), b(Panel_Settings->Option_SI);
    Panel_Settings->Option_Natural->SetValue(natural);
    Panel_Settings->Option_SI->SetValue(!natural);
}

void Form_Mnv::MirrorOptionChecks() {
    if (Mnu_Predicted) Mnu_Predicted->setChecked(M.PredictedOn);
    if (Mnu_BrightHead) Mnu_BrightHead->setChecked(M.BrightHead);
    MirrorToggles();
}

void Form_Mnv::ClearManeuverList() {
    if (Panel_Settings) Panel_Settings->List1->Clear();
}

void Form_Mnv::AddManeuverLine(const std::string& line) {
    if (Panel_Settings) Panel_Settings->List1->AddItem(line);
}

int Form_Mnv::SelectedRow() const {
    return Panel_Settings ? Panel_Settings->List1->ListIndex() : -1;
}

void Form_Mnv::SelectRow(int row) {
    if (!Panel_Settings) return;
    const QSignalBlocker block(Panel_Settings->List1);
    Panel_Settings->List1->setCurrentRow(row);
}

void Form_Mnv::SetAddCaption(const std::string& caption) {
    if (Panel_Settings) Panel_Settings->Command_Add->SetCaption(caption);
}

void Form_Mnv::EnableRemove(bool enabled) {
    if (Panel_Settings) Panel_Settings->Command_Remove->setEnabled(enabled);
}

void Form_Mnv::ShowPanel() {
    Panel_Settings->show();
    Panel_Settings->raise();
    SetPanelShown(true);
}

void Form_Mnv::FillSettingsPanel() {
    if (Panel_Settings) Panel_Settings->FillSettingsPanel();
}

std::string Form_Mnv::TimeBoxText() const { return Panel_Settings->Text_Time->Text(); }
std::string Form_Mnv::VelocityBoxText() const { return Panel_Settings->Text_Velocity->Text(); }
void Form_Mnv::ClearTimeBox() {
    if (Panel_Settings) Panel_Settings->Text_Time->SetText("");
}
void Form_Mnv::FocusTimeBox() { Panel_Settings->Text_Time->SetFocus(); }
void Form_Mnv::FocusHeightBox() { Panel_Settings->Text_Height->SetFocus(); }
void Form_Mnv::SetHeightBar(int value) {
    Panel_Settings->Input(InputHeight).Scroll->SetValue(value);
}
int Form_Mnv::CheckedDirection() const {
    return Panel_Settings ? Panel_Settings->CheckedDirection() : Forward;
}

void Form_Mnv::ShowRelativeWindow() { RelWindow().ShowNormal(); }

void Form_Mnv::HideRelativeWindow() {
    if (rel_) rel_->hide();
}

void Form_Mnv::SetRelativeCaption(const std::string& caption) {
    if (rel_) rel_->SetCaption(caption);
}

double Form_Mnv::RelPictureWidthTwips() const {
    return rel_ ? rel_->Pic_Rel->width() * tk::TwipsPerPixelX() : 0;
}

double Form_Mnv::ScreenWidthTwips() const { return tk::ScreenWidthTwips(); }

}  // namespace thrustlab
