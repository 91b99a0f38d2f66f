// periodlaw's module: the command line and the close rules.
#include "periodlaw/PERIODLAW_GLB.h"

namespace periodlaw {

StartChoice CommandLineChoice(const std::string& argument) {
    StartChoice c;
    if (argument.empty()) return c;
    const double n = tk::Val(argument);
    // The comparison is exact on a double, so 2.5 matches nothing and keeps FormM, and the later
    // cast to int loses nothing.
    if (n == 1 || n == 4) {
        c.window = Window::CPsim;
    } else if (n == 2 || n == 3 || n == 5) {
        c.window = Window::ARsim;
    } else {
        return c;
    }
    c.argument = int(n);
    return c;
}

// The numbers must match those in CommandLineChoice. With argument 2, closing ARsim ends the
// program but closing CPsim does not.
bool CloseEndsProgram(Window window, int startArgument) {
    switch (window) {
    case Window::CPsim: return startArgument == 1 || startArgument == 4;
    case Window::ARsim: return startArgument == 2 || startArgument == 3 || startArgument == 5;
    default: return false;
    }
}

bool CloseBoxUnloads(Window window) {
    return window == Window::CPseq || window == Window::ARseq;
}

}  // namespace periodlaw
