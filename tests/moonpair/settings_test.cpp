// moonpair's settings panel: its defaults, the radius-based distance check,
// the satellite's velocity unit and its box, Cancel, the planet's frame at
// any mass ratio.
#include <gtest/gtest.h>

#include <QApplication>

#include <cmath>
#include <memory>

#include "moonpair/MOONPAIRL.h"
#include "moonpair/MoonpairApp.h"
#include "moonpair/MoonpairSettings.h"
#include "toolkit/basic.h"
#include "toolkit/platform.h"

namespace moonpair {
namespace {

// Drives the settings panel through its own controls and handlers, then reads the result from the
// module the app shares with the test. SetUp gives a fresh module, app and loaded form, and
// DistanceCheck calls it again for each of its rows. Message boxes are scripted by dlg and
// recorded, so a test clears the record just before the step whose messages it counts. S points
// into the app and is valid only until the next SetUp.
class MoonpairSettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The typed texts and the expected messages use a point, whatever the decimal sign of the
        // system is.
        tk::SetDecimalSign('.');
        // The old app goes first, so that none is alive while the module it works on is replaced.
        app.reset();
        M = MOONPAIRL{};
        M.StartUpDefaults("");
        app = std::make_unique<MoonpairApp>(M);
        S = dynamic_cast<MoonpairSettings*>(&app->Settings());
        ASSERT_NE(S, nullptr);
        S->Form_Load();
        dlg.dialogs.clear();
    }

    const std::vector<tk::ScriptedDialogs::Shown>& Shown() { return dlg.dialogs.shown(); }

    tk::ScopedDialogs dlg;
    MOONPAIRL M;
    std::unique_ptr<MoonpairApp> app;
    MoonpairSettings* S = nullptr;
};

TEST_F(MoonpairSettingsTest, LoadPreparesTheDefaultStartWithTheOneYearPreRun) {
    EXPECT_TRUE(M.SettingsAccepted);
    EXPECT_EQ(S->Caption(), " Moonpair -- Settings");
    EXPECT_EQ(M.PreRunRevolutions, 1);
    EXPECT_EQ(M.TicksPerMonth, 100);
    EXPECT_EQ(M.MonthsPerYear, 12);
    EXPECT_EQ(M.SubstepsPerTick, 100);
    EXPECT_TRUE(M.InitialFrameLighter);
    EXPECT_TRUE(M.SatCircularUnit);
    // The mass as its box shows it, "0.33333".
    EXPECT_NEAR(M.HeavierFraction, 0.75, 1e-5);
    // The tolerance allows for the box's five digits: 0.33333 gives a mass fraction of 0.7500019
    // instead of 0.75, and the start moves by the same amount.
    EXPECT_NEAR(M.SatInitY, 1.05, 1e-5);
    EXPECT_NEAR(M.SatInitVX, 1.7229, 1e-4);
    EXPECT_EQ(S->Label_Distance->Caption(), "Satellite--Planet Distance:");
    EXPECT_EQ(S->Label_Units->Caption(), "(in units of the sat. circul. velocity)");
    EXPECT_EQ(S->Scroll_Distance->Value(), 3000);
    EXPECT_TRUE(S->Option_Velgeo->Value());
    EXPECT_FALSE(S->Option_Velhelio->Value());
    EXPECT_TRUE(S->Menu_MarksItem && S->Menu_MarksItem->isChecked());
    EXPECT_TRUE(Shown().empty());
}

TEST_F(MoonpairSettingsTest, DistanceCheck) {
    struct Case {
        const char* name;
        // A pointer to member and not a button, because the panel, and its buttons with it, is
        // made anew for each row.
        tk::OptionButton* MoonpairSettings::*frame;
        double starRadius, planetRadius;
        const char* typed;
        const char* message;  // nullptr: accepted
        double distance;
        int bar;
    };
    // A distance inside the body is replaced by its radius or by 0.05, whichever is larger: 0.015
    // and 0.025 lead to 0.05, while 0.1 stays 0.1. Measured from the centre of mass there is no
    // body to hit, so 0.01 is kept and only the bar rests at 500.
    const Case cases[] = {
        {"above 3.5", &MoonpairSettings::Option_Geo, 0.025, 0.015, "4",
         "Admissible values of distance should not exceed 3.5 (in units of the Planet -- Star "
         "distance).",
         3.5, 30000},
        {"inside the planet", &MoonpairSettings::Option_Geo, 0.025, 0.015, "0.01",
         "Initial distance can not be smaller than the planet's radius 0.015 (in units of the "
         "planet -- star distance).",
         0.05, 500},
        {"small, from the centre of mass", &MoonpairSettings::Option_Center, 0.025, 0.015, "0.01",
         nullptr, 0.01, 500},
        {"inside a large star", &MoonpairSettings::Option_Helio, 0.1, 0.015, "0.08",
         "Initial distance can not be smaller than the star's radius 0.1 (in units of the "
         "Planet -- Star distance).",
         0.1, 1000},
        {"inside a small star", &MoonpairSettings::Option_Helio, 0.025, 0.015, "0.02",
         "Initial distance can not be smaller than the star's radius 0.025 (in units of the "
         "Planet -- Star distance).",
         0.05, 500},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        M.StarRadius = c.starRadius;
        M.PlanetRadius = c.planetRadius;
        S->ShowPanel();
        (S->*c.frame)->SetValue(true);  // the user's click
        // Anything shown while the panel opened or the frame changed is dropped, so the count
        // below covers the typed distance alone.
        dlg.dialogs.clear();
        S->Text_Distance->SetText(c.typed);
        // The handler returns true when it refuses the typed value.
        EXPECT_EQ(S->Text_Distance_LostFocus(), c.message != nullptr);
        if (c.message) {
            ASSERT_EQ(Shown().size(), 1u);
            EXPECT_EQ(Shown()[0].prompt, c.message);
            EXPECT_EQ(Shown()[0].title, "Distance of the Satellite");
        } else {
            EXPECT_TRUE(Shown().empty());
        }
        EXPECT_DOUBLE_EQ(M.SatDistance, c.distance);
        EXPECT_EQ(S->Scroll_Distance->Value(), c.bar);
        // The box shows the distance that is used.
        EXPECT_EQ(tk::ParseLocaleNumber(S->Text_Distance->Text()).value_or(-1), c.distance);
    }
}

