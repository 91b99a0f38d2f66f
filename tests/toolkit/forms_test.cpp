#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QInputDialog>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <QWindow>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "tests/support/events.h"
#include "toolkit/Controls.h"
#include "toolkit/Forms.h"
#include "toolkit/HelpViewer.h"
#include "toolkit/Picture.h"
#include "toolkit/QtDialogs.h"
#include "toolkit/QtPlatform.h"
#include "toolkit/basic.h"
#include "toolkit/platform.h"

namespace {

using testsupport::WaitFor;

// The help folder of the source tree (read only).
QString SourceHelpDir() { return QStringLiteral(ORV_HELP_SOURCE_DIR); }

// ---- twips ------------------------------------------------------------------

TEST(Twips, PerPixelFromTheLogicalDpiAndRoundTrip) {
    QScreen* s = QGuiApplication::primaryScreen();
    ASSERT_NE(s, nullptr);
    EXPECT_DOUBLE_EQ(tk::TwipsPerPixelX(), 1440.0 / s->logicalDotsPerInchX());
    EXPECT_DOUBLE_EQ(tk::TwipsPerPixelY(), 1440.0 / s->logicalDotsPerInchY());
    for (int px : {0, 1, 7, 100, 641, 1919}) {
        EXPECT_EQ(tk::TwipsToPixelsX(px * tk::TwipsPerPixelX()), px);
        EXPECT_EQ(tk::TwipsToPixelsY(px * tk::TwipsPerPixelY()), px);
    }
    EXPECT_NEAR(tk::ScreenWidthTwips(), s->geometry().width() * tk::TwipsPerPixelX(), 0.5);
    EXPECT_NEAR(tk::ScreenHeightTwips(), s->geometry().height() * tk::TwipsPerPixelY(), 0.5);
}

TEST(Twips, FormPlacementReadsBack) {
    tk::Form f;
    const double tx = tk::TwipsPerPixelX(), ty = tk::TwipsPerPixelY();
    f.MoveTwips(20 * tx, 30 * ty, 400 * tx, 300 * ty);
    EXPECT_DOUBLE_EQ(f.LeftTwips(), 20 * tx);
    EXPECT_DOUBLE_EQ(f.TopTwips(), 30 * ty);
    EXPECT_DOUBLE_EQ(f.WidthTwips(), 400 * tx);
    EXPECT_DOUBLE_EQ(f.HeightTwips(), 300 * ty);

    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    f.PlaceFraction(0.05, 0.05, 0.6, 0.9);
    EXPECT_NEAR(f.LeftTwips() / tx, 0.05 * screen.width(), 1);
    EXPECT_NEAR(f.WidthTwips() / tx, 0.6 * screen.width(), 1);
    EXPECT_NEAR(f.HeightTwips() / ty, 0.9 * screen.height(), 1);
}

// ---- Form -------------------------------------------------------------------

// The close that the window system delivers for the title-bar button.
void UserClose(QWidget& w) {
    QCloseEvent e;
    QApplication::sendEvent(w.windowHandle(), &e);
}

TEST(Form, QueryUnloadCanRefuseAndAnAcceptedCloseOnlyHides) {
    tk::Form f;
    f.SetCaption(" Twinsun");
    EXPECT_EQ(f.Caption(), " Twinsun");
    std::vector<tk::CloseReason> asked;
    bool allow = false;
    int unloads = 0;
    f.QueryUnload = [&](tk::CloseReason why) {
        asked.push_back(why);
        return allow;
    };
    f.Unload = [&] { ++unloads; };
    f.show();
    ASSERT_TRUE(WaitFor([&] { return f.windowHandle() && f.windowHandle()->isExposed(); }));

    UserClose(f);
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(unloads, 0);
    f.close();  // by the program
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(asked, (std::vector<tk::CloseReason>{tk::CloseReason::User, tk::CloseReason::Program}));

    allow = true;
    UserClose(f);
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(unloads, 1);
    f.show();  // still there to be shown again
    EXPECT_TRUE(f.isVisible());
}

TEST(Form, DestroyOnCloseDeletesTheWindow) {
    QPointer<tk::Form> f = new tk::Form;
    f->DestroyOnClose = true;
    f->show();
    f->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(f.isNull());
}

TEST(Form, MenusActivateAndResize) {
    tk::Form f;
    QMenu* options = f.AddMenu("&Options");
    std::vector<bool> seen;
    QAction* dark = nullptr;
    dark = f.AddItem(options, "&Dark Sky", [&] { seen.push_back(dark->isChecked()); }, true, true);
    int exits = 0;
    QAction* exit = f.AddItem(options, "E&xit", [&] { ++exits; });
    EXPECT_EQ(f.menuBar()->actions().size(), 1);
    EXPECT_EQ(options->title(), "&Options");
    EXPECT_TRUE(dark->isChecked());
    dark->trigger();  // the item flips its mark before the handler reads it
    dark->trigger();
    exit->trigger();
    EXPECT_EQ(seen, (std::vector<bool>{false, true}));
    EXPECT_EQ(exits, 1);
    EXPECT_FALSE(exit->isCheckable());

    int activations = 0, resizes = 0;
    f.Activate = [&] { ++activations; };
    f.Resize = [&] { ++resizes; };
    f.resize(400, 300);
    f.show();
    f.activateWindow();
    ASSERT_TRUE(WaitFor([&] { return activations > 0; }));
    const int before = resizes;
    const QSize client = f.Client()->size();
    f.resize(500, 350);
    ASSERT_TRUE(WaitFor([&] { return resizes > before; }));
    EXPECT_NE(f.Client()->size(), client);
}

// ---- the screen -------------------------------------------------------------

QRect Available() { return QGuiApplication::primaryScreen()->availableGeometry(); }

void ShowAndWait(QWidget& w) {
    w.show();
    ASSERT_TRUE(WaitFor([&] { return w.windowHandle() && w.windowHandle()->isExposed(); }));
}

// The window system (or the user) moves a shown window.
void MovedBySystem(QWidget& w, QPoint to) {
    w.windowHandle()->setFramePosition(to);
    ASSERT_TRUE(WaitFor([&] { return w.frameGeometry().topLeft() == to; }));
}

// A window the system places, or shows again where it was left, stays inside
// the screen's available area; a window the program places stays where it
// was put.
TEST(Screen, WindowsPlacedByTheSystemStayInside) {
    const QRect area = Available();
    {
        SCOPED_TRACE("larger than the screen");
        tk::Form f;
        f.resize(area.width() + 900, area.height() + 700);
        ShowAndWait(f);
        EXPECT_TRUE(area.contains(f.frameGeometry())) << f.frameGeometry().width();
    }
    {
        SCOPED_TRACE("left off the screen, shown again");
        tk::Form f;
        f.resize(300, 200);
        ShowAndWait(f);
        MovedBySystem(f, area.bottomRight() + QPoint(400, 300));
        f.hide();
        ShowAndWait(f);
        EXPECT_TRUE(area.contains(f.frameGeometry()));
        EXPECT_EQ(f.size(), QSize(300, 200));
    }
    {
        SCOPED_TRACE("placed by the program");
        tk::Form f;
        const double tx = tk::TwipsPerPixelX(), ty = tk::TwipsPerPixelY();
        f.MoveTwips((area.right() - 100) * tx, 40 * ty, 400 * tx, 300 * ty);
        ShowAndWait(f);
        QTest::qWait(200);
        EXPECT_EQ(f.frameGeometry().x(), area.right() - 100);
    }
}

// The viewer showing the contents of an empty help folder.
tk::HelpViewer* OpenContents(const QTemporaryDir& dir) {
    tk::SetHelpDir(dir.path().toStdString());
    tk::OpenHelp(0);
    return tk::CurrentHelpViewer();
}

// The first time the viewer is placed and sized so that a title bar and
// borders added later by the window manager still fit the available area.
TEST(Screen, HelpViewerLeavesRoomForItsFrame) {
    if (tk::CurrentHelpViewer()) delete tk::CurrentHelpViewer();
    QTemporaryDir dir;
    tk::HelpViewer* viewer = OpenContents(dir);
    ASSERT_NE(viewer, nullptr);
    const QRect area = Available();
    const QRect client = viewer->geometry();
    EXPECT_GE(client.top() - area.top(), 30);
    EXPECT_GE(area.bottom() - client.bottom(), 8);
    EXPECT_GE(client.left() - area.left(), 8);
    EXPECT_GE(area.right() - client.right(), 8);
    viewer->hide();
}

TEST(Screen, HelpViewerKeptInsideWhenOpenedAgain) {
    QTemporaryDir dir;
    tk::HelpViewer* viewer = OpenContents(dir);
    ASSERT_NE(viewer, nullptr);
    const QRect area = Available();
    EXPECT_TRUE(area.contains(viewer->frameGeometry()));
    MovedBySystem(*viewer, QPoint(area.left() - 500, area.bottom() - 40));
    viewer->hide();
    tk::OpenHelp(0);
    EXPECT_TRUE(area.contains(viewer->frameGeometry()));
    viewer->hide();
}

// ---- access keys -----------------------------------------------------------

// A window whose controls and menu bar share the letter C, and a G of its own.
class AccessKeys : public ::testing::Test {
protected:
    void SetUp() override {
        f.resize(400, 200);
        box = new tk::TextBox(f.Client());
        tk::Place(box, 10, 10, 100, 22);
        center = new tk::CheckBox("&Center-of-Mass", f.Client());
        tk::Place(center, 10, 40, 150, 22);
        center->Click = [this] { acted.push_back("center"); };
        cancel = new tk::CommandButton("&Cancel", f.Client());
        tk::Place(cancel, 10, 70, 90, 24);
        cancel->Click = [this] { acted.push_back("cancel"); };
        go = new tk::CommandButton("&Go", f.Client());
        tk::Place(go, 110, 70, 90, 24);
        go->Click = [this] { acted.push_back("go"); };
        f.AddCommand("&Copy", [this] { acted.push_back("copy"); });
        hidden = new tk::CommandButton("&Close", f.Client());  // not shown: not counted
        hidden->Click = [this] { acted.push_back("close"); };
        ShowAndWait(f);
        hidden->hide();
        f.activateWindow();
        ASSERT_TRUE(WaitFor([&] { return f.isActiveWindow(); }));
        box->setFocus(Qt::OtherFocusReason);
        ASSERT_TRUE(WaitFor([&] { return box->hasFocus(); }));
    }
    void Press(char letter) {
        QWidget* to = QApplication::focusWidget() ? QApplication::focusWidget() : &f;
        QTest::keyClick(to, letter, Qt::AltModifier);
    }
    tk::Form f;
    tk::TextBox* box = nullptr;
    tk::CheckBox* center = nullptr;
    tk::CommandButton* cancel = nullptr;
    tk::CommandButton* go = nullptr;
    tk::CommandButton* hidden = nullptr;
    std::vector<std::string> acted;
};

// The first press acts on the first caption in the window's order; pressing
// again goes round the others, the menu bar after the controls.
TEST_F(AccessKeys, FirstPressActsAndFurtherPressesGoRound) {
    Press('c');
    EXPECT_EQ(acted, (std::vector<std::string>{"center"}));
    EXPECT_TRUE(center->isChecked());
    Press('c');
    Press('c');
    Press('c');
    EXPECT_EQ(acted, (std::vector<std::string>{"center", "cancel", "copy", "center"}));

    // Another key in between starts the round again.
    acted.clear();
    Press('c');
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    Press('c');
    EXPECT_EQ(acted, (std::vector<std::string>{"cancel", "center"}));

    // A letter of one caption is Qt's own shortcut, as before.
    acted.clear();
    Press('g');
    ASSERT_TRUE(WaitFor([&] { return !acted.empty(); }));
    EXPECT_EQ(acted, (std::vector<std::string>{"go"}));
}

// A menu of the menu bar that shares the letter opens at its turn.
TEST_F(AccessKeys, AMenuOfTheBarOpensAtItsTurn) {
    QMenu* menu = f.AddMenu("&Go to");
    f.AddItem(menu, "&First", [] {});
    Press('g');
    EXPECT_EQ(acted, (std::vector<std::string>{"go"}));
    EXPECT_FALSE(menu->isVisible());
    Press('g');
    EXPECT_TRUE(WaitFor([&] { return menu->isVisible(); }));
    menu->close();
}

// ---- Qt dialogs -------------------------------------------------------------

TEST(QtDialogs, FileFilterInQtSyntax) {
    struct Case {
        const char* in;
        const char* out;
    };
    for (Case c : {Case{"Data files (*.dat)|*.dat|All files (*.*)|*.*",
                        "Data files (*.dat);;All files (*)"},
                   Case{"Example files|*.dat", "Example files (*.dat)"},
                   Case{"Text (*.txt;*.dat)|*.txt;*.dat", "Text (*.txt *.dat)"},
                   Case{"", ""}}) {
        EXPECT_EQ(tk::QtFileFilter(c.in).toStdString(), c.out) << c.in;
    }
}

TEST(QtDialogs, DefaultExtensionOnlyForANameWithout) {
    struct Case {
        const char* path;
        const char* ext;
        const char* out;
    };
    for (Case c : {Case{"/tmp/sets/mine", "dat", "/tmp/sets/mine.dat"},
                   Case{"/tmp/sets/mine.txt", "dat", "/tmp/sets/mine.txt"},
                   Case{"/tmp/my.sets/mine", ".dat", "/tmp/my.sets/mine.dat"},
                   Case{"mine", "", "mine"}}) {
        EXPECT_EQ(tk::WithDefaultExtension(c.path, c.ext), c.out) << c.path;
    }
}

// Runs `act` on the first modal dialog that appears (so no test waits on it).
void OnModal(std::function<void(QWidget*)> act) {
    auto* timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, act] {
        if (QWidget* w = QApplication::activeModalWidget()) {
            timer->stop();
            timer->deleteLater();
            act(w);
        }
    });
    timer->start();
}

