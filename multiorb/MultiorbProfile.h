// Where multiorb's six view windows differ: one row per window (captions,
// menus, placement, fonts, the step routine's differences). The pictures and
// their frames come from the window's fit (ViewFit.h).
#pragma once

#include <array>

#include "multiorb/MULTIORB.h"
#include "multiorb/ViewFit.h"
#include "multiorb/ZoomRules.h"
#include "shared/views/SimWindow.h"

namespace multiorb {

// The pictures' font: the toolkit's default picture font, or Microsoft Sans
// Serif 7.8 in bold or regular weight.
enum class PictureFont { Default, Bold, Regular };

// The Print item: none, the question and the hand-over to the print dialog
// (single-picture windows), or only a hint to choose a single frame.
enum class PrintItem { None, Figure, Hint };

struct ViewProfile {
    FrameWindow window;
    const char* caption;
    Integer frameCode;
    // First placement as fractions of the screen, on the first entry.
    double placeLeft, placeTop, placeWidth, placeHeight;
    double minWidth, minHeight;  // twips; a smaller window snaps back
    const char* readoutBack;     // Label_Years' background
    PictureFont pictureFont;
    PrintItem print;
    const char* printCaption = nullptr;
    bool sounds = true;  // the So&unds item
    const char* contextStart = "Start / Pause";
    // The View menu: the five other windows, a separator before the first
    // two-picture one.
    std::array<orv::FrameEntry, 5> viewItems;
    bool physicsHelpIsHowTo = false;  // Help on Physics opens the How To topic
    bool goOnEntry = false;           // the entry enables Go
    bool goOnFocus = false;           // the focus target enables Go
    bool resizeEnablesGo = false;
    bool pauseDrawsOrbits = false;    // pausing draws the osculating orbits
    bool mergeStretchesTicks = false; // a merge makes the marks longer
    bool stopsWhenEarthLost = false;  // planet 1 falling into the star ends the run
    // Geocentric picture: the star's start mark is the star symbol (else none);
    // the moving star is drawn disc first.
    bool geoStarStartMark = false;
    bool geoStarDiscFirst = false;
    // The pictures in the order a redraw of the window draws them.
    std::array<int, 2> redrawOrder{0, 1};

    // ---- zoom ----
    // The star symbol's sizes after Zoom In, a zoom into each picture's
    // rectangle, and Zoom Out.
    StarSizing zoomInStar = StarSizing::A;
    std::array<StarSizing, 2> rectStar{StarSizing::A, StarSizing::A};
    StarSizing zoomOutStar = StarSizing::D;
    // The picture whose star gives both pictures' sizes in a whole-window
    // zoom; zoomInCopiesStar: Zoom In gives the other picture's star its disc.
    int primaryPicture = 0;
    bool zoomInCopiesStar = false;
    // A press that starts a band in the picture leaves the run paused after
    // the release (with the left button; anyButtonKeepsPause: any but the
    // right one); elsewhere the run goes on at the release.
    std::array<bool, 2> bandKeepsPause{false, false};
    bool anyButtonKeepsPause = false;
};

const ViewProfile& ProfileOf(FrameWindow window);
inline constexpr std::array<FrameWindow, 6> AllFrameWindows{
    FrameWindow::Helio,  FrameWindow::Center, FrameWindow::Geo,
    FrameWindow::HelCen, FrameWindow::HelGeo, FrameWindow::CenGeo};

}  // namespace multiorb
