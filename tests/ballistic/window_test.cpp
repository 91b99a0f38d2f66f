// ballistic's main window driven as a user would, offscreen with scripted
// dialogs: the start-up, the launch panel's inputs and keys, Add and
// Remove, the runs in both modes, the frame's toggles, context menu, help,
// minimising, minimum sizes and Exit.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <memory>

#include "ballistic/Form1.h"
#include "ballistic/LaunchPanel.h"
#include "tests/support/events.h"
#include "tests/support/frame_checks.h"
#include "tests/support/window_rig.h"
#include "toolkit/Forms.h"
#include "toolkit/platform.h"

namespace ballistic {
namespace {

using testsupport::Settle;

// The program after its start-up, at a known size.
struct Rig : testsupport::WindowRig<BALLISTIC_AIR1, Form1> {
    // Only the decimal sign varies between tests. With the default point, expected texts read like
    // 0.700; the locale test passes a comma instead.
    explicit Rig(char decimalSign = '.') : WindowRig(640, 860, "", decimalSign) {}
    LaunchPanel& panel() { return *form->Panel_Settings; }
};

// Several later tests count from this state: Add goes from 5 launches to 6, Remove from 5 to 4,
// and Default has to bring back 5.
TEST(BallisticWindow, StartsWithTheFiveDefaultLaunches) {
    Rig r;
    Form1& f = *r.form;
    ASSERT_EQ(r.panel().List1->ListCount(), 5);
    // The columns begin with position, height, velocity and angle, so the first default launch
    // starts at the surface with 0.7 of the circular speed at 45 degrees.
    EXPECT_EQ(r.panel().List1->List(0), "000.0     0.000     0.700     045.0     1.00");
    EXPECT_EQ(r.M.AtmosphereHeight, 0.02);
    EXPECT_EQ(f.Command_Go->text().toStdString(), "&Start");
    EXPECT_FALSE(f.PanelVisible());
    EXPECT_EQ(f.HelpContext, 5);
    // The defaults turn Time Marks off; the other options start on.
    EXPECT_FALSE(f.Mnu_Marks->isChecked());
    for (QAction* a : {f.Mnu_Stars, f.Mnu_Theor, f.Mnu_Dark, f.Mnu_Traces, f.Mnu_BrightHead,
                       f.Mnu_AutoScaling})
        EXPECT_TRUE(a->isChecked()) << a->text().toStdString();
    EXPECT_FALSE(f.Mnu_Auto->isChecked());
    EXPECT_FALSE(f.Mnu_Simultaneous->isChecked());
    // The speed bar: 80 at its left end, 1 at its right, the timer at 20 ms.
    EXPECT_EQ(f.Scroll_Speed->Min(), 80);
    EXPECT_EQ(f.Scroll_Speed->Max(), 1);
    EXPECT_EQ(f.Timer1->Interval(), 20);
    // The bar's value is the timer interval itself, which is why its range runs backwards: moving
    // right lowers the value, shortens the ticks and speeds up the run.
    f.Scroll_Speed->SetValue(5);
    EXPECT_EQ(f.Timer1->Interval(), 5);
    EXPECT_TRUE(r.dialogs.dialogs.shown().empty());
}

// Position and angle wrap round the circle without a word. The other inputs are limits: a value
// beyond them brings one message and is replaced by the nearest end of the range.
TEST(BallisticWindow, InputsWrapWarnAndClampAtLostFocus) {
    struct Case {
        PanelInput input;
        // Whether the panel is switched to SI units before the typing, so that a height is typed
        // in km and not in Earth radii.
        bool si;
        const char* typed;
        const char* message;  // nullptr: none
        const char* title;
        const char* box;      // the box afterwards
        // The stored value, in natural units even for the SI case: the box then shows 127400 km
        // while the record holds 20 radii.
        double value;
    };
    // Worked values: 190 - 360 = -170 and -200 + 360 = 160. The SI height limit is 20 radii of
    // 6370 km, 127 400 km. The last case is within its range and is only rounded to five places,
    // 0.912346 to 0.91235, so it brings no message.
    const Case cases[] = {
        {InputAngle, false, "190", nullptr, "", "-170.0", -170},
        {InputPosition, false, "-200", nullptr, "", "160.0", 160},
        {InputHeight, false, "25", "Admissible values are between 0 and 20.0", "Initial Height",
         "20.0", 20},
        {InputHeight, true, "130000", "Admissible values are between 0 and 127 400",
         "Initial Height", "127400", 20},
        {InputVelocity, false, "3", "Admissible values are between 0.0 and 2.0",
         "Initial Velocity:", "2.0", 2},
        {InputResistance, false, "12", "Admissible values are between 0 and 10.",
         "Air Resistance:", "10.0", 10},
        {InputAtmosphere, false, "1.5", "Admissible values are between 0 and 1.0",
         "Height of the Atmosphere", "1.0", 1},
        {InputVelocity, false, "0.912346", nullptr, "", "0.91235", 0.91235},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // A new rig for each case keeps the dialog record to this case's messages; a shared one
        // would break the count of exactly one below.
        Rig r;
        r.form->Mnu_Input_Click();
        // The unit switch rewrites the boxes, so it has to come before the typing.
        if (c.si) r.panel().Option_SI->SetValue(true);
        orv::BoundedInput& in = r.panel().Input(c.input);
        r.Type(in.Text, c.typed);
        // The range check and the rewriting of the box happen when the box is left, so the handler
        // is called directly instead of moving the focus.
        in.Text_LostFocus();
        const auto& shown = r.dialogs.dialogs.shown();
        if (c.message) {
            ASSERT_EQ(shown.size(), 1u);
            EXPECT_EQ(shown[0].prompt, c.message);
            EXPECT_EQ(shown[0].title, c.title);
            EXPECT_EQ(shown[0].buttons, tk::vbExclamation);
        } else {
            EXPECT_TRUE(shown.empty());
        }
        EXPECT_EQ(in.Text->Text(), c.box);
        EXPECT_NEAR(InputValue(r.M, c.input), c.value, 1e-12);
    }
}

TEST(BallisticWindow, InputsRefuseAValueBelowTheirRange) {
    // A value below zero that reaches a box (a paste does not: its minus is
    // filtered) gets the row's message and the low end.
    struct Case {
        PanelInput input;
        const char* message;
    };
    const Case cases[] = {
        {InputHeight, "Admissible values are between 0 and 20.0"},
        {InputVelocity, "Admissible values are between 0.0 and 2.0"},
        {InputResistance, "Admissible values are between 0 and 10."},
        {InputAtmosphere, "Admissible values are between 0 and 1.0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        Rig r;
        r.form->Mnu_Input_Click();
        orv::BoundedInput& in = r.panel().Input(c.input);
        // Pasted text goes through the same filter as typed keys and loses its minus, so the value
        // never drops below zero and no message is due yet.
        Rig::Paste(in.Text, "-1");
        EXPECT_TRUE(r.dialogs.dialogs.shown().empty());
        EXPECT_GE(InputValue(r.M, c.input), 0);
        // SetText goes past the key filter, which is the way to get a negative text into an
        // unsigned box.
        in.Text->SetText("-1");
        in.Text_LostFocus();
        const auto& shown = r.dialogs.dialogs.shown();
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].prompt, c.message);
        // Box, bar and stored value have to agree after the clamp, so the bar is checked as well
        // as the value.
        EXPECT_EQ(in.Scroll->Value(), 0);
        EXPECT_EQ(InputValue(r.M, c.input), 0);
    }
}

// In SI units two limits meet: the 15 km/s named in the message and two circular speeds at the
// launch height. The lower one decides, so the height must be entered before the speed.
TEST(BallisticWindow, SiSpeedClampNeverPassesTheBar) {
    Rig r;
    r.form->Mnu_Input_Click();
    r.panel().Option_SI->SetValue(true);
    // Height 3 radii: two circular speeds there are 7.905 km/s, below 15.
    r.Type(r.panel().Text_Height, "19110");
    // 19110 km is 3 radii of 6370 km, so the launch is 4 radii from the centre. Circular speed
    // falls with the square root of that distance, to half its surface value, and twice that half
    // is the surface speed again, 7.905 km/s.
    r.panel().Input(InputHeight).Text_LostFocus();
    // 9 km/s is below the 15 in the message but above the 7.905 allowed at this height, so it
    // still has to be clamped.
    r.Type(r.panel().Text_Velocity, "9");
    r.panel().Input(InputVelocity).Text_LostFocus();
    ASSERT_EQ(r.dialogs.dialogs.shown().size(), 1u);
    EXPECT_EQ(r.dialogs.dialogs.shown()[0].prompt,
              "Admissible values are between 0.0 and 15.0 km/s");
    EXPECT_EQ(r.panel().Text_Velocity->Text(), "7.905");
    EXPECT_NEAR(r.M.EditSpeed, 2, 1e-12);
    // The bar stands at 20000 for 2 circular speeds, although the box beside it shows km/s.
    EXPECT_EQ(r.panel().Scroll_Velocity->Value(), 20000);
    // The label beside the SI box shows the speed in circular speeds.
    EXPECT_EQ(r.panel().Label_Velocity->Caption(), "2.000");
}

// A text that is no number, such as a lone minus or an empty box, changes nothing while it stands
// there. Leaving the box writes the stored value back, without a message.
TEST(BallisticWindow, NoNumberKeepsTheValue) {
    Rig r;
    r.form->Mnu_Input_Click();
    r.Type(r.panel().Text_Angle, "-");
    EXPECT_EQ(r.M.EditAngle, 45);
    r.panel().Input(InputAngle).Text_LostFocus();
    EXPECT_EQ(r.panel().Text_Angle->Text(), "45.0");
    r.panel().Text_Height->SetText("");
    EXPECT_EQ(r.M.EditHeight, 0);
    r.panel().Input(InputHeight).Text_LostFocus();
    EXPECT_EQ(r.panel().Text_Height->Text(), "0.0");
    EXPECT_TRUE(r.dialogs.dialogs.shown().empty());
}

TEST(BallisticWindow, KeyFiltersFollowTheLocale) {
    {
        Rig r;
        // The second point and the letter are dropped as they are typed, which leaves 1.25.
        r.Type(r.panel().Text_Height, "1.2.5a");
        EXPECT_EQ(r.panel().Text_Height->Text(), "1.25");
        // With a point as decimal sign the comma is simply refused, so 1,5 becomes 15 and not 1.5.
        // Type replaces what the box held before.
        r.Type(r.panel().Text_Height, "1,5");
        EXPECT_EQ(r.panel().Text_Height->Text(), "15");
    }
    {
        Rig r(',');
        EXPECT_TRUE(r.M.DecimalComma);
        // The roles are swapped here: the point is refused and the first comma kept, the second
        // dropped, so the keys give 12,57, which is read as 12.57.
        r.Type(r.panel().Text_Height, "1.2,5,7");
        EXPECT_EQ(r.panel().Text_Height->Text(), "12,57");
        EXPECT_DOUBLE_EQ(r.M.EditHeight, 12.57);
        // A lone comma is no number: the value stays.
        r.Type(r.panel().Text_Height, ",");
        EXPECT_DOUBLE_EQ(r.M.EditHeight, 12.57);
    }
}

TEST(BallisticWindow, SignedBoxesTakeOneLeadingMinus) {
    Rig r;
    tk::TextBox* box = r.panel().Text_Angle;
    // The first minus is taken, the second refused, the 5 taken, and the last minus refused
    // because it would not lead.
    r.Type(box, "--5-");
    EXPECT_EQ(box->Text(), "-5");
    box->setCursorPosition(0);
    QTest::keyClicks(box, "3");
    EXPECT_EQ(box->Text(), "-5");  // no digit in front of the sign
    r.Type(r.panel().Text_Height, "-1");
    EXPECT_EQ(r.panel().Text_Height->Text(), "1");  // unsigned box
    // A minus typed over a selected negative value replaces it.
    box->SetText("-90.0");
    // The old text already has a minus. The new one is allowed only because the selection it
    // replaces includes the old one.
    box->selectAll();
    QTest::keyClicks(box, "-90");
    EXPECT_EQ(box->Text(), "-90");
}

TEST(BallisticWindow, EnterTypesNothingAndMovesTheFocusToRestart) {
    Rig r;
    r.form->Mnu_Input_Click();
    tk::TextBox* box = r.panel().Text_Velocity;
    box->setFocus();
    r.Type(box, "0.9");
    QTest::keyClick(box, Qt::Key_Return);
    Settle();
    EXPECT_EQ(box->Text(), "0.9");
    // focusWidget gives the child that holds the focus within the form, so this does not depend on
    // the window being the active one.
    EXPECT_EQ(r.form->focusWidget(), r.form->Command_Restart);
}

// Add is armed by an edit and disarmed by its own use, so the same record cannot be added twice by
// pressing it again. Start-up leaves one record armed.
TEST(BallisticWindow, AddTakesOnlyEditsAndStopsAtTwenty) {
    Rig r;
    r.form->Mnu_Input_Click();
    LaunchPanel& p = r.panel();
    p.Command_Add_Click();  // the load's edit record: launch 6
    EXPECT_EQ(r.M.LaunchCount, 6);
    EXPECT_FALSE(p.Command_Add->isEnabled());
    p.Command_Add_Click();  // nothing edited since
    EXPECT_EQ(r.M.LaunchCount, 6);
    for (int n = 7; n <= 20; ++n) {
        // The two speeds alternate so that each SetText really changes the box and arms Add again.
        // The 14 rounds take the table from 6 launches to 20.
        p.Text_Velocity->SetText(n % 2 ? "0.6" : "0.65");
        p.Command_Add_Click();
    }
    EXPECT_EQ(r.M.LaunchCount, 20);
    EXPECT_EQ(p.List1->ListCount(), 20);
    // This edit arms Add for a 21st launch, so the refusal comes from the limit and not from a
    // missing edit.
    p.Text_Velocity->SetText("0.7");
    p.Command_Add_Click();
    EXPECT_EQ(r.M.LaunchCount, 20);
    ASSERT_EQ(r.dialogs.dialogs.shown().size(), 1u);
    EXPECT_EQ(r.dialogs.dialogs.shown()[0].prompt, "You cannot order more than 20 launches!");
    EXPECT_EQ(r.dialogs.dialogs.shown()[0].title, "Warning");
    EXPECT_EQ(r.dialogs.dialogs.shown()[0].buttons, tk::vbCritical);

    // Ok hides the panel and sets up the first launch with the new table.
    p.Command_Ok_Click();
    EXPECT_FALSE(r.form->PanelVisible());
    EXPECT_EQ(r.M.CurrentLaunch, 1);
    EXPECT_EQ(r.form->Command_Go->text().toStdString(), "&Start");
    // The scene's tables were resized for the new count: 21 entries for 20 launches, because
    // launches are numbered from 1.
    EXPECT_EQ(r.form->Scene().HeadX.size(), 21u);
}

TEST(BallisticWindow, RemoveNeedsASelectionAndKeepsOneLaunch) {
    Rig r;
    r.form->Mnu_Input_Click();
    LaunchPanel& p = r.panel();
    EXPECT_FALSE(p.Command_Remove->isEnabled());
    // Calling the handler directly gets past the disabled button, so this checks the handler's own
    // guard.
    p.Command_Remove_Click();  // no selection: nothing
    EXPECT_EQ(r.M.LaunchCount, 5);
    // List rows count from 0, so this selects the second launch.
    p.List1->SetListIndex(1);
    EXPECT_TRUE(p.Command_Remove->isEnabled());
    p.Command_Remove_Click();
    EXPECT_EQ(r.M.LaunchCount, 4);
    EXPECT_EQ(p.List1->ListCount(), 4);
    // The third default launch has moved up into the freed row. The selection went with the
    // removed row, which is why the button is disabled again.
    EXPECT_EQ(p.List1->List(1), "000.0     0.000     1.000     045.0     1.00");
    EXPECT_FALSE(p.Command_Remove->isEnabled());
    while (r.M.LaunchCount > 1) {
        p.List1->SetListIndex(0);
        p.Command_Remove_Click();
    }
    // The last launch stays even when it is selected, so the table never becomes empty this way.
    p.List1->SetListIndex(0);
    p.Command_Remove_Click();
    EXPECT_EQ(r.M.LaunchCount, 1);
    EXPECT_EQ(p.List1->ListCount(), 1);
    EXPECT_FALSE(p.Command_Remove->isEnabled());
    // Default brings the five back.
    p.Command_Default->click();
    EXPECT_EQ(r.M.LaunchCount, 5);
    EXPECT_EQ(p.List1->ListCount(), 5);
}

TEST(BallisticWindow, SiUnitsRewriteTheListBoxesAndReadouts) {
    Rig r;
    r.form->Mnu_Input_Click();
    LaunchPanel& p = r.panel();
    p.Option_SI->SetValue(true);
    EXPECT_FALSE(r.M.NaturalUnits);
    // Only height and velocity change with the units: 0.7 of 7.905 km/s is about 5.534 km/s, and
    // heights are whole kilometres. The angles and the last column stay as they were.
    EXPECT_EQ(p.List1->List(0), "000.0     00000     5.534     045.0     1.00");
    // 0.02 radii of 6370 km are 127.4 km, shown as 127. The label keeps the value in radii.
    EXPECT_EQ(p.Text_Atmosphere->Text(), "127");
    EXPECT_EQ(p.Label_Atmosphere->Caption(), "0.02");
    // The edit record is the last default launch, and stays exactly so.
    EXPECT_EQ(r.M.EditSpeed, 1.25);
    EXPECT_EQ(p.Label_Velocity->Caption(), "1.25");
    p.Text_Velocity->SetText("7.905");  // one circular speed: a = 1
    p.Text_Angle->SetText("90");
    // With a semi-axis of one radius the period is the natural unit of time, so the same orbit
    // reads 01:24:20 here and 1.000 after the switch back below.
    EXPECT_EQ(p.Label_Period->Caption(), "01:24:20");
    EXPECT_FALSE(p.Label_PeriodUnits->isVisible());
    p.Option_Natural->SetValue(true);
    EXPECT_EQ(p.Label_Period->Caption(), "1.000");
    EXPECT_TRUE(p.Label_PeriodUnits->isVisible());
}

TEST(BallisticWindow, RunsOneAfterAnotherAndAllTogether) {
    Rig r;
    Form1& f = *r.form;
    // The shortest interval the bar allows, so that launch 1 reaches its end within the wait
    // below.
    f.Scroll_Speed->SetValue(1);
    f.Command_Go->click();
    EXPECT_TRUE(f.IsRunning());
    EXPECT_EQ(f.Command_Go->text().toStdString(), "&Pause");
    EXPECT_EQ(f.Command_Restart->text().toStdString(), "&Next");
    // The caption changes only if the timer really ticks; the running flag alone would not show
    // that.
    ASSERT_TRUE(testsupport::WaitFor([&] { return f.Label_time->Caption() != "0.000"; }));
    f.Command_Go->click();
    EXPECT_FALSE(f.IsRunning());
    EXPECT_EQ(f.Command_Go->text().toStdString(), "&Go");
    // Launch 1 to its end, then Next is launch 2.
    f.Command_Go->click();
    ASSERT_TRUE(testsupport::WaitFor([&] { return !f.IsRunning(); }, 20000));
    EXPECT_EQ(f.Command_Go->text().toStdString(), "&Next");
    // The end of a launch already moves the current number on, so Next has only to start launch 2.
    EXPECT_EQ(r.M.CurrentLaunch, 2);

    f.Mnu_Simultaneous->trigger();
    EXPECT_FALSE(r.M.SequentialLaunch);
    EXPECT_TRUE(f.Mnu_Simultaneous->isChecked());
    EXPECT_FALSE(f.Mnu_Zoom->isEnabled());
    f.Command_Go->click();
    ASSERT_TRUE(f.IsRunning());
    ASSERT_TRUE(testsupport::WaitFor([&] { return f.Label_time->Caption() != "0.000"; }));
    // Changing the mode in the middle of a run stops it. The wait above makes sure the run was
    // under way.
    f.Mnu_Simultaneous->trigger();
    EXPECT_TRUE(r.M.SequentialLaunch);
    EXPECT_FALSE(f.IsRunning());
    EXPECT_TRUE(f.Mnu_Zoom->isEnabled());
}

TEST(BallisticWindow, TogglesSetTheirFlags) {
    Rig r;
    Form1& f = *r.form;
    BallisticScene& s = f.Scene();
    f.Mnu_Thick->trigger();
    EXPECT_EQ(s.CurveWidth, 2);
    f.Mnu_Thick->trigger();
    EXPECT_EQ(s.CurveWidth, 1);
    // Time Marks start off and the predicted curves start on, so one trigger turns the first on
    // and the second off.
    f.Mnu_Marks->trigger();
    EXPECT_TRUE(r.M.TimeMarksOn);
    f.Mnu_Theor->trigger();
    EXPECT_FALSE(r.M.ShowPredicted);
    f.Mnu_Sounds->trigger();
    EXPECT_TRUE(s.SoundsOn);

    // Auto Launch starts an idle run, and not another one while it runs.
    f.Mnu_Auto->trigger();
    EXPECT_TRUE(s.AutoLaunchOn);
    EXPECT_TRUE(f.IsRunning());
    // Off and on again during the run: the second switching on must find the run going and neither
    // restart nor pause it.
    f.Mnu_Auto->trigger();
    f.Mnu_Auto->trigger();
    EXPECT_TRUE(f.IsRunning());
    EXPECT_EQ(f.Command_Go->text().toStdString(), "&Pause");
}

TEST(BallisticWindow, DarkSkyOffWithoutStarsRedrawsAWhiteSky) {
    Rig r;
    Form1& f = *r.form;
    // The stars go first, since a star in the corner would break the check for plain white pixels.
    f.Mnu_Stars->trigger();
    EXPECT_FALSE(f.Scene().StarsOn);
    f.Mnu_Dark->trigger();
    EXPECT_FALSE(f.Scene().DarkSkyOn);
    // The top left corner holds only sky (the dial is at the right).
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x) ASSERT_EQ(f.Picture1->Point(x, y), 0xFFFFFFu) << x << "," << y;
    // The Earth's fill colour depends on the sky: with the bright sky it is cyan.
    EXPECT_EQ(f.Scene().EarthFill, tk::RGB(0, 255, 255));
}