TEST(QtDialogs, MessageBoxButtonsDefaultsAndAnswers) {
    tk::QtDialogs qt;
    struct Case {
        int buttons;
        QMessageBox::StandardButton expectDefault, press;
        int answer;
        QMessageBox::Icon icon;
    };
    for (Case c : {Case{tk::vbYesNo | tk::vbQuestion, QMessageBox::Yes, QMessageBox::No, tk::vbNo,
                        QMessageBox::Question},
                   Case{tk::vbYesNoCancel | tk::vbCritical | tk::vbDefaultButton3,
                        QMessageBox::Cancel, QMessageBox::Yes, tk::vbYes, QMessageBox::Critical},
                   Case{tk::vbOKCancel | tk::vbExclamation | tk::vbDefaultButton2,
                        QMessageBox::Cancel, QMessageBox::Ok, tk::vbOK, QMessageBox::Warning},
                   Case{tk::vbRetryCancel, QMessageBox::Retry, QMessageBox::Retry, tk::vbRetry,
                        QMessageBox::NoIcon}}) {
        QString title, text;
        QMessageBox::StandardButton def = QMessageBox::NoButton;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        OnModal([&](QWidget* w) {
            auto* box = qobject_cast<QMessageBox*>(w);
            if (!box) {
                w->close();
                return;
            }
            title = box->windowTitle();
            text = box->text();
            icon = box->icon();
            def = box->standardButton(box->defaultButton());
            box->button(c.press)->click();
        });
        EXPECT_EQ(qt.MsgBox("Proceed anyhow?", c.buttons, "Print Setup"), c.answer);
        EXPECT_EQ(title, "Print Setup");
        EXPECT_EQ(text, "Proceed anyhow?");
        EXPECT_EQ(def, c.expectDefault) << c.buttons;
        EXPECT_EQ(icon, c.icon);
    }
}

