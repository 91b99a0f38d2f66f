#include "toolkit/Forms.h"

#include <QTimer>

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QEventLoop>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPointer>
#include <QScreen>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <vector>

#include "toolkit/Picture.h"

namespace tk {

namespace {

QScreen* Screen() { return QGuiApplication::primaryScreen(); }

// Nearest integer, halves to even (the default rounding mode).
int Round(double x) { return static_cast<int>(std::nearbyint(x)); }

// Runs the form's Resize when its client area changes size.
class ClientResizeFilter : public QObject {
public:
    ClientResizeFilter(Form* form, QWidget* client) : QObject(client), form_(form) {}
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Resize && form_->Resize) form_->Resize();
        return false;
    }
private:
    Form* form_;
};

// Pops a menu up on release of the right button over the watched widget.
class RightReleasePopup : public QObject {
public:
    RightReleasePopup(QWidget* area, QMenu* menu) : QObject(area), menu_(menu) {}
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() != QEvent::MouseButtonRelease ||
            static_cast<QMouseEvent*>(e)->button() != Qt::RightButton)
            return false;
        Form::Popup(menu_);
        return true;
    }
private:
    QMenu* menu_;
};

// ---- access keys ------------------------------------------------------------

// What an access key acts on: a control, or an item of the menu bar.
struct KeyTarget {
    QWidget* control = nullptr;
    QMenuBar* bar = nullptr;
    QAction* item = nullptr;
};

QString CaptionOf(QWidget* w) {
    if (auto* b = qobject_cast<QAbstractButton*>(w)) return b->text();
    if (auto* g = qobject_cast<QGroupBox*>(w)) return g->title();
    if (auto* l = qobject_cast<QLabel*>(w); l && l->buddy()) return l->text();
    return {};
}

// The captions of a window with the key: its controls in tab order, then
// the items of its menu bar from left to right.
std::vector<KeyTarget> KeyTargets(QWidget* window, const QKeySequence& key) {
    std::vector<KeyTarget> out;
    int guard = 0;
    for (QWidget* w = window->nextInFocusChain(); w && w != window && ++guard < 100000;
         w = w->nextInFocusChain()) {
        if (w->window() != window || !w->isVisible() || !w->isEnabled()) continue;
        const QString caption = CaptionOf(w);
        if (!caption.isEmpty() && QKeySequence::mnemonic(caption) == key) out.push_back({w});
    }
    auto* main = qobject_cast<QMainWindow*>(window);
    auto* bar = main ? qobject_cast<QMenuBar*>(main->menuWidget()) : nullptr;
    if (bar && bar->isVisible() && bar->isEnabled())
        for (QAction* a : bar->actions())
            if (a->isVisible() && a->isEnabled() && !a->isSeparator() &&
                QKeySequence::mnemonic(a->text()) == key)
                out.push_back({nullptr, bar, a});
    return out;
}

void Act(const KeyTarget& t) {
    if (t.item) {
        if (t.item->menu())
            t.bar->setActiveAction(t.item);  // opens the menu
        else
            t.item->trigger();
        return;
    }
    if (auto* b = qobject_cast<QAbstractButton*>(t.control)) {
        b->click();
    } else if (auto* g = qobject_cast<QGroupBox*>(t.control)) {
        if (g->isCheckable()) {
            g->setChecked(!g->isChecked());
        } else {
            QWidget* w = g->nextInFocusChain();
            while (w && g->isAncestorOf(w) &&
                   !(w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus)))
                w = w->nextInFocusChain();
            if (w && g->isAncestorOf(w)) w->setFocus(Qt::ShortcutFocusReason);
        }
    } else if (auto* l = qobject_cast<QLabel*>(t.control)) {
        l->buddy()->setFocus(Qt::ShortcutFocusReason);
    }
}

bool IsModifierKey(int key) {
    return key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Alt ||
           key == Qt::Key_Meta || key == Qt::Key_AltGr || key == Qt::Key_CapsLock;
}