TEST(BallisticWindow, StarsAreTheSameAtEveryStart) {
    // Two separate start-ups are compared pixel by pixel, so star places that differed from one
    // start to the next would show up here.
    Rig a, b;
    const QImage ia = a.form->Picture1->ScreenImage(), ib = b.form->Picture1->ScreenImage();
    ASSERT_EQ(ia.size(), ib.size());
    EXPECT_EQ(ia, ib);
    // And the sky does hold stars: without them the picture differs.
    b.form->Mnu_Stars->trigger();
    b.form->RedrawScene();
    EXPECT_NE(ia, b.form->Picture1->ScreenImage());
}

TEST(BallisticWindow, ContextMenuOnTheRightButtonsReleaseOnly) {
    Rig r;
    Form1& f = *r.form;
    int shown = 0;
    QObject::connect(f.Menu_Context, &QMenu::aboutToShow, [&] {
        ++shown;
        // The menu closes itself as soon as events are handled again; otherwise it would stay open
        // with nobody there to choose an item.
        QTimer::singleShot(0, f.Menu_Context, &QMenu::close);
    });
    const QPoint at(40, 40);
    QTest::mouseRelease(f.Picture1, Qt::LeftButton, {}, at);
    Settle();
    EXPECT_EQ(shown, 0);
    QTest::mouseRelease(f.Picture1, Qt::RightButton, {}, at);
    Settle();
    EXPECT_EQ(shown, 1);
    QStringList items;
    for (QAction* a : f.Menu_Context->actions()) items << a->text();
    EXPECT_EQ(items.join("|").toStdString(),
              "Start / Pause|Restart / Next|Zoom|Examples|Input|Exit");
    // Its items press the visible commands.
    f.ContextAction(orv::ContextItem::StartPause)->trigger();
    EXPECT_TRUE(f.IsRunning());
    // Opening the input panel also stops the run that the item before it started.
    f.ContextAction(orv::ContextItem::Input)->trigger();
    EXPECT_FALSE(f.IsRunning());
    EXPECT_TRUE(f.PanelVisible());
}

