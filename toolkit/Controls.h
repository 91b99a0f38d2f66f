// Controls with the design's events, on Qt widgets.
// Events are plain std::function members named as the design names them
// (KeyPress, Change, Click, LostFocus ...); a window assigns its handlers.
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace tk {

// Placement of a child control in pixels of its parent.
void Place(QWidget* w, int left, int top, int width, int height);
void SetToolTip(QWidget* w, const std::string& text);

// The deferred LostFocus of a control whose value a command uses (TextBox,
// ScrollBar), and the check such a command runs first.
class FocusChecked {
public:
    // Before a command uses the control's value: the LostFocus the control
    // is due (it was left and the deferred LostFocus has not run yet, or it
    // holds its window's focus) runs now, and not again later. False when
    // that LostFocus put the focus back in the control: the value was refused.
    bool CheckValue();

    std::function<void()> LostFocus;

protected:
    explicit FocusChecked(QWidget* control) : control_(control) {}
    ~FocusChecked() = default;
    // The control's focus-out: its LostFocus runs deferred.
    void FocusLeft(const QFocusEvent* e);
    // The control's SetFocus (a LostFocus that refuses puts the focus back).
    void FocusAsked() { focusAsked_ = true; }

private:
    QWidget* control_;
    bool pending_ = false;
    bool focusAsked_ = false;
};

// Text box. KeyPress runs before a typed character reaches the text: the
// handler sets key to 0 to drop it (key is the character's code, 8 for
// Backspace, 13 for Enter). Change runs for every change of the text, typed
// or assigned by the program (typed tells which). LostFocus runs deferred,
// after the focus has moved, never inside the focus-out itself; a message
// box shown from it and the focus put back do not start another LostFocus.
// A text pasted (keys, context menu, the middle button), dropped or sent by
// an input method goes through KeyPress as though typed at the caret, one
// character at a time (the box's text and selection as KeyPress sees them
// move on with it); it goes in whole, as one typed Change, when KeyPress
// lets every character pass unchanged, and not at all otherwise. A box
// without KeyPress takes them as a line edit does.
class TextBox : public QLineEdit, public FocusChecked {
    Q_OBJECT
public:
    explicit TextBox(QWidget* parent = nullptr);
    std::string Text() const;
    void SetText(const std::string& s);  // runs Change(false)
    int SelStart() const;
    int SelLength() const;
    void SetFocus();
    // A text put in at the caret as a paste is (see above).
    void Paste(const QString& text);

    std::function<void(int& key)> KeyPress;
    std::function<void(bool typed)> Change;
    std::function<void()> GotFocus;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;
    void dropEvent(QDropEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void inputMethodEvent(QInputMethodEvent* e) override;
private:
    // Whether KeyPress lets every character of a text pass unchanged.
    bool PassesKeyPress(const QString& text);
    struct Typed {
        QString text;
        int selStart = 0, selLength = 0;
    };
    std::optional<Typed> trial_;  // the text KeyPress sees while a paste is tried
    bool programChange_ = false;
};

// CheckValue of every text box and scroll bar in a window (or any widget);
// false at the first that refused its value.
bool CheckBoxes(QWidget* within);

// Multi-line text box: words wrap at the box's width, Enter starts a new line
// (the text holds "\n"), Tab moves the focus on. Text, Change, GotFocus and
// LostFocus as TextBox's.
class MultiLineTextBox : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit MultiLineTextBox(QWidget* parent = nullptr);
    std::string Text() const;
    void SetText(const std::string& s);  // runs Change(false)
    void SetFocus();

    std::function<void(bool typed)> Change;
    std::function<void()> GotFocus;
    std::function<void()> LostFocus;

protected:
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
private:
    bool programChange_ = false;
    bool inLostFocus_ = false;
};

// Horizontal scroll bar whose Min may exceed its Max (the value then grows
// to the left). Setting Value from the program runs Change, as dragging's
// end and clicks do; dragging runs Scroll while the thumb moves. GotFocus
// and LostFocus follow the text box's rules (a command's CheckBoxes runs the
// LostFocus the bar is due), and GotFocus too runs deferred, after the
// LostFocus of the control left for the bar (and not at all when that one
// took the focus back). A click that brings the focus acts on the bar after
// those two, and not when the focus went back.
class ScrollBar : public QWidget, public FocusChecked {
    Q_OBJECT
public:
    explicit ScrollBar(QWidget* parent = nullptr);
    void SetFocus();
    int Min() const { return min_; }
    int Max() const { return max_; }
    int Value() const { return value_; }
    int SmallChange() const { return small_; }
    int LargeChange() const { return large_; }
    void SetMin(int v);
    void SetMax(int v);
    void SetRange(int min, int max);
    void SetValue(int v);  // clamped to the range; runs Change when it changes
    void SetSmallChange(int v);
    void SetLargeChange(int v);

    std::function<void()> Change;
    std::function<void()> Scroll;
    std::function<void()> GotFocus;

    QScrollBar* bar() const { return bar_; }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;
private:
    void Sync();
    QScrollBar* bar_;
    int min_ = 0, max_ = 32767, value_ = 0, small_ = 1, large_ = 1;
    bool syncing_ = false;
    // The focus came with a mouse press, which waits for the focus handlers;
    // its release waits with it.
    bool focusByPress_ = false, pressWaiting_ = false;
    std::unique_ptr<QMouseEvent> releaseWaiting_;
};

class CommandButton : public QPushButton {
    Q_OBJECT
public:
    explicit CommandButton(const std::string& caption, QWidget* parent = nullptr);
    std::function<void()> Click;
    // A command that uses the boxes' values: a click first runs CheckBoxes on
    // its window, and a refused value leaves Click unrun.
    bool ChecksBoxes = false;
    void SetCaption(const std::string& caption);
};

// Option button: Value true/false; Click runs when it becomes set, by the
// user or by SetValue(true) from the program.
class OptionButton : public QRadioButton {
    Q_OBJECT
public:
    explicit OptionButton(const std::string& caption, QWidget* parent = nullptr);
    bool Value() const { return isChecked(); }
    void SetValue(bool on);
    std::function<void()> Click;
};

// Check box with the design's values 0 (unchecked) and 1 (checked); Click
// runs on every change, by the user or by SetValue.
class CheckBox : public QCheckBox {
    Q_OBJECT
public:
    explicit CheckBox(const std::string& caption, QWidget* parent = nullptr);
    int Value() const { return isChecked() ? 1 : 0; }
    void SetValue(int v);
    std::function<void()> Click;
};

class Frame : public QGroupBox {
    Q_OBJECT
public:
    explicit Frame(const std::string& caption, QWidget* parent = nullptr);
};

class Label : public QLabel {
    Q_OBJECT
public:
    explicit Label(const std::string& caption, QWidget* parent = nullptr);
    std::string Caption() const;
    void SetCaption(const std::string& caption);
};

class ListBox : public QListWidget {
    Q_OBJECT
public:
    explicit ListBox(QWidget* parent = nullptr);
    void AddItem(const std::string& text, int index = -1);
    void RemoveItem(int index);
    void Clear();
    int ListCount() const { return count(); }
    std::string List(int index) const;
    void SetList(int index, const std::string& text);
    int ListIndex() const { return currentRow(); }
    void SetListIndex(int index);  // runs Click
    std::function<void()> Click;
    std::function<void()> DblClick;
};

class ComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit ComboBox(QWidget* parent = nullptr);
    void AddItem(const std::string& text);
    int ListIndex() const { return currentIndex(); }
    void SetListIndex(int index);
    std::string Text() const;
    std::function<void()> Click;
};

// Spin button: two arrows, SpinUp and SpinDown events.
class SpinButton : public QWidget {
    Q_OBJECT
public:
    explicit SpinButton(QWidget* parent = nullptr);
    std::function<void()> SpinUp;
    std::function<void()> SpinDown;
};

// Timer with a millisecond interval; Tick runs while Enabled and Interval > 0.
class Timer : public QObject {
    Q_OBJECT
public:
    explicit Timer(QObject* parent = nullptr);
    int Interval() const { return interval_; }
    void SetInterval(int ms);
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool on);
    std::function<void()> Tick;
private:
    void Update();
    QTimer timer_;
    int interval_ = 0;
    bool enabled_ = false;
};

}  // namespace tk
