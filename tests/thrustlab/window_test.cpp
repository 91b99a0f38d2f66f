// thrustlab's windows driven as a user would, offscreen with scripted
// dialogs: the start-up, the relative-motion window, the panel's height box
// with its range, the impulse's SI limit, a half-typed box, Ok, the push
// buttons and modes, the run, minimising, and the examples dialog.
#include <gtest/gtest.h>

#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/events.h"
#include "shared/dialogs/Examples.h"
#include "shared/dialogs/PrintSet.h"
#include "tests/support/frame_checks.h"
#include "tests/support/wait_step.h"
#include "tests/support/window_rig.h"
#include "thrustlab/Form_Mnv.h"
#include "thrustlab/Form_Rel.h"
#include "thrustlab/SettingsPanel.h"
#include "thrustlab/ThrustlabExamples.h"
#include "thrustlab/tools/ThrustlabSets.h"
#include "toolkit/basic.h"
#include "toolkit/platform.h"

namespace thrustlab {
namespace {

using testsupport::Settle;

// Each test gets its own module and main window through the base, so values, list and dialog log
// start afresh with every Rig.
struct Rig : testsupport::WindowRig<THRUSTLAB2, Form_Mnv> {
    Rig() : WindowRig(620, 900) { M.SoundsOn = false; }
    SettingsPanel& panel() { return *form->Panel_Settings; }
    const std::vector<tk::ScriptedDialogs::Shown>& shown() { return dialogs.dialogs.shown(); }
    // The box's lost focus, as leaving it runs it.
    static void Leave(tk::TextBox* box) {
        // Calls the handler itself instead of moving the focus, so the test decides when the range
        // check runs.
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
    // A search backwards from position 0 can match just at the start, so this tests the prefix and
    // leaves the ratio after it open.
    EXPECT_EQ(f.RelWindow().Caption().rfind("Relative Motion (", 0), 0u);
    SettingsPanel& p = r.panel();
    EXPECT_EQ(p.Text_Height->Text(), "1.00");
    EXPECT_EQ(p.Text_MaxHeight->Text(), "1.094");
    // Height is counted in planet radii, and one radius is 6370 km.
    EXPECT_EQ(p.Label_Height->Caption(), "6370 km");
    EXPECT_EQ(p.List1->ListCount(), 4);
    // A row holds the impulse, the time in periods and the direction.
    EXPECT_EQ(p.List1->List(0), "0.112     0.100     Forward");
    // The boxes are filled during the load; that must not count as a change made by the user.
    EXPECT_FALSE(f.Run().PanelChanged);
}

TEST(ThrustlabWindow, HeightBoxRangeAndKnockOn) {
    Rig r;
    SettingsPanel& p = r.panel();
    r.form->Mnu_Input_Click();
    EXPECT_TRUE(r.form->PanelVisible());
    // Above the limit of 5.0, so leaving the box gives a message and puts the limit into both box
    // and module.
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
    // The log still has one entry, so 3 passed without a message. It exceeds the default maximal
    // height of 1.094, which therefore has to follow.
    EXPECT_EQ(r.M.StationHeight, 3);
    EXPECT_EQ(r.M.MaxHeight, 3);
    EXPECT_TRUE(r.form->Run().PanelChanged);
    // A lone decimal sign keeps the value.
    r.Type(p.Text_Height, ".");
    EXPECT_EQ(r.M.StationHeight, 3);
}

TEST(ThrustlabWindow, HeightBarLeftRaisesTheMaximalHeightOrLeavesTheAtmosphere) {
    Rig r;
    SettingsPanel& p = r.panel();
    r.form->Mnu_Input_Click();
    // Leaving the bar as a user does: the focus put there, then elsewhere.
    auto leaveBar = [&] {
        p.Scroll_Height->SetFocus();
        ASSERT_TRUE(testsupport::WaitFor([&] { return p.Scroll_Height->hasFocus(); }));
        Settle();
        p.Text_Time->SetFocus();
        Settle();
    };
    struct Case {
        const char* name;
        const char* atmosphere;
        const char* drag;
        int bar;
        // The height and maximal height expected after the bar is left, not those it is set to.
        double h, maxHeight;
        const char* box;
        bool warned;
    };
    // The bar counts in steps of 1/2000 of a planet radius: 3000 is 1.5 and 100 is 0.05. With
    // drag, a height at or below the atmosphere is refused, equality included (200 is 0.1), and
    // becomes 0.2. Without drag the atmosphere does not matter, so 0.05 stands.
    const Case cases[] = {
        {"above the maximal height", "0.0", "0.0", 3000, 1.5, 1.5, "1.500", false},
        {"below the atmosphere", "0.1", "1", 100, 0.2, 1.094, "0.200", true},
        {"at the atmosphere", "0.1", "1", 200, 0.2, 1.094, "0.200", true},
        {"below the atmosphere, no drag", "0.1", "0.0", 100, 0.05, 1.094, "0.050", false},
        {"above the atmosphere", "0.1", "1", 300, 0.15, 1.094, "0.150", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // One window serves all the cases, and the first raises the maximal height to 1.5, so it
        // is put back each time.
        r.M.MaxHeight = 1.094;
        p.Text_Atmosphere->SetText(c.atmosphere);
        p.Text_Resistance->SetText(c.drag);
        p.Scroll_Height->SetValue(c.bar);
        // The log of messages grows from case to case, so each case counts from here.
        const std::size_t before = r.shown().size();
        leaveBar();
        EXPECT_DOUBLE_EQ(r.M.StationHeight, c.h);
        EXPECT_DOUBLE_EQ(r.M.MaxHeight, c.maxHeight);
        EXPECT_EQ(p.Text_Height->Text(), c.box);
        ASSERT_EQ(r.shown().size() - before, c.warned ? 1u : 0u);
        if (!c.warned) continue;
        EXPECT_EQ(r.shown().back().prompt,
                  "The height of the initial orbit (orbit of the station) must be greater than "
                  "the height of the atmosphere!");
        EXPECT_EQ(r.shown().back().title, "Initial Height");
        EXPECT_EQ(r.shown().back().buttons, tk::vbExclamation);
        // The correction shows in all three places: the bar at 0.2 * 2000 = 400, the box at 0.200
        // and the label at 0.2 * 6370 = 1274 km.
        EXPECT_EQ(p.Scroll_Height->Value(), 400);
        EXPECT_TRUE(p.Scroll_Height->hasFocus()) << "the focus goes back to the bar";
        EXPECT_EQ(p.Label_Height->Caption(), "1274 km");
    }
}

// Add or Ok clicked right after leaving the height bar below the atmosphere:
// the bar's check runs first, and the command adds or accepts nothing.
TEST(ThrustlabWindow, AddAndOkCheckTheHeightBarFirst) {
    for (const bool ok : {false, true}) {
        SCOPED_TRACE(ok ? "Ok" : "Add");
        Rig r;
        SettingsPanel& p = r.panel();
        r.form->Mnu_Input_Click();
        p.Text_Atmosphere->SetText("0.1");
        p.Text_Resistance->SetText("1");
        // 100 stands for a height of 0.05, below the atmosphere of 0.1, and the drag of 1 makes
        // that matter.
        p.Scroll_Height->SetValue(100);
        p.Scroll_Height->SetFocus();
        ASSERT_TRUE(testsupport::WaitFor([&] { return p.Scroll_Height->hasFocus(); }));
        Settle();
        const int listed = p.List1->ListCount();
        const std::size_t before = r.shown().size();
        tk::CommandButton* command = ok ? p.Command_Ok : p.Command_Add;
        // There is no Settle between the focus change and the click, so the command comes before
        // any event still waiting. It must therefore have the bar checked itself before it acts.
        command->setFocus(Qt::MouseFocusReason);
        command->click();
        ASSERT_EQ(r.shown().size(), before + 1);
        EXPECT_EQ(r.shown().back().title, "Initial Height");
        EXPECT_TRUE(r.form->PanelVisible());
        EXPECT_EQ(p.List1->ListCount(), listed);
        EXPECT_DOUBLE_EQ(r.M.StationHeight, 0.2);
        Settle();
        // Settling lets any check left waiting by the focus change run; it must find the work done
        // and not warn a second time.
        EXPECT_EQ(r.shown().size(), before + 1) << "the bar's check ran once";
        EXPECT_TRUE(p.Scroll_Height->hasFocus());
    }
}

TEST(ThrustlabWindow, ImpulseLimitInSiUnits) {
    Rig r;
    SettingsPanel& p = r.panel();
    r.form->Mnu_Input_Click();
    p.Option_SI->click();
    Settle();
    EXPECT_FALSE(r.M.NaturalUnits);
    // The change of units rewrites the boxes: one planet radius becomes 6370 km.
    EXPECT_EQ(p.Text_Height->Text(), "6370");
    r.Type(p.Text_Velocity, "9");
    r.Leave(p.Text_Velocity);
    ASSERT_EQ(r.shown().size(), 1u);
    // The natural limit of 1.0 is the circular speed in the station's orbit. At a height of one
    // radius that is the root of 9.81 * 6370000 / 2, about 5589.7 m/s.
    EXPECT_EQ(r.shown()[0].prompt, "Admissible values are between 0.0 and 5.5897 km/s");
    EXPECT_EQ(r.shown()[0].title, "Initial Velocity:");
    EXPECT_EQ(p.Text_Velocity->Text(), "5.5897");
    p.Option_Natural->click();
    Settle();
    // Three decimals, where the start shows 1.00: the box is written anew from the value, not put
    // back as it was.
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
    // The orbit's radius is the unit of length, so the planet's radius is 1 / (1 + 2).
    EXPECT_DOUBLE_EQ(r.M.SurfaceRadius, 1.0 / 3);
    // The bounds belonged to the former flight; with a new height the view is no longer scaled
    // from them.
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
    // Four steps to a tick: 60 * 4 = 240.
    EXPECT_EQ(r.M.StepCount, 240);
    f.Command_Push[Up]->click();
    Settle();
    // A push by hand during a replay changes the mode to Store, and both option buttons have to
    // show it.
    EXPECT_TRUE(f.Option_Store->Value());
    EXPECT_FALSE(f.Option_Reproduce->Value());
    // The first entry, at 0.100 of a period or step 180, is already past at step 240, so the push
    // takes the second place, index 1.
    EXPECT_EQ(r.M.Maneuvers[1].Step, 240);
    EXPECT_EQ(r.panel().List1->List(2), "0.112     Indef.     Manual");
    // Reproduce again: the list from its first entry.
    f.Option_Reproduce->click();
    Settle();
    EXPECT_TRUE(f.Run().ReproduceMode);
    EXPECT_EQ(f.Run().NextManeuver, 0);
    f.Command_Restart->click();
    // Restart is clicked after Go without a pause, so it has to stop the run as well as return the
    // count to 0.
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
    // RelWindowOn must follow the window however it is closed, here by its own menu.
    EXPECT_FALSE(r.M.RelWindowOn);
    // Choosing a relative view brings the closed window back, besides selecting the view.
    f.Mnu_RelLocal->trigger();
    Settle();
    EXPECT_TRUE(rel.isVisible());
    EXPECT_TRUE(r.M.RelLocal);
    f.Command_Go->click();
    // Called as the handler for minimising. It has to pause the run and put away the relative
    // window, which is a window of its own.
    f.Form_Minimised();
    EXPECT_FALSE(f.IsRunning());
    EXPECT_FALSE(rel.isVisible());
    EXPECT_FALSE(r.M.RelWindowOn);
}

TEST(ThrustlabWindow, ExampleFromTheBasicSet) {
    QTemporaryDir dir;
    const std::string previous = std::filesystem::current_path().string();
    // The example file is named without a folder, so making the temporary folder current decides
    // which file the program reads. The former folder is restored at the end, after the inner
    // block has destroyed the window.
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
        // LastManeuver is an index, not a count: 0 means a list of one entry, as the list box
        // confirms below.
        EXPECT_EQ(r.M.LastManeuver(), 0);
        EXPECT_EQ(r.M.Maneuvers[0].Direction, Up);
        EXPECT_TRUE(r.M.RelLocal);
        EXPECT_TRUE(f.RelWindow().isVisible());
        EXPECT_TRUE(r.M.ScaleFromBounds);
        EXPECT_EQ(r.panel().List1->ListCount(), 1);
        // Picked from the dialog, an example is applied and waits for Go; given on the command
        // line, it starts at once.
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
        // The argument counts from 1, so "2" is index 1. "0" asks for nothing and opens no dialog,
        // while "9", beyond the six examples, opens the dialog but leaves the default flight in
        // place.
        int example;  // counted from 0; -1: none
        bool dialog;
    } cases[] = {{"2", 1, true}, {"0", -1, false}, {"9", -1, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.argument);
        // In place before the window is built and loaded, so message boxes go to the script
        // instead of waiting for a user.
        tk::ScopedDialogs scripted;
        THRUSTLAB2 M;
        Form_Mnv f(M);
        f.Form_Load(c.argument);
        Settle();
        // The example is not applied within Form_Load but later from the event loop, so the checks
        // have to wait for it.
        EXPECT_TRUE(testsupport::WaitFor([&] { return !f.ExamplePending(); }));
        EXPECT_EQ(f.ExamplesDialog() != nullptr, c.dialog);
        if (c.example < 0) {
            EXPECT_EQ(M.LastManeuver(), 3);  // the default flight
            EXPECT_FALSE(f.IsRunning());
            continue;
        }
        const orv::ExampleRecord& r = basic.Examples[std::size_t(c.example)].Record;
        EXPECT_EQ(f.ExamplesDialog()->List1->ListIndex(), c.example);
        // Compared with the authored record, not with fixed numbers, so the test holds when the
        // set is edited.
        EXPECT_EQ(M.LastManeuver(), r.Integers[ExLastManeuver]);
        EXPECT_EQ(M.MaxHeight, r.Reals[ExMaxHeight]);
        EXPECT_TRUE(f.IsRunning());
    }
    std::filesystem::current_path(previous);
}

// The basic set in a folder of its own, the current one while it lives.
struct BasicSetHere {
    QTemporaryDir dir;
    // Read by the member's initialiser, before the constructor's body changes the folder.
    std::string previous = std::filesystem::current_path().string();
    BasicSetHere() {
        std::filesystem::current_path(dir.path().toStdString());
        tk::WriteFileAtomically(BasicExampleFile,
                                orv::WriteExampleSet(ExampleSignature, ThrustlabBasicSet().Data(),
                                                     ThrustlabCodec()));
    }
    // The destructor's body runs before the members are destroyed, so the temporary folder is no
    // longer current when QTemporaryDir removes it.
    ~BasicSetHere() { std::filesystem::current_path(previous); }
};

// Alt+E is the Examples menu's alone; Erase answers Alt+A.
TEST(ThrustlabWindow, AltEOpensTheExamples) {
    // Declared before the rig and so destroyed after it: the folder and its file outlast the
    // window that uses them.
    BasicSetHere here;
    Rig r;
    Form_Mnv& f = *r.form;
    // Two controls with the same Alt letter would make the shortcut ambiguous to Qt, so the button
    // has to mark another letter.
    EXPECT_EQ(f.Command_Erase->text().toStdString(), "Er&ase");
    f.activateWindow();
    // Shortcuts act in the active window, so the key must wait until the platform has activated
    // this one.
    ASSERT_TRUE(QTest::qWaitForWindowActive(f.windowHandle()));
    QTest::keyClick(&f, Qt::Key_E, Qt::AltModifier);
    Settle();
    ASSERT_NE(f.ExamplesDialog(), nullptr);
    EXPECT_TRUE(f.ExamplesDialog()->isVisible());
}

// The examples dialog: its caption, a title bar without minimise and
// maximise, and its place over the relative window, whether the menu or the
// command line opens it.
TEST(ThrustlabWindow, ExamplesDialogOverTheRelativeWindow) {
    BasicSetHere here;
    for (const char* argument : {"", "2"}) {
        SCOPED_TRACE(*argument ? "command line" : "menu");
        tk::ScopedDialogs scripted;
        THRUSTLAB2 M;
        Form_Mnv f(M);
        M.SoundsOn = false;
        f.Form_Load(argument);
        Settle();
        EXPECT_TRUE(testsupport::WaitFor([&] { return !f.ExamplePending(); }));
        // With an argument the load has already opened the dialog; the menu is needed just for the
        // empty one.
        if (!*argument) f.Mnu_Examples_Click();
        Settle();
        orv::Examples* ex = f.ExamplesDialog();
        ASSERT_NE(ex, nullptr);
        EXPECT_TRUE(ex->isVisible());
        EXPECT_EQ(ex->Caption(), "Thrustlab -- Examples");
        const Qt::WindowFlags flags = ex->windowFlags();
        EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
        EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
        EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
        // The relative window's top left, as far as the screen lets it (a
        // few pixels of frame are guessed until the window is framed).
        const QRect area = ex->screen()->availableGeometry();
        const QSize outer = ex->frameGeometry().size();
        const QPoint rel = f.RelWindow().pos();
        // QRect::right() is the last pixel inside the area, hence the + 1. On an area from 0 to
        // 1919 a dialog 500 wide can start at 1420 at most, so a relative window further right
        // does not pull the dialog off the screen.
        EXPECT_NEAR(ex->x(), std::min(rel.x(), area.right() + 1 - outer.width()), 3);
        EXPECT_NEAR(ex->y(), std::min(rel.y(), area.bottom() + 1 - outer.height()), 3);
        // The relative window stands below the main window's top as its row
        // placed it.
        EXPECT_NEAR(f.RelWindow().TopTwips(), f.TopTwips() + 1660, 3 * tk::TwipsPerPixelY());
    }
}

TEST(ThrustlabWindow, PrintWithNoFrameTickedIsRefused) {
    Rig r;
    Form_Mnv& f = *r.form;
    f.Mnu_Print_Click();
    Settle();
    orv::PrintSet& d = *f.PrintDialog();
    for (tk::CheckBox* box : d.ExtraChecks) box->SetValue(0);
    // Empties the log, so that the single message counted below can come from the Print click
    // alone.
    r.dialogs.dialogs.clear();
    d.Command_Print_Click();
    Settle();
    ASSERT_EQ(r.shown().size(), 1u);
    EXPECT_EQ(r.shown()[0].prompt, "Choose at least one frame to print.");
    EXPECT_EQ(r.shown()[0].title, "Thrustlab -- Print Job");
    // The buttons value is a set of bits, so the icon is masked out and compared without regard to
    // the others.
    EXPECT_EQ(r.shown()[0].buttons & tk::vbExclamation, tk::vbExclamation);
    // A refused job leaves the dialog ready for another try and does not bring up the printing
    // controls.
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
    // Ends the started job before the window is destroyed.
    f.Command_Cancel->click();
    Settle();
}

// The printed interval from the main window. At its End the dialog is shown
// (also when the station's frame hid it during the run), blue with
// "Wait, please ...", under the busy pointer, while the pending events run
// before the replay; the replay's figure then ends with "Ready".
TEST(ThrustlabWindow, PrintedInterval) {
    QTemporaryDir dir;
    const std::string pdf = dir.filePath("sheet.pdf").toStdString();
    // Sends the printed sheet to a file, so no printer is needed. The variable belongs to the
    // whole process and is taken away at the end, so that later tests do not inherit it.
    setenv("ORVANTA_PRINT_PDF", pdf.c_str(), 1);
    for (const bool relative : {false, true}) {
        SCOPED_TRACE(relative ? "both frames" : "inertial frame");
        // Removes the sheet of the first pass; otherwise the size check of the second could pass
        // on the old file.
        std::filesystem::remove(pdf);
        Rig r;
        Form_Mnv& f = *r.form;
        f.Mnu_Print_Click();
        Settle();
        orv::PrintSet& d = *f.PrintDialog();
        EXPECT_EQ(d.Caption(), " Thrustlab -- Print Job");
        d.ExtraChecks[1]->SetValue(relative ? 1 : 0);
        d.Command_Print_Click();
        Settle();
        EXPECT_FALSE(f.Frame_Printing->isHidden());
        // Print just brings up the controls; the interval itself opens with Begin.
        EXPECT_FALSE(r.M.PrintingActive);
        EXPECT_TRUE(r.M.PrintInertial);
        EXPECT_EQ(d.isVisible(), !relative);
        f.Command_Begin->click();
        EXPECT_TRUE(r.M.PrintingActive);
        // The same button opens and closes the interval, and its caption tells which comes next.
        EXPECT_EQ(f.Command_Begin->text().toStdString(), "En&d");
        f.Command_Go->click();
        for (int i = 0; i < 60; ++i) f.AdvanceTick();

        {
            // The watch is set before the click, because the waiting state and the replay both
            // happen inside it. Ready is checked right after, without a Settle, so the figure must
            // be complete when the click returns.
            testsupport::WaitStepWatch watch(d);
            f.Command_Begin->click();
            watch.Stop();
            watch.ExpectWaitFirst();
        }
        EXPECT_EQ(d.Label_Ready->text().toStdString(), "Ready");
        EXPECT_TRUE(d.Command_Eject->isEnabled());

        Settle();
        // The interval ends at the step reached when End was clicked: 60 ticks of 4 steps.
        EXPECT_EQ(r.M.PrintEndStep, 240);
        EXPECT_TRUE(f.Frame_Printing->isHidden());
        EXPECT_EQ(f.Command_Begin->text().toStdString(), "&Begin");
        // The file's size is read after the sheet is ejected, since that is what completes it.
        d.Command_Eject_Click();
        Settle();
        EXPECT_GT(std::filesystem::file_size(pdf), 1000u);
    }
    unsetenv("ORVANTA_PRINT_PDF");
}

TEST(ThrustlabWindow, APastedNegativeNeverReachesTheBoxes) {
    Rig r;
    SettingsPanel& p = r.panel();
    r.form->Mnu_Input_Click();
    // A copy of the whole module, to compare with after the boxes have been tried.
    const THRUSTLAB2 before = r.M;
    for (tk::TextBox* box : {p.Text_Time, p.Text_Velocity, p.Text_Atmosphere, p.Text_Resistance}) {
        const std::string text = box->Text();
        SCOPED_TRACE(text);
        r.Paste(box, "-1");
        // The paste is refused as a whole: the old text stays, not the digit without its sign.
        // Leaving the box then has nothing to complain of.
        EXPECT_EQ(box->Text(), text);
        r.Leave(box);
    }
    EXPECT_TRUE(r.shown().empty());
    EXPECT_GT(r.M.Impulse, 0);
    EXPECT_EQ(r.M.AtmosphereHeight, before.AtmosphereHeight);
    EXPECT_EQ(r.M.DragCoefficient, before.DragCoefficient);
    // A number the keys could type goes in.
    r.Paste(p.Text_Time, "0.5");
    EXPECT_EQ(p.Text_Time->Text(), "0.5");
}

TEST(ThrustlabWindow, EveryRowRefusesAValueBelowItsRange) {
    // A value below zero that reaches a box (by the program) is refused as
    // the rows' messages say, and the value goes to the low end.
    struct Case {
        PanelInput input;
        const char *message, *title, *text;
    };
    const Case cases[] = {
        {InputVelocity, "Admissible values are between 0.0 and 1.0", "Initial Velocity:", "0.0"},
        {InputAtmosphere, "Admissible values are between 0 and 0.1", "Height of the Atmosphere",
         "0.0"},
        {InputResistance, "Admissible values are between 0 and 10", "Air resistance:", "0.0"},
    };
    for (const bool natural : {true, false}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.title) + (natural ? " natural" : " SI"));
            // A new window for each case and unit system, so one message in the log means one from
            // this box.
            Rig r;
            SettingsPanel& p = r.panel();
            r.form->Mnu_Input_Click();
            if (!natural) p.Option_SI->click();
            orv::BoundedInput& box = p.Input(c.input);
            // Set by the program, the text passes by the filter that keeps a minus sign from being
            // typed or pasted.
            box.Text->SetText("-1");
            // The module takes the number as soon as the text changes, turned into natural units
            // by the factor; the range is checked when the box is left. Between the two the module
            // does hold -1 / factor.
            EXPECT_EQ(InputValue(r.M, c.input), -1 / UnitFactor(r.M, c.input));
            r.Leave(box.Text);
            ASSERT_EQ(r.shown().size(), 1u);
            // Air resistance has no unit, so its message is the same in both systems; the other
            // limits are converted.
            if (natural || c.input == InputResistance)
                EXPECT_EQ(r.shown()[0].prompt, c.message);
            else
                EXPECT_EQ(r.shown()[0].prompt, HighLimitMessage(r.M, c.input));
            EXPECT_EQ(r.shown()[0].title, c.title);
            EXPECT_EQ(InputValue(r.M, c.input), 0);
            EXPECT_EQ(box.Scroll->Value(), 0);
            // The text is compared in natural units alone; in SI units the value and the bar are
            // checked.
            if (natural) EXPECT_EQ(box.Text->Text(), c.text);
        }
    }
}

