// ballistic's examples dialog driven as a user would, offscreen with
// scripted dialogs: the command line, OK and double click, the refusals of
// a foreign set and of hostile records, Create from more launches than a
// record takes, Cancel after Create, the exit's save offer and a missing
// basic set.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QGuiApplication>
#include <QScreen>
#include <QTemporaryDir>
#include <memory>

#include "ballistic/BallisticExamples.h"
#include "ballistic/BallisticExamplesDialog.h"
#include "ballistic/Form1.h"
#include "ballistic/Form_Zoom.h"
#include "ballistic/LaunchInputs.h"
#include "ballistic/LaunchPanel.h"
#include "ballistic/tools/BallisticSets.h"
#include "tests/support/events.h"
#include "toolkit/platform.h"

namespace ballistic {
namespace {

using testsupport::Settle;

// Runs the main form and its examples dialog together on real files, with message and file boxes
// answered from a script. The fixture first makes a temporary folder the current one and writes
// both shipped sets there; a Program built afterwards loads Form1 with a command line argument and
// finds the sets by their relative names. A test queues its answers before the action that opens
// the boxes, then reads the module, the dialog and the list of boxes shown. That list keeps
// growing until it is cleared, so the expected counts and indexes depend on where clear() is
// called.
struct Program {
    explicit Program(const std::string& argument = "") {
        form = std::make_unique<Form1>(M);
        form->Form_Load(argument);
        Settle();
        // An example named on the command line is applied after Form_Load returns. Without this
        // wait a test could still see the five default launches.
        EXPECT_TRUE(testsupport::WaitFor([&] { return !form->ExamplePending(); }));
    }
    BallisticExamples& Dialog() {
        // The dialog is created through the menu at first use; later calls return the loaded one
        // and do not show it again if it was hidden.
        if (!form->ExamplesDialog()) form->Mnu_Examples_Click();
        return *form->ExamplesDialog();
    }
    // The list counts from 0 and the module's launches from 1, so Lines()[4] describes Launch[5].
    std::vector<std::string> Lines() {
        std::vector<std::string> out;
        tk::ListBox& list = *form->Panel_Settings->List1;
        for (int i = 0; i < list.ListCount(); ++i) out.push_back(list.List(i));
        return out;
    }
    BALLISTIC_AIR1 M;
    std::unique_ptr<Form1> form;
};

// A folder of its own with the shipped basic and extended sets.
class BallisticExamplesTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        oldDir_ = QDir::currentPath();
        // The current folder belongs to the whole process, so TearDown has to put the old one
        // back. It does so before dir_ is destroyed and its folder removed.
        QDir::setCurrent(dir_.path());
        Write(BasicExampleFile, BallisticBasicSet().Data());
        Write(ExtendedExampleFile, BallisticExtendedSet().Data());
        boxes.clear();
    }
    void TearDown() override { QDir::setCurrent(oldDir_); }
    static void Write(const std::string& path, const orv::ExampleSetData& set) {
        // An empty string from the write means success. ASSERT_EQ returns from the function it
        // stands in, which is why this helper returns void.
        ASSERT_EQ(tk::WriteFileAtomically(
                      path, orv::WriteExampleSet(ExampleSignature, set, BallisticCodec())),
                  "");
    }
    std::string Path(const char* name) const { return dir_.filePath(name).toStdString(); }

    tk::ScopedDialogs scoped;
    // This reference is bound to a member of scoped, so it has to stay declared after it: members
    // are initialised in the order of declaration.
    tk::ScriptedDialogs& boxes = scoped.dialogs;

private:
    QTemporaryDir dir_;
    QString oldDir_;
};

TEST_F(BallisticExamplesTest, TheCommandLineStartsExampleCIntOfNLessOne) {
    const AuthoredSet basic = BallisticBasicSet();
    // The index is the number less one, rounded with halves to even: "2.5" gives 1.5 and so 2,
    // "3.5" gives 2.5 and so 2 as well, and "1.5" gives 0.5 and so 0. "2x" counts as 2. Text that
    // reads as zero does not even load the dialog. "-1", "0.5" and "8" load it but choose nothing,
    // although -0.5 by itself would round to 0.
    const struct {
        const char* argument;
        int example;      // counted from 0; -1: none
        bool dialog;      // the dialog was loaded
    } cases[] = {
        {"2", 1, true},   {"2.5", 2, true}, {"3.5", 2, true}, {"1.5", 0, true},
        {"2x", 1, true},  {"7", 6, true},   {"0", -1, false}, {"abc", -1, false},
        {"-1", -1, true}, {"0.5", -1, true}, {"8", -1, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.argument);
        boxes.clear();
        Program p(c.argument);
        EXPECT_EQ(p.form->ExamplesDialog() != nullptr, c.dialog);
        // An argument that matches no example is passed over without a message.
        EXPECT_TRUE(boxes.shown().empty());
        if (c.example < 0) {
            EXPECT_EQ(p.M.LaunchCount, 5);  // the default launches
            EXPECT_FALSE(p.form->IsRunning());
            continue;
        }
        const orv::ExampleRecord& r = basic.Examples[std::size_t(c.example)].Record;
        EXPECT_EQ(p.form->ExamplesDialog()->List1->ListIndex(), c.example);
        EXPECT_TRUE(p.form->ExamplesDialog()->isVisible());  // it stays open
        ASSERT_EQ(p.M.LaunchCount, r.Integers[ExLaunchCount]);
        EXPECT_EQ(p.M.Launch[1].Speed, r.Reals[LaunchRealIndex(1, LxSpeed)]);
        EXPECT_EQ(p.M.SequentialLaunch, r.Integers[ExSequential] != 0);
        EXPECT_TRUE(p.form->IsRunning());
        // Started from the command line: the zoom follows a sequential launch.
        EXPECT_EQ(p.form->ZoomWindow().isVisible(), p.M.SequentialLaunch);
    }
}

