// binstar's main window: controls, menus, start-up, the frame's plugs, the
// frame choices and the window layer the scene writes its texts through.
#include "binstar/Form1.h"

#include <QSignalBlocker>
#include <algorithm>

#include "binstar/BinstarInputs.h"
#include "binstar/BinstarPrint.h"
#include "binstar/Form_Rel.h"
#include "binstar/SettingsPanel.h"
#include "shared/dialogs/PrintSet.h"
#include "toolkit/platform.h"

namespace binstar {

namespace {

// The picture's top edge below the strip and the read-outs (twips).
constexpr double kPictureTop = 1140;

tk::Label* ReadoutCaption(const char* text, QWidget* parent, double left, double top,
                          double width) {
    auto* l = new tk::Label(text, parent);
    l->setFont(orv::DesignFont(7.8, false));
    l->setStyleSheet("background: transparent;");
    l->setWordWrap(false);
    orv::PlaceTwips(l, left, top, width, 255);
    return l;
}

tk::Label* ReadoutValue(QWidget* parent, double left, double top, double width) {
    auto* l = new tk::Label("", parent);
    l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    l->setAlignment(Qt::AlignCenter);
    l->setWordWrap(false);
    orv::PlaceTwips(l, left, top, width, 255);
    return l;
}

}  // namespace

// The order of the steps matters. BuildControls makes Picture1, which the scene takes by reference
// and the panel by pointer; the scene must exist before BindFlags is given addresses inside it,
// and BuildMenus reads its BrightHead for a check mark.
Form1::Form1(BINSTAR_GLB& module)
    : orv::SingleWindow(orv::FrameProfileOf(orv::SingleWindowProgram::Binstar)), M(module) {
    SetCaption(" Binstar");
    BuildControls();
    scene_ = std::make_unique<BinstarScene>(M, *Picture1);
    BinstarScene& s = *scene_;
    s.Windows = this;
    // These are addresses, not values, so the frame and the drawing code share one variable for
    // each flag. Some live in M and the others in the scene, and both have to last as long as the
    // frame uses them.
    BindFlags({.StarsOn = &M.StarsOn,
               .TracesOn = &s.TracesOn,
               .TimeMarksOn = &s.TimeMarksOn,
               .PredictedCurveOn = &s.PredictedCurveOn,
               .DarkSkyOn = &M.DarkSkyOn,
               .CurveWidth = &s.CurveWidth,
               .DecimalComma = &M.DecimalComma});
    Panel_Settings = new SettingsPanel(*this, M, Picture1);
    SetInputPanel(Panel_Settings);
    BuildMenus();
}

// Members are destroyed after this body in the reverse order of their declaration, so print_,
// whose host refers to the scene, still goes before scene_.
Form1::~Form1() {
    // The relative window goes first: it calls back into this window.
    rel_.reset();
    if (scene_) scene_->Windows = nullptr;
}

// ---- controls and menus --------------------------------------------------------------

void Form1::BuildControls() {
    BuildFrameStrip(TimeStrip(1200));
    Label_time = Label_Years;

    QWidget* c = Client();
    // Rows are 255 twips high: the first ends at 855, five twips above the second, which ends at
    // 1115 and leaves 25 before the picture at 1140. Across, a caption from 120 to 1720 is
    // followed by its value from 1740 to 2520, and the right-hand pair starts at 2640.
    constexpr double row1 = 600, row2 = 860;
    ReadoutCaption("Mass ratio m/M: ", c, 120, row1, 1600);
    Label_ratio = ReadoutValue(c, 1740, row1, 780);
    ReadoutCaption("Relative velocity:   ", c, 120, row2, 1600);
    Label_vel = ReadoutValue(c, 1740, row2, 780);
    ReadoutCaption("Center-of-mass velocity:", c, 2640, row1, 1800);
    Label_center = ReadoutValue(c, 4440, row1, 780);
    ReadoutCaption("Direction (in degrees):", c, 2640, row2, 1800);
    Label_angle = ReadoutValue(c, 4440, row2, 780);

    Picture1 = MakeMainPicture(kPictureTop);
}

void Form1::BuildMenus() {
    Mnu_File = AddMenu("&File");
    Mnu_Print = AddItem(Mnu_File, "&Print", [this] { Mnu_Print_Click(); });
    Mnu_File->addSeparator();
    Mnu_Exit = AddFileExit(Mnu_File);

    Mnu_Input = AddCommand("&Input", [this] { Mnu_Input_Click(); });

    Mnu_Options = AddMenu("&Options");
    Mnu_Center = AddItem(Mnu_Options, "&Center-of-mass frame", [this] { Mnu_Center_Click(); },
                         true, M.CenterOfMassFrame);
    Mnu_Marks = AddToggle(Mnu_Options, orv::Toggle::TimeMarks);
    Mnu_Dark = AddToggle(Mnu_Options, orv::Toggle::DarkSky);
    Mnu_Stars = AddToggle(Mnu_Options, orv::Toggle::Stars);
    Mnu_Theor = AddToggle(Mnu_Options, orv::Toggle::PredictedCurve);
    Mnu_BrightHead = AddItem(Mnu_Options, "&Bright Head", [this] { Mnu_BrightHead_Click(); },
                             true, scene_->BrightHead);
    Mnu_Traces = AddToggle(Mnu_Options, orv::Toggle::Traces);
    Mnu_Thick = AddToggle(Mnu_Options, orv::Toggle::ThickCurves);

    Mnu_Frames = AddMenu("F&rames");
    Mnu_Center2 = AddItem(Mnu_Frames, "&Center-of-Mass", [this] { Mnu_Center_Click(); }, true,
                          M.CenterOfMassFrame);
    Mnu_Frame1 = AddItem(Mnu_Frames, "&Frame of m", [this] { Mnu_Frame1_Click(); });
    Mnu_Frame2 = AddItem(Mnu_Frames, "Fra&me of M", [this] { Mnu_Frame2_Click(); });

    Mnu_Help = AddMenu("&Help");
    AddFrameHelpMenu(Mnu_Help, "&How To ...", "&About").Into(Mnu_How, Mnu_Physics, Mnu_About);

    Menu_Quit = AddTopExit();
    // The design's Picture3 is this picture's own image.
    BuildFrameContextMenu({.Picture3 = Picture1});
}

// ---- start-up ----------------------------------------------------------------------------

void Form1::LoadSteps(const std::string& argument) {
    scene_->Running = false;
    // The flag has to be true before the choices below, because Mnu_Center_Click flips it: for a
    // moving frame it goes from true to false.
    M.CenterOfMassFrame = true;
    Panel_Settings->SetDefaults();
    // Stored before the choices are acted on, since a relative window made by Mnu_Frame1_Click
    // takes its place from these sizes, and StepRules compares the picture with them.
    M.ScreenWidthTwips = tk::ScreenWidthTwips();
    M.ScreenHeightTwips = tk::ScreenHeightTwips();

    const StartChoice choice = CommandLineChoice(argument);
    if (choice.movingFrame) Mnu_Center_Click();
    if (choice.frameOfm) Mnu_Frame1_Click();
}

// ---- commands ------------------------------------------------------------------------------

void Form1::Command_Go_Click() { scene_->Command_Go_Click(); }

void Form1::Command_Restart_Click() { scene_->Command_Restart_Click(); }

void Form1::AdvanceTick() { scene_->AdvanceTick(); }

void Form1::Picture2_GotFocus() { scene_->Picture2_GotFocus(); }

void Form1::Mnu_Input_Click() {
    // This stops the run without resetting it; a Go pressed while the panel is open redraws from
    // the start.
    scene_->Running = false;
    Command_Go->SetCaption("Go");
    Panel_Settings->show();
    Panel_Settings->raise();
    // Room for the whole panel (shown first, so that the resize keeps it).
    SetPanelShown(true);
    const double least = Profile().minHeightWithPanel;
    // Only a window in its normal state is resized, and it only grows: left, top and width stay,
    // and a height already at the least value or above is left alone.
    if (State() == tk::WindowState::Normal && HeightTwips() < least)
        MoveTwips(LeftTwips(), TopTwips(), WidthTwips(), least);
}

void Form1::Command_Default_Click() { Panel_Settings->SetDefaults(); }

orv::PrintSet* Form1::PrintDialog() {
    if (!print_)
        print_ = orv::MakeLivePrintDialog(std::make_unique<BinstarPrintHost>(M, *scene_, this));
    return print_.get();
}

void Form1::Mnu_Print_Click() {
    PauseIfRunning();
    if (State() == tk::WindowState::Maximized) SetState(tk::WindowState::Normal);
    if (PanelVisible()) scene_->RedrawFromStart();
    // An unfinished figure or an open file ends first.
    orv::ShowLivePrintDialog(*PrintDialog());
}

void Form1::MirrorCenterChecks() {
    Mnu_Center->setChecked(M.CenterOfMassFrame);
    Mnu_Center2->setChecked(M.CenterOfMassFrame);
}

void Form1::Mnu_Center_Click() {
    // The same from either menu, whichever item flipped its own check.
    M.CenterOfMassFrame = !M.CenterOfMassFrame;
    MirrorCenterChecks();
    Panel_Settings->MirrorFrame();
    // RedrawFromStart works out the scale too, but it is skipped for a hidden window, and then
    // this call alone brings the scale into step with the new frame.
    scene_->ComputeScale();
    if (isVisible()) scene_->RedrawFromStart();
}

void Form1::Mnu_BrightHead_Click() {
    scene_->BrightHead = Mnu_BrightHead->isChecked();
    // The moving stars are erased by drawing them again in XOR, with or without rings as
    // BrightHead says. A change in mid-run would leave stray rings, so the picture is cleared and
    // begun anew; a run in progress starts again by itself.
    scene_->RedrawFromStart();
}

Form_Rel& Form1::RelWindow() {
    if (!rel_) {
        rel_ = std::make_unique<Form_Rel>(*this, M);
        // The scene draws into this window's picture through a plain pointer. Mnu_Close_Click
        // hides the window and does not destroy it, so the pointer still holds after a Close.
        scene_->PicRel = rel_->Pic_Rel;
        AttachContextMenu(*rel_);
    }
    return *rel_;
}

void Form1::ChooseFrame(bool ofm) {
    Form_Rel& rel = RelWindow();
    M.RelativeShown = true;
    // Form_Resize hides the relative window and drops its flags in every state but Normal, so a
    // maximized main window goes back to normal before a frame is set.
    if (State() == tk::WindowState::Maximized) SetState(tk::WindowState::Normal);
    // With ofm true, chosen stands for FrameOfm and other for FrameOfM, so the steps below serve
    // both menu items and a new choice switches the other one off.
    bool& chosen = ofm ? M.FrameOfm : M.FrameOfM;
    bool& other = ofm ? M.FrameOfM : M.FrameOfm;
    // The frame was already chosen, so the click only brings the window back, from minimised for
    // instance, and restarts the picture.
    if (chosen) {
        rel.ShowNormal();
        scene_->RedrawFromStart();
        return;
    }
    chosen = true;
    other = false;
    if (rel.isVisible()) {
        scene_->RedrawFromStart();
        return;
    }
    rel.ShowNormal();
    // The window's resize restarts the run once both windows show; a window
    // shown again at its old size gets no resize of its own.
    rel.Form_Resize(true);
}

// ---- the frame's plugs -----------------------------------------------------------------------

void Form1::ApplySkyColors() { scene_->ApplySkyColors(); }

void Form1::RedrawScene() { scene_->RedrawFromStart(); }

void Form1::Form_Resize() {
    BinstarScene& s = *scene_;
    if (s.Running) {
        s.Running = false;
        Command_Go->SetCaption("Go");
    }
    const tk::WindowState state = State();
    if (state != tk::WindowState::Minimized) LayoutPicture();
    if (M.RelativeShown && rel_) {
        if (state == tk::WindowState::Normal) {
            rel_->ShowNormal();
        } else {
            rel_->hide();
            // Maximized and minimised both end here. As the flags go off, the relative window does
            // not come back with the main window; a frame has to be chosen again.
            M.RelativeShown = M.FrameOfm = M.FrameOfM = false;
        }
    }
    // An open panel stays open (Restart would close it); its Ok or Go
    // redraws at the new size.
    if (PanelVisible()) return;
    Command_Restart_Click();
}

void Form1::Form_Resized() {
    // A resize can arrive while the constructor is still at work, before the scene and the panel
    // exist.
    if (!scene_ || !Panel_Settings) return;
    if (LayoutPictureAfterLoad()) Form_Resize();
}

void Form1::Form_Minimised() {
    if (Loaded()) Form_Resize();
}

// ---- the window layer ----------------------------------------------------------------------------

void Form1::ShowParameterLabels(const ParameterLabels& l) {
    Label_ratio->SetCaption(l.ratio);
    Label_vel->SetCaption(l.velocity);
    Label_center->SetCaption(l.center);
    Label_angle->SetCaption(l.angle);
    Label_time->SetCaption(l.time);
}

void Form1::SetRelativeCaption(const std::string& caption) {
    if (rel_) rel_->SetCaption(caption);
}

}  // namespace binstar
