// periodlaw's windows driven as a user would, offscreen with scripted
// dialogs: FormM's start-up and its read-outs, the command line, the input
// box through its key filter and lost focus, a run, Restart while running,
// Dark Sky through the menu and the box, the Orbits menu and the list
// windows' Close and close box, their Input menus, Dark boxes, time
// read-outs and resizes, help, minimum sizes and the Exit family.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <vector>

#include "periodlaw/FormM.h"
#include "periodlaw/OrbitListWindow.h"
#include "tests/support/events.h"
#include "tests/support/frame_checks.h"
#include "tests/support/window_rig.h"
#include "toolkit/Forms.h"
#include "toolkit/platform.h"

namespace periodlaw {
namespace {

using testsupport::Settle;

// Builds the real main form for a test, with an optional command-line argument and the decimal
// sign of the locale. The globals, the form and the scripted dialogs come from the base class, so
// a new Rig gives a test fresh state.
struct Rig : testsupport::WindowRig<PERIODLAW_GLB, FormM> {
    explicit Rig(const std::string& argument = "", char decimalSign = '.')
        : WindowRig(560, 820, argument, decimalSign) {}
    // A reference to the live list: messages raised later show up in it, and the counts run over
    // the whole life of the Rig.
    const std::vector<tk::ScriptedDialogs::Shown>& shown() { return dialogs.dialogs.shown(); }
    // The list window shown and settled.
    OrbitListWindow& Open(Window w) {
        form->ShowListWindow(w);
        Settle();
        return form->ListWindow(w);
    }
    // Types into the input box and leaves it.
    void Enter(const char* keys) {
        FormM& f = *form;
        Type(f.Text_Velocity, keys);
        // Typing changes the text alone; the value is taken when the box loses the focus, so that
        // is called directly here. Tests that want just the filtered text use Type without this
        // step.
        f.Text_Velocity->LostFocus();
        Settle();
    }
};

// The program's end, seen without leaving the test.
struct EndSeen {
    // Puts an empty function in the end-of-program hook, so that an exit reaches the test as a
    // ProgramEnded exception. It must be alive while the exit is tried. The destructor clears the
    // hook instead of restoring an earlier one, so two of these should not overlap.
    EndSeen() { tk::Hooks().endProgram = [] {}; }
    ~EndSeen() { tk::Hooks().endProgram = nullptr; }
};

// The widgets must show what the scene's own start-up test expects: semiaxis 4, velocity 1.323,
// period 8 and the bar at 26457. Change the start orbit in both tests together.
TEST(PeriodlawWindow, StartsOnTheSemiaxisFour) {
    Rig r;
    FormM& f = *r.form;
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(f.Caption(), " Periodlaw");
    EXPECT_EQ(f.Command_Go->text().toStdString(), "&Go");
    EXPECT_EQ(f.Text_Velocity->Text(), "4.0");
    EXPECT_EQ(f.Scroll_Velocity->Value(), 26457);
    EXPECT_EQ(f.Label_Quantity->Caption(), "Semimajor Axis:");
    EXPECT_EQ(f.Label_Name1->Caption(), "Velocity:");
    EXPECT_EQ(f.Label_Value1->Caption(), "1.323");
    EXPECT_EQ(f.Label_Name2->Caption(), "Period:");
    EXPECT_EQ(f.Label_Value2->Caption(), "8.000");
    EXPECT_EQ(f.Label_Years->Caption(), "0.000");
    EXPECT_EQ(f.HelpContext, 3);
    for (QAction* a : {f.Mnu_Dark, f.Mnu_Stars, f.Mnu_Theor, f.Mnu_Traces, f.Mnu_Marks,
                       f.Mnu_major})
        EXPECT_TRUE(a->isChecked()) << a->text().toStdString();
    for (QAction* a : {f.Mnu_Head, f.Mnu_Thick, f.Mnu_veloc, f.Mnu_period})
        EXPECT_FALSE(a->isChecked()) << a->text().toStdString();
    EXPECT_TRUE(f.Check_Background->isChecked());
    // The speed bar runs backwards, from 120 at its Min to 1 at its Max, so code that reads it
    // must not assume Min is the smaller.
    EXPECT_EQ(f.Scroll_Speed->Min(), 120);
    EXPECT_EQ(f.Scroll_Speed->Max(), 1);
    EXPECT_EQ(f.Timer1->Interval(), 20);
    // The start-up has to fill in the screen size itself.
    EXPECT_GT(r.M.ScreenWidthTwips, 0);
    // The least size is the window system's minimum, not a snap back.
    EXPECT_EQ(f.minimumWidth(), tk::CInt(5568 / tk::TwipsPerPixelX()) - (f.frameGeometry().width() - f.width()));
    // Starting up must not raise a message.
    EXPECT_TRUE(r.shown().empty());
}

// Two arguments lead to each simultaneous window, 1 and 4 to one, 2 and 5 to the other. A number
// outside these, or text that is no number, falls back to the main form without failing.
TEST(PeriodlawWindow, CommandLineOpensOneListWindowAlone) {
    struct Case {
        const char* argument;
        Window shown;  // FormM: no list window
    };
    const Case cases[] = {{"4", Window::CPsim}, {"1", Window::CPsim}, {"2", Window::ARsim},
                          {"5", Window::ARsim}, {"0", Window::FormM}, {"7", Window::FormM},
                          {"abc", Window::FormM}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.argument);
        Rig r(c.argument);
        FormM& f = *r.form;
        EXPECT_EQ(f.isVisible(), c.shown == Window::FormM);
        for (Window w : {Window::CPseq, Window::CPsim, Window::ARseq, Window::ARsim}) {
            // Existence is asked first because a list window that was not opened need not be there
            // to look up.
            const bool open = f.ListWindowExists(w) && f.ListWindow(w).isVisible();
            EXPECT_EQ(open, w == c.shown) << WindowRowOf(w).name;
        }
        // The rest concerns a list window, and these cases have none.
        if (c.shown == Window::FormM) continue;
        OrbitListWindow& list = f.ListWindow(c.shown);
        EXPECT_EQ(list.Caption(), WindowRowOf(c.shown).caption);
        // Its Close ends the program.
        EndSeen end;
        // A list window opened by the argument stands alone, so its Close has no main form to
        // return to and ends the program. Opened from the Orbits menu, the same Close goes back to
        // the main form.
        EXPECT_THROW(list.Menu_Close_Click(), tk::ProgramEnded);
    }
}

// Goes through real key events, where the scene's tests hand the text over directly, so the key
// filter and the handling of lost focus are covered too.
TEST(PeriodlawWindow, InputBoxThroughItsKeyFilter) {
    Rig r;
    FormM& f = *r.form;
    r.Enter("2");
    EXPECT_EQ(f.Label_Value1->Caption(), "1.225");
    EXPECT_EQ(f.Label_Value2->Caption(), "2.828");
    // The velocity for a semiaxis of 2 is sqrt(1.5) = 1.22474, and times 20000 that rounds to
    // 24495.
    EXPECT_EQ(f.Scroll_Velocity->Value(), 24495);
    // Letters never reach the box; a second point is dropped.
    Rig::Type(f.Text_Velocity, "1a.5.");
    EXPECT_EQ(f.Text_Velocity->Text(), "1.5");
    f.Mnu_period->trigger();
    EXPECT_EQ(f.Label_Quantity->Caption(), "Period of Revolution:");
    r.Enter("2");
    EXPECT_EQ(f.Label_Value1->Caption(), "1.587");
    EXPECT_EQ(f.Label_Value2->Caption(), "1.170");
    // 30 lies above the period's upper end of 23, so one message appears and the box takes the end
    // value. The count of one also shows that the earlier entries raised none.
    r.Enter("30");
    ASSERT_EQ(r.shown().size(), 1u);
    EXPECT_EQ(r.shown()[0].prompt, "Admissible values are between 0.390 and 23.00");
    EXPECT_EQ(r.shown()[0].title, "Period of Revolution");
    EXPECT_EQ(f.Text_Velocity->Text(), "23.0");
}

// The decimal sign governs both reading and writing. The point counts as a stray character here
// and is dropped, as is a second comma, so the keys 1.5,5, leave 15,5.
TEST(PeriodlawWindow, CommaLocaleTakesTheCommaOnly) {
    Rig r("", ',');
    FormM& f = *r.form;
    EXPECT_TRUE(r.M.DecimalComma);
    EXPECT_EQ(f.Text_Velocity->Text(), "4,0");
    Rig::Type(f.Text_Velocity, "1.5,5,");
    EXPECT_EQ(f.Text_Velocity->Text(), "15,5");
    r.Enter("2,5");
    EXPECT_EQ(f.Text_Velocity->Text(), "2,5");
    // 2.5^1.5 = 3.953, printed with the comma. Had the box been read with a point in mind, the
    // value would have stopped at 2.
    EXPECT_EQ(f.Label_Value2->Caption(), "3,953");
    EXPECT_TRUE(r.shown().empty());
}

// The button caption is read back with its ampersand, since losing that would lose the access key
// even though the word looks right.
TEST(PeriodlawWindow, RunStopsAtEightAndRestartKeepsTheAccessKey) {
    Rig r;
    FormM& f = *r.form;
    f.Command_Go->click();
    EXPECT_EQ(f.Command_Go->text().toStdString(), "&Pause");
    EXPECT_TRUE(f.IsRunning());
    r.RunToEnd();
    EXPECT_EQ(f.Label_Years->Caption(), "8.000");
    EXPECT_EQ(f.Command_Go->text().toStdString(), "&Go");
    f.Command_Go->click();
    // These ticks put the second run under way, so that Restart has a clock past 8 to set back to
    // zero.
    for (int i = 0; i < 10; ++i) f.AdvanceTick();
    f.Command_Restart->click();
    EXPECT_FALSE(f.IsRunning());
    EXPECT_EQ(f.Command_Go->text().toStdString(), "&Go");
    EXPECT_EQ(f.Label_Years->Caption(), "0.000");
}

// The menu item and the box show one shared flag, and each must bring the other into line. Setting
// the partner must not count as a second click, or the flag would flip straight back.
TEST(PeriodlawWindow, DarkSkyThroughTheMenuAndTheBox) {
    Rig r;
    FormM& f = *r.form;
    f.Mnu_Dark->trigger();
    EXPECT_FALSE(r.M.DarkSkyOn);
    EXPECT_FALSE(f.Check_Background->isChecked());
    EXPECT_EQ(f.Picture1->BackColor(), tk::RGB(255, 255, 255));
    f.Check_Background->click();
    EXPECT_TRUE(r.M.DarkSkyOn);
    EXPECT_TRUE(f.Mnu_Dark->isChecked());
    EXPECT_EQ(f.Picture1->BackColor(), tk::RGB(0, 0, 0));
}

// Follows the main form through the list windows and back: opening the menu pauses the run,
// choosing an item hides the form, and closing a list window brings the form back with its run
// where it was paused.
TEST(PeriodlawWindow, OrbitsMenuPausesAndSwitchesWindows) {
    Rig r;
    FormM& f = *r.form;
    f.Command_Go->click();
    for (int i = 0; i < 10; ++i) f.AdvanceTick();
    f.Mnu_Orbits_Click();
    EXPECT_FALSE(f.IsRunning());
    // Read after the pause, so that equality later proves no step was made while the form was
    // hidden.
    const Long steps = f.Scene().StepCount;
    f.Mnu_CPseq->trigger();
    Settle();
    EXPECT_FALSE(f.isVisible());
    OrbitListWindow& seq = f.ListWindow(Window::CPseq);
    EXPECT_TRUE(seq.isVisible());
    EXPECT_EQ(seq.Caption(), " Common Initial Point -- Sequential Launch");
    EXPECT_EQ(seq.HelpContext, 3);
    EXPECT_EQ(seq.Scroll_Speed->Min(), 100);
    // Bright heads are on from the start in this window, while the main form starts with the item
    // unchecked.
    EXPECT_TRUE(seq.Mnu_Head->isChecked());
    EXPECT_TRUE(seq.Scene().BrightHead);
    seq.Menu_Close_Click();
    EXPECT_FALSE(seq.isVisible());
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(f.Scene().StepCount, steps);

    // The close box: the sequential window is unloaded, the simultaneous
    // one stays loaded and hidden.
    f.Mnu_CPseq->trigger();
    // QueryUnload answers whether the window may go: true unloads the sequential window, and
    // false, for the simultaneous one below, leaves it loaded but hidden. The main form has to be
    // visible after either answer.
    EXPECT_TRUE(f.ListWindow(Window::CPseq).QueryUnload(tk::CloseReason::User));
    EXPECT_FALSE(f.ListWindowExists(Window::CPseq));
    EXPECT_TRUE(f.isVisible());
    f.Mnu_ARsim->trigger();
    OrbitListWindow& sim = f.ListWindow(Window::ARsim);
    EXPECT_EQ(sim.Scroll_Speed->Min(), 100);
    EXPECT_FALSE(sim.QueryUnload(tk::CloseReason::User));
    EXPECT_TRUE(f.ListWindowExists(Window::ARsim));
    EXPECT_FALSE(sim.isVisible());
    EXPECT_TRUE(f.isVisible());
    Settle();
}

// Opening the same menu has three different effects, depending on the window. The caption is
// checked along with the running state, so a window that stops without resetting its button fails.
TEST(PeriodlawWindow, OpeningTheInputMenuByWindow) {
    struct Case {
        Window w;
        bool runs, panel;  // after the menu opened
    };
    const Case cases[] = {
        {Window::CPsim, false, true},   // the panel, and the run stops
        {Window::CPseq, true, false},   // nothing
        {Window::ARseq, false, false},  // a pause
        {Window::ARsim, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(WindowRowOf(c.w).name);
        Rig r;
        OrbitListWindow& w = r.Open(c.w);
        // A window may open with its panel showing. It is put away first, so that a visible panel
        // later can be due to the menu alone.
        if (w.Panel()->isVisible()) w.Panel()->Command_Ok->click();
        w.Command_Go->click();
        for (int i = 0; i < 5; ++i) w.AdvanceTick();
        // Without this, a run that failed to start would pass for one stopped by the menu.
        ASSERT_TRUE(w.IsRunning());
        // The menu is really popped up, because the effect belongs to its opening; triggering an
        // item would not open it.
        w.Mnu_Input->popup(w.mapToGlobal(QPoint(10, 10)));
        Settle();
        EXPECT_EQ(w.IsRunning(), c.runs);
        EXPECT_EQ(w.Panel()->isVisible(), c.panel);
        EXPECT_EQ(w.Command_Go->text().toStdString(), c.runs ? "&Pause" : "&Go");
        // The popup is closed before the Rig takes the window down.
        w.Mnu_Input->hide();
        Settle();
    }
}

TEST(PeriodlawWindow, TheSimultaneousInputMenuLeavesAnOpenPanelAsItIs) {
    // The common-point simultaneous window: the menu's opening shows a hidden
    // panel; an open one keeps what is being typed, and an item chosen then
    // does only what its choice needs.
    Rig r;
    OrbitListWindow& w = r.Open(Window::CPsim);
    OrbitListPanel& p = *w.Panel();
    tk::TextBox* box = p.First->Text;
    auto open = [&w] {
        w.Mnu_Input->popup(w.mapToGlobal(QPoint(10, 10)));
        Settle();
    };
    auto close = [&w] {
        w.Mnu_Input->hide();
        Settle();
    };
    open();
    ASSERT_TRUE(p.isVisible());
    close();
    // Typed but not entered: the box keeps the focus, so this text is still the user's and not yet
    // the window's value.
    Rig::Type(box, "1.2345");
    open();
    EXPECT_TRUE(p.isVisible());
    EXPECT_EQ(box->Text(), "1.2345");
    // Choosing the quantity already in force must not write to the box, or the half-typed number
    // would be lost. The label shows that list windows start on the velocity, unlike the main
    // form.
    w.InputItems[0]->trigger();  // the quantity in force
    close();
    EXPECT_EQ(box->Text(), "1.2345");
    EXPECT_EQ(p.Label_Input->Caption(), "Initial Velocity:");
    open();
    // A new quantity does rewrite the box. The 4.0 shows that the unentered 1.2345 was not taken
    // over: as a velocity it would give 1 / (2 - 1.2345^2) = 2.1.
    w.InputItems[1]->trigger();  // a new quantity: its bar and box
    close();
    EXPECT_EQ(p.Label_Input->Caption(), "Semimajor Axis:");
    EXPECT_EQ(box->Text(), "4.0");
    EXPECT_TRUE(w.InputItems[1]->isChecked());
    EXPECT_FALSE(w.InputItems[0]->isChecked());
    // A closed panel: the menu's opening shows it with the input rounded.
    p.Command_Ok->click();
    ASSERT_FALSE(p.isVisible());
    open();
    EXPECT_TRUE(p.isVisible());
    EXPECT_EQ(box->Text(), "4.0");
    close();
}

// Checks that the sequential windows carry a Dark box tied to the same flag as their menu item,
// and that the simultaneous ones have no such box.
TEST(PeriodlawWindow, SequentialListWindowsHaveTheDarkBoxOfDarkSky) {
    for (Window w : {Window::CPseq, Window::CPsim, Window::ARseq, Window::ARsim}) {
        SCOPED_TRACE(WindowRowOf(w).name);
        Rig r;
        FormM& f = *r.form;
        // Turning the flag off in the main form first shows that a list window takes its sky from
        // the shared flag when it opens, not from a default.
        f.Mnu_Dark->trigger();  // the shared flag off before the window opens
        OrbitListWindow& l = r.Open(w);
        const bool sequential = w == Window::CPseq || w == Window::ARseq;
        // The pointer is null in a simultaneous window. The assertion settles that before the
        // lines below use it.
        ASSERT_EQ(l.Check_Background != nullptr, sequential);
        if (!sequential) continue;
        QAction* dark = l.ToggleItem(orv::Toggle::DarkSky);
        EXPECT_TRUE(l.Check_Background->isVisible());
        EXPECT_EQ(l.Check_Background->text().toStdString(), "Dark");
        EXPECT_FALSE(l.Check_Background->isChecked());
        EXPECT_FALSE(dark->isChecked());
        EXPECT_EQ(l.Picture1->BackColor(), tk::RGB(255, 255, 255));
        // Box to menu first, then menu to box, with the picture's background checked both ways.
        l.Check_Background->click();
        EXPECT_TRUE(r.M.DarkSkyOn);
        EXPECT_TRUE(dark->isChecked());
        EXPECT_EQ(l.Picture1->BackColor(), tk::RGB(0, 0, 0));
        dark->trigger();
        EXPECT_FALSE(r.M.DarkSkyOn);
        EXPECT_FALSE(l.Check_Background->isChecked());
        EXPECT_EQ(l.Picture1->BackColor(), tk::RGB(255, 255, 255));
    }
}

TEST(PeriodlawWindow, ListWindowsPrintTheTimeWhereTheirFormsHaveIt) {
    struct Case {
        Window w;
        double left, top;      // twips
        const char* color;     // printed on the form in this colour once running
    };
    const Case cases[] = {
        {Window::CPseq, 3720, 770, "#800000"},  // in the row of the orbit's values
        {Window::CPsim, 4300, 300, "#800000"},  // beside the speed bar
        {Window::ARseq, 3720, 770, "#ff0000"},
        {Window::ARsim, 4200, 240, nullptr},    // Label_time, a box of its own
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(WindowRowOf(c.w).name);
        Rig r;
        OrbitListWindow& l = r.Open(c.w);
        // The places are given in twips and converted here as whole pixels: at 15 twips a pixel,
        // 3720 becomes 248. The test therefore holds at another screen scale too.
        EXPECT_EQ(l.Label_Years->pos(),
                  QPoint(tk::TwipsToPixelsX(c.left), tk::TwipsToPixelsY(c.top)));
        EXPECT_EQ(l.Label3->text().toStdString(), "Time:");
        EXPECT_LT(l.Label3->geometry().bottom(), l.Label_Years->y());
        // The speed labels stand above the bar.
        for (const tk::Label* speed : {l.Label1, l.Label2})
            EXPECT_LT(speed->geometry().bottom(), l.Scroll_Speed->y());
        if (l.Panel()->isVisible()) l.Panel()->Command_Ok->click();
        l.Command_Go->click();
        // Enough ticks for the time to leave 0.000. The style sheet is read after that because the
        // colour is put on once a run goes.
        for (int i = 0; i < 40; ++i) l.AdvanceTick();
        EXPECT_NE(l.Label_Years->Caption(), "0.000");
        const QString sheet = l.Label_Years->styleSheet();
        if (c.color)
            EXPECT_TRUE(sheet.contains(QString("color: ") + c.color)) << sheet.toStdString();
        else
            EXPECT_FALSE(sheet.contains("transparent")) << sheet.toStdString();
    }
}

// Counts the style changes a widget receives.
struct StyleChanges : QObject {
    // Installs itself as the event filter of the widget. Qt drops a filter when its object is
    // destroyed, so it may go out of scope before the widget does.
    explicit StyleChanges(QWidget* w) { w->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::StyleChange) ++count;
        // False lets the event through, so watching does not alter what the widget does.
        return false;
    }
    int count = 0;
};

TEST(PeriodlawWindow, ATickPrintsTheTimeWithoutRestylingIt) {
    // The colour is set once a run goes; the ticks only write the text.
    for (Window w : {Window::FormM, Window::CPseq, Window::CPsim, Window::ARseq}) {
        SCOPED_TRACE(WindowRowOf(w).name);
        Rig r;
        FormM& f = *r.form;
        // The main form and the list windows share this base, so the same steps serve both.
        orv::SingleWindow* win = &f;
        if (w != Window::FormM) {
            OrbitListWindow& l = r.Open(w);
            if (l.Panel()->isVisible()) l.Panel()->Command_Ok->click();
            win = &l;
        }
        win->Command_Go->click();
        // The first tick may still belong to setting the colour, so the counter is installed after
        // it.
        win->AdvanceTick();
        const std::string first = win->Label_Years->Caption();
        StyleChanges changes(win->Label_Years);
        for (int i = 0; i < 20; ++i) win->AdvanceTick();
        // The text must have changed, or a count of zero would prove nothing about writing the
        // time.
        EXPECT_NE(win->Label_Years->Caption(), first);
        EXPECT_EQ(changes.count, 0);
    }
}

// A new size makes the picture be drawn again, and that must not cost the run its progress: clock,
// step count and printed time stay as they were, whether the window goes on or waits for Go.
TEST(PeriodlawWindow, ResizingAnArbitraryOrbitWindowKeepsItsRun) {
    struct Case {
        Window w;
        bool runsOn;  // after the resize
    };
    // The simultaneous window stays paused, the sequential one goes on.
    const Case cases[] = {{Window::ARsim, false}, {Window::ARseq, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(WindowRowOf(c.w).name);
        Rig r;
        OrbitListWindow& l = r.Open(c.w);
        ListScene& s = *l.Run();
        l.Panel()->Command_Ok->click();
        l.Command_Go->click();
        for (int i = 0; i < 60; ++i) l.AdvanceTick();
        const Single t = s.Step.t;
        const Long steps = s.StepCount;
        // A copy taken before the resize; the scene's own list is free to change afterwards.
        const std::vector<BodyState> bodies = s.Bodies;
        const std::string time = l.Label_Years->Caption();
        ASSERT_NE(time, "0.000");
        l.resize(l.width() + 60, l.height() - 40);
        Settle();
        EXPECT_EQ(l.IsRunning(), c.runsOn);
        EXPECT_EQ(l.Command_Go->text().toStdString(), c.runsOn ? "&Pause" : "&Go");
        EXPECT_EQ(s.Step.t, t);
        EXPECT_EQ(s.StepCount, steps);
        EXPECT_EQ(s.k, 1);
        EXPECT_EQ(l.Label_Years->Caption(), time);
        // The positions are compared in the simultaneous window alone, by way of the loop's
        // condition; for the sequential one the loop body does not run.
        for (std::size_t i = 0; i < bodies.size() && s.Simultaneous; ++i)
            EXPECT_EQ(s.Bodies[i].x, bodies[i].x) << i;
        // The simultaneous window was paused by the resize and needs a Go. Pressing it in the
        // sequential window would pause that run instead.
        if (!c.runsOn) l.Command_Go->click();
        l.AdvanceTick();
        // One tick past the saved time shows that the run continues. Had it started over, a single
        // tick would fall far short of 60.
        EXPECT_GT(s.Step.t, t);
    }
}

TEST(PeriodlawWindow, ResizingAnArbitraryOrbitWindowLeavesItsPanelOpen) {
    // A new size never hides an open panel.
    for (Window w : {Window::ARseq, Window::ARsim}) {
        SCOPED_TRACE(WindowRowOf(w).name);
        Rig r;
        OrbitListWindow& l = r.Open(w);
        l.Mnu_Change_Click();
        Settle();
        ASSERT_TRUE(l.Panel()->isVisible());
        // Counts hide events, because a panel hidden and shown again at once would pass a check of
        // its visibility at the end.
        struct Hides : QObject {
            bool eventFilter(QObject*, QEvent* e) override {
                if (e->type() == QEvent::Hide) ++count;
                return false;
            }
            int count = 0;
        } hides;
        l.Panel()->installEventFilter(&hides);
        l.resize(l.width() + 60, l.height() - 40);
        Settle();
        EXPECT_EQ(hides.count, 0);
        EXPECT_TRUE(l.Panel()->isVisible());
        // The button still reads Start here, not the Go of a paused run, so the resize has not
        // begun or paused a run.
        EXPECT_EQ(l.Command_Go->text().toStdString(), "&Start");
    }
}

TEST(PeriodlawWindow, HelpOpensTheProgramsTopics) {
    Rig r;
    FormM& f = *r.form;
    std::vector<int> opened;
    // The hook holds a reference to a local vector, so it has to be cleared before the test
    // returns.
    tk::Hooks().showHelp = [&](int c) { opened.push_back(c); };
    f.Mnu_Physics->trigger();
    f.Mnu_How->trigger();
    f.Mnu_ARseq->trigger();
    OrbitListWindow& ar = f.ListWindow(Window::ARseq);
    ar.Mnu_Help->trigger();
    ar.ContextAction(orv::ContextItem::Help)->trigger();
    tk::Hooks().showHelp = nullptr;
    // The order is that of the triggers: the main form's two items open 3 and 100, then the list
    // window's help item and its context menu both open 3.
    EXPECT_EQ(opened, (std::vector<int>{3, 100, 3, 3}));
    ar.Menu_Close_Click();
}

// The program's end is caught as an exception and the hook does nothing, so one form can be put
// through several exits in a row. For the close box, QueryUnload throws instead of returning an
// answer.
TEST(PeriodlawWindow, EveryWayOutEndsTheProgram) {
    Rig r;
    FormM& f = *r.form;
    EndSeen end;
    EXPECT_THROW(f.Mnu_Exit_Click(), tk::ProgramEnded);
    EXPECT_THROW(f.Mnu_Close_Click(), tk::ProgramEnded);
    EXPECT_THROW(f.Menu_Exit_Click(), tk::ProgramEnded);
    EXPECT_THROW(f.QueryUnload(tk::CloseReason::User), tk::ProgramEnded);
    // Exit in a list window ends the program even when it was opened from the main form; its Close
    // would go back there.
    f.Mnu_CPsim->trigger();
    EXPECT_THROW(f.ListWindow(Window::CPsim).Menu_Exit_Click(), tk::ProgramEnded);
}

// The timer runs only while a run goes: not before Go, nor after the
// revolution; in a list window not before its Go.
TEST(PeriodlawWindow, TimerOnlyWhileRunning) {
    Rig r;
    testsupport::ExpectTimerOnlyWhileRunning(*r.form, 20000);
    // Go is pressed in the main form before the list window is opened, so the second check follows
    // a switch of windows and does not start from a fresh form.
    r.form->Command_Go_Click();
    r.form->Mnu_CPsim->trigger();
    Settle();
    testsupport::ExpectTimerOnlyWhileRunning(r.form->ListWindow(Window::CPsim), 0);
}

}  // namespace
}  // namespace periodlaw
