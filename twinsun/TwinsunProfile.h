// A program's profile over twinsun's windows: captions, help topics and the
// tables of the six views and the two zoom windows. twinsun fills it with
// its own rows; a program built on these windows fills its own.
#pragma once

#include <array>
#include <string>

#include "twinsun/OsculatingOrbit.h"
#include "twinsun/TwinsunApp.h"

namespace twinsun {

// The frame a panel is drawn in.
enum class PanelKind { Heavier, Lighter, Com };

// The module's scale variable a panel uses.
enum class PanelScale { View, HeavierPanel, LighterPanel, ComPanel };

// A view's three picture slots.
enum class PictureSlot { Helio, Geo, Cen };

// Which rule places a centre-of-mass panel at the initial scale.
enum class ComScaleRule { Cen, HelCen, GeoCen };

struct PanelSpec {
    PanelKind kind;
    PictureSlot picture;
    PanelScale scale;
    const OsculatingLimits* orbit = nullptr;  // none in centre-of-mass panels
};

// The osculating orbits that Erase adds to the zoom windows while running.
enum class EraseZoomOrbits { None, Heavier, Both };

// A View menu item that switches to another view.
struct FrameItem {
    const char* caption;
    ViewKind target;
};

// A View menu item that shows or hides a zoom window.
struct ZoomItem {
    const char* caption = nullptr;
    ZoomKind kind = ZoomKind::Lighter;
};

// Where the six views differ.
struct ViewProfile {
    ViewKind kind;
    bool twoPanel = false;
    std::array<PanelSpec, 2> panels;  // panels[1] only in two-panel views
    double designWidth, designHeight; // window, twips
    Long tickLimit = 2000000;                   // automatic restart beyond this |TickCount|
    bool persistentImage = true;             // pictures keep a persistent image
    bool secondTitleKeepsBold = false;        // second strip text width + 3, first panel's bold
    bool lighterGlyphWithMoving = false;      // fixed lighter star drawn with the moving glyphs
    bool cenInitialGlyph = false;             // initial heavier glyph 0.05 s, no upper bound
    ComScaleRule comRule = ComScaleRule::Cen;
    std::array<int, 2> fitOrder{0, 0};      // panel indices, in fitting order
    int fitMeasure = 0;                   // the panel whose picture the fit measures
    double stepFactor = 1.5;                // Change Step factor
    Integer stepFloor = 50;                // lowest TicksPerMonth of Increase
    bool decreasePauses = false;
    bool reverseAddsTick = false;
    bool shortEntry = false;                  // the entry of the heavier-star view
    bool activateRedraws = false;             // every activation refits and redraws
    bool helioMenus = false;                  // the heavier-star view's menu captions and order
    bool helioMarksCaptions = false;          // Time Marks captions as in the heavier-star view
    bool contextReverseFirst = false;         // context menu: Reverse before Erase
    std::string contextCaption = "Context Menu", contextExitCaption = "Exit",
                howToCaption = "&How To ...";
    bool contextExamplesDisabled = false;
    bool contextOnFocusPicture = false;       // right-button release on Picture1 too
    bool zoomSetsRays = false;                // Zoom In/Out also sets the ray lengths
    bool zoomRedrawsZoomWindows = false;      // Zoom In/Out redraws the zoom windows (else captions)
    bool restartRedrawsZoomsOn = false;       // Restart redraws each zoom window switched on
    bool darkSkyPauses = false;               // Dark Sky pauses a running view first
    bool entryShowsHiddenZoomsOnly = false;   // the entry's reset shows only hidden zoom windows
    bool printHidesView = false;              // Print hides the view while the dialog is up
    bool leavingHidesZooms = false;           // a switch to another two-panel view hides them
    bool goOrbitsReversed = false;            // Go draws the second panel's orbit first
    EraseZoomOrbits eraseOrbits = EraseZoomOrbits::None;
    // The View menu: the zoom-window items (single-panel views), then the
    // frame items, the single-panel targets before the two-panel ones.
    std::array<ZoomItem, 2> zoomItems{};
    std::array<FrameItem, 5> frameItems;
};


// Where the twins differ.
struct ZoomProfile {
    ZoomKind kind;
    const char* designCaption;                 // window caption at design
    double designWidth, designHeight;          // window, twips
    double pictureWidth, pictureHeight;        // picture at design, twips
    double firstTop;                           // first placement, fraction of the screen
    const char* captionHead;                   // window caption "... ("
    const char* stripHead;                     // title strip in the picture "... ("
    bool stripFromLetter;                      // strip height "R" + 3, else 20 pixels
    bool redrawShows;                          // the redraw shows a hidden window
    bool influenceCircle;                      // dashed sphere of influence
    // The module's variables of this window.
    Integer TWINSUN1::*width;
    Integer TWINSUN1::*height;
    Integer TWINSUN1::*x0;
    Integer TWINSUN1::*y0;
    Integer TWINSUN1::*satX;
    Integer TWINSUN1::*satY;
    Integer TWINSUN1::*satOldX;
    Integer TWINSUN1::*satOldY;
    Single TWINSUN1::*scale;
    Single TWINSUN1::*helGeoPanelScale;        // caption ratio in Form_HelGeo
    double TWINSUN1::*relX;                    // the planet relative to the star
    double TWINSUN1::*relY;
    bool TWINSUN1::*windowOn;                  // LighterWindowOn / HeavierWindowOn
};


struct ProgramProfile {
    const char* viewCaption;      // every view's caption
    const char* settingsCaption;  // the settings panel's caption and message title
    int physicsHelp;              // Help on Physics, F1
    int howToHelp;                // How To
    const std::array<ViewProfile, 6>& views;  // in the order of ViewIndex
    const std::array<ZoomProfile, 2>& zooms;  // Lighter, Heavier

    const ViewProfile& View(ViewKind k) const { return views[int(k)]; }
    const ZoomProfile& Zoom(ZoomKind k) const { return zooms[int(k)]; }
};

// twinsun's own profile and rows.
const ProgramProfile& TwinsunProfile();
const std::array<ViewProfile, 6>& TwinsunViewRows();
const std::array<ZoomProfile, 2>& TwinsunZoomRows();
const ViewProfile& ProfileOf(ViewKind kind);
const ZoomProfile& ZoomProfileOf(ZoomKind kind);

}  // namespace twinsun