// ---- repaints at the display's pace -------------------------------------------

// A label and a picture in one window, counting their paints and what the
// label showed; `turn` tells paints of one turn of the event loop apart.
struct PacedWindow {
    struct CountingLabel : tk::Label {
        using tk::Label::Label;
        int paints = 0;
        QString shown;
        int* turn = nullptr;
        std::vector<int> turns;
        void paintEvent(QPaintEvent* e) override {
            ++paints;
            shown = text();
            turns.push_back(*turn);
            tk::Label::paintEvent(e);
        }
    };
    struct CountingPicture : tk::Picture {
        int paints = 0;
        int* turn = nullptr;
        std::vector<int> turns;
        void paintEvent(QPaintEvent* e) override {
            ++paints;
            turns.push_back(*turn);
            tk::Picture::paintEvent(e);
        }
    };

    tk::Form form;
    CountingLabel* label;
    CountingPicture* picture;
    int turn = 0;

    PacedWindow() {
        label = new CountingLabel("0.000", form.Client());
        label->setStyleSheet("background: #ffff80;");
        tk::Place(label, 10, 10, 80, 20);
        picture = new CountingPicture;
        picture->setParent(form.Client());
        tk::Place(picture, 10, 40, 200, 100);
        label->turn = picture->turn = &turn;
        form.resize(240, 200);
        form.show();
        EXPECT_TRUE(WaitFor([&] { return label->paints > 0 && picture->paints > 0; }));
        Settle();
    }
    // Events run until nothing waits, and the counts back to none.
    void Settle() {
        WaitFor([] { return false; }, 60);
        label->paints = picture->paints = 0;
        label->turns.clear();
        picture->turns.clear();
    }
    // Repaints of the window: the turns in which anything was painted.
    int Repaints() const {
        std::vector<int> all = label->turns;
        all.insert(all.end(), picture->turns.begin(), picture->turns.end());
        std::sort(all.begin(), all.end());
        return int(std::unique(all.begin(), all.end()) - all.begin());
    }
};

