// The single-window frame's differences between the programs that carry it,
// one row a program: the Exit family, the context menu, help, the speed bar,
// the display toggles, the key filters' Enter target, the star field, the
// resize limits and the first placement. No Qt here.
#pragma once

#include <array>
#include <span>

#include "shared/suite/SingleWindowProgram.h"

namespace orv {

// The display toggles of the Options menu, each mirroring one flag.
enum class Toggle {
    Stars, Traces, ThickCurves, TimeMarks, PredictedCurve, DarkSky, Sounds, AutoLaunch
};
inline constexpr int kToggleCount = 8;

// How a toggle takes its new state: the flag's opposite, or the opposite of
// the menu's check (the same while the check mirrors the flag).
enum class NewState { NotFlag, NotCheck };

struct ToggleSpec {
    const char* caption = nullptr;  // null: the program has no such item
    NewState from = NewState::NotFlag;
};

// A toggle's state after the frame's start-up: on, off (Thick Curves off is
// a curve width of 1), or as the program made it.
enum class StartState { Kept, On, Off };

// Dark Sky: the colour set and the scene redrawn, or the menu and the
// window's Background check box kept in step, the box's Click doing the rest.
enum class DarkSkyStyle { Redraw, BackgroundBox };

// What an Exit command, the top-level Exit or Quit, the context item or
// closing the window does: unload the examples dialog (which may offer to
// save a changed set) and end; end at once; or the program's Quit procedure,
// then end.
enum class ExitRoute { Examples, End, Quit };

// Items of the hidden context menu.
enum class ContextItem {
    None, StartPause, Restart, RestartNext, Erase, Zoom, Examples, Input, Help, Close, Exit
};
inline constexpr int kContextItems = 8;

// Surfaces whose right-button release pops the context menu up (the form
// always does).
enum Surface : unsigned {
    OnPicture1 = 1, OnPicture2 = 2, OnPicture3 = 4, OnSignalPicture2 = 8,
};

// Where Enter in a numeric box sends the focus.
enum class EnterTarget { Restart, Go, Own };

// What the star count is measured on, against the screen's width.
enum class StarBasis {
    PictureWidth, FormWidth, FormWidthPlusHeight, PictureWidthPlusHeight, Own
};

struct FrameProfile {
    SingleWindowProgram program = SingleWindowProgram::Ballistic;
    const char* name = "";

    // ---- Exit family ------------------------------------------------------
    ExitRoute fileExit = ExitRoute::End;
    const char* fileExitCaption = "E&xit";
    ExitRoute topExit = ExitRoute::End;
    const char* topExitCaption = "&Quit";
    ExitRoute contextExit = ExitRoute::End;
    ExitRoute closeBox = ExitRoute::End;
    // Only the user's close runs the route (and is refused); closes from the
    // program go ahead.
    bool closeBoxUserOnly = false;

    // ---- context menu -----------------------------------------------------
    std::array<ContextItem, kContextItems> context{};
    const char* contextCaption = "Context Menu";
    unsigned surfaces = OnPicture1;

    // ---- help and activation -----------------------------------------------
    int startHelp = 0;     // the window's help context at start-up; 0: left as it is
    int physicsHelp = 0;   // the Physics topic; kHelpTopic: the program's HelpTopic
    bool activateSetsHelpTopic = false;
    static constexpr int kHelpTopic = -1;

    // ---- speed bar (timer interval in ms; Min at the left exceeds Max) -----
    int speedMin = 80, speedMax = 1, speedSmall = 5, speedLarge = 10, speedValue = 20;

    // ---- display toggles, in Toggle's order ----------------------------------
    std::array<ToggleSpec, kToggleCount> toggles{};
    std::array<StartState, kToggleCount> startToggles{};
    DarkSkyStyle darkSky = DarkSkyStyle::Redraw;

    // ---- key filters and star field ------------------------------------------
    EnterTarget enter = EnterTarget::Restart;
    StarBasis stars = StarBasis::PictureWidth;
    double starFactor = 0;

    // ---- window: outer sizes in twips, placement as screen fractions ---------
    double minWidth = 0, minHeight = 0;
    double minHeightWithPanel = 0;  // 0: the panel does not raise it
    double pictureLessWidth = 360, pictureLessHeight = 0;  // the main picture's margins
    double left = 0.05, top = 0.05, width = 0.45, height = 0.85;
    // Placed before the program's LoadSteps, whose command line may show a
    // window that takes its place from this one's; otherwise after it.
    bool placeBeforeLoadSteps = false;
};

// The rows of every program, in SingleWindowProgram's order.
std::span<const FrameProfile> FrameProfiles();
const FrameProfile& FrameProfileOf(SingleWindowProgram program);

// periodlaw's four orbit-list windows, each a frame of its own: Form_CPseq,
// Form_CPsim, Form_ARseq, Form_ARsim (the single-orbit window has the
// program's row).
std::span<const FrameProfile> PeriodlawListProfiles();

}  // namespace orv
