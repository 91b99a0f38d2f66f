// binstar's relative-motion window: placement, size, Close, minimising.
#include "binstar/Form_Rel.h"

#include <QEvent>
#include <algorithm>

#include "binstar/Form1.h"
#include "shared/views/SimWindow.h"

namespace binstar {

Form_Rel::Form_Rel(Form1& main, BINSTAR_GLB& module)
    // Pic_Rel sits 120 twips in from the left and top and is 360 twips
    // narrower and 900 twips lower than the window.
    : orv::SecondWindow(kCaption, kMinWidth, kMinHeight, {120, 360, 900}),
      Pic_Rel(Picture),
      main_(main),
      M(module) {
    Mnu_Close = AddCommand("&Close", [this] { Mnu_Close_Click(); });
    Resize = [this] { Form_Resize(); };
}

Form_Rel::~Form_Rel() = default;

void Form_Rel::FirstPlacement() {
    const double Ws = M.ScreenWidthTwips > 0 ? M.ScreenWidthTwips : tk::ScreenWidthTwips();
    const double Hs = M.ScreenHeightTwips > 0 ? M.ScreenHeightTwips : tk::ScreenHeightTwips();
    // On a screen of 28800 by 16200 twips this gives left 14400, top 1760, width 12960 and height
    // 12820: the right half, ending at 95 % of the width and 90 % of the height.
    MoveTwips(0.5 * Ws, 0.05 * Hs + 950, 0.45 * Ws, 0.85 * Hs - 950);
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
    // The flags go off before the main window is restored, because its Form_Resize would otherwise
    // show this window again.
    M.RelativeShown = M.FrameOfm = M.FrameOfM = false;
    hide();
    if (main_.State() == tk::WindowState::Minimized) main_.SetState(tk::WindowState::Normal);
    if (main_.PanelVisible()) main_.Picture2_GotFocus();
}

void Form_Rel::changeEvent(QEvent* e) {
    tk::Form::changeEvent(e);
    const orv::MinimiseChange change = orv::MinimiseChangeOf(e, *this);
    // Restoring can leave the picture at its old size, which alone would ask for no restart, so it
    // is forced here; minimising passes false and ends in the early return.
    if (change != orv::MinimiseChange::None) Form_Resize(change == orv::MinimiseChange::Restored);
}

}  // namespace binstar
