// thrustlab's maneuver list in the settings panel: Add and Insert by time,
// manual entries, the duplicate-time message, Remove, Clear, Default, the
// time box's range and the Add caption, and the rows in SI units.
#include <gtest/gtest.h>

#include "tests/thrustlab/thrustlab_support.h"

namespace {

using namespace thrustlab;
using thrustlab::testing::Started;

// The dialogs member comes before s, so it is constructed first and destroyed last, and s lives
// entirely within its lifetime. Each test gets its own run, starting with the four default
// maneuvers at steps 180, 2880, 5400 and 8100.
struct ListTest : ::testing::Test {
    tk::ScopedDialogs dialogs;
    Started s;
    // Fills both boxes as a user would and clicks Add. It does not call Text_Time_LostFocus, whose
    // range check has its own test below.
    void Add(const std::string& time, const std::string& velocity = "0.05") {
        s.win.timeBox = time;
        s.win.velocityBox = velocity;
        s.run.Command_Add_Click();
    }
};

TEST_F(ListTest, AddKeepsTimedEntriesInOrder) {
    struct Case {
        const char* time;
        std::vector<long> steps;
        int row;
    };
    // Times are in periods of 1800 steps: 6 gives step 10800 and goes last, 2 gives 3600 and lands
    // in row 2 between 2880 and 5400. An empty box makes a manual entry, which follows the timed
    // ones.
    const Case cases[] = {
        {"6", {180, 2880, 5400, 8100, 10800}, 4},
        {"2", {180, 2880, 3600, 5400, 8100}, 2},
        {"0.0025", {4, 180, 2880, 5400, 8100}, 0},  // CLng(4.5) = 4
        {"", {180, 2880, 5400, 8100, ManualStep}, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.time);
        // Reloads the four default entries, so each case adds a fifth to the same list.
        s.run.Command_Default_Click();
        Add(c.time);
        EXPECT_EQ(s.Steps(), c.steps);
        EXPECT_EQ(s.win.selected, c.row);
        EXPECT_EQ(s.M.Maneuvers[c.row].Impulse, 0.05);
        EXPECT_EQ(s.win.rows.size(), 5u);
        EXPECT_TRUE(s.win.timeBox.empty());
    }
    // The list still holds the last case here, the manual entry.
    EXPECT_EQ(s.win.rows[4], "0.050     Indef.     Manual");
    s.run.Command_Default_Click();
    Add("0.0025");
    // The row shows the time of the stored step, not the typed one: 4 / 1800 = 0.0022, hence
    // 0.002.
    EXPECT_EQ(s.win.rows[0], "0.050     0.002     Forward");
}

// Rows 0 to 3 are timed, so a manual entry may be inserted from row 4 on. A selection further up
// is ignored and the entry is appended, which keeps the manual entries behind the timed ones.
TEST_F(ListTest, ManualEntryGoesToASelectedRowAfterTheLatest) {
    Add("");                 // row 4, manual
    s.win.selected = 4;
    Add("", "0.07");         // into row 4, before the other manual one
    EXPECT_EQ(s.M.Maneuvers[4].Impulse, 0.07);
    EXPECT_EQ(s.M.Maneuvers[5].Impulse, 0.05);
    s.win.selected = 1;      // not after the latest: to the end
    Add("", "0.09");
    EXPECT_EQ(s.M.Maneuvers[6].Impulse, 0.09);
}

// Times clash when they round to the same step, not when the texts match: 1.6 is step 2880, 4.5 is
// 8100, and 0.1002 rounds to 180.
TEST_F(ListTest, DuplicateTimeIsRefused) {
    for (const char* time : {"1.6", "4.5", "0.1002"}) {  // 0.1002 x 1800 = 180.36
        SCOPED_TRACE(time);
        dialogs.dialogs.clear();
        Add(time);
        // Fatal, because the checks below index the first dialog.
        ASSERT_EQ(dialogs.dialogs.shown().size(), 1u);
        EXPECT_EQ(dialogs.dialogs.shown()[0].prompt,
                  "A maneuver is already assigned for this time moment!  Choose another time.");
        EXPECT_EQ(dialogs.dialogs.shown()[0].title, "Maneuver");
        EXPECT_EQ(dialogs.dialogs.shown()[0].buttons, tk::vbInformation);
        // LastManeuver is the index of the last entry, so 3 means the four defaults are untouched.
        EXPECT_EQ(s.M.LastManeuver(), 3);
        EXPECT_EQ(s.win.timeBox, time);
    }
    // One return of the focus to the time box for each of the three refusals.
    EXPECT_EQ(s.win.timeFocus, 3);
}

// The period at height 1 is 14320.6 s, so 7160.3 s is step 900. The velocity is stored in natural
// units, 0.627 / 5.5897 = 0.1122, and the row converts both back for display.
TEST_F(ListTest, SiAddTakesSecondsAndKilometresPerSecond) {
    s.M.NaturalUnits = false;
    Add("7160.3", "0.627");  // half a period at h = 1
    EXPECT_EQ(s.M.Maneuvers[1].Step, 900);
    EXPECT_NEAR(s.M.Maneuvers[1].Impulse, 0.11217, 1e-5);
    EXPECT_EQ(s.win.rows[1], "0.627     1:59:20     Forward");
}

TEST_F(ListTest, Remove) {
    s.run.Command_Remove_Click();  // no row selected: nothing happens
    EXPECT_EQ(s.M.LastManeuver(), 3);
    s.win.selected = 1;
    s.run.Command_Remove_Click();
    const std::vector<long> left{180, 5400, 8100};
    EXPECT_EQ(s.Steps(), left);
    // The selection keeps its row number, which now holds the entry of step 5400.
    EXPECT_EQ(s.win.selected, 1);
    EXPECT_EQ(s.win.addCaption, "&Add");
    s.win.selected = 2;  // the last row: Remove is disabled after it
    // Set by hand, so the false below can only come from this click.
    s.win.removeEnabled = true;
    s.run.Command_Remove_Click();
    EXPECT_FALSE(s.win.removeEnabled);
    s.win.selected = 0;
    // The first click removes step 180 and leaves 5400 alone; the second must not empty the list.
    s.run.Command_Remove_Click();
    s.run.Command_Remove_Click();  // the single entry stays
    const std::vector<long> one{5400};
    EXPECT_EQ(s.Steps(), one);
}

TEST_F(ListTest, ClearAndDefault) {
    s.RunTo(8104);  // the manual entry appended, NextManeuver 4
    s.run.Command_Clear_Click();
    EXPECT_EQ(s.M.LastManeuver(), 0);
    // Clear keeps one entry, so an index still at 4 would point past the end of the list.
    EXPECT_EQ(s.run.NextManeuver, 0);
    EXPECT_EQ(s.win.rows.size(), 1u);
    s.run.RedrawMain();  // the next-maneuver line reads an entry that exists
    EXPECT_EQ(s.pic.text, " Next maneuver:  Velocity  0.112, Manual");
    s.run.Command_Default_Click();
    const std::vector<long> steps{180, 2880, 5400, 8100};
    EXPECT_EQ(s.Steps(), steps);
    EXPECT_TRUE(s.run.ReproduceMode);
    EXPECT_EQ(s.M.StepCount, 0);
}

// The limits are 100 periods or 400000 seconds, and 100 itself is accepted. A time of 2 is step
// 3600, before the latest at 8100, so the caption offers Insert; an empty box means a manual entry
// and Add.
TEST_F(ListTest, TimeBoxRangeAndAddCaption) {
    struct Case {
        bool natural;
        const char* text;
        const char* message;  // "" for none
        const char* caption;
    };
    const Case cases[] = {
        {true, "101", "Admissible values of time cannot exceed 100 periods of revolution.", ""},
        {false, "400001", "Admissible values of time cannot exceed 400000 seconds.", ""},
        {true, "100", "", ""},  // later than the latest: unchanged
        {true, "2", "", "&Insert"},
        {true, "", "", "&Add"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        dialogs.dialogs.clear();
        // Emptied first, so an expected "" proves that the handler did not touch the caption.
        s.win.addCaption.clear();
        s.M.NaturalUnits = c.natural;
        s.win.timeBox = c.text;
        const bool ok = s.run.Text_Time_LostFocus();
        EXPECT_EQ(ok, std::string(c.message).empty());
        if (!ok) {
            ASSERT_EQ(dialogs.dialogs.shown().size(), 1u);
            EXPECT_EQ(dialogs.dialogs.shown()[0].prompt, c.message);
            EXPECT_EQ(dialogs.dialogs.shown()[0].title, "Time of the maneuver");
            // A refused text stays in the box to be corrected.
            EXPECT_EQ(s.win.timeBox, c.text);
        }
        EXPECT_EQ(s.win.addCaption, c.caption);
    }
}

TEST_F(ListTest, ListClicksSetTheAddCaption) {
    s.win.selected = 2;
    s.run.List1_Click();
    EXPECT_EQ(s.win.addCaption, "In&sert");
    EXPECT_TRUE(s.win.removeEnabled);
    s.run.List1_DblClick();
    // A double click drops the selection; -1 stands for no row, and with none there is nothing to
    // remove or insert before.
    EXPECT_EQ(s.win.selected, -1);
    EXPECT_EQ(s.win.addCaption, "&Add");
    EXPECT_FALSE(s.win.removeEnabled);
}

}  // namespace
