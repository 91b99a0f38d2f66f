// velcurve's run: the plan per kind, the data lines on the hodograph with
// their invariants, the end of each kind, the second pass, Go and Restart,
// and the velocities a run refuses.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "tests/velcurve/velcurve_support.h"
#include "toolkit/platform.h"

namespace {

using namespace velcurve;
using velcurve::testing::DataLine;
using velcurve::testing::ReadDataLines;
using velcurve::testing::Scene;

// A run of the kind at V to its end with the data file open; its lines.
std::vector<DataLine> RecordRun(Scene& s, Integer kind, double V) {
    std::ostringstream file;
    s.M.WriteDataFile = true;
    s.M.DataFile = &file;
    s.Start(kind, V);
    s.RunToEnd();
    s.M.DataFile = nullptr;
    return ReadDataLines(file.str());
}

TEST(VelcurveRun, PlanPerKind) {
    struct Case {
        Integer kind;
        double V;
        bool printing;
        int marks, ticks, calls;
        double span;
    };
    const double V1 = 1.2, a = 1 / (2 - V1 * V1);
    const Case cases[] = {
        {Ellipse, V1, false, 24, 10, 10, TwoPi * std::sqrt(a * a * a)},
        {Ellipse, V1, true, 12, 10, 10, TwoPi * std::sqrt(a * a * a)},
        {Parabola, 1.2, false, 8, 40, 10, 3 * tk::Pi},
        {Parabola, 1.2, true, 4, 40, 10, 3 * tk::Pi},
        {Hyperbola, 1.55, false, 5, 40, 5, 4 * tk::Pi / (1.55 * 1.55)},
        {Hyperbola, 1.55, true, 3, 40, 5, 4 * tk::Pi / (1.55 * 1.55)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "kind " << c.kind << " printing " << c.printing);
        Scene s;
        s.M.PrintingActive = c.printing;
        s.scene.MotionKind = c.kind;
        s.M.InitialVelocity = c.V;
        s.scene.InitRun();
        const VelcurveScene& r = s.scene;
        EXPECT_EQ(r.MarksPerRun, c.marks);
        EXPECT_EQ(r.TicksPerMark, c.ticks);
        EXPECT_EQ(r.CallsPerTick, c.calls);
        EXPECT_EQ(r.StepsPerCall, 300);
        EXPECT_NEAR(r.TimeSpan, c.span, 1e-5);
        EXPECT_DOUBLE_EQ(r.Orbit.h, r.TimeSpan / c.marks / c.ticks / c.calls / 300);
        EXPECT_EQ(r.FirstPass, c.kind != Ellipse);
        // The start at (0, 1) with (V, 0) and the exact factor there.
        EXPECT_EQ(r.Orbit.x, 0);
        EXPECT_EQ(r.Orbit.y, 1);
        EXPECT_EQ(r.Orbit.vx, r.V);
        EXPECT_EQ(r.Orbit.vy, 0);
        EXPECT_EQ(r.Orbit.Factor, -1);
        EXPECT_TRUE(r.SceneReady);
    }
}

TEST(VelcurveRun, EllipseOfV12KeepsItsHodographAndEnds) {
    Scene s;
    const double V = 1.2;
    const std::vector<DataLine> lines = RecordRun(s, Ellipse, V);
    ASSERT_EQ(lines.size(), 2400u);
    EXPECT_NEAR(s.scene.TimeSpan, 14.99332, 5e-6);
    const double centre = V - 1 / V, radius = 1 / V, E = V * V / 2 - 1;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const DataLine& d = lines[i];
        SCOPED_TRACE(i);
        // Seven digits in the file: the bounds are the file's, not the step's.
        EXPECT_NEAR(std::hypot(d.vx - centre, d.vy), radius, 2e-6);
        EXPECT_NEAR((d.vx * d.vx + d.vy * d.vy) / 2 - 1 / std::hypot(d.x, d.y), E, 2e-6);
        EXPECT_NEAR(d.x * d.vy - d.y * d.vx, -V, 2e-6);
    }
    const DataLine& end = lines.back();
    EXPECT_NEAR(end.x, 0, 1e-5);
    EXPECT_NEAR(end.y, 1, 1e-5);
    EXPECT_NEAR(end.vx, 1.2, 1e-5);
    EXPECT_NEAR(end.vy, 0, 1e-5);
    EXPECT_FALSE(s.scene.Running);
    EXPECT_EQ(s.scene.MarksDone, 24);
    EXPECT_EQ(s.windows.go, "Go");
    EXPECT_TRUE(s.windows.remarkShown);
    EXPECT_EQ(s.windows.remark, "Velcurve vector for Keplerian elliptical motion is a closed circle");
}

