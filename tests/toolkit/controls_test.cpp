#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QThread>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/events.h"
#include "toolkit/Controls.h"
#include "toolkit/platform.h"

namespace {

using testsupport::WaitFor;

// Lets the event loop run for a while (deferred handlers, timers).
void Spin(int ms) {
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::msleep(1);
    }
}

void Key(QWidget* w, int key, const QString& text = {}) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(w, &release);
}

void Type(QWidget* w, const QString& s) {
    for (QChar c : s) Key(w, c.toUpper().unicode(), QString(c));
}

// A shown, active window of 300 x 100.
class ShownWindow : public ::testing::Test {
protected:
    void Show() {
        win.resize(300, 100);
        win.show();
        win.activateWindow();
        ASSERT_TRUE(WaitFor([&] { return win.isActiveWindow(); }));
    }
    QWidget win;
};

// A shown, active window holding two text boxes.
class TextBoxes : public ShownWindow {
protected:
    void SetUp() override {
        a = new tk::TextBox(&win);
        b = new tk::TextBox(&win);
        tk::Place(a, 10, 10, 100, 24);
        tk::Place(b, 10, 50, 100, 24);
        Show();
    }
    void Focus(QWidget* w) {
        w->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(WaitFor([&] { return w->hasFocus(); }));
    }
    tk::TextBox* a = nullptr;
    tk::TextBox* b = nullptr;
};

TEST_F(TextBoxes, KeyPressSeesCharactersOnlyAndCanDropOrReplaceThem) {
    std::vector<int> seen;
    a->KeyPress = [&](int& key) {
        seen.push_back(key);
        if (key == 'x') key = 0;          // dropped
        if (key == 'a') key = 'b';        // replaced
    };
    Focus(a);
    Type(a, "1x2a");
    EXPECT_EQ(a->Text(), "12b");
    Key(a, Qt::Key_Backspace, QString(QChar(8)));
    EXPECT_EQ(a->Text(), "12");
    Key(a, Qt::Key_Return, QString(QChar(13)));
    EXPECT_EQ((std::vector<int>{'1', 'x', '2', 'a', 8, 13}), seen);

    // Keys that are not characters pass by KeyPress and still act.
    seen.clear();
    Key(a, Qt::Key_Home);
    EXPECT_EQ(a->SelStart(), 0);
    Key(a, Qt::Key_Delete);
    Key(a, Qt::Key_Right);
    EXPECT_EQ(a->Text(), "2");
    EXPECT_EQ(a->SelStart(), 1);
    EXPECT_TRUE(seen.empty());
}

TEST_F(TextBoxes, ChangeTellsTypedFromProgramAndAllowsUndoFromInside) {
    std::vector<bool> changes;
    std::string stored = "1.5";
    a->SetText(stored);
    // The numeric boxes' pattern: a typed change beyond 4 characters is undone
    // from inside Change and the caret goes one place left.
    a->Change = [&](bool typed) {
        changes.push_back(typed);
        if (!typed) return;
        if (a->Text().size() > 4) {
            const int caret = a->SelStart();
            a->SetText(stored);
            if (caret > 0) a->setCursorPosition(caret - 1);
        } else {
            stored = a->Text();
        }
    };
    Focus(a);
    a->setCursorPosition(3);
    Type(a, "2");
    EXPECT_EQ(a->Text(), "1.52");
    EXPECT_EQ(changes, (std::vector<bool>{true}));

    a->setCursorPosition(1);
    Type(a, "7");  // "17.52" is too long: undone
    EXPECT_EQ(a->Text(), "1.52");
    EXPECT_EQ(a->SelStart(), 1);
    EXPECT_EQ(changes, (std::vector<bool>{true, true, false}));

    changes.clear();
    a->SetText("9");
    a->SetText("9");  // the same text still runs Change
    EXPECT_EQ(changes, (std::vector<bool>{false, false}));
    EXPECT_EQ(a->SelStart(), 0);

    a->SetText("abcdef");
    a->setSelection(1, 3);
    EXPECT_EQ(a->SelStart(), 1);
    EXPECT_EQ(a->SelLength(), 3);
    a->setSelection(4, -2);  // selected backwards: the start is still the left end
    EXPECT_EQ(a->SelStart(), 2);
    EXPECT_EQ(a->SelLength(), 2);
}

