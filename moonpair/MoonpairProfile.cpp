// moonpair's profile: captions, help topics, the rows of its six views and
// two zoom windows over twinsun's windows.
#include "moonpair/MoonpairApp.h"
#include "twinsun/TwinsunProfile.h"

namespace moonpair {

namespace {

using twinsun::EndStrip;
using twinsun::kNoLimit;
using twinsun::OsculatingLimits;
using twinsun::TitlePicks;
using twinsun::ViewProfile;
using twinsun::ZoomProfile;
using K = twinsun::PanelKind;
using P = twinsun::PictureSlot;
using S = twinsun::PanelScale;
using E = twinsun::EraseZoomOrbits;
using V = twinsun::ViewKind;
using Z = twinsun::ZoomKind;

// The osculating orbits: no distance limit, the empty focus 0.65 of the
// satellite's radius.
constexpr OsculatingLimits kStarViewOrbit{kNoLimit, 15, 0.9, 0.01, true, 0.65};
// Differs from kStarViewOrbit only in the second value, 10 against 15. The single-panel star view
// takes the 15 for both of its panels; the planet view, the star and planet panels of the
// two-panel views and both zoom windows take this one, so the star's zoom window does not share
// the limits of the star's main view. The tables store the addresses of these constants, which is
// why they stand at namespace scope and not inside a function.
constexpr OsculatingLimits kOrbit{kNoLimit, 10, 0.9, 0.01, true, 0.65};

// The end message under the title (centre-of-mass panels) or at the left edge.
constexpr EndStrip kEndUnderTitle{.topLines = 1, .bottomLines = 2, .bottomPad = 0,
                                  .textLines = 1, .textPad = 2};
// Only textX is set, so the rest of the strip keeps the defaults of EndStrip. The Helio and GeoCen
// rows use it. kEndUnderTitle serves the Cen row alone: HelCen writes out its own strip and leaves
// bottomPad at its default, so a change to kEndUnderTitle does not reach it. The Planet and HelGeo
// rows name no strip.
constexpr EndStrip kEndAtLeft{.textX = 0};

// One row for each view; a field left out keeps its default in ViewProfile, and the fields must
// stay in their declared order for the designated initialisers to compile. A single-panel view
// repeats its panel in both places, while a twoPanel view has two different ones. Centre-of-mass
// panels name no osculating limits. Each row's frameItems lead to the other five views. The letter
// after an ampersand is the item's key, so one view's caption varies by row: "&Helio- and Geo-"
// becomes "H&elio- and Geo-" where "&Heliocentric Frame" already takes the H.
const std::array<ViewProfile, 6> kViews = {{
    {.kind = V::Helio,  // Form_Helio
     .panels = {{{K::Heavier, P::Helio, S::View, &kStarViewOrbit},
                 {K::Heavier, P::Helio, S::View, &kStarViewOrbit}}},
     .designWidth = 6540, .designHeight = 7404,
     .titlePad = {10, 10}, .boldPad = 10, .titlePicks = TitlePicks::SatAndLighter,
     .endStrip = kEndAtLeft,
     .entryComputesStep = false,
     .restartRedrawsZoomsOn = true, .printHidesView = true, .eraseOrbits = E::Heavier,
     .zoomItems = {{{"Additional &Window", Z::Heavier},
                    {"Add &Geocentric Frame", Z::Lighter, false}}},
     .frameItems = {{{"&Geocentric Frame", V::Planet}, {"&Center-of-Mass Frame", V::Cen},
                     {"&Helio- and Geo-", V::HelGeo}, {"Helio- and C-of-&Mass", V::HelCen},
                     {"C-of-Mass and G&eo-", V::GeoCen}}}},
    {.kind = V::Planet,  // Form_Planet
     .panels = {{{K::Lighter, P::Cen, S::View, &kOrbit}, {K::Lighter, P::Cen, S::View, &kOrbit}}},
     .designWidth = 6300, .designHeight = 7116,
     .printHidesView = true,
     .zoomItems = {{{"Additional &Window", Z::Lighter}, {"Add &Heliocentric Frame", Z::Heavier}}},
     .frameItems = {{{"&Center-of-Mass Frame", V::Cen}, {"&Heliocentric Frame", V::Helio},
                     {"H&elio- and Geo-", V::HelGeo},
                     {"Helio- and C-of-&Mass", V::HelCen, true},
                     {"C-of-Mass and Ge&o-", V::GeoCen}}}},
    {.kind = V::Cen,  // Form_Cen
     .panels = {{{K::Com, P::Cen, S::View}, {K::Com, P::Cen, S::View}}},
     .designWidth = 6432, .designHeight = 7404,
     .cenInitialGlyph = true,
     .titlePad = {20, 20}, .boldPad = 0, .titlePicks = TitlePicks::None,
     .endStrip = kEndUnderTitle,
     .stepFactor = 2, .stepFloor = 32, .stepCap = 1024, .decreaseEnablesAbove = 0,
     .entryComputesStep = false,
     .printCaption = "&Print ...",
     .zoomSetsRays = true, .restartRedrawsZoomsOn = true, .darkSkyPauses = true,
     .printYearsAboveMonths = 5, .eraseOrbits = E::Heavier,
     .zoomItems = {{{"Add &Geocentric Frame", Z::Lighter},
                    {"Add &Heliocentric Frame", Z::Heavier}}},
     .frameItems = {{{"&Geocentric Frame", V::Planet}, {"&Heliocentric Frame", V::Helio},
                     {"H&elio- and Geo-", V::HelGeo}, {"Helio- and C-of-&Mass", V::HelCen},
                     {"C-of-Mass and Ge&o-", V::GeoCen}}}},
    {.kind = V::HelCen,  // Form_HelCen
     .twoPanel = true,
     .panels = {{{K::Heavier, P::Helio, S::HeavierPanel, &kOrbit},
                 {K::Com, P::Cen, S::ComPanel}}},
     .designWidth = 11400, .designHeight = 7068,
     .tickLimit = 2000000000,
     .secondTitleKeepsBold = true, .titlePad = {5, 3},
     .endStrip = {.topLines = 1, .bottomLines = 2, .textLines = 1, .textPad = 2},
     .comRule = twinsun::ComScaleRule::HelCen, .fitOrder = {1, 0}, .fitMeasure = 1,
     .entryShowsZooms = false,
     .zoomSetsRays = true, .leavingHidesZooms = true, .eraseOrbits = E::Both,
     .frameItems = {{{"&Heliocentric Frame", V::Helio}, {"&Geocentric Frame", V::Planet},
                     {"&Center-of-Mass Frame", V::Cen}, {"Helio- and G&eocentric", V::HelGeo},
                     {"Geo- and C-of-&Mass ", V::GeoCen}}}},
    {.kind = V::HelGeo,  // Form_HelGeo
     .twoPanel = true,
     .panels = {{{K::Heavier, P::Helio, S::HeavierPanel, &kOrbit},
                 {K::Lighter, P::Geo, S::LighterPanel, &kOrbit}}},
     .designWidth = 11400, .designHeight = 7068,
     .secondTitleKeepsBold = true, .lighterGlyphWithMoving = true, .titlePad = {5, 3},
     .fitOrder = {1, 0},
     .entryShowsZooms = false,
     .goOrbitsReversed = true, .eraseOrbits = E::Both,
     .frameItems = {{{"&Heliocentric Frame", V::Helio}, {"&Geocentric Frame", V::Planet},
                     {"&Center-of-Mass Frame", V::Cen}, {"Helio- and C-of-&Mass", V::HelCen},
                     {"C-of-Mass and G&eo-", V::GeoCen}}}},
    {.kind = V::GeoCen,  // Form_GeoCen
     .twoPanel = true,
     .panels = {{{K::Lighter, P::Geo, S::LighterPanel, &kOrbit}, {K::Com, P::Cen, S::ComPanel}}},
     .designWidth = 11400, .designHeight = 7068,
     .secondTitleKeepsBold = true, .titlePad = {10, 10}, .boldPad = 0, .titleRatio = "0.00",
     .endStrip = kEndAtLeft,
     .comRule = twinsun::ComScaleRule::GeoCen, .fitOrder = {1, 0}, .fitMeasure = 1,
     .decreaseEnablesAbove = 0,
     .entryShowsZooms = false,
     .contextSettingsFirst = true, .contextExamplesCaption = "Examples ",
     .contextOnFocusPicture = true,
     .zoomSetsRays = true, .leavingHidesZooms = true, .eraseOrbits = E::Both,
     .frameItems = {{{"&Heliocentric Frame", V::Helio}, {"&Geocentric Frame", V::Planet},
                     {"&Center-of-Mass Frame", V::Cen}, {"Helio- and C-of-&Mass", V::HelCen},
                     {"H&elio- and Geocentric", V::HelGeo}}}},
}};

// The zoom windows: the planet's disc and the star's symbol grow with the
// zoom (MoonpairZoom), the planet has no rays and unbroken axes.
const std::array<ZoomProfile, 2>& ZoomRows() {
    // Built at the first call, since each row is passed through WithWindowVariables before it is
    // stored. The planet's window comes first, the star's second. The two are opposites in
    // redrawShows, influenceCircle, fallbackByHeight, brokenAxes, discInsideRing, starRays,
    // raysInBodyColor and markAfterStar, so a switch copied from one row to the other is usually
    // wrong. captionHead and stripHead end in an open bracket and are only the beginnings of their
    // texts; whatever completes them has to close it.
    static const std::array<ZoomProfile, 2> rows = {
        twinsun::WithWindowVariables(
            {.kind = Z::Lighter,  // Form_Geo
             .designCaption = " Geocentric Frame",
             .designWidth = 3612, .designHeight = 3480,
             .pictureWidth = 3375, .pictureHeight = 3255,
             .firstTop = 0.5,
             .captionHead = "Geocentric Frame (", .stripHead = "Geocentric Reference Frame (",
             .stripFromLetter = true, .redrawShows = false, .influenceCircle = true,
             .scaleAbove = 0.01, .fallbackAbove = 0, .fallbackByHeight = true,
             .brokenAxes = false,
             .discInsideRing = true, .starRays = false, .raysInBodyColor = false,
             .markAfterStar = false, .orbit = &kOrbit}),
        twinsun::WithWindowVariables(
            {.kind = Z::Heavier,  // Form_Hel
             .designCaption = " Heliocentric Frame",
             .designWidth = 3612, .designHeight = 3384,
             .pictureWidth = 3375, .pictureHeight = 3135,
             .firstTop = 0.05,
             .captionHead = "Heliocentric Frame (", .stripHead = "Heliocentric Reference Frame (",
             .stripFromLetter = true, .redrawShows = true, .influenceCircle = false,
             .scaleAbove = 0.05, .fallbackAbove = 0, .fallbackByHeight = false,
             .brokenAxes = true,
             .discInsideRing = false, .starRays = true, .raysInBodyColor = true,
             .markAfterStar = true, .orbit = &kOrbit}),
    };
    // The reference stays valid until the program ends, because the array is static.
    return rows;
}

}  // namespace

// Built once, at the first call, which the constructor of MoonpairApp makes if nothing else has
// done so before. It reads kViews, so if that table needs initialising at run time, a call from
// another file's static initialiser could come too early. Building it also builds the two text
// tables, which do not call back here, so there is no circle. physicsHelp is the same topic 8 that
// StartUpDefaults puts in HelpTopic and that a captured example carries. titleHeads runs star,
// planet, centre of mass, and each head leaves its bracket open.
const twinsun::ProgramProfile& MoonpairProfile() {
    static const twinsun::ProgramProfile profile = {
        .viewCaption = " Moonpair",
        .settingsCaption = " Moonpair -- Settings",
        .physicsHelp = 8,
        .howToHelp = 100,
        .views = kViews,
        .zooms = ZoomRows(),
        .titleHeads = {"Motion in the Heliocentric Reference Frame (",
                       "Motion in the Geocentric Reference Frame (",
                       "Motion in the Center-of-Mass Reference Frame ("},
        .hitLighterText = "The satellite reached the surface of the planet ...",
        .hitHeavierText = "The satellite reached the surface of the star ...",
        .goneFarText = "The satellite has gone very far ... ",
        .goneFarPad = 0,
        .endDiscRinged = true,
        .lighterRays = false,
        .ownFramesWidened = true,
        .singleMarksItem = true,
        .orbitsAtPauseOnly = true,
        .zoomOrbitsInEveryView = true,
        .eraseOrbitsPaused = true,
        .settingsHelpCommand = true,
        .figureTexts = &MoonpairFigureTexts(),
        .trajectoryTexts = &MoonpairTrajectoryTexts(),
    };
    return profile;
}

}  // namespace moonpair
