// periodlaw's start window: controls, menus, start-up, the window switching,
// the frame's plugs and the window layer the scene prints through.
#include "periodlaw/FormM.h"

#include <QSignalBlocker>

#include "periodlaw/FormText.h"
#include "periodlaw/OrbitListWindow.h"
#include "periodlaw/WindowRows.h"
#include "toolkit/Forms.h"
#include "toolkit/platform.h"

namespace periodlaw {

namespace {

// The picture's top edge below the strip and the read-outs (twips).
constexpr double kPictureTop = 1080;

}  // namespace

// The order is fixed. BuildControls makes Picture1, which the scene takes by reference, and
// BindFlags takes addresses inside the scene, so the scene must exist by then and must not be
// replaced afterwards.
FormM::FormM(PERIODLAW_GLB& module)
    : orv::SingleWindow(orv::FrameProfileOf(orv::SingleWindowProgram::Periodlaw)), M(module) {
    SetCaption(WindowRowOf(Window::FormM).caption);
    BuildControls();
    scene_ = std::make_unique<FormMScene>(M, *Picture1);
    FormMScene& s = *scene_;
    s.Windows = this;
    // The frame gets pointers, so a toggle and the scene work on the same variable. Those into M
    // are shared with the list windows, which are made with the same module; the time marks, the
    // predicted curve and the curve width belong to this scene alone.
    BindFlags({.StarsOn = &M.StarsOn,
               .TracesOn = &M.TracesOn,
               .TimeMarksOn = &s.TimeMarksOn,
               .PredictedCurveOn = &s.PredictedCurveOn,
               .DarkSkyOn = &M.DarkSkyOn,
               .CurveWidth = &s.Draw.TraceWidth,
               .DecimalComma = &M.DecimalComma});
    BuildMenus();
}

// The list windows were made with a reference to this window, so they go first, while it is still
// whole. Clearing Windows then makes Win() fall back to NoWindow(), so a late print from the scene
// cannot reach a window half destroyed.
FormM::~FormM() {
    for (auto& w : lists_) w.reset();
    if (scene_) scene_->Windows = nullptr;
}

// ---- controls and menus ---------------------------------------------------------------

orv::ControlStrip PeriodlawStrip() {
    // Holds just the values common to the windows. The caller adds the place of the read-out
    // before it builds the strip, as BuildControls does below.
    orv::ControlStrip s;
    s.erase = false;
    s.focusPicture = false;
    s.barLeft = 2520;
    s.barTop = 240;
    s.barWidth = 1455;
    s.slowLeft = 2520;
    s.speedRight = 3360;
    s.speedLabelsTop = 0;
    s.readoutCaption = "Time:";
    return s;
}

// Runs before the scene exists, so a handler that may fire while the controls are being set up has
// to test scene_ first.
void FormM::BuildControls() {
    orv::ControlStrip strip = PeriodlawStrip();
    strip.readoutLeft = 4200;
    strip.readoutWidth = 1000;
    strip.readoutCaptionTop = 525;
    strip.readoutCaptionHeight = 245;
    strip.readoutTop = 770;
    strip.readoutHeight = 285;
    strip.readoutBack = "transparent";
    BuildFrameStrip(strip);
    Label3->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    Label_Years->setFont(orv::DesignFont(9.75, true));
    Label_Years->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    QWidget* c = Client();
    const BackgroundBox background = AddBackgroundBox(c, "&Dark", 1000);
    Label_Background = background.caption;
    Check_Background = background.box;
    Check_Background->Click = [this] { Check_Background_Click(); };

    Label_Quantity = PrintedLabel(c, true, 120, 495, 2300, 230);
    Label_Name1 = PrintedLabel(c, false, 2520, 525, 830, 230);
    Label_Name2 = PrintedLabel(c, false, 3360, 525, 830, 230);
    Label_Value1 = PrintedLabel(c, true, 2520, 770, 730, 230);
    Label_Value2 = PrintedLabel(c, true, 3360, 770, 730, 230);

    Text_Velocity = new tk::TextBox(c);
    Text_Velocity->setAlignment(Qt::AlignCenter);
    orv::PlaceTwips(Text_Velocity, 120, 720, 735, 285);
    AttachKeyFilter(Text_Velocity, false);
    Text_Velocity->Change = [this](bool) {
        if (scene_) scene_->Text_Velocity_Change();
    };
    // The typed number is read when the box loses focus: the scene checks its range, derives the
    // other two quantities and moves the bar to match.
    Text_Velocity->LostFocus = [this] {
        scene_->Text_Velocity_LostFocus(Text_Velocity->Text());
    };

    Scroll_Velocity = new tk::ScrollBar(c);
    orv::PlaceTwips(Scroll_Velocity, 840, 720, 1455, 285);
    // The bar counts in 1/20000 of the unit of velocity, the divisor in Scroll_Velocity_Change. A
    // small change of 10 is thus 0.0005 and a large one of 100 is 0.005; position 20000 stands for
    // velocity 1, the circular orbit.
    Scroll_Velocity->SetRange(FormMScene::ScrollMin, FormMScene::ScrollMax);
    Scroll_Velocity->SetSmallChange(10);
    Scroll_Velocity->SetLargeChange(100);
    // One handler serves both events of the bar. It keeps quiet while settingBar_ is set, because
    // the scene's SetScroll calls Scroll_Velocity_Change itself after it has placed the bar.
    auto barMoved = [this] {
        if (!settingBar_ && scene_) scene_->Scroll_Velocity_Change(Scroll_Velocity->Value());
    };
    Scroll_Velocity->Change = barMoved;
    Scroll_Velocity->Scroll = barMoved;

    Picture1 = MakePicture(true, 0x000000);
    SetMainPicture(Picture1, kPictureTop);
}

void FormM::BuildMenus() {
    Mnu_File = AddMenu("&File");
    Mnu_Exit = AddFileExit(Mnu_File);

    Mnu_Orbits = AddMenu("Orbit&s");
    // Hooked to aboutToShow, so a running orbit is already paused when the user picks a list
    // window.
    connect(Mnu_Orbits, &QMenu::aboutToShow, this, [this] { Mnu_Orbits_Click(); });
    QMenu* common = Mnu_Orbits->addMenu("&Common point ...");
    Mnu_CPseq = AddItem(common, "&Sequential launch", [this] { ShowListWindow(Window::CPseq); });
    Mnu_CPsim = AddItem(common, "Si&multaneous", [this] { ShowListWindow(Window::CPsim); });
    QMenu* arbitrary = Mnu_Orbits->addMenu("&Arbitrary ...");
    Mnu_ARseq = AddItem(arbitrary, "&Sequential launch", [this] { ShowListWindow(Window::ARseq); });
    Mnu_ARsim = AddItem(arbitrary, "Si&multaneous", [this] { ShowListWindow(Window::ARsim); });

    Mnu_Input = AddMenu("&Input");
    // The velocity item starts with the check, in step with the Quantity that LoadDefaults sets
    // before it calls Mnu_major_Click.
    Mnu_veloc = AddItem(Mnu_Input, "Initial &Velocity", [this] { scene_->Mnu_veloc_Click(); },
                        true, true);
    Mnu_major = AddItem(Mnu_Input, "&Semimajor axis", [this] { scene_->Mnu_major_Click(); },
                        true, false);
    Mnu_period = AddItem(Mnu_Input, "&Period", [this] { scene_->Mnu_period_Click(); }, true,
                         false);

    Mnu_Options = AddMenu("&Options");
    Mnu_Dark = AddToggle(Mnu_Options, orv::Toggle::DarkSky);
    Mnu_Stars = AddToggle(Mnu_Options, orv::Toggle::Stars);
    Mnu_Theor = AddToggle(Mnu_Options, orv::Toggle::PredictedCurve);
    Mnu_Traces = AddToggle(Mnu_Options, orv::Toggle::Traces);
    // Bright Head is not among the flags given to BindFlags, so it is a plain item. Its check
    // starts from the module's flag and later follows the argument of ShowOptionChecks;
    // MirrorToggles is not relied on for it.
    Mnu_Head = AddItem(Mnu_Options, "Bright &Head", [this] { scene_->Mnu_Head_Click(); }, true,
                       M.BrightHead);
    Mnu_Marks = AddToggle(Mnu_Options, orv::Toggle::TimeMarks);
    Mnu_Thick = AddToggle(Mnu_Options, orv::Toggle::ThickCurves);

    Mnu_Help = AddMenu("&Help");
    const HelpItems help = AddFrameHelpMenu(Mnu_Help);
    Mnu_How = help.how;
    Mnu_Physics = help.physics;
    Mnu_About = help.about;

    Menu_Quit = AddTopExit();
    BuildFrameContextMenu({.Picture1 = Picture1});
}

// ---- start-up ------------------------------------------------------------------------------

void FormM::LoadSteps(const std::string& argument) {
    // The screen's size must be known before the first InitOrbit, which hands it to the star
    // field, where it serves as a divisor.
    M.ScreenWidthTwips = tk::ScreenWidthTwips();
    M.ScreenHeightTwips = tk::ScreenHeightTwips();
    scene_->LoadDefaults();
    // LoadDefaults writes the flags directly, past the menu, so the checks have to be brought into
    // line afterwards.
    MirrorToggles();
    const StartChoice choice = CommandLineChoice(argument);
    // Kept for ListWindowClosed, which uses it to tell whether closing a list window ends the
    // program or brings FormM back.
    M.StartArgument = choice.argument;
    if (choice.window != Window::FormM) {
        // The list window instead of FormM, which stays hidden.
        EndLoadHere();
        ShowListWindow(choice.window);
        return;
    }
    // A set Changed would make the next Go run InitOrbit first. With it clear, the first Go starts
    // from the picture as it stands.
    scene_->Changed = false;
}

// ---- window switching ---------------------------------------------------------------------

void FormM::Mnu_Orbits_Click() {
    // Command_Go_Click toggles, so without this test opening the menu would start an orbit that is
    // paused.
    if (scene_->Running) scene_->Command_Go_Click();
}

// The reference holds until UnloadListWindow or the destructor empties the slot; after an unload,
// the next call makes a fresh window. Don't keep it across a close.
OrbitListWindow& FormM::ListWindow(Window w) {
    auto& slot = lists_[int(w)];
    if (!slot) slot = std::make_unique<OrbitListWindow>(*this, M, w);
    return *slot;
}

void FormM::ShowListWindow(Window w) {
    hide();
    ListWindow(w).ShowList();
}

void FormM::ListWindowClosed(Window w) {
    if (CloseEndsProgram(w, M.StartArgument)) tk::EndProgram();
    show();
}

// release() empties the slot at once, so ListWindowExists is false and ListWindow can make a new
// window even before the old one is deleted. An empty slot is left as it is.
void FormM::UnloadListWindow(Window w) {
    // Made again at its next opening; deleted once its close has returned.
    if (OrbitListWindow* gone = lists_[int(w)].release()) gone->deleteLater();
}

// ---- the frame's plugs -------------------------------------------------------------------------

void FormM::ApplySkyColors() { scene_->Draw.ApplySkyColors(M.DarkSkyOn); }

// InitOrbit puts the orbit back at its start but leaves Running alone, so an orbit that was
// running goes on from there.
void FormM::RedrawScene() { scene_->InitOrbit(); }

void FormM::Form_Minimised() {
    // Restart pauses a running orbit and sets it up from its start.
    if (Loaded()) scene_->Command_Restart_Click();
}

// A resize can arrive while the constructor is still at work, hence the test of scene_. The
// picture is laid out even before the load has ended, but the orbit is restarted just when the
// layout really changed, since a restart throws away the run so far.
void FormM::Form_Resized() {
    if (!scene_) return;
    const bool changed = LayoutPicture();
    if (!Loaded() || !changed) return;
    scene_->Command_Restart_Click();
}

// ---- the window layer ---------------------------------------------------------------------------

void FormM::PrintReadouts(const Readouts& r, Color c) {
    PrintIn(Label_Quantity, r.name, c);
    PrintIn(Label_Name1, r.label1, c);
    PrintIn(Label_Name2, r.label2, c);
    PrintIn(Label_Value1, r.value1, c);
    PrintIn(Label_Value2, r.value2, c);
}

void FormM::PrintDerived(const std::string& value1, const std::string& value2, Color c) {
    PrintIn(Label_Value1, value1, c);
    PrintIn(Label_Value2, value2, c);
}

void FormM::PrintTime(const std::string& text, Color c) { PrintIn(Label_Years, text, c); }

void FormM::SetInputText(const std::string& text) { Text_Velocity->SetText(text); }

void FormM::FocusInput() { Text_Velocity->SetFocus(); }

// The flag silences barMoved while the bar is set from code. Without it the bar's own event could
// run Scroll_Velocity_Change a second time, besides the call that SetScroll makes.
void FormM::SetScrollValue(int value) {
    settingBar_ = true;
    Scroll_Velocity->SetValue(value);
    settingBar_ = false;
}

// The three items behave as one choice: setting each from the same q leaves a single one checked.
void FormM::ShowInputChecks(InputQuantity q) {
    Mnu_veloc->setChecked(q == InputVelocity);
    Mnu_major->setChecked(q == InputSemiaxis);
    Mnu_period->setChecked(q == InputPeriod);
}

void FormM::ShowOptionChecks(bool, bool, bool, bool brightHead) {
    // The frame's items mirror the module's flags they are bound to.
    MirrorToggles();
    Mnu_Head->setChecked(brightHead);
}

}  // namespace periodlaw
