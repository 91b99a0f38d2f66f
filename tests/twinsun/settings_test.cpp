// The settings panel driven as a user would: boxes, checks, options, OK and
// Cancel, on the offscreen platform with scripted message boxes.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include <cmath>
#include <memory>
#include <vector>

#include "toolkit/basic.h"
#include "toolkit/platform.h"
#include "twinsun/Form_Settings.h"
#include "twinsun/TWINSUN1.h"
#include "twinsun/TwinsunApp.h"
#include "twinsun/TwinsunExamples.h"
#include "twinsun/ViewWindow.h"

namespace twinsun {
namespace {

// Gives each test a TWINSUN1 module at its start-up defaults, an app built on that module, and the
// app's settings panel. Tests type into boxes, click options and call the panel's handlers
// directly, then compare three things: the numbers in M, the boxes and bars of the panel, and the
// messages caught by dlg. The panel writes straight into M, so a test can also set M behind the
// panel's back to reach states that typing can't. ShowPanel comes before the edits in tests that
// use OK or Cancel, because it saves the values Cancel returns to.
class SettingsTest : public ::testing::Test {
protected:
    // Also called from inside the table tests to give a row a fresh panel, so it has to work more
    // than once on the same fixture. The old app goes first because it works on M, which is then
    // overwritten. The decimal sign is set before the panel loads and writes its texts, such as
    // "0.24".
    void SetUp() override {
        tk::SetDecimalSign('.');
        app.reset();
        M = TWINSUN1{};
        M.StartUpDefaults("");
        app = std::make_unique<TwinsunApp>(M);
        S = &app->Settings();
        S->Form_Load();
        // Drops messages left by an earlier table row, so that Shown() counts from zero after each
        // SetUp.
        dlg.dialogs.clear();
    }
    // The decimal sign belongs to the toolkit, not to the fixture, so a comma set by one test
    // would otherwise carry over into the next.
    void TearDown() override { tk::SetDecimalSign('.'); }

    const std::vector<tk::ScriptedDialogs::Shown>& Shown() { return dlg.dialogs.shown(); }
    // Adds the six view flags as 0 or 1. A sum of 1 therefore proves that exactly one view is
    // chosen, which checking a single flag would not.
    int ViewsChosen() const {
        return M.HelioViewChosen + M.PlanetViewChosen + M.CenViewChosen + M.HelCenViewChosen +
               M.HelGeoViewChosen + M.GeoCenViewChosen;
    }
    bool ViewVisible(ViewKind k) { return app->View(k).isVisible(); }