// Watches every window's key presses for access keys that several captions
// share, and acts on them by the rule of InstallAccessKeys.
class AccessKeys : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* o, QEvent* e) override {
        switch (e->type()) {
        case QEvent::ShortcutOverride:
        case QEvent::KeyPress: {
            auto* k = static_cast<QKeyEvent*>(e);
            auto* w = qobject_cast<QWidget*>(o);
            if (!w) return false;  // the window itself: the widget gets the event next
            if (!IsAccessKey(k)) {
                if (e->type() == QEvent::KeyPress && !IsModifierKey(k->key())) cycle_ = {};
                return false;
            }
            QWidget* window = w->window();
            const QKeySequence key(QKeyCombination(Qt::AltModifier, Qt::Key(k->key())));
            std::vector<KeyTarget> targets = KeyTargets(window, key);
            if (targets.size() < 2) {  // one caption: Qt's own shortcut acts on it
                if (e->type() == QEvent::KeyPress) cycle_ = {};
                return false;
            }
            k->accept();
            if (e->type() == QEvent::KeyPress) Press(window, key, targets);
            return true;  // an accepted override keeps Qt from calling it ambiguous
        }
        case QEvent::MouseButtonPress:
            cycle_ = {};
            return false;
        default:
            return false;
        }
    }

private:
    static bool IsAccessKey(const QKeyEvent* k) {
        const Qt::KeyboardModifiers mods = k->modifiers() & ~Qt::KeypadModifier;
        return mods == Qt::AltModifier && k->key() > 0x20 && k->key() < 0x7f;
    }
    void Press(QWidget* window, const QKeySequence& key, const std::vector<KeyTarget>& targets) {
        size_t i = 0;
        if (cycle_.window == window && cycle_.key == key) i = cycle_.next % targets.size();
        cycle_ = {window, key, i + 1};
        Act(targets[i]);  // last: it may open a dialog
    }
    struct Cycle {
        QPointer<QWidget> window;
        QKeySequence key;
        size_t next = 0;
    } cycle_;
};

}  // namespace

void InstallAccessKeys() {
    static QPointer<AccessKeys> keys;
    if (keys || !qApp) return;
    keys = new AccessKeys(qApp);
    qApp->installEventFilter(keys);
}

void KeepInsideScreen(QWidget* w) {
    if (!w || !w->isWindow()) return;
    if (w->windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen))
        return;
    QScreen* s = w->screen() ? w->screen() : Screen();
    if (!s) return;
    const QRect area = s->availableGeometry();
    const QRect frame = w->frameGeometry();
    const QSize decoration = frame.size() - w->geometry().size();
    QSize size = w->size();
    if (frame.width() > area.width())
        size.setWidth(std::max(area.width() - decoration.width(), w->minimumWidth()));
    if (frame.height() > area.height())
        size.setHeight(std::max(area.height() - decoration.height(), w->minimumHeight()));
    if (size != w->size()) w->resize(size);
    const QSize outer = size + decoration;
    const int x = std::max(area.left(), std::min(frame.x(), area.right() + 1 - outer.width()));
    const int y = std::max(area.top(), std::min(frame.y(), area.bottom() + 1 - outer.height()));
    if (QPoint(x, y) != frame.topLeft()) w->move(x, y);
}

void KeepInsideScreenWhenFramed(QWidget* w) {
    KeepInsideScreen(w);
    // The frame extents arrive from the window manager shortly after mapping.
    QTimer::singleShot(150, w, [w] {
        if (w->isVisible()) KeepInsideScreen(w);
    });
}

double TwipsPerPixelX() {
    QScreen* s = Screen();
    const double dpi = s ? s->logicalDotsPerInchX() : 96.0;
    return 1440.0 / (dpi > 0 ? dpi : 96.0);
}

double TwipsPerPixelY() {
    QScreen* s = Screen();
    const double dpi = s ? s->logicalDotsPerInchY() : 96.0;
    return 1440.0 / (dpi > 0 ? dpi : 96.0);
}

int ScreenWidthTwips() {
    QScreen* s = Screen();
    return s ? Round(s->geometry().width() * TwipsPerPixelX()) : 0;
}

