// HideWindos: its box comes first and blocks until closed, then exactly the
// windows titled "Setup" in any case are hidden, those opened meanwhile too.
#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <atomic>
#include <memory>

#include "tests/winhider/desktop_support.h"
#include "winhider/winhider.h"

namespace winhider_test {
namespace {

// HideWindos on a thread of its own, so that the test can find and close its
// box; a call that never returns is left behind rather than hanging the test.
class HideCall {
public:
    explicit HideCall(std::optional<std::string> text) : state_(std::make_shared<State>()) {
        state_->text = std::move(text);
        std::thread([st = state_] {
            st->result = HideWindos(st->text ? st->text->c_str() : nullptr);
            st->returned = true;
        }).detach();
    }
    bool Returned() const { return state_->returned; }
    bool AwaitReturn() const { return WaitUntil([&] { return Returned(); }); }
    int result() const { return state_->result; }

private:
    struct State {
        std::optional<std::string> text;
        std::atomic<bool> returned{false};
        std::atomic<int> result{-1};
    };
    std::shared_ptr<State> state_;
};

enum class Closing { ByManager, ClickOnOk, ReturnKey };

class HideWindosTest : public DesktopTest {
protected:
    // The box: a managed window titled with this program's path, of the
    // library's class.
    Window Box() {
        for (Window w : desk().Clients())
            if (desk().Utf8Name(w) == ProgramPath() && desk().Instance(w) == "winhider") return w;
        return None;
    }
    Window AwaitBox() {
        Window box = None;
        WaitUntil([&] { return (box = Box()) != None && desk().Viewable(box); });
        return box;
    }

