// The examples dialog as the single-window programs use it: made and loaded
// on first use, the command-line example at start-up waiting for the
// windows to settle, and the profile's ballistic ways (the command line from
// 1, Create's refusal icon).
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "shared/dialogs/StartupExample.h"
#include "tests/support/events.h"
#include "toolkit/platform.h"
#include "twinsun/TwinsunExamples.h"

namespace {

using orv::ExampleRecord;

// Eight integers and eight reals, the same values the twinsun Create test reads back from a fresh
// start. Records differ in their name alone, so a test tells from the name which row was applied.
ExampleRecord Rec(const std::string& name) {
    ExampleRecord r;
    r.Name = name;
    r.Integers = {1, 0, -1, -1, 12, 0, 3, 0};
    r.Reals = {0.5, 1, 0.24, 0, 1, 90, 0.015, 0.015};
    return r;
}

// Stands in for a program: what the dialog asks of it is noted as a word in a vector the fixture
// owns, in the order asked. The vector is borrowed, so the dialog that owns this host must go
// before the vector does.
struct Host : orv::ExamplesHost {
    std::vector<std::string>* calls;
    explicit Host(std::vector<std::string>& c) : calls(&c) {}
    std::string Signature() const override { return "$22"; }
    std::string BasicFile() const override { return "twsun_1.dat"; }
    std::string ExtendedFile() const override { return "twsun_2.dat"; }
    std::string CustomFile() const override { return "twsun_3.dat"; }
    const orv::RecordCodec& Codec() const override { return twinsun::TwinsunCodec(); }
    void ApplyExample(const ExampleRecord& r) override { calls->push_back("apply" + r.Name); }
    ExampleRecord CaptureExample() override { return Rec(""); }
    void ShowSettings(bool focus) override { calls->push_back(focus ? "shown+focus" : "shown"); }
    void PrepareImmediateStart() override { calls->push_back("start"); }
    bool SoundsOn() const override { return false; }
    std::string CaptureRefusal() override { return refusal; }
    std::string refusal;
};

class StartupExampleTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        previous = QDir::currentPath();
        QDir::setCurrent(dir.path());
        orv::ExampleSetData set{"Basic", {Rec(" One"), Rec(" Two"), Rec(" Three")}};
        const std::string text = orv::WriteExampleSet("$22", set, twinsun::TwinsunCodec());
        // A relative name, so the folder must already be the current one; it is also the name
        // Host::BasicFile gives. The file is closed when SetUp returns, before a test can load it.
        QFile f("twsun_1.dat");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text.data(), qint64(text.size()));
    }
    // The dialog goes first, while calls and the folder still exist. The old folder is made
    // current again before the destructor of dir removes the temporary one.
    void TearDown() override {
        dialog.reset();
        QDir::setCurrent(previous);
    }
    // The closure copies the profile but keeps a pointer to the fixture, so it may outlive the
    // caller's profile and not the test. Each call builds a new dialog with a new Host.
    orv::MakeExamples Maker(orv::ExamplesProfile profile) {
        return [this, profile] {
            return std::make_unique<orv::Examples>(std::make_unique<Host>(calls), profile);
        };
    }

    QTemporaryDir dir;
    QString previous;
    tk::ScopedDialogs ui;
    std::vector<std::string> calls;
    std::unique_ptr<orv::Examples> dialog;
};

TEST_F(StartupExampleTest, TheCommandLineExampleWaitsForTheLoadAndTheWindows) {
    orv::ExamplesProfile profile;
    profile.commandLineFromOne = true;
    std::vector<std::string> steps;
    QObject owner;
    orv::StartupExample startup(
        &owner, [&] { steps.push_back("set-up"); }, [&] { steps.push_back("go"); }, 20);

    struct Case {
        const char* argument;
        bool named;
        int row;  // -1: nothing applied
    };
    // With rows counted from 1, "2" is row 1. An empty argument and "0" name no example and leave
    // the dialog unmade; "0.7" and "4" do name one, but none of the three rows fits, so the dialog
    // is shown instead.
    for (const Case c : {Case{"", false, -1}, Case{"0", false, -1}, Case{"0.7", true, -1},
                         Case{"4", true, -1}, Case{"2", true, 1}}) {
        SCOPED_TRACE(c.argument);
        // Starting from null shows whether Run itself made the dialog. startup is not renewed, so
        // the checks after the loop go on from the state the last case left.
        dialog.reset();
        calls.clear();
        EXPECT_EQ(startup.Run(c.argument, dialog, Maker(profile)), c.named);
        EXPECT_EQ(dialog != nullptr, c.named);
        if (!dialog) continue;
        if (c.row < 0) {
            EXPECT_TRUE(dialog->isVisible()) << "shown, with nothing started";
            EXPECT_TRUE(calls.empty());
        } else {
            EXPECT_EQ(dialog->List1->ListIndex(), c.row);
            // The immediate start is prepared before the values are applied, and the settings come
            // last. The blank in "apply Two" is the one the record's name begins with.
            EXPECT_EQ(calls, (std::vector<std::string>{"start", "apply Two", "shown+focus"}));
        }
    }

    // The apply's follow-up waits for the load's end, then for the timer;
    // a resize meanwhile restarts the wait; Go follows the set-up.
    EXPECT_TRUE(startup.Hold(true));
    EXPECT_TRUE(startup.Pending());
    // The condition never holds, so this waits its whole time; 60 against the 20 given to startup
    // leaves room for a timer started too early to show itself.
    testsupport::WaitFor([] { return false; }, 60);
    EXPECT_TRUE(steps.empty()) << "nothing before the load ends";
    startup.Loaded();
    startup.Resized();
    ASSERT_TRUE(testsupport::WaitFor([&] { return !startup.Pending(); }));
    EXPECT_EQ(steps, (std::vector<std::string>{"set-up", "go"}));
    EXPECT_FALSE(startup.Hold(false)) << "after the load the apply goes ahead";
}

TEST_F(StartupExampleTest, TheExamplesCommandLoadsOnceAndCreatesRefusalHasTheProfilesIcon) {
    orv::ExamplesProfile profile;
    profile.refusalIcon = tk::vbCritical;
    orv::ShowExamplesDialog(dialog, Maker(profile));
    orv::Examples* first = dialog.get();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->isVisible());
    EXPECT_EQ(first->List1->ListCount(), 3);
    // Hidden, not destroyed: the second command must show this same object again, which the
    // pointer comparison proves.
    first->hide();
    orv::ShowExamplesDialog(dialog, Maker(profile));
    EXPECT_EQ(dialog.get(), first);
    EXPECT_TRUE(first->isVisible());

    // The cast holds because Maker puts no other kind of host into a dialog. The text is set after
    // the load, so Create has to ask for it at the click.
    static_cast<Host&>(first->Host()).refusal = "Run the simulation first.";
    ui.dialogs.clear();
    first->Mnu_Create_Click();
    ASSERT_EQ(ui.dialogs.shown().size(), 1u);
    EXPECT_EQ(ui.dialogs.shown()[0].prompt, "Run the simulation first.");
    EXPECT_EQ(ui.dialogs.shown()[0].buttons, tk::vbCritical);
    // Still the three rows of the file: a refused Create adds none.
    EXPECT_EQ(first->List1->ListCount(), 3);
}

}  // namespace