int ScreenHeightTwips() {
    QScreen* s = Screen();
    return s ? Round(s->geometry().height() * TwipsPerPixelY()) : 0;
}

int TwipsToPixelsX(double twips) { return Round(twips / TwipsPerPixelX()); }
int TwipsToPixelsY(double twips) { return Round(twips / TwipsPerPixelY()); }

Form::Form(QWidget* parent) : QMainWindow(parent), client_(new QWidget(this)) {
    InstallAccessKeys();
    setCentralWidget(client_);
    client_->installEventFilter(new ClientResizeFilter(this, client_));
    repaintPace_ = new QTimer(this);
    repaintPace_->setSingleShot(true);
    repaintPace_->setTimerType(Qt::PreciseTimer);
    connect(repaintPace_, &QTimer::timeout, this, &Form::RepaintNow);
}

void Form::SetCaption(const std::string& caption) {
    setWindowTitle(QString::fromStdString(caption));
}

std::string Form::Caption() const { return windowTitle().toStdString(); }

void Form::MoveTwips(double left, double top, double width, double height) {
    outer_ = QRect(TwipsToPixelsX(left), TwipsToPixelsY(top), TwipsToPixelsX(width),
                   TwipsToPixelsY(height));
    ApplyOuterGeometry();
}

void Form::ApplyOuterGeometry() {
    placed_ = true;
    // Outer size: take off the frame the window manager adds. It is known only
    // once the window is shown and framed; until then take a usual frame and
    // place the window again when the real one is known.
    QSize frame = frameGeometry().size() - geometry().size();
    outerPending_ = !isVisible() || frame.isEmpty();
    if (outerPending_ && frame.isEmpty()) frame = QSize(2, 26);
    // Placed while shown but not yet framed: no Show event will follow.
    if (outerPending_ && isVisible()) CheckFrameLater();
    move(outer_.x(), outer_.y());
    resize(std::max(outer_.width() - frame.width(), 1), std::max(outer_.height() - frame.height(), 1));
}

void Form::PlaceFraction(double left, double top, double width, double height) {
    MoveTwips(left * ScreenWidthTwips(), top * ScreenHeightTwips(), width * ScreenWidthTwips(),
              height * ScreenHeightTwips());
}

// Until the window manager has framed the window, its outer placement is the
// one asked for.
double Form::LeftTwips() const {
    return (outerPending_ ? outer_.x() : frameGeometry().x()) * TwipsPerPixelX();
}
double Form::TopTwips() const {
    return (outerPending_ ? outer_.y() : frameGeometry().y()) * TwipsPerPixelY();
}
double Form::WidthTwips() const {
    return (outerPending_ ? outer_.width() : frameGeometry().width()) * TwipsPerPixelX();
}
double Form::HeightTwips() const {
    return (outerPending_ ? outer_.height() : frameGeometry().height()) * TwipsPerPixelY();
}

WindowState Form::State() const {
    const Qt::WindowStates s = windowState();
    if (s & Qt::WindowMinimized) return WindowState::Minimized;
    if (s & Qt::WindowMaximized) return WindowState::Maximized;
    return WindowState::Normal;
}

void Form::SetState(WindowState s) {
    Qt::WindowStates st = windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized);
    if (s == WindowState::Minimized) st |= Qt::WindowMinimized;
    if (s == WindowState::Maximized) st |= Qt::WindowMaximized;
    setWindowState(st);
}

QMenu* Form::AddMenu(const std::string& caption) {
    return menuBar()->addMenu(QString::fromStdString(caption));
}

QAction* Form::AddItem(QMenu* menu, const std::string& caption, std::function<void()> click,
                       bool checkable, bool checked) {
    QAction* a = menu->addAction(QString::fromStdString(caption));
    a->setCheckable(checkable);
    if (checkable) a->setChecked(checked);
    if (click) connect(a, &QAction::triggered, this, [click = std::move(click)] { click(); });
    return a;
}

