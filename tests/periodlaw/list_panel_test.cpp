// The orbit list panel in the common-point windows, driven as a user would,
// offscreen with scripted dialogs: the start-up's input, the bar re-ranged
// by the input quantity (in the sequential window a bar of the velocity
// under a box of any quantity), the range messages and the clamp, an empty or
// unreadable box, Add (one store per change), Remove and the last orbit,
// Default, Ok, and the examples of the simultaneous window.
#include <gtest/gtest.h>

#include <QTest>
#include <string>
#include <vector>

#include "periodlaw/FormM.h"
#include "periodlaw/OrbitListWindow.h"
#include "tests/support/events.h"
#include "tests/support/window_rig.h"

namespace periodlaw {
namespace {

using testsupport::Settle;

// Opens one of FormM's list windows with its orbit panel showing, as a user gets it from the
// Change menu. The base class builds the form first, so list can be taken from it in the
// initialiser. Settle follows each step so that pending events are handled before a test looks at
// the panel.
struct Rig : testsupport::WindowRig<PERIODLAW_GLB, FormM> {
    explicit Rig(Window w) : WindowRig(560, 820, "", '.'), list(&form->ListWindow(w)) {
        form->ShowListWindow(w);
        Settle();
        list->Mnu_Change_Click();
        Settle();
    }
    // The messages shown so far in this rig. They accumulate, so a test that expects exactly one
    // needs a rig in which none has been shown yet.
    const std::vector<tk::ScriptedDialogs::Shown>& shown() { return dialogs.dialogs.shown(); }
    OrbitListPanel& panel() { return *list->Panel(); }
    ListScene& scene() { return *list->Run(); }
    // Types into the input box and leaves it.
    void Enter(const char* keys) {
        Type(panel().First->Text, keys);
        // Typing alone does not complete an input; the range check and the update of bar and
        // readouts are tested on leaving the box.
        panel().First->Text->LostFocus();
        Settle();
    }
    // The rows as displayed, rounded and in list order. Tests that need the exact stored numbers
    // read scene().List instead.
    std::vector<std::string> Lines() {
        std::vector<std::string> l;
        for (int i = 0; i < panel().List1->ListCount(); ++i) l.push_back(panel().List1->List(i));
        return l;
    }
    // Points at a window belonging to the form; the rig does not own it.
    OrbitListWindow* list;
};

// The bar holds 20000 steps per unit of velocity, so 1.27 stands at 25400. The readouts follow
// from a = 1 / (2 - v²) = 1 / 0.3871 = 2.583 and T = a^1.5 = 4.152. The rows show velocity,
// semiaxis and period, in rising order. Remove is disabled because no row is selected yet.
TEST(PeriodlawListPanel, StartsWithTheVelocityAndReadyToAdd) {
    Rig r(Window::CPsim);
    OrbitListPanel& p = r.panel();
    EXPECT_TRUE(p.isVisible());
    EXPECT_EQ(p.First->Text->Text(), "1.27");
    EXPECT_EQ(p.First->Scroll->Value(), 25400);
    EXPECT_EQ(p.Label_Input->Caption(), "Initial Velocity:");
    EXPECT_EQ(p.Label_Left1->Caption(), "2.583");
    EXPECT_EQ(p.Label_Right1->Caption(), "4.152");
    EXPECT_TRUE(p.Command_Add->isEnabled());
    EXPECT_FALSE(p.Command_Remove->isEnabled());
    EXPECT_EQ(r.Lines(), (std::vector<std::string>{"1.170        1.587        2.000",
                                                  "1.266        2.520        4.000",
                                                  "1.323        4.000        8.000"}));
}

// In the simultaneous window a change of quantity gives the bar a new scale and a new starting
// value; the orbit is not carried over. The semiaxis has 3000 steps per unit (1650 is 0.55, 24000
// is 8.0) and the period 1000. Semiaxis 4.0 would mean period 8, yet the period row starts at 5.0.
TEST(PeriodlawListPanel, TheInputQuantityReRangesTheBar) {
    Rig r(Window::CPsim);
    OrbitListPanel& p = r.panel();
    struct Case {
        InputQuantity q;
        const char *caption, *left, *right;
        int min, max, value;
        const char* text;
    };
    const Case cases[] = {
        {InputSemiaxis, "Semimajor Axis:", "Velocity:", "Period:", 1650, 24000, 12000, "4.0"},
        {InputPeriod, "Period of Revolution:", "Semiaxis:", "Velocity:", 400, 20000, 5000, "5.0"},
        {InputVelocity, "Initial Velocity:", "Semiaxis:", "Period:", 7000, 27000, 25400, "1.27"},
    };
    // The rows run in sequence on one panel, and the last returns to the velocity, so its original
    // range and value of 1.27 must come back.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        r.list->ChooseQuantity(c.q);
        EXPECT_EQ(p.Label_Input->Caption(), c.caption);
        EXPECT_EQ(p.Label_Left->Caption(), c.left);
        EXPECT_EQ(p.Label_Right->Caption(), c.right);
        EXPECT_EQ(p.First->Scroll->Min(), c.min);
        EXPECT_EQ(p.First->Scroll->Max(), c.max);
        EXPECT_EQ(p.First->Scroll->Value(), c.value);
        EXPECT_EQ(p.First->Text->Text(), c.text);
        EXPECT_TRUE(p.isVisible());
    }
    // For T = 2 the semiaxis is 2^(2/3) = 1.587 and the velocity is the square root of 2 - 1 /
    // 1.587, which is 1.170.
    r.list->ChooseQuantity(InputPeriod);
    r.Enter("2");
    EXPECT_EQ(p.Label_Left1->Caption(), "1.587");
    EXPECT_EQ(p.Label_Right1->Caption(), "1.170");
}

// Here the quantity changes only what the box and readouts display. The orbit stays the same and
// the bar remains a velocity bar from 7000 to 27000, in contrast to the simultaneous window.
TEST(PeriodlawListPanel, SequentialWindowKeepsTheOrbitAndItsBarGivesTheVelocity) {
    Rig r(Window::CPseq);
    OrbitListPanel& p = r.panel();
    r.Enter("1.3");
    // Fatal on a mismatch, since every row below builds on this orbit: 1.3 x 20000 = 26000.
    ASSERT_EQ(p.First->Scroll->Value(), 26000);
    // v = 1.3: a = 3.226, T = 5.794, shown in whichever quantity the box holds.
    struct Case {
        InputQuantity q;
        const char *caption, *text, *left, *right;
    };
    const Case cases[] = {
        {InputSemiaxis, "Semimajor Axis:", "3.226", "1.300", "5.794"},
        {InputPeriod, "Period of Revolution:", "5.794", "3.226", "1.300"},
        {InputVelocity, "Initial Velocity:", "1.3", "3.226", "5.794"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        r.list->ChooseQuantity(c.q);
        EXPECT_TRUE(p.isVisible());
        EXPECT_EQ(p.Label_Input->Caption(), c.caption);
        EXPECT_EQ(p.First->Text->Text(), c.text);
        EXPECT_EQ(p.Label_Left1->Caption(), c.left);
        EXPECT_EQ(p.Label_Right1->Caption(), c.right);
        EXPECT_EQ(p.First->Scroll->Min(), 7000);
        EXPECT_EQ(p.First->Scroll->Max(), 27000);
        EXPECT_EQ(p.First->Scroll->Value(), 26000);
        // The velocity itself must survive the switches; rebuilding it from the rounded text 3.226
        // would give a slightly different number.
        EXPECT_DOUBLE_EQ(p.Input.v, 1.3);
    }
    // With the semiaxis in the box the bar steps the velocity: 26400 is v = 1.32.
    r.list->ChooseQuantity(InputSemiaxis);
    // 26400 / 20000 = 1.32, and 1 / (2 - 1.7424) = 3.882 is the semiaxis the box must then show.
    p.First->Scroll->SetValue(26400);
    EXPECT_NEAR(p.Input.v, 1.32, 1e-12);
    EXPECT_EQ(p.First->Text->Text(), "3.882");
    EXPECT_EQ(p.Label_Left1->Caption(), "1.320");
    // A typed semiaxis or period puts the bar at its velocity, the ends of
    // the range at the ends of the bar.
    const std::pair<const char*, int> typed[] = {{"2", 24495}, {"5.634", 27000}, {"0.533", 7038}};
    // Semiaxis 2 means v = sqrt(2 - 1/2) = 1.22474, so the bar goes to 24495. The lowest semiaxis,
    // 0.533, gives 0.35189 and 7038, a little above the bar's minimum because the limit is itself
    // a rounded number.
    for (const auto& [text, bar] : typed) {
        SCOPED_TRACE(text);
        r.Enter(text);
        EXPECT_EQ(p.First->Scroll->Value(), bar);
        EXPECT_DOUBLE_EQ(p.Input.a, tk::Val(text));
    }
    r.list->ChooseQuantity(InputPeriod);
    r.Enter("13.37");
    EXPECT_EQ(p.First->Scroll->Value(), 27000);
    // The limits 5.634, 0.533 and 13.37 were all typed above, so the ends of each range count as
    // admissible.
    EXPECT_TRUE(r.shown().empty());
    // What Add stores is the orbit typed, not the bar's.
    p.Command_Add->click();
    // List is indexed from 1, so Count() is the index of the last orbit, the place of the longest
    // period.
    EXPECT_DOUBLE_EQ(r.scene().List[r.scene().List.Count()].T, 13.37);
}

// An input outside the range brings one message and is then replaced by the nearer limit in the
// box, on the bar and in what Add stores. The limits depend on both window and quantity: the
// semiaxis runs from 0.55 to 8.0 in CPsim, but from 0.533 to 5.634 in CPseq.
TEST(PeriodlawListPanel, RangeMessagesClampTheInput) {
    struct Case {
        Window w;
        InputQuantity q;
        const char* typed;
        const char* message;
        const char* title;
        int bar;
        const char* text;
    };
    const Case cases[] = {
        {Window::CPsim, InputVelocity, "1.4", "Admissible values are between 0.35 and 1.35",
         "Initial Velocity", 27000, "1.35"},
        {Window::CPsim, InputSemiaxis, "9", "Admissible values are between 0.55 and 8.0",
         "Semimajor Axis", 24000, "8.0"},
        {Window::CPsim, InputPeriod, "0.3", "Admissible values are between 0.4 and 20.0",
         "Period of Revolution", 400, "0.4"},
        // The sequential window's bar gives the velocity in every quantity.
        {Window::CPseq, InputSemiaxis, "6", "Admissible values are between 0.533 and 5.634",
         "Semimajor Axis", 27000, "5.634"},
        {Window::CPseq, InputPeriod, "14", "Admissible values are between 0.390 and 13.37",
         "Period of Revolution", 27000, "13.37"},
        {Window::CPseq, InputSemiaxis, "0.5", "Admissible values are between 0.533 and 5.634",
         "Semimajor Axis", 7000, "0.533"},
        {Window::CPseq, InputVelocity, "0.2", "Admissible values are between 0.35 and 1.35",
         "Initial Velocity", 7000, "0.35"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // A fresh rig for each row starts the message count at zero and undoes the orbit added by
        // the row before.
        Rig r(c.w);
        // The quantity has to come before the typing, because choosing it rewrites the box.
        r.list->ChooseQuantity(c.q);
        r.Enter(c.typed);
        ASSERT_EQ(r.shown().size(), 1u);
        EXPECT_EQ(r.shown()[0].prompt, c.message);
        EXPECT_EQ(r.shown()[0].title, c.title);
        // A clamped input puts the bar at its very end: 0.5 becomes 0.533 with the bar at 7000,
        // whereas 0.533 typed directly puts it at 7038.
        EXPECT_EQ(r.panel().First->Scroll->Value(), c.bar);
        EXPECT_EQ(r.panel().First->Text->Text(), c.text);
        // The clamped value is the one an Add stores.
        r.panel().Command_Add_Click();
        const OrbitList& list = r.scene().List;
        bool stored = false;
        // Add sorts the orbit into its place, so the whole list is searched. KeyOf picks the
        // number to compare by the chosen quantity.
        for (const Orbit& o : list.Orbits)
            stored = stored || std::abs(KeyOf(o, c.q) - tk::Val(c.text)) < 1e-9;
        EXPECT_TRUE(stored);
    }
}

// Text without a number is no range error: no message appears, the last good value returns to the
// box, and that value stays the input for Add.
TEST(PeriodlawListPanel, AnUnreadableBoxGetsTheValueBack) {
    Rig r(Window::CPsim);
    OrbitListPanel& p = r.panel();
    r.Enter("1.3");
    for (const char* typed : {"", "."}) {
        SCOPED_TRACE(typed);
        r.Enter(typed);
        EXPECT_EQ(p.First->Text->Text(), "1.3");
    }
    // A paste that is no number.
    p.First->Text->SetText("abc");
    // Setting the text does not end the edit, so the box has to be left before it is checked.
    p.First->Text->LostFocus();
    EXPECT_EQ(p.First->Text->Text(), "1.3");
    EXPECT_TRUE(r.shown().empty());
    p.Command_Add_Click();
    // 1.3 belongs between the starting velocities 1.266 and 1.323, which makes it the third orbit.
    EXPECT_DOUBLE_EQ(r.scene().List[3].v, 1.3);
}

// Add stores the input as typed and then disables itself until the input changes. Each new orbit
// is inserted by size, not appended.
TEST(PeriodlawListPanel, AddStoresOncePerChangeInOrder) {
    Rig r(Window::CPsim);
    OrbitListPanel& p = r.panel();
    r.Enter("1.23456");
    EXPECT_EQ(p.First->Text->Text(), "1.23456");
    p.Command_Add->click();
    EXPECT_FALSE(p.Command_Add->isEnabled());
    // The bar shows the stored value on its grid; a second Add stores nothing.
    EXPECT_EQ(p.First->Scroll->Value(), 24691);
    // The handler is called directly, since a click on a disabled button does nothing. This shows
    // that the handler itself refuses a repeat, as the count of four rows confirms.
    p.Command_Add_Click();
    const std::vector<std::string> lines = r.Lines();
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[1], "1.235        2.101        3.046");
    // The bar rounds 24691.2 to 24691, which reads back as 1.23455; the stored velocity must still
    // be the 1.23456 that was typed.
    EXPECT_DOUBLE_EQ(r.scene().List[2].v, 1.23456);
    // A new input enables Add again; the orbit goes to its place.
    r.Enter("1.2");
    EXPECT_TRUE(p.Command_Add->isEnabled());
    p.Command_Add->click();
    EXPECT_EQ(r.scene().List.Count(), 5);
    // 1.2 falls between 1.170 and 1.23456, so the orbit added earlier moves from index 2 to index
    // 3.
    EXPECT_DOUBLE_EQ(r.scene().List[2].v, 1.2);
    EXPECT_DOUBLE_EQ(r.scene().List[3].v, 1.23456);
}

// The list may shrink to one orbit but never to none through Remove. A removal also drops the
// selection, so each one needs a new choice of row.
TEST(PeriodlawListPanel, RemoveNeedsASelectionAndKeepsTheLastOrbit) {
    Rig r(Window::CPsim);
    OrbitListPanel& p = r.panel();
    // Called directly because the button is disabled without a selection; the handler must leave
    // the list alone as well.
    p.Command_Remove_Click();  // no line selected
    EXPECT_EQ(r.scene().List.Count(), 3);
    // Taking row 0 each time removes the slowest orbit, so 1.323 is the one that remains after two
    // rounds.
    for (int left = 3; left > 1; --left) {
        p.List1->SetListIndex(0);
        EXPECT_TRUE(p.Command_Remove->isEnabled());
        p.Command_Remove->click();
        EXPECT_FALSE(p.Command_Remove->isEnabled());
        EXPECT_EQ(r.scene().List.Count(), left - 1);
        EXPECT_EQ(p.List1->ListCount(), left - 1);
    }
    p.List1->SetListIndex(0);
    p.Command_Remove_Click();
    EXPECT_EQ(r.Lines(), (std::vector<std::string>{"1.323        4.000        8.000"}));
    // The scene's bodies must keep step with the list, one for each orbit.
    EXPECT_EQ(r.scene().Bodies.size(), 1u);
    // Default brings the three back; Ok draws them and closes the panel.
    p.Command_Default->click();
    EXPECT_EQ(r.Lines().size(), 3u);
    p.Command_Ok->click();
    Settle();
    EXPECT_FALSE(p.isVisible());
    EXPECT_EQ(r.list->Command_Go->text().toStdString(), "&Start");
}

// Opening the panel during a run stops it, and Go then both closes the panel and runs on without
// Ok. The button's caption tells the states apart: Go after an interrupted run, Pause while
// running, Start after a fresh set-up.
TEST(PeriodlawListPanel, ChangeOrbitsStopsARunAndGoClosesThePanel) {
    Rig r(Window::CPseq);
    OrbitListWindow& w = *r.list;
    // The rig has already opened the panel, so it is closed first to begin the run from the plain
    // window.
    r.panel().Command_Ok->click();
    w.Command_Go->click();
    EXPECT_TRUE(w.IsRunning());
    w.AdvanceTick();
    w.Mnu_Change_Click();
    EXPECT_FALSE(w.IsRunning());
    EXPECT_TRUE(r.panel().isVisible());
    EXPECT_EQ(w.Command_Go->text().toStdString(), "&Go");
    w.Command_Go->click();
    EXPECT_FALSE(r.panel().isVisible());
    EXPECT_TRUE(w.IsRunning());
    EXPECT_EQ(w.Command_Go->text().toStdString(), "&Pause");
    EXPECT_EQ(w.Command_Restart->text().toStdString(), "&Next");
}

// An example replaces the list instead of adding to it: four orbits and then six, not ten. The
// panel is closed meanwhile, yet its rows must follow. Period 3 gives a = 3^(2/3) = 2.080 and v =
// 1.233.
TEST(PeriodlawListPanel, ExamplesReplaceTheList) {
    Rig r(Window::CPsim);
    r.panel().Command_Ok->click();
    r.list->Mnu_Multiple->trigger();
    EXPECT_EQ(r.Lines().size(), 4u);
    EXPECT_EQ(r.Lines()[1], "1.233        2.080        3.000");
    r.list->Mnu_Long->trigger();
    EXPECT_EQ(r.scene().List.Count(), 6);
    // Row 5 of the list box is orbit 6 of the scene, because rows count from 0 and orbits from 1.
    EXPECT_EQ(r.Lines()[5], "1.345        5.241        12.000");
}

}  // namespace
}  // namespace periodlaw

