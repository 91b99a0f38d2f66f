// The single-window frame on a test program that records what the frame
// asks of it, under each program's row: help topics, toggles (Thick Curves,
// the two ways of taking the new state, Dark Sky through a redraw or the
// Background box, Auto Launch), the Exit routes, the speed bar and timer,
// the key filters' Enter target, the star count and the context menu.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTimer>
#include <QWindowStateChangeEvent>
#include <functional>
#include <string>
#include <vector>

#include "shared/views/SingleWindow.h"
#include "tests/support/events.h"
#include "toolkit/platform.h"

namespace orv {
namespace {

using testsupport::Settle;

class TestProgram : public SingleWindow {
public:
    explicit TestProgram(SingleWindowProgram p) : SingleWindow(FrameProfileOf(p)) {
        BuildFrameStrip({});
        Sky = MakePicture(true);
        Options = AddMenu("&Options");
        for (int i = 0; i < kToggleCount; ++i) AddToggle(Options, Toggle(i));
        QMenu* file = AddMenu("&File");
        AddFileExit(file);
        AddTopExit();
        AddFrameHelpMenu(AddMenu("&Help"));
        BuildFrameContextMenu({.Picture1 = Sky});
    }
    void Command_Go_Click() override {
        ++goes;
        running = !running;
    }
    void Command_Restart_Click() override {
        ++restarts;
        steps.push_back("restart");
    }
    void Command_Erase_Click() override { ++erases; }
    void LoadSteps(const std::string& argument) override {
        steps.push_back("load " + argument + (isVisible() ? " shown" : " hidden"));
        placedAtLoad = WindowPlaced;
    }
    void ShownSteps() override { steps.push_back(isVisible() ? "shown" : "not shown"); }
    void Form_Minimised() override {
        ++minimised;
        SingleWindow::Form_Minimised();
    }
    void Form_Exposed() override { ++exposed; }
    void Form_Restored() override { ++restored; }
    void AdvanceTick() override {
        if (++ticks == endAfter) running = false;
    }
    bool IsRunning() const override { return running; }
    void Mnu_Input_Click() override { ++inputs; }
    void ApplySkyColors() override { ++colours; }
    void RedrawScene() override { ++redraws; }
    void UnloadExamples() override { steps.push_back("unload examples"); }
    void QuitSteps() override { steps.push_back("quit steps"); }
    int HelpTopic() const override {
        return Profile().physicsHelp == FrameProfile::kHelpTopic ? 42 : SingleWindow::HelpTopic();
    }

