/*
 * Wraps Qt widgets as controls whose events are plain callbacks, which may be left empty. Text
 * that reaches a box with a KeyPress handler by key, paste, drop or input method is offered to
 * that handler one character at a time before it goes in. Leaving a control queues its LostFocus
 * for the next pass of the event loop, and a command button runs a check that is still due before
 * its own Click, so that a refused value stops the command. A shared depth counter keeps LostFocus
 * handlers from starting one another.
 */
#include "toolkit/Controls.h"

#include <QAction>
#include <QClipboard>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPointer>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <memory>

namespace tk {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// LostFocus handlers running at the moment (any box). While one runs, the
// focus moves it causes (a message box, the focus put back) start no other.
int g_lostFocusDepth = 0;

// A focus change that belongs to the window as a whole (another window
// activated, a menu or a message box opened) is not a move between controls.
bool IsWindowFocusChange(Qt::FocusReason r) {
    return r == Qt::ActiveWindowFocusReason || r == Qt::PopupFocusReason;
}

// The character code a key press delivers to KeyPress, or -1 for keys that
// are not characters (arrows, Delete, Home, shortcuts).
int CharCode(const QKeyEvent* e) {
    // Backspace and Enter are tested ahead of the modifiers, so they deliver 8 and 13 even with
    // Ctrl held, while Ctrl with a letter gives -1 and stays a shortcut.
    if (e->key() == Qt::Key_Backspace) return 8;
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) return 13;
    if (e->modifiers() & (Qt::ControlModifier | Qt::MetaModifier)) return -1;
    const QString t = e->text();
    if (t.isEmpty() || !t.at(0).isPrint()) return -1;
    return static_cast<int>(t.toUcs4().value(0));
}

// SetFocus of a box: its window activated first when it is shown but not active.
void FocusInWindow(QWidget* box) {
    QWidget* top = box->window();
    if (top && top->isVisible() && !top->isActiveWindow()) top->activateWindow();
    // The reason given is not one of the window-wide ones, so the box left behind gets its
    // LostFocus and this one its GotFocus as for a move by the user.
    box->setFocus(Qt::OtherFocusReason);
}

}  // namespace

void Place(QWidget* w, int left, int top, int width, int height) {
    w->setGeometry(left, top, width, height);
}

void SetToolTip(QWidget* w, const std::string& text) { w->setToolTip(Q(text)); }

// ---- TextBox ----------------------------------------------------------------

TextBox::TextBox(QWidget* parent) : QLineEdit(parent), FocusChecked(this) {
    // The flag tells the handler who made the change: true for an edit by the user, false while
    // SetText is at work.
    connect(this, &QLineEdit::textChanged, this, [this](const QString&) {
        if (Change) Change(!programChange_);
    });
}

// While a paste is being tried, this is the text as it would stand after the characters accepted
// so far, so a KeyPress handler that looks at the box judges each one in its place.
std::string TextBox::Text() const { return (trial_ ? trial_->text : text()).toStdString(); }

void TextBox::SetText(const std::string& s) {
    // The old flag is put back at the end instead of false, so a SetText called from a Change
    // handler leaves the outer call still marked as the program's.
    const bool was = programChange_;
    programChange_ = true;
    const QString q = Q(s);
    // Qt reports no change when the text stays the same; Change is called by hand then, so the
    // program hears of the assignment either way.
    if (q == text()) {
        if (Change) Change(false);
    } else {
        setText(q);
    }
    setCursorPosition(0);
    programChange_ = was;
}

int TextBox::SelStart() const {
    if (trial_) return trial_->selStart;
    return hasSelectedText() ? selectionStart() : cursorPosition();
}

int TextBox::SelLength() const {
    if (trial_) return trial_->selLength;
    return hasSelectedText() ? int(selectedText().size()) : 0;
}

void TextBox::SetFocus() {
    FocusAsked();
    FocusInWindow(this);
}

