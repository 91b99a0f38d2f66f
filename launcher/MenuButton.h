// A command button with the launcher's events: focus gained and lost, the
// mouse moving over it, and its text colour.
#pragma once

#include <functional>
#include <string>

#include "toolkit/Canvas.h"
#include "toolkit/Controls.h"

namespace launcher {

class MenuButton : public tk::CommandButton {
    Q_OBJECT
public:
    explicit MenuButton(const std::string& caption, QWidget* parent = nullptr);
    void SetForeColor(tk::Color c);
    tk::Color ForeColor() const { return foreColor_; }
    // The mouse over it: it takes the focus while its window is the active one.
    void TakeFocusOnHover();

    std::function<void()> GotFocus;
    std::function<void()> LostFocus;
    std::function<void()> MouseMove;

protected:
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;

private:
    tk::Color foreColor_ = 0;
};

}  // namespace launcher
