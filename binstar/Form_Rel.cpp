// binstar's relative-motion window: placement, size, Close, minimising.
#include "binstar/Form_Rel.h"

#include <QEvent>
#include <algorithm>

#include "binstar/Form1.h"
#include "shared/views/SimWindow.h"

namespace binstar {

namespace {

// The design's sizes are outer ones: the client area is 120 twips narrower
// and 690 twips lower (border, caption and menu bar).
constexpr double kFrameWidth = 120, kFrameHeight = 690;
// Pic_Rel sits 120 twips in from the left and top and is 360 twips narrower
// and 900 twips lower than the window.
constexpr double kPictureInset = 120, kPictureLessWidth = 360, kPictureLessHeight = 900;

}  // namespace

Form_Rel::Form_Rel(Form1& main, BINSTAR_GLB& module) : main_(main), M(module) {
    SetCaption(kCaption);
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);

    Pic_Rel = new tk::Picture(Client());
    Pic_Rel->SetAutoRedraw(true);
    Pic_Rel->SetBackColor(0x000000);
    Pic_Rel->setFocusPolicy(Qt::NoFocus);

    Mnu_Close = AddCommand("&Close", [this] { Mnu_Close_Click(); });

    // The least outer size, less a usual window frame.
    setMinimumSize(std::max(1, tk::TwipsToPixelsX(kMinWidth) - 2),
                   std::max(1, tk::TwipsToPixelsY(kMinHeight) - 26));
    Resize = [this] { Form_Resize(); };
    QueryUnload = [this](tk::CloseReason) {
        Mnu_Close_Click();
        return false;  // hidden, never unloaded
    };
}

Form_Rel::~Form_Rel() = default;

void Form_Rel::Form_Load() {
    loaded_ = true;
    const double Ws = M.ScreenWidthTwips > 0 ? M.ScreenWidthTwips : tk::ScreenWidthTwips();
    const double Hs = M.ScreenHeightTwips > 0 ? M.ScreenHeightTwips : tk::ScreenHeightTwips();
    MoveTwips(0.5 * Ws, 0.05 * Hs + 950, 0.45 * Ws, 0.85 * Hs - 950);
}

void Form_Rel::ShowNormal() {
    if (!loaded_) Form_Load();
    if (!isVisible()) show();
    if (State() != tk::WindowState::Normal) SetState(tk::WindowState::Normal);
    LayoutPicture();
}

void Form_Rel::LayoutPicture() {
    const double w = Client()->width() * tk::TwipsPerPixelX() + kFrameWidth;
    const double h = Client()->height() * tk::TwipsPerPixelY() + kFrameHeight;
    orv::PlaceTwips(Pic_Rel, kPictureInset, kPictureInset, std::max(15.0, w - kPictureLessWidth),
                    std::max(15.0, h - kPictureLessHeight));
}

void Form_Rel::Form_Resize(bool restart) {
    if (State() == tk::WindowState::Minimized) {
        if (main_.PanelVisible()) main_.Picture2_GotFocus();
        return;
    }
    LayoutPicture();
    const bool changed = Pic_Rel->size() != picSize_;
    picSize_ = Pic_Rel->size();
    if ((restart || changed) && isVisible() && main_.isVisible() && main_.Loaded())
        main_.Picture2_GotFocus();
}

void Form_Rel::Mnu_Close_Click() {
    M.RelativeShown = M.FrameOfm = M.FrameOfM = false;
    hide();
    if (main_.State() == tk::WindowState::Minimized) main_.SetState(tk::WindowState::Normal);
    if (main_.PanelVisible()) main_.Picture2_GotFocus();
}

void Form_Rel::changeEvent(QEvent* e) {
    tk::Form::changeEvent(e);
    const orv::MinimiseChange change = orv::MinimiseChangeOf(e, *this);
    if (change != orv::MinimiseChange::None) Form_Resize(change == orv::MinimiseChange::Restored);
}

}  // namespace binstar