// A caption set many times within one frame, its pending events run after
// each, is one repaint showing the last; the text reads back at once.
TEST(FormRepaint, ACaptionSetManyTimesInAFrameIsPaintedOnceWithTheLast) {
    PacedWindow w;
    w.label->SetCaption("start");
    ASSERT_TRUE(WaitFor([&] { return w.label->shown == "start"; }));
    QElapsedTimer t;
    t.start();
    w.label->paints = 0;
    for (int i = 1; i <= 8; ++i) {
        w.label->SetCaption(std::to_string(i));
        EXPECT_EQ(w.label->text().toStdString(), std::to_string(i));
        EXPECT_EQ(w.label->Caption(), std::to_string(i));
        QApplication::processEvents();
    }
    const qint64 spent = t.elapsed();
    ASSERT_TRUE(WaitFor([&] { return w.label->shown == "8"; }));
    EXPECT_LE(w.label->paints, 1 + spent / 16);
}

// A tick on every turn of the event loop (caption and picture changed, its
// pending events run) repaints the window at most once a frame (16 ms), the
// picture in the same repaints as the label, and the last caption is shown
// once the ticks stop.
TEST(FormRepaint, TicksOnEveryTurnRepaintOncePerFrameAndShowTheLast) {
    PacedWindow w;
    QElapsedTimer t;
    t.start();
    int ticks = 0;
    while (t.elapsed() < 300) {
        ++ticks;
        w.turn = ticks;
        w.label->SetCaption(tk::Format(ticks / 1000.0, "#0.000"));
        w.picture->PSet(ticks % 200, 50, tk::Color(ticks) & 0xFFFFFF);
        QApplication::processEvents();
    }
    const qint64 spent = t.elapsed();
    EXPECT_GT(ticks, 4 * w.Repaints());
    EXPECT_LE(w.Repaints(), spent / 16 + 2);
    EXPECT_GE(w.label->paints, 2);
    EXPECT_GE(w.picture->paints, 2);
    EXPECT_LE(w.Repaints(), w.label->paints + 1);  // the picture's paints are the label's
    const QString last = w.label->text();
    EXPECT_EQ(last.toStdString(), tk::Format(ticks / 1000.0, "#0.000"));
    ASSERT_TRUE(WaitFor([&] { return w.label->shown == last; }, 1000));
    ASSERT_TRUE(WaitFor([&] { return w.picture->turns.back() == ticks; }, 1000));
}

