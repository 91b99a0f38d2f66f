// The initial-configuration window driven as a user drives it: its opening,
// the fields' checks, the list commands, OK and Close.
#include <gtest/gtest.h>

#include "multiorb/InputRules.h"
#include "tests/multiorb/input_support.h"

namespace multiorb {
namespace {

using testing::ProgramRig;
using testing::Settle;

std::vector<std::string> Lines(const Form_Input& f) {
    std::vector<std::string> out;
    for (int i = 0; i < f.List1->ListCount(); ++i) out.push_back(f.List1->List(i));
    return out;
}

// A planet typed into the fields, each left as the user leaves it.
void TypePlanet(Form_Input& f, double mass, double distance, double position, double ratio) {
    const std::pair<InputRow, double> fields[] = {
        {RowMass, mass}, {RowDistance, distance}, {RowPosition, position}, {RowRadius, ratio}};
    for (const auto& [row, v] : fields) {
        f.Box(row)->SetText(tk::Format(v, "0.0####"));
        f.Text_LostFocus(row);
    }
}

TEST(InputWindow, OpensOnTheSystemFromTheView) {
    ProgramRig rig;
    ASSERT_EQ(rig.ShownViews(), std::vector<FrameWindow>{FrameWindow::Helio});
    Form_Input& f = rig.OpenInput();
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(f.Caption(), "Multiorb -- Initial Configuration");
    EXPECT_TRUE(rig.ShownViews().empty());
    EXPECT_EQ(Lines(f), (std::vector<std::string>{
                            "0.006     2.000      000.0      1.150      -090.0",
                            "0.005     1.850      000.0      0.800      -090.0",
                            "0.002     1.850      060.0      0.750      -090.0"}));
    // The fields hold planet 3, with all their digits, and its orbit.
    EXPECT_EQ(f.Text_Mass->Text(), "0.0022");
    EXPECT_EQ(f.Text_Distance->Text(), "1.85");
    EXPECT_EQ(f.Text_Position->Text(), "60.0");
    EXPECT_EQ(f.Text_Velocity->Text(), "0.75");
    EXPECT_EQ(f.Text_Angle->Text(), "-90.0");
    EXPECT_EQ(f.Text_Radius->Text(), "0.1");
    EXPECT_EQ(f.Text_SunRadius->Text(), "0.03");
    EXPECT_EQ(f.Scroll_Distance->Value(), 3700);
    EXPECT_EQ(f.Scroll_Velocity->Value(), 7500);
    EXPECT_EQ(f.Label_Major->Caption(), "1.287");
    EXPECT_EQ(f.Label_Apogee->Caption(), "1.850");
    EXPECT_EQ(f.Label_Perigee->Caption(), "0.724");
    EXPECT_EQ(f.Label_Period->Caption(), "1.460");
    EXPECT_TRUE(f.Check_Helio->Value() && !f.Check_Center->Value() && !f.Check_Geo->Value());
    EXPECT_FALSE(f.Command_MoveUp->isEnabled());
    // The preview shows the star and the title strip.
    EXPECT_NE(f.Picture_Helio->Point(f.Preview.OriginX, f.Preview.OriginY), rig.M.BackgroundColor);
}

TEST(InputWindow, FieldChecksOnLeaving) {
    ProgramRig rig;
    Form_Input& f = rig.OpenInput();
    const struct {
        InputRow row;
        const char* typed;
        const char* title;  // "": no message
        double value;
        const char* text;
        int bar;
    } cases[] = {
        {RowDistance, "50", "Distance", 10, "10.0", 20000},
        {RowDistance, "30", "", 30, "30.0", 20000},
        {RowDistance, "0.1", "Distance", 0.2, "0.2", 400},
        {RowVelocity, "5", "Initial Velocity:", 3, "3.0", 13000},
        {RowVelocity, "2.5", "", 2.5, "2.5", 13000},
        {RowPosition, "200", "", -160, "-160.0", -16000},
        {RowPosition, "540", "", 180, "180.0", 18000},
        {RowPosition, "-540", "", -180, "-180.0", -18000},
        {RowDirection, "-190.5", "", 169.5, "169.5", 16950},
        {RowMass, "2", "Mass Ratio", 1, "1.0", 10000},
        {RowMass, "0.0123456", "", 0.0123456, "0.0123456", 123},
        {RowRadius, "0.01", "Radius of the planet", 0.05, "0.05", 500},
        {RowRadius, "3", "Radius of the planet", 1, "1.0", 5000},
        {RowSunRadius, "0.2", "Radius of the star", 0.05, "0.05", 5000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        rig.boxes.clear();
        // The distance's bar at its minimum already: a refused 0.1 still
        // becomes 0.2.
        if (c.row == RowDistance && c.value == 0.2) f.Scroll_Distance->SetValue(400);
        f.Box(c.row)->SetText(c.typed);
        const bool warned = f.Text_LostFocus(c.row);
        EXPECT_EQ(warned, *c.title != 0);
        EXPECT_EQ(rig.LastTitle(), c.title);
        EXPECT_DOUBLE_EQ(f.Value(c.row), c.value);
        EXPECT_EQ(f.Box(c.row)->Text(), c.text);
        EXPECT_EQ(f.Bar(c.row)->Value(), c.bar);
    }
    // Empty angle fields, or a lone minus, get their last value back.
    f.Text_Position->SetText("-");
    EXPECT_FALSE(f.Text_LostFocus(RowPosition));
    EXPECT_EQ(f.Text_Position->Text(), "-180.0");
    EXPECT_EQ(rig.M.InputPosition, -180);
    // A lone decimal sign leaves the value.
    f.Text_Mass->SetText(".");
    EXPECT_DOUBLE_EQ(rig.M.InputMass, 0.0123456);
}

TEST(InputWindow, KeyFilters) {
    ProgramRig rig;
    Form_Input& f = rig.OpenInput();
    auto key = [&](InputRow row, const std::string& text, int caret, char k) {
        f.Box(row)->SetText(text);
        f.Box(row)->setCursorPosition(caret);
        int code = k;
        f.Text_KeyPress(row, code);
        return code != 0;
    };
    EXPECT_TRUE(key(RowDistance, "1", 1, '5'));
    EXPECT_FALSE(key(RowDistance, "1", 0, '-'));
    EXPECT_FALSE(key(RowDistance, "1.5", 3, '.'));
    EXPECT_TRUE(key(RowDistance, "15", 1, '.'));
    EXPECT_FALSE(key(RowDistance, "15", 1, 'e'));
    EXPECT_TRUE(key(RowPosition, "15", 0, '-'));
    EXPECT_FALSE(key(RowPosition, "-15", 0, '-'));
    EXPECT_FALSE(key(RowPosition, "-15", 0, '1'));
    EXPECT_TRUE(key(RowPosition, "-15", 1, '1'));
    EXPECT_TRUE(key(RowMass, "1", 1, 8));  // Backspace
    // A key that replaces a selection is judged on the text it leaves.
    f.Text_Position->SetText("-90.0");
    f.Text_Position->selectAll();
    int minus = '-';
    f.Text_KeyPress(RowPosition, minus);
    EXPECT_EQ(minus, '-');
    f.Text_Mass->SetText("1.5");
    f.Text_Mass->setSelection(1, 2);
    int sign = '.';
    f.Text_KeyPress(RowMass, sign);
    EXPECT_EQ(sign, '.');
}

TEST(InputWindow, AddRefusesANearDuplicate) {
    ProgramRig rig;
    Form_Input& f = rig.OpenInput();
    TypePlanet(f, 0.001, 1.8505, 60.5, 0.2);
    ASSERT_TRUE(f.Command_Add->isEnabled());
    rig.boxes.clear();
    f.Command_Add_Click();
    EXPECT_EQ(rig.LastTitle(), "Add Planet");
    EXPECT_EQ(rig.M.PlanetCount, 3);
    EXPECT_FALSE(f.Command_Add->isEnabled());

    TypePlanet(f, 0.001, 3, 120, 0.2);
    EXPECT_TRUE(f.Command_Add->isEnabled());
    rig.M.ZoomLevel = 2;
    f.Command_Add_Click();
    EXPECT_EQ(rig.M.PlanetCount, 4);
    EXPECT_EQ(f.List1->List(3), "0.001     3.000      120.0      0.750      -090.0");
    EXPECT_EQ(rig.M.ZoomLevel, 0);
    EXPECT_FALSE(f.Command_Add->isEnabled());
    EXPECT_DOUBLE_EQ(rig.M.BodyRadius[4], 0.2 * 0.03);
}

TEST(InputWindow, RemoveMoveUpClear) {
    ProgramRig rig;
    Form_Input& f = rig.OpenInput();
    TypePlanet(f, 0.001, 3, 120, 0.2);
    f.Command_Add_Click();  // A, B, C and D at 2, 1.85, 1.85, 3 AU

    // Remove with no line selected does nothing.
    f.List1->setCurrentRow(-1);
    f.Command_Remove_Click();
    EXPECT_EQ(rig.M.PlanetCount, 4);

    // Move Up of A, B, C, D with C selected gives C, D, A, B.
    const std::vector<std::string> before = Lines(f);
    f.List1->SetListIndex(2);
    EXPECT_TRUE(f.Command_MoveUp->isEnabled());
    const long ticks = rig.M.TicksPerMonth;
    f.Command_MoveUp_Click();
    EXPECT_EQ(Lines(f), (std::vector<std::string>{before[2], before[3], before[0], before[1]}));
    EXPECT_EQ(f.List1->ListIndex(), 0);
    EXPECT_FALSE(f.Command_MoveUp->isEnabled());
    // OK after Move Up keeps the year and step counts of the old planet 1.
    const double period = rig.M.PairPeriod;
    f.Command_Ok_Click();
    EXPECT_EQ(rig.M.PairPeriod, period);
    EXPECT_EQ(rig.M.TicksPerMonth, ticks);
    EXPECT_EQ(rig.ShownViews(), std::vector<FrameWindow>{FrameWindow::Helio});

    // Remove the selected line; the planets after it move up.
    rig.OpenInput();
    const std::vector<std::string> four = Lines(f);
    f.List1->SetListIndex(1);
    f.Command_Remove_Click();
    EXPECT_EQ(Lines(f), (std::vector<std::string>{four[0], four[2], four[3]}));
    EXPECT_FALSE(f.Command_Remove->isEnabled());

    // Clear, then OK refuses; Close loads the default system.
    f.Command_Clear_Click();
    EXPECT_EQ(f.List1->ListCount(), 0);
    rig.boxes.clear();
    f.Command_Ok_Click();
    EXPECT_EQ(rig.LastTitle(), "Initial Conditions");
    EXPECT_TRUE(f.isVisible());
    f.Mnu_Close_Click();
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(rig.M.PlanetCount, 3);
    EXPECT_EQ(rig.M.PlanetDistance[1], 2);
}

TEST(InputWindow, FramesChosenForOk) {
    ProgramRig rig;
    Form_Input& f = rig.OpenInput();
    // Three frames are refused.
    f.Check_Center->SetValue(1);
    f.Check_Geo->SetValue(1);
    EXPECT_EQ(rig.M.FrameCode, 9);
    f.Command_Ok_Click();
    EXPECT_EQ(rig.LastTitle(), "Frames of Reference");
    EXPECT_TRUE(f.isVisible());
    // Helio and geo: that view opens.
    f.Check_Center->SetValue(0);
    f.Command_Ok_Click();
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(rig.M.FrameCode, 6);
    EXPECT_EQ(rig.ShownViews(), std::vector<FrameWindow>{FrameWindow::HelGeo});
    // Opened from there, the checks show those frames; none ticked on Close
    // leaves the view that was shown.
    rig.OpenInput();
    EXPECT_TRUE(f.Check_Helio->Value() && f.Check_Geo->Value() && !f.Check_Center->Value());
    f.Check_Helio->SetValue(0);
    f.Check_Geo->SetValue(0);
    f.Mnu_Close_Click();
    EXPECT_EQ(rig.M.FrameCode, 6);
    EXPECT_EQ(rig.ShownViews(), std::vector<FrameWindow>{FrameWindow::HelGeo});
}

TEST(InputWindow, StarRadiusKeepsTheRatiosOnce) {
    ProgramRig rig;
    Form_Input& f = rig.OpenInput();
    f.Text_SunRadius->SetText("0.02");
    EXPECT_FALSE(f.Text_LostFocus(RowSunRadius));
    TypePlanet(f, 0.001, 3, 120, 0.2);
    f.Command_Add_Click();
    // A refused OK (three frames) scales the radii, and the next OK does
    // not scale them again.
    f.Check_Center->SetValue(1);
    f.Check_Geo->SetValue(1);
    f.Command_Ok_Click();
    f.Check_Center->SetValue(0);
    f.Check_Geo->SetValue(0);
    f.Command_Ok_Click();
    EXPECT_FALSE(f.isVisible());
    EXPECT_DOUBLE_EQ(rig.M.StarRadius, 0.02);
    EXPECT_DOUBLE_EQ(rig.M.BodyRadius[0], 0.02);
    EXPECT_DOUBLE_EQ(rig.M.BodyRadius[1], 0.35 * 0.02);
    EXPECT_DOUBLE_EQ(rig.M.BodyRadius[4], 0.2 * 0.02);  // added after the change: once
}

TEST(InputWindow, RadiiQuestion) {
    ProgramRig rig;
    Form_Input& f = rig.OpenInput();
    TypePlanet(f, 0.09, 3, 120, 0.05);  // least ratio 0.7 x 0.3 = 0.21
    f.Command_Add_Click();
    rig.boxes.clear();
    rig.boxes.PushButton(tk::vbYes);
    f.Command_Ok_Click();
    ASSERT_FALSE(rig.boxes.shown().empty());
    EXPECT_EQ(rig.boxes.shown()[0].title, "Radii of the planets");
    EXPECT_DOUBLE_EQ(rig.M.BodyRadius[4], 0.7 * 0.03 * 0.3);
    EXPECT_DOUBLE_EQ(rig.M.InputRadiusRatio, 0.7 * 0.3);
    EXPECT_EQ(f.Text_Radius->Text(), "0.21");
}

TEST(InputWindow, DoubleClickLoadsThePlanet) {
    ProgramRig rig;
    Form_Input& f = rig.OpenInput();
    f.List1->SetListIndex(0);
    f.List1_DblClick();
    EXPECT_EQ(rig.M.InputMass, 0.006);
    EXPECT_EQ(rig.M.InputDistance, 2);
    EXPECT_EQ(rig.M.InputVelocity, 1.15);
    EXPECT_DOUBLE_EQ(rig.M.InputRadiusRatio, 0.35);
    EXPECT_EQ(f.Text_Velocity->Text(), "1.15");
    EXPECT_EQ(f.Text_Radius->Text(), "0.35");
    EXPECT_EQ(f.Scroll_Velocity->Value(), 11500);
    EXPECT_EQ(f.Label_Apogee->Caption(), tk::Format(UnperturbedOrbitOf(1.15, 2, -90).apogee, "#0.000"));
}

TEST(InputWindow, AddAndOkCheckTheBoxBeingEditedFirst) {
    for (const bool add : {true, false}) {
        SCOPED_TRACE(add ? "Add" : "Ok");
        ProgramRig rig;
        Form_Input& f = rig.OpenInput();
        const std::vector<std::string> lines = Lines(f);
        f.Text_Distance->SetFocus();
        f.Text_Distance->SetText("50");
        f.Command_Add->setEnabled(true);
        (add ? f.Command_Add : f.Command_Ok)->click();
        ASSERT_EQ(rig.boxes.shown().size(), 1u);
        EXPECT_EQ(rig.boxes.shown()[0].prompt,
                  "Admissible values of distance are between 0.2 and 40 astronomical units.");
        EXPECT_EQ(Lines(f), lines);
        EXPECT_TRUE(f.isVisible());
    }
}

}  // namespace
}  // namespace multiorb