    // Members are destroyed in reverse order: the app goes before the module it works on, and the
    // scripted boxes go last, so a message raised while the app closes still meets the script.
    tk::ScopedDialogs dlg;
    TWINSUN1 M;
    std::unique_ptr<TwinsunApp> app;
    // Points into app and is valid only until the next SetUp, which replaces it. Keep no panel or
    // control pointer across that call.
    Form_Settings* S = nullptr;
};

TEST_F(SettingsTest, LoadAcceptsDefaultsAndPreparesTheHeavierStarView) {
    EXPECT_TRUE(M.SettingsAccepted);
    EXPECT_EQ(M.TicksPerMonth, 136);
    EXPECT_EQ(M.SubstepsPerTick, 85);
    EXPECT_EQ(M.MonthsPerYear, 12);
    EXPECT_TRUE(M.HelioViewChosen);
    EXPECT_EQ(ViewsChosen(), 1);
    EXPECT_TRUE(M.InitialFrameLighter);
    EXPECT_FALSE(S->isVisible());
    EXPECT_TRUE(ViewVisible(ViewKind::Helio));
    EXPECT_EQ(S->Check_Helio->Value(), 1);
    EXPECT_TRUE(S->Option_Geo->Value());
    EXPECT_EQ(S->Label_Distance->Caption(), "Planet -- Star Distance:");
    EXPECT_EQ(S->Label_Units->Caption(), "(in units of the planet's circ. vel.)");
    EXPECT_EQ(S->Text_Distance->Text(), "0.24");
    // The distance bar counts thousandths: 0.24 * 1000 = 240.
    EXPECT_EQ(S->Scroll_Distance->Value(), 240);
    EXPECT_EQ(S->Text_Velpl->Text(), "1.0");
    EXPECT_TRUE(Shown().empty());

    // Shown again and accepted with OK: the same start.
    S->ShowPanel();
    EXPECT_TRUE(S->isVisible());
    S->Command_Ok_Click();
    EXPECT_EQ(M.TicksPerMonth, 136);
    EXPECT_EQ(M.SubstepsPerTick, 85);
    EXPECT_FALSE(S->isVisible());
    EXPECT_TRUE(ViewVisible(ViewKind::Helio));
}

// Each box's check when it loses the focus.
TEST_F(SettingsTest, LostFocusChecksWarnAndCorrect) {
    // One row types a text into one box, runs that box's check and lists what must follow. Boxes,
    // bars and checks are held as pointers to members, not as plain pointers, because every row
    // gets a new panel and addresses taken from the old one would dangle.
    struct Case {
        const char* name;
        tk::TextBox* Form_Settings::*box;
        tk::ScrollBar* Form_Settings::*bar;
        // Returns true when the check showed a warning, false when it accepted the text or put it
        // right silently.
        bool (Form_Settings::*check)();
        double TWINSUN1::*param;
        const char* typed;
        const char* message;  // nullptr: no warning
        const char* title;
        // The value M must hold after the check: the nearest limit for a number out of range, the
        // starting value for a text that is no number.
        double value;
        int barValue;  // -1: not looked at
        const char* text;
    };
    // Scales differ from bar to bar. Mass and stars' velocity count 10000 to the unit (1.3 gives
    // 13000), distance 1000 (0.05 gives 50), both radii 100000 (0.005 gives 500). The planet's
    // velocity bar ends at 15000, so 3 and 10 both leave it there while M and the box keep the
    // full value. An angle of 200 is wrapped to 200 - 360 = -160 without a message. A distance
    // above 10 is corrected in M and in the box, but the bar stays at 240, the place of the
    // starting 0.24.
    const Case cases[] = {
        {"mass high", &Form_Settings::Text_Mass, &Form_Settings::Scroll_Mass,
         &Form_Settings::Text_Mass_LostFocus, &TWINSUN1::MassRatio, "1.5",
         "Admissible values are between 0 and 1 (in the latter case the mass of the planet "
         "equals the mass of the star).",
         "Mass of the Planet", 1, 10000, "1.0"},
        {"mass empty", &Form_Settings::Text_Mass, &Form_Settings::Scroll_Mass,
         &Form_Settings::Text_Mass_LostFocus, &TWINSUN1::MassRatio, "", nullptr, "", 0.5, -1,
         "0.5"},
        {"mass ok", &Form_Settings::Text_Mass, &Form_Settings::Scroll_Mass,
         &Form_Settings::Text_Mass_LostFocus, &TWINSUN1::MassRatio, "0.25", nullptr, "", 0.25,
         2500, "0.25"},
        {"stars' velocity high", &Form_Settings::Text_Velpl, &Form_Settings::Scroll_Velpl,
         &Form_Settings::Text_Velpl_LostFocus, &TWINSUN1::PrimaryVelocity, "1.5",
         "Admissible values are between 0.3 and 1.3 units of the unperturbed circular velocity.",
         "Velocity of the Planet", 1.3, 13000, "1.3"},
        {"stars' velocity low", &Form_Settings::Text_Velpl, &Form_Settings::Scroll_Velpl,
         &Form_Settings::Text_Velpl_LostFocus, &TWINSUN1::PrimaryVelocity, "0.2",
         "Admissible values are between 0.3 and 1.3 units of the unperturbed circular velocity.",
         "Velocity of the Planet", 0.3, 3000, "0.3"},
        {"distance high (bar not moved)", &Form_Settings::Text_Distance,
         &Form_Settings::Scroll_Distance, &Form_Settings::Text_Distance_LostFocus,
         &TWINSUN1::SatDistance, "12",
         "Admissible values of distance should not exceed 10 (in units of the Planet -- Star "
         "distance).",
         "Distance of the Satellite", 10, 240, "10.0"},
        {"distance low in a star's frame", &Form_Settings::Text_Distance,
         &Form_Settings::Scroll_Distance, &Form_Settings::Text_Distance_LostFocus,
         &TWINSUN1::SatDistance, "0.01",
         "Admissible values are between 0.05 and 10 (in units of the Planet -- Star distance).",
         "Distance of the Satellite", 0.05, 50, "0.05"},
        {"angle wrapped as typed", &Form_Settings::Text_Angle, &Form_Settings::Scroll_Angle,
         &Form_Settings::Text_Angle_LostFocus, &TWINSUN1::SatAngle, "200", nullptr, "", -160,
         -16000, "-160.0"},
        {"angle just a minus", &Form_Settings::Text_Angle, &Form_Settings::Scroll_Angle,
         &Form_Settings::Text_Angle_LostFocus, &TWINSUN1::SatAngle, "-", nullptr, "", 0, -1,
         "0.0"},
        {"direction empty", &Form_Settings::Text_Angvel, &Form_Settings::Scroll_Angvel,
         &Form_Settings::Text_Angvel_LostFocus, &TWINSUN1::SatDirection, "", nullptr, "", 90,
         -1, "90.0"},
        {"planet's speed high", &Form_Settings::Text_Velsat, &Form_Settings::Scroll_Velsat,
         &Form_Settings::Text_Velsat_LostFocus, &TWINSUN1::SatVelocity, "12",
         "Admissible values are between 0 and 10 units of the unperturbed circular velocity.",
         "Velocity of the Satellite", 10, 15000, "10.0"},
        {"planet's speed ok beyond the bar", &Form_Settings::Text_Velsat,
         &Form_Settings::Scroll_Velsat, &Form_Settings::Text_Velsat_LostFocus,
         &TWINSUN1::SatVelocity, "3", nullptr, "", 3, 15000, "3.0"},
        {"star radius high", &Form_Settings::Text_StarRadius, &Form_Settings::Scroll_StarRadius,
         &Form_Settings::Text_StarRadius_LostFocus, &TWINSUN1::StarRadius, "0.2",
         "Admissible values are between 0.01 and 0.1 (in units of the Star -- Star distance).",
         "Radius of the Star", 0.1, 10000, "0.1"},
        {"star radius low", &Form_Settings::Text_StarRadius, &Form_Settings::Scroll_StarRadius,
         &Form_Settings::Text_StarRadius_LostFocus, &TWINSUN1::StarRadius, "0.001",
         "Admissible values are between 0.01 and 0.1 (in units of the Star -- Star distance).",
         "Radius of the Star", 0.01, 1000, "0.01"},
        {"lighter star radius high", &Form_Settings::Text_PlanetRadius,
         &Form_Settings::Scroll_PlanetRadius, &Form_Settings::Text_PlanetRadius_LostFocus,
         &TWINSUN1::PlanetRadius, "0.2",
         "Admissible values are between 0.005 and 0.1 (in units of the Planet -- Satellite "
         "planetRadius).",
         "Radius of the Planet", 0.1, 10000, "0.1"},
        {"lighter star radius low", &Form_Settings::Text_PlanetRadius,
         &Form_Settings::Scroll_PlanetRadius, &Form_Settings::Text_PlanetRadius_LostFocus,
         &TWINSUN1::PlanetRadius, "0.001",
         "Admissible values are between 0.005 and 0.1 (in units of the Planet -- Satellite "
         "planetRadius).",
         "Radius of the Planet", 0.005, 500, "0.005"},
        {"lighter star radius ok", &Form_Settings::Text_PlanetRadius,
         &Form_Settings::Scroll_PlanetRadius, &Form_Settings::Text_PlanetRadius_LostFocus,
         &TWINSUN1::PlanetRadius, "0.02", nullptr, "", 0.02, 2000, "0.02"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without a new start, a row would inherit the corrected value, the bar position and the
        // messages of the row before it.
        SetUp();
        S->ShowPanel();
        tk::TextBox* box = S->*c.box;
        // SetText runs the box's change handling, so M already holds the typed number when the
        // check is called, just as after real typing.
        box->SetText(c.typed);
        const bool warned = (S->*c.check)();
        EXPECT_EQ(warned, c.message != nullptr);
        if (c.message) {
            // Stops the test here if no box was shown, since the lines below index the first one.
            ASSERT_EQ(Shown().size(), 1u);
            EXPECT_EQ(Shown()[0].prompt, c.message);
            EXPECT_EQ(Shown()[0].title, c.title);
            // The mask 0x70 keeps the bits of a message box style that select the icon, so the
            // comparison doesn't depend on the buttons or the default button.
            EXPECT_EQ(Shown()[0].buttons & 0x70, tk::vbExclamation);
            // After a correction the focus is back in the box, so the user sees which entry was
            // changed.
            EXPECT_EQ(S->focusWidget(), box);
        } else {
            EXPECT_TRUE(Shown().empty());
        }
        EXPECT_DOUBLE_EQ(M.*c.param, c.value);
        if (c.barValue >= 0) {
            EXPECT_EQ((S->*c.bar)->Value(), c.barValue);
        }
        // The check also rewrites accepted text in a fixed form with at least one decimal: 1
        // becomes "1.0" and 3 becomes "3.0", while 0.25 stays as it is.
        EXPECT_EQ(box->Text(), c.text);
    }
}

// The lower limit of 0.05 holds for distances measured from a star. From the centre of mass the
// planet may start closer, so 0.01 passes without a warning and the bar goes to 0.01 * 1000 = 10.
TEST_F(SettingsTest, DistanceCheckAcceptsSmallDistanceInTheCentreOfMassFrame) {
    S->ShowPanel();
    // SetValue acts like a click: it also switches the frame in M and the caption of the distance
    // box. The distance has to be typed after it, because a frame switch converts the distance
    // already there.
    S->Option_Center->SetValue(true);  // the user's click
    ASSERT_TRUE(M.InitialFrameCom);
    EXPECT_EQ(S->Label_Distance->Caption(), "Planet -- C-of-M Distance:");
    S->Text_Distance->SetText("0.01");
    EXPECT_FALSE(S->Text_Distance_LostFocus());
    EXPECT_TRUE(Shown().empty());
    EXPECT_DOUBLE_EQ(M.SatDistance, 0.01);
    EXPECT_EQ(S->Scroll_Distance->Value(), 10);
}

TEST_F(SettingsTest, AngleOutsideTheCircleIsReportedWithoutCorrection) {
    S->ShowPanel();
    // Both boxes hold an admissible 12 while M is given 200 and -200 below. That the checks still
    // warn shows they judge the number in M and not the text.
    S->Text_Angle->SetText("12");
    S->Text_Angvel->SetText("12");
    M.SatAngle = 200;  // not reachable by typing: the change wraps it
    M.SatDirection = -200;
    EXPECT_TRUE(S->Text_Angle_LostFocus());
    EXPECT_TRUE(S->Text_Angvel_LostFocus());
    ASSERT_EQ(Shown().size(), 2u);
    EXPECT_EQ(Shown()[0].prompt, "Admissible values are between -180 and 180 degrees");
    EXPECT_EQ(Shown()[0].title, "Angular Position of the Satellite");
    EXPECT_EQ(Shown()[1].prompt, "Admissible values are between -180 and 180 degrees");
    EXPECT_EQ(Shown()[1].title, "Direction of the Velocity");
    // Unlike the other boxes, the angle checks only report: the value isn't pulled to the nearest
    // limit and stays 200 or -200.
    EXPECT_EQ(M.SatAngle, 200);
    EXPECT_EQ(M.SatDirection, -200);
}

TEST_F(SettingsTest, KeystrokeFilters) {
    // One row is a box with its text and caret, a decimal sign and one key. The angle boxes are
    // the only ones that take a minus, hence the first field.
    struct Case {
        bool angle;
        const char* text;
        // With a selection of zero the caret is a plain insertion point; otherwise it is where the
        // selected characters begin.
        int caret, selection;
        char sign;
        int key;
        bool passes;
    };
    // Keys are character codes, 8 being Backspace and 13 Enter. The filter looks at the text that
    // remains once the selection is gone. In "-90.0" with only the first character selected,
    // "90.0" remains and a new minus may go in front. With four characters selected from position
    // 1, "-" remains and a second minus is refused. In "0.5" with the last digit selected, "0."
    // still has its decimal sign, so another one is refused.
    const Case cases[] = {
        {false, "0.5", 3, 0, '.', '7', true},
        {false, "0.5", 3, 0, '.', 8, true},
        {false, "05", 1, 0, '.', '.', true},
        {false, "0.5", 3, 0, '.', '.', false},  // second decimal sign
        {false, "05", 1, 0, '.', ',', false},
        {false, "05", 0, 0, '.', '-', false},  // no sign outside the angle boxes
        {false, "05", 2, 0, '.', 'e', false},
        {false, "05", 2, 0, '.', 13, false},   // Enter
        {false, "05", 2, 0, '.', ' ', false},
        {false, "05", 1, 0, ',', ',', true},
        {false, "05", 1, 0, ',', '.', false},
        {false, "0,5", 3, 0, ',', ',', false},
        {true, "", 0, 0, '.', '-', true},
        {true, "45", 0, 0, '.', '-', true},
        {true, "45", 1, 0, '.', '-', false},   // caret not at the start
        {true, "-45", 0, 0, '.', '-', false},  // already signed
        {true, "-45", 0, 0, '.', '3', false},  // digit before the sign
        {true, "-45", 0, 3, '.', '3', true},   // replaces the selection
        {true, "-45", 1, 0, '.', '3', true},
        {true, "-4.5", 4, 0, '.', '.', false},
        {true, "-45", 3, 0, '.', '.', true},
        {true, "-45", 3, 0, ',', ',', true},
        {true, "-4,5", 4, 0, ',', ',', false},
        {true, "-45", 3, 0, '.', 'x', false},
        // Judged on the text once the key has replaced the selection.
        {true, "-90.0", 0, 5, '.', '-', true},
        {true, "-90.0", 0, 1, '.', '-', true},
        {true, "-90.0", 1, 4, '.', '-', false},  // the sign stays in front
        {true, "-4.5", 2, 2, '.', '.', true},
        {false, "0.5", 0, 3, '.', '.', true},
        {false, "0.5", 2, 1, '.', '.', false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " key " + std::to_string(c.key) + " sign " + c.sign);
        // The toolkit's sign has to change first, because DecimalSignTest reads it to set the
        // module's own flag. In the other order the two would disagree about which sign is
        // allowed.
        tk::SetDecimalSign(c.sign);
        M.DecimalComma = tk::DecimalSignTest();
        tk::TextBox* box = c.angle ? S->Text_Angle : S->Text_Mass;
        // Qt's setText moves the cursor to the end and drops the selection, so the caret or
        // selection of the row is set after it.
        box->setText(QString::fromUtf8(c.text));
        if (c.selection)
            box->setSelection(c.caret, c.selection);
        else
            box->setCursorPosition(c.caret);
        // KeyPress takes the key by reference and sets it to 0 to swallow it. The row is const, so
        // a copy is passed.
        int key = c.key;
        box->KeyPress(key);
        EXPECT_EQ(key != 0, c.passes);
    }
}

// Follows a comma number both ways: "0,25" must be read as 0.25, then written back with its comma
// by the check, with the bar at 0.25 * 10000 = 2500.
TEST_F(SettingsTest, CommaLocaleReadsAndWritesComma) {
    tk::SetDecimalSign(',');
    M.DecimalComma = tk::DecimalSignTest();
    ASSERT_TRUE(M.DecimalComma);
    S->ShowPanel();
    S->Text_Mass->SetText("0,25");
    EXPECT_DOUBLE_EQ(M.MassRatio, 0.25);
    S->Text_Mass_LostFocus();
    EXPECT_EQ(S->Text_Mass->Text(), "0,25");
    EXPECT_EQ(S->Scroll_Mass->Value(), 2500);
}

TEST_F(SettingsTest, CancelRestoresTheValuesSavedAtActivation) {
    // The values Cancel returns to are saved here, so the edits must come after this call.
    S->ShowPanel();
    S->Text_Mass->SetText("0.8");
    S->Text_Velpl->SetText("1.2");
    S->Text_Distance->SetText("0.5");
    S->Text_Angle->SetText("30");
    S->Text_Velsat->SetText("0.7");
    S->Text_Angvel->SetText("45");
    S->Text_StarRadius->SetText("0.05");
    S->Text_PlanetRadius->SetText("0.02");
    // Makes sure that the edits really reached M; if they hadn't, the comparisons after Cancel
    // would hold without anything being restored.
    ASSERT_DOUBLE_EQ(M.StarRadius, 0.05);

    S->Command_Cancel_Click();
    // Cancel goes on through the same checks as OK, and the restored values pass them all without
    // a message.
    EXPECT_TRUE(Shown().empty());
    EXPECT_DOUBLE_EQ(M.MassRatio, 0.5);
    EXPECT_DOUBLE_EQ(M.PrimaryVelocity, 1);
    EXPECT_DOUBLE_EQ(M.SatDistance, 0.24);
    EXPECT_DOUBLE_EQ(M.SatAngle, 0);
    EXPECT_DOUBLE_EQ(M.SatVelocity, 1);
    EXPECT_DOUBLE_EQ(M.SatDirection, 90);
    EXPECT_DOUBLE_EQ(M.StarRadius, 0.015);
    EXPECT_DOUBLE_EQ(M.PlanetRadius, 0.015);
    EXPECT_EQ(S->Text_Mass->Text(), "0.5");
    EXPECT_EQ(S->Text_Distance->Text(), "0.24");
    EXPECT_EQ(S->Text_StarRadius->Text(), "0.015");
    EXPECT_EQ(S->Text_PlanetRadius->Text(), "0.015");
    EXPECT_EQ(S->Scroll_Mass->Value(), 5000);
    // Angles count hundredths of a degree on their bar: 90 * 100 = 9000.
    EXPECT_EQ(S->Scroll_Angvel->Value(), 9000);
    // Cancel starts the run as OK does.
    EXPECT_EQ(M.TicksPerMonth, 136);
    EXPECT_FALSE(S->isVisible());
    EXPECT_TRUE(ViewVisible(ViewKind::Helio));
}

// The refusal has to give back the option that was chosen before the click, so it is tried from
// both other frames. A fixed fallback to one of them would fail one of the two passes.
TEST_F(SettingsTest, LighterStarFrameRefusedBelowOnePercentMassRatio) {
    S->ShowPanel();
    for (bool fromHeavier : {true, false}) {
        SCOPED_TRACE(fromHeavier ? "from the heavier star" : "from the centre of mass");
        dlg.dialogs.clear();
        // The second pass begins with the 0.005 left by the first, so the ratio goes back to an
        // ordinary value before the frame is changed, and drops below 0.01 only afterwards.
        S->Text_Mass->SetText("0.5");
        (fromHeavier ? S->Option_Helio : S->Option_Center)->SetValue(true);
        S->Text_Mass->SetText("0.005");
        // Taken after the frame was chosen, because that switch converts the distance itself. The
        // refused click must leave the number exactly equal, not merely close.
        const double distance = M.SatDistance;
        S->Option_Geo->SetValue(true);  // the user's click
        ASSERT_EQ(Shown().size(), 1u);
        EXPECT_EQ(Shown()[0].prompt,
                  "You can use this frame of reference if the ratio of masses exceeds 0.01.");
        EXPECT_EQ(Shown()[0].title, "Reference Frame");
        EXPECT_EQ(Shown()[0].buttons & 0x70, tk::vbCritical);
        EXPECT_FALSE(S->Option_Geo->Value());
        EXPECT_EQ(S->Option_Helio->Value(), fromHeavier);
        EXPECT_EQ(S->Option_Center->Value(), !fromHeavier);
        EXPECT_FALSE(M.InitialFrameLighter);
        EXPECT_EQ(M.InitialFrameHeavier, fromHeavier);
        EXPECT_EQ(M.SatDistance, distance);
    }
}

// Changing the frame only re-expresses the same start in other coordinates. With m/M = 0.5 the
// lighter star stands 1 / 1.5 = 0.666667 from the centre of mass, and the planet 0.24 beyond it,
// which gives 0.906667. Switching back must return 0.24 and the same starting position and
// velocity, within small tolerances for the conversion there and back.
TEST_F(SettingsTest, FrameSwitchKeepsTheStart) {
    S->ShowPanel();
    const double x = M.SatInitX, y = M.SatInitY, vx = M.SatInitVX;
    S->Option_Center->SetValue(true);
    EXPECT_NEAR(M.SatDistance, 0.906667, 1e-6);
    EXPECT_EQ(S->Text_Distance->Text(), "0.906667");
    S->Option_Geo->SetValue(true);
    EXPECT_NEAR(M.SatDistance, 0.24, 1e-6);
    EXPECT_NEAR(M.SatDirection, 90, 0.05);
    EXPECT_NEAR(M.SatInitX, x, 1e-5);
    EXPECT_NEAR(M.SatInitY, y, 1e-5);
    EXPECT_NEAR(M.SatInitVX, vx, 1e-4);
    EXPECT_TRUE(Shown().empty());
}

// OK checks every box itself: a box never left (Alt+K keeps the focus in it)
// is corrected with its message, and OK stops on the first corrected box.
TEST_F(SettingsTest, OkChecksEveryBoxAndStopsAfterACorrection) {
    S->ShowPanel();
    S->Text_Mass->SetText("2");
    S->Text_Velpl->SetText("1.5");
    S->Text_Angle->SetText(".");  // not a number: rewritten, no message
    const Integer ticks = M.TicksPerMonth;
    S->Command_Ok_Click();
    // Both boxes out of range are corrected in one press, in panel order, rather than one per
    // press. The focus nevertheless goes to the first of them.
    ASSERT_EQ(Shown().size(), 2u);
    EXPECT_EQ(Shown()[0].title, "Mass of the Planet");
    EXPECT_EQ(Shown()[1].title, "Velocity of the Planet");
    EXPECT_DOUBLE_EQ(M.MassRatio, 1);
    EXPECT_DOUBLE_EQ(M.PrimaryVelocity, 1.3);
    EXPECT_EQ(S->Text_Angle->Text(), "0.0");
    EXPECT_TRUE(S->isVisible());
    EXPECT_EQ(S->focusWidget(), S->Text_Mass);
    // The panel stays open and no run is prepared, even though all values are now in range; the
    // user has to see the corrections and press OK again.
    EXPECT_EQ(M.TicksPerMonth, ticks);

    // Now all in range: OK runs.
    dlg.dialogs.clear();
    S->Command_Ok_Click();
    EXPECT_TRUE(Shown().empty());
    EXPECT_FALSE(S->isVisible());
    EXPECT_TRUE(ViewVisible(ViewKind::Helio));
    // The stars' semi-major axis follows from their starting velocity as 1 / (2 - v²), in units of
    // the starting distance. For 1.3 that is 1 / 0.31, about 3.226, so OK has used the corrected
    // velocity and not the typed 1.5.
    EXPECT_DOUBLE_EQ(M.PairSemiMajor, 1 / (2 - 1.3 * 1.3));
}

// A click on OK takes the focus from the box being edited; its check runs
// before the run is prepared, not after (its lost focus comes later).
TEST_F(SettingsTest, OkClickChecksTheBoxItLeftFirst) {
    S->ShowPanel();
    // Has one decimal more than the box keeps: the check rounds it to 1.083, which makes it
    // visible whether the check ran before the run was prepared.
    S->Text_Velpl->SetText("1.0825");
    // Calling the click handler moves no focus, so the signal Qt would send for a real mouse click
    // is sent by hand first.
    emit qApp->focusChanged(S->Text_Velpl, S->Command_Ok);
    S->Command_Ok_Click();
    EXPECT_TRUE(Shown().empty());
    EXPECT_FALSE(S->isVisible());
    EXPECT_DOUBLE_EQ(M.PrimaryVelocity, 1.083);
    // Tells the order of the steps apart: 1.083 gives about 1.2090, while the unrounded 1.0825
    // would give about 1.2074.
    EXPECT_DOUBLE_EQ(M.PairSemiMajor, 1 / (2 - 1.083 * 1.083));
    EXPECT_EQ(S->Text_Velpl->Text(), "1.083");
}

TEST_F(SettingsTest, BadTextNeverBreaksThePanel) {
    S->ShowPanel();
    std::vector<tk::TextBox*> boxes = {S->Text_Mass,     S->Text_Velpl,     S->Text_Distance,
                                       S->Text_Angle,    S->Text_Velsat,    S->Text_Angvel,
                                       S->Text_StarRadius, S->Text_PlanetRadius};
    // With the point as decimal sign none of these reads as a number. Each one goes into all eight
    // boxes at once, and OK must fall back to the old values, start the run and show no message.
    for (const char* bad : {"", "-", ".", ",", "-.", "1.2.3"}) {
        SCOPED_TRACE(bad);
        for (tk::TextBox* box : boxes) box->SetText(bad);
        S->Command_Ok_Click();
        EXPECT_TRUE(Shown().empty());
        EXPECT_FALSE(S->isVisible());
        EXPECT_DOUBLE_EQ(M.MassRatio, 0.5);
        EXPECT_DOUBLE_EQ(M.SatDistance, 0.24);
        EXPECT_EQ(M.TicksPerMonth, 136);
        // OK must also have replaced the bad text itself, since a box left with "-" would be
        // unreadable the next time the panel opens.
        for (tk::TextBox* box : boxes) EXPECT_TRUE(tk::ParseLocaleNumber(box->Text()));
        // The successful OK hid the panel, so it is opened again for the next text.
        S->ShowPanel();
    }
}

// Cancel sets the bars by the clamp: a saved value beyond a bar's range
// leaves the bar at its end.
TEST_F(SettingsTest, CancelClampsTheBars) {
    S->Option_Center->SetValue(true);
    // Written to M directly, because typing 40 would be corrected to 10, and before ShowPanel, so
    // that 40 is the value Cancel restores.
    M.SatDistance = 40;  // as an example could bring it
    M.SatAngle = 0;
    S->ShowPanel();
    S->Command_Cancel_Click();
    // 40 * 1000 = 40000 lies beyond the bar's end at 30000. The later correction to 10 doesn't
    // move the bar, so the clamped position can still be read here.
    EXPECT_EQ(S->Scroll_Distance->Value(), 30000);
    // OK's own check then brings the distance back into range.
    ASSERT_EQ(Shown().size(), 1u);
    EXPECT_EQ(Shown()[0].title, "Distance of the Satellite");
    EXPECT_DOUBLE_EQ(M.SatDistance, 10);
    EXPECT_TRUE(S->isVisible());
}

// The panel starts a run from exactly the values an example record admits:
// a value it lets through saves as an example the examples dialog takes,
// and an example the dialog takes starts without a warning.
TEST_F(SettingsTest, PanelAdmitsExactlyWhatAnExampleRecordAdmits) {
    // One row chooses a frame and then pastes a value into one box. The order matters: choosing
    // the frame later would convert a pasted distance, and a mass ratio of 0.005 would have the
    // lighter star's frame refused at the click.
    struct Case {
        const char* name;
        tk::OptionButton* Form_Settings::*frame;
        tk::TextBox* Form_Settings::*box;
        const char* pasted;
        bool admissible;
    };
    const Case cases[] = {
        {"mass below 0.01, lighter star's frame", &Form_Settings::Option_Geo,
         &Form_Settings::Text_Mass, "0.005", false},
        {"mass 0.01, lighter star's frame", &Form_Settings::Option_Geo,
         &Form_Settings::Text_Mass, "0.01", true},
        {"mass below 0.01, heavier star's frame", &Form_Settings::Option_Helio,
         &Form_Settings::Text_Mass, "0.005", true},
        {"negative planet's velocity", &Form_Settings::Option_Geo, &Form_Settings::Text_Velsat,
         "-5", false},
        {"planet at rest", &Form_Settings::Option_Geo, &Form_Settings::Text_Velsat, "0", true},
        {"planet's velocity 10", &Form_Settings::Option_Helio, &Form_Settings::Text_Velsat, "10",
         true},
        {"negative distance, centre of mass", &Form_Settings::Option_Center,
         &Form_Settings::Text_Distance, "-5", false},
        {"planet at the centre of mass", &Form_Settings::Option_Center,
         &Form_Settings::Text_Distance, "0", true},
        {"distance 0.05, heavier star's frame", &Form_Settings::Option_Helio,
         &Form_Settings::Text_Distance, "0.05", true},
        {"negative distance, heavier star's frame", &Form_Settings::Option_Helio,
         &Form_Settings::Text_Distance, "-5", false},
        {"negative mass ratio", &Form_Settings::Option_Helio, &Form_Settings::Text_Mass, "-5",
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        S->ShowPanel();
        (S->*c.frame)->SetValue(true);  // the user's click
        (S->*c.box)->SetText(c.pasted);
        // The record is taken from the values as typed, before OK has a chance to correct them.
        // Taken later, it would look admissible in every row.
        TWINSUN1 typed = M;
        const std::string why = CheckExampleRecord(CaptureExampleFromModule(typed));
        S->Command_Ok_Click();
        // A hidden panel alone isn't enough: the run counts as started only if no message was
        // shown on the way.
        const bool started = !S->isVisible() && Shown().empty();
        EXPECT_EQ(started, c.admissible);
        EXPECT_EQ(why.empty(), c.admissible) << why;
        // An inadmissible row has no valid example to carry over, so the second half is for
        // started runs.
        if (!c.admissible) continue;

        // The same values as an example, applied as the dialog's OK does.
        const orv::ExampleRecord example = CaptureExampleFromModule(M);
        // A fresh module and panel make sure that the values come from the example alone and not
        // from what was typed before.
        SetUp();
        ApplyExampleToModule(example, M);
        S->ShowPanel();
        S->Picture1_GotFocus();
        S->Command_Ok_Click();
        EXPECT_TRUE(Shown().empty());
        EXPECT_FALSE(S->isVisible());
    }
}

// Alt+C belongs to "&Center-of-Mass" and to "&Cancel": the first press
// chooses the frame, the second cancels.
TEST_F(SettingsTest, SharedAccessKeyActsAtTheFirstPress) {
    S->ShowPanel();
    // The centre-of-mass option must not be chosen yet, otherwise the first press would have
    // nothing to change.
    S->Option_Geo->SetValue(true);
    S->Text_Mass->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(S->Text_Mass, Qt::Key_C, Qt::AltModifier);
    EXPECT_TRUE(S->Option_Center->Value());
    EXPECT_TRUE(M.InitialFrameCom);
    EXPECT_TRUE(S->isVisible());
    // Goes to the same box with the same key; only the state differs, as the frame is now chosen.
    // The panel closing shows that the press reached Cancel this time.
    QTest::keyClick(S->Text_Mass, Qt::Key_C, Qt::AltModifier);
    EXPECT_FALSE(S->isVisible());
    EXPECT_TRUE(Shown().empty());
}

// Runs four OK presses on one panel, each building on the view the one before it left. The two
// fallbacks depend on this order: three checks keep the two-panel view chosen in the second step,
// and no checks fall to the heavier star's view once that choice is gone.
TEST_F(SettingsTest, DisplayChecksAlwaysLeaveOneViewChosen) {
    // One check: that view. Two: the two-panel view.
    S->ShowPanel();
    S->Check_Helio->SetValue(0);
    S->Check_Center->SetValue(1);
    S->Command_Ok_Click();
    EXPECT_TRUE(M.CenViewChosen);
    EXPECT_EQ(ViewsChosen(), 1);
    EXPECT_TRUE(ViewVisible(ViewKind::Cen));
    EXPECT_FALSE(ViewVisible(ViewKind::Helio));

    S->ShowPanel();
    EXPECT_EQ(S->Check_Center->Value(), 1);
    // The centre-of-mass check is still set from the run before, so this makes two checks and
    // leads to the combined view.
    S->Check_Geo->SetValue(1);
    S->Command_Ok_Click();
    EXPECT_TRUE(M.GeoCenViewChosen);
    EXPECT_EQ(ViewsChosen(), 1);
    EXPECT_FALSE(M.LighterWindowOn);
    EXPECT_FALSE(M.HeavierWindowOn);
    EXPECT_TRUE(ViewVisible(ViewKind::GeoCen));
    EXPECT_FALSE(ViewVisible(ViewKind::Cen));

    // Three checks: the message, and the view chosen before.
    S->ShowPanel();
    S->Check_Helio->SetValue(1);
    dlg.dialogs.clear();
    S->Command_Ok_Click();
    ASSERT_EQ(Shown().size(), 1u);
    EXPECT_EQ(Shown()[0].prompt,
              "You can simultaneously choose maximum two reference frames to display the motion!");
    EXPECT_EQ(Shown()[0].title, "Reference Frame");
    EXPECT_TRUE(M.GeoCenViewChosen);
    EXPECT_EQ(ViewsChosen(), 1);
    // Too many checks give a message but don't hold up the run: it starts in the view chosen
    // before.
    EXPECT_TRUE(ViewVisible(ViewKind::GeoCen));

    // None checked and no view chosen before: the heavier star's view.
    S->ShowPanel();
    S->Check_Helio->SetValue(0);
    S->Check_Geo->SetValue(0);
    S->Check_Center->SetValue(0);
    // Cleared by hand, because with an earlier view still chosen that view would be kept and the
    // last fallback not reached.
    M.GeoCenViewChosen = false;
    dlg.dialogs.clear();
    S->Command_Ok_Click();
    ASSERT_EQ(Shown().size(), 1u);
    EXPECT_EQ(Shown()[0].prompt,
              "You should choose either one reference frame or two reference frames "
              "simultaneously to display the motion!");
    EXPECT_TRUE(M.HelioViewChosen);
    EXPECT_EQ(ViewsChosen(), 1);
    EXPECT_TRUE(ViewVisible(ViewKind::Helio));
    EXPECT_FALSE(ViewVisible(ViewKind::GeoCen));
}

// A stars' velocity that the module refuses leaves everything as it was.
TEST_F(SettingsTest, RefusedStarsVelocityLeavesTheState) {
    S->ShowPanel();
    const double period = M.PairPeriod, semiMajor = M.PairSemiMajor;
    const Integer ticks = M.TicksPerMonth;
    // An arbitrary mark: a year count put back to its starting value would show that the refusal
    // came too late.
    M.YearCount = 7;
    // Set in M directly, because the box would correct it to 1.3. 1.45² = 2.1025 makes 2 - v²
    // negative, so the stars have no closed orbit and neither a semi-major axis nor a period
    // exists.
    M.PrimaryVelocity = 1.45;  // v² >= 2
    EXPECT_FALSE(S->AcceptSettings());
    ASSERT_EQ(Shown().size(), 1u);
    EXPECT_FALSE(Shown()[0].prompt.empty());
    EXPECT_EQ(M.PairPeriod, period);
    EXPECT_EQ(M.PairSemiMajor, semiMajor);
    EXPECT_EQ(M.TicksPerMonth, ticks);
    EXPECT_EQ(M.YearCount, 7);
    EXPECT_TRUE(S->isVisible());
}

TEST_F(SettingsTest, OptionsAndHelpMenus) {
    int topic = 0;
    // The hook holds a reference to the local topic, so it has to be cleared before the test
    // returns.
    tk::Hooks().showHelp = [&](int t) { topic = t; };
    S->Menu_HowTo->trigger();
    EXPECT_EQ(topic, 100);
    S->Menu_HelpPhysics->trigger();
    EXPECT_EQ(topic, 88);
    tk::Hooks().showHelp = nullptr;

    S->Menu_ThickCurves->trigger();
    EXPECT_EQ(M.CurveWidth, 2);
    S->Menu_BrightHead->trigger();
    EXPECT_TRUE(M.BrightHead);
    EXPECT_EQ(M.SatFillColor, M.BrightHeadColor);
    S->Menu_DarkSky->trigger();
    EXPECT_FALSE(M.DarkSkyOn);
    EXPECT_EQ(M.BackgroundColor, 0xFFFFFFu);
    EXPECT_EQ(S->Pic_Settings->BackColor(), 0xFFFFFFu);
    // One per revolution from 12 marks of 136 ticks and 85 substeps.
    S->Menu_Marks[1]->trigger();
    EXPECT_EQ(M.MarksPerRevolution, 1);
    // A revolution keeps its 12 * 136 = 1632 ticks, now all within a single mark. The substeps are
    // divided by the same 12: 85 / 12 is about 7.08, which gives 7.
    EXPECT_EQ(M.TicksPerMonth, 1632);
    EXPECT_EQ(M.SubstepsPerTick, 7);
}

}  // namespace
}  // namespace twinsun