// A message box shown right after a change finds the window painted with it,
// though its frame has not ended yet.
TEST(FormRepaint, AMessageBoxFindsTheLastCaptionPainted) {
    PacedWindow w;
    w.label->SetCaption("1.000");
    ASSERT_TRUE(WaitFor([&] { return w.label->shown == "1.000"; }));
    w.label->SetCaption("1.001");  // within the frame of the repaint just done
    EXPECT_EQ(w.label->shown, "1.000");

    // What the label showed when the box itself was shown.
    struct OnShow : QObject {
        PacedWindow* w;
        QString seen = "none";
        bool eventFilter(QObject* o, QEvent* e) override {
            if (e->type() == QEvent::Show && qobject_cast<QMessageBox*>(o)) seen = w->label->shown;
            return false;
        }
    } onShow;
    onShow.w = &w;
    qApp->installEventFilter(&onShow);
    OnModal([](QWidget* box) { box->close(); });
    tk::QtDialogs qt;
    qt.MsgBox("Landed.", tk::vbOKOnly, "Ballistic");
    qApp->removeEventFilter(&onShow);
    EXPECT_EQ(onShow.seen, "1.001");

    // And so does anything else that shows the waiting changes at once.
    w.label->SetCaption("1.002");
    w.picture->PSet(5, 5, 0x00FF00);
    const int paints = w.picture->paints;
    tk::ShowPendingRepaints();
    EXPECT_EQ(w.label->shown, "1.002");
    EXPECT_GT(w.picture->paints, paints);
}