TEST(ThrustlabWindow, CommandsCheckTheBoxBeingEditedFirst) {
    // A value typed beyond its range and a command clicked before the box
    // is left: the box's message, and nothing added or started.
    struct Case {
        const char* command;
        // A pointer to member, since the table is written before any panel exists; each case
        // applies it to the panel of its own window.
        tk::TextBox* SettingsPanel::*box;
        const char *typed, *message;
    };
    const Case cases[] = {
        {"Add", &SettingsPanel::Text_Velocity, "5", "Admissible values are between 0.0 and 1.0"},
        {"Add", &SettingsPanel::Text_Time, "101",
         "Admissible values of time cannot exceed 100 periods of revolution."},
        {"Ok", &SettingsPanel::Text_Height, "7", "Admissible values are between 0.01 and 5.0"},
        {"Go", &SettingsPanel::Text_Atmosphere, "0.5", "Admissible values are between 0 and 0.1"},
        {"Restart", &SettingsPanel::Text_Resistance, "11", "Admissible values are between 0 and 10"},
        {"Up", &SettingsPanel::Text_MaxHeight, "12", "Admissible values are between 0.01 and 10"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.command) + " " + c.typed);
        Rig r;
        Form_Mnv& f = *r.form;
        SettingsPanel& p = r.panel();
        f.Mnu_Input_Click();
        tk::TextBox* box = p.*c.box;
        box->SetFocus();
        r.Type(box, c.typed);
        const std::string command = c.command;
        // Any name not listed falls through to the Up button, so a new command in the table needs
        // a branch here.
        tk::CommandButton* button = command == "Add"       ? p.Command_Add
                                    : command == "Ok"      ? p.Command_Ok
                                    : command == "Go"      ? f.Command_Go
                                    : command == "Restart" ? f.Command_Restart
                                                           : f.Command_Push[Up];
        // A click made by the program does not move the focus in Qt, so the box is still being
        // edited and its check has not run. The command has to run the check first and give up
        // when it fails.
        button->click();
        ASSERT_EQ(r.shown().size(), 1u);
        EXPECT_EQ(r.shown()[0].prompt, c.message);
        EXPECT_EQ(p.List1->ListCount(), 4);
        EXPECT_TRUE(f.PanelVisible());
        EXPECT_FALSE(f.IsRunning());
        Settle();
        EXPECT_EQ(r.shown().size(), 1u) << "the box's check runs once";
    }
    // The corrected value is taken by the next Add.
    Rig r;
    SettingsPanel& p = r.panel();
    r.form->Mnu_Input_Click();
    p.Text_Velocity->SetFocus();
    r.Type(p.Text_Velocity, "5");
    p.Command_Add->click();
    // The first Add is used up by the correction: the 5 becomes 1.0 and nothing is added. The
    // second finds an admissible value and adds the fifth row, and the log stays at one message.
    EXPECT_EQ(p.Text_Velocity->Text(), "1.0");
    p.Command_Add->click();
    ASSERT_EQ(p.List1->ListCount(), 5);
    EXPECT_EQ(p.List1->List(4), "1.000     Indef.     Manual");
    EXPECT_EQ(r.shown().size(), 1u);
}

// The timer runs only while a flight goes: not before Go, nor after a pause.
TEST(ThrustlabWindow, TimerOnlyWhileRunning) {
    // The form is new and Go has not been clicked, so the check begins with the timer at rest.
    Rig r;
    testsupport::ExpectTimerOnlyWhileRunning(*r.form, 0);
}

}  // namespace
}  // namespace thrustlab