namespace periodlaw {
namespace {

// With a = 3 and e = 0 the period is 3^1.5 = 5.196, the starting distance 3 (1 - 0) = 3.000 and
// the velocity 1 / sqrt(3) = 0.577. The box, the readouts and the stored input must agree before
// anything has been typed.
TEST(PeriodlawArbitraryPanel, BoxAndReadoutsAgreeWithTheInputAtTheStart) {
    for (Window w : {Window::ARseq, Window::ARsim}) {
        SCOPED_TRACE(int(w));
        Rig r(w);
        OrbitListPanel& p = r.panel();
        EXPECT_EQ(p.First->Text->Text(), "3.0");
        EXPECT_EQ(p.Eccs->Text->Text(), "0.0");
        EXPECT_EQ(p.Label_Up1->Caption(), "5.196");
        EXPECT_EQ(p.Label_Left1->Caption(), "3.000");
        EXPECT_EQ(p.Label_Right1->Caption(), "0.577");
        // An Add straight away stores what the box shows.
        p.Command_Add->click();
        bool found = false;
        // Compared exactly, since the 3 in the box is stored without passing through a rounded
        // readout.
        for (const Orbit& o : r.scene().List.Orbits) found = found || o.a == 3;
        EXPECT_TRUE(found);
    }
}

// The eccentricity has a box and a bar of its own beside the input quantity and shares the same
// pattern: check on leaving, one message, clamp to the limit. Its bar has 10000 steps per unit, so
// 0.8 stands at 8000.
TEST(PeriodlawArbitraryPanel, EccentricityAndPeriodInputs) {
    Rig r(Window::ARsim);
    OrbitListPanel& p = r.panel();
    // Enter serves the input quantity's box only, so typing and leaving are written out for this
    // one.
    Rig::Type(p.Eccs->Text, "0.85");
    p.Eccs->Text->LostFocus();
    Settle();
    ASSERT_EQ(r.shown().size(), 1u);
    EXPECT_EQ(r.shown()[0].prompt, "Admissible values are between 0.0 and 0.80");
    EXPECT_EQ(r.shown()[0].title, "Eccentricity:");
    EXPECT_EQ(p.Eccs->Scroll->Value(), 8000);
    EXPECT_EQ(p.Eccs->Text->Text(), "0.8");
    EXPECT_DOUBLE_EQ(p.Input.e, 0.8);
    EXPECT_EQ(p.Label_Left1->Caption(), "0.600");  // r0 = 3 (1 - 0.8)
    // The period mode shows the semimajor axis above.
    r.list->ChooseQuantity(InputPeriod);
    EXPECT_EQ(p.Label_Up->Caption(), "Semimajor Axis:");
    r.Enter("8");
    // 8^(2/3) = 4, whatever the eccentricity; the 0.8 set above is still in force and appears in
    // the new row.
    EXPECT_EQ(p.Label_Up1->Caption(), "4.000");
    p.Command_Add->click();
    EXPECT_EQ(r.Lines().back(), "4.000        0.800        8.000");
    // Form_ARseq: an empty eccentricity box means 0.
    Rig seq(Window::ARseq);
    Rig::Type(seq.panel().Eccs->Text, "0.5");
    // The box is filled first so that emptying it is a real change from 0.5.
    Rig::Type(seq.panel().Eccs->Text, "");
    seq.panel().Eccs->Text->LostFocus();
    EXPECT_EQ(seq.panel().Eccs->Text->Text(), "0.0");
    // This differs from the input quantity's box, where an empty text brings the previous value
    // back.
    EXPECT_EQ(seq.panel().Input.e, 0);
}

// Two paths are covered for a negative eccentricity. A paste is rejected at the box, which keeps
// its 0.0 and causes no message; a text set directly does get in and is then clamped to 0 with a
// message on leaving.
TEST(PeriodlawArbitraryPanel, TheEccentricityStaysWithinItsRange) {
    for (Window w : {Window::ARseq, Window::ARsim}) {
        SCOPED_TRACE(int(w));
        Rig r(w);
        OrbitListPanel& p = r.panel();
        // A pasted minus gets no further than a typed one.
        for (const char* pasted : {"-1", "-0.5"}) {
            Rig::Paste(p.Eccs->Text, pasted);
            EXPECT_EQ(p.Eccs->Text->Text(), "0.0");
        }
        p.Eccs->Text->LostFocus();
        Settle();
        EXPECT_TRUE(r.shown().empty());
        EXPECT_EQ(p.Input.e, 0);
        // A negative value that reaches the box is refused as one above 0.8 is.
        p.Eccs->Text->SetText("0.5");
        // Setting the text from code gets past the check that stops a paste, so the range check on
        // leaving is what has to catch it.
        p.Eccs->Text->SetText("-0.5");
        p.Eccs->Text->LostFocus();
        Settle();
        ASSERT_EQ(r.shown().size(), 1u);
        EXPECT_EQ(r.shown()[0].prompt, "Admissible values are between 0.0 and 0.80");
        EXPECT_EQ(r.shown()[0].title, "Eccentricity:");
        EXPECT_EQ(p.Eccs->Scroll->Value(), 0);
        EXPECT_EQ(p.Eccs->Text->Text(), "0.0");
        EXPECT_EQ(p.Input.e, 0);
    }
}

// A click on Add or Ok while a box still holds an inadmissible value must bring the range message
// and then not carry out the command. Otherwise Add would store, or Ok would set up, an orbit the
// user has not seen in its corrected form.
TEST(PeriodlawListPanel, AddAndOkCheckTheBoxBeingEditedFirst) {
    struct Case {
        Window w;
        bool eccentricity;  // the eccentricity box, else the input quantity's
        const char *typed, *command, *message;
    };
    const Case cases[] = {
        {Window::CPsim, false, "1.4", "Add", "Admissible values are between 0.35 and 1.35"},
        {Window::CPseq, false, "0.2", "Ok", "Admissible values are between 0.35 and 1.35"},
        {Window::ARseq, true, "0.9", "Add", "Admissible values are between 0.0 and 0.80"},
        {Window::ARsim, true, "0.9", "Ok", "Admissible values are between 0.0 and 0.80"},
        {Window::ARsim, false, "9", "Add", "Admissible values are between 0.55 and 8.0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.command) + " " + c.typed);
        Rig r(c.w);
        OrbitListPanel& p = r.panel();
        tk::TextBox* box = c.eccentricity ? p.Eccs->Text : p.First->Text;
        // A copy of the rows from before the click, to prove afterwards that nothing was stored.
        const std::vector<std::string> lines = r.Lines();
        // Focus makes this the box being edited. Unlike Enter, the test never calls LostFocus, so
        // the click has to bring on the check.
        box->SetFocus();
        Rig::Type(box, c.typed);
        (std::string(c.command) == "Add" ? p.Command_Add : p.Command_Ok)->click();
        ASSERT_EQ(r.shown().size(), 1u);
        EXPECT_EQ(r.shown()[0].prompt, c.message);
        EXPECT_EQ(r.Lines(), lines);
        EXPECT_TRUE(p.isVisible());
        // Events still waiting after the click, such as a change of focus, must not repeat the
        // message for the same input.
        Settle();
        EXPECT_EQ(r.shown().size(), 1u);
    }
}

// The start-up argument selects both the window and its example: 1 and 4 lead to CPsim, while 2, 3
// and 5 lead to ARsim. The orbits are recognised by their periods.
TEST(PeriodlawArbitraryPanel, CommandLineChoosesTheExample) {
    struct Case {
        const char* argument;
        Window window;
        std::vector<double> periods;
    };
    const Case cases[] = {
        {"2", Window::ARsim, {1, 1, 1}},
        {"3", Window::ARsim, {2, 4, 8}},
        {"5", Window::ARsim, {1, 2, 4, 8}},
        {"1", Window::CPsim, {2, 3, 4, 6}},
        {"4", Window::CPsim, {5, 6, 7, 8, 10, 12}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.argument);
        // Uses the base rig directly, because Rig passes an empty argument and opens the window
        // itself; here the start-up has to do that.
        testsupport::WindowRig<PERIODLAW_GLB, FormM> r(560, 820, c.argument, '.');
        OrbitListWindow& w = r.form->ListWindow(c.window);
        EXPECT_TRUE(w.isVisible());
        const OrbitList& list = w.Run()->List;
        // Fatal on a mismatch, so the loop below never reads past the expected periods.
        ASSERT_EQ(list.Count(), int(c.periods.size()));
        for (int i = 0; i < list.Count(); ++i) EXPECT_NEAR(list[i + 1].T, c.periods[i], 1e-12);
        EXPECT_EQ(w.Panel()->List1->ListCount(), list.Count());
    }
}

// Choosing the sequential option leaves the scene as it is; Ok performs the set-up that reads it.
// Changing the scene at the click would alter the mode of a picture already laid out.
TEST(PeriodlawArbitraryPanel, LaunchOptionTakesEffectAtTheNextSetUp) {
    Rig r(Window::ARsim);
    OrbitListPanel& p = r.panel();
    p.Option_Seq->click();
    EXPECT_TRUE(r.scene().Simultaneous);
    p.Command_Ok->click();
    EXPECT_FALSE(r.scene().Simultaneous);
    EXPECT_EQ(r.scene().N, 2000);  // period 1: CInt(2000 / 1)
    // An example chosen from the menu refills the list and leaves the window ready for a new
    // start.
    r.list->Mnu_Ex_Circular->trigger();
    EXPECT_EQ(r.Lines().size(), 3u);
    EXPECT_EQ(r.list->Command_Go->text().toStdString(), "&Start");
}

}  // namespace
}  // namespace periodlaw