TEST_F(MoonpairSettingsTest, UnitBoxFollowsTheFocus) {
    S->ShowPanel();
    ASSERT_TRUE(M.UnitChoiceOffered);
    // Qt gives the keyboard focus only to a widget of the active window, and the change reaches
    // the panel once events are processed. isVisibleTo asks about the box relative to the panel.
    S->activateWindow();
    S->Text_Velsat->setFocus();
    QApplication::processEvents();
    EXPECT_TRUE(S->Frame_Units->isVisibleTo(S));
    S->Text_Mass->setFocus();
    QApplication::processEvents();
    EXPECT_FALSE(S->Frame_Units->isVisibleTo(S));
    // Far from the planet the choice is not offered.
    S->Text_Distance->SetText("1.5");
    S->Text_Velsat->setFocus();
    QApplication::processEvents();
    EXPECT_FALSE(M.UnitChoiceOffered);
    EXPECT_FALSE(S->Frame_Units->isVisibleTo(S));
}

// Changes both the unit and the number, then cancels. The two must come back together: a speed of
// 1 read in the wrong unit would give another start than 1.7229.
TEST_F(MoonpairSettingsTest, CancelRestoresTheUnitAndTheSpeed) {
    S->ShowPanel();
    S->Option_Velhelio->SetValue(true);  // the user's click
    EXPECT_FALSE(M.SatCircularUnit);
    EXPECT_EQ(S->Label_Units->Caption(), "(in units of the planet's circ. veloc.)");
    S->Text_Velsat->SetText("0.5");
    S->Command_Cancel_Click();
    EXPECT_TRUE(M.SatCircularUnit);
    EXPECT_TRUE(S->Option_Velgeo->Value());
    EXPECT_DOUBLE_EQ(M.SatVelocity, 1);
    EXPECT_NEAR(M.SatInitVX, 1.7229, 1e-4);
    EXPECT_FALSE(S->isVisible());  // the run started
}

TEST_F(MoonpairSettingsTest, PlanetsFrameAtAMassRatioOfZero) {
    S->ShowPanel();
    // The mass is set to zero while the data are relative to the centre of mass, so the later
    // click on the planet's frame has to convert a velocity with no circular velocity round the
    // planet to measure it by.
    S->Option_Center->SetValue(true);
    S->Text_Mass->SetText("0");
    EXPECT_FALSE(S->Text_Mass_LostFocus());
    dlg.dialogs.clear();
    S->Option_Geo->SetValue(true);
    EXPECT_TRUE(Shown().empty());  // no refusal of the frame
    EXPECT_TRUE(M.InitialFrameLighter);
    EXPECT_FALSE(M.SatCircularUnit);  // a planet of no mass: the planet's unit
    for (double v : {M.SatVelocity, M.SatInitX, M.SatInitY, M.SatInitVX, M.SatInitVY})
        EXPECT_TRUE(std::isfinite(v));
    EXPECT_EQ(S->Label_Units->Caption(), "(in units of the planet's circ. veloc.)");
    // The state reached this way must also be accepted, which shows in the panel closing.
    S->Command_Ok_Click();
    EXPECT_FALSE(S->isVisible());
}

// The marks are on after start-up, so the first trigger turns them off and the second restores
// them.
TEST_F(MoonpairSettingsTest, TimeMarksSwitch) {
    S->Menu_MarksItem->trigger();
    EXPECT_FALSE(M.TimeMarksOn);
    S->Menu_MarksItem->trigger();
    EXPECT_TRUE(M.TimeMarksOn);
}

}  // namespace
}  // namespace moonpair
