// moonpair's examples dialog: its sets, the command line, OK and Create.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <memory>

#include "moonpair/MOONPAIRL.h"
#include "moonpair/MoonpairApp.h"
#include "moonpair/MoonpairExamples.h"
#include "moonpair/tools/MoonpairSets.h"
#include "shared/dialogs/Examples.h"
#include "toolkit/platform.h"
#include "twinsun/Form_Settings.h"
#include "twinsun/ViewWindow.h"

namespace moonpair {
namespace {

// A fresh program in a folder of its own, with the shipped basic set.
class MoonpairHost : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        oldDir_ = QDir::currentPath();
        const std::string text =
            orv::WriteExampleSet(ExampleSignature, MoonpairBasicSet().Data(), MoonpairCodec());
        ASSERT_EQ(tk::WriteFileAtomically(dir_.filePath(BasicExampleFile).toStdString(), text), "");
        M.StartUpDefaults(dir_.path().toStdString());
        app = std::make_unique<MoonpairApp>(M);
        app->Settings().Form_Load();
        boxes.clear();
    }
    void TearDown() override {
        app.reset();
        QDir::setCurrent(oldDir_);
    }
    std::string Path(const char* name) const { return dir_.filePath(name).toStdString(); }

    tk::ScopedDialogs scoped;
    tk::ScriptedDialogs& boxes = scoped.dialogs;
    MOONPAIRL M;
    std::unique_ptr<MoonpairApp> app;

private:
    QTemporaryDir dir_;
    QString oldDir_;
};

TEST_F(MoonpairHost, CommandLineTwoRunsTheSecondBasicExample) {
    app->StartExampleFromCommandLine("2");
    ASSERT_TRUE(app->ExamplesLoaded());
    const AuthoredSet basic = MoonpairBasicSet();
    const orv::ExampleRecord& second = basic.Examples[1].Record;
    EXPECT_EQ(M.SatVelocity, second.Reals[4]);
    EXPECT_EQ(M.MassRatio, second.Reals[0]);
    EXPECT_TRUE(M.SettingsAccepted);
    EXPECT_EQ(M.TickCount, 0);  // the run starts from the example's initial conditions
    EXPECT_EQ(M.TicksPerMonth, 100);
    ASSERT_NE(app->ChosenView(), nullptr);
    EXPECT_EQ(app->ChosenView(), &app->View(twinsun::ViewKind::Planet));
    EXPECT_TRUE(boxes.shown().empty());
}

TEST_F(MoonpairHost, OkResetsTheRunAndShowsThePanel) {
    orv::Examples& d = app->ExamplesDialog();
    d.ShowDialog();
    M.TickCount = 500;  // a run under way
    d.List1->SetListIndex(5);  // the Trojan
    d.Command_OK_Click();
    EXPECT_FALSE(d.isVisible());
    EXPECT_TRUE(app->Settings().isVisible());
    EXPECT_EQ(M.TickCount, 0);
    EXPECT_TRUE(M.InitialFrameHeavier);
    EXPECT_EQ(M.SatAngle, 60);
    EXPECT_TRUE(boxes.shown().empty());
}

TEST_F(MoonpairHost, CreateGivesHelpTopicEightAndKeepsTheModules) {
    orv::Examples& d = app->ExamplesDialog();
    d.ShowDialog();
    M.HelpTopic = 42;  // the help topic of an example loaded before
    d.Mnu_Custom_Click();
    boxes.PushText("Mine");
    d.Mnu_Create_Click();
    const orv::ExampleRecord& r = d.ExampleRecords.back();
    EXPECT_EQ(r.Integers[ExHelpTopic], 8);
    EXPECT_EQ(M.HelpTopic, 42);
    EXPECT_EQ(r.Integers[ExTimeMarks], -1);
}

TEST_F(MoonpairHost, ATwinsunSetIsRefused) {
    ASSERT_EQ(tk::WriteFileAtomically(Path("twin.dat"), "\"$22\"\r\n\"Set\"\r\n 0 \r\n"), "");
    orv::Examples& d = app->ExamplesDialog();
    d.ShowDialog();
    const size_t before = d.ExampleRecords.size();
    boxes.clear();
    boxes.PushText(Path("twin.dat"));  // the Open box
    boxes.PushButton(tk::vbOK);        // the message
    boxes.PushCancel();                // the Open box again
    d.Mnu_Open_Click();
    ASSERT_FALSE(boxes.shown().empty());
    bool refused = false;
    for (const auto& s : boxes.shown())
        if (s.prompt.find("is either corrupted or irrelevant") != std::string::npos) refused = true;
    EXPECT_TRUE(refused);
    EXPECT_EQ(d.ExampleRecords.size(), before);
}

// `moonpair 1`, Examples in the view, a set file cut short opened: after
// the message the dialog is still shown with the set it had, and Save As of
// that set as the custom one offers moonpair's custom set file.
TEST_F(MoonpairHost, ARefusedFileLeavesTheDialogShown) {
    const std::string basic =
        orv::WriteExampleSet(ExampleSignature, MoonpairBasicSet().Data(), MoonpairCodec());
    ASSERT_EQ(tk::WriteFileAtomically(Path("cut.dat"), basic.substr(0, basic.size() / 2)), "");
    app->StartExampleFromCommandLine("1");
    twinsun::ViewWindow* view = app->ChosenView();
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(view->isVisible());
    view->Mnu_Examples_Click();
    orv::Examples& d = app->ExamplesDialog();
    ASSERT_TRUE(d.isVisible());
    const auto records = d.ExampleRecords;

    boxes.clear();
    boxes.PushText(Path("cut.dat"));  // the Open box
    boxes.PushButton(tk::vbOK);       // the read error
    d.Mnu_Open_Click();
    ASSERT_EQ(boxes.shown().size(), 2u);
    EXPECT_EQ(boxes.shown()[1].prompt, "Input past end of file (Error  62)");
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(d.ExampleRecords, records);
    EXPECT_EQ(d.SetPath, BasicExampleFile);

    boxes.clear();
    boxes.PushText("Mine");
    d.Mnu_Create_Click();
    d.Command_OK_Click();
    boxes.clear();
    d.Mnu_Save_Click();  // the Save As box cancels
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].kind, tk::ScriptedDialogs::Kind::Save);
    EXPECT_EQ(boxes.shown()[0].defaultText, CustomExampleFile);
}

}  // namespace
}  // namespace moonpair