TEST(BallisticWindow, HelpPausesAndOpensItsContext) {
    Rig r;
    Form1& f = *r.form;
    std::vector<int> opened;
    // The hook is global and holds a reference to the local vector, so it must not outlive this
    // test.
    tk::Hooks().showHelp = [&](int c) { opened.push_back(c); };
    f.Command_Go->click();
    f.Mnu_How->trigger();
    EXPECT_FALSE(f.IsRunning());
    EXPECT_EQ(f.HelpContext, 100);
    f.Mnu_Physics->trigger();
    EXPECT_EQ(f.HelpContext, 5);
    f.Form_Activate();
    EXPECT_EQ(f.HelpContext, 5);
    // The checks above are EXPECTs, which carry on after a failure, so this line is reached. An
    // ASSERT placed before it could return early and leave the hook pointing at a dead vector.
    tk::Hooks().showHelp = nullptr;
    EXPECT_EQ(opened, (std::vector<int>{100, 5}));
}

TEST(BallisticWindow, MinimisingPausesTheRun) {
    Rig r;
    Form1& f = *r.form;
    f.Command_Go->click();
    ASSERT_TRUE(f.IsRunning());
    f.SetState(tk::WindowState::Minimized);
    // The change of state has to be handled as an event before the run is paused.
    Settle();
    EXPECT_FALSE(f.IsRunning());
    f.SetState(tk::WindowState::Normal);
}