TEST_F(BallisticExamplesTest, OkLoadsTheExampleAndDoubleClickStartsIt) {
    Program p;
    BallisticExamples& d = p.Dialog();
    ASSERT_TRUE(d.isVisible());
    EXPECT_EQ(d.Label_Examples->Caption(), "Basic Set of Examples");
    // A platform without a screen skips this check. Otherwise the dialog's left edge is expected
    // at the middle of the screen.
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        EXPECT_EQ(d.x(), screen->geometry().left() + screen->geometry().width() / 2);
    }
    d.List1->SetListIndex(3);  // orbital and suborbital velocities
    d.Command_OK_Click();
    EXPECT_TRUE(boxes.shown().empty());
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(p.M.LaunchCount, 5);
    EXPECT_EQ(p.M.Launch[5].Speed, 1.2);
    EXPECT_EQ(p.Lines()[4], "000.0     0.100     1.200     090.0     0.00");
    // OK puts the launches in place but leaves the run to the user; the double click below does
    // both.
    EXPECT_FALSE(p.form->IsRunning());
    EXPECT_EQ(p.form->Command_Go->text().toStdString(), "&Start");
    EXPECT_EQ(p.M.CurrentLaunch, 1);

    d.List1->SetListIndex(2);  // a circular orbit
    d.List1_DblClick();
    EXPECT_EQ(p.M.LaunchCount, 1);
    EXPECT_TRUE(p.form->IsRunning());
    EXPECT_TRUE(d.isVisible());
}

TEST_F(BallisticExamplesTest, ASetOfAnotherProgramIsRefused) {
    // Only the signature differs from a set of this program, so the refusal has to come from it.
    ASSERT_EQ(tk::WriteFileAtomically("twin.dat", "\"$22\"\r\n\"Set\"\r\n 0 \r\n"), "");
    Program p;
    BallisticExamples& d = p.Dialog();
    // The answers are used in the order they are queued. After the refusal the Open box comes
    // back, and the cancel ends that loop; hence three boxes in all.
    boxes.PushText(Path("twin.dat"));  // the Open box
    boxes.PushButton(tk::vbOK);        // the message
    boxes.PushCancel();                // the Open box again
    d.Mnu_Open_Click();
    ASSERT_EQ(boxes.shown().size(), 3u);
    EXPECT_EQ(boxes.shown()[1].prompt,
              "The file <" + Path("twin.dat") + "> is either corrupted or irrelevant.  Choose another file.");
    EXPECT_EQ(boxes.shown()[1].title, "Open Examples");
    EXPECT_EQ(boxes.shown()[1].buttons, tk::vbCritical);
    // The basic set read earlier stays loaded when the new file is refused.
    EXPECT_EQ(d.ExampleRecords.size(), BallisticBasicSet().Examples.size());
}

TEST_F(BallisticExamplesTest, AHostileRecordChangesNothing) {
    orv::ExampleRecord bad = authored::Record("Bad", "Too fast", 0.02, {{0, 45, 0, 0.7, 1}});
    bad.Reals[LaunchRealIndex(1, LxSpeed)] = 5;
    Write("bad.dat", {"Bad set", {bad}});
    Program p;
    const std::vector<std::string> lines = p.Lines();
    BallisticExamples& d = p.Dialog();
    boxes.PushText(Path("bad.dat"));
    d.Mnu_Open_Click();
    // Opening the file succeeds: the reader checks the form of a record, and the speed of 5 is
    // refused only when OK applies it.
    ASSERT_EQ(d.ExampleRecords.size(), 1u);
    // This drops the Open box from the list, so the message is at index 0.
    boxes.clear();
    d.Command_OK_Click();
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].prompt,
              "This example data is corrupted!  The example <Bad> gives launch 1 the speed 5; "
              "admissible values are 0 to 2.");
    EXPECT_EQ(boxes.shown()[0].title, "Examples");
    EXPECT_EQ(p.M.LaunchCount, 5);
    EXPECT_EQ(p.Lines(), lines);
    // A double click on it arms no start for the next OK.
    d.List1_DblClick();
    // With the basic set back, OK applies a valid record, and just a start request left over from
    // the failed double click could set it running.
    d.Mnu_Basic_Click();
    d.List1->SetListIndex(0);
    d.Command_OK_Click();
    EXPECT_FALSE(p.form->IsRunning());

    // A record of more launches than it has room for: the set stays as it was.
    ASSERT_EQ(tk::WriteFileAtomically(
                  "many.dat", "\"$$$\"\r\n\"Many\"\r\n 0 \r\n 21 \r\n\"A\"\r\n\"B\"\r\n"),
              "");
    boxes.clear();
    boxes.PushText(Path("many.dat"));
    d.Mnu_Open_Click();
    // Unlike a wrong signature, this error does not bring the Open box back: one Open box and one
    // message.
    ASSERT_EQ(boxes.shown().size(), 2u);
    EXPECT_EQ(boxes.shown()[1].prompt, "Subscript out of range (Error  9)");
    EXPECT_EQ(d.ExampleRecords.size(), BallisticBasicSet().Examples.size());
}

