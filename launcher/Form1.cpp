// The menu panel: layout, rows, sub-panels, starting programs, menus, the
// animation's timer and its restarts.
#include "launcher/Form1.h"

#include <algorithm>

#include <QDir>
#include <QEvent>
#include <QProcess>
#include <QShortcut>
#include <QTimer>
#include <QWindow>
#include <QWindowStateChangeEvent>

#include "launcher/LAUNCHER_GLB.h"
#include "launcher/LauncherApp.h"
#include "launcher/Layout.h"
#include "toolkit/platform.h"

namespace launcher {

namespace {

// Layout in twips.
constexpr double RowLeft = 960, RowWidth = 5655, RowHeight = 615, RowPitch = 690;
// The pitch exceeds the row height by 75 twips, which is the gap between rows. Row 3 starts at
// 1300 + 3 * 690 = 3370.
double RowTop(int i) { return 1300 + i * RowPitch; }

constexpr tk::Color Red = tk::RGB(255, 0, 0), Black = tk::RGB(0, 0, 0);
constexpr tk::Color PanelFocus = tk::RGB(128, 0, 0), CancelNormal = tk::RGB(0, 0, 128);

}  // namespace

// Builds the widgets and wires their callbacks; fonts, drawing and the animation wait for
// Form_Load. Callbacks that can fire before then test loaded_ where they touch the animation.
Form1::Form1(LauncherApp& app) : app_(app) {
    SetCaption(" Orvanta");
    QWidget* client = Client();
    Picture_Form = new tk::Picture(client);
    Picture_Form->setGeometry(client->rect());
    Picture_Form->SetAutoRedraw(true);
    Picture_Form->SetBackColor(Grey);

    for (int i = 0; i < RowCount; ++i) {
        auto* b = new MenuButton("\u00bb", Picture_Form);
        PlaceTwips(b, 300, RowTop(i) + 60, 540, 495);
        // The row index is captured by value, since the loop variable is gone by the time a
        // callback runs.
        b->GotFocus = [this, i] { Command_Row_GotFocus(i); };
        b->LostFocus = [this, i] { Command_Row_LostFocus(i); };
        b->MouseMove = [this, i] { Command_Row_MouseMove(i); };
        b->Click = [this, i] { Command_Row_Click(i); };
        Command_Row[size_t(i)] = b;

        auto* p = new tk::Picture(Picture_Form);
        PlaceTwips(p, RowLeft, RowTop(i), RowWidth, RowHeight);
        p->SetAutoRedraw(true);
        p->SetBackColor(RowGrey);
        p->MouseMove = [this, i](int, int, int) { Picture_Row_MouseMove(i); };
        // The row's picture acts as a second, larger button: releasing the left mouse button on it
        // does the same as clicking the small one beside it.
        p->MouseUp = [this, i](int button, int, int) {
            if (button == 1) Command_Row_Click(i);
        };
        Picture_Row[size_t(i)] = p;
    }
    for (int i = 0; i + 1 < RowCount; ++i) setTabOrder(Command_Row[size_t(i)], Command_Row[size_t(i + 1)]);

    // The description box with the animation.
    Frame_Abstract = new tk::Frame("   Abstract", Picture_Form);
    FillWith(Frame_Abstract, Grey);
    PlaceTwips(Frame_Abstract, 6840, 1200, 3180, 4920);
    Picture1 = new tk::Picture(Frame_Abstract);
    PlaceTwips(Picture1, 382, 330, 2415, 1695);
    Label1 = new tk::Label("", Frame_Abstract);
    Label1->setWordWrap(true);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    PlaceTwips(Label1, 150, 2160, 2880, 2640);

    // The sub-panels over the rows, hidden until their row is chosen.
    auto subPanelButton = [this](tk::Frame* frame, const char* caption, double left, double top,
                                 double width, tk::Color focus, tk::Color normal,
                                 const char* description) {
        // The handlers below copy the colours and the description pointer, because this lambda's
        // parameters end with the call. A null description leaves the abstract text as it was.
        auto* b = new MenuButton(caption, frame);
        PlaceTwips(b, left, top, width, 495);
        b->SetForeColor(normal);
        b->GotFocus = [this, b, focus, description] {
            b->SetForeColor(focus);
            if (description) Label1->SetCaption(description);
        };
        b->LostFocus = [b, normal] { b->SetForeColor(normal); };
        b->MouseMove = [b] { b->TakeFocusOnHover(); };
        return b;
    };

    Frame_Kepler = new tk::Frame(KeplerCaption, Picture_Form);
    FillWith(Frame_Kepler, Grey);
    // Two pitches and one height, 2 * 690 + 615 = 1995 twips, cover exactly three rows.
    // Picture_Row_MouseMove holds the covered row numbers as literals, so a change of place or
    // height has to be made there too.
    PlaceTwips(Frame_Kepler, RowLeft, RowTop(KeplerRow), RowWidth, 2 * RowPitch + RowHeight);
    for (int i = 0; i < 3; ++i) {
        Command_Kepler[size_t(i)] =
            subPanelButton(Frame_Kepler, KeplerButtons[size_t(i)].caption, 300 + i * 1800, 500,
                           1650, PanelFocus, Black, nullptr);
        Command_Kepler[size_t(i)]->Click = [this, i] { Command_Kepler_Click(i); };
    }
    Command_KepCancel = subPanelButton(Frame_Kepler, CancelCaption, 3900, 1250, 1650, PanelFocus,
                                       CancelNormal, nullptr);
    Command_KepCancel->Click = [this] { Command_KepCancel_Click(); };
    Frame_Kepler->hide();

    Frame_Many = new tk::Frame(ManyBodyCaption, Picture_Form);
    FillWith(Frame_Many, Grey);
    // Covers four rows, 3 to 6: 3 * 690 + 615 = 2685 twips.
    PlaceTwips(Frame_Many, RowLeft, RowTop(3), RowWidth, 3 * RowPitch + RowHeight);
    for (int i = 0; i < 4; ++i) {
        const PanelButton& pb = ManyBodyButtons[size_t(i)];
        // Two columns by two rows: button 3 lands in column 1, row 1, at left 300 + 2650 = 2950
        // and top 480 + 700 = 1180. Cancel, at 1900, sits below both rows.
        Command_Many[size_t(i)] = subPanelButton(Frame_Many, pb.caption, 300 + (i % 2) * 2650,
                                                 480 + (i / 2) * 700, 2400, PanelFocus, Black,
                                                 pb.description);
        Command_Many[size_t(i)]->Click = [this, i] { Command_Many_Click(i); };
    }
    Command_CancelM = subPanelButton(Frame_Many, CancelCaption, 2950, 1900, 2400, PanelFocus,
                                     CancelNormal, nullptr);
    Command_CancelM->Click = [this] { Command_CancelM_Click(); };
    Frame_Many->hide();

    Timer1 = new tk::Timer(this);
    Timer1->SetInterval(60);
    Timer1->Tick = [this] { Timer1_Timer(); };

    Menu_File = AddMenu("&File");
    AddItem(Menu_File, "E&xit", [this] { Mnu_Exit_Click(); });
    Menu_Help = AddMenu("&Help");
    AddItem(Menu_Help, "&Contents", [this] { Mnu_Contents_Click(); });
    AddItem(Menu_Help, "&How to Use the Program", [this] { Mnu_How_Click(); });
    AddItem(Menu_Help, "&Tutorial", [this] { Mnu_Tutorial_Click(); });
    AddItem(Menu_Help, "&About ...", [this] { Mnu_About_Click(); });
    AddCommand("&Quit", [this] { Menu_Quit_Click(); });
    // F1 opens the panel's help context, the contents.
    auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), this);
    connect(f1, &QShortcut::activated, this, [] { tk::ShowHelpTopic(HelpContents); });

    // The selected row's button turns red again whenever the window becomes active, even if the
    // focus is on a sub-panel's button.
    Activate = [this] { Command_Row[size_t(SelectedRow)]->SetForeColor(Red); };
    Resize = [this] { Form_Resize(); };
    // Closed with the close box: hidden while the title screen is there, else
    // the program ends as it would with no window left.
    QueryUnload = [this](tk::CloseReason why) {
        // Unload is not told the reason for closing, so it is kept here for it.
        userClose_ = why == tk::CloseReason::User;
        return true;
    };
    Unload = [this] {
        Timer1->SetEnabled(false);
        // The flag is copied and cleared before use, so that a later unload by the program itself
        // is not taken for the user's close.
        const bool user = userClose_;
        userClose_ = false;
        if (user && !app_.TitleVisible()) tk::EndProgram();
    };

    // The design's size is below the least size: the panel opens at the least.
    const double w = std::max(DesignWidth, MinWidth), h = std::max(DesignHeight, MinHeight);
    // Centred on the screen. On a screen smaller than the panel the difference is negative, and
    // the lower bound of 0 keeps the title bar and the left edge in view.
    MoveTwips(std::max(0.0, (tk::ScreenWidthTwips() - w) / 2),
              std::max(0.0, (tk::ScreenHeightTwips() - h) / 2), w, h);
}