TEST_F(TextBoxes, LostFocusRunsAfterTheFocusMoved) {
    int runs = 0, gotA = 0;
    QWidget* focusAtRun = nullptr;
    a->GotFocus = [&] { ++gotA; };
    a->LostFocus = [&] {
        ++runs;
        focusAtRun = QApplication::focusWidget();
    };
    Focus(b);
    Focus(a);
    EXPECT_EQ(gotA, 1);
    b->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(runs, 0) << "LostFocus must not run inside the focus-out";
    // Back and forth again before the loop runs: still one pending LostFocus.
    a->setFocus(Qt::TabFocusReason);
    b->setFocus(Qt::TabFocusReason);
    Spin(50);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(focusAtRun, b);
}

TEST_F(TextBoxes, ValidationThatPutsTheFocusBackDoesNotLoop) {
    tk::ScopedDialogs dlg;
    int runsA = 0, runsB = 0;
    // Both boxes complain and take the focus back: without a guard the two
    // handlers would pass the focus to and fro for ever.
    a->LostFocus = [&] {
        ++runsA;
        tk::MsgBox("A is wrong", tk::vbExclamation, "A");
        a->SetFocus();
    };
    b->LostFocus = [&] {
        ++runsB;
        tk::MsgBox("B is wrong", tk::vbExclamation, "B");
        b->SetFocus();
    };
    Focus(a);
    b->setFocus(Qt::TabFocusReason);
    Spin(100);
    EXPECT_EQ(runsA, 1);
    EXPECT_EQ(runsB, 0);
    EXPECT_TRUE(a->hasFocus());
    ASSERT_EQ(dlg.dialogs.shown().size(), 1u);
    EXPECT_EQ(dlg.dialogs.shown()[0].prompt, "A is wrong");

    // The guard is over: leaving A again checks it again.
    b->setFocus(Qt::TabFocusReason);
    Spin(100);
    EXPECT_EQ(runsA, 2);
    EXPECT_EQ(runsB, 0);
    EXPECT_TRUE(a->hasFocus());
}

// The ways a text reaches a box without its keys: the keyboard's paste, the
// context menu's Paste, a drop.
enum class PasteRoute { Keys, Menu, Drop };

void PasteBy(PasteRoute route, tk::TextBox* box, const QString& text) {
    QGuiApplication::clipboard()->setText(text);
    switch (route) {
    case PasteRoute::Keys: {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier, "\x16");
        QApplication::sendEvent(box, &press);
        break;
    }
    case PasteRoute::Menu: {
        QContextMenuEvent ev(QContextMenuEvent::Mouse, QPoint(5, 5), box->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(box, &ev);
        QMenu* menu = nullptr;
        ASSERT_TRUE(WaitFor([&] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* m = qobject_cast<QMenu*>(w); m && m->isVisible()) menu = m;
            return menu != nullptr;
        }));
        QAction* paste = nullptr;
        for (QAction* a : menu->actions())
            if (a->text().startsWith("&Paste")) paste = a;
        ASSERT_NE(paste, nullptr);
        paste->trigger();
        menu->close();
        break;
    }
    case PasteRoute::Drop: {
        QMimeData data;
        data.setText(text);
        const QPoint at(box->width() - 2, 5);
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(box, &enter);
        QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton,
                        Qt::NoModifier);
        QApplication::sendEvent(box, &drop);
        break;
    }
    }
}

