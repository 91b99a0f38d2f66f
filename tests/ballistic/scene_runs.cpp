// ballistic's runs: the Go and Restart captions through a sequence of
// launches, heads that are always erased where they were drawn, the stop
// tests, time marks, the data file, the 64-bit step count, the simultaneous
// run and its family period, Bright Head and the time read-out.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <sstream>
#include <tuple>

#include "tests/ballistic/ballistic_support.h"
#include "toolkit/platform.h"

namespace ballistic {
namespace {

using testing::RecordingCanvas;
using testing::Scene;
using Op = RecordingCanvas::Op;

// XOR shapes still on the picture: each XOR circle toggles its key.
int XorShapesLeft(const RecordingCanvas& pic) {
    std::map<std::tuple<double, double, double, tk::Color, int, tk::Color>, int> on;
    for (const Op& op : pic.ops)
        if (op.kind == Op::Circle && op.mode == tk::DrawMode::Xor)
            on[{op.x1, op.y1, op.r, op.color, int(op.fill),
                op.fill == tk::FillStyle::Solid ? op.fillColor : 0}] ^= 1;
    int left = 0;
    for (const auto& [key, v] : on) left += v;
    return left;
}

int CirclesFilledWith(const RecordingCanvas& pic, tk::Color fill, std::size_t from = 0) {
    int n = 0;
    for (std::size_t i = from; i < pic.ops.size(); ++i) {
        const Op& op = pic.ops[i];
        if (op.kind == Op::Circle && op.mode == tk::DrawMode::Copy &&
            op.fill == tk::FillStyle::Solid && op.fillColor == fill)
            ++n;
    }
    return n;
}

TEST(SequentialRun, CaptionsThroughTheLaunches) {
    Scene t;
    t.Launches({{0, 0, 0.7, 45, 1}, {0, 0, 0.6, 30, 1}}, 0.02);
    EXPECT_EQ(t.windows.go, "&Start");
    t.scene.Command_Go_Click();
    EXPECT_EQ(t.windows.go, "&Pause");
    EXPECT_EQ(t.windows.restart, "&Next");
    t.scene.Timer1_Timer();
    t.scene.Command_Go_Click();  // pause
    EXPECT_FALSE(t.scene.Running);
    EXPECT_EQ(t.windows.go, "&Go");
    EXPECT_EQ(t.windows.restart, "&Restart");
    t.scene.Command_Go_Click();  // resume
    EXPECT_GT(t.M.StepCount, 0);
    t.RunToEnd();
    EXPECT_EQ(t.windows.go, "&Next");
    EXPECT_EQ(t.windows.restart, "&Restart");
    EXPECT_EQ(t.M.CurrentLaunch, 2);
    EXPECT_EQ(t.M.StepCount, 0);
    t.scene.Command_Go_Click();
    t.RunToEnd();
    EXPECT_EQ(t.M.CurrentLaunch, 1);  // wrapped
    EXPECT_EQ(XorShapesLeft(t.picture), 0);
    // Two landing marks.
    EXPECT_EQ(CirclesFilledWith(t.picture, t.scene.DimHeadFill), 2);
}

TEST(SequentialRun, RestartWhileRunningStartsTheNextLaunch) {
    Scene t;
    t.Launches({{0, 0, 0.7, 45, 1}, {0, 0, 0.6, 30, 1}, {0, 0, 0.5, 20, 1}}, 0.02);
    t.M.CurrentLaunch = 3;
    t.scene.Command_Go_Click();
    t.scene.Timer1_Timer();
    t.scene.Command_Restart_Click();
    EXPECT_EQ(t.M.CurrentLaunch, 1);
    EXPECT_TRUE(t.scene.Running);
    EXPECT_EQ(t.M.StepCount, 0);
    t.scene.Timer1_Timer();
    EXPECT_GT(t.M.StepCount, 0);
    t.RunToEnd();
    EXPECT_EQ(XorShapesLeft(t.picture), 0);  // the skipped launch's head went too

    // Idle, Restart returns to launch 1 and redraws.
    t.M.CurrentLaunch = 3;
    t.scene.Command_Restart_Click();
    EXPECT_EQ(t.M.CurrentLaunch, 1);
    EXPECT_EQ(t.windows.go, "&Start");
}

TEST(SequentialRun, StraightDownFromTheSurfaceLandsAtOnce) {
    Scene t;
    std::ostringstream file;
    t.M.WriteDataFile = true;
    t.M.DataFile = &file;
    t.Launches({{0, 0, 0.5, 180, 0}}, 0);
    t.scene.Command_Go_Click();
    t.scene.Timer1_Timer();
    EXPECT_FALSE(t.scene.Running);
    EXPECT_EQ(t.M.StepCount, 0);
    EXPECT_EQ(t.windows.go, "&Next");
    EXPECT_EQ(file.str(), "\r\n");  // no step completed, the launch's empty line
    // The landing mark sits at the launch point.
    const auto marks = t.picture.Where([&](const Op& op) {
        return op.kind == Op::Circle && op.fillColor == t.scene.DimHeadFill &&
               op.mode == tk::DrawMode::Copy;
    });
    ASSERT_EQ(marks.size(), 1u);
    EXPECT_EQ(marks[0].x1, t.scene.PixelX(t.scene.x));
    EXPECT_EQ(marks[0].y1, t.scene.PixelY(t.scene.y));
    const LaunchState st = InitialLaunchState(t.M.Launch[1], t.scene.SceneUpright);
    EXPECT_NEAR(std::hypot(t.scene.x - st.x, t.scene.y - st.y), 0, 0.002);
    EXPECT_EQ(XorShapesLeft(t.picture), 0);
}

TEST(SequentialRun, SlowLaunchStartsBare) {
    Scene t;
    t.Launches({{0, 0.5, 0.1, 45, 0}}, 0);
    const std::size_t from = t.picture.ops.size();
    t.scene.Command_Go_Click();
    // No arrow, start disc or head: only the radius line and the clock hand.
    for (std::size_t i = from; i < t.picture.ops.size(); ++i) {
        EXPECT_EQ(t.picture.ops[i].kind, Op::Line);
        EXPECT_NE(t.picture.ops[i].color, t.scene.ArrowColor == t.scene.ClockColor
                                              ? tk::Color(0x123456)
                                              : t.scene.ArrowColor);
    }
    EXPECT_EQ(t.picture.ops.size() - from, 3u);
    t.RunToEnd();
    EXPECT_EQ(XorShapesLeft(t.picture), 0);
}

TEST(SequentialRun, TimeMarksEveryPeriodOrHour) {
    for (bool natural : {true, false}) {
        SCOPED_TRACE(natural);
        Scene t;
        t.M.TimeMarksOn = true;
        t.M.NaturalUnits = natural;
        // Circular at h = 0.5, above the atmosphere: one launch, MaxSteps ends it.
        t.Launches({{0, 0.5, 1.0, 90, 0}}, 0.02);
        const std::size_t from = t.picture.ops.size();
        t.scene.Command_Go_Click();
        const long steps = long(t.M.MaxSteps);
        t.RunToEnd();
        EXPECT_EQ(CirclesFilledWith(t.picture, t.scene.MarkFill, from), steps / t.scene.StepsPerPeriod);
        EXPECT_EQ(XorShapesLeft(t.picture), 0);
        // In SI N steps make an hour; T = 1.5^1.5 low-orbit periods.
        const double hours = natural ? 0 : std::pow(1.5, 1.5) * LowOrbitHours;
        if (!natural) {
            EXPECT_EQ(steps / t.scene.StepsPerPeriod, long(hours));
        }
    }
}

TEST(SequentialRun, DataLinesOnlyWhileTheFileIsOpen) {
    Scene t;
    tk::SetDecimalSign(',');
    std::ostringstream file;
    t.M.WriteDataFile = true;
    t.M.DataFile = &file;
    t.Launches({{0, 0, 0.7, 45, 1}}, 0.02);
    t.scene.Command_Go_Click();
    t.scene.Timer1_Timer();
    const std::int64_t steps = t.M.StepCount;  // one step a segment with one launch
    std::istringstream in(file.str());
    std::string line;
    int lines = 0;
    while (std::getline(in, line)) ++lines;
    EXPECT_EQ(lines, steps);
    EXPECT_EQ(file.str().substr(file.str().size() - 2), "\r\n");
    // Four numbers in 14-column zones, with the locale's decimal sign.
    const std::string first = file.str().substr(0, file.str().find("\r\n"));
    std::istringstream items(first);
    std::string item;
    int numbers = 0;
    while (items >> item) {
        ++numbers;
        EXPECT_NE(item.find(','), std::string::npos) << item;
        EXPECT_EQ(item.find('.'), std::string::npos) << item;
    }
    EXPECT_EQ(numbers, 4);
    EXPECT_EQ(first[13], ' ');
    t.RunToEnd();
    const std::string all = file.str();
    EXPECT_EQ(all.substr(all.size() - 4), "\r\n\r\n");  // the empty line after the launch
    tk::SetDecimalSign('.');

    // Ticked without an open file: nothing, and no failure.
    Scene u;
    u.M.WriteDataFile = true;
    u.Launches({{0, 0, 0.7, 45, 1}}, 0.02);
    u.scene.Command_Go_Click();
    u.RunToEnd();
    EXPECT_FALSE(u.scene.Running);
}

TEST(SequentialRun, LongRunsReachTheirStepLimit) {
    Scene t;
    t.Launches({{0, 2, 1.0, 90, 1}}, 0.02);  // circular far above the air
    t.scene.Command_Go_Click();
    t.M.StepCount = std::int64_t(1) << 24;   // where a Single stops counting
    t.M.MaxSteps = t.M.StepCount + 2;
    t.RunToEnd(10);
    EXPECT_FALSE(t.scene.Running);
    EXPECT_EQ(t.M.StepCount, 0);
    EXPECT_EQ(t.windows.go, "&Next");
}

TEST(SequentialRun, StateThatIsNoNumberEndsTheLaunch) {
    Scene t;
    t.Launches({{0, 0, 0.7, 45, 1}}, 0.02);
    t.scene.Command_Go_Click();
    t.scene.Timer1_Timer();
    t.scene.vx = std::nan("");
    const std::size_t from = t.picture.ops.size();
    EXPECT_LE(t.RunToEnd(10), 1);
    EXPECT_FALSE(t.scene.Running);
    for (std::size_t i = from; i < t.picture.ops.size(); ++i)
        EXPECT_TRUE(std::isfinite(t.picture.ops[i].x2) && std::isfinite(t.picture.ops[i].y2));
}

TEST(SequentialRun, BrightHeadRedrawsOnlyHeadsOnThePicture) {
    Scene t;
    t.Launches({{0, 0, 0.7, 45, 1}}, 0.02);
    std::size_t before = t.picture.ops.size();
    t.scene.Mnu_BrightHead_Click();  // no head yet
    EXPECT_EQ(t.picture.ops.size(), before);
    EXPECT_FALSE(t.M.BrightHead);
    t.scene.Command_Go_Click();
    t.scene.Timer1_Timer();
    const int left = XorShapesLeft(t.picture);
    EXPECT_EQ(left, 2);  // the ring and the disc of the dim head
    t.scene.Mnu_BrightHead_Click();
    EXPECT_EQ(XorShapesLeft(t.picture), 1);  // a bright head is one disc
    EXPECT_EQ(t.scene.InnerHeadRadius, tk::CInt(0.85 * t.scene.HeadRadius));
    t.RunToEnd();
    EXPECT_EQ(XorShapesLeft(t.picture), 0);
}

TEST(SimultaneousRun, LaunchesFinishAndTheRunSetsUpAgain) {
    Scene t;
    t.M.SequentialLaunch = false;
    t.Launches({{0, 0, 0.5, 180, 0}, {0, 0, 0.7, 45, 1}, {10, 0.1, 0.8, -60, 1}}, 0.02);
    EXPECT_EQ(t.windows.go, "&Start");
    t.scene.Command_Go_Click();
    EXPECT_EQ(t.windows.go, "&Pause");
    t.scene.Timer1_Timer();
    // The launch from the surface straight down was stepped once and finished.
    EXPECT_TRUE(t.scene.Finished[1]);
    EXPECT_EQ(t.scene.FinishedCount, 1);
    EXPECT_LT(t.scene.R[1], 1);
    t.RunToEnd();
    EXPECT_EQ(t.scene.FinishedCount, 0);  // set up again
    EXPECT_EQ(t.M.StepCount, 0);
    EXPECT_EQ(t.windows.go, "&Start");
    EXPECT_EQ(XorShapesLeft(t.picture), 0);
    EXPECT_EQ(CirclesFilledWith(t.picture, t.scene.DimHeadFill), 3);
}

// Twenty launches from the surface around the Earth: at some positions the
// start's radius rounds just below 1. Every launch flies and lands, and the
// run ends.
TEST(SimultaneousRun, LaunchesFromTheSurfaceAllAroundEveryOneEnds) {
    for (double H : {0.0, 0.02}) {
        SCOPED_TRACE(H);
        Scene t;
        t.M.SequentialLaunch = false;
        std::vector<Scene::Input> rows;
        for (int i = 1; i <= 20; ++i) rows.push_back({-180.0 + 18 * (i - 1), 0, 1, 45, 0});
        t.Launches(rows, H);
        t.scene.Command_Go_Click();
        t.RunToEnd(20000);
        EXPECT_FALSE(t.scene.Running);
        EXPECT_EQ(t.scene.FinishedCount, 0);  // set up again
        EXPECT_EQ(CirclesFilledWith(t.picture, t.scene.DimHeadFill), 20);
    }
    // Launches that cannot fly at all (set beyond the stop radius) are done
    // at once: the first tick ends the run.
    Scene t;
    t.M.SequentialLaunch = false;
    t.Launches({{0, 0, 0.7, 45, 0}, {90, 0, 0.7, 45, 0}}, 0);
    for (int k : {1, 2}) t.M.Launch[std::size_t(k)].Height = 100;
    t.scene.InitSimultaneousRun();
    EXPECT_EQ(t.scene.FinishedCount, 2);
    t.scene.Command_Go_Click();
    EXPECT_EQ(t.RunToEnd(10), 1);
    EXPECT_FALSE(t.scene.Running);
}

TEST(SimultaneousRun, FamilyInVacuumStopsAfterOnePeriod) {
    Scene t;
    t.M.SequentialLaunch = false;
    // Three orbits that miss the Earth, one period each.
    t.Launches({{0, 0.5, 1.0, 80, 0}, {0, 0.5, 1.0, 90, 0}, {0, 0.5, 1.0, 100, 0}}, 0);
    ASSERT_TRUE(t.M.FamilyMode);
    const std::int64_t period = t.M.MaxSteps;
    EXPECT_EQ(period, std::int64_t(std::ceil(t.scene.StepsPerPeriod * t.M.Launch[1].Period)));
    t.scene.Command_Go_Click();
    t.RunToEnd();
    EXPECT_EQ(t.windows.go, "&Go");
    EXPECT_GE(t.M.StepCount, period);
    EXPECT_LT(t.M.StepCount, period + t.scene.StepsPerSegment);
    // Back near the start after one period.
    const LaunchState st = InitialLaunchState(t.M.Launch[2], t.scene.SceneUpright);
    EXPECT_NEAR(t.scene.X[2], st.x, 0.01);
    EXPECT_NEAR(t.scene.Y[2], st.y, 0.01);
    t.scene.Command_Go_Click();  // Go continues for another period
    EXPECT_EQ(t.M.StepCount, 0);
    EXPECT_TRUE(t.scene.Running);
    t.scene.Timer1_Timer();
    EXPECT_EQ(XorShapesLeft(t.picture), 3);
}

TEST(SimultaneousRun, ModeSwitches) {
    Scene t;
    t.Defaults();
    t.M.ZoomShown = true;
    t.scene.Mnu_Simultaneous_Click();
    EXPECT_FALSE(t.M.SequentialLaunch);
    EXPECT_FALSE(t.M.ZoomShown);
    EXPECT_EQ(t.windows.restart, "&Restart");
    t.scene.Mnu_Simultaneous_Click();
    EXPECT_TRUE(t.M.SequentialLaunch);
    EXPECT_EQ(t.M.CurrentLaunch, 1);
    // One launch is always sequential.
    t.M.SequentialLaunch = false;
    t.Launches({{0, 0, 0.7, 45, 1}}, 0.02);
    EXPECT_TRUE(t.M.SequentialLaunch);
}

TEST(ReadOut, TimeInPeriodsOrHours) {
    Scene t;
    t.scene.ElapsedTime = 2.5;
    EXPECT_EQ(t.scene.TimeText(), "2.500");
    t.M.NaturalUnits = false;
    t.scene.ElapsedTime = 1.0 / 24 + 61.0 / 86400;
    EXPECT_EQ(t.scene.TimeText(), "1:01:01");
    t.scene.ElapsedTime = 1.5;  // days: the clock goes past 24 h
    EXPECT_EQ(t.scene.TimeText(), "36:00:00");
}

TEST(Rescale, QuestionsAndTheirAnswers) {
    tk::ScopedDialogs d;
    Scene t;
    t.Defaults();
    t.scene.Command_Rescale_Click();  // no selection, five launches
    ASSERT_EQ(d.dialogs.shown().size(), 1u);
    EXPECT_EQ(d.dialogs.shown()[0].title, "Rescale");
    EXPECT_EQ(t.windows.panelOks, 1);  // the first button, OK

    d.dialogs.clear();
    d.dialogs.PushButton(tk::vbCancel);
    t.scene.Command_Rescale_Click();
    EXPECT_EQ(t.windows.panelOks, 1);

    // A selected orbit that meets the Earth: Yes, then include the centre.
    d.dialogs.clear();
    d.dialogs.PushButton(tk::vbYes);
    d.dialogs.PushButton(tk::vbYes);
    t.windows.selected = 2;
    t.scene.Command_Rescale_Click();
    EXPECT_EQ(t.scene.ScaleOrbit, 2);
    EXPECT_TRUE(t.scene.ScaleFromCentre);
    EXPECT_EQ(d.dialogs.shown().size(), 2u);
    EXPECT_EQ(t.windows.panelOks, 2);

    // Auto Scaling on again forgets the chosen orbit.
    t.M.AutoScaling = false;
    t.scene.Mnu_AutoScaling_Click();
    EXPECT_EQ(t.scene.ScaleOrbit, 0);
    EXPECT_FALSE(t.scene.ScaleFromCentre);
}

}  // namespace
}  // namespace ballistic
