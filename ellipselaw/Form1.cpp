// ellipselaw's main window: controls, menus, start-up, the choice of the
// kind of motion, the velocity box, the pictures' layout and the window
// layer the scene reads its velocity through.
#include "ellipselaw/Form1.h"

#include <QFocusEvent>

#include "ellipselaw/EllipselawInputs.h"
#include "ellipselaw/EllipselawPrint.h"
#include "shared/dialogs/PrintSet.h"
#include "shared/views/InputPanel.h"
#include "toolkit/platform.h"

namespace ellipselaw {

namespace {

// The pictures' top edge below the strip and their captions (twips).
constexpr double kPictureTop = 840;

// A borderless picture of 9 x 9 pixels that serves only as a focus target.
class FocusPicture : public QWidget {
public:
    // The callback is moved into the member and may be empty, since focusInEvent tests it before
    // the call. Focus comes by mouse click only, not with the Tab key, so tabbing through the
    // controls cannot trigger it.
    FocusPicture(QWidget* parent, std::function<void()> gotFocus)
        : QWidget(parent), gotFocus_(std::move(gotFocus)) {
        setFocusPolicy(Qt::ClickFocus);
        resize(9, 9);
    }

protected:
    void focusInEvent(QFocusEvent* e) override {
        QWidget::focusInEvent(e);
        if (gotFocus_) gotFocus_();
    }

private:
    std::function<void()> gotFocus_;
};

}  // namespace

// The order matters. BuildControls creates the two pictures that the scene keeps by reference, the
// scene must exist before its flags can be bound, and the Options toggles are added after that
// binding. The window then registers itself twice, once for the calls of this program and once for
// those of the general run.
Form1::Form1(ELLIPSELAW_GLB& module)
    : orv::SingleWindow(orv::FrameProfileOf(orv::SingleWindowProgram::Ellipselaw)), M(module) {
    SetCaption("  Ellipselaw");
    BuildControls();
    scene_ = std::make_unique<EllipselawScene>(M, *Picture1, *Picture2);
    EllipselawScene& s = *scene_;
    s.Windows = this;
    s.RunWindows = this;
    BindFlags(orv::SceneFlags(s, &M.DecimalComma));
    BuildMenus();
}

// The print dialog goes first because its host was built on references to the scene and the
// module. Then both of the scene's window pointers are cleared, so that nothing it does later can
// call into a half-destroyed form.
Form1::~Form1() {
    print_.reset();
    if (scene_) scene_->Windows = nullptr, scene_->RunWindows = nullptr;
}

// ---- controls and menus ------------------------------------------------------------------

void Form1::BuildControls() {
    // The strip's numbers are twips, like all positions set in this procedure; Qt's own pixels
    // appear only where a widget is moved or resized directly.
    orv::ControlStrip strip;
    strip.goLeft = 4920;
    strip.restartTip = " Restore the initial conditions ";
    strip.restartLeft = 6000;
    strip.erase = false;
    strip.barLeft = 7200;
    strip.slowLeft = 7080;
    strip.speedRight = 8112;
    strip.focusPicture = false;
    BuildFrameStrip(strip);
    // No read-out in this window.
    Label3->hide();
    Label_Years->hide();

    QWidget* c = Client();
    Combo1 = new tk::ComboBox(c);
    orv::PlaceTwips(Combo1, 120, 150, 2100, 315);
    tk::SetToolTip(Combo1, " Elliptical orbit, parabolic, or hyperbolic motion ");
    for (const char* item : {"Elliptical Orbit", "Parabolic Motion", "Hyperbolic Motion"})
        Combo1->AddItem(item);
    Combo1->SetListIndex(0);
    Combo1->Click = [this] { Combo1_Click(); };

    // The input starts with the ellipse's row, matching list index 0 above and the MotionKind set
    // in LoadSteps. Combo1_Click swaps the row when the kind changes.
    Label4 = orv::LineCaption("Initial velocity (horizontal):", c, 2400, 0, 2400);
    Velocity = std::make_unique<orv::BoundedInput>(VelocityRowOf(Ellipse), c);
    orv::PlaceTwips(Velocity->Text, 2400, 240, 780, 300);
    orv::PlaceTwips(Velocity->Scroll, 3240, 270, 1500, 240);
    tk::SetToolTip(Velocity->Text,
                   " Transverse (horizontal) initial velocity (in units of circular velocity) ");
    // Get returns the number last typed, not M.InitialVelocity. The two can differ, because
    // ComputeElements may put a kind's own velocity into the module and a number that is not
    // positive is never passed on.
    Velocity->Get = [this] { return typedVelocity_; };
    Velocity->Set = [this](double v) {
        typedVelocity_ = v;
        // A number that is no velocity stays in the box for the check.
        if (v > 0) M.InitialVelocity = tk::Single(v);
    };
    AttachInput(*Velocity);

    Label_background = orv::LineCaption("Background :", c, 8880, 0, 1300);
    Check_Background = new tk::CheckBox("&Dark/White", c);
    orv::PlaceTwips(Check_Background, 8880, 240, 1300, 300);
    Check_Background->Click = [this] { Check_Background_Click(); };

    Label5 = orv::LineCaption("Orbital motion", c, 120, 600, 2400);
    Label_addition = orv::LineCaption(EllipselawScene::AdditionCaption(Ellipse), c, 0, 600, 4200);

    Picture1 = MakePicture(true, 0x000000);
    Picture2 = MakePicture(true, 0x000000);
    for (tk::Picture* p : {Picture1, Picture2}) {
        tk::FontSpec f = p->Font();
        f.name = "Microsoft Sans Serif";
        f.size = 7.8;
        f.bold = true;
        p->SetFont(f);
    }
    // A click on this small widget re-initialises the run through Picture3_GotFocus. It is a plain
    // QWidget and nothing is drawn on it.
    Picture3 = new FocusPicture(c, [this] { Picture3_GotFocus(); });
    orv::PlaceTwips(Picture3, 10200, 60, 135, 135);
}

void Form1::BuildMenus() {
    Mnu_File = AddMenu("&File");
    Mnu_Print = AddItem(Mnu_File, "&Print ...", [this] { Mnu_Print_Click(); });
    Mnu_Exit = AddFileExit(Mnu_File);

    Mnu_Options = AddMenu("&Options");
    Mnu_Dark = AddToggle(Mnu_Options, orv::Toggle::DarkSky);
    Mnu_Stars = AddToggle(Mnu_Options, orv::Toggle::Stars);
    Mnu_Theor = AddToggle(Mnu_Options, orv::Toggle::PredictedCurve);
    Mnu_Thick = AddToggle(Mnu_Options, orv::Toggle::ThickCurves);

    Mnu_Help = AddMenu("&Help");
    AddFrameHelpMenu(Mnu_Help, "&How To ...", "&About").Into(Mnu_How, Mnu_Physics, Mnu_About);
    Mnu_Brief = new QAction(QString::fromUtf8("&Brief Explanation"), Mnu_Help);
    connect(Mnu_Brief, &QAction::triggered, this, [this] { Mnu_Brief_Click(); });
    // AddFrameHelpMenu has already filled the menu, so the extra item is inserted before
    // Mnu_Physics instead of being appended.
    Mnu_Help->insertAction(Mnu_Physics, Mnu_Brief);

    Menu_Quit = AddTopExit();
    BuildFrameContextMenu({.Picture1 = Picture1, .Picture2 = Picture2, .Picture3 = Picture3});
}

// ---- start-up --------------------------------------------------------------------------

void Form1::LoadSteps(const std::string& argument) {
    // MotionKind and the colours are set before the bar moves, so the velocity handlers meet a
    // scene already in its start state. No run is started here; the argument is only kept for
    // ShownSteps.
    EllipselawScene& s = *scene_;
    s.Running = false;
    s.FirstPass = true;
    s.MotionKind = Ellipse;
    s.ApplySkyColors();
    M.ScreenWidthTwips = tk::ScreenWidthTwips();
    Velocity->Scroll->SetValue(1200);
    // The handler is called by hand, so that box and velocity follow the bar even if SetValue
    // raises no change by itself. Combo1_Click does the same.
    Velocity->Scroll_Change();
    argument_ = argument;
}

// The layout comes first, since a kind named on the command line leads to InitRun, which scales
// the scene by the pictures' size. An argument naming the ellipse changes nothing here, because
// Combo1_Click returns when the kind is already the current one.
void Form1::ShownSteps() {
    LayoutBothPictures();
    if (const std::optional<Integer> kind = CommandLineKind(argument_)) {
        Combo1->SetListIndex(*kind);
        Combo1_Click();
    }
}

// ---- commands --------------------------------------------------------------------------------

void Form1::Combo1_Click() {
    // The run is paused before the kind is compared, so choosing the same entry again also pauses
    // it but keeps the figure. An index below 0 means that nothing is selected.
    PauseIfRunning();
    const Integer kind = Integer(Combo1->ListIndex());
    if (kind < 0 || kind == scene_->MotionKind) return;
    scene_->MotionKind = kind;
    Mnu_Print->setEnabled(kind == Ellipse);
    const KindSettings k = KindSettingsOf(kind);
    // The new row is set before any value, so that the value is judged by the new kind's limits
    // and not by those of the kind just left.
    Velocity->SetRow(VelocityRowOf(kind));
    Velocity->Scroll->setEnabled(k.barEnabled);
    if (k.boxText) {
        Velocity->Text->SetText(k.boxText);
    } else {
        Velocity->Scroll->SetValue(k.barValue);
        Velocity->Scroll_Change();
    }
    Label_addition->SetCaption(EllipselawScene::AdditionCaption(kind));
    // This has to stay last: ComputeElements, which the new run depends on, reads the velocity
    // back from the box text filled above.
    scene_->InitRun();
}

void Form1::Mnu_Brief_Click() {
    tk::MsgBox(BriefExplanation(scene_->MotionKind), tk::vbInformation, kBriefTitle);
}

// The dialog is created at the first request and then kept, so later calls return the same object.
// It belongs to the form; callers get a plain pointer that they must not delete.
orv::PrintSet* Form1::PrintDialog() {
    if (!print_)
        print_ = orv::MakeLivePrintDialog(std::make_unique<EllipselawPrintHost>(M, *scene_, this));
    return print_.get();
}

void Form1::Mnu_Print_Click() {
    // The scene can also arrive here through ShowPrintDialog, where a disabled menu entry stops
    // nothing by itself.
    if (!Mnu_Print->isEnabled()) return;
    if (State() == tk::WindowState::Maximized) SetState(tk::WindowState::Normal);
    orv::ShowLivePrintDialog(*PrintDialog());
}

// ---- layout ----------------------------------------------------------------------------------

bool Form1::LayoutBothPictures() {
    orv::PictureLayout layout;
    layout.top = kPictureTop;
    layout.pairGapX = 470;
    layout.pairBottom = 1650;
    layout.sideBySideBelow = 1e9;  // always side by side
    LayoutPictures(Picture1, Picture2, layout);
    // Only the horizontal place follows the layout: the caption stays at its height and lines up
    // with the left edge of the second picture.
    Label_addition->move(Picture2->x(), Label_addition->y());
    const bool changed = Picture1->size() != picSize_;
    picSize_ = Picture1->size();
    return changed;
}

// Resize events can arrive while the window is still being built, hence the first test. Before
// loading is complete the pictures are laid out but no restart follows; afterwards a restart
// happens only if Picture1's size really changed, as scale, foci and levels all depend on it.
void Form1::Form_Resized() {
    if (!scene_ || !Picture2) return;
    const bool changed = LayoutBothPictures();
    if (!Loaded() || !changed) return;
    Command_Restart_Click();
}

// ---- the window layer ---------------------------------------------------------------------------

std::string Form1::VelocityText() const { return Velocity->Text->Text(); }

void Form1::SetVelocityText(const std::string& text) { Velocity->Text->SetText(text); }

}  // namespace ellipselaw