// Plays a whole text through KeyPress as if it were typed, without touching the box. One character
// refused or altered refuses it all: with a handler that takes digits, "1a2" inserts nothing, not
// "12".
bool TextBox::PassesKeyPress(const QString& text) {
    if (!KeyPress) return true;
    trial_ = Typed{this->text(), SelStart(), SelLength()};
    // Ends the trial on every way out, early returns included; otherwise Text and SelStart would
    // go on answering from the trial copy.
    struct Done {
        std::optional<Typed>& trial;
        ~Done() { trial.reset(); }
    } done{trial_};
    for (const char32_t c : text.toUcs4()) {
        // Enter, Tab and line breaks are keys, not text.
        if (!QChar::isPrint(c)) return false;
        int key = int(c);
        KeyPress(key);
        // Any altered key counts as a refusal here, whereas keyPressEvent delivers the replacement
        // character.
        if (key != int(c)) return false;
        const QString typed = QString::fromUcs4(&c, 1);
        // The first character replaces the selection and the rest follow it. With "23" selected in
        // "1234", pasting "56" gives "154" with the caret at 2, then "1564" with the caret at 3.
        trial_->text.replace(trial_->selStart, trial_->selLength, typed);
        trial_->selStart += int(typed.size());
        trial_->selLength = 0;
    }
    return true;
}

void TextBox::Paste(const QString& text) {
    if (isReadOnly() || text.isEmpty() || !PassesKeyPress(text)) return;
    // Goes in as one edit, replacing the selection, so Change comes once for the text and not once
    // per character.
    insert(text);
}

// A box without KeyPress takes a pasted or dropped text as a line edit does.

void TextBox::contextMenuEvent(QContextMenuEvent* e) {
    if (!KeyPress) {
        QLineEdit::contextMenuEvent(e);
        return;
    }
    // The standard menu, its Paste item through Paste.
    QMenu* menu = createStandardContextMenu();
    for (QAction* a : menu->actions()) {
        // The item that was the line edit's paste (whichever way Qt connected it).
        const bool paste = disconnect(a, &QAction::triggered, this, &QLineEdit::paste) ||
                           disconnect(a, SIGNAL(triggered()), this, SLOT(paste()));
        if (paste)
            connect(a, &QAction::triggered, this,
                    [this] { Paste(QGuiApplication::clipboard()->text()); });
    }
    // The menu is shown without waiting for it to close, so it has to delete itself.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(e->globalPos());
}

void TextBox::dropEvent(QDropEvent* e) {
    if (!KeyPress) {
        QLineEdit::dropEvent(e);
        return;
    }
    if (isReadOnly() || !e->mimeData()->hasText()) {
        e->ignore();
        return;
    }
    // The drop caret's state ends as a drag leaving does.
    QDragLeaveEvent leave;
    QLineEdit::dragLeaveEvent(&leave);
    // Placing the caret also drops the selection, so the text is inserted where it was dropped and
    // replaces nothing.
    setCursorPosition(cursorPositionAt(e->position().toPoint()));
    const QString before = text();
    Paste(e->mimeData()->text());
    // An unchanged text means the drop was refused; ignoring the event tells the source that
    // nothing was taken.
    if (text() == before) {
        e->ignore();
        return;
    }
    // Reported as a copy even if the source offered a move, so that the source does not delete its
    // own text.
    e->setDropAction(Qt::CopyAction);
    e->accept();
}

