// velcurve's window driven as a user would, offscreen with scripted
// dialogs: the start-up and its command line, the kind combo with the bar
// and box it sets, the velocity box's checks, the Background check and its
// menu item, the pictures' layout and a run to its remark, in the window's
// font on every run.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <memory>
#include <vector>

#include "shared/dialogs/PrintSet.h"
#include "tests/support/events.h"
#include "tests/support/frame_checks.h"
#include "tests/support/window_rig.h"
#include "toolkit/platform.h"
#include "velcurve/Form1.h"

namespace velcurve {
namespace {

using testsupport::Settle;

struct Rig : testsupport::WindowRig<VELCURVE_GLB, Form1> {
    explicit Rig(const std::string& argument = "") : WindowRig(900, 700, argument) {}
    void Type(const char* keys) {
        form->Text_Velocity->setFocus();
        form->Text_Velocity->SetText("");
        QTest::keyClicks(form->Text_Velocity, keys);
    }
    // The velocity box loses the focus to Restart (Enter does that).
    void Leave() {
        QTest::keyClick(form->Text_Velocity, Qt::Key_Return);
        Settle();
    }
    const std::vector<tk::ScriptedDialogs::Shown>& shown() { return dialogs.dialogs.shown(); }
};

TEST(VelcurveWindow, StartsWithTheEllipseOfV12) {
    Rig r;
    Form1& f = *r.form;
    EXPECT_EQ(f.Caption(), " Velcurve vector");
    EXPECT_EQ(f.HelpContext, 4);
    EXPECT_EQ(f.Combo1->count(), 3);
    EXPECT_EQ(f.Combo1->ListIndex(), 0);
    EXPECT_EQ(f.Text_Velocity->Text(), "1.20");
    EXPECT_EQ(f.Scroll_Velocity->Value(), 1200);
    EXPECT_DOUBLE_EQ(r.M.InitialVelocity, 1.2);
    EXPECT_DOUBLE_EQ(f.Scene().V, 1.2);
    EXPECT_EQ(f.Check_Background->Value(), 1);
    EXPECT_TRUE(f.Mnu_Dark->isChecked());
    EXPECT_TRUE(f.Mnu_Stars->isChecked());
    EXPECT_TRUE(f.Mnu_Predicted->isChecked());
    EXPECT_TRUE(f.Mnu_Thick->isChecked());
    EXPECT_EQ(f.Scene().CurveWidth, 2);
    EXPECT_TRUE(f.Scene().SceneReady);
    EXPECT_FALSE(f.IsRunning());
    // Two pictures of one size side by side.
    EXPECT_EQ(f.Picture1->size(), f.Picture2->size());
    EXPECT_GT(f.Picture2->x(), f.Picture1->x() + f.Picture1->width());
}

TEST(VelcurveWindow, CommandLineChoosesTheKind) {
    struct Case {
        const char* arg;
        int kind;
        const char* box;
    };
    const Case cases[] = {{"1", 1, "1.414"}, {"2", 2, "1.550"}, {"0.5", 0, "1.20"},
                          {"abc", 0, "1.20"}, {"5", 0, "1.20"}, {"2.5", 2, "1.550"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arg);
        Rig r(c.arg);
        EXPECT_EQ(r.form->Combo1->ListIndex(), c.kind);
        EXPECT_EQ(r.form->Scene().MotionKind, c.kind);
        EXPECT_EQ(r.form->Text_Velocity->Text(), c.box);
    }
}

TEST(VelcurveWindow, KindComboSetsBarAndBox) {
    Rig r;
    Form1& f = *r.form;
    f.Combo1->SetListIndex(2);
    f.Combo1_Click();
    EXPECT_EQ(f.Scroll_Velocity->Min(), 1450);
    EXPECT_EQ(f.Scroll_Velocity->Max(), 1750);
    EXPECT_EQ(f.Scroll_Velocity->Value(), 1550);
    EXPECT_DOUBLE_EQ(f.Scene().V, 1.55);
    f.Combo1->SetListIndex(1);
    f.Combo1_Click();
    EXPECT_FALSE(f.Scroll_Velocity->isEnabled());
    EXPECT_EQ(f.Text_Velocity->Text(), "1.414");
    f.Combo1->SetListIndex(0);
    f.Combo1_Click();
    EXPECT_TRUE(f.Scroll_Velocity->isEnabled());
    EXPECT_EQ(f.Scroll_Velocity->Value(), 1220);
    EXPECT_EQ(f.Text_Velocity->Text(), "0.750");
    EXPECT_DOUBLE_EQ(f.Scene().V, 0.75);
    // One step of the bar writes its own value.
    f.Scroll_Velocity->SetValue(1230);
    EXPECT_EQ(f.Text_Velocity->Text(), "1.23");
}

TEST(VelcurveWindow, VelocityBoxWarnsAndRestoresOrTakesTheValue) {
    Rig r;
    Form1& f = *r.form;
    r.Type("1.35");
    r.Leave();
    EXPECT_TRUE(r.shown().empty());
    EXPECT_DOUBLE_EQ(r.M.InitialVelocity, 1.35);
    f.Command_Restart_Click();
    EXPECT_DOUBLE_EQ(f.Scene().V, 1.35);

    r.Type("1.351");
    r.Leave();
    ASSERT_EQ(r.shown().size(), 1u);
    EXPECT_EQ(r.shown()[0].title, "Initial Velocity");
    EXPECT_DOUBLE_EQ(r.M.InitialVelocity, 1.35);
    EXPECT_EQ(f.Scroll_Velocity->Value(), 1350);
    EXPECT_EQ(f.Text_Velocity->Text(), "1.35");

    // A half-typed box never reaches a run started meanwhile.
    r.Type("0");
    f.Scene().InitRun();
    EXPECT_DOUBLE_EQ(f.Scene().V, 1.35);
}

TEST(VelcurveWindow, BackgroundCheckAndMenuMirrorEachOther) {
    Rig r;
    Form1& f = *r.form;
    f.Check_Background->SetValue(0);
    EXPECT_FALSE(f.Scene().DarkSkyOn);
    EXPECT_FALSE(f.Mnu_Dark->isChecked());
    f.Mnu_Dark->trigger();
    EXPECT_TRUE(f.Scene().DarkSkyOn);
    EXPECT_EQ(f.Check_Background->Value(), 1);
}

// The print dialog shown behind the main window, or minimised: the Print
// menu brings it forward, active and in its normal state.
TEST(VelcurveWindow, PrintMenuBringsTheShownDialogForward) {
    using testsupport::WaitFor;
    Rig r;
    Form1& f = *r.form;
    f.show();
    f.Mnu_Print_Click();
    orv::PrintSet& dlg = *f.PrintDialog();
    ASSERT_TRUE(dlg.isVisible());
    ASSERT_TRUE(WaitFor([&] { return dlg.isActiveWindow(); }));

    f.activateWindow();
    ASSERT_TRUE(WaitFor([&] { return f.isActiveWindow(); }));
    ASSERT_TRUE(dlg.isVisible());
    f.Mnu_Print_Click();
    EXPECT_TRUE(WaitFor([&] { return dlg.isActiveWindow(); })) << "the dialog comes forward";

    dlg.SetState(tk::WindowState::Minimized);
    f.activateWindow();
    ASSERT_TRUE(WaitFor([&] { return f.isActiveWindow(); }));
    f.Mnu_Print_Click();
    EXPECT_EQ(dlg.State(), tk::WindowState::Normal);
    EXPECT_TRUE(WaitFor([&] { return dlg.isActiveWindow(); }));
    EXPECT_TRUE(r.shown().empty());
}

TEST(VelcurveWindow, ARunEndsWithItsRemark) {
    Rig r;
    Form1& f = *r.form;
    f.Command_Go_Click();
    EXPECT_EQ(f.Command_Go->text().toStdString(), "&Pause");
    r.RunToEnd();
    EXPECT_EQ(f.Command_Go->text().toStdString(), "Go");
    EXPECT_FALSE(f.Label7->isHidden());
    EXPECT_EQ(f.Label7->Caption(), "Velcurve vector for Keplerian elliptical motion is a closed circle");
    f.Command_Restart_Click();
    EXPECT_TRUE(f.Label7->isHidden());
}

// Every run's remark, of each kind and on either background, is in the
// window's font, in the background's ink.
TEST(VelcurveWindow, TheRemarkKeepsTheWindowsFont) {
    Rig r;
    Form1& f = *r.form;
    const QFont window = f.Client()->font();
    const struct {
        int kind;
        bool dark;
    } runs[] = {{0, true}, {0, true}, {1, true}, {2, false}, {0, false}};
    for (const auto& run : runs) {
        SCOPED_TRACE(testing::Message() << "kind " << run.kind << (run.dark ? " dark" : " white"));
        if (f.Combo1->ListIndex() != run.kind) {
            f.Combo1->SetListIndex(run.kind);
            f.Combo1_Click();
        }
        if (f.Scene().DarkSkyOn != run.dark) f.Mnu_Dark->trigger();
        f.Command_Go_Click();
        r.RunToEnd();
        Settle();
        ASSERT_FALSE(f.Label7->isHidden());
        const QFont remark = f.Label7->font();
        EXPECT_EQ(remark.family(), window.family());
        EXPECT_EQ(remark.pointSizeF(), window.pointSizeF());
        EXPECT_EQ(remark.bold(), window.bold());
        const QColor ink = f.Label7->palette().color(QPalette::WindowText);
        EXPECT_EQ(ink, run.dark ? QColor(Qt::white) : QColor(Qt::black));
    }
}

// The timer runs only while a run goes: not before Start, nor after the
// run's end.
TEST(VelcurveWindow, TimerOnlyWhileRunning) {
    Rig r;
    testsupport::ExpectTimerOnlyWhileRunning(*r.form, 20000);
}

}  // namespace
}  // namespace velcurve

