#include "toolkit/Forms.h"

#include <QTimer>

#include <QCloseEvent>
#include <QCursor>
#include <QGuiApplication>
#include <QMenuBar>
#include <QMouseEvent>
#include <QScreen>
#include <algorithm>
#include <cmath>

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

}  // namespace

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
    setCentralWidget(client_);
    client_->installEventFilter(new ClientResizeFilter(this, client_));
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

bool Form::event(QEvent* e) {
    const bool r = QMainWindow::event(e);
    if (e->type() == QEvent::WindowActivate && Activate) Activate();
    if (e->type() == QEvent::Show && outerPending_) CheckFrameLater();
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
