// ballistic's main window: controls, menus, start-up, the frame's plugs and
// the window layer the module and the scene draw their texts through.
#include "ballistic/Form1.h"

#include <QSignalBlocker>
#include <QTimer>
#include <algorithm>

#include "ballistic/BallisticExamplesDialog.h"
#include "ballistic/BallisticPrint.h"
#include "ballistic/Form_Zoom.h"
#include "ballistic/LaunchPanel.h"
#include "shared/dialogs/StartupExample.h"
#include "toolkit/platform.h"

namespace ballistic {

namespace {

// The sky picture's top edge below the control strip (twips).
constexpr double kSkyTop = 600;
// The quiet time after the start-up's last resize before a command-line
// example is set up (ms).
constexpr int kSettleMs = 400;

}  // namespace

// The steps depend on each other: BuildControls makes Picture1, which the scene is constructed on,
// and BindFlags needs the scene because most of the flags it hands to the frame are the scene's
// fields. Until the scene exists scene_ is null, which Form_Resized has to test for.
Form1::Form1(BALLISTIC_AIR1& module)
    : orv::SingleWindow(orv::FrameProfileOf(orv::SingleWindowProgram::Ballistic)), M(module) {
    SetCaption(" Ballistic");
    BuildControls();
    scene_ = std::make_unique<BallisticScene>(M, *Picture1);
    BallisticScene& s = *scene_;
    BindFlags({.StarsOn = &s.StarsOn,
               .TracesOn = &s.TracesOn,
               .TimeMarksOn = &M.TimeMarksOn,
               .PredictedCurveOn = &M.ShowPredicted,
               .DarkSkyOn = &s.DarkSkyOn,
               .SoundsOn = &s.SoundsOn,
               .AutoLaunchOn = &s.AutoLaunchOn,
               .CurveWidth = &s.CurveWidth,
               .DecimalComma = &M.DecimalComma});
    // From here the module can call this window through its window layer; the destructor takes the
    // pointer back.
    M.Windows = this;
    BuildMenus();
    startup_ = orv::MakeStartupExample(this, kSettleMs);
}

Form1::~Form1() {
    // Cleared only while it still points here, so that another window registered since then keeps
    // its place.
    if (M.Windows == this) M.Windows = nullptr;
}

// ---- controls and menus --------------------------------------------------------------

void Form1::BuildControls() {
    BuildFrameStrip(TimeStrip(1440));
    // Both names point to the same label of the frame's strip.
    Label_time = Label_Years;

    Picture1 = MakeMainPicture(kSkyTop);
    // The panel is handed Picture1, so the picture has to be made first.
    Panel_Settings = new LaunchPanel(*this, M, Picture1);
    SetInputPanel(Panel_Settings);
}

void Form1::BuildMenus() {
    Mnu_File = AddMenu("&File");
    Mnu_Print = AddItem(Mnu_File, "&Print ...", [this] { Mnu_Print_Click(); });
    Mnu_File->addSeparator();
    Mnu_Exit = AddFileExit(Mnu_File);

    Mnu_Examples = AddCommand("&Examples", [this] { Mnu_Examples_Click(); });
    Mnu_Input = AddCommand("&Input", [this] { Mnu_Input_Click(); });
    Mnu_Zoom = AddCommand("&Zoom", [this] { Mnu_Zoom_Click(); });

    Mnu_Options = AddMenu("&Options");
    // The check is the reverse of M.SequentialLaunch: ticked means that all launches fly together.
    // The states given here are those at construction; LoadSteps changes the flags and mirrors
    // them again.
    Mnu_Simultaneous = AddItem(Mnu_Options, "&Simultaneous Launch",
                               [this] { Mnu_Simultaneous_Click(); }, true, !M.SequentialLaunch);
    Mnu_AutoScaling = AddItem(Mnu_Options, "&Auto Scaling", [this] { Mnu_AutoScaling_Click(); },
                              true, M.AutoScaling);
    Mnu_Theor = AddToggle(Mnu_Options, orv::Toggle::PredictedCurve);
    Mnu_BrightHead = AddItem(Mnu_Options, "&Bright Head", [this] { Mnu_BrightHead_Click(); },
                             true, M.BrightHead);
    Mnu_Options->addSeparator();
    Mnu_Stars = AddToggle(Mnu_Options, orv::Toggle::Stars);
    Mnu_Traces = AddToggle(Mnu_Options, orv::Toggle::Traces);
    Mnu_Thick = AddToggle(Mnu_Options, orv::Toggle::ThickCurves);
    Mnu_Marks = AddToggle(Mnu_Options, orv::Toggle::TimeMarks);
    Mnu_Dark = AddToggle(Mnu_Options, orv::Toggle::DarkSky);
    Mnu_Sounds = AddToggle(Mnu_Options, orv::Toggle::Sounds);
    Mnu_Auto = AddToggle(Mnu_Options, orv::Toggle::AutoLaunch);

    Mnu_Help = AddMenu("&Help");
    AddFrameHelpMenu(Mnu_Help).Into(Mnu_How, Mnu_Physics, Mnu_About);

    Mnu_Close = AddTopExit();
    BuildFrameContextMenu({.Picture1 = Picture1});
}

// ---- start-up ----------------------------------------------------------------------------

void Form1::LoadSteps(const std::string& argument) {
    // Flags are set first, then the default launches are loaded, and only then are the menu and
    // panel checks brought into line.
    M.HelpTopic = 5;
    BallisticScene& s = *scene_;
    s.Running = false;
    M.ZoomShown = false;
    M.SequentialLaunch = true;
    M.NaturalUnits = true;
    M.BrightHead = M.AutoScaling = true;
    Panel_Settings->SetLaunchEdited();
    s.ApplySkyColors();
    M.CurrentLaunch = 1;
    M.LoadDefaultLaunches();
    // Has to follow the assignments above, since it copies the module's flags as they are now.
    MirrorOptionChecks();
    // This first call creates the zoom window, still hidden. It comes after ApplySkyColors because
    // a new zoom window takes over the scene's colours.
    ZoomWindow().PlaceFraction(0.5, 0.025, 0.475, 0.95);
    // A command-line number other than 0 starts that example of the basic set.
    if (startup_->Run(argument, examples_, [this] { return MakeBallisticExamples(*this); }))
        M.StartedWithArgument = true;
}

void Form1::ShownSteps() {
    scene_->AutoScaleLayout();
    // The example's set-up waits until the window manager has framed and
    // sized the window: a resize restarts the launch.
    startup_->Loaded();
}

// Called from this window's Form_Resized and from the zoom window's Form_Resize, so a size change
// of either one counts.
void Form1::StartUpResized() { startup_->Resized(); }

bool Form1::ExamplePending() const { return startup_->Pending(); }

// ---- commands ------------------------------------------------------------------------------

void Form1::Command_Go_Click() { scene_->Command_Go_Click(); }

void Form1::Command_Restart_Click() { scene_->Command_Restart_Click(); }

// The frame's tick runs the scene's timer handler; the window itself keeps no simulation time.
void Form1::AdvanceTick() { scene_->Timer1_Timer(); }

void Form1::Mnu_Input_Click() {
    PauseIfRunning();
    HideZoomWindow();
    // Cleared before the window may grow below, as Form_Resized refits the zoom picture while this
    // flag is set.
    M.ZoomShown = false;
    if (State() == tk::WindowState::Normal) {
        // Each direction grows on its own and neither shrinks: 5000 x 9000 twips becomes 5505 x
        // 9000. A maximised window is left alone.
        const double w = std::max(WidthTwips(), 5505.0), h = std::max(HeightTwips(), 8055.0);
        if (w != WidthTwips() || h != HeightTwips()) MoveTwips(LeftTwips(), TopTwips(), w, h);
    }
    SetPanelShown(true);
    Panel_Settings->show();
    Panel_Settings->raise();
    FillLaunchPanel();
    // Remove needs a selected line; ListIndex is -1 when there is none.
    Panel_Settings->Command_Remove->setEnabled(Panel_Settings->List1->ListIndex() >= 0);
}

void Form1::Mnu_Examples_Click() {
    PauseIfRunning();
    M.ZoomShown = false;
    HideZoomWindow();
    orv::ShowExamplesDialog(examples_, [this] { return MakeBallisticExamples(*this); });
}

void Form1::AfterExampleApplied(bool start) {
    if (examples_) examples_->show();  // the dialog stays open
    // When the start-up holds the example back, nothing below may run yet: neither the
    // re-initialising nor Go.
    if (startup_->Hold(start)) return;
    if (State() != tk::WindowState::Normal) SetState(tk::WindowState::Normal);
    // With a command-line example the window may still be hidden at this point.
    if (M.StartedWithArgument && !isVisible()) show();
    // Re-initialises from the module's new values, so it has to come before Go at the end.
    Picture2_GotFocus();
    raise();
    activateWindow();
    Command_Go->setFocus();
    if (start) Command_Go_Click();
}

void Form1::UnloadExamples() {
    // If the dialog was never made, there is no set to save and nothing happens.
    if (examples_) examples_->Form_QueryUnload(tk::CloseReason::Program);
}

// ---- the zoom window ---------------------------------------------------------------------

Form_Zoom& Form1::ZoomWindow() {
    // The scene's colours are copied once, at creation. The scene then keeps a plain pointer to a
    // picture that zoom_ owns, so zoom_ must not be replaced while the scene can still draw into
    // it.
    if (!zoom_) {
        zoom_ = std::make_unique<Form_Zoom>(*this);
        tk::Picture& pic = *zoom_->Picture_Zoom;
        pic.ForeColor = scene_->PictureForeColor;
        pic.SetBackColor(scene_->SkyColor);
        scene_->PictureZoom = &pic;
    }
    return *zoom_;
}

void Form1::Zoom() {
    // Fetched first, since this is what gives the scene its zoom picture on first use.
    Form_Zoom& z = ZoomWindow();
    // Showing or resizing the window raises events whose handlers would redraw through Picture3;
    // they hold back while inZoomCommand_ is set. Only the outermost call clears it, so a nested
    // Zoom can't end the guard early.
    const bool outer = !inZoomCommand_;
    inZoomCommand_ = true;
    BallisticScene& s = *scene_;
    s.ZoomMainArrow();
    M.ZoomShown = true;
    z.ShowWindow();
    // Fitted once the window is shown in its normal state, so that the scale matches the final
    // size. Caption, background and launch then use this scale, in that order.
    s.FitZoomScale();
    z.SetCaption(s.ZoomCaption());
    s.DrawZoomBackground(StarCount(z.Picture_Zoom));
    s.ZoomLaunch();
    if (outer) inZoomCommand_ = false;
}

void Form1::FitZoomScale() {
    // Called for its side effect: the window and the scene's pointer to its picture exist
    // afterwards.
    ZoomWindow();
    scene_->FitZoomScale();
}

void Form1::HideZoomWindow() {
    // Hides the window but leaves M.ZoomShown as it is. Callers that want the zoom to stay off
    // clear the flag themselves, as Mnu_Input_Click does; Form_Minimised leaves it set.
    if (zoom_) zoom_->hide();
}

void Form1::Mnu_Zoom_Click() { Zoom(); }

void Form1::Command_Default_Click() { Panel_Settings->Command_Default_Click(); }

orv::PrintSet& Form1::PrintDialog() {
    if (!print_) {
        print_ = orv::MakeLivePrintDialog(std::make_unique<BallisticPrintHost>(*this));
        // The scene gets a pointer into the dialog, which print_ owns from its first use on.
        scene_->PrinterSheet = &print_->Printer();
    }
    return *print_;
}

void Form1::Mnu_Print_Click() {
    PauseIfRunning();
    HideZoomWindow();
    if (State() == tk::WindowState::Maximized) SetState(tk::WindowState::Normal);
    // A print job draws launches one after another; the switch sets up the
    // first one, so that no half-done simultaneous run is resumed as one.
    const bool switched = !M.SequentialLaunch;
    if (switched) {
        // Puts the scene into the one-after-another mode; launch and step count are then reset so
        // that drawing begins with launch 1 at step 0.
        scene_->Check_Sequential_Click(true);
        M.CurrentLaunch = 1;
        M.StepCount = 0;
    }
    // Closing the panel calls for a new scale, which must be set before the background is drawn.
    // With the panel closed, a redraw is needed only after a change of mode.
    if (PanelVisible()) {
        HidePanel();
        scene_->AutoScaleLayout();
        scene_->DrawBackground();
    } else if (switched) {
        scene_->DrawBackground();
    }
    // An unfinished figure or an open file ends first.
    orv::ShowLivePrintDialog(PrintDialog());
}

void Form1::Mnu_Simultaneous_Click() { scene_->Mnu_Simultaneous_Click(); }

void Form1::Mnu_AutoScaling_Click() { scene_->Mnu_AutoScaling_Click(); }

void Form1::Mnu_BrightHead_Click() { scene_->Mnu_BrightHead_Click(); }

void Form1::Picture2_GotFocus() { scene_->Picture2_GotFocus(); }

void Form1::Picture3_GotFocus() { scene_->Picture3_GotFocus(); }

// ---- the frame's plugs -----------------------------------------------------------------------

void Form1::ApplySkyColors() { scene_->ApplySkyColors(); }

void Form1::RedrawScene() { scene_->DrawBackground(); }

void Form1::Form_Activate() {
    SingleWindow::Form_Activate();
    // A print job draws launches one after another only.
    if (M.PrintingActive && !M.SequentialLaunch) Mnu_Simultaneous_Click();
}

void Form1::Form_Minimised() {
    PauseIfRunning();
    HideZoomWindow();
}

void Form1::Form_Resized() {
    // Resize events can arrive while the constructor is still running, before the scene or the
    // panel exists.
    if (!scene_ || !Panel_Settings) return;
    // The result is kept rather than returned on at once, because the start-up wait and the zoom
    // menu must be updated even when the picture kept its size.
    const bool changed = LayoutPicture();
    StartUpResized();
    if (State() == tk::WindowState::Maximized) {
        // A maximised main window goes without zoom: command off, window hidden, and flag cleared
        // so that the refit further down is skipped.
        EnableZoomMenu(false);
        HideZoomWindow();
        M.ZoomShown = false;
    } else {
        // Zoom follows a single launch, so it is offered only in the one-after-another mode.
        EnableZoomMenu(M.SequentialLaunch);
    }
    // The open panel's Ok redraws at the new size.
    if (!Loaded() || !changed || PanelVisible()) return;
    // The new scales are set before the restart, so that the launch begins again at the new size.
    scene_->AutoScaleLayout();
    if (M.ZoomShown) FitZoomScale();
    Command_Restart_Click();
}

// ---- the window layer ----------------------------------------------------------------------------

void Form1::SetRestartCaption(const std::string& caption) { Command_Restart->SetCaption(caption); }

void Form1::ClearLaunchList() { Panel_Settings->List1->Clear(); }

void Form1::AppendLaunchLine(const std::string& line) { Panel_Settings->List1->AddItem(line); }

// The list counts from 0 and the module's launches from 1: the third line has index 2 and gives 3,
// and no selection (-1) gives 0.
int Form1::SelectedLaunch() const { return std::max(0, Panel_Settings->List1->ListIndex() + 1); }

void Form1::ClearLaunchSelection() { Panel_Settings->List1->SetListIndex(-1); }

void Form1::FillLaunchPanel() { Panel_Settings->FillLaunchPanel(); }

void Form1::ClickPanelOk() { Panel_Settings->Command_Ok_Click(); }

void Form1::MirrorOptionChecks() {
    MirrorToggles();
    Mnu_Simultaneous->setChecked(!M.SequentialLaunch);
    Mnu_AutoScaling->setChecked(M.AutoScaling);
    Mnu_BrightHead->setChecked(M.BrightHead);
    LaunchPanel& p = *Panel_Settings;
    // setChecked would emit signals and run the panel's handlers as if the user had clicked. The
    // blockers last until the function ends, so they cover all four calls below.
    const QSignalBlocker a(p.Check_Autoscaling), b(p.Check_Sequential), c(p.Option_Natural),
        d(p.Option_SI);
    p.Check_Autoscaling->setChecked(M.AutoScaling);
    p.Check_Sequential->setChecked(M.SequentialLaunch);
    p.Option_Natural->setChecked(M.NaturalUnits);
    p.Option_SI->setChecked(!M.NaturalUnits);
}

void Form1::EnableZoomMenu(bool enabled) {
    // Form_Resized can get here before BuildMenus has made the command, and the context menu may
    // have no Zoom entry, so both are tested.
    if (Mnu_Zoom) Mnu_Zoom->setEnabled(enabled);
    if (QAction* z = ContextAction(orv::ContextItem::Zoom)) z->setEnabled(enabled);
}

void Form1::EnableRescale(bool enabled) { Panel_Settings->Command_Rescale->setEnabled(enabled); }

bool Form1::IsMaximized() const { return State() == tk::WindowState::Maximized; }

double Form1::ScreenWidthTwips() const { return tk::ScreenWidthTwips(); }

// Asks without creating the dialog, unlike PrintDialog().
bool Form1::PrintDialogVisible() const { return print_ && print_->isVisible(); }

void Form1::ShowPrintLink() {
    // Creates the dialog if needed; it is shown before its link picture gets the focus signal.
    orv::PrintSet& dlg = PrintDialog();
    dlg.ShowDialog();
    dlg.Picture_Link_GotFocus();
}

}  // namespace ballistic
