// thrustlab's relative-motion window: placement, size, menus, Close.
#include "thrustlab/Form_Rel.h"

#include <algorithm>

#include "shared/views/SimWindow.h"
#include "thrustlab/Form_Mnv.h"

namespace thrustlab {

namespace {
// The client area is 120 twips narrower and 690 lower than the window; the
// picture is 345 twips narrower and 945 lower.
constexpr double kFrameWidth = 120, kFrameHeight = 690;
constexpr double kPictureLessWidth = 345, kPictureLessHeight = 945, kInset = 60;
}  // namespace

Form_Rel::Form_Rel(Form_Mnv& main, THRUSTLAB2& module) : main_(main), M(module) {
    SetCaption("Relative Motion");
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);
    Pic_Rel = new tk::Picture(Client());
    Pic_Rel->SetAutoRedraw(true);
    Pic_Rel->SetBackColor(0x000000);
    Pic_Rel->setFocusPolicy(Qt::NoFocus);

    ThrustlabScene& s = main_.Scene();
    QMenu* view = AddMenu("&View");
    Mnu_Global = AddItem(view, "&Global", [&s] { s.Rel_Global_Click(); });
    Mnu_Local = AddItem(view, "&Local", [&s] { s.Rel_Local_Click(); });
    QMenu* zoom = AddMenu("&Zoom");
    Mnu_Rescale = AddItem(zoom, "&Rescale", [&s] { s.Rel_Rescale_Click(); });
    Mnu_ZoomOut = AddItem(zoom, "Zoom &out", [&s] { s.Rel_Zoom_Click(0.8); });
    Mnu_ZoomIn = AddItem(zoom, "Zoom &in", [&s] { s.Rel_Zoom_Click(1.25); });
    Mnu_Erase = AddCommand("&Erase", [&s] { s.DrawRelativeWindow(); });
    Mnu_Close = AddCommand("&Close", [this] { Mnu_Close_Click(); });

    setMinimumSize(std::max(1, tk::TwipsToPixelsX(kMinWidth) - 2),
                   std::max(1, tk::TwipsToPixelsY(kMinHeight) - 26));
    Resize = [this] { Form_Resize(); };
    Activate = [this] { main_.HelpContext = M.HelpTopic; };
    QueryUnload = [this](tk::CloseReason) {
        Mnu_Close_Click();
        return false;  // hidden, never unloaded
    };
}

Form_Rel::~Form_Rel() = default;

void Form_Rel::Form_Load() {
    loaded_ = true;
    const double band = 1660;
    MoveTwips(0.5 * tk::ScreenWidthTwips(), main_.TopTwips() + band, main_.WidthTwips(),
              std::max(kMinHeight, main_.HeightTwips() - band));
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
    orv::PlaceTwips(Pic_Rel, kInset, kInset, std::max(15.0, w - kPictureLessWidth),
                    std::max(15.0, h - kPictureLessHeight));
}

void Form_Rel::Form_Resize() {
    if (State() == tk::WindowState::Minimized) return;
    LayoutPicture();
    if (!main_.Loaded() || !isVisible()) return;
    main_.Scene().Rel_Rescale_Click();
}

void Form_Rel::Mnu_Close_Click() {
    M.RelWindowOn = false;
    hide();
}

}  // namespace thrustlab
