#include "winhider/Desktop.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>
#include <optional>

namespace winhider {

namespace {

// Error traps: installed for one call. Errors of other connections go on to
// the handlers that were there before.
Display* gTrapped = nullptr;
XErrorHandler gPrevious = nullptr;
XIOErrorHandler gPreviousIO = nullptr;

int Trap(Display* d, XErrorEvent* e) {
    if (d == gTrapped) return 0;
    return gPrevious != nullptr ? gPrevious(d, e) : 0;
}

// Returning lets Xlib go on to the connection's exit handler, Lost.
int TrapIO(Display* d) {
    if (d == gTrapped) return 0;
    return gPreviousIO != nullptr ? gPreviousIO(d) : 0;
}

void Lost(Display*, void* flag) { *static_cast<bool*>(flag) = true; }

// A property of format `format` and type `type` (AnyPropertyType: any, the
// type found in `got`), up to `maxLongs` 32-bit units; nothing when missing.
std::optional<std::vector<unsigned char>> Property(Display* dpy, Window w, Atom name, Atom type,
                                                   int format, long maxLongs, Atom* got = nullptr) {
    Atom actualType = None;
    int actualFormat = 0;
    unsigned long items = 0, after = 0;
    unsigned char* data = nullptr;
    std::optional<std::vector<unsigned char>> out;
    if (XGetWindowProperty(dpy, w, name, 0, maxLongs, False, type, &actualType, &actualFormat,
                           &items, &after, &data) == Success &&
        actualType != None && actualFormat == format && (type == AnyPropertyType || actualType == type)) {
        // Xlib hands 32-bit items over as longs.
        std::size_t unit = format == 8 ? 1 : format == 16 ? sizeof(short) : sizeof(long);
        out.emplace(data, data + items * unit);
        if (got != nullptr) *got = actualType;
    }
    if (data != nullptr) XFree(data);
    return out;
}

std::vector<Window> Windows(const std::optional<std::vector<unsigned char>>& property) {
    if (!property) return {};
    const std::vector<unsigned char>& bytes = *property;
    std::vector<Window> out(bytes.size() / sizeof(long));
    for (std::size_t i = 0; i < out.size(); ++i) {
        long v;
        std::memcpy(&v, bytes.data() + i * sizeof(long), sizeof v);
        out[i] = static_cast<Window>(v);
    }
    return out;
}

std::string Cut(const unsigned char* p, std::size_t n, bool utf8) {
    std::size_t end = 0, chars = 0;
    while (end < n && p[end] != 0) {
        bool lead = !utf8 || (p[end] & 0xC0) != 0x80;
        if (lead && chars++ == kTitleChars) break;
        ++end;
    }
    return std::string(reinterpret_cast<const char*>(p), end);
}

}  // namespace

Session::Session() {
    dpy_ = XOpenDisplay(nullptr);
    if (dpy_ == nullptr) return;
    XSetIOErrorExitHandler(dpy_, Lost, &lost_);
    gTrapped = dpy_;
    gPrevious = XSetErrorHandler(Trap);
    gPreviousIO = XSetIOErrorHandler(TrapIO);
}

Session::~Session() {
    if (dpy_ == nullptr) return;
    if (!lost_) XSync(dpy_, False);
    XErrorHandler now = XSetErrorHandler(gPrevious);
    if (now != Trap) XSetErrorHandler(now);  // someone else's since: keep it
    XIOErrorHandler nowIO = XSetIOErrorHandler(gPreviousIO);
    if (nowIO != TrapIO) XSetIOErrorHandler(nowIO);
    gTrapped = nullptr;
    XCloseDisplay(dpy_);
}

Atom Session::atom(const char* name) const { return XInternAtom(dpy_, name, False); }

std::vector<Window> ClientWindows(const Session& s, int screen, const char* list) {
    Display* dpy = s.display();
    Window root = RootWindow(dpy, screen);
    if (auto clients = Property(dpy, root, s.atom(list), XA_WINDOW, 32, 1L << 24))
        return Windows(clients);
    std::vector<Window> out;
    Window parent = None, rootBack = None, *children = nullptr;
    unsigned int count = 0;
    if (XQueryTree(dpy, root, &rootBack, &parent, &children, &count) != 0) {
        for (unsigned int i = 0; i < count; ++i) {
            XWindowAttributes a;
            if (XGetWindowAttributes(dpy, children[i], &a) != 0 && !a.override_redirect &&
                a.map_state == IsViewable)
                out.push_back(children[i]);
        }
    }
    if (children != nullptr) XFree(children);
    return out;
}

std::string TitleOf(const Session& s, Window w) {
    Display* dpy = s.display();
    constexpr long kLongs = (kTitleChars * 4 + 4) / 4;  // enough for 255 UTF-8 characters
    Atom utf8 = s.atom("UTF8_STRING");
    if (auto name = Property(dpy, w, s.atom("_NET_WM_NAME"), utf8, 8, kLongs))
        return Cut(name->data(), name->size(), true);
    Atom type = None;
    if (auto name = Property(dpy, w, XA_WM_NAME, AnyPropertyType, 8, kLongs, &type))
        return Cut(name->data(), name->size(), type == utf8);
    return {};
}

bool SameTitle(std::string_view title, std::string_view wanted) {
    if (title.size() != wanted.size()) return false;
    for (std::size_t i = 0; i < title.size(); ++i) {
        auto lower = [](unsigned char c) { return c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c; };
        if (lower(title[i]) != lower(wanted[i])) return false;
    }
    return true;
}

Window ActiveWindow(const Session& s, int screen) {
    Display* dpy = s.display();
    std::vector<Window> w =
        Windows(Property(dpy, RootWindow(dpy, screen), s.atom("_NET_ACTIVE_WINDOW"), XA_WINDOW, 32, 1));
    return w.empty() ? None : w.front();
}

void AskManager(const Session& s, int screen, Window w, const char* type, long l0, long l1, long l2,
                long l3) {
    Display* dpy = s.display();
    XEvent ev{};
    ev.xclient.type = ClientMessage;
    ev.xclient.display = dpy;
    ev.xclient.window = w;
    ev.xclient.message_type = s.atom(type);
    ev.xclient.format = 32;
    ev.xclient.data.l[0] = l0;
    ev.xclient.data.l[1] = l1;
    ev.xclient.data.l[2] = l2;
    ev.xclient.data.l[3] = l3;
    XSendEvent(dpy, RootWindow(dpy, screen), False, SubstructureRedirectMask | SubstructureNotifyMask,
               &ev);
}

std::string ProgramPath() {
    std::string path(PATH_MAX, '\0');
    ssize_t n = readlink("/proc/self/exe", path.data(), path.size());
    if (n <= 0) return program_invocation_name != nullptr ? program_invocation_name : "";
    path.resize(static_cast<std::size_t>(n));
    return path;
}

}  // namespace winhider