// PaintNow puts a change on the screen before a step that lets no events
// run: in a window just shown again, and within the frame of a repaint.
TEST(FormRepaint, PaintNowShowsTheChangeAtOnce) {
    PacedWindow w;
    for (const bool reshown : {true, false}) {
        SCOPED_TRACE(reshown ? "shown again" : "within the frame");
        const std::string before = reshown ? "2.000" : "3.000";
        const std::string after = reshown ? "2.001" : "3.001";
        w.label->SetCaption(before);
        ASSERT_TRUE(WaitFor([&] { return w.label->shown.toStdString() == before; }));
        if (reshown) {
            w.form.hide();
            QCoreApplication::processEvents();
            w.form.show();
        }
        w.label->SetCaption(after);
        w.form.PaintNow();
        EXPECT_EQ(w.label->shown.toStdString(), after);
    }
}

TEST(QtDialogs, InputBoxGivesTheTextOrEmptyOnCancel) {
    tk::QtDialogs qt;
    QString prompt;
    OnModal([&](QWidget* w) {
        auto* dlg = qobject_cast<QInputDialog*>(w);
        if (!dlg) {
            w->close();
            return;
        }
        prompt = dlg->labelText();
        EXPECT_EQ(dlg->textValue(), "New Example");
        dlg->setTextValue("Trojan");
        dlg->accept();
    });
    EXPECT_EQ(qt.InputBox("Name:", "Examples", "New Example"), "Trojan");
    EXPECT_EQ(prompt, "Name:");
    OnModal([](QWidget* w) { static_cast<QDialog*>(w)->reject(); });
    EXPECT_EQ(qt.InputBox("Name:", "Examples", "New Example"), "");
}

