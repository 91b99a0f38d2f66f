// The launcher's command button.
#include "launcher/MenuButton.h"

#include <QFocusEvent>
#include <QMouseEvent>
#include <QPalette>

#include "launcher/Layout.h"

namespace launcher {

namespace {

// A focus change of the window as a whole (another window activated, a menu
// or a message box opened) is not a move between controls.
bool IsWindowFocusChange(Qt::FocusReason r) {
    return r == Qt::ActiveWindowFocusReason || r == Qt::PopupFocusReason;
}

}  // namespace

MenuButton::MenuButton(const std::string& caption, QWidget* parent)
    : tk::CommandButton(caption, parent) {
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setAutoDefault(true);  // Enter clicks the button that has the focus
}

void MenuButton::SetForeColor(tk::Color c) {
    foreColor_ = c;
    QPalette p = palette();
    p.setColor(QPalette::ButtonText, ToQColor(c));
    setPalette(p);
}

void MenuButton::TakeFocusOnHover() {
    if (window()->isActiveWindow() && !hasFocus()) setFocus(Qt::MouseFocusReason);
}

void MenuButton::focusInEvent(QFocusEvent* e) {
    tk::CommandButton::focusInEvent(e);
    if (GotFocus && !IsWindowFocusChange(e->reason())) GotFocus();
}

void MenuButton::focusOutEvent(QFocusEvent* e) {
    tk::CommandButton::focusOutEvent(e);
    if (LostFocus && !IsWindowFocusChange(e->reason())) LostFocus();
}

void MenuButton::mouseMoveEvent(QMouseEvent* e) {
    tk::CommandButton::mouseMoveEvent(e);
    if (MouseMove) MouseMove();
}

}  // namespace launcher