TEST_F(TextBoxes, APasteGoesThroughKeyPressWholeOrNotAtAll) {
    // A number box: digits and one decimal point, as the programs' filter.
    std::vector<bool> changes;
    a->KeyPress = [&](int& key) {
        const bool hasPoint = a->Text().find('.') != std::string::npos;
        if (!((key >= '0' && key <= '9') || (key == '.' && !hasPoint))) key = 0;
    };
    a->Change = [&](bool typed) { changes.push_back(typed); };
    struct Case {
        const char *before, *pasted, *after;
    };
    const Case cases[] = {
        {"", "0.5", "0.5"},
        {"", "-1", ""},            // a minus no key gets past
        {"", "-0.5", ""},
        {"3.", "1.2", "3."},       // the box's sign and a second one
        {"3.", "25", "3.25"},
        {"", "1e-3", ""},
        {"", "0.5\n", ""},         // a line break is a key, not text
        {"1", "2 ", "1"},
    };
    for (const PasteRoute route : {PasteRoute::Keys, PasteRoute::Menu, PasteRoute::Drop}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string("route ") + std::to_string(int(route)) + ", " + c.pasted);
            a->SetText(c.before);
            a->setCursorPosition(a->text().size());
            Focus(a);
            changes.clear();
            PasteBy(route, a, c.pasted);
            EXPECT_EQ(a->Text(), c.after);
            // What goes in goes in as one typed change.
            EXPECT_EQ(changes, std::string(c.before) == c.after ? std::vector<bool>{}
                                                                : std::vector<bool>{true});
        }
    }
    // The filter sees the selection the paste replaces: "9.9" selected whole
    // leaves no decimal point behind.
    a->SetText("9.9");
    a->selectAll();
    a->Paste("1.5");
    EXPECT_EQ(a->Text(), "1.5");
    // A box without a filter takes any text.
    b->SetText("");
    b->Paste("-x");
    EXPECT_EQ(b->Text(), "-x");
}

