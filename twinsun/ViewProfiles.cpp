// The table of the six views' differences.
#include "twinsun/ViewWindow.h"

namespace twinsun {

namespace {

using K = PanelKind;
using P = PictureSlot;
using S = PanelScale;
using E = EraseZoomOrbits;

const ViewProfile kProfiles[6] = {
    // Form_Helio
    {ViewKind::Helio, false,
     {{{K::Heavier, P::Helio, S::View, &kHelioOrbitLimits},
      {K::Heavier, P::Helio, S::View, &kHelioOrbitLimits}}},
     6540, 7404, 2000000, true, false, false, false, ComScaleRule::Cen, {{0, 0}}, 0,
     1.5, 50, false, false, true, true, true, true, true,
     "Context Menu", "Exit ", "&How To ...", false, false,
     false, false, false, false, false, true, false, false, E::Heavier},
    // Form_Planet
    {ViewKind::Planet, false,
     {{{K::Lighter, P::Cen, S::View, &kPanelOrbitLimits},
      {K::Lighter, P::Cen, S::View, &kPanelOrbitLimits}}},
     6300, 7116, 2000000, true, false, false, false, ComScaleRule::Cen, {{0, 0}}, 0,
     1.5, 50, false, false, false, false, false, false, true,
     "Context Menu", "Exit", "&How To ...", false, false,
     false, false, false, false, true, true, false, false, E::None},
    // Form_Cen
    {ViewKind::Cen, false,
     {{{K::Com, P::Cen, S::View}, {K::Com, P::Cen, S::View}}},
     6432, 7404, 2000000, true, false, false, true, ComScaleRule::Cen, {{0, 0}}, 0,
     1.5, 50, true, false, false, false, false, true, false,
     "Context Menu", "Exit", "&How To ...", false, false,
     true, true, true, true, false, false, false, false, E::Heavier},
    // Form_HelCen
    {ViewKind::HelCen, true,
     {{{K::Heavier, P::Helio, S::HeavierPanel, &kPanelOrbitLimits},
      {K::Com, P::Cen, S::ComPanel}}},
     11400, 7068, 2000000, true, true, false, false, ComScaleRule::HelCen, {{1, 0}}, 1,
     1.5, 20, false, false, false, false, false, false, false,
     "Context Menu ", "Exit", "&How To ... ", false, false,
     true, false, false, false, false, false, true, false, E::Both},
    // Form_HelGeo
    {ViewKind::HelGeo, true,
     {{{K::Heavier, P::Helio, S::HeavierPanel, &kPanelOrbitLimits},
      {K::Lighter, P::Geo, S::LighterPanel, &kHelGeoLighterOrbitLimits}}},
     11400, 7068, 2000000000, false, true, true, false, ComScaleRule::Cen, {{1, 0}}, 0,
     1.25, 50, false, false, false, false, false, false, false,
     "Context Menu", "Exit", "&How To ...", false, false,
     false, false, false, false, false, false, false, true, E::Both},
    // Form_GeoCen
    {ViewKind::GeoCen, true,
     {{{K::Lighter, P::Geo, S::LighterPanel, &kLighterPanelOrbitLimits},
      {K::Com, P::Cen, S::ComPanel}}},
     11400, 7068, 2000000, true, false, false, false, ComScaleRule::GeoCen, {{1, 0}}, 1,
     1.5, 50, false, true, false, false, false, false, false,
     "Context Menu", "Exit", "&How To ...", true, true,
     true, false, false, false, false, false, true, false, E::Both},
};

}  // namespace

const ViewProfile& ProfileOf(ViewKind kind) { return kProfiles[int(kind)]; }

}  // namespace twinsun
