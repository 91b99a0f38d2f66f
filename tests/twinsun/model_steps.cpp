// twinsun's step-count rules, the time marks menu and the pre-run.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "tests/twinsun/model_start.h"
#include "toolkit/platform.h"
#include "twinsun/TWINSUN1.h"

namespace twinsun {
namespace {

using testing::Defaults;
using testing::Frame;
using testing::Planet;
using testing::Start;

// Records the busy pointer; restores the hooks afterwards.
class BusyLog {
public:
    BusyLog() : saved_(tk::Hooks()) {
        tk::Hooks().setBusy = [this](bool b) { states.push_back(b); };
    }
    ~BusyLog() { tk::Hooks() = saved_; }
    std::vector<bool> states;
private:
    tk::PlatformHooks saved_;
};

struct StepCase {
    const char* name;
    Planet planet;
    double planetRadius;
    Integer monthsPerYear, ticksPerMonth, preRun;
};

TEST(TwinsunStepRules, CountsAndPreRunByStart) {
    const StepCase cases[] = {
        // round(800 / 2^1.5) = 283; not capped (needs more than 2), pre-run runs.
        {"com distance 2", {Frame::Com, 2, 0, 1, 90}, 0.015, 12, 24, 1},
        // capped to 2 marks; round(800 / 3^1.5) = 154 -> 77; no pre-run.
        {"com distance 3", {Frame::Com, 3, 0, 1, 90}, 0.015, 2, 77, 0},
        // square-root rule: round(800 / sqrt(0.4)) = 1265 -> 105.
        {"lighter 0.4", {Frame::Lighter, 0.4, 0, 1, 90}, 0.015, 12, 105, 1},
        // the bound 0.01 is exclusive: 800 -> 67.
        {"lighter 0.01", {Frame::Lighter, 0.01, 0, 1, 90}, 0.005, 12, 67, 1},
        // default start: round(800 / sqrt(0.24)) = 1633 -> 136.
        {"default", {}, 0.015, 12, 136, 1},
        // round(800 / d^1.5) is 0 this far out: the count stays 1.
        {"com distance 1e7", {Frame::Com, 1e7, 0, 1, 90}, 0.015, 2, 1, 0},
    };
    for (const StepCase& c : cases) {
        SCOPED_TRACE(c.name);
        TWINSUN1 M;
        Defaults(M, 1, c.planet);
        M.PlanetRadius = c.planetRadius;
        M.ComputePairConstants();
        M.SetInitialState();
        M.ResetState();
        BusyLog busy;
        M.ApplyStartStepRules();
        EXPECT_EQ(M.MonthsPerYear, c.monthsPerYear);
        EXPECT_EQ(M.TicksPerMonth, c.ticksPerMonth);
        EXPECT_EQ(M.PreRunRevolutions, c.preRun);
        EXPECT_EQ(M.SubstepsPerTick, 85);
        // The pre-run leaves the motion where it ended; without it nothing moved.
        const bool moved = M.SatX != M.SatInitX || M.PairX != 0;
        EXPECT_EQ(moved, c.preRun == 1);
        const std::vector<bool> busyStates =
            c.preRun ? std::vector<bool>{true, false} : std::vector<bool>{};
        EXPECT_EQ(busy.states, busyStates);
        EXPECT_EQ(M.TimeStep, ((M.PairPeriod / M.TicksPerMonth) / M.MonthsPerYear) / 85.0);
        EXPECT_EQ(M.HalfStepSquared, M.TimeStep * (0.5 * M.TimeStep));
    }
}

TEST(TwinsunStepRules, OrbitConstantsBase200) {
    struct Case {
        Planet planet;
        Integer marks, monthsBefore, monthsPerYear, ticksPerMonth;
    } cases[] = {
        {{}, 12, 1, 12, 34},                          // round(200 / sqrt(0.24)) = 408 -> 34
        {{Frame::Com, 3, 0, 1, 90}, 12, 12, 2, 34},   // round(200 / 3) = 67 -> 33.5 -> 34
        {{Frame::Com, 5, 0, 1, 90}, 0, 1, 1, 40},     // no marks: months kept, 200 / 5
        {{Frame::Com, 0.5, 180, 1, 90}, 6, 12, 6, 33},  // 200 / 6 = 33.3
    };
    for (const Case& c : cases) {
        TWINSUN1 M;
        Defaults(M, 1, c.planet);
        M.SetInitialState();
        M.MarksPerRevolution = c.marks;
        M.MonthsPerYear = c.monthsBefore;
        M.ComputeOrbitConstants();
        EXPECT_EQ(M.MonthsPerYear, c.monthsPerYear);
        EXPECT_EQ(M.TicksPerMonth, c.ticksPerMonth);
        EXPECT_DOUBLE_EQ(M.HeavierFraction, 1 / 1.5);
    }
}

TEST(TwinsunStepRules, TimeMarksMenuKeepsTicksPerRevolution) {
    TWINSUN1 M;
    M.MonthsPerYear = 12;
    M.TicksPerMonth = 136;
    M.SubstepsPerTick = 85;
    M.ChooseTimeMarks(1);
    EXPECT_EQ(M.MarksPerRevolution, 1);
    EXPECT_EQ(M.TicksPerMonth, 1632);
    EXPECT_EQ(M.SubstepsPerTick, 7);
    EXPECT_EQ(M.MonthsPerYear, 1);
    M.ChooseTimeMarks(12);
    EXPECT_EQ(M.TicksPerMonth, 136);
    EXPECT_EQ(M.SubstepsPerTick, 84);
    EXPECT_EQ(M.MonthsPerYear, 12);
    M.ChooseTimeMarks(2);  // 136 x 6, round(84 / 6)
    EXPECT_EQ(M.TicksPerMonth, 816);
    EXPECT_EQ(M.SubstepsPerTick, 14);
    EXPECT_EQ(M.MonthsPerYear, 2);
    M.ChooseTimeMarks(2);  // same choice: counts stay
    EXPECT_EQ(M.TicksPerMonth, 816);
    M.ChooseTimeMarks(0);  // no marks: only the flag changes
    EXPECT_EQ(M.MarksPerRevolution, 0);
    EXPECT_EQ(M.MonthsPerYear, 2);
    EXPECT_EQ(M.TicksPerMonth, 816);
    EXPECT_EQ(M.SubstepsPerTick, 14);
}

TEST(TwinsunStepRules, CountsStayBetween1And32767) {
    {
        TWINSUN1 M;  // round(5 / 12) would be 0 substeps; 5000 x 12 overflows 16 bits
        M.MonthsPerYear = 12;
        M.TicksPerMonth = 5000;
        M.SubstepsPerTick = 5;
        M.ChooseTimeMarks(1);
        EXPECT_EQ(M.SubstepsPerTick, 1);
        EXPECT_EQ(M.TicksPerMonth, 32767);
    }
    {
        TWINSUN1 M;  // 30000 x 6 by the general rule
        M.MonthsPerYear = 12;
        M.TicksPerMonth = 30000;
        M.SubstepsPerTick = 3;
        M.ChooseTimeMarks(2);
        EXPECT_EQ(M.TicksPerMonth, 32767);
        EXPECT_EQ(M.SubstepsPerTick, 1);
    }
    {
        TWINSUN1 M;  // counts of 0 from outside: the step stays finite
        M.PairPeriod = 2 * tk::Pi;
        M.ComputeTimeStep();
        EXPECT_EQ(M.TicksPerMonth, 1);
        EXPECT_EQ(M.MonthsPerYear, 1);
        EXPECT_EQ(M.SubstepsPerTick, 1);
        EXPECT_EQ(M.TimeStep, 2 * tk::Pi);
    }
}

TEST(TwinsunStepRules, PreRunCutsAnOverlongProductTo32767Ticks) {
    TWINSUN1 M;
    Start(M);
    M.PlanetRadius = M.StarRadius = 0;  // nothing can freeze the motion
    M.TicksPerMonth = 32767;
    M.MonthsPerYear = 12;
    M.PreRunRevolutions = 1;
    TWINSUN1 R = M;
    M.PreRunExtents();
    EXPECT_EQ(M.SubstepsPerTick, 85);

    R.SubstepsPerTick = 1;
    R.ResetState();
    for (int i = 0; i < 32767; ++i) R.IntegrateTick();
    EXPECT_EQ(M.PairX, R.PairX);
    EXPECT_EQ(M.SatX, R.SatX);
    EXPECT_EQ(M.SatVY, R.SatVY);
    EXPECT_EQ(M.TimeStep, M.PairPeriod / 32767 / 12);
}

TEST(TwinsunStepRules, PreRunRecordsTheReachOfTheMotion) {
    TWINSUN1 M;
    Start(M);
    M.PreRunExtents();
    // A replay at one substep per tick: every position lies inside the extents.
    TWINSUN1 R = M;
    R.SubstepsPerTick = 1;
    R.ResetState();
    R.TimeStep = R.PairPeriod / R.TicksPerMonth / R.MonthsPerYear;
    R.HalfStep = 0.5 * R.TimeStep;
    R.HalfStepSquared = R.TimeStep * R.HalfStep;
    float lighterMaxY = -1e9f, comMinX = 1e9f;
    for (int i = 0; i < R.TicksPerMonth * R.MonthsPerYear; ++i) {
        R.IntegrateTick();
        lighterMaxY = std::max(lighterMaxY, float((R.SatY + R.PairY * R.LighterFraction) - R.PairY));
        comMinX = std::min(comMinX, float(R.SatX));
    }
    EXPECT_EQ(M.SatX, R.SatX);  // the pre-run ends where the replay ends
    EXPECT_GE(M.LighterFrameMaxY, lighterMaxY);
    EXPECT_LE(M.ComFrameMinX, comMinX);
    EXPECT_GT(M.ComFrameMaxY, float(M.HeavierFraction));  // widened past the seed
}

TEST(TwinsunStepRules, SeedExtentsFromTheStarsOrbit) {
    TWINSUN1 M;
    M.MassRatio = 0.25;
    M.PrimaryVelocity = 1.2;
    M.ComputePairConstants();
    const double a = M.PairSemiMajor, b = M.PairSemiMinor, HF = M.HeavierFraction;
    M.SeedExtents();  // the planet at every origin widens nothing
    EXPECT_EQ(M.ComFrameMaxX, float(b * HF));
    EXPECT_EQ(M.ComFrameMinX, float(-b * HF));
    EXPECT_EQ(M.ComFrameMaxY, float((2 * a - 1) * HF));  // beyond HF for v > 1
    EXPECT_EQ(M.ComFrameMinY, float(-(2 * a - 1) * HF));
    EXPECT_EQ(M.HeavierFrameMaxY, 1.0f);
    EXPECT_EQ(M.HeavierFrameMinY, float(-(2 * a - 1)));
    EXPECT_EQ(M.LighterFrameMaxY, float(2 * a - 1));
    EXPECT_EQ(M.LighterFrameMinY, -1.0f);
    EXPECT_EQ(M.LighterFrameMaxX, float(b));

    M.SatX = 5;
    M.SatY = -7;
    M.SatLighterX = -6;
    M.SeedExtents();
    EXPECT_EQ(M.ComFrameMaxX, 5.0f);
    EXPECT_EQ(M.ComFrameMinY, -7.0f);
    EXPECT_EQ(M.LighterFrameMinX, -6.0f);
    EXPECT_EQ(M.HeavierFrameMaxX, float(b));
}

}  // namespace
}  // namespace twinsun
