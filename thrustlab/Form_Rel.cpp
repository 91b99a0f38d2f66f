// thrustlab's relative-motion window: placement, size, menus, Close.
#include "thrustlab/Form_Rel.h"

#include <algorithm>

#include "thrustlab/Form_Mnv.h"

namespace thrustlab {

// The menu items reach into the main window's scene by reference, so that window must outlive this
// one.
Form_Rel::Form_Rel(Form_Mnv& main, THRUSTLAB2& module)
    // The picture is 345 twips narrower and 945 lower than the window.
    : orv::SecondWindow("Relative Motion", kMinWidth, kMinHeight, {60, 345, 945}),
      Pic_Rel(Picture),
      main_(main),
      M(module) {

    ThrustlabScene& s = main_.Scene();
    QMenu* view = AddMenu("&View");
    Mnu_Global = AddItem(view, "&Global", [&s] { s.Rel_Global_Click(); });
    Mnu_Local = AddItem(view, "&Local", [&s] { s.Rel_Local_Click(); });
    QMenu* zoom = AddMenu("&Zoom");
    Mnu_Rescale = AddItem(zoom, "&Rescale", [&s] { s.Rel_Rescale_Click(); });
    // The two factors are reciprocal, 0.8 x 1.25 = 1, so a step out is matched by a step in.
    Mnu_ZoomOut = AddItem(zoom, "Zoom &out", [&s] { s.Rel_Zoom_Click(0.8); });
    Mnu_ZoomIn = AddItem(zoom, "Zoom &in", [&s] { s.Rel_Zoom_Click(1.25); });
    Mnu_Erase = AddCommand("&Erase", [&s] { s.DrawRelativeWindow(); });
    Mnu_Close = AddCommand("&Close", [this] { Mnu_Close_Click(); });

    Resize = [this] { Form_Resize(); };
    Activate = [this] { main_.HelpContext = M.HelpTopic; };
}

Form_Rel::~Form_Rel() = default;

void Form_Rel::FirstPlacement() {
    const double band = 1660;
    // A main window 8000 twips high gives 6340 here; one of 5000 would give 3340 and is raised to
    // 3500.
    MoveTwips(0.5 * tk::ScreenWidthTwips(), main_.TopTwips() + band, main_.WidthTwips(),
              std::max(kMinHeight, main_.HeightTwips() - band));
}

void Form_Rel::Form_Resize() {
    if (State() == tk::WindowState::Minimized) return;
    LayoutPicture();
    // The picture is laid out even while hidden, but drawing waits until both windows can show it.
    if (!main_.Loaded() || !isVisible()) return;
    main_.Scene().Rel_Rescale_Click();
}

// Hides the window without destroying it; the run tests RelWindowOn before it redraws this
// picture.
void Form_Rel::Mnu_Close_Click() {
    M.RelWindowOn = false;
    hide();
}

}  // namespace thrustlab
