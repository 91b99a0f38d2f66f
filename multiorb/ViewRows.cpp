// multiorb's six view windows, one row each.
#include "multiorb/MultiorbProfile.h"

namespace multiorb {

namespace {

using W = FrameWindow;
using F = PictureFont;
using P = PrintItem;

// Holds the fixed differences between the view windows as constant data and hands them out by
// window. The view class keeps a reference to one row from its construction on and reads it while
// building menus, placing itself, enabling Go and ending a merge. The View menu entries carry
// their target window as a plain int, which this helper makes and the menu's handler casts back to
// FrameWindow. Nothing here changes at run time, so the rows can be read in any order.
constexpr int I(W w) { return int(w); }

// A row's position must equal the integer value of its window, because ProfileOf indexes by that
// value; the window field does not steer the lookup. Designated initializers must follow the
// declaration order of ViewProfile, and a field left out takes the default given there. The three
// rows with a geocentric picture, Geo, HelGeo and CenGeo, set both goOnEntry and
// stopsWhenEarthLost, since such a picture has no origin without planet 1. Frame codes do not
// follow the row order: HelCen, the fourth row, has 4, while Geo, the third, has 5.
const std::array<ViewProfile, 6> kRows = {{
    {.window = W::Helio,
     .caption = " Multiorb  --  Heliocentric Frame", .frameCode = 1,
     .placeLeft = 0.05, .placeTop = 0.05, .placeWidth = 0.6, .placeHeight = 0.9,
     .minWidth = 6550, .minHeight = 4600, .readoutBack = "#ffff80",
     .pictureFont = F::Bold, .print = P::Figure, .printCaption = "&Print",
     .viewItems = {{{"&Center-of-Mass Frame", I(W::Center)}, {"&Geocentric Frame", I(W::Geo)},
                    {"Helio- and Geo &Frames", I(W::HelGeo)},
                    {"&Helio- and C-of-M Frames", I(W::HelCen)},
                    {"C-of-&M and Geo- Frames", I(W::CenGeo)}}},
     .goOnFocus = true, .resizeEnablesGo = true, .pauseDrawsOrbits = true,
     .mergeStretchesTicks = true,
     .zoomInStar = StarSizing::A, .rectStar = {StarSizing::A, StarSizing::A},
     .zoomOutStar = StarSizing::D, .bandKeepsPause = {true, false}, .anyButtonKeepsPause = true},
    {.window = W::Center,
     .caption = " Multiorb  --  Center-of-Mass Frame", .frameCode = 3,
     .placeLeft = 0.05, .placeTop = 0.05, .placeWidth = 0.6, .placeHeight = 0.9,
     .minWidth = 6550, .minHeight = 4600, .readoutBack = "#ffff00",
     .pictureFont = F::Default, .print = P::Figure, .printCaption = "&Print",
     .viewItems = {{{"&Heliocentric Frame", I(W::Helio)}, {"&Geocentric Frame", I(W::Geo)},
                    {"Helio- and C-of-&M Frames", I(W::HelCen)},
                    {"Helio and Geo &Frames", I(W::HelGeo)},
                    {"C-of-M and &Geo- Frames", I(W::CenGeo)}}},
     .goOnFocus = true, .pauseDrawsOrbits = true,
     .zoomInStar = StarSizing::B, .rectStar = {StarSizing::B, StarSizing::B},
     .zoomOutStar = StarSizing::E},
    {.window = W::Geo,
     .caption = " Multiorb  --  Geocentric Frame", .frameCode = 5,
     .placeLeft = 0.05, .placeTop = 0.05, .placeWidth = 0.6, .placeHeight = 0.9,
     .minWidth = 6550, .minHeight = 4600, .readoutBack = "#ffff00",
     .pictureFont = F::Default, .print = P::Figure, .printCaption = "&Print",
     .contextStart = "Start /Pause",
     .viewItems = {{{"&Heliocentric Frame", I(W::Helio)}, {"&Center-of-Mass Frame", I(W::Center)},
                    {"Helio- and Geo- &Frames", I(W::HelGeo)},
                    {"Helio- and C-of-&M Frames", I(W::HelCen)},
                    {"C-of-M and &Geo- Frames", I(W::CenGeo)}}},
     .goOnEntry = true, .stopsWhenEarthLost = true, .geoStarStartMark = true,
     .zoomInStar = StarSizing::C, .rectStar = {StarSizing::C, StarSizing::C},
     .zoomOutStar = StarSizing::D},
    {.window = W::HelCen,
     .caption = " Multiorb  --  Helio- and Center-of-Mass Frames", .frameCode = 4,
     .placeLeft = 0.025, .placeTop = 0.05, .placeWidth = 0.95, .placeHeight = 0.9,
     .minWidth = 6500, .minHeight = 4500, .readoutBack = "#ffff00",
     .pictureFont = F::Bold, .print = P::Hint, .printCaption = "&Print ...",
     .viewItems = {{{"&Heliocentric Frame", I(W::Helio)}, {"&Center-of-Mass Frame", I(W::Center)},
                    {"&Geocentric Frame", I(W::Geo)}, {"Helio- and Geo- &Frames", I(W::HelGeo)},
                    {"C-of-&M and Geo- Frames", I(W::CenGeo)}}},
     .physicsHelpIsHowTo = true, .redrawOrder = {1, 0},
     .zoomInStar = StarSizing::E, .rectStar = {StarSizing::C, StarSizing::C},
     .zoomOutStar = StarSizing::E, .primaryPicture = 1, .zoomInCopiesStar = true,
     .bandKeepsPause = {true, false}},
    {.window = W::HelGeo,
     .caption = " Multiorb  --  Helio- and Geocentric Frames", .frameCode = 6,
     .placeLeft = 0.025, .placeTop = 0.05, .placeWidth = 0.95, .placeHeight = 0.9,
     .minWidth = 6500, .minHeight = 4500, .readoutBack = "#ffff00",
     .pictureFont = F::Bold, .print = P::Hint, .printCaption = "&Print ...", .sounds = false,
     .viewItems = {{{"&Heliocentric Frame", I(W::Helio)}, {"&Center-of-Mass Frame", I(W::Center)},
                    {"&Geocentric Frame", I(W::Geo)}, {"Helio- and C-of-M &Frames", I(W::HelCen)},
                    {"C-of-&M and Geo- Frames", I(W::CenGeo)}}},
     .goOnEntry = true, .stopsWhenEarthLost = true, .geoStarDiscFirst = true,
     .zoomInStar = StarSizing::C, .rectStar = {StarSizing::E, StarSizing::E},
     .zoomOutStar = StarSizing::E, .bandKeepsPause = {true, true}},
    {.window = W::CenGeo,
     .caption = " Multiorb  --  Center-of-Mass and Geocentric Frames", .frameCode = 8,
     .placeLeft = 0.025, .placeTop = 0.05, .placeWidth = 0.95, .placeHeight = 0.9,
     .minWidth = 6500, .minHeight = 4500, .readoutBack = "#ffff00",
     .pictureFont = F::Regular, .print = P::None,
     .viewItems = {{{"&Heliocentric Frame", I(W::Helio)}, {"&Center-of-Mass Frame", I(W::Center)},
                    {"&Geocentric Frame", I(W::Geo)}, {"Helio- and C-of-&M Frames", I(W::HelCen)},
                    {"Helio- and Geo- &Frames", I(W::HelGeo)}}},
     .goOnEntry = true, .stopsWhenEarthLost = true, .geoStarStartMark = true,
     .zoomInStar = StarSizing::E, .rectStar = {StarSizing::E, StarSizing::C},
     .zoomOutStar = StarSizing::E, .bandKeepsPause = {false, true}},
}};

}  // namespace

// Plain indexing without a range check, so the argument must be one of the six windows; a value
// cast from a menu's int has to come from I(). The returned reference points into static storage
// and outlives the windows, which is why ViewWindow can hold it as a member instead of a copy.
// Callers may also ask for a row other than their own: SwitchToView reads the target's frameCode,
// so a switch to HelGeo stores 6 before that window is shown.
const ViewProfile& ProfileOf(FrameWindow window) { return kRows[int(window)]; }

}  // namespace multiorb
