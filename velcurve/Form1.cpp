// velcurve's main window: controls, menus, start-up, the kind and velocity
// inputs, the layout of the two pictures and the window layer of the scene.
#include "velcurve/Form1.h"

#include <QPainter>
#include <QPalette>
#include <QSignalBlocker>
#include <QPixmap>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>

#include "shared/dialogs/PrintSet.h"
#include "toolkit/platform.h"
#include "velcurve/VelcurveInputs.h"
#include "velcurve/VelcurvePrint.h"

namespace velcurve {

namespace {

// The pictures' top edge below the controls and their captions (twips).
constexpr double kPictureTop = 1010;
constexpr double kCaptionTop = 790;

// Image1: the central body as the dark scheme shows it, 864 twips square.
QPixmap CentralBodyImage(int size) {
    QPixmap pix(size, size);
    pix.fill(Qt::transparent);
    QPainter p(&pix);
    p.setRenderHint(QPainter::Antialiasing);
    QRadialGradient g(size * 0.4, size * 0.4, size * 0.55);
    g.setColorAt(0, QColor(255, 255, 210));
    g.setColorAt(0.45, QColor(255, 200, 40));
    g.setColorAt(1, QColor(230, 90, 0));
    p.setBrush(g);
    p.setPen(QPen(QColor(255, 230, 120), 1));
    p.drawEllipse(QRectF(1, 1, size - 2, size - 2));
    return pix;
}

}  // namespace

Form1::Form1(VELCURVE_GLB& module)
    : orv::SingleWindow(orv::FrameProfileOf(orv::SingleWindowProgram::Velcurve)), M(module) {
    SetCaption(" Velcurve vector");
    BuildControls();
    scene_ = std::make_unique<VelcurveScene>(M, *Picture1, *Picture2);
    VelcurveScene& s = *scene_;
    s.Windows = this;
    BindFlags(orv::SceneFlags(s, &M.DecimalComma));
    BuildMenus();
}

Form1::~Form1() {
    if (scene_) scene_->Windows = nullptr;
}

// ---- controls and menus --------------------------------------------------------------------

void Form1::BuildControls() {
    orv::ControlStrip strip;
    strip.buttonTop = 60, strip.buttonWidth = 900;
    strip.goLeft = 2460, strip.restartLeft = 3420;
    strip.erase = false;
    strip.barLeft = 4560, strip.barTop = 60, strip.barWidth = 1500;
    strip.slowLeft = 4440, strip.speedRight = 5400, strip.speedLabelsTop = 300;
    strip.readout = false;
    strip.focusPicture = false;
    BuildFrameStrip(strip);

    QWidget* c = Client();
    Combo1 = new tk::ComboBox(c);
    orv::PlaceTwips(Combo1, 120, 80, 2200, 315);
    tk::SetToolTip(Combo1, " Elliptic, parabolic, or hyperbolic motion  ");
    Combo1->Click = [this] { Combo1_Click(); };

    Label4 = new tk::Label("Initial velocity (horizontal):", c);
    Label4->setStyleSheet("background: transparent;");
    orv::PlaceTwips(Label4, 120, 510, 2650, 255);
    Text_Velocity = new tk::TextBox(c);
    Text_Velocity->setAlignment(Qt::AlignCenter);
    orv::PlaceTwips(Text_Velocity, 2820, 480, 780, 285);
    tk::SetToolTip(Text_Velocity,
                   " Transverse initial velocity (in units of the circular velocity) ");
    Text_Velocity->GotFocus = [this] { Text_Velocity_GotFocus(); };
    Text_Velocity->Change = [this](bool) { Text_Velocity_Change(); };
    Text_Velocity->LostFocus = [this] { Text_Velocity_LostFocus(); };
    AttachKeyFilter(Text_Velocity, false);

    Scroll_Velocity = new tk::ScrollBar(c);
    orv::PlaceTwips(Scroll_Velocity, 3660, 500, 1900, 240);
    Scroll_Velocity->SetRange(350, 1350);
    Scroll_Velocity->SetSmallChange(10);
    Scroll_Velocity->SetLargeChange(100);
    Scroll_Velocity->Change = [this] { Scroll_Velocity_Change(); };
    Scroll_Velocity->Scroll = [this] { Scroll_Velocity_Change(); };

    Label_Background = new tk::Label("Background :", c);
    Label_Background->setStyleSheet("background: transparent;");
    orv::PlaceTwips(Label_Background, 5760, 510, 1100, 255);
    Check_Background = new tk::CheckBox("&Dark/White", c);
    orv::PlaceTwips(Check_Background, 6860, 480, 1500, 300);
    tk::SetToolTip(Check_Background, " Black/white background ");
    Check_Background->Click = [this] { Check_Background_Click(); };

    Label5 = new tk::Label("Orbital motion", c);
    Label5->setStyleSheet("background: transparent;");
    Label6 = new tk::Label("Velocity Space", c);
    Label6->setStyleSheet("background: transparent;");

    Picture1 = MakePicture(true, 0x000000);
    Picture2 = MakePicture(true, 0x000000);
    Image1 = new QLabel(Picture1);
    const int side = tk::TwipsToPixelsX(864);
    Image1->setPixmap(CentralBodyImage(side));
    Image1->resize(side, side);
    Image1->setAttribute(Qt::WA_TransparentForMouseEvents);
    Image1->hide();
    Label7 = new tk::Label("", Picture2);
    Label7->setAlignment(Qt::AlignCenter);
    Label7->setWordWrap(true);
    Label7->setAttribute(Qt::WA_TransparentForMouseEvents);
    Label7->hide();

    // The print dialog's Begin sends the focus here.
    Picture3 = new QWidget(c);
    Picture3->setFocusPolicy(Qt::NoFocus);
    orv::PlaceTwips(Picture3, 6240, 60, 135, 135);
}

void Form1::BuildMenus() {
    Mnu_File = AddMenu("&File");
    Mnu_Print = AddItem(Mnu_File, "&Print ... ", [this] { Mnu_Print_Click(); });
    Mnu_Exit = AddFileExit(Mnu_File);

    Mnu_Options = AddMenu("&Options");
    Mnu_Dark = AddToggle(Mnu_Options, orv::Toggle::DarkSky);
    Mnu_Stars = AddToggle(Mnu_Options, orv::Toggle::Stars);
    Mnu_Predicted = AddToggle(Mnu_Options, orv::Toggle::PredictedCurve);
    Mnu_Thick = AddToggle(Mnu_Options, orv::Toggle::ThickCurves);

    Mnu_Help = AddMenu("&Help");
    AddFrameHelpMenu(Mnu_Help, "&How To ...", "&About").Into(Mnu_How, Mnu_Physics, Mnu_About);

    Menu_Quit = AddTopExit();
    BuildFrameContextMenu({.Picture1 = Picture1, .Picture2 = Picture2});
}

// ---- start-up ------------------------------------------------------------------------------

void Form1::LoadSteps(const std::string& argument) {
    VelcurveScene& s = *scene_;
    s.FirstPass = true;
    {
        const QSignalBlocker block(Check_Background);
        Check_Background->SetValue(1);
    }
    for (const char* item : kKindItems) Combo1->AddItem(item);
    {
        const QSignalBlocker block(Combo1);
        Combo1->SetListIndex(0);
    }
    s.MotionKind = Ellipse;
    s.MarksPerRun = 24, s.TicksPerMark = 10, s.CallsPerTick = 10;
    Scroll_Velocity->SetValue(1200);
    M.InitialVelocity = 1.2;
    ApplySkyColors();
    argument_ = argument;
}

void Form1::ShownSteps() {
    LayoutPictures();
    // The command line's kind, once the window shows (its Restart follows).
    if (const std::optional<Integer> kind = CommandLineKind(argument_)) {
        if (*kind != scene_->MotionKind) {
            const QSignalBlocker block(Combo1);
            Combo1->SetListIndex(*kind);
        }
        Combo1_Click();
    }
}

// ---- inputs --------------------------------------------------------------------------------

void Form1::Combo1_Click() {
    const int index = Combo1->ListIndex();
    ChooseMotionKind(*scene_, Integer(index), [this](const KindControls& c) {
        Scroll_Velocity->setEnabled(c.barEnabled);
        if (c.barEnabled) {
            Scroll_Velocity->SetRange(c.barMin, c.barMax);
            Scroll_Velocity->SetValue(c.barValue);
        }
        // The box last: its value is the one used.
        Text_Velocity->SetText(c.boxText);
    });
}

void Form1::Text_Velocity_GotFocus() { M.SavedVelocity = M.InitialVelocity; }

void Form1::Text_Velocity_Change() {
    TakeVelocityText(M, scene_->MotionKind, Text_Velocity->Text());
}

void Form1::Text_Velocity_LostFocus() {
    const VelocityCheck check = CheckVelocityText(M, scene_->MotionKind, Text_Velocity->Text());
    if (!check.message.empty()) tk::MsgBox(check.message, tk::vbExclamation, check.title);
    const double keep = M.InitialVelocity;
    if (check.barValue) Scroll_Velocity->SetValue(*check.barValue);
    if (check.boxText) Text_Velocity->SetText(*check.boxText);
    M.InitialVelocity = keep;
}

void Form1::Scroll_Velocity_Change() {
    Text_Velocity->SetText(ScrollVelocityText(Scroll_Velocity->Value()));
}

// ---- print ---------------------------------------------------------------------------------

orv::PrintSet* Form1::PrintDialog() {
    if (!print_) print_ = orv::MakeLivePrintDialog(std::make_unique<VelcurvePrintHost>(M, *scene_, this));
    return print_.get();
}

void Form1::Mnu_Print_Click() {
    PauseIfRunning();
    if (State() == tk::WindowState::Maximized) SetState(tk::WindowState::Normal);
    orv::ShowLivePrintDialog(*PrintDialog());
}

void Form1::FinishPrintedFigure() {
    // The File Print handler at the end of a printed run.
    if (print_) orv::ShowLivePrintDialog(*print_);
}

// ---- layout ----------------------------------------------------------------------------------

bool Form1::LayoutPictures() {
    const double W = WidthTwips(), H = HeightTwips();
    const double ph = std::max(0.0, H - 1790), pw = std::max(0.0, (W - 470) * 0.5);
    orv::PlaceTwips(Picture1, 120, kPictureTop, pw, ph);
    orv::PlaceTwips(Picture2, 120 + pw + 120, kPictureTop, pw, ph);
    orv::PlaceTwips(Label5, 120, kCaptionTop, 2400, 255);
    orv::PlaceTwips(Label6, 120 + pw + 120, kCaptionTop, 2400, 255);
    Label7->setGeometry(4, Picture2->height() - 60, std::max(0, Picture2->width() - 8), 52);
    const QSize now = Picture1->size();
    const bool changed = now != picSize_;
    picSize_ = now;
    return changed;
}

void Form1::Form_Resize() {
    LayoutPictures();
    scene_->InitRun();
}

void Form1::Form_Resized() {
    if (!scene_) return;
    if (!Loaded()) {
        LayoutPictures();
        return;
    }
    if (LayoutPictures()) scene_->InitRun();
}

// ---- the window layer ------------------------------------------------------------------------

void Form1::ShowRemark(const std::string& text, Color c) {
    Label7->SetCaption(text);
    // The colour by the palette: a style sheet set on every run re-polishes
    // the label, which then loses the window's font.
    QPalette pal = Label7->palette();
    pal.setColor(QPalette::WindowText,
                 QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF)));
    Label7->setPalette(pal);
    Label7->show();
    Label7->raise();
}

void Form1::HideRemark() { Label7->hide(); }

void Form1::ShowCentralImage(Integer x, Integer y) {
    Image1->move(x - Image1->width() / 2, y - Image1->height() / 2);
    Image1->show();
    Image1->raise();
}

void Form1::HideCentralImage() { Image1->hide(); }

double Form1::ScreenWidthTwips() const { return tk::ScreenWidthTwips(); }

}  // namespace velcurve