TEST_F(TextBoxes, ACommandChecksTheBoxBeingEditedFirst) {
    tk::ScopedDialogs dlg;
    auto* go = new tk::CommandButton("Go", &win);
    tk::Place(go, 150, 10, 80, 24);
    go->show();
    go->ChecksBoxes = true;
    int clicks = 0, checks = 0;
    go->Click = [&] { ++clicks; };
    // The box refuses a value above 1 and takes the focus back.
    a->LostFocus = [&] {
        ++checks;
        if (std::stod(a->Text()) > 1) {
            tk::MsgBox("Too large", tk::vbExclamation, "A");
            a->SetText("1");
            a->SetFocus();
        }
    };
    struct Case {
        const char* name;
        const char* text;
        bool left;  // the focus moved to the button before the click
        int clicks;
    };
    const Case cases[] = {
        {"refused, box holds the focus", "5", false, 0},
        {"refused, box just left", "5", true, 0},
        {"taken, box holds the focus", "0.5", false, 1},
        {"taken, box just left", "0.5", true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clicks = checks = 0;
        dlg.dialogs.clear();
        Focus(a);
        a->SetText(c.text);
        // Leaving the box defers its LostFocus: the click comes first.
        if (c.left) go->setFocus(Qt::MouseFocusReason);
        go->click();
        EXPECT_EQ(clicks, c.clicks);
        EXPECT_EQ(checks, 1);
        EXPECT_EQ(dlg.dialogs.shown().size(), c.clicks ? 0u : 1u);
        // The deferred LostFocus has run already: not a second time.
        Spin(50);
        EXPECT_EQ(checks, 1);
        EXPECT_EQ(clicks, c.clicks);
    }
    // Without a box due for its check the click goes straight on, and a
    // button that uses no value never checks.
    clicks = checks = 0;
    Focus(b);
    go->click();
    EXPECT_EQ(clicks, 1);
    go->ChecksBoxes = false;
    Focus(a);
    a->SetText("5");
    go->click();
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(checks, 0);
}

// ---- ScrollBar --------------------------------------------------------------

// A shown, active window holding a text box and a scroll bar.
class BoxAndBar : public ShownWindow {
protected:
    void SetUp() override {
        box = new tk::TextBox(&win);
        bar = new tk::ScrollBar(&win);
        tk::Place(box, 10, 10, 100, 24);
        tk::Place(bar, 10, 50, 200, 20);
        Show();
        box->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(WaitFor([&] { return box->hasFocus(); }));
        Spin(20);
    }
    tk::TextBox* box = nullptr;
    tk::ScrollBar* bar = nullptr;
    std::vector<std::string> events;
};

TEST_F(BoxAndBar, BarGetsFocusEventsAfterTheBoxsLostFocus) {
    box->LostFocus = [&] { events.push_back("box lost"); };
    bar->GotFocus = [&] {
        events.push_back("bar got");
        EXPECT_TRUE(bar->hasFocus());
    };
    bar->LostFocus = [&] {
        events.push_back("bar lost");
        EXPECT_TRUE(box->hasFocus()) << "LostFocus runs after the focus moved";
    };
    bar->bar()->setFocus(Qt::MouseFocusReason);  // a click on the bar
    EXPECT_TRUE(events.empty()) << "both run deferred";
    Spin(50);
    EXPECT_EQ(events, (std::vector<std::string>{"box lost", "bar got"}));

    box->SetFocus();
    Spin(50);
    EXPECT_EQ(events.back(), "bar lost");
    EXPECT_EQ(events.size(), 3u);

    // SetFocus hands the focus to the bar itself.
    bar->SetFocus();
    EXPECT_TRUE(bar->hasFocus());
    EXPECT_TRUE(bar->bar()->hasFocus());
}

TEST_F(BoxAndBar, BarLeftAloneWhenTheBoxTakesTheFocusBack) {
    tk::ScopedDialogs dlg;
    // The box warns and keeps the focus: the bar never had it, as the
    // program sees it.
    box->LostFocus = [&] {
        events.push_back("box lost");
        tk::MsgBox("wrong", tk::vbExclamation, "Box");
        box->SetFocus();
    };
    bar->GotFocus = [&] { events.push_back("bar got"); };
    bar->LostFocus = [&] { events.push_back("bar lost"); };
    bar->SetFocus();
    Spin(100);
    EXPECT_EQ(events, (std::vector<std::string>{"box lost"}));
    EXPECT_TRUE(box->hasFocus());

    // A bar that warns from its LostFocus and takes the focus back runs no
    // other LostFocus meanwhile; the focus put back is a GotFocus, as a box's.
    events.clear();
    box->LostFocus = [&] { events.push_back("box lost"); };
    bar->LostFocus = [&] {
        events.push_back("bar lost");
        tk::MsgBox("bar wrong", tk::vbExclamation, "Bar");
        bar->SetFocus();
    };
    bar->SetFocus();
    Spin(50);
    box->SetFocus();
    Spin(100);
    EXPECT_EQ(events,
              (std::vector<std::string>{"box lost", "bar got", "bar lost", "bar got"}));
    EXPECT_TRUE(bar->hasFocus());
    EXPECT_EQ(dlg.dialogs.shown().size(), 2u);
}

// A click on the bar while the box has the focus: the box's LostFocus runs
// first (here it puts the bar where its value says), then the click acts on
// the bar; a LostFocus that keeps the focus in the box cancels the click.
TEST_F(BoxAndBar, AClickOnTheBarActsAfterTheBoxsLostFocus) {
    bar->SetRange(0, 1000);
    bar->SetSmallChange(10);
    bar->SetValue(500);
    const QPoint leftArrow(3, bar->bar()->height() / 2);
    for (const bool refused : {false, true}) {
        SCOPED_TRACE(refused ? "the box refuses" : "the box accepts");
        tk::ScopedDialogs dlg;
        std::vector<std::string> events;
        box->LostFocus = [&] {
            events.push_back("box lost");
            if (refused) {
                tk::MsgBox("wrong", tk::vbExclamation, "Box");
                box->SetFocus();
            } else {
                bar->SetValue(120);
            }
        };
        bar->GotFocus = [&] { events.push_back("bar got"); };
        bar->Change = [&] { events.push_back("change " + std::to_string(bar->Value())); };
        box->SetFocus();
        Spin(20);
        bar->SetValue(500);
        events.clear();
        QTest::mouseClick(bar->bar(), Qt::LeftButton, {}, leftArrow);
        Spin(100);
        if (refused)
            EXPECT_EQ(events, (std::vector<std::string>{"box lost"}));
        else
            EXPECT_EQ(events,
                      (std::vector<std::string>{"box lost", "change 120", "bar got", "change 110"}));
        EXPECT_EQ(bar->Value(), refused ? 500 : 110);
        EXPECT_EQ(bar->bar()->hasFocus(), !refused);
        // A click on a bar that has the focus acts at once.
        if (refused) continue;
        events.clear();
        QTest::mouseClick(bar->bar(), Qt::LeftButton, {}, leftArrow);
        EXPECT_EQ(events, (std::vector<std::string>{"change 100"}));
    }
}

// A command that uses the values runs the bar's due LostFocus first, as a
// box's: the bar just left or holding the focus; a LostFocus that takes the
// focus back leaves the command unrun, and none runs a second time.
TEST_F(BoxAndBar, ACommandChecksTheBarFirst) {
    tk::ScopedDialogs dlg;
    auto* go = new tk::CommandButton("Go", &win);
    tk::Place(go, 150, 10, 80, 24);
    go->show();
    go->ChecksBoxes = true;
    int clicks = 0, checks = 0;
    bool refuse = false;
    go->Click = [&] { ++clicks; };
    bar->LostFocus = [&] {
        ++checks;
        if (!refuse) return;
        tk::MsgBox("Too low", tk::vbExclamation, "Bar");
        bar->SetFocus();
    };
    struct Case {
        const char* name;
        bool refused;
        bool left;  // the focus moved to the button before the click
    };
    const Case cases[] = {
        {"refused, bar holds the focus", true, false},
        {"refused, bar just left", true, true},
        {"taken, bar holds the focus", false, false},
        {"taken, bar just left", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        refuse = c.refused;
        bar->SetFocus();
        ASSERT_TRUE(WaitFor([&] { return bar->hasFocus(); }));
        Spin(20);
        clicks = checks = 0;
        dlg.dialogs.clear();
        if (c.left) go->setFocus(Qt::MouseFocusReason);
        go->click();
        EXPECT_EQ(clicks, c.refused ? 0 : 1);
        EXPECT_EQ(checks, 1);
        EXPECT_EQ(dlg.dialogs.shown().size(), c.refused ? 1u : 0u);
        Spin(50);
        EXPECT_EQ(checks, 1);
        if (c.refused) {
            EXPECT_TRUE(bar->hasFocus());
        }
    }
}

TEST_F(BoxAndBar, KeysMoveTheFocusedBarTheirWay) {
    struct Case {
        int min, max;
        Qt::Key key;
        int value;
    };
    const Case cases[] = {
        {0, 1000, Qt::Key_Right, 510},    {0, 1000, Qt::Key_Left, 490},
        {0, 1000, Qt::Key_Down, 510},     {0, 1000, Qt::Key_Up, 490},
        {0, 1000, Qt::Key_PageDown, 600}, {0, 1000, Qt::Key_PageUp, 400},
        {0, 1000, Qt::Key_End, 1000},     {0, 1000, Qt::Key_Home, 0},
        {1000, 0, Qt::Key_Right, 490},    {1000, 0, Qt::Key_Left, 510},
    };
    int changes = 0;
    bar->Change = [&] { ++changes; };
    bar->SetFocus();
    ASSERT_TRUE(WaitFor([&] { return bar->hasFocus(); }));
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.min) + ".." + std::to_string(c.max) + " key " +
                     std::to_string(c.key));
        bar->SetRange(c.min, c.max);
        bar->SetSmallChange(10);
        bar->SetLargeChange(100);
        bar->SetValue(500);
        changes = 0;
        QTest::keyClick(bar->bar(), c.key);
        EXPECT_EQ(bar->Value(), c.value);
        EXPECT_EQ(changes, 1);
    }
}

