// A program's profile over twinsun's windows: captions, help topics and the
// tables of the six views and the two zoom windows. twinsun fills it with
// its own rows; a program built on these windows fills its own.
#pragma once

#include <array>
#include <string>

#include "twinsun/OsculatingOrbit.h"
#include "twinsun/TwinsunApp.h"

namespace twinsun {

struct FigureTexts;
struct TrajectoryTexts;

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
    bool keepsHeavierWindowOn = false;  // a switch to a two-panel view leaves HeavierWindowOn
};

// A View menu item that shows or hides a zoom window.
struct ZoomItem {
    const char* caption = nullptr;
    ZoomKind kind = ZoomKind::Lighter;
    bool scales = true;  // switched on: the window is scaled before its redraw
};

// The trace colours a static figure picks at its first title.
enum class TitlePicks { All, SatAndLighter, None };

// The end of a run: the strip cleared in every panel, from (0, top) to
// (width, bottom), and where the message is printed; h is the text height
// of "R" in the panel.
struct EndStrip {
    int topLines = 0;                  // top = topLines h
    int bottomLines = 1, bottomPad = 3;  // bottom = bottomLines h + bottomPad
    int textX = 3;
    int textLines = 0, textPad = 0;    // text top = textLines h + textPad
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
    std::array<int, 2> titlePad{5, 5};        // title strips: text width + this
    int boldPad = 5;                          // bold while text width + this < panel width
    const char* titleRatio = "0.0#";          // format of a two-panel title's scale ratio
    TitlePicks titlePicks = TitlePicks::All;
    EndStrip endStrip{};
    ComScaleRule comRule = ComScaleRule::Cen;
    std::array<int, 2> fitOrder{0, 0};      // panel indices, in fitting order
    int fitMeasure = 0;                   // the panel whose picture the fit measures
    double stepFactor = 1.5;                // Change Step factor
    Integer stepFloor = 50;                // lowest TicksPerMonth of Increase
    Integer stepCap = 1000;                // highest TicksPerMonth of Decrease
    Integer decreaseEnablesAbove = 50;     // Decrease enables Increase above this count
    bool decreasePauses = false;
    bool reverseAddsTick = false;
    bool shortEntry = false;                  // the entry of the heavier-star view
    bool activateRedraws = false;             // every activation refits and redraws
    bool entryComputesStep = true;            // the entry recomputes the time step
    bool entryShowsZooms = true;              // the entry's reset shows the zoom windows on
    bool helioMenus = false;                  // the heavier-star view's menu captions and order
    bool helioMarksCaptions = false;          // Time Marks captions as in the heavier-star view
    bool contextReverseFirst = false;         // context menu: Reverse before Erase
    bool contextSettingsFirst = false;        // context menu: Settings before Examples
    std::string contextCaption = "Context Menu", contextExitCaption = "Exit",
                contextExamplesCaption = "Examples", howToCaption = "&How To ...",
                printCaption = "&Print";
    bool contextExamplesDisabled = false;
    bool contextOnFocusPicture = false;       // right-button release on Picture1 too
    bool zoomSetsRays = false;                // Zoom In/Out also sets the ray lengths
    bool zoomRedrawsZoomWindows = false;      // Zoom In/Out redraws the zoom windows (else captions)
    bool restartRedrawsZoomsOn = false;       // Restart redraws each zoom window switched on
    bool darkSkyPauses = false;               // Dark Sky pauses a running view first
    bool entryShowsHiddenZoomsOnly = false;   // the entry's reset shows only hidden zoom windows
    bool printHidesView = false;              // Print hides the view while the dialog is up
    Integer printYearsAboveMonths = 32767;    // Print asks in years also above this MonthCount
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
    // The scale: 0.4 min(width, height) / LighterDistance above scaleAbove,
    // else 0.7 (height, or min) / HeavierDistance above fallbackAbove, else kept.
    double scaleAbove, fallbackAbove;
    bool fallbackByHeight;
    bool brokenAxes;                           // the axes broken round the star
    // The star's symbol: the lighter star's disc inside its ring (else the
    // ring inside the disc), with rays; the heavier star's rays in its colour.
    bool discInsideRing, starRays, raysInBodyColor;
    bool markAfterStar;                        // the start mark over the star's symbol
    const OsculatingLimits* orbit;
    // The module's variables of this window (WithWindowVariables fills
    // them in by the kind).
    Integer TWINSUN1::*width = nullptr;
    Integer TWINSUN1::*height = nullptr;
    Integer TWINSUN1::*x0 = nullptr;
    Integer TWINSUN1::*y0 = nullptr;
    Integer TWINSUN1::*satX = nullptr;
    Integer TWINSUN1::*satY = nullptr;
    Integer TWINSUN1::*satOldX = nullptr;
    Integer TWINSUN1::*satOldY = nullptr;
    Single TWINSUN1::*scale = nullptr;
    Single TWINSUN1::*helGeoPanelScale = nullptr;  // caption ratio in Form_HelGeo
    double TWINSUN1::*relX = nullptr;              // the planet relative to the star
    double TWINSUN1::*relY = nullptr;
    bool TWINSUN1::*windowOn = nullptr;            // LighterWindowOn / HeavierWindowOn
};

// A program's zoom-window row with the module's variables of its kind.
ZoomProfile WithWindowVariables(ZoomProfile row);


struct ProgramProfile {
    const char* viewCaption;      // every view's caption
    const char* settingsCaption;  // the settings panel's caption and message title
    int physicsHelp;              // Help on Physics, F1
    int howToHelp;                // How To
    const std::array<ViewProfile, 6>& views;  // in the order of ViewIndex
    const std::array<ZoomProfile, 2>& zooms;  // Lighter, Heavier

    // The views' titles by panel kind (Heavier, Lighter, Com), before "(".
    std::array<const char*, 3> titleHeads{"Reference Frame of the Heavier Star (",
                                          "Reference Frame of the Lighter Star (",
                                          "Motion in the Center-of-Mass Reference Frame ("};
    // The end of a run: the messages; the escape padded to goneFarPad
    // characters in the two-panel views (0: not padded).
    const char* hitLighterText = "The planet crashed against the surface of the lighter star ...";
    const char* hitHeavierText = "The planet crashed against the surface of the heavier star ...";
    const char* goneFarText = "The planet has gone very far ... ";
    size_t goneFarPad = 62;
    bool endDiscRinged = false;       // the final disc outlined in EndRingColor, before its ring
    bool lighterRays = true;          // the lighter star's glyph has rays
    bool ownFramesWidened = false;    // a view widens only its panels' frames' extents
    bool singleMarksItem = false;     // one Time Marks switch instead of the submenu
    bool orbitsAtPauseOnly = false;   // Go/Pause draws the osculating orbits only on pausing
    bool zoomOrbitsInEveryView = false;  // ... and in the zoom windows shown and on, in all views
    bool eraseOrbitsPaused = false;   // Erase adds the zoom windows' orbits when paused too
    bool settingsHelpCommand = false; // the settings panel's Help is one command (How To)
    // The printed figure's and the trajectory file's texts (nullptr: twinsun's).
    const FigureTexts* figureTexts = nullptr;
    const TrajectoryTexts* trajectoryTexts = nullptr;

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
