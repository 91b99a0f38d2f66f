// The launcher's module: the texts of the title screen and the menu panel,
// which row or button starts which program, the program file in the
// launcher's folder, and the About box. No Qt here.
#pragma once

#include <array>
#include <optional>
#include <string>

namespace launcher {

// Help contexts the launcher opens.
inline constexpr int HelpContents = 0, HelpGettingStarted = 20, HelpTutorial = 50,
                     HelpHowTo = 100;

// The title screen's buttons, top to bottom.
struct TitleButton {
    const char* caption;
    const char* description;  // shown in Label1 while the button has the focus
};
inline constexpr std::array<TitleButton, 4> TitleButtons = {{
    {.caption = "&Getting Started ",
     .description = "Brief overview of the package with illustrations of its possibilities."},
    {.caption = "&Tutorial            ",
     .description = "Tutorial provides a descripton of the simulations with detailed "
                    "discussions of many pre-defined examples."},
    {.caption = "&Simulations       ",
     .description = "Menu panel to choose and invoke the simulations of motions of "
                    "various celestial bodies."},
    {.caption = "E&xit                  ", .description = "Close the program."},
}};

// What a click on a row of the menu panel does.
enum class RowAction { Tutorial, KeplerPanel, Program, ManyBodyPanel };

struct MenuRow {
    const char* title;
    RowAction action;
    const char* programFile;  // the design's file name, for RowAction::Program
    const char* description;
};
inline constexpr int RowCount = 7;
inline constexpr int KeplerRow = 1, ManyBodyRow = 6;
inline constexpr std::array<MenuRow, RowCount> MenuRows = {{
    {.title = "Tutorial and Overview of the Programs",
     .action = RowAction::Tutorial,
     .programFile = nullptr,
     .description = "Tutorial explains the simulated phenomena on numerous examples.  "
                    "A review of the programs shows their possibilities.  "
                    "The material is presented as a hypertext with links."},
    {.title = "Kepler's Laws",
     .action = RowAction::KeplerPanel,
     .programFile = nullptr,
     .description = "Illustrations of Kepler's laws by the simulation of motion in the "
                    "inverse square gravitational field.  Experimental "
                    "verification of these laws in various conditions."},
    {.title = "Velcurve Vector",
     .action = RowAction::Program,
     .programFile = "velcurve.exe",
     .description = "The program shows the Keplerian motion, and simultaneously "
                    "draws the trajectory in velocity space  (hodograph of the "
                    "velocity vector)."},
    {.title = "Ballistic",
     .action = RowAction::Program,
     .programFile = "ballistic.exe",
     .description = "This program allows you to launch a missile or a satellite "
                    "(or a family of satellites) from an arbitrary point "
                    "with an arbitrary initial velocity.  The air "
                    "resistance can be included."},
    {.title = "Precession of an Equatorial Orbit",
     .action = RowAction::Program,
     .programFile = "oblatorb.exe",
     .description = "The program simulates the orbital motion of an equatorial satellite "
                    "around a non-spherical planet whose mass distribution "
                    "has axial symmetry (around an oblate or a prolate planet)."},
    {.title = "Thrustlab and Relative Motion",
     .action = RowAction::Program,
     .programFile = "thrustlab.exe",
     .description = "This program allows you to execute various maneuvers in space orbits, "
                    "and to study the relative motion of orbiting bodies."},
    {.title = "Two-Body and Many-Body Problems",
     .action = RowAction::ManyBodyPanel,
     .programFile = nullptr,
     .description = "Interesting phenomena are found "
                    "in systems of several bodies moving under the "
                    "mutual gravitational forces.  A double star, "
                    "a planet with a satellite, and a planetary system are simulated."},
}};

// A program button of a sub-panel.
struct PanelButton {
    const char* control;  // the design's control name
    const char* caption;
    const char* programFile;
    const char* description;  // nullptr: the button shows none
};

inline constexpr const char* KeplerCaption = "  Kepler's Laws: ";
inline constexpr std::array<PanelButton, 3> KeplerButtons = {{
    {.control = "Command_Kepler(0)", .caption = "&First  Law     ",
     .programFile = "ellipselaw.exe", .description = nullptr},
    {.control = "Command_Kepler(1)", .caption = "&Second Law ",
     .programFile = "arealaw.exe", .description = nullptr},
    {.control = "Command_Kepler(2)", .caption = "&Third Law     ",
     .programFile = "periodlaw.exe", .description = nullptr},
}};

inline constexpr const char* ManyBodyCaption = "  Many-Body Problem:";
inline constexpr std::array<PanelButton, 4> ManyBodyButtons = {{
    {.control = "Command_Double", .caption = "&Binstar              ",
     .programFile = "binstar.exe",
     .description = "The program simulates the motion of a binary star components and displays "
                    "the motion either in the center-of-mass frame of reference or in an "
                    "arbitrary inertial frame of reference."},
    {.control = "Command_Planet", .caption = "&Moonpair", .programFile = "moonpair.exe",
     .description = "The program deals with the restricted three-body problem: a satellite "
                    "orbiting the planet that orbits a star. "
                    "Exact particular solutions (satellites at libration points, etc.) "
                    "are also illustrated."},
    {.control = "Command_Star", .caption = "&Twinsun", .programFile = "twinsun.exe",
     .description = "The program simulates possible motions of an inner or an outer planet "
                    "orbiting a double star (various examples of the restricted "
                    "three-body problem)."},
    {.control = "Command_System", .caption = "&Multiorb", .programFile = "multiorb.exe",
     .description = "An arbitrary system of planets orbiting a star is simulated (an example "
                    "of the non-restricted many-body problem).  Multiple stars are "
                    "also simulated."},
}};

inline constexpr const char* CancelCaption = "&Cancel";

inline constexpr const char* ProgramNotFound = "File with the required program not found!";
inline constexpr const char* LauncherTitle = "Orvanta";
inline constexpr const char* ResolutionWarning =
    "To run the programs properly, you should switch on a high resolution "
    "screen mode (800 x 600 or higher, small fonts)";

// The program file of a design's file name on this system: "velcurve.exe"
// is "velcurve".
std::string ProgramName(const std::string& designFile);

// The full path of the program in the folder dir, when it is a regular
// file that may be executed (a link to one counts); nullopt otherwise.
std::optional<std::string> ProgramPath(const std::string& dir, const std::string& designFile);

// The About box.
void About();

}  // namespace launcher