    void Close(Window box, Closing how) {
        Display* dpy = desk().dpy();
        if (how == Closing::ByManager) {
            desk().Ask(box, "_NET_CLOSE_WINDOW", CurrentTime, 2);  // as the title bar's close does
            return;
        }
        XEvent ev{};
        if (how == Closing::ReturnKey) {
            ev.xkey.type = KeyPress;
            ev.xkey.window = box;
            ev.xkey.root = desk().root();
            ev.xkey.same_screen = True;
            ev.xkey.keycode = XKeysymToKeycode(dpy, XK_Return);
            XSendEvent(dpy, box, True, KeyPressMask, &ev);
            XSync(dpy, False);
            return;
        }
        // The OK button is the box's only child window: press and release in
        // its middle.
        Window rootBack, parent, *children = nullptr;
        unsigned count = 0;
        ASSERT_NE(XQueryTree(dpy, box, &rootBack, &parent, &children, &count), 0);
        ASSERT_EQ(count, 1u);
        Window ok = children[0];
        XFree(children);
        XWindowAttributes a;
        ASSERT_NE(XGetWindowAttributes(dpy, ok, &a), 0);
        for (int type : {ButtonPress, ButtonRelease}) {
            ev.xbutton.type = type;
            ev.xbutton.window = ok;
            ev.xbutton.root = desk().root();
            ev.xbutton.x = a.width / 2;
            ev.xbutton.y = a.height / 2;
            ev.xbutton.button = Button1;
            ev.xbutton.same_screen = True;
            XSendEvent(dpy, ok, False, type == ButtonPress ? ButtonPressMask : ButtonReleaseMask, &ev);
        }
        XSync(dpy, False);
    }
};

struct Titled {
    std::optional<std::string> netName, wmName;
    bool hidden;
};

TEST_F(HideWindosTest, HidesExactlyTheSetupWindowsAfterItsBox) {
    std::string longTitle;
    while (longTitle.size() < 1000) longTitle += "Setup";
    const std::vector<Titled> windows = {
        {"Setup", "Setup", true},
        {"SETUP", "SETUP", true},
        {"setup", "setup", true},
        {"Setup - Quillon Reader", "Setup - Quillon Reader", false},
        {"Setupx", "Setupx", false},
        {longTitle, longTitle, false},
        {std::nullopt, "sEtUp", true},  // only the legacy name
        {"Setup", "Other", true},       // the UTF-8 name counts
        {"Other", "Setup", false},
        {"S\xC3\xA9tup", "S\xE9tup", false},
    };
    const struct {
        Closing how;
        std::optional<std::string> text;
    } calls[] = {
        {Closing::ByManager, "The setup windows are hidden now."},
        {Closing::ClickOnOk, std::nullopt},
        {Closing::ReturnKey, "Zeile 1\nZeile 2: \xC3\xBC\xC3\xB6 \xE2\x82\xAC"},
    };
    for (const auto& call : calls) {
        SCOPED_TRACE(static_cast<int>(call.how));
        std::vector<Window> made;
        for (const Titled& t : windows) {
            made.push_back(desk().Make(t.netName, t.wmName));
            ASSERT_NE(made.back(), None);
        }

        HideCall hide(call.text);
        Window box = AwaitBox();
        ASSERT_NE(box, None) << "no message box";
        for (Window w : made) EXPECT_TRUE(desk().Viewable(w)) << "hidden before the box closed";
        Window late = desk().Make("Setup");
        ASSERT_NE(late, None);
        std::this_thread::sleep_for(200ms);
        EXPECT_FALSE(hide.Returned()) << "returned with its box open";

        Close(box, call.how);
        ASSERT_TRUE(hide.AwaitReturn()) << "the box did not close";
        EXPECT_EQ(hide.result(), 0);
        EXPECT_TRUE(WaitUntil([&] { return Box() == None; }, 5s));
        for (std::size_t i = 0; i < windows.size(); ++i) {
            SCOPED_TRACE(windows[i].wmName.value_or("(no WM_NAME)").substr(0, 40));
            EXPECT_TRUE(windows[i].hidden ? desk().Unmapped(made[i]) : desk().Viewable(made[i]));
        }
        EXPECT_TRUE(desk().Unmapped(late)) << "a window opened while the box was up stays";
        desk().Clear();
    }
}

TEST_F(HideWindosTest, ShowsItsBoxAlsoWhenNothingMatches) {
    Window reader = desk().Make("Setup - Quillon Reader");
    Window other = desk().Make("Setup 2");
    for (Window w : {reader, other}) ASSERT_NE(w, None);
    HideCall hide("Nothing to hide.");
    Window box = AwaitBox();
    ASSERT_NE(box, None) << "no message box";
    EXPECT_FALSE(hide.Returned());
    Close(box, Closing::ByManager);
    ASSERT_TRUE(hide.AwaitReturn());
    EXPECT_EQ(hide.result(), 0);
    EXPECT_TRUE(desk().Viewable(reader));
    EXPECT_TRUE(desk().Viewable(other));
}

TEST_F(HideWindosTest, WithoutAnXDisplayBothDoNothing) {
    Window setup = desk().Make("Setup");
    ASSERT_NE(setup, None);
    const std::string display = desk().dpy() != nullptr ? DisplayString(desk().dpy()) : "";
    for (bool empty : {false, true}) {
        SCOPED_TRACE(empty ? "DISPLAY empty" : "no DISPLAY, a Wayland session");
        if (empty) {
            setenv("DISPLAY", "", 1);
        } else {
            unsetenv("DISPLAY");
            setenv("WAYLAND_DISPLAY", "wayland-0", 1);
        }
        HideCall hide("never shown");
        bool returned = hide.AwaitReturn();
        int raised = ShowOpenWindos(nullptr);
        setenv("DISPLAY", display.c_str(), 1);
        unsetenv("WAYLAND_DISPLAY");
        ASSERT_TRUE(returned) << "HideWindos blocked without a display";
        EXPECT_EQ(hide.result(), 0);
        EXPECT_EQ(raised, 0);
        EXPECT_EQ(Box(), None);
        EXPECT_TRUE(desk().Viewable(setup));
    }
}

}  // namespace
}  // namespace winhider_test
