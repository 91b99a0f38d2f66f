// The single-orbit window's model: the start orbit and its run of one
// revolution with the measured time and the marks, a second Go, the
// circular orbit with the reference body, T = a^1.5 on the read-outs, the
// input's ranges and messages, the scale and the predicted curves.
#include <gtest/gtest.h>

#include <cmath>

#include "tests/periodlaw/periodlaw_support.h"
#include "toolkit/platform.h"

namespace periodlaw {
namespace {

using testing::FormM;
using Kind = testsupport::RecordingCanvas::Kind;

// Nothing is clicked or typed here, so these are the values the constructor leaves behind. The
// step figures hang together: 4000 / sqrt(8) = 1414.2 rounds to 1414, and 1414 steps times a
// period of 8 give 11312 for the revolution. A change to the start semiaxis moves nearly every
// number in this test.
TEST(SingleOrbit, StartsOnTheSemiaxisFour) {
    FormM f;
    const FormMScene& s = f.scene;
    EXPECT_EQ(s.Quantity, InputSemiaxis);
    EXPECT_EQ(f.window.checked, InputSemiaxis);
    EXPECT_EQ(f.window.scroll, 26457);
    EXPECT_EQ(s.T, 8);
    EXPECT_EQ(s.a, 4.0f);
    EXPECT_EQ(s.N, 1414);
    EXPECT_EQ(s.StepsPerRevolution, 11312);
    EXPECT_EQ(s.StepsPerGroup, 4);
    EXPECT_EQ(f.window.go, "&Go");
    EXPECT_EQ(f.window.strip.name, "Semimajor Axis:");
    EXPECT_EQ(f.window.strip.value1, "1.323");
    EXPECT_EQ(f.window.strip.value2, "8.000");
    EXPECT_EQ(f.window.time, "0.000");
    EXPECT_EQ(s.Step.Orbit.Factor, -1.0);
    // The heads stay off the picture until Go; DefaultRunStopsAfterOneRevolutionAtEight sees them
    // come on.
    EXPECT_FALSE(s.Draw.HeadsOn);
}

// Follows one run tick by tick, then a second from where the first ended. The clock, the marks and
// the reference angle must carry on across the second Go, while the planet is put back on its
// start point.
TEST(SingleOrbit, DefaultRunStopsAfterOneRevolutionAtEight) {
    FormM f;
    f.scene.Command_Go_Click();
    EXPECT_EQ(f.window.go, "&Pause");
    EXPECT_TRUE(f.window.timer);
    EXPECT_TRUE(f.scene.Draw.HeadsOn);
    f.scene.Timer1_Timer();
    EXPECT_EQ(f.scene.StepCount, 12);  // 12 steps a tick
    // The tick made by hand above is added to those RunToEnd counts. 942 full ticks of 12 make
    // 11304 steps, so the 943rd has just 8 left to do and must stop there instead of running on to
    // 12.
    const int ticks = 1 + f.RunToEnd();
    EXPECT_EQ(ticks, 943);  // 11312 / 12, rounded up
    EXPECT_FALSE(f.scene.Running);
    EXPECT_EQ(f.window.time, "8.000");
    EXPECT_EQ(f.window.go, "&Go");
    EXPECT_EQ(f.Marks(), 8);
    EXPECT_EQ(f.scene.Revolutions, 1);
    // The planet at its start again, the reference body where it stopped.
    EXPECT_EQ(f.scene.Step.Orbit.x, 0);
    EXPECT_EQ(f.scene.Step.Orbit.y, 1);
    EXPECT_EQ(f.scene.Draw.Body.x[0], f.scene.StartX);
    EXPECT_EQ(f.scene.Draw.Body.y[0], f.scene.StartY);
    EXPECT_NEAR(f.scene.Step.phi, 8 * TwoPi, 1e-6);
    // A tick that still arrives after the end must find the run stopped and leave the timer off.
    f.scene.Timer1_Timer();
    EXPECT_FALSE(f.window.timer);

    // A second Go runs the next revolution on from 8.
    f.scene.Command_Go_Click();
    f.scene.Timer1_Timer();
    // One tick of 12 steps adds 12 / 1414 = 0.00849, shown as .008 on top of the 8 already
    // measured. A clock that started over would read 0.008.
    EXPECT_EQ(f.window.time, "8.008");
    f.RunToEnd();
    EXPECT_EQ(f.window.time, "16.000");
    // The eight marks of the first revolution are still counted, so Go must not clear the picture.
    EXPECT_EQ(f.Marks(), 16);
}

// With a period of 8 and a reference period of 1, the marks cut the revolution into eight equal
// times. The fourth falls at half the period, at the far end of the orbit, and the eighth at the
// end of the run.
TEST(SingleOrbit, EachMarkFallsAfterOneReferencePeriod) {
    FormM f;
    f.scene.Command_Go_Click();
    f.RunToEnd();
    // Filters the recorded circles by draw mode as well as by fill colour, which keeps the
    // XOR-drawn heads out of the list. The order of drawing is kept, so an index in the result is
    // the number of the mark less one.
    const auto marks = [&] {
        std::vector<testsupport::RecordingCanvas::Op> m;
        for (const auto& op : f.picture.Of(Kind::Circle))
            if (op.mode == tk::DrawMode::Copy && op.fillColor == f.scene.Draw.C.mark)
                m.push_back(op);
        return m;
    }();
    // An assertion that ends the test, since the lines below index up to marks[7]. Screen y grows
    // downwards, hence y = -7 on the orbit lies at y0 + 7 * s.
    ASSERT_EQ(marks.size(), 8u);
    // The eighth on the start point.
    EXPECT_EQ(marks[7].x1, f.scene.StartX);
    EXPECT_EQ(marks[7].y1, f.scene.StartY);
    // The fourth at the far end of the orbit (a = 4: the aphelion at y = -7).
    EXPECT_NEAR(marks[3].y1, f.scene.Draw.y0 + 7 * f.scene.s, 1.0);
}

// A velocity of 1 gives a semiaxis and a period of 1, so planet and reference body share one
// circle and one pace. Their pixels must agree after the ticks of the run, which holds the
// integrated planet against the reference motion.
TEST(SingleOrbit, CircularOrbitRidesWithTheReferenceBody) {
    FormM f;
    f.scene.Mnu_veloc_Click();
    f.Type("1");
    EXPECT_EQ(f.window.derived1, "1.000");
    EXPECT_EQ(f.window.derived2, "1.000");
    f.scene.Command_Go_Click();
    EXPECT_EQ(f.scene.N, 4000);
    int ticks = 0, apart = 0;
    // The limit of 1000 ticks ends the loop if the run fails to stop; the count of 445 below then
    // reports it.
    while (f.scene.Running && ticks < 1000) {
        f.scene.Timer1_Timer();
        ++ticks;
        // The tick that ends the run is not compared. It puts the planet on its start pixel but
        // leaves the reference body where it stopped, so the two may differ by rounding.
        if (!f.scene.Running) break;
        const auto& b = f.scene.Draw.Body;
        const auto& r = f.scene.Draw.Ref;
        if (std::abs(b.x[0] - r.x[0]) > 0 || std::abs(b.y[0] - r.y[0]) > 0) ++apart;
    }
    EXPECT_EQ(apart, 0);
    // 444 ticks of 9 make 3996 steps, and one more tick does the last 4.
    EXPECT_EQ(ticks, 445);  // 4000 steps, 9 a tick
    EXPECT_EQ(f.window.time, "1.000");
}

// Checks typed value, derived values, bar and measured time against one another for the three
// input quantities. The two derived columns change meaning with the quantity: velocity and period
// for a semiaxis, semiaxis and velocity for a period, semiaxis and period for a velocity. For
// example, a period of 2 gives 2^(2/3) = 1.587 and sqrt(2 - 1/1.587) = 1.170.
TEST(SingleOrbit, ReadoutsKeepThePeriodAtTheSemiaxisToThe1Point5) {
    struct Case {
        InputQuantity quantity;
        const char* typed;
        const char* name;
        const char* value1;
        const char* value2;
        const char* box;
    };
    const Case cases[] = {
        {InputSemiaxis, "2", "Semimajor Axis:", "1.225", "2.828", "2.0"},
        {InputPeriod, "2", "Period of Revolution:", "1.587", "1.170", "2.0"},
        {InputVelocity, "1.2", "Initial velocity:", "1.786", "2.386", "1.2"},
        {InputPeriod, "0.39", "Period of Revolution:", "0.534", "0.356", "0.39"},
        {InputSemiaxis, "8.123", "Semimajor Axis:", "1.370", "23.151", "8.123"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        FormM f;
        // No click is needed for the semiaxis, which a new form starts with.
        if (c.quantity == InputVelocity) f.scene.Mnu_veloc_Click();
        if (c.quantity == InputPeriod) f.scene.Mnu_period_Click();
        EXPECT_EQ(f.window.strip.name, c.name);
        tk::ScopedDialogs dialogs;
        f.Type(c.typed);
        // The list holds two ends of the ranges, 0.39 for the period and 8.123 for the semiaxis,
        // so the limits themselves must pass without a message.
        EXPECT_TRUE(dialogs.dialogs.shown().empty());
        EXPECT_EQ(f.window.derived1, c.value1);
        EXPECT_EQ(f.window.derived2, c.value2);
        EXPECT_EQ(f.window.input, tk::Format(tk::Val(c.box), c.quantity == InputPeriod
                                                                ? "#0.0######"
                                                                : "0.0######"));
        // The bar holds the velocity times 20000: 1.2 stands at 24000.
        EXPECT_EQ(f.window.scroll, tk::CInt(f.scene.v * 20000));
        EXPECT_NEAR(f.scene.T, std::pow(double(f.scene.a), 1.5), 1e-6 * f.scene.T);
        // Restart and one revolution: the measured time is T.
        f.scene.Command_Restart_Click();
        // Typing updates the derived values beside the input; the strip describes the orbit that
        // is set up, so it is compared after Restart.
        EXPECT_EQ(f.window.strip.value1, c.value1);
        EXPECT_EQ(f.window.strip.value2, c.value2);
        f.scene.Command_Go_Click();
        f.RunToEnd();
        EXPECT_EQ(f.window.time, tk::Format(f.scene.T, "#0.000"));
        // The planet has come round to its start.
        EXPECT_NEAR(f.scene.Step.Orbit.x, 0, 1e-12);
    }
}

// Checks the integrator apart from the window: the scene puts the planet on its start at the end
// of a run, which would hide an orbit that does not close.
TEST(SingleOrbit, MeasuredRevolutionClosesTheOrbit) {
    // After M = CLng(N T) steps the integrated planet is back at its start
    // within the half step that the rounding of M leaves.
    for (const char* typed : {"0.6", "1", "2", "4", "8"}) {
        SCOPED_TRACE(typed);
        FormM f;
        f.Type(typed);
        f.scene.Command_Restart_Click();
        // A copy, so stepping it leaves the scene's own orbit alone.
        OrbitStep run = f.scene.Step;
        for (Long i = 0; i < f.scene.StepsPerRevolution; ++i) ASSERT_TRUE(run.Step());
        // The perihelion speed: v from a start at the perihelion, else v / b^2.
        const double vPeri = std::max(f.scene.v, f.scene.v / f.scene.b2);
        // The rounded step count misses the true revolution by up to half a step. For 0.6 the
        // period is 0.4648 and N is 5867, so 2726.7 steps are wanted and 2727 made. The path
        // covered in half a step at the perihelion, where the planet is fastest, bounds the
        // resulting gap.
        const double halfStep = 0.5 * run.Orbit.h * vPeri;
        EXPECT_LT(std::hypot(run.Orbit.x, run.Orbit.y - 1), halfStep + 1e-6);
        // The single-precision clock drifts by about 1e-4 of T.
        EXPECT_NEAR(run.t, f.scene.T, 1e-4 * f.scene.T + 1.0 / f.scene.N);
    }
}

// A value beyond its range must give one message, take the nearer end, put it in the box and
// return the focus. Both ends of a quantity share one message text.
TEST(SingleOrbit, OutOfRangeInputsWarnAndClamp) {
    struct Case {
        InputQuantity quantity;
        const char* typed;
        const char* message;
        const char* title;
        const char* box;
        int bar;
    };
    const char* v = "Admissible values are between 0.35 and 1.37";
    const char* a = "Admissible values are between 0.533 and 8.123";
    const char* T = "Admissible values are between 0.390 and 23.00";
    // For the velocity and the semiaxis the bar goes to its own end: 0.35 * 20000 = 7000 and 1.37
    // * 20000 = 27400. A semiaxis of 0.533 worked back would give about 7038, yet 7000 is
    // expected. A period's bar is worked out from the period, so 0.39 stands at 7117.
    const Case cases[] = {
        {InputVelocity, "0.2", v, "Initial Velocity", "0.35", 7000},
        {InputVelocity, "1.5", v, "Initial Velocity", "1.37", 27400},
        {InputSemiaxis, "0.5", a, "Semimajor Axis", "0.533", 7000},
        {InputSemiaxis, "9", a, "Semimajor Axis", "8.123", 27400},
        // The period's test follows its message; the end becomes the value.
        {InputPeriod, "0.389", T, "Period of Revolution", "0.39", 7117},
        {InputPeriod, "23.1", T, "Period of Revolution", "23.0", 27396},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        FormM f;
        if (c.quantity == InputVelocity) f.scene.Mnu_veloc_Click();
        if (c.quantity == InputPeriod) f.scene.Mnu_period_Click();
        tk::ScopedDialogs dialogs;
        f.Type(c.typed);
        // Ends the test case before shown()[0] is read from an empty list.
        ASSERT_EQ(dialogs.dialogs.shown().size(), 1u);
        EXPECT_EQ(dialogs.dialogs.shown()[0].prompt, c.message);
        EXPECT_EQ(dialogs.dialogs.shown()[0].title, c.title);
        EXPECT_EQ(dialogs.dialogs.shown()[0].buttons, tk::vbExclamation);
        EXPECT_EQ(f.window.input, c.box);
        EXPECT_EQ(f.window.scroll, c.bar);
        EXPECT_EQ(f.window.focus, 1);
        // A clamped value counts as new input too, so the next Go has an orbit to set up.
        EXPECT_TRUE(f.scene.Changed);
        if (c.quantity == InputPeriod) {
            EXPECT_EQ(f.scene.T, tk::Val(c.box));
            EXPECT_EQ(c.bar, tk::CInt(f.scene.v * 20000));
        }
    }
}

// Unreadable text is dropped silently: the former value returns to the box, with no message and no
// request for the focus. "1.2.3" must be refused whole, not cut down to 1.2.
TEST(SingleOrbit, TextThatIsNoNumberKeepsThePreviousValue) {
    for (const char* typed : {"", ".", "abc", "1.2.3"}) {
        SCOPED_TRACE(typed);
        FormM f;
        tk::ScopedDialogs dialogs;
        f.Type(typed);
        EXPECT_TRUE(dialogs.dialogs.shown().empty());
        EXPECT_EQ(f.window.input, "4.0");
        EXPECT_EQ(f.scene.a, 4.0f);
        EXPECT_EQ(f.scene.T, 8.0);
        EXPECT_EQ(f.window.focus, 0);
    }
}

// The bar sets the velocity while the semiaxis remains the input quantity, so the box shows 1 / (2
// - 1.2^2) = 1.786 and the velocity moves to the derived values. The orbit itself waits for Go.
TEST(SingleOrbit, TheBarGivesTheVelocity) {
    FormM f;
    f.scene.Scroll_Velocity_Change(24000);
    EXPECT_EQ(f.scene.v, 1.2);
    EXPECT_EQ(f.window.input, "1.786");  // a, the input quantity
    EXPECT_EQ(f.window.derived1, "1.200");
    EXPECT_EQ(f.window.derived2, "2.386");
    EXPECT_TRUE(f.scene.Changed);
    // The next Go sets the new orbit up first.
    f.scene.Command_Go_Click();
    EXPECT_FALSE(f.scene.Changed);
    EXPECT_EQ(f.scene.N, tk::CInt(4000 / std::sqrt(f.scene.T)));
}

TEST(SingleOrbit, ChoosingTheCheckedQuantityChangesNothing) {
    FormM f;
    // Counting the calls to the window catches a needless refresh that would write the same values
    // again.
    const int before = f.window.calls;
    f.scene.Mnu_major_Click();
    EXPECT_EQ(f.window.calls, before);
    f.scene.Mnu_period_Click();
    // The orbit in force is kept and merely shown by another quantity: semiaxis 4 becomes period
    // 8, with 4.000 and 1.323 as the values that follow from it.
    EXPECT_EQ(f.window.input, "8.0");
    EXPECT_EQ(f.window.strip.name, "Period of Revolution:");
    EXPECT_EQ(f.window.strip.value1, "4.000");
    EXPECT_EQ(f.window.strip.value2, "1.323");
}

TEST(SingleOrbit, RestartWhileRunningPausesAndKeepsTheAccessKey) {
    FormM f;
    f.scene.Command_Go_Click();
    // 20 ticks of 12 steps make 240 of 11312, so Restart meets a run still under way.
    for (int i = 0; i < 20; ++i) f.scene.Timer1_Timer();
    f.scene.Command_Restart_Click();
    EXPECT_FALSE(f.scene.Running);
    EXPECT_FALSE(f.window.timer);
    EXPECT_EQ(f.window.go, "&Go");
    EXPECT_EQ(f.window.time, "0.000");
    EXPECT_EQ(f.scene.StepCount, 0);
    EXPECT_FALSE(f.scene.Draw.HeadsOn);
}

// Unlike Restart, a change of sky starts the run over and lets it go on. HeadsOn has to be true by
// then: the heads are moved by XOR, so a tick that erased a head not on the picture would draw a
// stray one.
TEST(SingleOrbit, DarkSkyMidRunStartsAgainWithHeadsToMove) {
    FormM f;
    f.scene.Command_Go_Click();
    for (int i = 0; i < 20; ++i) f.scene.Timer1_Timer();
    f.scene.Check_Background_Click(false);
    EXPECT_FALSE(f.M.DarkSkyOn);
    EXPECT_TRUE(f.scene.Running);
    EXPECT_EQ(f.window.go, "&Pause");
    EXPECT_EQ(f.scene.StepCount, 0);
    EXPECT_TRUE(f.scene.Draw.HeadsOn);
    EXPECT_EQ(f.scene.Draw.C.background, tk::RGB(255, 255, 255));
}

// The scale depends on the layout and, in portrait, on three ranges of the semiaxis; the cases
// reach each of the four branches. The expected values are written out again here, so a change to
// the scene's layout must be made in both places.
TEST(SingleOrbit, ScaleAndStartByLayout) {
    struct Case {
        const char* name;
        double w, h;
        const char* typed;  // the semiaxis
        bool landscape;
    };
    const Case cases[] = {
        {"portrait a 4", 500, 640, "4", false},
        {"portrait a 8", 500, 640, "8", false},
        {"portrait a 0.6", 500, 640, "0.6", false},
        {"landscape a 4", 800, 400, "4", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FormM f(c.w, c.h);
        f.Type(c.typed);
        f.scene.Command_Restart_Click();
        const FormMScene& s = f.scene;
        const double a = s.a;
        EXPECT_EQ(s.Landscape, c.landscape);
        if (!c.landscape) {
            EXPECT_EQ(s.Step.Orbit.x, 0);
            EXPECT_EQ(s.Step.Orbit.y, 1);
            EXPECT_EQ(s.Step.phi, 0);
            EXPECT_EQ(s.Draw.x0, tk::CInt(c.w / 2));
            // From a semiaxis of 6 the scale stops shrinking: 0.45 * 640 / 6 = 48 pixels a unit,
            // with the origin at 320 - 5 * 48 = 80.
            if (a >= 6) {
                EXPECT_FLOAT_EQ(s.s, 0.45 * c.h / 6);
                EXPECT_EQ(s.Draw.y0, tk::CInt(c.h / 2 - 5 * s.s));
            } else if (a < 1) {
                EXPECT_FLOAT_EQ(s.s, 0.45 * c.w);
                EXPECT_EQ(s.Draw.y0, tk::CInt(c.h / 2));
            } else {
                // In this range the height gives an upper bound on the scale, not its exact value.
                // The orbit runs from y = 1 to y = 1 - 2a, so raising the origin by (a - 1) * s
                // puts the middle of the orbit in the middle of the picture.
                EXPECT_LE(s.s, 0.45 * c.h / a + 1e-4);
                EXPECT_EQ(s.Draw.y0, tk::CInt(c.h / 2 - (a - 1) * s.s));
            }
        } else {
            EXPECT_EQ(s.Step.Orbit.x, -1);
            EXPECT_EQ(s.Step.Orbit.vy, s.v);
            EXPECT_EQ(s.Step.phi, LandscapeStartAngle);
            EXPECT_EQ(s.Draw.y0, tk::CInt(c.h / 2));
            // The same centring turned sideways: for a semiaxis of 4 the orbit runs from x = -1 to
            // x = 7, its middle at 3, so the origin moves left by 3 * s.
            EXPECT_EQ(s.Draw.x0, tk::CInt(c.w / 2 - (a - 1) * s.s));
        }
        EXPECT_GE(s.Draw.Rs, 12);
        EXPECT_LE(s.Draw.Rs, 25);
        EXPECT_GE(s.Draw.Rp, 5);
        EXPECT_LE(s.Draw.Rp, 10);
        EXPECT_LE(s.La, 16);
        // The start pixel of the planet and of the reference body.
        Integer rx, ry;
        s.ReferencePixel(rx, ry);
        EXPECT_EQ(rx, s.StartX);
        EXPECT_EQ(ry, s.StartY);
    }
}

TEST(SingleOrbit, PredictedCurvesAreOneClosedPolylineFromTheStart) {
    for (const bool landscape : {false, true}) {
        SCOPED_TRACE(landscape ? "landscape" : "portrait");
        FormM f(landscape ? 800 : 500, landscape ? 400 : 640);
        f.scene.Command_Restart_Click();
        // The two axes, then the curves.
        std::vector<testsupport::RecordingCanvas::Op> grey;
        for (const auto& op : f.picture.Of(Kind::Line))
            if (op.color == f.scene.Draw.C.predicted) grey.push_back(op);
        // Two axes and 2000 curve segments, 1000 for the circle and 1000 for the orbit. The fixed
        // indices below rest on this count and on the axes being drawn first.
        ASSERT_EQ(grey.size(), 2002u);
        grey.erase(grey.begin(), grey.begin() + 2);
        EXPECT_EQ(grey.front().x1, f.scene.StartX);
        EXPECT_EQ(grey.front().y1, f.scene.StartY);
        // Ends must meet to the pixel, including the join from the circle to the orbit at 999 and
        // 1000; rounding may cost a pixel only where a curve closes.
        for (size_t i = 1; i < grey.size(); ++i) {
            ASSERT_EQ(grey[i].x1, grey[i - 1].x2);
            ASSERT_EQ(grey[i].y1, grey[i - 1].y2);
        }
        // The circle ends and the orbit ends at the start point.
        EXPECT_NEAR(grey[999].x2, f.scene.StartX, 1);
        EXPECT_NEAR(grey[999].y2, f.scene.StartY, 1);
        EXPECT_NEAR(grey.back().x2, f.scene.StartX, 1);
        EXPECT_NEAR(grey.back().y2, f.scene.StartY, 1);
    }
}

TEST(SingleOrbit, WithoutPredictedCurveOrStarsTheSceneIsPlain) {
    FormM f;
    // The flags are read when the scene is drawn, so they have to be set before Restart.
    f.scene.PredictedCurveOn = false;
    f.M.StarsOn = false;
    f.scene.Command_Restart_Click();
    EXPECT_EQ(f.picture.Count(Kind::PSet), 0);
    // The axes and the arrow's three strokes.
    EXPECT_EQ(f.picture.Count(Kind::Line), 5);
}

}  // namespace
}  // namespace periodlaw