    tk::Picture* Sky = nullptr;
    QMenu* Options = nullptr;
    bool running = false, placedAtLoad = false;
    int goes = 0, restarts = 0, erases = 0, ticks = 0, inputs = 0, colours = 0, redraws = 0;
    int endAfter = -1;  // the tick that ends the run
    int minimised = 0, exposed = 0, restored = 0;
    std::vector<std::string> steps;
};

// The end of the program seen as an exception.
struct EndSeen {
    EndSeen() { tk::Hooks().endProgram = [] {}; }
    ~EndSeen() { tk::Hooks().endProgram = nullptr; }
};

TEST(SingleWindowFrame, EveryProgramHasItsRowAndPhysicsTopic) {
    struct Case {
        SingleWindowProgram program;
        int physics;  // 42: the program's HelpTopic
    };
    const Case cases[] = {
        {SingleWindowProgram::Ballistic, 42}, {SingleWindowProgram::Thrustlab, 42}, {SingleWindowProgram::Binstar, 7},
        {SingleWindowProgram::Velcurve, 4},   {SingleWindowProgram::Oblatorb, 6},   {SingleWindowProgram::Ellipselaw, 1},
        {SingleWindowProgram::Arealaw, 2},    {SingleWindowProgram::Periodlaw, 3},
    };
    ASSERT_EQ(FrameProfiles().size(), std::size(cases));
    std::vector<int> opened;
    tk::Hooks().showHelp = [&](int c) { opened.push_back(c); };
    for (const Case& c : cases) {
        SCOPED_TRACE(FrameProfileOf(c.program).name);
        EXPECT_EQ(FrameProfileOf(c.program).program, c.program);
        TestProgram w(c.program);
        w.running = true;
        opened.clear();
        w.Mnu_How_Click();
        w.Mnu_Physics_Click();
        EXPECT_EQ(opened, (std::vector<int>{100, c.physics}));
        EXPECT_FALSE(w.running);  // the first help item paused the run
        EXPECT_EQ(w.goes, 1);
    }
    tk::Hooks().showHelp = nullptr;
}

TEST(SingleWindowFrame, ThickCurvesIsAWidthOfOneOrTwo) {
    TestProgram w(SingleWindowProgram::Arealaw);
    QAction* thick = w.ToggleItem(Toggle::ThickCurves);
    ASSERT_TRUE(thick);
    EXPECT_EQ(thick->text().toStdString(), "&Thick Curve");
    thick->trigger();
    EXPECT_EQ(w.CurveWidth(), 2);
    thick->trigger();
    EXPECT_EQ(w.CurveWidth(), 1);
    EXPECT_EQ(w.ToggleItem(Toggle::Sounds), nullptr);  // arealaw has none
}

TEST(SingleWindowFrame, NewStateFromTheFlagOrFromTheCheck) {
    // A flag changed behind the menu's back: ballistic's Stars takes the
    // flag's opposite, velcurve's the check's.
    TestProgram flag(SingleWindowProgram::Ballistic), check(SingleWindowProgram::Velcurve);
    for (TestProgram* w : {&flag, &check}) w->Flag(Toggle::Stars) = false;
    flag.ToggleItem(Toggle::Stars)->trigger();
    check.ToggleItem(Toggle::Stars)->trigger();
    EXPECT_TRUE(flag.Flag(Toggle::Stars));
    EXPECT_TRUE(flag.ToggleItem(Toggle::Stars)->isChecked());
    EXPECT_FALSE(check.Flag(Toggle::Stars));
    EXPECT_FALSE(check.ToggleItem(Toggle::Stars)->isChecked());
    // MirrorToggles puts the checks back in step with the flags.
    check.Flag(Toggle::Stars) = true;
    check.MirrorToggles();
    EXPECT_TRUE(check.ToggleItem(Toggle::Stars)->isChecked());
}

TEST(SingleWindowFrame, DarkSkyRedrawsOrWorksThroughTheBackgroundBox) {
    TestProgram ballistic(SingleWindowProgram::Ballistic);
    ballistic.ToggleItem(Toggle::DarkSky)->trigger();
    EXPECT_FALSE(ballistic.Flag(Toggle::DarkSky));
    EXPECT_EQ(ballistic.colours, 1);
    EXPECT_EQ(ballistic.redraws, 1);

    TestProgram velcurve(SingleWindowProgram::Velcurve);
    velcurve.Check_Background = new tk::CheckBox("&Dark/White", velcurve.Client());
    velcurve.Check_Background->SetValue(1);
    velcurve.Check_Background->Click = [&] { velcurve.Check_Background_Click(); };
    QAction* dark = velcurve.ToggleItem(Toggle::DarkSky);
    EXPECT_EQ(dark->text().toStdString(), "&Dark Background");
    dark->trigger();
    EXPECT_EQ(velcurve.Check_Background->Value(), 0);
    EXPECT_FALSE(velcurve.Flag(Toggle::DarkSky));
    EXPECT_EQ(velcurve.colours, 1);
    EXPECT_EQ(velcurve.redraws, 1);
    velcurve.Check_Background->SetValue(1);  // the box itself
    EXPECT_TRUE(velcurve.Flag(Toggle::DarkSky));
    EXPECT_TRUE(dark->isChecked());
    EXPECT_EQ(velcurve.redraws, 2);
}

TEST(SingleWindowFrame, AutoLaunchStartsOnlyAnIdleRun) {
    TestProgram w(SingleWindowProgram::Ballistic);
    QAction* autoLaunch = w.ToggleItem(Toggle::AutoLaunch);
    w.running = true;
    autoLaunch->trigger();
    EXPECT_EQ(w.goes, 0);
    autoLaunch->trigger();
    w.running = false;
    autoLaunch->trigger();
    EXPECT_EQ(w.goes, 1);
    EXPECT_TRUE(w.running);
}

TEST(SingleWindowFrame, ExitRoutesOfTheRows) {
    EndSeen end;
    struct Case {
        SingleWindowProgram program;
        std::vector<std::string> steps;
        const char* topCaption;
    };
    const Case cases[] = {
        {SingleWindowProgram::Ballistic, {"unload examples"}, "&Exit"},
        {SingleWindowProgram::Thrustlab, {"unload examples"}, "&Close"},
        {SingleWindowProgram::Binstar, {}, "&Quit"},
        {SingleWindowProgram::Oblatorb, {"quit steps"}, "&Quit"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(FrameProfileOf(c.program).name);
        TestProgram w(c.program);
        EXPECT_THROW(w.Mnu_Exit_Click(), tk::ProgramEnded);
        EXPECT_THROW(w.Mnu_Close_Click(), tk::ProgramEnded);
        EXPECT_THROW(w.Menu_Exit_Click(), tk::ProgramEnded);
        EXPECT_THROW(w.QueryUnload(tk::CloseReason::User), tk::ProgramEnded);
        EXPECT_EQ(w.steps.size(), 4 * c.steps.size());
        if (!c.steps.empty()) {
            EXPECT_EQ(w.steps[0], c.steps[0]);
        }
        QStringList bar;
        for (QAction* a : w.menuBar()->actions()) bar << a->text();
        EXPECT_TRUE(bar.contains(c.topCaption));
    }
    // velcurve's close box ends the program only when the user closes it.
    TestProgram velcurve(SingleWindowProgram::Velcurve);
    EXPECT_TRUE(velcurve.QueryUnload(tk::CloseReason::Program));
    EXPECT_THROW(velcurve.QueryUnload(tk::CloseReason::User), tk::ProgramEnded);
}

// The timer is off until the scene sets its run going; a tick that finds
// the run stopped (from anywhere), or that stops it, turns it off.
TEST(SingleWindowFrame, SpeedBarPacesATimerThatRunsOnlyWhileRunning) {
    TestProgram w(SingleWindowProgram::Ellipselaw);
    EXPECT_EQ(w.Scroll_Speed->Min(), 200);
    EXPECT_EQ(w.Scroll_Speed->Max(), 1);
    EXPECT_EQ(w.Scroll_Speed->SmallChange(), 2);
    EXPECT_EQ(w.Scroll_Speed->LargeChange(), 20);
    EXPECT_EQ(w.Timer1->Interval(), 20);
    w.Scroll_Speed->SetValue(1);
    EXPECT_EQ(w.Timer1->Interval(), 1);
    EXPECT_FALSE(w.Timer1->Enabled());
    QTest::qWait(30);
    EXPECT_EQ(w.ticks, 0);
    w.running = true;
    w.SetTimerEnabled(true);  // as a scene's Go does
    ASSERT_TRUE(testsupport::WaitFor([&] { return w.ticks >= 3; }));
    w.running = false;
    ASSERT_TRUE(testsupport::WaitFor([&] { return !w.Timer1->Enabled(); }));
    const int ticks = w.ticks;
    QTest::qWait(30);
    EXPECT_EQ(w.ticks, ticks);
    // The tick that ends the run.
    w.running = true;
    w.endAfter = w.ticks + 2;
    w.SetTimerEnabled(true);
    ASSERT_TRUE(testsupport::WaitFor([&] { return !w.running; }));
    EXPECT_FALSE(w.Timer1->Enabled());
    EXPECT_EQ(w.ticks, ticks + 2);
}

TEST(SingleWindowFrame, EnterMovesTheFocusToTheRowsTarget) {
    struct Case {
        SingleWindowProgram program;
        bool toGo;
    };
    for (const Case c : {Case{SingleWindowProgram::Velcurve, false}, Case{SingleWindowProgram::Ellipselaw, true}}) {
        SCOPED_TRACE(FrameProfileOf(c.program).name);
        TestProgram w(c.program);
        auto* box = new tk::TextBox(w.Client());
        w.AttachKeyFilter(box, false);
        w.show();
        box->setFocus();
        QTest::keyClicks(box, "1x2");
        QTest::keyClick(box, Qt::Key_Return);
        EXPECT_EQ(box->Text(), "12");
        EXPECT_EQ(w.focusWidget(), c.toGo ? w.Command_Go : w.Command_Restart);
    }
}

TEST(SingleWindowFrame, StarCountFollowsThePictureAgainstTheScreen) {
    TestProgram w(SingleWindowProgram::Ballistic);
    const int screenPx = tk::TwipsToPixelsX(tk::ScreenWidthTwips());
    w.Sky->resize(screenPx / 2, 100);
    EXPECT_EQ(w.StarCount(w.Sky), 60);
}

TEST(SingleWindowFrame, ContextMenuOfTheRowOnItsSurfaces) {
    TestProgram w(SingleWindowProgram::Binstar);
    QStringList items;
    for (QAction* a : w.Menu_Context->actions()) items << a->text();
    EXPECT_EQ(items.join("|").toStdString(), "Start / Pause|Restart|Input|Exit");
    w.ContextAction(ContextItem::Input)->trigger();
    w.ContextAction(ContextItem::Restart)->trigger();
    EXPECT_EQ(w.inputs, 1);
    EXPECT_EQ(w.restarts, 1);

    // A second window's picture pops the main window's menu up.
    tk::Picture second;
    w.AttachContextMenu(&second);
    int shown = 0;
    QObject::connect(w.Menu_Context, &QMenu::aboutToShow, [&] {
        ++shown;
        QTimer::singleShot(0, w.Menu_Context, &QMenu::close);
    });
    QTest::mouseRelease(&second, Qt::LeftButton, {}, QPoint(5, 5));
    Settle();
    EXPECT_EQ(shown, 0);
    QTest::mouseRelease(&second, Qt::RightButton, {}, QPoint(5, 5));
    Settle();
    EXPECT_EQ(shown, 1);

    // periodlaw's "Help" item does nothing.
    TestProgram periodlaw(SingleWindowProgram::Periodlaw);
    periodlaw.ContextAction(ContextItem::Help)->trigger();
    EXPECT_EQ(periodlaw.goes + periodlaw.restarts + periodlaw.inputs, 0);
}

// Go and Restart, from their buttons and from the context menu, run the
// check of the box being edited first and nothing when it refuses the
// value; Erase uses no box's value and checks none.
TEST(SingleWindowFrame, RunCommandsCheckTheBoxFirstEraseDoesNot) {
    TestProgram w(SingleWindowProgram::Thrustlab);
    auto* box = new tk::TextBox(w.Client());
    tk::Place(box, 10, 10, 80, 24);
    w.show();
    int checks = 0;
    box->LostFocus = [&] {
        ++checks;
        box->SetFocus();  // the value refused
    };
    ASSERT_NE(w.Command_Erase, nullptr);
    const struct {
        const char* name;
        std::function<void()> run;
        int TestProgram::*count;
        bool checks;
    } cases[] = {
        {"Go", [&] { w.Command_Go->click(); }, &TestProgram::goes, true},
        {"Restart", [&] { w.Command_Restart->click(); }, &TestProgram::restarts, true},
        {"Erase", [&] { w.Command_Erase->click(); }, &TestProgram::erases, false},
        {"menu's Start / Pause", [&] { w.ContextAction(ContextItem::StartPause)->trigger(); },
         &TestProgram::goes, true},
        {"menu's Restart", [&] { w.ContextAction(ContextItem::Restart)->trigger(); },
         &TestProgram::restarts, true},
        {"menu's Erase", [&] { w.ContextAction(ContextItem::Erase)->trigger(); },
         &TestProgram::erases, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        box->setFocus();
        Settle();
        checks = 0;
        const int before = w.*c.count;
        c.run();
        EXPECT_EQ(checks, c.checks ? 1 : 0);
        EXPECT_EQ(w.*c.count, before + (c.checks ? 0 : 1));
    }
}

TEST(SingleWindowFrame, MinimisingPausesByDefault) {
    TestProgram w(SingleWindowProgram::Arealaw);
    w.show();
    w.running = true;
    w.SetState(tk::WindowState::Minimized);
    Settle();
    EXPECT_FALSE(w.running);
    EXPECT_EQ(w.goes, 1);
}

// The frame's start-up: the row's help context and starting toggles, the
// decimal sign into the program's flag, the program's steps before the
// window shows and after, Restart last; and the picture laid out once shown.
TEST(SingleWindowFrame, LoadRunsTheRowsStartUpAroundTheProgramsSteps) {
    for (const SingleWindowProgram program : {SingleWindowProgram::Ballistic, SingleWindowProgram::Binstar}) {
        SCOPED_TRACE(int(program));
        bool stars = false, traces = false, sounds = true, autoLaunch = true, comma = true;
        tk::Integer width = 2;
        TestProgram w(program);
        w.BindFlags({.StarsOn = &stars, .TracesOn = &traces, .SoundsOn = &sounds,
                     .AutoLaunchOn = &autoLaunch, .CurveWidth = &width, .DecimalComma = &comma});
        w.SetMainPicture(w.Sky, 600);
        tk::SetDecimalSign('.');
        w.Form_Load("3");
        Settle();
        const FrameProfile& row = w.Profile();
        // (ballistic's Activate sets it from the program's topic afterwards.)
        if (!row.activateSetsHelpTopic) EXPECT_EQ(w.HelpContext, row.startHelp);
        EXPECT_TRUE(stars && traces);
        EXPECT_EQ(width, 1) << "Thick Curves off";
        EXPECT_TRUE(sounds) << "kept as the program made it";
        EXPECT_EQ(autoLaunch, program == SingleWindowProgram::Binstar) << "off in ballistic's row";
        EXPECT_FALSE(comma);
        EXPECT_FALSE(w.DecimalComma());
        EXPECT_TRUE(w.ToggleItem(Toggle::Stars)->isChecked());
        EXPECT_FALSE(w.ToggleItem(Toggle::ThickCurves)->isChecked());
        const std::vector<std::string> order = {"load 3 hidden", "shown", "restart"};
        EXPECT_EQ(w.steps, order);
        EXPECT_TRUE(w.Loaded());
        EXPECT_GT(w.PictureWidthTwips(), 0);
        EXPECT_FALSE(w.LayoutPicture()) << "laid out already";
    }
}

// The row's placement follows the program's LoadSteps (binstar's command-line
// frame choice comes first); only thrustlab's row places the window before,
// for the examples dialog its command line may show.
TEST(SingleWindowFrame, TheRowsPlacementFollowsLoadStepsUnlessTheRowPutsItBefore) {
    for (const FrameProfile& row : FrameProfiles()) {
        SCOPED_TRACE(row.name);
        TestProgram w(row.program);
        w.SetMainPicture(w.Sky, 600);
        w.Form_Load("");
        EXPECT_EQ(w.placedAtLoad, row.program == SingleWindowProgram::Thrustlab);
        EXPECT_EQ(w.placedAtLoad, row.placeBeforeLoadSteps);
        EXPECT_TRUE(w.WindowPlaced);
    }
}

// One minimise and restore hook: minimising reaches the plug once, restoring
// exposes the window.
TEST(SingleWindowFrame, MinimiseAndRestoreReachThePlugsOnce) {
    TestProgram w(SingleWindowProgram::Binstar);
    w.show();
    Settle();
    w.exposed = 0;
    w.SetState(tk::WindowState::Minimized);
    Settle();
    EXPECT_EQ(w.minimised, 1);
    EXPECT_EQ(w.exposed, 0);
    w.SetState(tk::WindowState::Normal);
    Settle();
    EXPECT_EQ(w.minimised, 1);
    EXPECT_GE(w.exposed, 1) << "restored";
    QWindowStateChangeEvent same(Qt::WindowNoState);
    EXPECT_EQ(MinimiseChangeOf(&same, w), MinimiseChange::None);
    QWindowStateChangeEvent fromMin(Qt::WindowMinimized);
    EXPECT_EQ(MinimiseChangeOf(&fromMin, w), MinimiseChange::Restored);
    EXPECT_EQ(w.restored, 0) << "not loaded";
}

// Once loaded, each way back from the minimised state restores the program
// once; a hide and show that never minimised does not.
TEST(SingleWindowFrame, RestoreReachesTheLoadedProgramOnce) {
    TestProgram w(SingleWindowProgram::Ellipselaw);
    w.Form_Load();
    Settle();
    w.hide();
    w.show();
    Settle();
    EXPECT_EQ(w.restored, 0);
    for (int round = 1; round <= 2; ++round) {
        w.SetState(tk::WindowState::Minimized);
        Settle();
        if (w.State() != tk::WindowState::Minimized) GTEST_SKIP() << "no minimising here";
        EXPECT_EQ(w.restored, round - 1);
        w.SetState(tk::WindowState::Normal);
        Settle();
        EXPECT_EQ(w.restored, round);
    }
}

}  // namespace
}  // namespace orv
