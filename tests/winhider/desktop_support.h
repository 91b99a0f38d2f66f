// A private X desktop for the window-hider tests: Xvfb and openbox on a free
// display, windows with given titles, and what the window manager reports.
#pragma once

// GoogleTest before Xlib, whose None and Bool macros clash with it.
#include <gtest/gtest.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace winhider_test {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Polls `done` every 20 ms for at most `limit`.
inline bool WaitUntil(const std::function<bool()>& done, std::chrono::milliseconds limit = 10s) {
    auto end = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(20ms);
    }
    return true;
}

inline bool OnPath(const std::string& program) {
    const char* path = std::getenv("PATH");
    std::stringstream dirs(path != nullptr ? path : "/usr/bin:/bin");
    for (std::string dir; std::getline(dirs, dir, ':');)
        if (!dir.empty() && access((fs::path(dir) / program).c_str(), X_OK) == 0) return true;
    return false;
}

inline std::string ReadFile(const fs::path& p) {
    std::ifstream f(p);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

// A child process with its output in `log`; killed with us if we die first.
// `keep` stays open in the child.
inline pid_t Spawn(const std::vector<std::string>& argv, const std::vector<std::string>& env,
                   const fs::path& log, int keep = -1) {
    std::vector<char*> args, envp;
    for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    for (const auto& e : env) envp.push_back(const_cast<char*>(e.c_str()));
    envp.push_back(nullptr);
    pid_t pid = fork();
    if (pid == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        FILE* out = std::fopen(log.c_str(), "w");
        if (out != nullptr) {
            dup2(fileno(out), 1);
            dup2(fileno(out), 2);
        }
        for (int fd = 3; fd < 1024; ++fd)
            if (fd != keep) close(fd);
        execvpe(args[0], args.data(), envp.data());
        _exit(127);
    }
    return pid;
}

// A line from `fd` (without its end), empty on end of file or after `limit`.
inline std::string ReadLine(int fd, std::chrono::milliseconds limit) {
    std::string line;
    auto end = std::chrono::steady_clock::now() + limit;
    for (;;) {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
        pollfd p{fd, POLLIN, 0};
        if (left.count() <= 0 || poll(&p, 1, static_cast<int>(left.count())) <= 0) return {};
        char c;
        if (read(fd, &c, 1) != 1) return {};
        if (c == '\n') return line;
        line += c;
    }
}

inline bool Exited(pid_t pid) {
    int status;
    return waitpid(pid, &status, WNOHANG) == pid;
}

inline void StopChild(pid_t& pid) {
    if (pid <= 0) return;
    kill(pid, SIGTERM);
    if (!WaitUntil([&] { return Exited(pid); }, 3s)) {
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
    }
    pid = -1;
}

inline int IgnoreErrors(Display*, XErrorEvent*) { return 0; }

// Xvfb with openbox, started on the first free display of :51..:59 or
// :100..:199, in a temporary home.
class XDesktop {
public:
    // Empty when running; else why not.
    std::string Start() {
        for (const char* program : {"Xvfb", "openbox"})
            if (!OnPath(program))
                return std::string(program) +
                       " is not installed (scripts/bootstrap.sh installs xvfb and openbox)";
        const char* tmp = std::getenv("TMPDIR");
        std::string tmpl = std::string(tmp != nullptr && *tmp != '\0' ? tmp : "/tmp") + "/winhider-test-XXXXXX";
        if (mkdtemp(tmpl.data()) == nullptr) return "no temporary folder in " + tmpl;
        home_ = tmpl;
        std::vector<int> numbers;
        for (int n = 51; n <= 59; ++n) numbers.push_back(n);
        for (int n = 100; n < 200; ++n) numbers.push_back(n);
        std::string why;
        for (int n : numbers) {
            std::string name = ":" + std::to_string(n);
            if (fs::exists("/tmp/.X" + std::to_string(n) + "-lock") ||
                fs::exists("/tmp/.X11-unix/X" + std::to_string(n)))
                continue;
            // The server writes its display number to the pipe once it is
            // ready: then it is ours, not another one that took the number.
            int ready[2];
            if (pipe(ready) != 0) return "no pipe";
            xvfb_ = Spawn({"Xvfb", name, "-screen", "0", "1280x1024x24", "-nolisten", "tcp", "-noreset",
                           "-displayfd", std::to_string(ready[1])},
                          Environment(name), home_ / "xvfb.log", ready[1]);
            close(ready[1]);
            std::string answer = ReadLine(ready[0], 10s);
            close(ready[0]);
            if (answer == std::to_string(n)) {
                name_ = name;
                break;
            }
            StopChild(xvfb_);
            if (answer.empty() && why.empty()) why = "Xvfb " + name + ": " + ReadFile(home_ / "xvfb.log");
        }
        if (name_.empty()) return "no free display for Xvfb; " + why;
        openbox_ = Spawn({"openbox", "--sm-disable"}, Environment(name_), home_ / "openbox.log");
        Display* dpy = XOpenDisplay(name_.c_str());
        bool up = dpy != nullptr && WaitUntil([&] { return Exited(openbox_) || HasManager(dpy); }) &&
                  HasManager(dpy) && TakesWindows(dpy);
        if (dpy != nullptr) XCloseDisplay(dpy);
        if (!up) return "openbox did not start: " + ReadFile(home_ / "openbox.log");
        return {};
    }

    void Stop() {
        StopChild(openbox_);
        StopChild(xvfb_);
        if (!home_.empty()) {
            std::error_code ec;
            fs::remove_all(home_, ec);
            home_.clear();
        }
    }

    const std::string& name() const { return name_; }

private:
    std::vector<std::string> Environment(const std::string& display) const {
        const char* path = std::getenv("PATH");
        return {"DISPLAY=" + display, "HOME=" + home_.string(),
                "XDG_CONFIG_HOME=" + (home_ / "config").string(),
                "XDG_CACHE_HOME=" + (home_ / "cache").string(),
                "XDG_DATA_HOME=" + (home_ / "data").string(),
                std::string("PATH=") + (path != nullptr ? path : "/usr/bin:/bin")};
    }

    // The manager is up once it names itself and has published its client
    // list (empty at first); a window mapped before that may stay unmanaged.
    static bool HasManager(Display* dpy) {
        return HasProperty(dpy, "_NET_SUPPORTING_WM_CHECK") && HasProperty(dpy, "_NET_CLIENT_LIST");
    }
    // A window mapped while the manager is still starting can stay unmanaged:
    // map a probe until the manager frames it.
    bool TakesWindows(Display* dpy) {
        Window probe = XCreateSimpleWindow(dpy, DefaultRootWindow(dpy), 0, 0, 10, 10, 0, 0, 0);
        bool framed = false;
        for (int attempt = 0; attempt < 10 && !framed && !Exited(openbox_); ++attempt) {
            XUnmapWindow(dpy, probe);
            XMapWindow(dpy, probe);
            XSync(dpy, False);
            framed = WaitUntil([&] {
                Window root, parent, *children = nullptr;
                unsigned count = 0;
                bool ok = XQueryTree(dpy, probe, &root, &parent, &children, &count) != 0 && parent != root;
                if (children != nullptr) XFree(children);
                return ok;
            }, 1s);
        }
        XDestroyWindow(dpy, probe);
        XSync(dpy, False);
        return framed;
    }
    static bool HasProperty(Display* dpy, const char* name) {
        Atom type = None;
        int format;
        unsigned long items, after;
        unsigned char* data = nullptr;
        XGetWindowProperty(dpy, DefaultRootWindow(dpy), XInternAtom(dpy, name, False), 0, 1, False,
                           AnyPropertyType, &type, &format, &items, &after, &data);
        if (data != nullptr) XFree(data);
        return type != None;
    }

    fs::path home_;
    std::string name_;
    pid_t xvfb_ = -1, openbox_ = -1;
};

// What a test reads and does on the desktop through its own connection.
class Desk {
public:
    explicit Desk(Display* dpy) : dpy_(dpy) {}
    Display* dpy() const { return dpy_; }
    Window root() const { return DefaultRootWindow(dpy_); }
    Atom atom(const char* name) const { return XInternAtom(dpy_, name, False); }

    std::vector<Window> Windows(Window w, const char* property) const {
        XSync(dpy_, False);
        Atom type;
        int format;
        unsigned long items = 0, after;
        unsigned char* data = nullptr;
        std::vector<Window> out;
        if (XGetWindowProperty(dpy_, w, atom(property), 0, 1 << 16, False, AnyPropertyType, &type,
                               &format, &items, &after, &data) == Success &&
            format == 32) {
            auto* v = reinterpret_cast<unsigned long*>(data);
            out.assign(v, v + items);
        }
        if (data != nullptr) XFree(data);
        return out;
    }
    std::vector<Window> Clients() const { return Windows(root(), "_NET_CLIENT_LIST"); }
    // Bottom first.
    std::vector<Window> Stacking() const { return Windows(root(), "_NET_CLIENT_LIST_STACKING"); }
    Window Top() const {
        auto s = Stacking();
        return s.empty() ? None : s.back();
    }
    Window Active() const {
        auto w = Windows(root(), "_NET_ACTIVE_WINDOW");
        return w.empty() ? None : w.front();
    }
    bool HasState(Window w, const char* state) const {
        for (Window a : Windows(w, "_NET_WM_STATE"))
            if (a == atom(state)) return true;
        return false;
    }
    bool Managed(Window w) const {
        auto c = Clients();
        return std::find(c.begin(), c.end(), w) != c.end() && Viewable(w);
    }
    bool Viewable(Window w) const {
        XWindowAttributes a;
        return XGetWindowAttributes(dpy_, w, &a) != 0 && a.map_state == IsViewable;
    }
    bool Unmapped(Window w) const {
        XWindowAttributes a;
        return XGetWindowAttributes(dpy_, w, &a) != 0 && a.map_state == IsUnmapped;
    }
    std::string Utf8Name(Window w) const {
        Atom type;
        int format;
        unsigned long items = 0, after;
        unsigned char* data = nullptr;
        std::string out;
        if (XGetWindowProperty(dpy_, w, atom("_NET_WM_NAME"), 0, 4096, False, atom("UTF8_STRING"),
                               &type, &format, &items, &after, &data) == Success &&
            data != nullptr)
            out.assign(reinterpret_cast<char*>(data), items);
        if (data != nullptr) XFree(data);
        return out;
    }
    std::string Instance(Window w) const {
        XClassHint c{};
        std::string out;
        if (XGetClassHint(dpy_, w, &c) != 0) out = c.res_name != nullptr ? c.res_name : "";
        if (c.res_name != nullptr) XFree(c.res_name);
        if (c.res_class != nullptr) XFree(c.res_class);
        return out;
    }

    // A top-level window named by _NET_WM_NAME and/or WM_NAME, mapped and
    // managed when this returns (Window None when the manager never took it).
    Window Make(const std::optional<std::string>& netName, const std::optional<std::string>& wmName) {
        Window w = XCreateSimpleWindow(dpy_, root(), 40 + 20 * static_cast<int>(made_.size() % 20),
                                       40 + 20 * static_cast<int>(made_.size() % 20), 240, 120, 0,
                                       BlackPixel(dpy_, 0), WhitePixel(dpy_, 0));
        made_.push_back(w);
        if (netName)
            XChangeProperty(dpy_, w, atom("_NET_WM_NAME"), atom("UTF8_STRING"), 8, PropModeReplace,
                            reinterpret_cast<const unsigned char*>(netName->data()),
                            static_cast<int>(netName->size()));
        if (wmName)
            XChangeProperty(dpy_, w, XA_WM_NAME, XA_STRING, 8, PropModeReplace,
                            reinterpret_cast<const unsigned char*>(wmName->data()),
                            static_cast<int>(wmName->size()));
        XClassHint cls{const_cast<char*>("winhider-test"), const_cast<char*>("WinhiderTest")};
        XSetClassHint(dpy_, w, &cls);
        XMapWindow(dpy_, w);
        return WaitUntil([&] { return Managed(w); }) ? w : None;
    }
    Window Make(const std::string& title) { return Make(title, title); }

    // A request to the window manager as a pager makes it.
    void Ask(Window w, const char* type, long l0, long l1 = 0, long l2 = 0) {
        XEvent ev{};
        ev.xclient.type = ClientMessage;
        ev.xclient.window = w;
        ev.xclient.message_type = atom(type);
        ev.xclient.format = 32;
        ev.xclient.data.l[0] = l0;
        ev.xclient.data.l[1] = l1;
        ev.xclient.data.l[2] = l2;
        XSendEvent(dpy_, root(), False, SubstructureRedirectMask | SubstructureNotifyMask, &ev);
        XSync(dpy_, False);
    }
    // Makes `w` the active window; true once the manager reports it.
    bool Activate(Window w) {
        Ask(w, "_NET_ACTIVE_WINDOW", 2, CurrentTime, None);
        return WaitUntil([&] { return Active() == w && Top() == w; }, 5s);
    }

    // Destroys the windows this desk made.
    void Clear() {
        for (Window w : made_) XDestroyWindow(dpy_, w);
        made_.clear();
        XSync(dpy_, False);
    }

private:
    Display* dpy_;
    std::vector<Window> made_;
};

// The fixture: one desktop for the whole test program.
class DesktopTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        XSetErrorHandler(IgnoreErrors);
        failure_ = desktop_.Start();
        if (!failure_.empty()) return;
        setenv("DISPLAY", desktop_.name().c_str(), 1);
        unsetenv("WAYLAND_DISPLAY");
        dpy_ = XOpenDisplay(desktop_.name().c_str());
        if (dpy_ == nullptr) failure_ = "cannot open " + desktop_.name();
    }
    static void TearDownTestSuite() {
        if (dpy_ != nullptr) XCloseDisplay(dpy_);
        dpy_ = nullptr;
        desktop_.Stop();
    }
    void SetUp() override {
        ASSERT_TRUE(failure_.empty()) << failure_;
        desk_.emplace(dpy_);
    }
    void TearDown() override {
        if (desk_) desk_->Clear();
    }

    Desk& desk() { return *desk_; }

    static inline XDesktop desktop_;
    static inline std::string failure_;
    static inline Display* dpy_ = nullptr;
    std::optional<Desk> desk_;
};

// The running program's full path, as the box's title shows it.
inline std::string ProgramPath() {
    std::string path(PATH_MAX, '\0');
    ssize_t n = readlink("/proc/self/exe", path.data(), path.size());
    path.resize(n > 0 ? static_cast<std::size_t>(n) : 0);
    return path;
}

}  // namespace winhider_test
