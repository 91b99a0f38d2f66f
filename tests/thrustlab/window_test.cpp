// thrustlab's windows driven as a user would, offscreen with scripted
// dialogs: the start-up, the relative-motion window, the panel's height box
// with its range, the impulse's SI limit, a half-typed box, Ok, the push
// buttons and modes, the run, and minimising.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <QTest>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/events.h"
#include "shared/dialogs/Examples.h"
#include "shared/dialogs/PrintSet.h"
#include "tests/support/frame_checks.h"
#include "tests/support/window_rig.h"
#include "thrustlab/Form_Mnv.h"
#include "thrustlab/Form_Rel.h"
#include "thrustlab/SettingsPanel.h"
#include "thrustlab/ThrustlabExamples.h"
#include "thrustlab/tools/ThrustlabSets.h"
#include "toolkit/basic.h"

namespace thrustlab {
namespace {

using testsupport::Settle;

struct Rig : testsupport::WindowRig<THRUSTLAB2, Form_Mnv> {
    Rig() : WindowRig(620, 900) { M.SoundsOn = false; }
    SettingsPanel& panel() { return *form->Panel_Settings; }
    const std::vector<tk::ScriptedDialogs::Shown>& shown() { return dialogs.dialogs.shown(); }
    // The box's lost focus, as leaving it runs it.
    static void Leave(tk::TextBox* box) {
        box->LostFocus();
        Settle();
    }
};

TEST(ThrustlabWindow, StartsWithTheDefaultFlight) {
    Rig r;
    Form_Mnv& f = *r.form;
    EXPECT_EQ(f.Caption(), " Thrustlab");
    EXPECT_EQ(f.Command_Go->text().toStdString(), "&Start");
    EXPECT_TRUE(f.Option_Reproduce->Value());
    EXPECT_TRUE(f.Option_Space->Value());
    EXPECT_EQ(f.Label_Years->Caption(), "0.000");
    EXPECT_EQ(f.HelpContext, 10);
    ASSERT_TRUE(f.RelWindowExists());
    EXPECT_TRUE(f.RelWindow().isVisible());
    EXPECT_EQ(f.RelWindow().Caption().rfind("Relative Motion (", 0), 0u);
    SettingsPanel& p = r.panel();
    EXPECT_EQ(p.Text_Height->Text(), "1.00");
    EXPECT_EQ(p.Text_MaxHeight->Text(), "1.094");
    EXPECT_EQ(p.Label_Height->Caption(), "6370 km");
    EXPECT_EQ(p.List1->ListCount(), 4);
    EXPECT_EQ(p.List1->List(0), "0.112     0.100     Forward");
    EXPECT_FALSE(f.Run().PanelChanged);
}

TEST(ThrustlabWindow, HeightBoxRangeAndKnockOn) {
    Rig r;
    SettingsPanel& p = r.panel();
    r.form->Mnu_Input_Click();
    EXPECT_TRUE(r.form->PanelVisible());
    r.Type(p.Text_Height, "7");
    r.Leave(p.Text_Height);
    ASSERT_EQ(r.shown().size(), 1u);
    EXPECT_EQ(r.shown()[0].prompt, "Admissible values are between 0.01 and 5.0");
    EXPECT_EQ(r.shown()[0].title, "Initial Height");
    EXPECT_EQ(p.Text_Height->Text(), "5.0");
    EXPECT_EQ(r.M.StationHeight, 5);
    // 3 is admissible and raises the maximal height to it.
    r.Type(p.Text_Height, "3");
    r.Leave(p.Text_Height);
    EXPECT_EQ(r.shown().size(), 1u);
    EXPECT_EQ(r.M.StationHeight, 3);
    EXPECT_EQ(r.M.MaxHeight, 3);
    EXPECT_TRUE(r.form->Run().PanelChanged);
    // A lone decimal sign keeps the value.
    r.Type(p.Text_Height, ".");
    EXPECT_EQ(r.M.StationHeight, 3);
}

TEST(ThrustlabWindow, ImpulseLimitInSiUnits) {
    Rig r;
    SettingsPanel& p = r.panel();
    r.form->Mnu_Input_Click();
    p.Option_SI->click();
    Settle();
    EXPECT_FALSE(r.M.NaturalUnits);
    EXPECT_EQ(p.Text_Height->Text(), "6370");
    r.Type(p.Text_Velocity, "9");
    r.Leave(p.Text_Velocity);
    ASSERT_EQ(r.shown().size(), 1u);
    EXPECT_EQ(r.shown()[0].prompt, "Admissible values are between 0.0 and 5.5897 km/s");
    EXPECT_EQ(r.shown()[0].title, "Initial Velocity:");
    EXPECT_EQ(p.Text_Velocity->Text(), "5.5897");
    p.Option_Natural->click();
    Settle();
    EXPECT_EQ(p.Text_Height->Text(), "1.000");
}

TEST(ThrustlabWindow, OkAcceptsThePanelAndRestarts) {
    Rig r;
    SettingsPanel& p = r.panel();
    r.form->Mnu_Input_Click();
    r.Type(p.Text_Height, "2");
    r.Leave(p.Text_Height);
    p.Command_Ok->click();
    Settle();
    EXPECT_FALSE(r.form->PanelVisible());
    EXPECT_FALSE(r.form->Run().PanelChanged);
    EXPECT_DOUBLE_EQ(r.M.SurfaceRadius, 1.0 / 3);
    EXPECT_FALSE(r.M.ScaleFromBounds);
    EXPECT_EQ(r.M.StepCount, 0);
}

TEST(ThrustlabWindow, RunPushAndModes) {
    Rig r;
    Form_Mnv& f = *r.form;
    f.Command_Go->click();
    EXPECT_TRUE(f.IsRunning());
    EXPECT_EQ(f.Command_Go->text().toStdString(), "&Pause");
    for (int i = 0; i < 60; ++i) f.AdvanceTick();
    EXPECT_EQ(r.M.StepCount, 240);
    f.Command_Push[Up]->click();
    Settle();
    EXPECT_TRUE(f.Option_Store->Value());
    EXPECT_FALSE(f.Option_Reproduce->Value());
    EXPECT_EQ(r.M.Maneuvers[1].Step, 240);
    EXPECT_EQ(r.panel().List1->List(2), "0.112     Indef.     Manual");
    // Reproduce again: the list from its first entry.
    f.Option_Reproduce->click();
    Settle();
    EXPECT_TRUE(f.Run().ReproduceMode);
    EXPECT_EQ(f.Run().NextManeuver, 0);
    f.Command_Restart->click();
    Settle();
    EXPECT_TRUE(f.Option_Reproduce->Value());
    EXPECT_EQ(r.M.StepCount, 0);
    EXPECT_FALSE(f.IsRunning());
}

TEST(ThrustlabWindow, RelativeWindowCloseAndMinimising) {
    Rig r;
    Form_Mnv& f = *r.form;
    Form_Rel& rel = f.RelWindow();
    rel.Mnu_Close->trigger();
    Settle();
    EXPECT_FALSE(rel.isVisible());
    EXPECT_FALSE(r.M.RelWindowOn);
    f.Mnu_RelLocal->trigger();
    Settle();
    EXPECT_TRUE(rel.isVisible());
    EXPECT_TRUE(r.M.RelLocal);
    f.Command_Go->click();
    f.Form_Minimised();
    EXPECT_FALSE(f.IsRunning());
    EXPECT_FALSE(rel.isVisible());
    EXPECT_FALSE(r.M.RelWindowOn);
}

TEST(ThrustlabWindow, ExampleFromTheBasicSet) {
    QTemporaryDir dir;
    const std::string previous = std::filesystem::current_path().string();
    std::filesystem::current_path(dir.path().toStdString());
    tk::WriteFileAtomically(BasicExampleFile, orv::WriteExampleSet(ExampleSignature,
                                                                   ThrustlabBasicSet().Data(),
                                                                   ThrustlabCodec()));
    {
        Rig r;
        Form_Mnv& f = *r.form;
        f.Mnu_Examples_Click();
        Settle();
        orv::Examples& ex = *f.ExamplesDialog();
        ASSERT_EQ(ex.List1->ListCount(), 6);
        ex.List1->SetListIndex(2);  // Up: a loop round the station
        ex.Command_OK_Click();
        Settle();
        EXPECT_EQ(r.M.LastManeuver(), 0);
        EXPECT_EQ(r.M.Maneuvers[0].Direction, Up);
        EXPECT_TRUE(r.M.RelLocal);
        EXPECT_TRUE(f.RelWindow().isVisible());
        EXPECT_TRUE(r.M.ScaleFromBounds);
        EXPECT_EQ(r.panel().List1->ListCount(), 1);
        EXPECT_FALSE(f.IsRunning());
        EXPECT_EQ(r.M.StepCount, 0);
    }
    std::filesystem::current_path(previous);
}

TEST(ThrustlabWindow, CommandLineStartsAnExampleOfTheBasicSet) {
    QTemporaryDir dir;
    const std::string previous = std::filesystem::current_path().string();
    std::filesystem::current_path(dir.path().toStdString());
    const AuthoredSet basic = ThrustlabBasicSet();
    tk::WriteFileAtomically(BasicExampleFile,
                            orv::WriteExampleSet(ExampleSignature, basic.Data(), ThrustlabCodec()));
    const struct {
        const char* argument;
        int example;  // counted from 0; -1: none
        bool dialog;
    } cases[] = {{"2", 1, true}, {"0", -1, false}, {"9", -1, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.argument);
        tk::ScopedDialogs scripted;
        THRUSTLAB2 M;
        Form_Mnv f(M);
        f.Form_Load(c.argument);
        Settle();
        EXPECT_TRUE(testsupport::WaitFor([&] { return !f.ExamplePending(); }));
        EXPECT_EQ(f.ExamplesDialog() != nullptr, c.dialog);
        if (c.example < 0) {
            EXPECT_EQ(M.LastManeuver(), 3);  // the default flight
            EXPECT_FALSE(f.IsRunning());
            continue;
        }
        const orv::ExampleRecord& r = basic.Examples[std::size_t(c.example)].Record;
        EXPECT_EQ(f.ExamplesDialog()->List1->ListIndex(), c.example);
        EXPECT_EQ(M.LastManeuver(), r.Integers[ExLastManeuver]);
        EXPECT_EQ(M.MaxHeight, r.Reals[ExMaxHeight]);
        EXPECT_TRUE(f.IsRunning());
    }
    std::filesystem::current_path(previous);
}

TEST(ThrustlabWindow, PrintWithNoFrameTickedIsRefused) {
    Rig r;
    Form_Mnv& f = *r.form;
    f.Mnu_Print_Click();
    Settle();
    orv::PrintSet& d = *f.PrintDialog();
    for (tk::CheckBox* box : d.ExtraChecks) box->SetValue(0);
    r.dialogs.dialogs.clear();
    d.Command_Print_Click();
    Settle();
    ASSERT_EQ(r.shown().size(), 1u);
    EXPECT_EQ(r.shown()[0].prompt, "Choose at least one frame to print.");
    EXPECT_EQ(r.shown()[0].title, "Thrustlab -- Print Job");
    EXPECT_EQ(r.shown()[0].buttons & tk::vbExclamation, tk::vbExclamation);
    EXPECT_TRUE(f.Frame_Printing->isHidden());
    EXPECT_TRUE(d.Command_Print->isEnabled());
    // Either frame alone starts the job.
    d.ExtraChecks[1]->SetValue(1);
    d.Command_Print_Click();
    Settle();
    EXPECT_EQ(r.shown().size(), 1u);
    EXPECT_FALSE(f.Frame_Printing->isHidden());
    EXPECT_FALSE(r.M.PrintInertial);
    EXPECT_TRUE(r.M.PrintRelative);
    f.Command_Cancel->click();
    Settle();
}

TEST(ThrustlabWindow, PrintedInterval) {
    QTemporaryDir dir;
    const std::string pdf = dir.filePath("sheet.pdf").toStdString();
    setenv("ORVANTA_PRINT_PDF", pdf.c_str(), 1);
    {
        Rig r;
        Form_Mnv& f = *r.form;
        f.Mnu_Print_Click();
        Settle();
        orv::PrintSet& d = *f.PrintDialog();
        EXPECT_EQ(d.Caption(), " Thrustlab -- Print Job");
        d.Command_Print_Click();
        Settle();
        EXPECT_FALSE(f.Frame_Printing->isHidden());
        EXPECT_FALSE(r.M.PrintingActive);
        EXPECT_TRUE(r.M.PrintInertial);
        f.Command_Begin->click();
        EXPECT_TRUE(r.M.PrintingActive);
        EXPECT_EQ(f.Command_Begin->text().toStdString(), "En&d");
        f.Command_Go->click();
        for (int i = 0; i < 60; ++i) f.AdvanceTick();
        f.Command_Begin->click();
        Settle();
        EXPECT_EQ(r.M.PrintEndStep, 240);
        EXPECT_TRUE(f.Frame_Printing->isHidden());
        EXPECT_EQ(f.Command_Begin->text().toStdString(), "&Begin");
        d.Command_Eject_Click();
        Settle();
    }
    unsetenv("ORVANTA_PRINT_PDF");
    EXPECT_GT(std::filesystem::file_size(pdf), 1000u);
}

// The timer runs only while a flight goes: not before Go, nor after a pause.
TEST(ThrustlabWindow, TimerOnlyWhileRunning) {
    Rig r;
    testsupport::ExpectTimerOnlyWhileRunning(*r.form, 0);
}

}  // namespace
}  // namespace thrustlab
