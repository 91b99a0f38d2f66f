// The second window's picture, placement and close.
#include "shared/views/SecondWindow.h"

#include <algorithm>

#include "shared/views/SimWindow.h"

namespace orv {

namespace {
// The client area is 120 twips narrower and 690 twips lower than the outer
// window (border, caption and menu bar).
constexpr double kFrameWidth = 120, kFrameHeight = 690;
}  // namespace

SecondWindow::SecondWindow(const std::string& caption, double minWidthTwips,
                           double minHeightTwips, const SecondPicturePlace& place)
    : place_(place) {
    SetCaption(caption);
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);
    Picture = new tk::Picture(Client());
    Picture->SetAutoRedraw(true);
    Picture->SetBackColor(0x000000);
    Picture->setFocusPolicy(Qt::NoFocus);
    // The least outer size, less a usual window frame.
    setMinimumSize(std::max(1, tk::TwipsToPixelsX(minWidthTwips) - 2),
                   std::max(1, tk::TwipsToPixelsY(minHeightTwips) - 26));
    QueryUnload = [this](tk::CloseReason) {
        CloseSteps();
        hide();
        return false;  // hidden, never unloaded
    };
}

SecondWindow::~SecondWindow() = default;

void SecondWindow::PlaceFirst() {
    if (placed_) return;
    placed_ = true;
    FirstPlacement();
}

void SecondWindow::ShowNormal() {
    PlaceFirst();
    if (!isVisible()) show();
    if (State() != tk::WindowState::Normal) SetState(tk::WindowState::Normal);
    LayoutPicture();
}

void SecondWindow::LayoutPicture() {
    const double w = Client()->width() * tk::TwipsPerPixelX() + kFrameWidth;
    const double h = Client()->height() * tk::TwipsPerPixelY() + kFrameHeight;
    PlaceTwips(Picture, place_.inset, place_.inset, std::max(15.0, w - place_.lessWidth),
               std::max(15.0, h - place_.lessHeight));
}

}  // namespace orv