TEST(BallisticWindow, MinimumSizesAreTheWindowsOwn) {
    Rig r;
    Form1& f = *r.form;
    // At 96 dpi a pixel is 15 twips, which makes 354 by about 267 pixels, and 537 for the height
    // with the panel open.
    const int w = tk::TwipsToPixelsX(5310), h = tk::TwipsToPixelsY(4000),
              hp = tk::TwipsToPixelsY(8055);
    // Outer sizes less at most the frame.
    EXPECT_LE(f.minimumWidth(), w);
    // The slack of 40 and 60 pixels covers the frame and title bar, whose sizes differ between
    // platforms.
    EXPECT_GE(f.minimumWidth(), w - 40);
    EXPECT_LE(f.minimumHeight(), h);
    EXPECT_GE(f.minimumHeight(), h - 60);
    // Far below the minimum, so the size the window ends up with shows that the limit is enforced.
    f.resize(100, 100);
    Settle();
    EXPECT_GE(f.width(), f.minimumWidth());
    f.Mnu_Input_Click();
    // The open panel needs more height: the minimum rises, the window grows with it, and Ok lowers
    // the minimum again.
    EXPECT_GE(f.minimumHeight(), hp - 60);
    EXPECT_GE(f.height(), f.minimumHeight());
    f.Panel_Settings->Command_Ok_Click();
    EXPECT_LE(f.minimumHeight(), h);
}

