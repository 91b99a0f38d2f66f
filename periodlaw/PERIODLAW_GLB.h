// periodlaw's global module: the flags the five windows share, the screen's
// size, the star fields' random numbers, and the start-up's choice of a
// window by the command line with the close rules that follow from it.
// No Qt here.
#pragma once

#include <string>

#include "toolkit/basic.h"

namespace periodlaw {

using tk::Integer;
using tk::Long;
using tk::Single;

// The program's value of 2 pi in the step size.
inline constexpr double TwoPi = 6.28318530717958;

// The five windows: the single orbit and the four orbit lists.
enum class Window { FormM, CPseq, CPsim, ARseq, ARsim };
inline constexpr int kWindows = 5;

// Which quantity an input box holds.
enum InputQuantity : Integer { InputVelocity = -1, InputSemiaxis = 0, InputPeriod = 1 };

struct PERIODLAW_GLB {
    bool DecimalComma = false;
    bool DarkSkyOn = true;
    bool StarsOn = true;
    bool TracesOn = true;
    bool BrightHead = false;  // FormM's; the orbit windows keep their own
    // The screen in twips, taken at start-up. 32-bit: a screen of 2185
    // pixels or more is wider than 32767 twips.
    Long ScreenWidthTwips = 0, ScreenHeightTwips = 0;
    // The command line's window number 1..5, or 0 when FormM started.
    int StartArgument = 0;
    // The star fields' numbers: never reseeded, so each start shows the same
    // sequence of skies.
    tk::Rnd Random;
};

// The window the command line opens instead of FormM: 1 or 4 the
// common-point simultaneous window, 2, 3 or 5 the arbitrary-orbits one;
// any other text (empty, 0, 7, a word) keeps FormM, with argument 0.
struct StartChoice {
    Window window = Window::FormM;
    int argument = 0;
};
StartChoice CommandLineChoice(const std::string& argument);

// Whether a window's Close ends the program: the simultaneous window that
// the command line opened does; every other Close returns to FormM.
bool CloseEndsProgram(Window window, int startArgument);

// What the close box of an orbit window does beyond its Close: the
// sequential windows are unloaded (their next opening starts afresh), the
// simultaneous ones stay loaded and hidden.
bool CloseBoxUnloads(Window window);

}  // namespace periodlaw