void Form1::ApplyMinimumSize(bool framed) {
    // The least outer size less the window manager's frame, once it is known.
    const QSize frame = frameGeometry().size() - geometry().size();
    // A zero frame can mean that the window manager has not framed the window yet. Calls from
    // Form_Resize then give up and leave it to a later call, while the delayed call from Form_Load
    // passes true and accepts a zero frame as final.
    if (!isVisible() || (!framed && frame.isEmpty())) return;
    // Qt's minimum size leaves out the frame, but MinWidth and MinHeight include it. With a frame
    // adding 8 by 31 pixels, the minimum is set 8 and 31 pixels lower.
    setMinimumSize(X(MinWidth) - frame.width(), Y(MinHeight) - frame.height());
}

void Form1::Form_Load() {
    // Row pictures, their buttons, the description box.
    Label1->setFont(SerifFont(12));
    for (int i = 0; i < RowCount; ++i) {
        Picture_Row[size_t(i)]->SetFont({.name = "Times New Roman", .size = 14, .bold = false});
        Command_Row[size_t(i)]->setFont(SerifFont(14));
        Command_Row[size_t(i)]->SetForeColor(i == 0 ? Red : Black);
    }
    Animation.SetAnimationPalette(*Picture1);
    Animation.V0 = 1.27;
    // The box is 2415 twips wide, which is 161 pixels at 96 dots per inch; a coarser screen can
    // bring it below 150.
    if (Picture1->width() < 150) tk::MsgBox(ResolutionWarning, tk::vbInformation, "Warning");

    show();
    // Has to follow show(): until the native window exists there is no window handle, and the
    // filter would not be installed.
    WatchExposes();
    // Framed by now, or never (no decorations).
    QTimer::singleShot(250, this, [this] { ApplyMinimumSize(true); });
    PrintTitle();
    InitAnimation();
    // Set only once the picture has been prepared. Resize, expose and timer events can arrive from
    // show() onwards, and their handlers leave the animation alone until this is true.
    loaded_ = true;
    ResetBodies(true);
    QDir::setCurrent(QString::fromStdString(app_.ProgramDir()));
}

