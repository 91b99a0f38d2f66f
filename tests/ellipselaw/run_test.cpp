// ellipselaw's run: the elements and step of each kind, whole runs with
// their markers and passes, the data lines of the ellipse (the focal
// distances add up to the major axis), the laws of the open orbits, and the
// inputs that never reach a run.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "ellipselaw/EllipselawInputs.h"
#include "tests/ellipselaw/ellipselaw_support.h"

namespace ellipselaw {
namespace {

using testing::ReadDataLines;
using testing::Scene;

// Restart alone fixes the elements: kind, box text and printing flag go in, and the state is
// checked before a tick runs. Printing lowers the ellipse's marker limit from 25 to 11 but leaves
// its period as it was, so the step grows instead.
TEST(EllipselawRun, ElementsAndStepsOfEachKind) {
    struct Case {
        const char* name;
        Integer kind;
        const char* box;
        bool printing;
        Integer K;
        double span, v;
    };
    // At distance 1, in units of the circular velocity, the semi-major axis is 1 / (2 - v²): 1.2
    // gives 1 / 0.56 = 1.7857. The square is taken of 1.2f widened to double and the result is
    // narrowed to float below. Plain 1.2 would differ by about 4e-8 relative, far more than the
    // 1e-12 allowed for the span.
    const double a12 = 1 / (2 - double(1.2f) * 1.2f);
    // With v = 1.5, v² / 2 is 1.125, so the half axis is 0.5 / 0.125 = 4 and the centre lies 1 + 4
    // = 5 from the sun.
    const double C15 = 1 + 0.5 / (1.125 - 1);
    const Case cases[] = {
        {"ellipse 1.2", Ellipse, "1.2", false, 25, 2 * Pi * std::pow(float(a12), 1.5), 1.2f},
        {"ellipse 1.2 while printing", Ellipse, "1.2", true, 11,
         2 * Pi * std::pow(float(a12), 1.5), 1.2f},
        {"ellipse above 1.4 taken as 1.4", Ellipse, "1.5", false, 25,
         2 * Pi * std::pow(float(1 / (2 - double(1.4f) * 1.4f)), 1.5), 1.4f},
        {"parabola", Parabola, "1.2", false, 8, 43.98229715025706, std::sqrt(2.0)},
        {"hyperbola 1.5", Hyperbola, "1.5", false, 8, 2 * Pi * float(C15), 1.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scene t;
        t.M.PrintingActive = c.printing;
        t.scene.MotionKind = c.kind;
        t.windows.velocity = c.box;
        t.scene.Command_Restart_Click();
        EXPECT_EQ(t.scene.MarkerLimit, c.K);
        EXPECT_NEAR(t.scene.Span, c.span, 1e-12 * c.span);
        // An exact comparison, so the divisors and their order count. A marker interval has 10
        // integrating ticks, each of 10 parts with 300 steps. For the ellipse at 1.2 the span
        // 14.993 / 25 / 10 / 10 / 300 gives a step of about 2e-5.
        EXPECT_EQ(t.scene.Orbit.h, c.span / c.K / 10 / 10 / 300);
        EXPECT_EQ(t.scene.Orbit.x, 0);
        EXPECT_EQ(t.scene.Orbit.y, 1);
        EXPECT_NEAR(t.scene.Orbit.vx, c.v, 1e-6);
        EXPECT_EQ(t.scene.Orbit.Factor, -1.0);
        EXPECT_EQ(t.scene.Orbit.Distance, 1.0);
        EXPECT_EQ(t.scene.MarkerCount, 0);
        EXPECT_TRUE(t.scene.FirstPass);
        EXPECT_FALSE(t.scene.Running);
        EXPECT_EQ(t.windows.go, "&Start");
    }
}

TEST(EllipselawRun, EllipseDataLinesAddUpToTheMajorAxis) {
    Scene t;
    std::ostringstream out;
    t.M.WriteDataFile = true;
    t.M.DataFile = &out;
    t.Start(Ellipse, "1.2");
    const int ticks = t.RunToEnd();
    // 25 intervals of 10 integrating ticks and a marker tick, and the end.
    EXPECT_EQ(ticks, 25 * 11 + 1);
    EXPECT_EQ(t.scene.MarkerCount, 25);
    EXPECT_EQ(t.windows.go, "Go");

    const auto lines = ReadDataLines(out.str());
    // 25 intervals of 10 integrating ticks with 10 lines each; marker ticks and the end add none.
    ASSERT_EQ(lines.size(), 2500u);
    const double a = t.scene.a;
    EXPECT_EQ(tk::Format(2 * a, "0.000000"), "3.571429");
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const testing::DataLine& d = lines[i];
        SCOPED_TRACE(i);
        EXPECT_NEAR(d.s1 + d.s2, 2 * a, 2e-6);
        EXPECT_NEAR(d.s1, std::hypot(d.x, d.y), 2e-5);
        // The sun is the origin and the start (0, 1) is an apsis, so the centre is at y = 1 - a
        // and the second focus at 2 - 2a. With 2a = 3.571429 that is y = -1.571429.
        EXPECT_NEAR(d.s2, std::hypot(d.x, d.y - (2 - 2 * a)), 2e-5);
        // One bad line is enough; otherwise a wrong orbit would report up to 2500 lines.
        if (::testing::Test::HasFailure()) break;
    }
    // One period: the last line is the start again.
    const testing::DataLine& last = lines.back();
    EXPECT_NEAR(last.x, 0, 1e-5);
    EXPECT_NEAR(last.y, 1, 1e-5);
    EXPECT_NEAR(last.s1, 1, 1e-5);
    EXPECT_NEAR(last.s2, 2 * a - 1, 1e-5);
}

// Writing needs both the flag and an open stream, so each is tried without the other before both
// are set.
TEST(EllipselawRun, DataLinesOnlyWhileTheFileIsOpen) {
    Scene t;
    t.M.WriteDataFile = true;  // ticked, no file open
    t.Start(Ellipse, "1.2");
    for (int i = 0; i < 12; ++i) t.scene.Timer1_Timer();
    std::ostringstream out;
    t.M.DataFile = &out;
    t.M.WriteDataFile = false;  // a file open but the box off
    for (int i = 0; i < 12; ++i) t.scene.Timer1_Timer();
    EXPECT_TRUE(out.str().empty());
    t.M.WriteDataFile = true;
    // This is the 25th tick. Each interval takes 11, so it is the third of the third interval, an
    // integrating tick that writes its 10 lines; a marker tick here would write none.
    t.scene.Timer1_Timer();
    EXPECT_EQ(ReadDataLines(out.str()).size(), 10u);
}

TEST(EllipselawRun, MarkerBarsReachTheOtherApsisLevel) {
    // Every marker's bars, r then r2 end to end, end at the lower level.
    for (const char* v : {"1.2", "1", "0.35", "1.35"}) {
        // The velocities lie on both sides of the circular one: at 0.35 the start is the far apsis
        // and a is 0.533, at 1.35 it is the near one and a is 5.63.
        SCOPED_TRACE(v);
        Scene t;
        t.Start(Ellipse, v);
        int markers = 0;
        auto check = [&] {
            ++markers;
            // r + r2 is 2a all along the ellipse, so the joined bars have a constant length; the
            // tolerance leaves about one pixel for rounding.
            EXPECT_NEAR(t.scene.Bar2End, t.scene.LowerLevel, 1.01);
        };
        // The start already has its marker, which the loop cannot see because the count is still
        // 0. With the 25 that follow this makes 26.
        check();
        Integer seen = 0;
        while (t.scene.Running) {
            t.scene.Timer1_Timer();
            // A marker shows as a change of the count, so the integrating ticks between two
            // markers and the ending tick are not checked.
            if (t.scene.MarkerCount != seen) {
                seen = t.scene.MarkerCount;
                check();
            }
        }
        EXPECT_EQ(markers, 26);
    }
}

// At velocity 1, a = 1 / (2 - 1) = 1, so the second focus at 2 - 2a falls on the sun and both
// distances stay 1.
TEST(EllipselawRun, CircleHasBothFociAtTheSun) {
    Scene t;
    t.Start(Ellipse, "1");
    EXPECT_EQ(t.scene.e, 0);
    EXPECT_EQ(t.scene.a, 1);
    EXPECT_EQ(t.scene.Focus2Y, t.scene.SunY);
    EXPECT_EQ(t.scene.r2, 1);
    EXPECT_GE(t.scene.SunRadius, 15);
    EXPECT_LE(t.scene.SunRadius, 40);
    t.RunToEnd();
    EXPECT_NEAR(t.scene.Orbit.Distance, 1, 1e-9);
    EXPECT_NEAR(t.scene.r2, 1, 1e-6);
}

// Ticks an open orbit to its end, calling check after every integrating tick.
template <class Check>
int RunOpenOrbit(Scene& t, Check check) {
    int ticks = 0;
    // The cap ends the loop if the orbit never stops; a full parabola needs 198 ticks.
    while (t.scene.Running && ticks < 100000) {
        const Integer before = t.scene.TickInInterval;
        t.scene.Timer1_Timer();
        // A tick that does not raise the count, such as a marker tick, has not moved the body on
        // within an interval, so it is passed over.
        if (t.scene.TickInInterval > before) check();
        ++ticks;
    }
    return ticks;
}

// The focus is the origin and the pericentre (0, 1), so the directrix is y = 2 and r = 2 - y on
// the whole curve; at the start 1 = 2 - 1.
TEST(EllipselawRun, ParabolaKeepsItsDistanceToTheDirectrix) {
    Scene t;
    t.Start(Parabola, "1.414");
    // The box's 1.414 is replaced by the root of 2. Taken literally, its square 1.999396 would
    // give a very long ellipse with a near 1656.
    EXPECT_FLOAT_EQ(t.M.InitialVelocity, float(std::sqrt(2.0)));
    double worst = 0;
    const int ticks = RunOpenOrbit(t, [&] {
        const double r = t.scene.Orbit.Distance, y = t.scene.Orbit.y;
        worst = std::max(worst, std::abs(r - (2 - y)) / r);
    });
    EXPECT_LT(worst, 1e-5);
    // Two passes of 9 intervals and 8 markers, the mirror and the end.
    EXPECT_EQ(ticks, 2 * (9 * 10 + 8) + 2);
    EXPECT_FALSE(t.scene.FirstPass);
    EXPECT_EQ(t.windows.go, "Go");
    // The second pass comes back to the pericentre it started from.
    EXPECT_NEAR(t.scene.Orbit.x, 0, 1e-6);
    EXPECT_NEAR(t.scene.Orbit.y, 1, 1e-6);
    EXPECT_NEAR(t.scene.Orbit.vx, std::sqrt(2.0), 1e-6);
}

TEST(EllipselawRun, HyperbolaKeepsTheDifferenceOfItsFocalDistances) {
    Scene t;
    t.Start(Hyperbola, "1.5");
    EXPECT_EQ(t.scene.A, 4);
    EXPECT_FLOAT_EQ(t.scene.r2, 2 * t.scene.C - 1);
    double worst = 0;
    RunOpenOrbit(t, [&] {
        // The focal distances differ by 2A = 8: at the start r2 is 2 · 5 - 1 = 9 and r is 1.
        worst = std::max(worst, std::abs(t.scene.r2 - t.scene.Orbit.Distance - 8));
    });
    EXPECT_LT(worst, 1e-4);
    EXPECT_NEAR(t.scene.Orbit.x, 0, 1e-6);
    EXPECT_NEAR(t.scene.Orbit.y, 1, 1e-6);
}

// The run has its own floor of 1.44, apart from the box check's 1.45. At 1.2, v² / 2 - 1 is -0.28,
// which belongs to an ellipse. The value used is written back to the box once.
TEST(EllipselawRun, HyperbolaBelowItsLowestVelocity) {
    Scene t;
    t.Start(Hyperbola, "1.2");
    EXPECT_FLOAT_EQ(t.M.InitialVelocity, 1.44f);
    ASSERT_EQ(t.windows.velocityShown.size(), 1u);
    EXPECT_EQ(t.windows.velocityShown[0], "1.44");
}

TEST(EllipselawRun, SecondPassStartsMirroredLeftOfTheFirst) {
    Scene t;
    t.Start(Parabola, "1.414");
    while (t.scene.FirstPass) t.scene.Timer1_Timer();
    EXPECT_EQ(t.scene.MarkerCount, 0);
    EXPECT_LT(t.scene.Orbit.x, 0);
    EXPECT_GT(t.scene.Orbit.vy, 0);  // back up towards the pericentre
    // The time axis of this pass begins nine marker spacings left of the sun, one for each
    // interval, so it reaches the sun's x at the pericentre.
    EXPECT_EQ(t.scene.TimeX, tk::CInt(t.scene.SunX - 9 * double(t.scene.MarkerSpacing)));
    // The head's ten points share one x after the jump, so none still lies on the first branch.
    for (int i = 1; i < 10; ++i) EXPECT_EQ(t.scene.Head.HeadX[i], t.scene.Head.HeadX[0]);
}

TEST(EllipselawRun, VelocitiesThatNeverReachTheRun) {
    // A box holding no positive number keeps the velocity of the last start.
    for (const char* box : {"0", ".", "", "-1"}) {
        SCOPED_TRACE(box);
        Scene t;
        t.Start(Ellipse, "1.2");
        t.scene.Command_Restart_Click();
        t.windows.velocity = box;
        t.scene.Command_Restart_Click();
        EXPECT_FLOAT_EQ(t.M.InitialVelocity, 1.2f);
        EXPECT_NEAR(t.scene.Orbit.vx, 1.2, 1e-6);
        EXPECT_TRUE(std::isfinite(t.scene.S));
    }
    // Below the box's range the ellipse starts at its lowest velocity.
    Scene t;
    // Unlike the texts above, 0.01 is a positive number, so it is raised to the lower limit and
    // does not fall back on an earlier velocity.
    t.Start(Ellipse, "0.01");
    EXPECT_NEAR(t.scene.Orbit.vx, 0.35, 1e-6);
    EXPECT_TRUE(std::isfinite(t.scene.S));
}

TEST(EllipselawRun, PrintedFigureEndsWithTheDialog) {
    struct Case {
        Integer thickness;
        int curveWidth;
    };
    for (const Case c : {Case{1, 1}, Case{2, 1}, Case{4, 3}}) {
        SCOPED_TRACE(c.thickness);
        Scene t;
        testsupport::RecordingCanvas sheet;
        t.scene.PrinterSheet = &sheet;
        t.M.PrintingActive = true;
        t.M.LineThickness = c.thickness;
        t.M.FigureLeftPx = 1000, t.M.FigureTopPx = 2000;
        t.M.FigureWidthPx = 3400, t.M.FigureHeightPx = 2800;
        t.Start(Ellipse, "1.2");
        EXPECT_EQ(t.scene.MarkerLimit, 11);
        // What Start drew is left out, so the counts below cover the run itself.
        const std::size_t start = sheet.ops.size();
        t.RunToEnd();
        EXPECT_EQ(t.windows.printDialogs, 1);
        int orbit = 0, curve = 0;
        for (std::size_t i = start; i < sheet.ops.size(); ++i) {
            const auto& o = sheet.ops[i];
            if (o.kind != testsupport::RecordingCanvas::Kind::Line) continue;
            // The two widths tell trajectory and curve apart. With thickness 1 both are 1 and each
            // solid line raises both counters, which is why that case checks one counter against
            // the sum.
            if (o.width == c.thickness && o.style == tk::DrawStyle::Solid) ++orbit;
            if (o.width == c.curveWidth && o.style == tk::DrawStyle::Solid) ++curve;
        }
        // 1100 trajectory segments and 110 of the r(t) curve.
        if (c.thickness == c.curveWidth)
            EXPECT_GE(orbit, 1100 + 110);
        else {
            // 11 intervals of 10 ticks give 110 curve segments, and 10 parts a tick give 1100 on
            // the trajectory. These are lower bounds, as other solid lines may have the same
            // width.
            EXPECT_GE(orbit, 1100);
            EXPECT_GE(curve, 110);
        }
        // The figure stays inside its box.
        for (std::size_t i = start; i < sheet.ops.size(); ++i) {
            const auto& o = sheet.ops[i];
            // A segment may run either way, so the smaller and larger ends are compared with the
            // box, with one pixel to spare.
            EXPECT_GE(std::min(o.x1, o.x2), 1000 - 1);
            EXPECT_LE(std::max(o.x1, o.x2), 1000 + 3400 + 1);
            EXPECT_GE(std::min(o.y1, o.y2), 2000 - 1);
            EXPECT_LE(std::max(o.y1, o.y2), 2000 + 2800 + 1);
        }
    }
}

// The ends of a range are admissible themselves. The parabola's range is narrow, and a value off
// either side leads back to 1.414.
TEST(EllipselawInputs, VelocityChecksOfEachKind) {
    using Side = orv::BoundedRow::Side;
    struct Case {
        Integer kind;
        double typed;  // the box's number
        Side side;
        const char* shown;  // the box after the warning
    };
    const Case cases[] = {
        {Ellipse, 1.4, Side::High, "1.35"},  {Ellipse, 0.3, Side::Low, "0.35"},
        {Ellipse, 1.35, Side::Inside, ""},   {Ellipse, 0.35, Side::Inside, ""},
        {Parabola, 1.5, Side::High, "1.414"}, {Parabola, 1.41, Side::Low, "1.414"},
        {Parabola, 1.414, Side::Inside, ""}, {Parabola, 1.4145, Side::Inside, ""},
        {Hyperbola, 1.44, Side::Low, "1.45"}, {Hyperbola, 1.6, Side::High, "1.55"},
        {Hyperbola, 1.55, Side::Inside, ""},  {Hyperbola, 1.45, Side::Inside, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.kind) + " " + std::to_string(c.typed));
        const orv::BoundedRow& row = VelocityRowOf(c.kind);
        EXPECT_EQ(row.title, std::string("Initial Velocity"));
        EXPECT_EQ(row.Judge(double(c.typed)), c.side);
        if (c.side == Side::Inside) continue;
        const orv::BoundEnd& end = c.side == Side::High ? row.high : row.low;
        // A missing text becomes "?", which matches no expected value and so fails as a plain
        // mismatch.
        EXPECT_EQ(row.TextAfter(end, 0, 1).value_or("?"), c.shown);
        EXPECT_EQ(end.barToEnd, c.kind != Parabola);
    }
    EXPECT_EQ(std::string(orv::BoundedRow::Message(VelocityRowOf(Ellipse).high, 0)),
              "For the simulation of an elliptical motion, admissible values of the initial "
              "velocity are between 0.35 and 1.35 units of the circular velocity.");
    // The bar counts thousandths, and trailing zeros are dropped: 1220 becomes 1.22.
    EXPECT_EQ(VelocityRowOf(Ellipse).BarText(0, 1220, 1), "1.22");
    EXPECT_EQ(VelocityRowOf(Hyperbola).BarText(0, 1500, 1), "1.5");
}

TEST(EllipselawInputs, BarWritesTheBox) {
    const orv::BoundedRow& row = VelocityRowOf(Ellipse);
    EXPECT_EQ(row.BarText(0, 1200, 1), "1.2");
    EXPECT_EQ(row.BarText(0, 1234, 1), "1.234");
}

// The leading number is read, rounded and then held against 0 to 2: 2.5 rounds to 2 and is a kind,
// 2.6 rounds to 3 and is none. Text without a number counts as 0, but an empty argument chooses
// nothing.
TEST(EllipselawInputs, CommandLineChoosesOnlyTheThreeKinds) {
    struct Case {
        const char* arg;
        std::optional<Integer> kind;
    };
    const Case cases[] = {{"", std::nullopt}, {"0", 0},  {"1", 1},           {"2", 2},
                          {"2.5", 2},         {"1x", 1}, {"abc", 0},         {"3", std::nullopt},
                          {"2.6", std::nullopt}, {"-1", std::nullopt}, {"-0.4", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arg);
        EXPECT_EQ(CommandLineKind(c.arg), c.kind);
    }
}

}  // namespace
}  // namespace ellipselaw

namespace ellipselaw {
namespace {

TEST(EllipselawModule, DataLineAndValuesLineInTheLocale) {
    ELLIPSELAW_GLB M;
    std::ostringstream out;
    M.WriteDataFile = true;
    M.DataFile = &out;
    M.InitialVelocity = 1.2f;
    tk::SetDecimalSign(',');
    M.WriteDataLine(0.5, -1.25, 1, 2.571429);
    const std::string values = M.ValuesText();
    // The sign is shared state, so it is put back once both texts are made; later tests expect the
    // point.
    tk::SetDecimalSign('.');
    // Columns are 14 wide, a positive number keeps a blank where the minus would stand, and the
    // zero before the decimal sign is dropped, so 0.5 appears as " ,5".
    EXPECT_EQ(out.str(), " ,5           -1,25          1             2,571429\r\n");
    EXPECT_EQ(values, "(transverse initial velocity equals 1,2 units of the circular velocity)");
}

}  // namespace
}  // namespace ellipselaw
