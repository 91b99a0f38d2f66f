// The two entry points: hide the setup windows after a message, bring the
// reader's setup window to the front.
#include "winhider/winhider.h"

#include <X11/Xlib.h>

#include "winhider/Desktop.h"
#include "winhider/MessageBox.h"

namespace winhider {

namespace {

constexpr char kHiddenTitle[] = "Setup";
constexpr char kRaisedTitle[] = "Setup - Quillon Reader";

// _NET_WM_STATE actions, and the source of a request: a pager or taskbar acts
// for the user, so the manager lets it change the focus.
constexpr long kRemove = 0, kAdd = 1;
constexpr long kFromPager = 2;

}  // namespace

}  // namespace winhider

using namespace winhider;

extern "C" int HideWindos(const char* text) {
    Session s;
    if (!s) return 0;
    Display* dpy = s.display();
    const int screen = DefaultScreen(dpy);
    MessageBox(s, screen, text != nullptr ? text : "", ProgramPath(), ActiveWindow(s, screen));
    // The windows as they are now that the box is closed.
    for (int n = 0; s && n < ScreenCount(dpy); ++n)
        for (Window w : ClientWindows(s, n, "_NET_CLIENT_LIST"))
            if (SameTitle(TitleOf(s, w), kHiddenTitle)) XWithdrawWindow(dpy, w, n);
    return 0;
}

extern "C" int ShowOpenWindos(const char*) {
    Session s;
    if (!s) return 0;
    Display* dpy = s.display();
    for (int n = 0; n < ScreenCount(dpy); ++n) {
        std::vector<Window> stack = ClientWindows(s, n, "_NET_CLIENT_LIST_STACKING");
        for (auto it = stack.rbegin(); it != stack.rend(); ++it) {  // topmost first
            if (!SameTitle(TitleOf(s, *it), kRaisedTitle)) continue;
            Window w = *it;
            // Into the "above" band and out again: on top of the normal band.
            AskManager(s, n, w, "_NET_WM_STATE", kAdd, static_cast<long>(s.atom("_NET_WM_STATE_ABOVE")),
                       0, kFromPager);
            AskManager(s, n, w, "_NET_WM_STATE", kRemove,
                       static_cast<long>(s.atom("_NET_WM_STATE_ABOVE")), 0, kFromPager);
            AskManager(s, n, w, "_NET_ACTIVE_WINDOW", kFromPager, CurrentTime,
                       static_cast<long>(ActiveWindow(s, n)));
            XRaiseWindow(dpy, w);
            return 0;
        }
    }
    return 0;
}