TEST(ScrollBar, MinAboveMaxMirrorsTheQtBar) {
    struct Case {
        int min, max, value, qtValue;
    };
    for (Case c : {Case{0, 100, 30, 30}, Case{100, 0, 30, 70}, Case{-18000, 18000, 9000, 9000},
                   Case{18000, -18000, 9000, -9000}, Case{50, 10, 50, 10}}) {
        tk::ScrollBar s;
        s.SetRange(c.min, c.max);
        s.SetValue(c.value);
        EXPECT_EQ(s.Value(), c.value);
        EXPECT_EQ(s.bar()->value(), c.qtValue) << c.min << ".." << c.max;
        EXPECT_EQ(s.bar()->minimum(), std::min(c.min, c.max));
        EXPECT_EQ(s.bar()->maximum(), std::max(c.min, c.max));
    }
}

TEST(ScrollBar, ClampsAndRunsChangeOnlyWhenTheValueChanges) {
    tk::ScrollBar s;
    int changes = 0;
    s.Change = [&] { ++changes; };
    s.SetRange(100, 0);
    EXPECT_EQ(changes, 0);  // 0 is inside the range
    s.SetValue(500);
    EXPECT_EQ(s.Value(), 100);
    EXPECT_EQ(changes, 1);
    s.SetValue(100);
    EXPECT_EQ(changes, 1);
    s.SetMin(60);  // the value leaves the range: clamped, with Change
    EXPECT_EQ(s.Value(), 60);
    EXPECT_EQ(changes, 2);
    s.SetMax(10);
    EXPECT_EQ(s.Value(), 60);
    EXPECT_EQ(changes, 2);
}