TEST_F(BallisticExamplesTest, CreateTakesTenLaunchesAndCancelLeavesTheSetAsItWas) {
    Program p;
    for (int i = 6; i <= 15; ++i) {
        p.M.EditSpeed = 0.05 * i;
        ASSERT_TRUE(AddLaunch(p.M));
    }
    // AddLaunch was called on the module directly, so the scene's run tables are resized here to
    // match the 15 launches.
    p.form->Scene().RedimRunTables();
    BallisticExamples& d = p.Dialog();
    // Creating an example needs the custom set, where the Edit menu is enabled.
    d.Mnu_Custom_Click();
    ASSERT_TRUE(d.Mnu_Edit->menuAction()->isEnabled());
    const std::size_t count = d.ExampleRecords.size();
    EXPECT_FALSE(d.SetChanged);

    boxes.PushText("Fifteen");
    d.Mnu_Create->trigger();
    ASSERT_EQ(d.ExampleRecords.size(), count + 1);
    // The name typed in the box is stored with a blank in front.
    EXPECT_EQ(d.ExampleRecords.back().Name, " Fifteen");
    EXPECT_EQ(d.ExampleRecords.back().Integers[ExLaunchCount], 10);
    EXPECT_EQ(p.M.LaunchCount, 15);
    EXPECT_TRUE(d.SetChanged);
    d.Command_Cancel->click();
    // Cancel takes back the created example together with the changed mark, so there is nothing
    // left to save.
    EXPECT_EQ(d.ExampleRecords.size(), count);
    EXPECT_FALSE(d.SetChanged);

    boxes.PushText("Kept");
    d.Mnu_Create->trigger();
    d.Text_Comment->setPlainText("Ten of fifteen");
    // OK copies the edited comment into the new record and keeps the changed mark, which the exit
    // question below depends on.
    d.Command_OK_Click();
    EXPECT_EQ(d.ExampleRecords.back().Comment, "Ten of fifteen");
    EXPECT_TRUE(d.SetChanged);
    // The exit offers to save the changed set.
    boxes.clear();
    boxes.PushButton(tk::vbNo);
    p.form->UnloadExamples();
    ASSERT_EQ(boxes.shown().size(), 1u);
    // A find that may match only at position 0 tests how the prompt begins and leaves its
    // remaining text open.
    EXPECT_EQ(boxes.shown()[0].prompt.rfind("You have changed the custom set of examples", 0), 0u);
    EXPECT_TRUE(d.isVisible());
}

TEST_F(BallisticExamplesTest, ClosingAnUnchangedSetHidesTheDialog) {
    Program p;
    BallisticExamples& d = p.Dialog();
    // Closing by the user hides the dialog and refuses the unload, so the loaded set survives
    // until it is shown again.
    EXPECT_FALSE(d.QueryUnload(tk::CloseReason::User));  // refused: it stays loaded
    EXPECT_FALSE(d.isVisible());
    EXPECT_TRUE(boxes.shown().empty());
}

TEST_F(BallisticExamplesTest, AMissingBasicSetIsAskedFor) {
    // The file is removed before the Program is built. Without an argument the start-up does not
    // ask for it; the question comes with the Examples menu.
    ASSERT_TRUE(QFile::remove(BasicExampleFile));
    Program p;
    boxes.PushButton(tk::vbNo);
    p.form->Mnu_Examples_Click();
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].prompt,
              "File balst_p1.dat (with the examples data) not found.  Will you try to find it "
              "yourself?");
    EXPECT_EQ(boxes.shown()[0].buttons, tk::vbYesNo + tk::vbQuestion);
    // Answering No leaves the dialog loaded but hidden, which is why the next click can show it
    // without asking again.
    ASSERT_NE(p.form->ExamplesDialog(), nullptr);
    EXPECT_FALSE(p.form->ExamplesDialog()->isVisible());
    // The next Examples shows the dialog, without the question.
    p.form->Mnu_Examples_Click();
    EXPECT_TRUE(p.form->ExamplesDialog()->isVisible());
    EXPECT_EQ(boxes.shown().size(), 1u);
}

}  // namespace
}  // namespace ballistic