void Form1::PrintTitle() {
    // The row titles lie on their own pictures, so clearing the form's picture below does not
    // remove them.
    DrawMenuRows();
    tk::Picture& f = *Picture_Form;
    f.Cls();
    auto at = [&f](double left, double top, tk::Color c, const char* text) {
        f.CurrentX = X(left);
        f.CurrentY = Y(top);
        f.ForeColor = c;
        f.Print(text);
    };
    const char* publisher = "Interactive Simulations in Celestial Mechanics";
    f.SetFont({.name = "Times New Roman", .size = 18, .bold = false, .italic = true});
    // Each title is printed twice, first in black 30 twips to the right and down, then in a light
    // colour on top, which gives it a shadow. The order matters: reversed, the shadow would cover
    // the text.
    at(2030, 130, Black, publisher);
    at(2000, 100, tk::RGB(192, 255, 255), publisher);
    f.SetFont({.name = "Times New Roman", .size = 26, .bold = true, .italic = false});
    at(2035, 530, Black, "ORVANTA");
    at(2000, 500, tk::RGB(255, 255, 255), "ORVANTA");
}

void Form1::DrawMenuRows() {
    // All rows are redrawn on a change of selection, since two of them change: the old one goes
    // back to white and the new one turns yellow.
    for (int i = 0; i < RowCount; ++i) {
        tk::Picture& p = *Picture_Row[size_t(i)];
        p.Cls();  // the whole picture grey
        const char* title = MenuRows[size_t(i)].title;
        p.CurrentX = X(1030);
        p.CurrentY = Y(200);
        p.ForeColor = Black;
        p.Print(title);
        p.CurrentX = X(1000);
        p.CurrentY = Y(170);
        p.ForeColor = i == SelectedRow ? tk::RGB(255, 255, 0) : tk::RGB(255, 255, 255);
        p.Print(title);
    }
}

// ---- the animation ------------------------------------------------------------