TEST(ScrollBar, UserActionsWithMinAboveMax) {
    tk::ScrollBar s;
    s.SetRange(1000, 0);
    s.SetSmallChange(10);
    s.SetLargeChange(100);
    s.SetValue(500);
    int changes = 0, scrolls = 0;
    s.Change = [&] { ++changes; };
    s.Scroll = [&] { ++scrolls; };

    // The right arrow moves towards Max, which is the smaller value here.
    s.bar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(s.Value(), 490);
    s.bar()->triggerAction(QAbstractSlider::SliderPageStepSub);
    EXPECT_EQ(s.Value(), 590);
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(scrolls, 0);

    // Dragging: Scroll while the thumb moves, one Change at the release.
    s.bar()->setSliderDown(true);
    s.bar()->setSliderPosition(300);
    EXPECT_EQ(s.Value(), 700);
    s.bar()->setSliderPosition(200);
    EXPECT_EQ(s.Value(), 800);
    EXPECT_EQ(scrolls, 2);
    EXPECT_EQ(changes, 2);
    s.bar()->setSliderDown(false);
    EXPECT_EQ(changes, 3);
    EXPECT_EQ(s.Value(), 800);
}

// ---- buttons, lists, spin, timer -------------------------------------------

TEST(Buttons, OptionsAreExclusiveAndClickWhenSet) {
    QWidget parent;
    tk::OptionButton o1("one", &parent), o2("two", &parent), o3("three", &parent);
    std::vector<std::string> clicks;
    auto watch = [&](tk::OptionButton& o, const char* name) {
        o.Click = [&clicks, &o, name, &o1, &o2, &o3] {
            clicks.push_back(name);
            // The others are already off when the new one's Click runs.
            EXPECT_EQ(o1.Value() + o2.Value() + o3.Value(), 1);
            EXPECT_TRUE(o.Value());
        };
    };
    watch(o1, "1");
    watch(o2, "2");
    watch(o3, "3");
    o1.SetValue(true);
    o2.click();  // by the user
    o2.click();  // already set: no Click
    o3.SetValue(true);
    EXPECT_EQ(clicks, (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_FALSE(o1.Value());
    EXPECT_FALSE(o2.Value());
    o3.SetValue(false);  // the program may leave none set
    EXPECT_FALSE(o3.Value());
    o1.SetValue(true);
    EXPECT_TRUE(o1.Value());
    EXPECT_EQ(clicks.size(), 4u);
}

TEST(Buttons, CheckBoxClicksOnEveryChange) {
    tk::CheckBox c("check");
    int clicks = 0;
    c.Click = [&] { ++clicks; };
    c.SetValue(1);
    c.SetValue(1);
    EXPECT_EQ(c.Value(), 1);
    c.click();
    EXPECT_EQ(c.Value(), 0);
    EXPECT_EQ(clicks, 2);
}

TEST(Lists, ListIndexRunsClickButFillingTheListDoesNot) {
    tk::ListBox l;
    int clicks = 0;
    l.Click = [&] { ++clicks; };
    l.AddItem("a");
    l.AddItem("c");
    l.AddItem("b", 1);
    EXPECT_EQ(l.ListCount(), 3);
    EXPECT_EQ(l.List(1), "b");
    EXPECT_EQ(l.ListIndex(), -1);
    EXPECT_EQ(clicks, 0);
    l.SetListIndex(2);
    l.SetListIndex(2);
    EXPECT_EQ(l.ListIndex(), 2);
    EXPECT_EQ(clicks, 2);
    l.RemoveItem(2);
    EXPECT_EQ(l.ListIndex(), -1);
    l.Clear();
    EXPECT_EQ(l.ListCount(), 0);
    EXPECT_EQ(clicks, 2);

    tk::ComboBox c;
    int comboClicks = 0;
    c.Click = [&] { ++comboClicks; };
    c.AddItem("x");
    c.AddItem("y");
    EXPECT_EQ(c.ListIndex(), -1);
    c.SetListIndex(1);
    EXPECT_EQ(c.Text(), "y");
    EXPECT_EQ(comboClicks, 1);
}

TEST(SpinButton, ArrowsRunSpinUpAndSpinDown) {
    tk::SpinButton s;
    int up = 0, down = 0;
    s.SpinUp = [&] { ++up; };
    s.SpinDown = [&] { ++down; };
    const auto arrows = s.findChildren<QToolButton*>();
    ASSERT_EQ(arrows.size(), 2);
    for (QToolButton* b : arrows) b->click();
    arrows[0]->arrowType() == Qt::UpArrow ? arrows[0]->click() : arrows[1]->click();
    EXPECT_EQ(up, 2);
    EXPECT_EQ(down, 1);
}

TEST(Timer, TicksWhileEnabledWithAnInterval) {
    tk::Timer t;
    int ticks = 0;
    t.Tick = [&] { ++ticks; };
    t.SetEnabled(true);  // interval 0: no ticks
    Spin(40);
    EXPECT_EQ(ticks, 0);
    t.SetInterval(5);
    ASSERT_TRUE(WaitFor([&] { return ticks >= 3; }));
    t.SetEnabled(false);
    const int stopped = ticks;
    Spin(40);
    EXPECT_EQ(ticks, stopped);

    // A Tick that switches its timer off runs once.
    ticks = 0;
    t.Tick = [&] {
        ++ticks;
        t.SetEnabled(false);
    };
    t.SetEnabled(true);
    ASSERT_TRUE(WaitFor([&] { return ticks >= 1; }));
    Spin(40);
    EXPECT_EQ(ticks, 1);
}

}  // namespace
