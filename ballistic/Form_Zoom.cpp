// ballistic's zoom window: its picture's layout, Close, Rescale, the
// refresh when it is shown, help and the main window's context menu.
#include "ballistic/Form_Zoom.h"

#include <QEvent>
#include <QShortcut>
#include <algorithm>

#include "ballistic/Form1.h"
#include "shared/views/SimWindow.h"
#include "toolkit/Controls.h"
#include "toolkit/platform.h"

namespace ballistic {

namespace {

// The picture is 360 twips narrower and 930 lower than the window: a margin
// of 120 twips round it inside the client area.
constexpr double kMarginTwips = 120;

}  // namespace

Form_Zoom::Form_Zoom(Form1& form) : form_(form) {
    SetCaption(" Ballistic (Zoom 1.0 : 1)");
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);

    Picture_Zoom = new tk::Picture(Client());
    Picture_Zoom->SetAutoRedraw(true);
    Picture_Zoom->SetBackColor(0x000000);

    Mnu_Rescale = AddCommand("&Rescale", [this] { Mnu_Rescale_Click(); });
    Mnu_Close = AddCommand("&Close", [this] { Mnu_Close_Click(); });

    // The main window's context menu, on the window and on its picture.
    form_.AttachContextMenu(Picture_Zoom);
    form_.AttachContextMenu(Client());

    auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), this);
    f1->setContext(Qt::WindowShortcut);
    connect(f1, &QShortcut::activated, this, [this] { tk::ShowHelpTopic(HelpContext); });

    Resize = [this] { Form_Resize(); };
    Activate = [this] { Form_Activate(); };
    QueryUnload = [this](tk::CloseReason) {
        Mnu_Close_Click();
        return false;  // hidden, not unloaded
    };
    LayoutPicture();
}

Form_Zoom::~Form_Zoom() = default;

void Form_Zoom::ShowWindow() {
    if (!isVisible()) show();
    if (State() != tk::WindowState::Normal) SetState(tk::WindowState::Normal);
}

void Form_Zoom::LayoutPicture() {
    const int mx = tk::TwipsToPixelsX(kMarginTwips), my = tk::TwipsToPixelsY(kMarginTwips);
    const int w = std::max(1, Client()->width() - 2 * mx);
    const int h = std::max(1, Client()->height() - 2 * my);
    tk::Place(Picture_Zoom, mx, my, w, h);
}

void Form_Zoom::Form_Resize() {
    if (State() == tk::WindowState::Minimized) return;
    LayoutPicture();
    form_.StartUpResized();
    // A resize the Zoom command causes is its own: it fits afterwards.
    if (isVisible() && form_.isVisible() && !form_.InZoomCommand()) form_.Picture3_GotFocus();
}

void Form_Zoom::Picture_Zoom_Paint() {
    form_.M.ZoomSuppress = false;
    if (!form_.InZoomCommand() && form_.isVisible()) form_.Picture3_GotFocus();
}

void Form_Zoom::Mnu_Close_Click() {
    hide();
    form_.M.ZoomShown = false;
    // The next Picture3 signal does not open the window again.
    form_.M.ZoomSuppress = true;
}

void Form_Zoom::Mnu_Rescale_Click() {
    if (form_.M.StepCount > 0 && form_.M.SequentialLaunch) form_.Picture3_GotFocus();
}

void Form_Zoom::Form_Activate() { HelpContext = form_.M.HelpTopic; }

bool Form_Zoom::event(QEvent* e) {
    const bool r = tk::Form::event(e);
    if (e->type() == QEvent::Show) {
        Picture_Zoom_Paint();
    } else if (orv::MinimiseChangeOf(e, *this) == orv::MinimiseChange::Restored) {
        Picture_Zoom_Paint();
    }
    return r;
}

}  // namespace ballistic
