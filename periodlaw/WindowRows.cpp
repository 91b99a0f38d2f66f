// The five windows' rows and their resize rule.
#include "periodlaw/WindowRows.h"

namespace periodlaw {

namespace {
// Picks a window's row and turns its resize rule into the flags the caller acts on. WindowRowOf
// indexes the array by int(window), so the rows must stand in the order of the Window values.
const WindowRow kRows[kWindows] = {
    {Window::FormM, "FormM", " Periodlaw", nullptr, false, AfterResize::Restart},
    {Window::CPseq, "Form_CPseq", " Common Initial Point -- Sequential Launch",
     "&Sequential launch", true, AfterResize::Restart},
    {Window::CPsim, "Form_CPsim", " Common Initial Point -- Simultaneous Launch", "Si&multaneous",
     true, AfterResize::Restart},
    {Window::ARseq, "Form_ARseq", " Arbitrary Orbits -- Sequential Launch", "&Sequential launch",
     true, AfterResize::GoAgainIfRunning},
    {Window::ARsim, "Form_ARsim", " Arbitrary Orbits -- Simultaneous Launch ", "Si&multaneous",
     true, AfterResize::Nothing},
};
}  // namespace

const WindowRow& WindowRowOf(Window window) { return kRows[int(window)]; }

ResizeActions OnResize(Window window, WindowState state, bool running) {
    const WindowRow& row = WindowRowOf(window);
    ResizeActions a;
    a.pause = running && (row.pausesAlways || state == WindowState::Minimised);
    switch (row.after) {
    case AfterResize::Restart: a.restart = true; break;
    // A running ARseq resized to Normal gets pause, goOn and redraw together; minimised it gets
    // pause alone and stays paused.
    case AfterResize::GoAgainIfRunning: a.goOn = running && state != WindowState::Minimised; break;
    case AfterResize::Nothing: break;
    }
    // A restart leaves redraw off, and so does a minimised window.
    a.redraw = !a.restart && state != WindowState::Minimised;
    return a;
}

}  // namespace periodlaw
