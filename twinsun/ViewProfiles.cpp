// twinsun's profile: the rows of its six views and two zoom windows.
#include "twinsun/TwinsunProfile.h"

namespace twinsun {

namespace {

using K = PanelKind;
using P = PictureSlot;
using S = PanelScale;
using E = EraseZoomOrbits;
using V = ViewKind;
using Z = ZoomKind;

// Fixes at start-up, as constant rows, how the shared view and zoom-window code differs from one
// window to the next: panels, scales, captions, menu order and entry rules. A caller gets the
// whole profile, a table or a row picked by kind. The kind's integer value is the index, so rows
// must stand in ViewKind order; a moved row would silently give a view another's settings. A
// one-panel row fills both panel entries, but ViewWindow binds the first unless twoPanel is set.
// The panel kind picks the reference frame and the slot picks the control, so Planet may draw the
// lighter star's frame in the Cen slot.
const std::array<ViewProfile, 6> kViews = {{
    {.kind = V::Helio,  // Form_Helio
     .panels = {{{K::Heavier, P::Helio, S::View, &kHelioOrbitLimits},
                 {K::Heavier, P::Helio, S::View, &kHelioOrbitLimits}}},
     .designWidth = 6540, .designHeight = 7404,
     .shortEntry = true, .activateRedraws = true, .helioMenus = true,
     .helioMarksCaptions = true, .contextReverseFirst = true,
     .contextExitCaption = "Exit ",
     .printHidesView = true, .eraseOrbits = E::Heavier,
     .zoomItems = {{{"Additional &Window", Z::Heavier}, {"Add Second &Frame ", Z::Lighter}}},
     .frameItems = {{{"&Frame of Lighter Star", V::Planet}, {"&Center-of-Mass Frame", V::Cen},
                     {"Frames of &Both Stars", V::HelGeo}, {"&Heavier Star and C-of-M", V::HelCen},
                     {"&Lighter Star and C-of-M ", V::GeoCen}}}},
    {.kind = V::Planet,  // Form_Planet
     .panels = {{{K::Lighter, P::Cen, S::View, &kPanelOrbitLimits},
                 {K::Lighter, P::Cen, S::View, &kPanelOrbitLimits}}},
     .designWidth = 6300, .designHeight = 7116,
     .contextReverseFirst = true,
     .entryShowsHiddenZoomsOnly = true, .printHidesView = true,
     .zoomItems = {{{"Additional &Window", Z::Lighter}, {"Add &Frame of 2nd Star", Z::Heavier}}},
     .frameItems = {{{"&Center-of-Mass Frame", V::Cen}, {"&Frame of Heavier Star", V::Helio},
                     {"Frames of &Both Stars", V::HelGeo}, {"&Heavier Star and C-of-M", V::HelCen},
                     {"&Lighter Star and C-of-M", V::GeoCen}}}},
    {.kind = V::Cen,  // Form_Cen
     .panels = {{{K::Com, P::Cen, S::View}, {K::Com, P::Cen, S::View}}},
     .designWidth = 6432, .designHeight = 7404,
     .cenInitialGlyph = true,
     .decreasePauses = true, .helioMarksCaptions = true,
     .zoomSetsRays = true, .zoomRedrawsZoomWindows = true, .restartRedrawsZoomsOn = true,
     .darkSkyPauses = true, .eraseOrbits = E::Heavier,
     .zoomItems = {{{"Add Frame of &Lighter Star", Z::Lighter},
                    {"Add Frame of &Heavier Star", Z::Heavier}}},
     .frameItems = {{{"&Frame of Lighter Star", V::Planet}, {"Frame of &Heavier Star", V::Helio},
                     {"Frames of &Both Stars", V::HelGeo}, {"Heavier Star and &C-of-M", V::HelCen},
                     {"&Lighter Star and C-of-M", V::GeoCen}}}},
    {.kind = V::HelCen,  // Form_HelCen
     .twoPanel = true,
     .panels = {{{K::Heavier, P::Helio, S::HeavierPanel, &kPanelOrbitLimits},
                 {K::Com, P::Cen, S::ComPanel}}},
     .designWidth = 11400, .designHeight = 7068,
     .secondTitleKeepsBold = true, .titlePad = {5, 3},
     .comRule = ComScaleRule::HelCen, .fitOrder = {1, 0}, .fitMeasure = 1,
     .stepFloor = 20,
     .contextCaption = "Context Menu ", .howToCaption = "&How To ... ",
     .zoomSetsRays = true, .leavingHidesZooms = true, .eraseOrbits = E::Both,
     .frameItems = {{{"Frame of &Heavier Star", V::Helio}, {"Frame of &Lighter Star", V::Planet},
                     {"&Center-of-Mass Frame", V::Cen}, {"Frames of &Both Stars", V::HelGeo},
                     {"C-of-&M and Lighter Star", V::GeoCen}}}},
    {.kind = V::HelGeo,  // Form_HelGeo
     .twoPanel = true,
     .panels = {{{K::Heavier, P::Helio, S::HeavierPanel, &kPanelOrbitLimits},
                 {K::Lighter, P::Geo, S::LighterPanel, &kHelGeoLighterOrbitLimits}}},
     .designWidth = 11400, .designHeight = 7068,
     .tickLimit = 2000000000, .persistentImage = false,
     .secondTitleKeepsBold = true, .lighterGlyphWithMoving = true, .titlePad = {5, 3},
     .fitOrder = {1, 0},
     .stepFactor = 1.25,
     .goOrbitsReversed = true, .eraseOrbits = E::Both,
     .frameItems = {{{"Frame of &Heavier Star", V::Helio}, {"Frame of &Lighter Star", V::Planet},
                     {"Center-of-Mass &Frame", V::Cen}, {"Heavier and C-of-&M", V::HelCen},
                     {"Lighter and &C-of-M", V::GeoCen}}}},
    {.kind = V::GeoCen,  // Form_GeoCen
     .twoPanel = true,
     .panels = {{{K::Lighter, P::Geo, S::LighterPanel, &kLighterPanelOrbitLimits},
                 {K::Com, P::Cen, S::ComPanel}}},
     .designWidth = 11400, .designHeight = 7068,
     .comRule = ComScaleRule::GeoCen, .fitOrder = {1, 0}, .fitMeasure = 1,
     .reverseAddsTick = true,
     .contextExamplesDisabled = true, .contextOnFocusPicture = true,
     .zoomSetsRays = true, .leavingHidesZooms = true, .eraseOrbits = E::Both,
     .frameItems = {{{"&Heavier Star Frame", V::Helio}, {"&Lighter Star Frame", V::Planet},
                     {"&Center-of-Mass Frame", V::Cen}, {"Heavier Star and C-of-&M", V::HelCen},
                     {"Frames of &Both Stars", V::HelGeo}}}},
}};

// Indexed by ZoomKind, so Lighter must stay first and Heavier second. The sizes differ slightly
// between the rows, and so do the drawing switches, so copying a value across changes how that
// window looks. The entries from width to windowOn name TWINSUN1 variables by address, not by
// value: the row stays constant while the window's size, origin, satellite position and scale
// change during a run. Each row must keep to its own star's variables, because a Lighter name in
// the Heavier row would make both windows write to the same state.
const std::array<ZoomProfile, 2> kZooms = {{
    {.kind = Z::Lighter,  // Form_Geo
     .designCaption = " Geocentric Frame",
     .designWidth = 3612, .designHeight = 3480, .pictureWidth = 3375, .pictureHeight = 3255,
     .firstTop = 0.5,
     .captionHead = "Frame of Lighter Star (", .stripHead = "Reference Frame of Lighter Star (",
     .stripFromLetter = true, .redrawShows = false, .influenceCircle = true,
     .scaleAbove = 0.01, .fallbackAbove = 0.1, .fallbackByHeight = true, .brokenAxes = true,
     .discInsideRing = false, .starRays = true, .raysInBodyColor = false,
     .markAfterStar = false, .orbit = &kZoomWindowOrbitLimits,
     .width = &TWINSUN1::LighterWindowWidth, .height = &TWINSUN1::LighterWindowHeight,
     .x0 = &TWINSUN1::LighterWindowX0, .y0 = &TWINSUN1::LighterWindowY0,
     .satX = &TWINSUN1::LighterWindowSatX, .satY = &TWINSUN1::LighterWindowSatY,
     .satOldX = &TWINSUN1::LighterWindowSatOldX, .satOldY = &TWINSUN1::LighterWindowSatOldY,
     .scale = &TWINSUN1::LighterWindowScale, .helGeoPanelScale = &TWINSUN1::LighterPanelScale,
     .relX = &TWINSUN1::SatLighterX, .relY = &TWINSUN1::SatLighterY,
     .windowOn = &TWINSUN1::LighterWindowOn},
    {.kind = Z::Heavier,  // Form_Hel
     .designCaption = " Heliocentric Frame",
     .designWidth = 3612, .designHeight = 3384, .pictureWidth = 3375, .pictureHeight = 3135,
     .firstTop = 0.05,
     .captionHead = "Frame of Heavier Star (", .stripHead = "Reference Frame of Heavier Star (",
     .stripFromLetter = false, .redrawShows = true, .influenceCircle = false,
     .scaleAbove = 0.05, .fallbackAbove = 0, .fallbackByHeight = false, .brokenAxes = true,
     .discInsideRing = false, .starRays = true, .raysInBodyColor = false,
     .markAfterStar = false, .orbit = &kZoomWindowOrbitLimits,
     .width = &TWINSUN1::HeavierWindowWidth, .height = &TWINSUN1::HeavierWindowHeight,
     .x0 = &TWINSUN1::HeavierWindowX0, .y0 = &TWINSUN1::HeavierWindowY0,
     .satX = &TWINSUN1::HeavierWindowSatX, .satY = &TWINSUN1::HeavierWindowSatY,
     .satOldX = &TWINSUN1::HeavierWindowSatOldX, .satOldY = &TWINSUN1::HeavierWindowSatOldY,
     .scale = &TWINSUN1::HeavierWindowScale, .helGeoPanelScale = &TWINSUN1::HeavierPanelScale,
     .relX = &TWINSUN1::SatHeavierX, .relY = &TWINSUN1::SatHeavierY,
     .windowOn = &TWINSUN1::HeavierWindowOn},
}};

// Defined after the two tables because objects in one source file are initialised in order of
// definition, so both tables are built by the time they are handed on here. The help numbers are
// the topics ViewWindow opens: 88 from the physics item and on activation, 100 from the how-to
// item.
const ProgramProfile kTwinsun = {
    .viewCaption = " Twinsun",
    .settingsCaption = "Twinsun -- Settings",
    .physicsHelp = 88,
    .howToHelp = 100,
    .views = kViews,
    .zooms = kZooms,
};

}  // namespace

// The reference stays valid until the program ends, since the profile has static storage. The rows
// hold strings built at start-up, so a static initialiser in another source file must not rely on
// them being ready.
const ProgramProfile& TwinsunProfile() { return kTwinsun; }
// Hands out the table itself, not a copy, in ViewKind order; code that derives another table from
// it has to keep that order.
const std::array<ViewProfile, 6>& TwinsunViewRows() { return kViews; }
// Also the table itself, with the lighter star's row at index 0 and the heavier star's at index 1.
const std::array<ZoomProfile, 2>& TwinsunZoomRows() { return kZooms; }
// There is no range check: the kind must be one of the six in the table. For example,
// ViewKind::Cen has to equal 2 for the third row to come back.
const ViewProfile& ProfileOf(ViewKind kind) { return kViews[int(kind)]; }
// Unchecked in the same way, so a value other than the two zoom kinds reads past the table.
const ZoomProfile& ZoomProfileOf(ZoomKind kind) { return kZooms[int(kind)]; }

// Binds a row written elsewhere to this program's variables. The row comes in by value, so the
// caller's own is untouched, and its kind decides which star's variables it receives. Captions,
// sizes, drawing switches and orbit limits pass through as given.
ZoomProfile WithWindowVariables(ZoomProfile row) {
    const ZoomProfile& t = ZoomProfileOf(row.kind);
    // These thirteen assignments cover every variable address in a zoom row. An address added to
    // the rows above needs a line here too, or a row passed through would keep whatever it came
    // with.
    row.width = t.width;
    row.height = t.height;
    row.x0 = t.x0;
    row.y0 = t.y0;
    row.satX = t.satX;
    row.satY = t.satY;
    row.satOldX = t.satOldX;
    row.satOldY = t.satOldY;
    row.scale = t.scale;
    row.helGeoPanelScale = t.helGeoPanelScale;
    row.relX = t.relX;
    row.relY = t.relY;
    row.windowOn = t.windowOn;
    return row;
}

}  // namespace twinsun
