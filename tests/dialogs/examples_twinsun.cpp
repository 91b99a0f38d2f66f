// twinsun as the examples dialog's host: the checks on a record's values,
// Create from the present values, and the example named on the command line.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <cmath>
#include <limits>

#include "shared/dialogs/Examples.h"
#include "toolkit/platform.h"
#include "twinsun/Form_Settings.h"
#include "twinsun/TwinsunApp.h"
#include "twinsun/TwinsunExamples.h"
#include "twinsun/ViewWindow.h"
#include "twinsun/tools/TwinsunSets.h"

namespace twinsun {
namespace {

// The second basic example, in the heavier star's frame with mass ratio 0.2 and distance 0.25. It
// is returned by value, so a test can spoil one field without touching the set.
orv::ExampleRecord Valid() { return TwinsunBasicSet().Examples[1].Record; }

// Each case spoils one value of a valid record and applies it. The apply must throw, name that
// value in its message and leave the module as it was, so the checks have to come before the first
// assignment.
TEST(TwinsunExampleRecord, ValuesOutsideThePanelsRangesAreRefused) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct {
        const char* what;
        // For a real, index is the place in Reals; otherwise this field is itself the place in
        // Integers and index is not read.
        int integer;  // -1: a real
        int index;
        double value;
        // A piece of the message, with the number as the program writes it: .01 without a leading
        // zero, 1E+300 for a huge one. The NaN case leaves the number out.
        const char* says;
    } cases[] = {
        {"mass ratio above 1", -1, ExMassRatio, 5, "ratio of the stars' masses 5"},
        {"mass ratio NaN", -1, ExMassRatio, nan, "ratio of the stars' masses"},
        {"stars' velocity beyond an ellipse", -1, ExPrimaryVelocity, 1.5, "velocity of the stars 1.5"},
        {"stars at rest", -1, ExPrimaryVelocity, 0, "velocity of the stars 0"},
        {"distance inside a star's frame", -1, ExSatDistance, 0.01, "distance from the star .01"},
        {"distance beyond 10", -1, ExSatDistance, 1e6, "distance from the star 1000000"},
        {"angle that would never wrap", -1, ExSatAngle, 1e300, "angular position 1E+300"},
        {"direction", -1, ExSatDirection, -181, "direction of the planet's velocity -181"},
        {"planet's velocity", -1, ExSatVelocity, -1, "planet's velocity -1"},
        {"heavier star's radius 0", -1, ExStarRadius, 0, "radius of the heavier star 0"},
        {"lighter star's radius", -1, ExPlanetRadius, 0.2, "radius of the lighter star .2"},
        {"time marks", ExMarks, 0, 7, "time marks per revolution 7"},
        {"pre-run", ExPreRun, 0, 30000, "pre-run revolutions 30000"},
        {"view", ExViewIndex, 0, 6, "view number 6"},
        {"zoom windows", ExZoomIndex, 0, -1, "zoom windows number -1"},
        {"frame", ExFrameIndex, 0, 3, "frame number 3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        orv::ExampleRecord r = Valid();
        if (c.integer < 0) r.Reals[size_t(c.index)] = c.value;
        else r.Integers[size_t(c.integer)] = tk::Integer(c.value);
        TWINSUN1 M;
        M.StartUpDefaults("");
        // Differs from the 0.25 of Valid(), as the module's values must if a half-done apply is to
        // show in the comparison below.
        M.SatDistance = 0.24;
        const orv::ExampleRecord before = RecordFromModule(M);
        try {
            ApplyExampleToModule(r, M);
            ADD_FAILURE() << "applied";
        } catch (const orv::ExampleRejected& e) {
            // rfind with position 0 can match only at the start, so this tests the message's
            // beginning. The blank after < belongs to the example's name.
            EXPECT_EQ(e.message.rfind("The example < Planet circling the heavier star>", 0), 0u)
                << e.message;
            EXPECT_NE(e.message.find(c.says), std::string::npos) << e.message;
        }
        // Both sides come from the module, not from the spoiled record. A NaN that had slipped in
        // would fail here too, since it equals nothing, itself included.
        EXPECT_EQ(RecordFromModule(M), before);
    }
    // In the centre-of-mass frame the planet may start at the centre.
    orv::ExampleRecord com = Valid();
    // Frame 2 is what lets the distance 0 pass; in the heavier star's frame of Valid() even 0.01
    // is refused above.
    com.Integers[ExFrameIndex] = 2;
    com.Reals[ExSatDistance] = 0;
    EXPECT_EQ(CheckExampleRecord(com), "");
    // The lighter star's frame needs a mass ratio above 0.01, as in the panel.
    orv::ExampleRecord light = Valid();
    // This rule joins two fields: frame 0 is the lighter star's, and 0.005 is half the least mass
    // ratio it allows.
    light.Integers[ExFrameIndex] = 0;
    light.Reals[ExMassRatio] = 0.005;
    EXPECT_NE(CheckExampleRecord(light).find("ratio of masses exceeds 0.01"), std::string::npos);
}

TEST(TwinsunExampleRecord, ApplyRunsTheModulesProcedures) {
    TWINSUN1 M;
    M.StartUpDefaults("");
    ApplyExampleToModule(Valid(), M);  // heavier star's frame, HelCen view
    EXPECT_EQ(M.MassRatio, 0.2);
    EXPECT_EQ(M.SatDistance, 0.25);
    EXPECT_TRUE(M.HelCenViewChosen);
    EXPECT_FALSE(M.HelioViewChosen);
    EXPECT_TRUE(M.InitialFrameHeavier);
    EXPECT_FALSE(M.InitialFrameCom);
    // The distance is given from the heavier star, which lies q / (1 + q) from the centre of mass.
    // With q = 0.2 that is 0.1667, so the planet starts at 0.0833. The value is computed, hence
    // the comparison with a tolerance.
    EXPECT_DOUBLE_EQ(M.SatInitY, 0.25 - 0.2 / 1.2);       // SetInitialState
    EXPECT_EQ(M.TicksPerMonth, tk::CInt(200.0 / 12));      // ComputeOrbitConstants
    EXPECT_EQ(M.MonthsPerYear, 12);
}

// A fresh program in a folder of its own, with the shipped basic set.
class TwinsunHost : public ::testing::Test {
protected:
    // The set is written before the program is made, so it is there whenever the dialog first
    // loads. Messages shown while the panel loads are cleared, and a test then counts only its
    // own.
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        oldDir_ = QDir::currentPath();
        const std::string text =
            orv::WriteExampleSet(ExampleSignature, TwinsunBasicSet().Data(), TwinsunCodec());
        ASSERT_EQ(tk::WriteFileAtomically(dir_.filePath(BasicExampleFile).toStdString(), text), "");
        M.StartUpDefaults(dir_.path().toStdString());  // Main: the program's folder
        app = std::make_unique<TwinsunApp>(M);
        app->Settings().Form_Load();
        boxes.clear();
    }
    // The program is destroyed while the module it was made from still exists. SetUp never changes
    // the current folder itself; putting it back keeps a change made during a test from reaching
    // the next one.
    void TearDown() override {
        app.reset();
        QDir::setCurrent(oldDir_);
    }