void Form1::InitAnimation() {
    // What InitAnimation draws goes to the lasting layer, so the Cls in RestartAnimation takes
    // away the moving bodies and their traces but not this background.
    Picture1->SetAutoRedraw(true);
    Animation.InitAnimation(*Picture1);
    // Heads and traces go on the layer that a restart clears.
    Picture1->SetAutoRedraw(false);
}

void Form1::ResetBodies(bool refocus) {
    Animation.ResetBodies();
    Timer1->SetEnabled(true);
    // An open sub-panel keeps the focus; moving it to a row button would take the keyboard away
    // from the panel's choices.
    if (!refocus || Frame_Kepler->isVisible() || Frame_Many->isVisible()) return;
    MenuButton* b = Command_Row[size_t(SelectedRow)];
    b->setFocus(Qt::OtherFocusReason);
    // No focus event comes while the panel is not the active window.
    if (!b->hasFocus()) Command_Row_GotFocus(SelectedRow);
}

void Form1::RestartAnimation() {
    // An expose or state change can come before Form_Load has prepared the picture.
    if (!loaded_) return;
    Picture1->Cls();
    ResetBodies(false);
}

void Form1::Timer1_Timer() {
    if (loaded_) Animation.AnimationTick(*Picture1);
}

void Form1::WatchExposes() {
    if (QWindow* w = windowHandle()) w->installEventFilter(this);
}

bool Form1::eventFilter(QObject* watched, QEvent* e) {
    // Uncovered or shown again: the animation starts afresh, after the
    // window system's event, never inside a repaint.
    if (e->type() == QEvent::Expose && watched == windowHandle() && windowHandle()->isExposed() &&
        loaded_ && !restartPending_) {
        // Several expose events may arrive in a burst. The flag lets only the first queue a
        // restart, so the bodies are reset once.
        restartPending_ = true;
        QTimer::singleShot(0, this, [this] {
            // Cleared before the restart, so an expose that comes during it can queue the next
            // one. Visibility is tested now rather than when the event came, as the window may
            // have been hidden or minimized since.
            restartPending_ = false;
            if (isVisible() && State() != tk::WindowState::Minimized) RestartAnimation();
        });
    }
    // The event is passed on in every case; the filter only watches.
    return tk::Form::eventFilter(watched, e);
}

void Form1::changeEvent(QEvent* e) {
    tk::Form::changeEvent(e);
    if (e->type() != QEvent::WindowStateChange) return;
    const auto* change = static_cast<QWindowStateChangeEvent*>(e);
    // State() gives the new state and the event carries the old one. Minimizing stops the timer,
    // coming back from minimized restarts the animation from the beginning, and other changes,
    // such as maximizing, just keep it running.
    if (State() == tk::WindowState::Minimized) {
        Timer1->SetEnabled(false);
    } else if (change->oldState() & Qt::WindowMinimized) {
        RestartAnimation();
    } else if (loaded_) {
        Timer1->SetEnabled(true);
    }
}

void Form1::Form_Resize() {
    Picture_Form->setGeometry(Client()->rect());
    // The frame may have become known since the last call, so each resize tries again.
    ApplyMinimumSize(false);
    if (!loaded_) return;
    PrintTitle();
    if (State() != tk::WindowState::Minimized) Timer1->SetEnabled(true);
}

// ---- rows -------------------------------------------------------------------------

void Form1::Command_Row_GotFocus(int index) {
    Command_Row[size_t(index)]->SetForeColor(Red);
    SelectedRow = index;
    // Must follow the change of SelectedRow, which decides the yellow title.
    DrawMenuRows();
    Label1->SetCaption(MenuRows[size_t(index)].description);
}

// SelectedRow stays as it is, so the title keeps its yellow until another row's button gets the
// focus.
void Form1::Command_Row_LostFocus(int index) { Command_Row[size_t(index)]->SetForeColor(Black); }

void Form1::Command_Row_MouseMove(int index) {
    // In an inactive window, hovering must not move the focus or close a sub-panel.
    if (!isActiveWindow()) return;
    // A panel stays open while the pointer is on its own row's button. The buttons end at 300 +
    // 540 = 840 twips, left of the panels at 960, so they can still be reached.
    if (index != KeplerRow) Frame_Kepler->hide();
    if (index != ManyBodyRow) Frame_Many->hide();
    Command_Row[size_t(index)]->TakeFocusOnHover();
}