TEST(BallisticWindow, EveryExitEndsTheProgram) {
    Rig r;
    Form1& f = *r.form;
    testsupport::ExpectExitFamilyEnds(f);
    {
        testsupport::CatchEndProgram end;
        // Closing the window ends the program by an exception, which CatchEndProgram, alive for
        // this block, lets the test observe.
        EXPECT_THROW(f.QueryUnload(tk::CloseReason::User), tk::ProgramEnded);
    }
    EXPECT_EQ(f.Mnu_Close->text().toStdString(), "&Exit");
}

TEST(BallisticWindow, PanelCommandsCheckTheBoxBeingEditedFirst) {
    // A velocity typed beyond its range and a command clicked before the
    // box is left: the box's message, nothing added, the panel still open.
    for (const char* command : {"Add", "Rescale", "Ok", "Go"}) {
        SCOPED_TRACE(command);
        Rig r;
        Form1& f = *r.form;
        LaunchPanel& p = r.panel();
        f.Mnu_Input_Click();
        // The box must have the focus and be filled by keys, so that it counts as being edited
        // when the command comes.
        p.Text_Velocity->SetFocus();
        r.Type(p.Text_Velocity, "3");
        // A std::string makes the comparisons below compare the text; with the plain pointer they
        // would compare addresses.
        const std::string c = command;
        (c == "Add" ? p.Command_Add : c == "Rescale" ? p.Command_Rescale
                                    : c == "Ok"      ? p.Command_Ok
                                                     : f.Command_Go)
            ->click();
        // click() presses a button without moving the focus, so the message here comes from the
        // command checking the box itself.
        const auto& shown = r.dialogs.dialogs.shown();
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].prompt, "Admissible values are between 0.0 and 2.0");
        // Even though the speed is now clamped to a valid 2.0, the command is dropped and the user
        // has to give it again.
        EXPECT_EQ(p.List1->ListCount(), 5);
        EXPECT_TRUE(f.PanelVisible());
        EXPECT_FALSE(f.IsRunning());
        EXPECT_EQ(p.Text_Velocity->Text(), "2.0");
    }
}

// The timer runs only while a launch goes: not before Start, nor after the
// launch's end.
TEST(BallisticWindow, TimerOnlyWhileRunning) {
    Rig r;
    // The form is handed over idle, just as start-up leaves it, so the part before Start can be
    // checked too.
    testsupport::ExpectTimerOnlyWhileRunning(*r.form, 100000);
}

}  // namespace
}  // namespace ballistic
