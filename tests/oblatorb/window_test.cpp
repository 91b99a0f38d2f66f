// oblatorb's window driven as a user would, offscreen with scripted
// dialogs: the start-up and its command line, the panel's read-outs, Ok and
// the other ways to accept the open panel, the examples.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <string>

#include "oblatorb/Form1.h"
#include "oblatorb/SettingsPanel.h"
#include "shared/dialogs/PrintSet.h"
#include "tests/support/events.h"
#include "tests/support/window_rig.h"
#include "toolkit/platform.h"

namespace oblatorb {
namespace {

struct Rig : testsupport::WindowRig<OBLATORB_GLB, Form1> {
    explicit Rig(const std::string& argument = "") : WindowRig(700, 900, argument) {}
    SettingsPanel& panel() { return *form->Panel_Settings; }
    const std::vector<tk::ScriptedDialogs::Shown>& shown() { return dialogs.dialogs.shown(); }
};

TEST(OblatorbWindow, StartsIdleWithItsDefaults) {
    Rig r;
    Form1& f = *r.form;
    EXPECT_EQ(f.Caption(), " Equatorial Satellite");
    EXPECT_EQ(f.HelpContext, 6);
    EXPECT_EQ(f.Command_Go->text().toStdString(), "&Start");
    EXPECT_FALSE(f.IsRunning());
    EXPECT_FALSE(f.PanelVisible());
    EXPECT_DOUBLE_EQ(r.M.Oblateness, 0.5);
    EXPECT_DOUBLE_EQ(r.M.InitialDistance, 8);
    EXPECT_DOUBLE_EQ(r.M.InitialVelocity, 0.55);
    EXPECT_EQ(f.Label_Oblateness->Caption(), "0.500");
    EXPECT_EQ(f.Label_mind->Caption(), "1.239");
    EXPECT_EQ(f.Label_maxd->Caption(), "8.000");
    EXPECT_EQ(f.Label_velocity->Caption(), "0.550");
    EXPECT_EQ(r.panel().Label_circ->Caption(), "1.0039");
    EXPECT_EQ(r.panel().Label_esc->Caption(), "1.4161");
    EXPECT_EQ(r.panel().Label_M->Caption(), "0.4463");
    EXPECT_TRUE(f.Mnu_Unperturbed->isChecked());
    EXPECT_FALSE(f.Mnu_Osculating->isChecked());
}

TEST(OblatorbWindow, CommandLineLoadsAnExample) {
    Rig r("3");
    EXPECT_DOUBLE_EQ(r.M.Oblateness, 0.49366);
    EXPECT_DOUBLE_EQ(r.M.InitialVelocity, 0.5);
    EXPECT_EQ(r.form->Label_Oblateness->Caption(), "0.494");
}

TEST(OblatorbWindow, EveryWayToAcceptThePanelRunsOksChecks) {
    Rig r;
    Form1& f = *r.form;
    f.Mnu_Input_Click();
    ASSERT_TRUE(f.PanelVisible());
    r.panel().Scroll_Oblat->SetValue(0);
    r.panel().Scroll_Velocity->SetValue(13500);  // r1 about 82: too far
    EXPECT_DOUBLE_EQ(r.M.Oblateness, 0);
    EXPECT_FALSE(r.panel().Label_MaxDist->isHidden());
    for (auto accept : {&Form1::Command_Ok_Click, &Form1::Command_Go_Click,
                        &Form1::Command_Restart_Click}) {
        r.dialogs.dialogs.clear();
        (f.*accept)();
        ASSERT_EQ(r.shown().size(), 1u);
        EXPECT_EQ(r.shown()[0].title, "Settings");
        EXPECT_TRUE(f.PanelVisible());
        EXPECT_FALSE(f.IsRunning());
    }
    r.panel().Scroll_Velocity->SetValue(8000);
    r.dialogs.dialogs.clear();
    f.Command_Go_Click();
    EXPECT_TRUE(r.shown().empty());
    EXPECT_FALSE(f.PanelVisible());
    EXPECT_TRUE(f.IsRunning());
    EXPECT_EQ(f.Label_velocity->Caption(), "0.800");
}

TEST(OblatorbWindow, TheOblatenessBoxTakesALeadingMinus) {
    Rig r;
    r.form->Mnu_Input_Click();
    tk::TextBox* box = r.panel().Text_Oblat;
    box->setFocus();
    Rig::Type(box, "-");
    EXPECT_DOUBLE_EQ(r.M.Oblateness, 0.5);  // "-" alone is no number yet
    QTest::keyClicks(box, "0.3-");
    EXPECT_EQ(box->Text(), "-0.3");
    EXPECT_DOUBLE_EQ(r.M.Oblateness, -0.3);
    EXPECT_EQ(r.panel().Label_circ->Caption(), tk::Format(std::sqrt(1 - 0.3 / 64), "0.0000"));
}

TEST(OblatorbWindow, AVelocityAtEscapeIsCorrectedInTheBox) {
    Rig r;
    Form1& f = *r.form;
    f.Mnu_Input_Click();
    r.M.InitialVelocity = 1.45;
    f.Command_Ok_Click();
    EXPECT_TRUE(f.PanelVisible());
    EXPECT_NEAR(r.M.InitialVelocity, 1.4161 - 0.01, 1e-4);
    EXPECT_EQ(r.panel().Scroll_Velocity->Value(), 13500);
    EXPECT_EQ(r.panel().Text_Velocity->Text(), tk::Format(r.M.InitialVelocity, "0.0####"));
}

TEST(OblatorbWindow, InputEndsAFigureWhoseDialogIsHidden) {
    Rig r;
    Form1& f = *r.form;
    f.Mnu_Print->trigger();
    orv::PrintSet& d = *f.PrintDialog();
    ASSERT_TRUE(d.isVisible());
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    r.dialogs.dialogs.PushText(dir.filePath("orbit.dat").toStdString());
    d.Check_Write->SetValue(1);
    d.Command_Print_Click();  // Begin: the data file opens
    ASSERT_NE(r.M.DataFile, nullptr);
    d.hide();
    f.Mnu_Input_Click();
    EXPECT_EQ(r.M.DataFile, nullptr);
    EXPECT_TRUE(d.isVisible());
    d.Command_Cancel_Click();
}

TEST(OblatorbWindow, ExamplesSetTheValuesAndStartAgain) {
    Rig r;
    Form1& f = *r.form;
    f.Command_Go_Click();
    for (int i = 0; i < 5; ++i) f.AdvanceTick();
    f.Mnu_Example_Click(4);
    EXPECT_FALSE(f.IsRunning());
    EXPECT_DOUBLE_EQ(r.M.Oblateness, -1);
    EXPECT_DOUBLE_EQ(r.M.InitialVelocity, 0.4056);
    EXPECT_EQ(f.Scene().Run.CallCount, 0);
    EXPECT_EQ(f.Label_Oblateness->Caption(), "-1.000");
}

}  // namespace
}  // namespace oblatorb