// An input box wraps a long prompt within the screen's width and is never
// narrower than its title.
TEST(QtDialogs, InputBoxFitsTheScreenAndItsTitle) {
    tk::QtDialogs qt;
    const QRect area = Available();
    const QString longPrompt =
        QString("Type in the box below a name for the new example; it is added at the end of the "
                "list, and the present values of every parameter and option are stored with it. ")
            .repeated(3);
    struct Case {
        QString prompt, title;
    };
    for (const Case& c : {Case{longPrompt, "Create New Example"},
                          Case{"Name:", "Write data to ASCII file: the name of the file"}}) {
        SCOPED_TRACE(c.title.toStdString());
        QRect frame, ok;
        int titleWidth = 0;
        bool wraps = false;
        OnModal([&](QWidget* w) {
            auto* dlg = qobject_cast<QInputDialog*>(w);
            if (!dlg) {
                w->close();
                return;
            }
            frame = dlg->frameGeometry();
            titleWidth = dlg->fontMetrics().horizontalAdvance(dlg->windowTitle());
            for (QPushButton* b : dlg->findChildren<QPushButton*>())
                ok = ok.united(QRect(b->mapToGlobal(QPoint(0, 0)), b->size()));
            wraps = dlg->findChild<QLabel*>()->wordWrap();
            dlg->reject();
        });
        qt.InputBox(c.prompt.toStdString(), c.title.toStdString(), "");
        EXPECT_TRUE(area.contains(frame)) << frame.width() << " x " << frame.height();
        EXPECT_TRUE(area.contains(ok));
        EXPECT_GE(frame.width(), titleWidth);
        EXPECT_TRUE(wraps);
    }
}

TEST(QtPlatform, HooksBusyPointerCountedAndHelp) {
    QTemporaryDir dir;
    tk::InstallQtPlatform(dir.path().toStdString());
    tk::SetDialogs(nullptr);  // no real boxes in tests

    auto busy = [] {
        return QApplication::overrideCursor() &&
               QApplication::overrideCursor()->shape() == Qt::WaitCursor;
    };
    tk::SetBusyPointer(true);
    tk::SetBusyPointer(true);
    EXPECT_TRUE(busy());
    tk::SetBusyPointer(false);
    EXPECT_TRUE(busy());
    tk::SetBusyPointer(false);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    QApplication::setOverrideCursor(Qt::CrossCursor);  // someone else's
    tk::SetBusyPointer(false);                         // unbalanced: pops nothing
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::CrossCursor);
    QApplication::restoreOverrideCursor();

    tk::ShowHelpTopic(100);
    EXPECT_EQ(tk::LastHelpContext(), 100);
    tk::Hooks() = tk::PlatformHooks{};
}

// ---- help -------------------------------------------------------------------

void WriteFile(const QString& path, const QString& text) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text.toUtf8());
}

TEST(Help, OneViewerShowsTopicsAndTheContentsForAMissingTopic) {
    QTemporaryDir dir;
    WriteFile(dir.filePath("index.html"),
              "<html><head><title>Contents</title></head><body><p>List</p></body></html>");
    WriteFile(dir.filePath("topic_5.html"),
              "<html><head><title>Five</title></head><body><p>5</p></body></html>");
    tk::SetHelpDir(dir.path().toStdString());

    tk::OpenHelp(5);
    EXPECT_EQ(tk::LastHelpContext(), 5);
    tk::HelpViewer* viewer = tk::CurrentHelpViewer();
    ASSERT_NE(viewer, nullptr);
    EXPECT_TRUE(viewer->isVisible());
    EXPECT_EQ(viewer->windowTitle(), "Orvanta Help");
    EXPECT_EQ(viewer->TopicTitle(), "Five");

    tk::OpenHelp(77);
    EXPECT_EQ(tk::LastHelpContext(), 77);
    EXPECT_EQ(tk::CurrentHelpViewer(), viewer);
    EXPECT_EQ(viewer->TopicTitle(), "Contents");
    const QString shown = viewer->Browser()->toPlainText();
    EXPECT_TRUE(shown.contains("topic 77 is missing")) << shown.toStdString();
    EXPECT_TRUE(shown.contains("List"));

    tk::OpenHelp(0);
    EXPECT_EQ(viewer->TopicTitle(), "Contents");
    EXPECT_FALSE(viewer->Browser()->toPlainText().contains("missing"));
}