QAction* Form::AddCommand(const std::string& caption, std::function<void()> click) {
    QAction* a = menuBar()->addAction(QString::fromStdString(caption));
    if (click) connect(a, &QAction::triggered, this, [click = std::move(click)] { click(); });
    return a;
}

void Form::Popup(QMenu* menu) {
    if (menu) menu->exec(QCursor::pos());
}

void Form::PopupOnRightRelease(QWidget* area, QMenu* menu) {
    area->installEventFilter(new RightReleasePopup(area, menu));
}

void Form::closeEvent(QCloseEvent* e) {
    const CloseReason why = e->spontaneous() ? CloseReason::User : CloseReason::Program;
    if (QueryUnload && !QueryUnload(why)) {
        e->ignore();
        return;
    }
    e->accept();  // hides the window
    if (Unload) Unload();
    if (DestroyOnClose) deleteLater();
}

namespace {

constexpr int kFrameMs = 16;

}  // namespace

// Qt asks a window to repaint (UpdateRequest) after the first change since
// its last repaint and holds further changes until then; a request within a
// frame of the last repaint waits for the frame's end.
bool Form::DeferRepaint() {
    if (repaintPace_->isActive()) return true;
    const qint64 wait = sinceRepaint_.isValid() ? kFrameMs - sinceRepaint_.elapsed() : 0;
    if (wait <= 0) return false;
    repaintPace_->start(int(wait));
    return true;
}

bool Form::Repaint(QEvent* request) {
    repaintPace_->stop();
    // The pictures' changes of this frame go with it.
    for (Picture* p : findChildren<Picture*>()) p->HandOver();
    sinceRepaint_.start();
    return QMainWindow::event(request);
}

void Form::RepaintNow() {
    QEvent request(QEvent::UpdateRequest);
    Repaint(&request);
}

namespace {

constexpr int kExposeWaitMs = 1000;

// Ends a wait once its window is exposed.
class ExposeWatch : public QObject {
public:
    ExposeWatch(QWindow* window, QEventLoop* wait) : window_(window), wait_(wait) {
        window_->installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Expose && window_->isExposed()) wait_->quit();
        return false;
    }

private:
    QWindow* window_;
    QEventLoop* wait_;
};

}  // namespace

void Form::PaintNow() {
    if (!isVisible() || isMinimized()) return;
    if (QWindow* w = windowHandle(); w && !w->isExposed()) {
        // Only the window system's own events run meanwhile: a click or a
        // key waits until the command that asked for the paint has ended.
        QEventLoop wait;
        ExposeWatch watch(w, &wait);
        QTimer::singleShot(kExposeWaitMs, &wait, &QEventLoop::quit);
        wait.exec(QEventLoop::ExcludeUserInputEvents);
    }
    QCoreApplication::sendPostedEvents(this, QEvent::UpdateRequest);
    if (repaintPace_->isActive()) RepaintNow();
}

void ShowPendingRepaints() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        auto* f = qobject_cast<Form*>(w);
        if (!f) continue;
        QCoreApplication::sendPostedEvents(f, QEvent::UpdateRequest);
        if (f->repaintPace_->isActive()) f->RepaintNow();
    }
}

bool Form::event(QEvent* e) {
    if (e->type() == QEvent::UpdateRequest) return DeferRepaint() || Repaint(e);
    const bool r = QMainWindow::event(e);
    if (e->type() == QEvent::WindowActivate && Activate) Activate();
    if (e->type() == QEvent::Show && outerPending_) CheckFrameLater();
    if (e->type() == QEvent::Show && !placed_) {
        // Placed by the system, or shown again where the user left it.
        KeepInsideScreen(this);
        QTimer::singleShot(150, this, [this] {
            if (!placed_ && isVisible()) KeepInsideScreen(this);
        });
    }
    return r;
}

void Form::CheckFrameLater() {
    // The frame extents arrive from the window manager shortly after mapping.
    QTimer::singleShot(150, this, [this] {
        if (!outerPending_ || !isVisible()) return;
        if (frameGeometry().size() != geometry().size())
            ApplyOuterGeometry();
        else
            outerPending_ = false;  // no decorations: the client is the window
    });
}

}  // namespace tk