TEST(VelcurveRun, LineCountsAndRemarksOfTheOpenKinds) {
    struct Case {
        Integer kind;
        double V;
        std::size_t lines;
        const char* remark;
    };
    const Case cases[] = {
        {Parabola, 1.2, 7200, "Velcurve vector for Keplerian parabolic motion is a circle"},
        {Hyperbola, 1.55, 2400, "Velcurve for Keplerian hyperbolic motion is an arc of a circle"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        Scene s;
        int beeps = 0;
        const tk::PlatformHooks saved = tk::Hooks();
        tk::Hooks().beep = [&] { ++beeps; };
        const std::vector<DataLine> lines = RecordRun(s, c.kind, c.V);
        tk::Hooks() = saved;
        EXPECT_EQ(lines.size(), c.lines);
        EXPECT_EQ(beeps, 1);
        EXPECT_EQ(s.windows.remark, c.remark);
        EXPECT_TRUE(s.scene.Finished);
        // The hodograph of V: centre V - 1/V, radius 1/V; E and L kept.
        const double V = s.scene.V, E = V * V / 2 - 1;
        for (const DataLine& d : lines) {
            EXPECT_NEAR(std::hypot(d.vx - (V - 1 / V), d.vy), 1 / V, 2e-5);
            EXPECT_NEAR((d.vx * d.vx + d.vy * d.vy) / 2 - 1 / std::hypot(d.x, d.y), E, 2e-5);
        }
        // The mirrored pass ends back at the pericentre.
        EXPECT_NEAR(lines.back().x, 0, 1e-4);
        EXPECT_NEAR(lines.back().y, 1, 1e-4);
    }
}

TEST(VelcurveRun, OpenOrbitMirrorsAtTheEndOfTheFirstPass) {
    Scene s;
    s.Start(Hyperbola, 1.55);
    const VelcurveScene& r = s.scene;
    while (r.FirstPass) s.scene.Timer1_Timer();
    // The pass covered MarksPerRun + 1 intervals forward: mirrored it is the
    // state at the negative of that time, on the left and coming in.
    EXPECT_LT(r.Orbit.x, 0);
    EXPECT_GT(r.Orbit.vx, 0);
    EXPECT_GT(r.Orbit.vy, 0);
    EXPECT_EQ(r.MarksDone, 0);
    EXPECT_EQ(r.OrbitTrail.HeadX[19], r.OrbitTrail.HeadX[0]);
    EXPECT_TRUE(r.Running);
}

TEST(VelcurveRun, GoPausesResumesAndRestartsAFinishedRun) {
    Scene s;
    s.Start(Parabola, 0);
    EXPECT_EQ(s.windows.go, "&Pause");
    for (int i = 0; i < 5; ++i) s.scene.Timer1_Timer();
    const double x = s.scene.Orbit.x;
    s.scene.Command_Go_Click();
    EXPECT_EQ(s.windows.go, "&Go");
    s.scene.Timer1_Timer();  // paused: nothing moves
    EXPECT_EQ(s.scene.Orbit.x, x);
    s.scene.Command_Go_Click();
    EXPECT_EQ(s.scene.Orbit.x, x);  // resumed, not restarted
    s.RunToEnd();
    ASSERT_TRUE(s.scene.Finished);
    s.scene.Command_Go_Click();
    EXPECT_TRUE(s.scene.Running);
    EXPECT_EQ(s.scene.Orbit.x, 0);  // a new start
    EXPECT_EQ(s.scene.MarksDone, 0);
    EXPECT_FALSE(s.windows.remarkShown);
    s.scene.Command_Restart_Click();
    EXPECT_FALSE(s.scene.Running);
    EXPECT_EQ(s.windows.go, "&Go");
}

TEST(VelcurveRun, VelocitiesThatCannotStartTheKindNeverReachTheRun) {
    struct Case {
        Integer kind;
        double asked, used;
    };
    const Case cases[] = {
        {Ellipse, 0, 1.2},           {Ellipse, -0.5, 1.2},     {Ellipse, std::sqrt(2.0), 1.2},
        {Ellipse, 1.6, 1.2},         {Hyperbola, 1.2, 1.55},   {Hyperbola, std::sqrt(2.0), 1.55},
        {Parabola, 1.2, std::sqrt(2.0)}, {Ellipse, 0.9, 0.9},  {Hyperbola, 1.7, 1.7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.kind << " " << c.asked);
        Scene s;
        s.scene.MotionKind = c.kind;
        s.scene.V = c.kind == Hyperbola ? 1.55 : 1.2;  // the last run's
        s.M.InitialVelocity = c.asked;
        s.scene.InitRun();
        EXPECT_DOUBLE_EQ(s.scene.V, c.used);
        EXPECT_TRUE(std::isfinite(s.scene.TimeSpan));
        EXPECT_TRUE(std::isfinite(s.scene.OrbitScale));
        EXPECT_GT(s.scene.Orbit.h, 0);
    }
}

TEST(VelcurveRun, DataLinesOnlyWhileTheFileIsOpen) {
    Scene s;
    std::ostringstream file;
    s.M.WriteDataFile = true;  // ticked, but Begin has not opened the file
    s.Start(Ellipse, 1.2);
    s.scene.Timer1_Timer();
    s.M.DataFile = &file;
    s.scene.Timer1_Timer();
    EXPECT_EQ(ReadDataLines(file.str()).size(), 10u);  // one per call of the tick
    EXPECT_NE(file.str().find("\r\n"), std::string::npos);
}

}  // namespace