void TextBox::mouseReleaseEvent(QMouseEvent* e) {
    QClipboard* clip = QGuiApplication::clipboard();
    // Applies where the platform has a separate mouse selection, as X11 does; elsewhere the
    // release goes on to Qt.
    if (KeyPress && e->button() == Qt::MiddleButton && clip->supportsSelection()) {
        // The middle button's paste of the selection; the press put the caret.
        deselect();
        Paste(clip->text(QClipboard::Selection));
        e->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(e);
}

void TextBox::inputMethodEvent(QInputMethodEvent* e) {
    if (!KeyPress || e->commitString().isEmpty()) {
        QLineEdit::inputMethodEvent(e);
        return;
    }
    // The event is split: Qt gets the text still being composed, without the commit, and the
    // committed text goes through Paste. Passed on whole, it would enter the box without being
    // offered to KeyPress.
    QInputMethodEvent composing(e->preeditString(), e->attributes());
    QLineEdit::inputMethodEvent(&composing);
    Paste(e->commitString());
    e->accept();
}

void TextBox::keyPressEvent(QKeyEvent* e) {
    // Tested before CharCode, which returns -1 for Ctrl combinations; the shortcut would then
    // reach the line edit's own paste and go past KeyPress.
    if (KeyPress && e->matches(QKeySequence::Paste)) {
        Paste(QGuiApplication::clipboard()->text());
        e->accept();
        return;
    }
    const int code = CharCode(e);
    if (code < 0 || !KeyPress) {
        QLineEdit::keyPressEvent(e);
        return;
    }
    // The handler may write to the key: 0 swallows it, an unchanged value lets the original event
    // through, and another value is delivered in its place.
    int key = code;
    KeyPress(key);
    if (key == 0) {
        e->accept();
        return;
    }
    if (key == code) {
        QLineEdit::keyPressEvent(e);
        return;
    }
    // The handler changed the character: deliver the new one instead.
    if (key == 8) {
        QKeyEvent k(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier, QString(QChar(8)));
        QLineEdit::keyPressEvent(&k);
    } else if (key == 13) {
        QKeyEvent k(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QString(QChar(13)));
        QLineEdit::keyPressEvent(&k);
    } else {
        const QString t = QString::fromUcs4(reinterpret_cast<const char32_t*>(&key), 1);
        // Qt's key codes for letters are those of the capitals, so 'a' (97) is sent as key 65. The
        // character that goes in comes from the event's text, so an unknown key code does no harm.
        const int qkey = key < 128 ? int(QChar(key).toUpper().unicode()) : int(Qt::Key_unknown);
        QKeyEvent k(QEvent::KeyPress, qkey, Qt::NoModifier, t);
        QLineEdit::keyPressEvent(&k);
    }
    e->accept();
}

// A box keeps the focus, as the program sees it, while its window is
// inactive or a menu is open: no LostFocus then, and no GotFocus on return.
namespace {

// Name of a widget property that is set when a box loses the focus along with its window and read
// when the focus returns.
const char* const kHeldFocus = "orvHeldFocus";

// GotFocus, unless the focus only comes back with its window to the box that
// held it.
void RunGotFocus(QWidget* box, const QFocusEvent* e, const std::function<void()>& gotFocus) {
    const bool held = box->property(kHeldFocus).toBool();
    box->setProperty(kHeldFocus, false);
    if (held && IsWindowFocusChange(e->reason())) return;
    if (gotFocus) gotFocus();
}

// GotFocus as RunGotFocus, deferred, and only while the control still has
// the focus then.
void RunGotFocusLater(QWidget* control, const QFocusEvent* e,
                      const std::function<void()>& gotFocus) {
    const bool held = control->property(kHeldFocus).toBool();
    control->setProperty(kHeldFocus, false);
    if (held && IsWindowFocusChange(e->reason())) return;
    // Waits its turn behind a LostFocus already queued by the control just left. The timer belongs
    // to the control, so it is dropped if the control is destroyed, and the referenced handler, a
    // member of that control, is still there when it runs.
    QTimer::singleShot(0, control, [control, &gotFocus] {
        if (control->hasFocus() && gotFocus) gotFocus();
    });
}

// LostFocus, deferred: one pending per box, none while a LostFocus handler runs.
void RunLostFocus(QWidget* box, const QFocusEvent* e, bool& pending,
                  const std::function<void()>& lostFocus) {
    if (IsWindowFocusChange(e->reason())) {
        box->setProperty(kHeldFocus, true);
        return;
    }
    box->setProperty(kHeldFocus, false);
    if (!lostFocus) return;
    // Without the depth test, two boxes with bad values could send the focus back and forth, each
    // starting the other's handler.
    if (pending || g_lostFocusDepth > 0) return;
    pending = true;
    // Deferred so that the new control already has the focus when the handler runs. Box owns the
    // timer, which keeps the two captured references valid.
    QTimer::singleShot(0, box, [&pending, &lostFocus] {
        if (!pending) return;  // a command ran it already (CheckValue)
        ++g_lostFocusDepth;
        // The cleanup runs even if the handler throws. Pending stays true until then, so the same
        // box cannot queue a second LostFocus from inside its own handler.
        struct Done {
            bool& pending;
            ~Done() {
                --g_lostFocusDepth;
                pending = false;
            }
        } done{pending};
        if (lostFocus) lostFocus();
    });
}

}  // namespace

void TextBox::focusInEvent(QFocusEvent* e) {
    // Qt's part goes first, because it may select the text on entry; a selection made by the
    // GotFocus handler then stays.
    QLineEdit::focusInEvent(e);
    RunGotFocus(this, e, GotFocus);
}

void TextBox::focusOutEvent(QFocusEvent* e) {
    QLineEdit::focusOutEvent(e);
    FocusLeft(e);
}

void FocusChecked::FocusLeft(const QFocusEvent* e) {
    RunLostFocus(control_, e, pending_, LostFocus);
}

// Runs a LostFocus that is due at once instead of waiting for the event loop. False means the
// handler asked for the focus back, which is how it refuses a value.
bool FocusChecked::CheckValue() {
    const QWidget* top = control_->window();
    // A bar's focus is on its Qt bar, the focus proxy.
    const QWidget* target = control_->focusProxy() ? control_->focusProxy() : control_;
    // The second test covers an inactive window, where no widget has the focus but the window
    // still remembers which one will get it.
    const bool holds = control_->hasFocus() ||
                       (control_->isVisible() && top && top->focusWidget() == target);
    // Nothing to check counts as passed. That includes a call made while a LostFocus handler is
    // running, which would otherwise start it again.
    if (!LostFocus || !(pending_ || holds) || g_lostFocusDepth > 0) return true;
    // The queued timer finds this false and returns, so the handler does not run twice for one
    // departure.
    pending_ = false;
    // Cleared just before the handler, so that an earlier SetFocus is not taken for a refusal.
    focusAsked_ = false;
    ++g_lostFocusDepth;
    struct Done {
        ~Done() { --g_lostFocusDepth; }
    } done;
    LostFocus();
    return !focusAsked_;
}

namespace {

// Stops at the first refusal, which leaves the focus where that handler put it and the remaining
// controls unchecked.
template <class Control>
bool CheckEach(QWidget* within) {
    for (Control* c : within->findChildren<Control*>())
        if (!c->CheckValue()) return false;
    return true;
}

}  // namespace

// Text boxes are checked before scroll bars, and no window at all counts as passed.
bool CheckBoxes(QWidget* within) {
    return !within || (CheckEach<TextBox>(within) && CheckEach<ScrollBar>(within));
}

// ---- MultiLineTextBox ---------------------------------------------------------

MultiLineTextBox::MultiLineTextBox(QWidget* parent) : QPlainTextEdit(parent) {
    // Tab moves on to the next control instead of being typed into the text.
    setTabChangesFocus(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    connect(this, &QPlainTextEdit::textChanged, this, [this] {
        if (Change) Change(!programChange_);
    });
}

std::string MultiLineTextBox::Text() const { return toPlainText().toStdString(); }

void MultiLineTextBox::SetText(const std::string& s) {
    const bool was = programChange_;
    programChange_ = true;
    const QString q = Q(s);
    if (q == toPlainText()) {
        if (Change) Change(false);
    } else {
        setPlainText(q);
    }
    moveCursor(QTextCursor::Start);
    programChange_ = was;
}

// A multi-line box takes no part in CheckBoxes, so unlike a TextBox it records no request for the
// focus here.
void MultiLineTextBox::SetFocus() { FocusInWindow(this); }

void MultiLineTextBox::focusInEvent(QFocusEvent* e) {
    QPlainTextEdit::focusInEvent(e);
    RunGotFocus(this, e, GotFocus);
}

void MultiLineTextBox::focusOutEvent(QFocusEvent* e) {
    QPlainTextEdit::focusOutEvent(e);
    RunLostFocus(this, e, inLostFocus_, LostFocus);
}

// ---- ScrollBar --------------------------------------------------------------

// The Qt bar always runs low..high; with Min > Max its value is mirrored.
ScrollBar::ScrollBar(QWidget* parent)
    : QWidget(parent), FocusChecked(this), bar_(new QScrollBar(Qt::Horizontal, this)) {
    auto* lay = new QHBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->addWidget(bar_);
    // A click on the bar takes the focus, so a text box left for it checks its value.
    bar_->setFocusPolicy(Qt::StrongFocus);
    setFocusPolicy(Qt::StrongFocus);
    // The wrapper hands its focus to the inner bar, which is why the focus and mouse events are
    // caught by a filter on the bar.
    setFocusProxy(bar_);
    bar_->installEventFilter(this);
    Sync();

    // Value at the start of a drag, shared by the two slider handlers below, which outlive this
    // constructor.
    auto dragStart = std::make_shared<int>(0);
    connect(bar_, &QScrollBar::valueChanged, this, [this](int q) {
        // Changes made by Sync only bring the bar into line with value_ and must not be read back
        // as moves by the user.
        if (syncing_) return;
        const int lo = std::min(min_, max_), hi = std::max(min_, max_);
        // With Min 10 and Max 0 the bar runs 0 to 10, and its position 3 stands for 0 + 10 - 3 =
        // 7.
        const int v = min_ <= max_ ? q : lo + hi - q;
        if (v == value_) return;
        value_ = v;
        // A drag sends Scroll as it goes and one Change on release, if it ended on another value
        // than it began with. Other moves send Change directly.
        if (bar_->isSliderDown()) {
            if (Scroll) Scroll();
        } else if (Change) {
            Change();
        }
    });
    connect(bar_, &QScrollBar::sliderPressed, this, [this, dragStart] { *dragStart = value_; });
    connect(bar_, &QScrollBar::sliderReleased, this, [this, dragStart] {
        if (value_ != *dragStart && Change) Change();
    });
}

void ScrollBar::SetFocus() {
    FocusAsked();
    FocusInWindow(this);
}

bool ScrollBar::eventFilter(QObject* watched, QEvent* e) {
    if (watched == bar_) {
        switch (e->type()) {
        case QEvent::KeyPress: {
            // The arrow keys move the thumb their way: a Qt scroll bar swaps
            // Left and Right (Up, Down and the page keys already go as here).
            const int key = static_cast<QKeyEvent*>(e)->key();
            if (key == Qt::Key_Left || key == Qt::Key_Right) {
                bar_->triggerAction(key == Qt::Key_Right ? QAbstractSlider::SliderSingleStepAdd
                                                         : QAbstractSlider::SliderSingleStepSub);
                return true;
            }
            break;
        }
        case QEvent::FocusIn: {
            const auto* f = static_cast<QFocusEvent*>(e);
            // The bar takes the focus just before it gets the press that caused it; this marks
            // that next press as the one to hold back.
            focusByPress_ = f->reason() == Qt::MouseFocusReason;
            RunGotFocusLater(this, f, GotFocus);
            break;
        }
        case QEvent::FocusOut:
            focusByPress_ = false;
            FocusLeft(static_cast<QFocusEvent*>(e));
            break;
        case QEvent::MouseButtonPress:
            if (focusByPress_) {
                // Queued after the LostFocus left behind and this GotFocus.
                focusByPress_ = false;
                pressWaiting_ = true;
                // Qt's event lives only until this call returns, so a copy is kept for later.
                std::shared_ptr<QEvent> press(e->clone());
                QTimer::singleShot(0, this, [this, press] {
                    // Both are cleared before the replay, because the replayed events pass through
                    // this filter again and must not be held a second time.
                    pressWaiting_ = false;
                    std::unique_ptr<QMouseEvent> release = std::move(releaseWaiting_);
                    // If the LostFocus handler took the focus back, for a bad value say, the click
                    // is dropped together with its release.
                    if (!bar_->hasFocus()) return;
                    QCoreApplication::sendEvent(bar_, press.get());
                    if (release) QCoreApplication::sendEvent(bar_, release.get());
                });
                return true;
            }
            break;
        case QEvent::MouseButtonRelease:
            // A quick click can end before its press is replayed. The release is kept to follow
            // it; arriving first, it would leave the slider held down.
            if (pressWaiting_) {
                releaseWaiting_.reset(static_cast<QMouseEvent*>(e->clone()));
                return true;
            }
            break;
        default: break;
        }
    }
    return QWidget::eventFilter(watched, e);
}

void ScrollBar::Sync() {
    const int lo = std::min(min_, max_), hi = std::max(min_, max_);
    // Setting the range can make Qt shift the value and report it; the flag keeps that from
    // overwriting value_ before the last line sets the bar.
    syncing_ = true;
    bar_->setRange(lo, hi);
    bar_->setSingleStep(small_);
    bar_->setPageStep(large_);
    bar_->setValue(min_ <= max_ ? value_ : lo + hi - value_);
    syncing_ = false;
}

void ScrollBar::SetRange(int min, int max) {
    min_ = min;
    max_ = max;
    const int old = value_;
    // The ends may come in either order. A value outside is moved to the nearer end, with one
    // Change: 80 becomes 50 when the range turns into 0 to 50.
    value_ = std::clamp(value_, std::min(min_, max_), std::max(min_, max_));
    Sync();
    if (value_ != old && Change) Change();
}

// Moving the ends one at a time can shift the value twice. From 0..100 at 50, SetMin(200) makes
// the range 200..100 and the value 100, then SetMax(300) makes the value 200. SetRange does both
// in one step.
void ScrollBar::SetMin(int v) { SetRange(v, max_); }
void ScrollBar::SetMax(int v) { SetRange(min_, v); }

void ScrollBar::SetValue(int v) {
    v = std::clamp(v, std::min(min_, max_), std::max(min_, max_));
    if (v == value_) return;
    value_ = v;
    Sync();
    // Comes for a value set by the program too, but not when the value stays the same.
    if (Change) Change();
}

void ScrollBar::SetSmallChange(int v) {
    // Kept at 1 or more, so that a step moves the bar.
    small_ = std::max(1, v);
    Sync();
}

void ScrollBar::SetLargeChange(int v) {
    large_ = std::max(1, v);
    Sync();
}

// ---- buttons ----------------------------------------------------------------

CommandButton::CommandButton(const std::string& caption, QWidget* parent)
    : QPushButton(Q(caption), parent) {
    // Otherwise, in a dialog, Enter could press the button that has the focus.
    setAutoDefault(false);
    connect(this, &QPushButton::clicked, this, [this] {
        // Every checked box in the window must accept its value first; one refusal cancels the
        // click. A button with ChecksBoxes off skips this, as one that abandons the input needs.
        if (ChecksBoxes && !CheckBoxes(window())) return;
        if (Click) Click();
    });
}

void CommandButton::SetCaption(const std::string& caption) { setText(Q(caption)); }

OptionButton::OptionButton(const std::string& caption, QWidget* parent)
    : QRadioButton(Q(caption), parent) {
    // Qt reports the button that goes off as well; Click is for the one that goes on, whether the
    // user or SetValue turned it on.
    connect(this, &QRadioButton::toggled, this, [this](bool on) {
        if (on && Click) Click();
    });
}

void OptionButton::SetValue(bool on) {
    if (on == isChecked()) return;
    if (on) {
        setChecked(true);
        return;
    }
    // An exclusive button refuses to be cleared; the design may leave none set.
    const bool excl = autoExclusive();
    // Exclusiveness is lifted just for the clearing and then restored as it was.
    setAutoExclusive(false);
    setChecked(false);
    setAutoExclusive(excl);
}

CheckBox::CheckBox(const std::string& caption, QWidget* parent) : QCheckBox(Q(caption), parent) {
    // Click comes for both directions, and also when SetValue changes the state.
    connect(this, &QCheckBox::toggled, this, [this](bool) {
        if (Click) Click();
    });
}

void CheckBox::SetValue(int v) { setChecked(v != 0); }

// ---- frames and labels ------------------------------------------------------

Frame::Frame(const std::string& caption, QWidget* parent) : QGroupBox(Q(caption), parent) {}

Label::Label(const std::string& caption, QWidget* parent) : QLabel(parent) {
    // Keeps characters such as < from being read as markup.
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setText(Q(caption));
}

std::string Label::Caption() const { return text().toStdString(); }
void Label::SetCaption(const std::string& caption) { setText(Q(caption)); }

// ---- lists ------------------------------------------------------------------

ListBox::ListBox(QWidget* parent) : QListWidget(parent) {
    setSelectionMode(QAbstractItemView::SingleSelection);
    connect(this, &QListWidget::currentRowChanged, this, [this](int) {
        if (Click) Click();
    });
    connect(this, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem*) {
        if (DblClick) DblClick();
    });
}

// Adding, removing and clearing move no selection the program sees (no Click).
void ListBox::AddItem(const std::string& text, int index) {
    const bool blocked = blockSignals(true);
    const int row = currentRow();
    // An index outside the list adds the text at the end.
    if (index < 0 || index > count()) index = count();
    insertItem(index, Q(text));
    // Qt may choose a current row by itself when an item comes in; a list without a selection
    // stays without one.
    if (row < 0) setCurrentRow(-1);
    blockSignals(blocked);
}

void ListBox::RemoveItem(int index) {
    if (index < 0 || index >= count()) return;
    const bool blocked = blockSignals(true);
    const int row = currentRow();
    // takeItem hands over ownership, so the item has to be deleted here.
    delete takeItem(index);
    // Removing the selected row leaves none selected, where Qt would move on to a neighbour.
    if (row == index) setCurrentRow(-1);
    blockSignals(blocked);
}

void ListBox::Clear() {
    const bool blocked = blockSignals(true);
    clear();
    blockSignals(blocked);
}

std::string ListBox::List(int index) const {
    const QListWidgetItem* it = item(index);
    return it ? it->text().toStdString() : std::string();
}

void ListBox::SetList(int index, const std::string& text) {
    if (QListWidgetItem* it = item(index)) it->setText(Q(text));
}

void ListBox::SetListIndex(int index) {
    if (index < -1 || index >= count()) return;
    // Qt sends nothing when the row stays the same, so Click is called by hand; any valid index,
    // -1 for none included, gives a Click.
    if (index == currentRow()) {
        if (Click) Click();
        return;
    }
    setCurrentRow(index);
}

ComboBox::ComboBox(QWidget* parent) : QComboBox(parent) {
    connect(this, &QComboBox::currentIndexChanged, this, [this](int) {
        if (Click) Click();
    });
}

void ComboBox::AddItem(const std::string& text) {
    const bool blocked = blockSignals(true);
    const int row = currentIndex();
    addItem(Q(text));
    // Qt selects the first item added to an empty combo box; this undoes it.
    if (row < 0) setCurrentIndex(-1);
    blockSignals(blocked);
}

void ComboBox::SetListIndex(int index) {
    if (index < -1 || index >= count()) return;
    if (index == currentIndex()) {
        if (Click) Click();
        return;
    }
    setCurrentIndex(index);
}

std::string ComboBox::Text() const { return currentText().toStdString(); }

// ---- SpinButton -------------------------------------------------------------

SpinButton::SpinButton(QWidget* parent) : QWidget(parent) {
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->setSpacing(0);
    // Takes a pointer to the member, not the handler itself, so a handler assigned after
    // construction is found at the click.
    auto make = [this, lay](Qt::ArrowType arrow, std::function<void()> SpinButton::*event) {
        auto* b = new QToolButton(this);
        b->setArrowType(arrow);
        b->setAutoRepeat(true);
        // The arrows leave the focus where it is, so using them causes no LostFocus in a text box
        // beside them.
        b->setFocusPolicy(Qt::NoFocus);
        b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        lay->addWidget(b);
        connect(b, &QToolButton::clicked, this, [this, event] {
            if (this->*event) (this->*event)();
        });
    };
    make(Qt::UpArrow, &SpinButton::SpinUp);
    make(Qt::DownArrow, &SpinButton::SpinDown);
}

// ---- Timer ------------------------------------------------------------------

Timer::Timer(QObject* parent) : QObject(parent) {
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, [this] {
        if (Tick) Tick();
    });
}

void Timer::SetInterval(int ms) {
    interval_ = ms;
    Update();
}

void Timer::SetEnabled(bool on) {
    // Enabling a timer that already runs does not restart its current interval, whereas
    // SetInterval does.
    if (on == enabled_) return;
    enabled_ = on;
    Update();
}

void Timer::Update() {
    // A QTimer with interval 0 would fire on each pass of the event loop; here 0 or less means
    // stopped, even while enabled.
    if (enabled_ && interval_ > 0)
        timer_.start(interval_);
    else
        timer_.stop();
}

}  // namespace tk