TEST(Help, TheSuitesHelpFileHasItsTopicsAndNoBrokenLinks) {
    const QDir dir(SourceHelpDir());
    ASSERT_TRUE(dir.exists("index.html")) << dir.path().toStdString();
    tk::SetHelpDir(dir.path().toStdString());
    struct Topic {
        int context;
        const char* title;
    };
    for (Topic t : {Topic{0, "Orvanta Help: Contents"}, Topic{100, "How to use the programs"},
                    Topic{88, "Twinsun: a planet in the field of a binary star"}}) {
        tk::OpenHelp(t.context);
        EXPECT_EQ(tk::LastHelpContext(), t.context);
        EXPECT_EQ(tk::CurrentHelpViewer()->TopicTitle(), t.title);
    }

    // Every link leads to a page of the folder and, with a #, to an anchor in it.
    static const QRegularExpression href(QStringLiteral("href=\"([^\"]*)\""));
    for (const QString& name : dir.entryList({"*.html"})) {
        QFile f(dir.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QString html = QString::fromUtf8(f.readAll());
        EXPECT_FALSE(html.contains("http:") || html.contains("https:") || html.contains("src="))
            << name.toStdString() << " uses an external resource";
        for (auto it = href.globalMatch(html); it.hasNext();) {
            const QString link = it.next().captured(1);
            const QString file = link.section('#', 0, 0).isEmpty() ? name : link.section('#', 0, 0);
            const QString anchor = link.section('#', 1);
            ASSERT_TRUE(dir.exists(file)) << name.toStdString() << ": " << link.toStdString();
            if (anchor.isEmpty()) continue;
            QFile target(dir.filePath(file));
            ASSERT_TRUE(target.open(QIODevice::ReadOnly));
            EXPECT_TRUE(QString::fromUtf8(target.readAll()).contains("name=\"" + anchor + "\""))
                << name.toStdString() << ": " << link.toStdString();
        }
    }
}

// "How To" speaks of the suite: it links every program's own page and covers
// each kind of program, not one program taken as the example.
TEST(Help, HowToIsTheSuitesPageOnUsingThePrograms) {
    QFile f(QDir(SourceHelpDir()).filePath("topic_100.html"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(f.readAll());
    for (const char* page : {"topic_88.html", "topic_8.html", "topic_9.html", "topic_5.html",
                             "topic_7.html"})
        EXPECT_TRUE(html.contains(QString("href=\"%1\"").arg(page))) << page;
    for (const char* section : {"kinds", "window", "views", "single", "examples", "print", "file"})
        EXPECT_TRUE(html.contains(QString("name=\"%1\"").arg(section))) << section;
    EXPECT_FALSE(html.contains("with Twinsun as the example"));
}

// Every program of the suite is named, linked to its own page and, when it
// runs in one window, described in a part of its own.
TEST(Help, HowToCoversEveryProgram) {
    QFile f(QDir(SourceHelpDir()).filePath("topic_100.html"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(f.readAll());
    struct Program {
        const char* name;
        const char* page;
        const char* part;  // its part of the page; null: the views' part
    };
    const Program programs[] = {
        {"Twinsun", "topic_88.html", nullptr},   {"Moonpair", "topic_8.html", nullptr},
        {"Multiorb", "topic_9.html", nullptr},   {"Ballistic", "topic_5.html", "ballistic"},
        {"Thrustlab", "topic_10.html", "thrustlab"}, {"Binstar", "topic_7.html", "binstar"},
        {"Velcurve", "topic_4.html", "velcurve"}, {"Ellipselaw", "topic_1.html", "ellipselaw"},
        {"Oblatorb", "topic_6.html", "oblatorb"}, {"Arealaw", "topic_2.html", "arealaw"},
        {"Periodlaw", "topic_3.html", "periodlaw"},
    };
    for (const Program& p : programs) {
        SCOPED_TRACE(p.name);
        EXPECT_TRUE(html.contains(QString("<a href=\"%1\">%2</a>").arg(p.page, p.name)));
        const QString part = QString(p.part ? p.part : "views");
        const qsizetype at = html.indexOf(QString("name=\"%1\"").arg(part));
        if (at < 0) {
            ADD_FAILURE() << "no part named " << part.toStdString();
            continue;
        }
        const qsizetype end = html.indexOf(QRegularExpression("<h[23] "), at);
        EXPECT_TRUE(html.mid(at, end < 0 ? -1 : end - at).contains(p.name));
    }
}

}  // namespace
