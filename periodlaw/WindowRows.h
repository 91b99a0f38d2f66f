// periodlaw's five windows as rows: the design's name and caption, the
// Orbits menu item that opens a list window, and what a resize does to a
// run. The frame's rows (menus, sizes, placement) are in shared/views.
// No Qt here.
#pragma once

#include "periodlaw/PERIODLAW_GLB.h"

namespace periodlaw {

// What follows a resize, after a running orbit was paused.
enum class AfterResize {
    Restart,           // Command_Restart's Click, also when minimised
    GoAgainIfRunning,  // the run goes on if it went before (not when minimised)
    Nothing,           // the run stays paused, the scene as it is
};

struct WindowRow {
    Window window;
    const char* name;      // the design's form name
    const char* caption;
    const char* menuItem;  // FormM's Orbits item that opens it (null: FormM)
    // Pauses a running orbit at any resize; FormM only when minimised
    // (otherwise its Restart pauses).
    bool pausesAlways;
    AfterResize after;
};

const WindowRow& WindowRowOf(Window window);

// What a resize does: pause, then restart or go on.
enum class WindowState { Normal, Minimised, Maximised };
struct ResizeActions {
    bool pause = false;
    bool restart = false;
    bool goOn = false;
    // The scene drawn again at the new scale with the run kept as it was
    // (the arbitrary-orbit windows, whose design kept the old picture on a
    // new size).
    bool redraw = false;
};
ResizeActions OnResize(Window window, WindowState state, bool running);

}  // namespace periodlaw