    tk::ScopedDialogs scoped;
    tk::ScriptedDialogs& boxes = scoped.dialogs;
    // Declared before app, so it is destroyed after it.
    TWINSUN1 M;
    std::unique_ptr<TwinsunApp> app;

private:
    QTemporaryDir dir_;
    QString oldDir_;
};

TEST_F(TwinsunHost, CreateAfterAFreshStartRecordsThePresentValues) {
    orv::Examples& d = app->ExamplesDialog();
    d.ShowDialog();
    d.Mnu_Custom_Click();
    // The answer is queued before the click, because Create asks for the name and has used the
    // reply by the time it returns. The name is stored with a blank in front.
    boxes.PushText("Fresh start");
    d.Mnu_Create_Click();
    d.Command_OK_Click();
    const orv::ExampleRecord& r = d.ExampleRecords.back();
    EXPECT_EQ(r.Name, " Fresh start");
    // Pre-run 1 (the planet is within 2 of the centre of mass); Bright Head
    // off, traces and osculating orbit on; 12 marks; Form_Helio with both
    // zoom windows; the start given relative to the lighter star.
    EXPECT_EQ(r.Integers, (std::vector<tk::Integer>{1, 0, -1, -1, 12, 0, 3, 0}));
    // 0.5 and 0.24 are the mass ratio and the distance a fresh module holds, as the last test of
    // this file also finds.
    EXPECT_EQ(r.Reals, (std::vector<double>{0.5, 1, 0.24, 0, 1, 90, 0.015, 0.015}));
}

TEST_F(TwinsunHost, OkLoadsTheExampleIntoTheSettingsPanel) {
    orv::Examples& d = app->ExamplesDialog();
    d.ShowDialog();
    // Rows count from 0, so this is the third example. Its distance reaches the module as 3 and
    // the panel's box as "3.0".
    d.List1->SetListIndex(2);  // far-out circumbinary planet
    d.Command_OK_Click();
    EXPECT_FALSE(d.isVisible());
    EXPECT_TRUE(app->Settings().isVisible());
    EXPECT_EQ(M.SatDistance, 3);
    EXPECT_EQ(app->Settings().Text_Distance->Text(), "3.0");
    EXPECT_TRUE(app->Settings().Option_Center->Value());
    EXPECT_TRUE(boxes.shown().empty());
}

TEST_F(TwinsunHost, CommandLineTwoStartsTheSecondExampleAtOnce) {
    ASSERT_FALSE(app->Settings().isVisible());
    // The command line counts from 1: "2" is Examples[1], the record Valid() returns, hence 0.2
    // and 0.25 below.
    app->StartExampleFromCommandLine("2");
    ASSERT_TRUE(app->ExamplesLoaded());
    EXPECT_FALSE(app->ExamplesDialog().isVisible());
    EXPECT_EQ(M.MassRatio, 0.2);
    EXPECT_EQ(M.SatDistance, 0.25);
    EXPECT_TRUE(M.SettingsAccepted);
    EXPECT_FALSE(app->Settings().isVisible());  // the panel accepted itself
    ASSERT_NE(app->ChosenView(), nullptr);
    // Compared by address: the chosen view must be the very window the program keeps for this
    // kind, not another of the same sort.
    EXPECT_EQ(app->ChosenView(), &app->View(ViewKind::HelCen));
    EXPECT_TRUE(app->View(ViewKind::HelCen).isVisible());
    EXPECT_TRUE(boxes.shown().empty());
}

TEST_F(TwinsunHost, CommandLineWithoutAnExampleStartsNothing) {
    // None of these names a row, 99 being past the end. Unlike StartupExample::Run, which leaves
    // the dialog unmade for "0", this program loads it each time and keeps it hidden, and the
    // usual first view opens with the default values.
    for (const char* arg : {"0", "-1", "word", "99"}) {
        SCOPED_TRACE(arg);
        // The program goes before its module is overwritten, since it was made from M. A new pair
        // for each argument keeps one case from starting on what another left.
        app.reset();
        M = TWINSUN1{};
        M.StartUpDefaults("");
        app = std::make_unique<TwinsunApp>(M);
        app->Settings().Form_Load();
        boxes.clear();
        app->StartExampleFromCommandLine(arg);
        EXPECT_TRUE(app->ExamplesLoaded());
        EXPECT_FALSE(app->ExamplesDialog().isVisible());
        EXPECT_EQ(M.MassRatio, 0.5);
        EXPECT_EQ(M.SatDistance, 0.24);
        EXPECT_FALSE(app->Settings().isVisible());
        EXPECT_TRUE(app->View(ViewKind::Helio).isVisible());
        EXPECT_TRUE(boxes.shown().empty());
    }
}

}  // namespace
}  // namespace twinsun
