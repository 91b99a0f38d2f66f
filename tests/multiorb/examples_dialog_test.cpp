// multiorb's examples dialog: the shared dialog with multiorb's record and
// its differences (the initial-configuration window for the settings,
// "Name (count)", OK keeping the dialog, the double click opening the
// example's view, Remove selecting the line before), the command line, a
// corrupted record and a system too large for a record.
#include <gtest/gtest.h>

#include <QFile>

#include "multiorb/InputRules.h"
#include "tests/multiorb/input_support.h"

namespace multiorb {
namespace {

using testing::ProgramRig;
using testing::Settle;

TEST(MultiorbExamples, OkLoadsTheExampleIntoTheInputWindow) {
    ProgramRig rig;
    rig.View(FrameWindow::Helio).Mnu_Examples_Click();
    orv::Examples& d = rig.Examples();
    ASSERT_TRUE(d.isVisible());
    ASSERT_GE(d.List1->ListCount(), 6);
    EXPECT_EQ(d.Label_Examples->Caption(), "Basic Set of Examples");
    d.List1->SetListIndex(1);
    d.Command_OK_Click();
    EXPECT_TRUE(d.isVisible());  // the dialog stays
    EXPECT_TRUE(rig.Input().isVisible());
    EXPECT_TRUE(rig.ShownViews().empty());
    const orv::ExampleRecord r = MultiorbBasicSet().Examples[1].Record;
    EXPECT_EQ(rig.M.PlanetCount, 2);
    EXPECT_EQ(rig.M.PlanetDistance[2], r.Reals[ExFirstPlanet + 6 + 1]);
    EXPECT_EQ(rig.Input().List1->ListCount(), 2);
    // The radius is shown as its ratio to the star's.
    EXPECT_EQ(rig.Input().Text_Radius->Text(), "0.1");
    EXPECT_EQ(rig.Input().focusWidget(), rig.Input().Command_Ok);
    // Cancel: the dialog goes, the window stays.
    d.Command_Cancel_Click();
    EXPECT_FALSE(d.isVisible());
    EXPECT_TRUE(rig.Input().isVisible());
}

TEST(MultiorbExamples, DoubleClickOpensTheExamplesView) {
    ProgramRig rig;
    rig.OpenInput().Mnu_Examples_Click();
    orv::Examples& d = rig.Examples();
    d.Option_Extended->click();  // the moon example shows the geocentric frame
    ASSERT_EQ(d.Label_Examples->Caption(), "Extended Set of Examples");
    d.List1->SetListIndex(1);
    d.List1_DblClick();
    EXPECT_EQ(rig.M.FrameCode, 5);
    EXPECT_EQ(rig.ShownViews(), std::vector<FrameWindow>{FrameWindow::Geo});
    EXPECT_FALSE(rig.Input().isVisible());
    EXPECT_EQ(rig.M.PlanetCount, 2);
}

TEST(MultiorbExamples, CommandLineRunsTheSecondBasicExample) {
    ProgramRig rig("2");
    const orv::ExampleRecord r = MultiorbBasicSet().Examples[1].Record;
    EXPECT_EQ(rig.M.PlanetCount, r.Integers[ExPlanetCount]);
    EXPECT_EQ(rig.M.PlanetDistance[2], r.Reals[ExFirstPlanet + 6 + 1]);
    EXPECT_EQ(rig.ShownViews(), std::vector<FrameWindow>{FrameWindow::Helio});
    EXPECT_FALSE(rig.Examples().isVisible());
    EXPECT_TRUE(rig.boxes.shown().empty());
}

TEST(MultiorbExamples, CommandLineThatStartsNothingLeavesTheView) {
    for (const char* arg : {"0", "99", "word"}) {
        SCOPED_TRACE(arg);
        ProgramRig rig(arg);
        EXPECT_EQ(rig.M.PlanetCount, 3);  // the default system
        EXPECT_EQ(rig.ShownViews(), std::vector<FrameWindow>{FrameWindow::Helio});
        EXPECT_TRUE(rig.boxes.shown().empty());
    }
}

TEST(MultiorbExamples, MissingBasicSetLeadsToTheInputWindow) {
    ProgramRig rig("", false);
    rig.boxes.PushButton(tk::vbNo);
    rig.View(FrameWindow::Helio).Mnu_Examples_Click();
    ASSERT_EQ(rig.boxes.shown().size(), 1u);
    EXPECT_EQ(rig.boxes.shown()[0].prompt,
              "File multiorb1.dat (with the examples data) not found. Will you try to find it "
              "yourself?");
    EXPECT_FALSE(rig.Examples().isVisible());
    EXPECT_TRUE(rig.Input().isVisible());
}

TEST(MultiorbExamples, CorruptedRecordIsRefused) {
    ProgramRig rig;
    // A record whose second planet lies inside the star's least distance.
    AuthoredSet bad = MultiorbBasicSet();
    bad.Examples[0].Record.Reals[ExFirstPlanet + 6 + 1] = 0.01;
    testing::WriteSet("bad.dat", bad);
    rig.View(FrameWindow::Helio).Mnu_Examples_Click();
    orv::Examples& d = rig.Examples();
    rig.boxes.PushText((QDir::currentPath() + "/bad.dat").toStdString());
    d.Mnu_Open_Click();
    ASSERT_EQ(d.List1->ListCount(), 6);
    EXPECT_EQ(d.Label_Examples->Caption(), "Basic Set of Examples (6)");
    rig.boxes.clear();
    d.List1->SetListIndex(0);
    d.Command_OK_Click();
    ASSERT_EQ(rig.boxes.shown().size(), 1u);
    EXPECT_EQ(rig.boxes.shown()[0].prompt.rfind("This example data is corrupted!  The example <", 0),
              0u);
    EXPECT_EQ(rig.M.PlanetCount, 3);
    EXPECT_EQ(rig.M.PlanetDistance[1], 2);
    d.List1_DblClick();
    EXPECT_EQ(rig.boxes.shown().size(), 2u);
    EXPECT_EQ(rig.M.PlanetDistance[1], 2);
    EXPECT_TRUE(rig.ShownViews().empty());
}

TEST(MultiorbExamples, CustomSetCreateAndRemove) {
    ProgramRig rig;
    rig.View(FrameWindow::Helio).Mnu_Examples_Click();
    orv::Examples& d = rig.Examples();
    d.Mnu_Custom_Click();
    ASSERT_EQ(d.List1->ListCount(), 6);  // no custom file: the list shown becomes it
    for (const char* name : {"A", "B"}) {
        rig.boxes.PushText(name);
        d.Mnu_Create_Click();
        d.Command_OK_Click();
    }
    EXPECT_EQ(d.Label_Examples->Caption(), "Basic Set of Examples (8)");
    // With the comment editor open a double click only holds the selection.
    rig.boxes.PushText("C");
    d.Mnu_Create_Click();
    d.List1->SetListIndex(1);
    EXPECT_EQ(d.List1->ListIndex(), 8);
    d.List1_DblClick();
    EXPECT_TRUE(d.EditorOpen());
    EXPECT_TRUE(rig.ShownViews().empty());
    d.Command_Cancel_Click();  // the new example goes again
    EXPECT_EQ(d.List1->ListCount(), 8);
    const orv::ExampleRecord& created = d.ExampleRecords.back();
    EXPECT_EQ(created.Integers[ExPlanetCount], 3);
    EXPECT_EQ(created.Reals[ExFirstPlanet + 1], 2);  // the default system's planet 1

    // Remove selects the line before the removed one; the first when the
    // first goes.
    d.List1->SetListIndex(4);
    rig.boxes.PushButton(tk::vbOK);
    d.Mnu_Remove_Click();
    EXPECT_EQ(d.List1->ListIndex(), 3);
    d.List1->SetListIndex(0);
    rig.boxes.PushButton(tk::vbOK);
    d.Mnu_Remove_Click();
    EXPECT_EQ(d.List1->ListIndex(), 0);
    EXPECT_EQ(d.Label_Examples->Caption(), "Basic Set of Examples (6)");

    // A system of 22 planets is not cut to fit a record.
    for (int i = 0; i < 19; ++i) {
        rig.M.InputDistance = 3 + 0.1 * i;
        AppendPlanet(rig.M);
    }
    rig.boxes.clear();
    d.Mnu_Create_Click();
    ASSERT_EQ(rig.boxes.shown().size(), 1u);
    EXPECT_NE(rig.boxes.shown()[0].prompt.find("at most 19 planets"), std::string::npos);
    EXPECT_EQ(rig.M.PlanetCount, 22);
    EXPECT_EQ(d.List1->ListCount(), 6);
}

TEST(MultiorbExamples, CloseUnloadsUnlessTheSetChanged) {
    ProgramRig rig;
    rig.View(FrameWindow::Helio).Mnu_Examples_Click();
    orv::Examples& d = rig.Examples();
    d.Option_Extended->click();
    // A changed set: the close only offers to save it.
    d.Mnu_Custom_Click();
    rig.boxes.PushText("New");
    d.Mnu_Create_Click();
    d.Command_OK_Click();
    rig.boxes.clear();
    rig.boxes.PushButton(tk::vbNo);
    EXPECT_FALSE(d.Form_QueryUnload(tk::CloseReason::User));
    EXPECT_EQ(rig.boxes.shown().size(), 1u);
    EXPECT_TRUE(d.isVisible());
    EXPECT_FALSE(d.Unloaded());
    // Unchanged: Cancel runs and the dialog unloads; its next use reads
    // the basic set afresh.
    d.SetChanged = false;
    EXPECT_TRUE(d.Form_QueryUnload(tk::CloseReason::User));
    EXPECT_FALSE(d.isVisible());
    EXPECT_TRUE(rig.Input().isVisible());
    rig.Input().Mnu_Examples_Click();
    EXPECT_FALSE(d.Unloaded());
    EXPECT_TRUE(d.Option_Basic->Value());
    EXPECT_EQ(d.Label_Examples->Caption(), "Basic Set of Examples");
    EXPECT_EQ(d.List1->ListCount(), 6);
}

TEST(MultiorbExamples, HelpText) {
    ProgramRig rig;
    rig.View(FrameWindow::Helio).Mnu_Examples_Click();
    rig.boxes.clear();
    rig.Examples().Mnu_Help_Click();
    ASSERT_EQ(rig.boxes.shown().size(), 1u);
    EXPECT_EQ(rig.boxes.shown()[0].buttons, tk::vbInformation);
    EXPECT_NE(rig.boxes.shown()[0].prompt.find(
                  "\n\n1. Basic set gives examples of the system behavior in the most typical "
                  "situations. \n\n"),
              std::string::npos);
}

}  // namespace
}  // namespace multiorb
