// ballistic's zoom window: the current launch of the one-after-another mode
// enlarged so that its path fills the window. The scene draws into its
// picture; Form1 runs the Zoom command that fits and redraws it.
#pragma once

#include <QAction>

#include "toolkit/Forms.h"
#include "toolkit/Picture.h"

namespace ballistic {

class Form1;

class Form_Zoom : public tk::Form {
    Q_OBJECT
public:
    explicit Form_Zoom(Form1& form);
    ~Form_Zoom() override;

    tk::Picture* Picture_Zoom = nullptr;
    QAction* Mnu_Rescale = nullptr;
    QAction* Mnu_Close = nullptr;
    // F1's topic, set at each activation.
    int HelpContext = 0;

    // Shown when hidden, in the normal state.
    void ShowWindow();

    // ---- handlers ---------------------------------------------------------------
    void Form_Resize();
    // The window was shown or came back from the minimised state: what the
    // design hangs on the picture's Paint (never run from a repaint).
    void Picture_Zoom_Paint();
    void Mnu_Close_Click();
    void Mnu_Rescale_Click();
    void Form_Activate();

protected:
    bool event(QEvent* e) override;

private:
    void LayoutPicture();
    Form1& form_;
};

}  // namespace ballistic