void Form1::Picture_Row_MouseMove(int index) {
    if (!isActiveWindow()) return;
    // A visible sub-panel covers these rows.
    if (Frame_Kepler->isVisible() && index >= 1 && index <= 3) return;
    // Row 3 is in both ranges, as either panel covers it.
    if (Frame_Many->isVisible() && index >= 3 && index <= 6) return;
    // Reached only from a row that no open panel covers, so the pointer has left the panel and it
    // can close.
    HideSubPanels();
    Command_Row[size_t(index)]->TakeFocusOnHover();
}

void Form1::HideSubPanels() {
    Frame_Kepler->hide();
    Frame_Many->hide();
}

void Form1::Command_Row_Click(int index) {
    // Stopped for all actions. The help and panel cases start it again themselves, and
    // StartProgram does so only if the start fails.
    Timer1->SetEnabled(false);
    const MenuRow& row = MenuRows[size_t(index)];
    switch (row.action) {
    case RowAction::Tutorial:
        // The topic opens directly; the panel stays as it is.
        Timer1->SetEnabled(true);
        tk::ShowHelpTopic(HelpTutorial);
        break;
    case RowAction::KeplerPanel:
        // The two panels overlap at row 3, so the other one is hidden before this one is shown.
        Frame_Many->hide();
        Frame_Kepler->show();
        Frame_Kepler->raise();
        Command_Kepler[0]->setFocus(Qt::OtherFocusReason);
        Timer1->SetEnabled(true);
        break;
    case RowAction::ManyBodyPanel:
        Frame_Kepler->hide();
        Frame_Many->show();
        Frame_Many->raise();
        Command_Many[0]->setFocus(Qt::OtherFocusReason);
        Timer1->SetEnabled(true);
        break;
    case RowAction::Program:
        StartProgram(row.programFile);
        break;
    }
}

// ---- sub-panels -----------------------------------------------------------------

void Form1::Command_Kepler_Click(int index) { StartProgram(KeplerButtons[size_t(index)].programFile); }

void Form1::Command_KepCancel_Click() {
    Frame_Kepler->hide();
    // Focus on the row's button runs Command_Row_GotFocus, which brings back the row's highlight
    // and its description.
    Command_Row[KeplerRow]->setFocus(Qt::OtherFocusReason);
    Timer1->SetEnabled(true);
}

void Form1::Command_Many_Click(int index) { StartProgram(ManyBodyButtons[size_t(index)].programFile); }

void Form1::Command_CancelM_Click() {
    Frame_Many->hide();
    Command_Row[ManyBodyRow]->setFocus(Qt::OtherFocusReason);
    Timer1->SetEnabled(true);
}

void Form1::StartProgram(const std::string& designFile) {
    Timer1->SetEnabled(false);
    // By its full path, only a regular executable, without a shell or
    // arguments, not waited for.
    bool started = false;
    // Without a usable path the block is skipped, and started stays false, so a missing program
    // and a failed start end in the same message.
    if (const auto path = ProgramPath(app_.ProgramDir(), designFile)) {
        QProcess process;
        process.setProgram(QString::fromStdString(*path));
        process.setArguments({});
        process.setWorkingDirectory(QString::fromStdString(app_.ProgramDir()));
        // The program gets an empty input instead of sharing the launcher's.
        process.setStandardInputFile(QProcess::nullDevice());
        // A detached program does not depend on this local QProcess and goes on running after the
        // launcher ends. True means only that it was started.
        started = process.startDetached();
    }
    if (started) {
        // The timer stays off here; changeEvent restarts the animation when the panel is restored.
        SetState(tk::WindowState::Minimized);
        return;
    }
    // Started before the message box, so the animation is not left stopped while the message waits
    // for an answer.
    Timer1->SetEnabled(true);
    tk::MsgBox(ProgramNotFound, tk::vbExclamation, LauncherTitle);
}

// ---- menus ------------------------------------------------------------------------

void Form1::Mnu_Exit_Click() {
    Timer1->SetEnabled(false);
    tk::EndProgram();
}

void Form1::Mnu_Contents_Click() { tk::ShowHelpTopic(HelpContents); }

void Form1::Mnu_How_Click() { tk::ShowHelpTopic(HelpHowTo); }

// Relies on the tutorial being row 0 of MenuRows; if the rows are reordered, this index has to
// change with them.
void Form1::Mnu_Tutorial_Click() { Command_Row_Click(0); }

void Form1::Mnu_About_Click() { About(); }

void Form1::Menu_Quit_Click() { tk::EndProgram(); }

}  // namespace launcher
