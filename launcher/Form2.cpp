// The title screen: layout, the sky picture, focus and hover, the buttons.
#include "launcher/Form2.h"

#include <QDir>
#include <QGuiApplication>
#include <QScreen>

#include "launcher/LAUNCHER_GLB.h"
#include "launcher/LauncherApp.h"
#include "launcher/Layout.h"
#include "shared/suite/Suite.h"
#include "toolkit/platform.h"

namespace launcher {

namespace {

// The client area in twips.
constexpr double ClientWidth = 6600, ClientHeight = 4700;

}  // namespace

Form2::Form2(LauncherApp& app) : app_(app) {
    SetCaption(" Orvanta");
    // A fixed dialog frame without minimise and maximise buttons; a utility
    // window stays out of the task bar.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(X(ClientWidth), Y(ClientHeight));

    // The sky picture covers the whole client area. The labels, the box and the buttons are its
    // children, so their twip positions count from its corner.
    QWidget* client = Client();
    Picture_Sky = new tk::Picture(client);
    PlaceTwips(Picture_Sky, 0, 0, ClientWidth, ClientHeight);
    // The sky is drawn once, at the end of this constructor, so the picture has to keep the
    // drawing through repaints.
    Picture_Sky->SetAutoRedraw(true);
    Picture_Sky->SetBackColor(tk::RGB(0, 0, 0));

    // The name with its grey shadow 24 twips right of and below it.
    auto makeName = [&](tk::Color c, double dx) {
        auto* l = new tk::Label("ORVANTA", Picture_Sky);
        l->setFont(SerifFont(24));
        SetTextColor(l, c);
        l->setAlignment(Qt::AlignCenter);
        // dx moves the label both ways: the shadow lies at (24, 324), the name at (0, 300).
        PlaceTwips(l, dx, 300 + dx, ClientWidth, 700);
        return l;
    };
    // Sibling widgets stack in order of creation, so the shadow is made first to lie behind the
    // name.
    Label_Shadow = makeName(tk::RGB(128, 128, 128), 24);
    Label_Name = makeName(TextColor, 0);

    auto makeCredit = [&](const char* text, double top) {
        auto* l = new tk::Label(text, Picture_Sky);
        l->setFont(SerifFont(12));
        SetTextColor(l, TextColor);
        l->setAlignment(Qt::AlignCenter);
        PlaceTwips(l, 0, top, ClientWidth, 360);
        return l;
    };
    Label_Credit1 = makeCredit("Interactive Simulations in Celestial Mechanics", 1020);
    Label_Credit2 = makeCredit("Orvanta developers", 1380);

    // The description box: a grey-bordered black square.
    Frame_Description = new QFrame(Picture_Sky);
    Frame_Description->setFrameStyle(QFrame::Box | QFrame::Plain);
    Frame_Description->setLineWidth(1);
    Frame_Description->setAutoFillBackground(true);
    QPalette fp = Frame_Description->palette();
    fp.setColor(QPalette::Window, Qt::black);
    // A plain QFrame draws its line in the WindowText colour. Label1, as a child, would inherit
    // this grey, so it gets its own white below.
    fp.setColor(QPalette::WindowText, QColor(128, 128, 128));
    Frame_Description->setPalette(fp);
    PlaceTwips(Frame_Description, 3300, 1950, 2500, 2400);
    Label1 = new tk::Label("", Frame_Description);
    Label1->setFont(SerifFont(12));
    SetTextColor(Label1, tk::RGB(255, 255, 255));
    Label1->setWordWrap(true);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    PlaceTwips(Label1, 150, 150, 2200, 2100);

    for (int i = 0; i < 4; ++i) {
        auto* b = new MenuButton(TitleButtons[size_t(i)].caption, Picture_Sky);
        // The tops run 2050, 2650, 3250 and 3850. That leaves 150 twips between buttons, and the
        // last one ends at 4300, inside the client height of 4700.
        PlaceTwips(b, 700, 2050 + i * 600, 2100, 450);
        b->SetForeColor(NormalColor);
        // The index is captured by value because the handlers run after the loop variable is gone.
        b->GotFocus = [this, i] { Command_GotFocus(i); };
        b->LostFocus = [this, i] { Command_LostFocus(i); };
        b->MouseMove = [this, i] { Command_MouseMove(i); };
        Commands[size_t(i)] = b;
    }
    // These names follow the order of TitleButtons; a reordered table needs the same change here,
    // or a caption would sit on another button's action.
    Command_Introduction = Commands[0];
    Command_Tutorial = Commands[1];
    Command_Simulations = Commands[2];
    Command_Exit = Commands[3];
    Command_Introduction->Click = [this] { Command_Introduction_Click(); };
    Command_Tutorial->Click = [this] { Command_Tutorial_Click(); };
    Command_Simulations->Click = [this] { Command_Simulations_Click(); };
    Command_Exit->Click = [this] { Command_Exit_Click(); };
    setTabOrder(Command_Introduction, Command_Tutorial);
    setTabOrder(Command_Tutorial, Command_Simulations);
    setTabOrder(Command_Simulations, Command_Exit);

    // Closed by the user: the menu panel comes instead.
    QueryUnload = [this](tk::CloseReason why) {
        // Unload is given no reason, so the one seen here is kept for it.
        userClose_ = why == tk::CloseReason::User;
        return true;
    };
    Unload = [this] {
        if (userClose_) app_.ShowPanel();
        userClose_ = false;
    };

    // The star field takes its extent from the picture's scale size, so the picture must be placed
    // first.
    DrawSky();
}

// A night sky of random stars.
void Form2::DrawSky() {
    tk::Picture& p = *Picture_Sky;
    p.Cls();
    tk::Rnd rnd;
    orv::DrawStarField(p, 80, p.ScaleWidth(), p.ScaleHeight(), rnd);
}

void Form2::Form_Load() {
    QDir::setCurrent(QString::fromStdString(app_.ProgramDir()));
    // Without a primary screen the window is shown where the system puts it.
    if (QScreen* s = QGuiApplication::primaryScreen()) {
        const QRect area = s->availableGeometry();
        // Half the size is taken from the centre of the free desktop area, and the window then
        // goes 13 pixels higher.
        move(area.center() - QPoint(width() / 2, height() / 2 + 13));
    }
    show();
    raise();
    activateWindow();
    Command_Introduction->setFocus(Qt::OtherFocusReason);
    // No focus event comes while the window is not yet active.
    Command_GotFocus(0);
}

// Form_Load also calls this directly, so it may run twice for one button; the second run sets the
// same colour and text.
void Form2::Command_GotFocus(int index) {
    Commands[size_t(index)]->SetForeColor(FocusColor);
    Label1->SetCaption(TitleButtons[size_t(index)].description);
}

// The description stays in Label1 until another button gets the focus.
void Form2::Command_LostFocus(int index) { Commands[size_t(index)]->SetForeColor(NormalColor); }

// Hovering moves the focus, and the focus handlers then change colour and text, so mouse and
// keyboard share one highlight.
void Form2::Command_MouseMove(int index) { Commands[size_t(index)]->TakeFocusOnHover(); }

void Form2::Command_Introduction_Click() { tk::ShowHelpTopic(HelpGettingStarted); }

void Form2::Command_Tutorial_Click() { tk::ShowHelpTopic(HelpTutorial); }

void Form2::Command_Simulations_Click() { app_.ShowPanel(); }

void Form2::Command_Exit_Click() { tk::EndProgram(); }

}  // namespace launcher
