// arealaw's main window: controls, menus, start-up, the velocity box, the
// examples, the read-out strip and the picture's layout.
#include "arealaw/Form1.h"

#include "arealaw/ArealawInputs.h"
#include "shared/views/InputPanel.h"
#include "toolkit/platform.h"

namespace arealaw {

namespace {

// The picture's top edge, below the read-outs (twips).
constexpr double kPictureTop = 1200;

}  // namespace

// BuildControls comes first because the scene keeps a reference to Picture1 and is handed the
// strip. The menus come last, after the scene's flags are bound.
Form1::Form1(AREALAW_GLB& module)
    : orv::SingleWindow(orv::FrameProfileOf(orv::SingleWindowProgram::Arealaw)), M(module) {
    SetCaption(" Arealaw");
    BuildControls();
    scene_ = std::make_unique<ArealawScene>(M, *Picture1);
    ArealawScene& s = *scene_;
    s.Windows = this;
    s.RunWindows = this;
    s.Strip = ReadoutStrip;
    s.TwipsPerPixel = tk::TwipsPerPixelX();
    // The scene erases read-outs by filling with this colour, so it has to equal the strip's own
    // background; a difference would show as patches.
    const QColor back = palette().color(QPalette::Window);
    s.FormBackColor = tk::RGB(back.red(), back.green(), back.blue());
    ReadoutStrip->SetBackColor(s.FormBackColor);
    BindFlags(orv::SceneFlags(s, &M.DecimalComma));
    SetMainPicture(Picture1, kPictureTop);
    BuildMenus();
}

// The scene outlives this body, since members are destroyed after it. With both pointers cleared,
// a late call from the scene no longer reaches a window being torn down; its Win() then answers
// with the do-nothing layer.
Form1::~Form1() {
    if (scene_) scene_->Windows = nullptr, scene_->RunWindows = nullptr;
}

// ---- controls and menus ------------------------------------------------------------------

void Form1::BuildControls() {
    QWidget* c = Client();
    // Under the controls: the strip the read-outs are printed on.
    ReadoutStrip = new tk::Picture(c);
    ReadoutStrip->SetAutoRedraw(true);
    LayoutStrip();

    orv::ControlStrip strip;
    strip.erase = false;
    strip.focusPicture = false;
    BuildFrameStrip(strip);
    Label3->hide();
    Label_Years->hide();
    // The strip spans the whole area above the picture, controls included, so it goes to the
    // bottom of the stacking order; otherwise it could cover them.
    ReadoutStrip->lower();

    Label_background = orv::LineCaption("Background", c, 5400, 0, 1100);
    Check_Background = new tk::CheckBox("&Dark", c);
    orv::PlaceTwips(Check_Background, 5400, 240, 1000, 300);
    Check_Background->Click = [this] { Check_Background_Click(); };

    Label4 = orv::LineCaption("Init. velocity:", c, 6600, 0, 1500);
    Velocity = std::make_unique<orv::BoundedInput>(VelocityRow(), c);
    orv::PlaceTwips(Velocity->Text, 6600, 240, 780, 300);
    orv::PlaceTwips(Velocity->Scroll, 7440, 270, 1500, 240);
    tk::SetToolTip(Velocity->Text, "  Initial velocity (in units of the circular velocity) ");
    Velocity->Get = [this] { return typedVelocity_; };
    // The typed number is kept even when M refuses it. If the box passes through 0 on the way to
    // 0.5, Get returns 0 while M keeps its last positive velocity and square.
    Velocity->Set = [this](double v) {
        typedVelocity_ = v;
        M.SetVelocity(v);
    };
    AttachInput(*Velocity);

    Picture1 = MakePicture(true, 0x000000);
}

void Form1::BuildMenus() {
    Mnu_File = AddMenu("&File");
    Mnu_Exit = AddFileExit(Mnu_File);

    Mnu_Options = AddMenu("&Options");
    Mnu_Thick = AddToggle(Mnu_Options, orv::Toggle::ThickCurves);
    Mnu_Dark = AddToggle(Mnu_Options, orv::Toggle::DarkSky);
    Mnu_Stars = AddToggle(Mnu_Options, orv::Toggle::Stars);
    Mnu_Theor = AddToggle(Mnu_Options, orv::Toggle::PredictedCurve);
    Mnu_Velocity = AddItem(Mnu_Options, "&Velocity Vector", [this] { Mnu_Velocity_Click(); },
                           true, false);

    Mnu_Examples = AddMenu("&Examples");
    const auto& examples = ExampleOrbits();
    for (int i = 0; i < int(examples.size()); ++i)
        Mnu_Example[i] = AddItem(Mnu_Examples, examples[size_t(i)].caption,
                                 [this, i] { Mnu_Example_Click(i); });

    Mnu_Help = AddMenu("&Help");
    AddFrameHelpMenu(Mnu_Help, "&How To ...", "&About").Into(Mnu_How, Mnu_Physics, Mnu_About);

    Menu_Quit = AddTopExit();
    BuildFrameContextMenu({.Picture1 = Picture1});
    // The strip is the form's own surface.
    AttachContextMenu(ReadoutStrip);
}

// ---- start-up --------------------------------------------------------------------------

void Form1::LoadSteps(const std::string& argument) {
    ArealawScene& s = *scene_;
    s.ApplySkyColors();
    s.MeasureReadouts();
    // The box reads 1.36 while the bar keeps its place at 1280.
    Velocity->Scroll->SetValue(1280);
    Velocity->Text->SetText(tk::Format(1.36, "#.###"));
    s.Running = false;
    s.VelocityArrowOn = false;
    M.ParabolaTolerance = 0.001;
    M.ScreenWidthTwips = tk::ScreenWidthTwips();
    argument_ = argument;
}

// An argument of 1 starts the example at index 1, the parabolic one at 1.4142, and 2 the
// hyperbolic one at 1.47. Any other argument starts none.
void Form1::ShownSteps() {
    LayoutStrip();
    if (const std::optional<int> example = CommandLineExample(argument_))
        Mnu_Example_Click(*example);
}

// ---- commands --------------------------------------------------------------------------------

void Form1::Mnu_Example_Click(int i) {
    // A run is paused before its velocity changes. InitRun takes no number, as Classify reads M,
    // so the text has to be written first for the box to hand the new velocity on.
    PauseIfRunning();
    Velocity->Text->SetText(tk::Format(ExampleOrbits()[size_t(i)].velocity, "0.0###"));
    scene_->InitRun();
}

// Sets the flag alone. SectorEnd looks at it, so a change shows at the next sector end; the arrow
// at the start of a run does not depend on it.
void Form1::Mnu_Velocity_Click() { scene_->VelocityArrowOn = Mnu_Velocity->isChecked(); }

// ---- layout ----------------------------------------------------------------------------------

void Form1::LayoutStrip() {
    if (!ReadoutStrip) return;
    orv::PlaceTwips(ReadoutStrip, 0, 0, Client()->width() * tk::TwipsPerPixelX(), kPictureTop);
}

void Form1::Form_Resized() {
    // A resize can arrive during construction, before the scene exists.
    if (!scene_) return;
    LayoutStrip();
    // A restart is needed because InitRun computes scales and pixel positions for the picture's
    // size at that moment.
    if (LayoutPictureAfterLoad()) Command_Restart_Click();
}

}  // namespace arealaw
