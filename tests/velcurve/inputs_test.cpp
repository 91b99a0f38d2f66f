// velcurve's inputs: the kind combo and what it does to the bar, box and
// run, the velocity box's reading and lost-focus checks, the command line.
#include <gtest/gtest.h>

#include <cmath>

#include "tests/velcurve/velcurve_support.h"
#include "velcurve/VelcurveInputs.h"

namespace {

using namespace velcurve;
using velcurve::testing::Scene;

// The bar counts thousandths of the circular velocity, so 1450 to 1750 stands for 1.45 to 1.75,
// while the box text is given separately as a string.
TEST(VelcurveInputs, KindControls) {
    struct Case {
        Integer kind;
        bool enabled;
        int min, max, value;
        const char* box;
    };
    // Bar and box need not agree: for the ellipse 1220 on the bar would read 1.22, yet the box
    // says 0.750. For the hyperbola both say 1.55.
    const Case cases[] = {{Ellipse, true, 350, 1350, 1220, "0.750"},
                          {Parabola, false, 350, 1350, 1220, "1.414"},
                          {Hyperbola, true, 1450, 1750, 1550, "1.550"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        const KindControls k = KindControlsOf(c.kind);
        EXPECT_EQ(k.barEnabled, c.enabled);
        // The parabola has one velocity only, so its bar is disabled and the bar numbers in its
        // row are not compared.
        if (c.enabled) {
            EXPECT_EQ(k.barMin, c.min);
            EXPECT_EQ(k.barMax, c.max);
            EXPECT_EQ(k.barValue, c.value);
        }
        EXPECT_EQ(k.boxText, c.box);
    }
}

TEST(VelcurveInputs, ChoosingAKindPausesSetsItsVelocityAndStartsAgain) {
    Scene s;
    s.Start(Ellipse, 1.2);
    // One tick moves TickInMark to 1, so a restart would show as a return to 0.
    s.scene.Timer1_Timer();
    int applied = 0;
    auto apply = [&](const KindControls&) { ++applied; };
    // The kind already chosen: nothing, not even a restart.
    EXPECT_FALSE(ChooseMotionKind(s.scene, Ellipse, apply));
    EXPECT_TRUE(s.scene.Running);
    EXPECT_EQ(s.scene.TickInMark, 1);

    EXPECT_TRUE(ChooseMotionKind(s.scene, Hyperbola, apply));
    EXPECT_FALSE(s.scene.Running);
    EXPECT_EQ(s.windows.go, "&Go");
    EXPECT_DOUBLE_EQ(s.M.InitialVelocity, 1.55);
    EXPECT_DOUBLE_EQ(s.scene.V, 1.55);
    EXPECT_EQ(s.scene.TickInMark, 0);

    EXPECT_TRUE(ChooseMotionKind(s.scene, Ellipse, apply));
    EXPECT_DOUBLE_EQ(s.scene.V, 0.75);  // the bar stands at 1220 meanwhile
    EXPECT_TRUE(ChooseMotionKind(s.scene, Parabola, apply));
    // The run gets the full square root of 2, not the three decimals the box shows.
    EXPECT_DOUBLE_EQ(s.scene.V, std::sqrt(2.0));
    EXPECT_DOUBLE_EQ(s.M.InitialVelocity, std::sqrt(2.0));
    EXPECT_EQ(applied, 3);
}

TEST(VelcurveInputs, TheBoxTextReachesTheRunOnlyWhenTheKindCanRunIt) {
    struct Case {
        Integer kind;
        const char* text;
        double result;  // from 1.2 (1.55 for the hyperbola)
    };
    // While typing, the limit is the escape velocity, about 1.41421, not the bar's range: 1.351 is
    // taken for the ellipse although the lost-focus check refuses it. For the hyperbola 1.41 falls
    // just short and 1.55 stays. Text that reads as zero or as no number also leaves the old
    // value.
    const Case cases[] = {
        {Ellipse, "1.3", 1.3},   {Ellipse, "1.", 1},         {Ellipse, ".", 1.2},
        {Ellipse, "", 1.2},      {Ellipse, "0", 1.2},        {Ellipse, "0.", 1.2},
        {Ellipse, "1.5", 1.2},   {Ellipse, "1.351", 1.351},  {Hyperbola, "1.", 1.55},
        {Hyperbola, "1.6", 1.6}, {Hyperbola, "1.41", 1.55},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.kind << " '" << c.text << "'");
        VELCURVE_GLB M;
        M.InitialVelocity = c.kind == Hyperbola ? 1.55 : 1.2;
        TakeVelocityText(M, c.kind, c.text);
        EXPECT_DOUBLE_EQ(M.InitialVelocity, c.result);
    }
}

TEST(VelcurveInputs, LostFocusChecks) {
    struct Case {
        Integer kind;
        const char* text;
        bool warns;
        double velocity;
        const char* box;  // "" : the box is left as it is
        int bar;          // -1: the bar is left
    };
    // The box got the focus at 1.2 (1.6 for the hyperbola).
    const Case cases[] = {
        {Ellipse, "1.35", false, 1.35, "", -1},
        {Ellipse, "0.35", false, 0.35, "", -1},
        {Ellipse, "1.351", true, 1.2, "1.2", 1200},
        {Ellipse, "0.3", true, 1.2, "1.2", 1200},
        {Ellipse, "0", true, 1.2, "1.2", 1200},
        {Ellipse, "", false, 1.2, "1.2", -1},
        {Ellipse, ".", false, 1.2, "1.2", -1},
        {Hyperbola, "1.44", true, 1.6, "1.6", 1600},
        {Hyperbola, "1.75", false, 1.75, "", -1},
        {Parabola, "1.4142", false, std::sqrt(2.0), "", -1},
        {Parabola, "1.5", true, std::sqrt(2.0), "1.414", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.kind << " '" << c.text << "'");
        VELCURVE_GLB M;
        M.InitialVelocity = M.SavedVelocity = c.kind == Hyperbola ? 1.6 : 1.2;
        // The text goes in first, as during typing: 1.351 is already in InitialVelocity when the
        // check has to put SavedVelocity back.
        TakeVelocityText(M, c.kind, c.text);
        const VelocityCheck v = CheckVelocityText(M, c.kind, c.text);
        EXPECT_EQ(!v.message.empty(), c.warns);
        if (c.warns) {
            EXPECT_EQ(v.title, "Initial Velocity");
        }
        EXPECT_DOUBLE_EQ(M.InitialVelocity, c.velocity);
        EXPECT_EQ(v.boxText.value_or(""), c.box);
        EXPECT_EQ(v.barValue.value_or(-1), c.bar);
    }
    VELCURVE_GLB M;
    const VelocityCheck e = CheckVelocityText(M, Ellipse, "2");
    EXPECT_EQ(e.message,
              "For simulation of the elliptical motion, admissible values of the initial "
              "velocity are between 0.35 and 1.35 units of the circular velocity.");
}

TEST(VelcurveInputs, CommandLine) {
    struct Case {
        const char* arg;
        int kind;  // -1: none
    };
    // Halves go to the even number, so 0.5 gives 0 while 1.5 and 2.5 both give 2. Leading digits
    // count, as in 2x, and abc reads as 0, but an empty argument chooses no kind, nor does a
    // number outside 0 to 2.
    const Case cases[] = {{"", -1},   {"0", 0},    {"1", 1},   {"2", 2},  {"0.5", 0},
                          {"1.5", 2}, {"2.5", 2},  {"abc", 0}, {"5", -1}, {"3", -1},
                          {"-1", -1}, {"2x", 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arg);
        const std::optional<Integer> k = CommandLineKind(c.arg);
        EXPECT_EQ(k ? int(*k) : -1, c.kind);
    }
}

TEST(VelcurveInputs, BarWritesTheBox) {
    // At least two decimals are kept and a third only when it is not zero: 1200 gives 1.20, 1225
    // gives 1.225.
    for (const auto& [bar, text] : {std::pair{1200, "1.20"}, {1230, "1.23"}, {1225, "1.225"}, {350, "0.35"}}) {
        SCOPED_TRACE(bar);
        EXPECT_EQ(ScrollVelocityText(bar), text);
    }
    tk::SetDecimalSign(',');
    EXPECT_EQ(ScrollVelocityText(1230), "1,23");
    // The sign is shared by the whole program, so the point must be put back for later tests;
    // EXPECT_EQ does not leave the test on failure, so this line is still reached.
    tk::SetDecimalSign('.');
}

}  // namespace
