// The X connection of one call and the window manager's view of the desktop:
// client lists, titles, the active window and requests to the manager.
#pragma once

#include <X11/Xlib.h>

#include <string>
#include <string_view>
#include <vector>

namespace winhider {

// One connection for the duration of a call. Protocol errors on it (a window
// that vanished while we looked at it) are ignored instead of ending the
// caller; a lost server marks the connection lost instead of exiting.
class Session {
public:
    Session();
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    Display* display() const { return dpy_; }
    explicit operator bool() const { return dpy_ != nullptr && !lost_; }
    const bool& lost() const { return lost_; }
    Atom atom(const char* name) const;

private:
    Display* dpy_ = nullptr;
    bool lost_ = false;
};

// Longest title compared, in characters.
constexpr std::size_t kTitleChars = 255;

// The managed top-level windows of a screen as the list property `list` of the
// root gives them (_NET_CLIENT_LIST, _NET_CLIENT_LIST_STACKING bottom first);
// without a window manager, the root's mapped children in stacking order.
std::vector<Window> ClientWindows(const Session& s, int screen, const char* list);

// _NET_WM_NAME as UTF-8, else WM_NAME; up to the first NUL and cut to
// kTitleChars characters.
std::string TitleOf(const Session& s, Window w);

// Equality ignoring the case of ASCII letters; other bytes compare exactly.
bool SameTitle(std::string_view title, std::string_view wanted);

// The root's _NET_ACTIVE_WINDOW, or None.
Window ActiveWindow(const Session& s, int screen);

// A client message about `w` to the window manager (sent to the root).
void AskManager(const Session& s, int screen, Window w, const char* type,
                long l0, long l1 = 0, long l2 = 0, long l3 = 0);

// The full path of the running program.
std::string ProgramPath();

}  // namespace winhider
