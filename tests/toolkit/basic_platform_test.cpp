// The replaceable dialogs and the platform hooks.
#include "toolkit/platform.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Checks the replaceable dialog provider and the platform hooks without opening a window. Both are
// process-wide: a null provider selects headless answers, a scripted one installed for a scope
// feeds queued answers and records what was asked, and the hooks are plain callables that do
// nothing while empty. Tests must therefore undo what they install, through the scope object or
// the fixture's TearDown. The headless provider answers with the first button of the set, even
// where the flags name another default.
TEST(Dialogs, HeadlessAnswersTheFirstButton) {
    tk::SetDialogs(nullptr);
    struct Case { int buttons; int answer; };
    const Case cases[] = {
        {tk::vbOKOnly, tk::vbOK}, {tk::vbOKCancel, tk::vbOK}, {tk::vbAbortRetryIgnore, tk::vbAbort},
        {tk::vbYesNoCancel, tk::vbYes}, {tk::vbYesNo | tk::vbQuestion | tk::vbDefaultButton2, tk::vbYes},
        {tk::vbRetryCancel | tk::vbCritical, tk::vbRetry}, {tk::vbExclamation, tk::vbOK},
    };
    for (const Case& c : cases) EXPECT_EQ(tk::MsgBox("text", c.buttons, "title"), c.answer) << c.buttons;
    EXPECT_EQ(tk::InputBox("Name?", "Save", "old name"), "old name");
    EXPECT_EQ(tk::Dialogs().OpenFileBox({}), std::nullopt);
    EXPECT_EQ(tk::Dialogs().SaveFileBox({}), std::nullopt);
}

TEST(Dialogs, ScriptedRecordsEveryBoxAndAnswersInOrder) {
    tk::ScopedDialogs scope;
    tk::ScriptedDialogs& d = scope.dialogs;
    // Answers form one queue shared by the kinds of box, so they must be pushed in the order the
    // boxes will appear.
    d.PushButton(tk::vbNo);
    d.PushText("new name");
    d.PushCancel();
    d.PushText("/tmp/set.dat");
    d.PushCancel();
    EXPECT_EQ(d.pending(), 5u);

    EXPECT_EQ(tk::MsgBox("Save?", tk::vbYesNoCancel | tk::vbQuestion, "Examples"), tk::vbNo);
    EXPECT_EQ(tk::InputBox("Name:", "Save Examples", "old"), "new name");
    EXPECT_EQ(tk::InputBox("Name:", "Save Examples", "old"), "");  // Cancel gives ""
    tk::FileBoxSpec spec;
    spec.title = "Open Examples";
    spec.initialName = "twsun_3.dat";
    EXPECT_EQ(tk::Dialogs().OpenFileBox(spec), "/tmp/set.dat");
    spec.title = "Save Examples As";
    EXPECT_EQ(tk::Dialogs().SaveFileBox(spec), std::nullopt);
    EXPECT_EQ(d.pending(), 0u);

    // With the script used up: first button, default text, cancel.
    EXPECT_EQ(tk::MsgBox("Sure?", tk::vbYesNo), tk::vbYes);
    EXPECT_EQ(tk::InputBox("Name:", "", "kept"), "kept");
    EXPECT_EQ(tk::Dialogs().OpenFileBox(spec), std::nullopt);

    using K = tk::ScriptedDialogs::Kind;
    const auto& s = d.shown();
    // Five scripted boxes and three answered after the script ran out make eight; boxes are
    // recorded whether or not an answer was queued.
    ASSERT_EQ(s.size(), 8u);
    EXPECT_EQ(s[0].kind, K::Message);
    EXPECT_EQ(s[0].prompt, "Save?");
    EXPECT_EQ(s[0].title, "Examples");
    EXPECT_EQ(s[0].buttons, tk::vbYesNoCancel | tk::vbQuestion);
    EXPECT_EQ(s[1].kind, K::Input);
    EXPECT_EQ(s[1].prompt, "Name:");
    EXPECT_EQ(s[1].title, "Save Examples");
    EXPECT_EQ(s[1].defaultText, "old");
    EXPECT_EQ(s[3].kind, K::Open);
    // A file box has no prompt of its own, so its title is recorded as the prompt and its initial
    // name as the default text.
    EXPECT_EQ(s[3].prompt, "Open Examples");
    EXPECT_EQ(s[3].defaultText, "twsun_3.dat");
    EXPECT_EQ(s[4].kind, K::Save);
    EXPECT_EQ(s[4].prompt, "Save Examples As");
    EXPECT_EQ(s[5].title, "");

    d.clear();
    EXPECT_TRUE(d.shown().empty());
}

TEST(Dialogs, ScopeRestoresTheHeadlessProvider) {
    tk::DialogProvider* inside = nullptr;
    {
        tk::ScopedDialogs scope;
        inside = &tk::Dialogs();
        EXPECT_EQ(inside, &scope.dialogs);
    }
    // The scripted provider is gone by now, so its old address is compared but not followed.
    EXPECT_NE(&tk::Dialogs(), inside);
    EXPECT_EQ(tk::MsgBox("x", tk::vbRetryCancel), tk::vbRetry);
}

class HooksTest : public ::testing::Test {
protected:
    // The hooks installed by these tests capture local variables by reference. Left in place, they
    // would refer to dead variables when a later test called them.
    void TearDown() override { tk::Hooks() = tk::PlatformHooks{}; }
};

TEST_F(HooksTest, DoNothingUntilInstalled) {
    tk::SetBusyPointer(true);
    tk::DoEvents();
    tk::ShowHelpTopic(88);
    { tk::BusyPointer busy; }
}

TEST_F(HooksTest, CallTheInstalledHooks) {
    std::vector<std::string> log;
    tk::Hooks().setBusy = [&](bool on) { log.push_back(on ? "busy" : "idle"); };
    tk::Hooks().doEvents = [&] { log.push_back("events"); };
    tk::Hooks().showHelp = [&](int c) { log.push_back("help " + std::to_string(c)); };
    {
        // The pointer object reports busy when made and idle when destroyed, so the inner braces
        // decide where "idle" lands in the log.
        tk::BusyPointer busy;
        tk::DoEvents();
    }
    tk::ShowHelpTopic(100);
    EXPECT_EQ(log, (std::vector<std::string>{"busy", "events", "idle", "help 100"}));
}

TEST_F(HooksTest, EndProgramRunsTheHookThenThrows) {
    int ended = 0;
    tk::Hooks().endProgram = [&] { ++ended; };
    // The hook returns normally, so the exception is what unwinds the caller.
    EXPECT_THROW(tk::EndProgram(), tk::ProgramEnded);
    EXPECT_EQ(ended, 1);
}

TEST_F(HooksTest, EndProgramWithoutAHookExits) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Without a hook the call really ends the process, so it has to run in a child.
    EXPECT_EXIT(tk::EndProgram(), ::testing::ExitedWithCode(0), "");
}

}  // namespace
