// The orbit list and the common-point windows' runs on a recording picture:
// the sorted insert and the removal that keeps one orbit, the list lines,
// the steps per period of the sequential launch and the end of a
// revolution, and the simultaneous bodies back at the common point.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "periodlaw/ListScene.h"
#include "shared/suite/Glyphs.h"
#include "tests/support/recording_canvas.h"
#include "tests/support/recording_windows.h"

namespace periodlaw {
namespace {

using testsupport::RecordingCanvas;

// Drives a ListScene with no real window and checks it through what it leaves behind. The fixture
// ties a scene to a recording picture and to this recorder, which keeps the last text shown of
// each kind. Tests press the scene's command buttons, call AdvanceTick by hand in place of a
// timer, then read captions, scene state and the recorded drawing operations. The list tests
// exercise sorting, removal and formatting, partly without a scene. The later groups run
// sequential and simultaneous launches for both orbit families, and finally change the picture
// size in the middle of a run.
class ListRecorder : public ListWindows, public testsupport::RecordingSceneWindows {
public:
    std::string time, restart, values;
    void SetRestartCaption(const std::string& c) override { restart = c; }
    void PrintValues(const std::string& v, const std::string& a, const std::string& T,
                     Color) override {
        // The three texts are joined by single spaces, so one comparison such as "0.642 0.630
        // 0.500" covers the whole readout.
        values = v + " " + a + " " + T;
    }
    void PrintTime(const std::string& t, Color) override { time = t; }
};

struct CommonPoint {
    // The scene is built from the settings and the picture, so both are declared ahead of it and
    // exist by then. The picture size and the window pointer must be in place before the closing
    // Restart click, because that click sets up the scale and sends captions to the window.
    explicit CommonPoint(Window w, double width = 540, double height = 745)
        : scene(M, w, picture) {
        picture.width = width;
        picture.height = height;
        M.ScreenWidthTwips = 1280 * 15;
        M.ScreenHeightTwips = 1024 * 15;
        M.StarsOn = false;
        scene.Windows = &window;
        scene.Command_Restart_Click();
    }
    PERIODLAW_GLB M;
    RecordingCanvas picture;
    ListRecorder window;
    ListScene scene;
};

TEST(OrbitList, DefaultLinesKeepTheirPeriodFormatUntilAnInsert) {
    CommonPoint seq(Window::CPseq);
    OrbitList& list = seq.scene.List;
    const std::vector<std::string> lines = list.Lines();
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[0], "0.642        0.630        0.5");
    EXPECT_EQ(lines[1], "1.170        1.587        2.0");
    EXPECT_EQ(lines[5], "1.323        4.000        8.0");
    // A removal rewrites no line; an insert rewrites them all with three decimals.
    ASSERT_TRUE(list.Remove(2));
    EXPECT_EQ(list.Lines()[1], "1.233        2.080        3.0");
    // Five orbits are left after the removal, so inserting period 5 makes six again and the
    // largest, 8, stays at index 5.
    list.Insert(CommonPointByPeriod(5), InputPeriod);
    EXPECT_EQ(list.Lines()[0], "0.642        0.630        0.500");
    EXPECT_EQ(list.Lines()[5], "1.323        4.000        8.000");
    // The default list again: the loader's format.
    seq.scene.LoadDefaultOrbits();
    EXPECT_EQ(list.Lines()[0], "0.642        0.630        0.5");
    // The simultaneous window's default lines have three decimals from the start, without any
    // insert.
    CommonPoint sim(Window::CPsim);
    EXPECT_EQ(sim.scene.List.Lines(),
              (std::vector<std::string>{"1.170        1.587        2.000",
                                        "1.266        2.520        4.000",
                                        "1.323        4.000        8.000"}));
}

TEST(OrbitList, InsertKeepsTheOrderAndPutsAnEqualKeyAfter) {
    struct Case {
        const char* name;
        InputQuantity key;
        Orbit orbit;
        // The position expected from Insert, counted from 1.
        int at;
    };
    // Against the list 2, 4, 8, a second period 4 goes behind the old one, to position 3. The
    // velocity of period 2 ties with the first orbit and lands at 2. A semiaxis of 5.5 exceeds the
    // 4 that belongs to period 8, so it goes last. A velocity of 0.5 is below the 1.170 of period
    // 2, so it goes first.
    const Case cases[] = {
        {"equal period", InputPeriod, CommonPointByPeriod(4), 3},
        {"equal velocity", InputVelocity, CommonPointByPeriod(2), 2},
        {"largest", InputSemiaxis, CommonPointBySemiaxis(5.5), 4},
        {"smallest", InputVelocity, CommonPointByVelocity(0.5), 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OrbitList list(false);
        const double periods[] = {2, 4, 8};
        list.LoadPeriods(periods);
        // A copy of the orbit expected just ahead of the new one, taken before the insert moves
        // entries. Position 1 has no predecessor, so the first orbit merely fills the variable and
        // is not compared.
        const Orbit before = list[c.at == 1 ? 1 : c.at - 1];
        // Checks the table itself: a row named "equal" must really tie with its predecessor in the
        // chosen key, or the tie rule would go untested.
        if (c.at > 1 && c.at <= 3) EXPECT_EQ(KeyOf(before, c.key) == KeyOf(c.orbit, c.key), std::string(c.name).starts_with("equal"));
        EXPECT_EQ(list.Insert(c.orbit, c.key), c.at);
        ASSERT_EQ(list.Count(), 4);
        // Whichever quantity was the key, the periods must come out in order, since velocity,
        // semiaxis and period grow together for orbits through the common point.
        for (int i = 1; i < 4; ++i) EXPECT_LE(list[i].T, list[i + 1].T);
        if (c.at > 1) EXPECT_EQ(list[c.at - 1].T, before.T);
    }
}

TEST(OrbitList, RemovalKeepsOneOrbitAndTheCurrentOneValid) {
    OrbitList list(false);
    const double periods[] = {2, 4};
    list.LoadPeriods(periods);
    // Positions run from 1 to the count, so with two orbits both 0 and 3 are refused and the list
    // stays as it was.
    EXPECT_FALSE(list.Remove(0));
    EXPECT_FALSE(list.Remove(3));
    EXPECT_TRUE(list.Remove(1));
    EXPECT_DOUBLE_EQ(list[1].T, 4);
    // Position 1 is valid here, but it is the sole orbit left, so the removal is refused and the
    // count stays 1.
    EXPECT_FALSE(list.Remove(1));
    EXPECT_EQ(list.Count(), 1);

    // The last orbit current: a removal makes the first one current.
    CommonPoint seq(Window::CPseq);
    // Six orbits become five, so the value 6 no longer points at an orbit. ListChanged has to
    // follow the removal, and it goes back to 1 rather than to the new last orbit.
    seq.scene.k = 6;
    ASSERT_TRUE(seq.scene.List.Remove(2));
    seq.scene.ListChanged();
    EXPECT_EQ(seq.scene.k, 1);
}

TEST(OrbitList, RelationsOfTheThreeQuantities) {
    const Orbit byT = CommonPointByPeriod(2);
    EXPECT_NEAR(byT.a, 1.587, 5e-4);
    EXPECT_NEAR(byT.v, 1.170, 5e-4);
    // Feeding a derived velocity or semiaxis back in must return the orbit it came from, so the
    // three constructors agree with one another.
    const Orbit byV = CommonPointByVelocity(byT.v);
    EXPECT_NEAR(byV.T, 2, 1e-12);
    const Orbit byA = CommonPointBySemiaxis(byT.a);
    EXPECT_NEAR(byA.v, byT.v, 1e-12);
    // The semiaxis is 8^(2/3) = 4. With 0.6 as the eccentricity the perihelion distance is 4 * (1
    // - 0.6) = 1.6, and the speed there is sqrt((1 + 0.6) / 1.6) = 1.
    const Orbit ar = ArbitraryByPeriod(8, 0.6);
    EXPECT_DOUBLE_EQ(ar.a, std::pow(8.0, 0.6666666666666666));
    EXPECT_NEAR(ar.r0, 1.6, 1e-12);
    EXPECT_NEAR(ar.v, std::sqrt(1.6 / 1.6), 1e-12);
}

// ---- the sequential launch -----------------------------------------------------------

TEST(CommonPointSequential, StepsPerPeriodOfTheDefaultList) {
    CommonPoint seq(Window::CPseq);
    // The counts fall with the fourth root of the period. From period 0.5 to period 8 is a factor
    // of 16, whose fourth root is 2, and 1784 / 2 = 892.
    const int expected[] = {1784, 1261, 1140, 1061, 958, 892};
    for (int k = 1; k <= 6; ++k) {
        SCOPED_TRACE(k);
        seq.scene.k = k;
        seq.scene.InitCurrentOrbit();
        EXPECT_EQ(seq.scene.N, expected[k - 1]);
        EXPECT_EQ(seq.scene.StepsPerGroup, k >= 5 ? 4 : 3);  // T > 4
    }
    EXPECT_EQ(seq.window.go, "&Next");
}

TEST(CommonPointSequential, FirstOrbitEndsAfterItsRevolutionAndSetsUpTheNext) {
    CommonPoint seq(Window::CPseq);
    ListScene& s = seq.scene;
    EXPECT_EQ(seq.window.go, "&Start");
    // 1784 steps per time unit times the period 0.5 gives 892 steps for one revolution.
    EXPECT_EQ(s.StepsPerRevolution, 892);
    s.Command_Go_Click();
    EXPECT_EQ(seq.window.go, "&Pause");
    EXPECT_EQ(seq.window.restart, "&Next");
    EXPECT_EQ(seq.window.values, "0.642 0.630 0.500");
    Long steps = 0;
    int ticks = 0;
    // The tick limit keeps a run that fails to stop from hanging the test.
    while (s.Running && ticks < 1000) {
        const Long before = s.StepCount;
        s.AdvanceTick();
        // The tick that ends the revolution also sets up the next orbit, so StepCount can't be
        // read for the finished one. The known length 892 takes its place: 99 ticks make 891
        // steps, and the last tick adds 1.
        steps += (s.Running ? s.StepCount : 892) - before;
        ++ticks;
    }
    EXPECT_EQ(steps, 892);
    EXPECT_EQ(ticks, 100);  // 9 steps a tick: the 892nd in the 100th
    EXPECT_EQ(seq.window.time, "0.500");
    EXPECT_EQ(s.k, 2);
    // The second button reads "&Next" during the run and goes back to "&Restart" once the run has
    // stopped.
    EXPECT_EQ(seq.window.restart, "&Restart");
    EXPECT_EQ(seq.window.go, "&Next");
    // The body is at the common point again; no head is left on.
    EXPECT_FALSE(s.Draw.HeadsOn);
}

TEST(CommonPointSequential, AutolaunchRunsTheListAndWraps) {
    CommonPoint seq(Window::CPseq);
    ListScene& s = seq.scene;
    s.AutoLaunchOn = true;
    s.Command_Ok_Click();
    EXPECT_TRUE(s.Running);
    std::vector<int> order;
    // Samples the orbit number around each tick and records just the changes. Seven changes cover
    // the five advances, the wrap from 6 to 1 and one step into the second round. The tick limit
    // only bounds a stuck run.
    for (int ticks = 0; ticks < 20000 && order.size() < 7; ++ticks) {
        const int k = s.k;
        s.AdvanceTick();
        if (s.k != k) order.push_back(s.k);
    }
    EXPECT_EQ(order, (std::vector<int>{2, 3, 4, 5, 6, 1, 2}));
}

TEST(CommonPointSequential, NextWhileRunningErasesTheHeadsFirst) {
    CommonPoint seq(Window::CPseq);
    ListScene& s = seq.scene;
    s.Command_Go_Click();
    for (int i = 0; i < 20; ++i) s.AdvanceTick();
    ASSERT_TRUE(s.Draw.HeadsOn);
    // Copied before the click, because the click sets up the next orbit and moves the stored
    // pixels. The record is cleared next, so that its front entry is the first thing the click
    // draws.
    const PixelPair body = s.Draw.Body;
    seq.picture.ops.clear();
    s.Command_Restart_Click();  // reads "&Next"
    EXPECT_EQ(s.k, 2);
    EXPECT_TRUE(s.Running);
    // The first drawing is the XOR head at the pixel where it stood.
    ASSERT_FALSE(seq.picture.ops.empty());
    const auto& first = seq.picture.ops.front();
    // Drawing the same figure twice in XOR mode restores the pixels beneath it. The erasing head
    // must therefore land exactly where the old one stood, before anything else is drawn or the
    // position changes.
    EXPECT_EQ(first.mode, tk::DrawMode::Xor);
    EXPECT_EQ(first.x1, body.x[0]);
    EXPECT_EQ(first.y1, body.y[0]);
}

// ---- the simultaneous launch ---------------------------------------------------------

// Mark discs drawn at a pixel (within one).
int MarksAt(const CommonPoint& c, double x, double y) {
    int n = 0;
    for (const auto& op : c.picture.Of(RecordingCanvas::Kind::Circle))
        if (op.mode == tk::DrawMode::Copy && op.fillColor == c.scene.Draw.C.mark &&
            std::abs(op.x1 - x) <= 1 && std::abs(op.y1 - y) <= 1)
            ++n;
    return n;
}

TEST(CommonPointSimultaneous, BodiesRejoinTheCommonPointAtTheirPeriods) {
    CommonPoint sim(Window::CPsim);
    ListScene& s = sim.scene;
    EXPECT_EQ(sim.window.go, "&Start");
    EXPECT_EQ(sim.window.time, "0.000");
    s.Command_Go_Click();
    EXPECT_EQ(sim.window.go, "&Pause");
    // A time unit is 2000 steps of all bodies, 24 a tick; the unit marks
    // at 2, 4, 6 and 8 put 1, 2, 1 and 3 discs on the common point.
    const int unitsTicks[] = {84, 167, 250, 334, 417, 500, 584, 667};
    // Running totals. The period 2 body returns at 2, 4, 6 and 8, the period 4 body at 4 and 8,
    // and the period 8 body at 8, so the total goes 1, 3, 4, 7.
    const int atStart[] = {0, 1, 1, 3, 3, 4, 4, 7};
    int done = 0;
    for (int u = 0; u < 8; ++u) {
        SCOPED_TRACE(u + 1);
        for (; done < unitsTicks[u]; ++done) s.AdvanceTick();
        EXPECT_EQ(MarksAt(sim, s.StartX, s.StartY), atStart[u]);
    }
    // The run has no end.
    EXPECT_TRUE(s.Running);
    EXPECT_NE(sim.window.time, "0.000");
}

TEST(CommonPointSimultaneous, AnExampleMidRunGoesOnWithHeadsAtTheCommonPoint) {
    CommonPoint sim(Window::CPsim);
    ListScene& s = sim.scene;
    s.Command_Go_Click();
    for (int i = 0; i < 30; ++i) s.AdvanceTick();
    // The new list takes effect without stopping the run, so the body states must be rebuilt along
    // with it: six orbits, six bodies.
    s.LoadExample(ListScene::LongPeriods);
    EXPECT_TRUE(s.Running);
    EXPECT_EQ(sim.window.go, "&Pause");
    EXPECT_EQ(s.List.Count(), 6);
    EXPECT_EQ(s.Bodies.size(), 6u);
    EXPECT_FALSE(s.Draw.HeadsOn);  // the redraw cleared them
    s.AdvanceTick();
    EXPECT_TRUE(s.Draw.HeadsOn);
    // Restart: every body waits at the common point.
    s.Command_Restart_Click();
    EXPECT_FALSE(s.Running);
    EXPECT_EQ(sim.window.go, "&Start");
    // In a portrait picture the common point is one unit straight above the sun, which is (0, 1)
    // in orbit coordinates.
    for (const BodyState& b : s.Bodies) {
        EXPECT_EQ(b.x, 0);
        EXPECT_EQ(b.y, 1);
    }
}

TEST(CommonPointScale, LargestOrbitFitsAndTheSunSitsAboveTheCentre) {
    // Portrait, default list of the sequential window: a_n = 4.
    CommonPoint seq(Window::CPseq, 540, 745);
    const ListScene& s = seq.scene;
    EXPECT_TRUE(s.Portrait);
    // The largest orbit has semiaxis 4 and semi-minor axis sqrt(2 * 4 - 1) = sqrt(7), so its long
    // axis may take 90% of the height and its short axis 90% of the width. Here the height gives
    // 83.8 and the width 91.8, so the height decides.
    const double byHeight = 0.45 * 745 / 4, byWidth = 0.45 * 540 / std::sqrt(1.75 * 4);
    EXPECT_FLOAT_EQ(s.s, float(std::min(byHeight, byWidth)));
    // The sun is a focus, 4 - 1 = 3 units from the centre of that ellipse. Moving it up by 3 units
    // puts the ellipse in the middle: 372.5 - 251.4 rounds to 121, and pixel rows count downwards.
    EXPECT_EQ(s.Draw.y0, tk::CInt(745 / 2.0 - 3 * s.s));
    // Landscape: the common point on the left of the sun.
    CommonPoint wide(Window::CPsim, 900, 500);
    EXPECT_FALSE(wide.scene.Portrait);
    EXPECT_EQ(wide.scene.StartY, wide.scene.Draw.y0);
    EXPECT_LT(wide.scene.StartX, wide.scene.Draw.x0);
}

// ---- the arbitrary orbits ------------------------------------------------------------

TEST(ArbitrarySequential, StepsAndTimeOfEachPeriod) {
    struct Case {
        double T;
        int N;
        long M;
        int group;
        const char* time;
    };
    // The first count is 2000 divided by the fourth root of the period, rounded, and the second is
    // that count times the period: 2000 / 1.682 gives 1189 for period 8, and 1189 * 8 = 9512. The
    // times come from adding single-precision steps, so the long runs print 8.001 or 19.996
    // instead of the exact period. Groups grow from 3 to 4 steps above period 4.
    const Case cases[] = {
        {0.5, 2378, 1189, 3, "0.500"},         {2, 1682, 3364, 3, "2.000"},
        {4, 1414, 5656, 3, "4.000"},           {8, 1189, 9512, 4, "8.001"},
        {std::sqrt(27.0), 1325, 6885, 4, "5.197"}, {20, 946, 18920, 4, "19.996"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.T);
        CommonPoint ar(Window::ARseq);
        ListScene& s = ar.scene;
        // With a single orbit in the list, the end of its revolution sets up the same orbit again,
        // which the checks after the run rely on. The list is written directly, so ListChanged and
        // Restart must follow to bring the scene into line.
        s.List.Orbits = {ArbitraryByPeriod(c.T, 0.5)};
        s.ListChanged();
        s.Command_Restart_Click();
        EXPECT_EQ(s.N, c.N);
        EXPECT_EQ(s.StepsPerRevolution, c.M);
        EXPECT_EQ(s.StepsPerGroup, c.group);
        s.Command_Go_Click();
        int ticks = 0;
        while (s.Running && ticks < 5000) s.AdvanceTick(), ++ticks;
        EXPECT_EQ(ar.window.time, c.time);
        // The body is back at its perihelion, set up for the next Go.
        EXPECT_EQ(s.Step.Orbit.x, 0);
        EXPECT_DOUBLE_EQ(s.Step.Orbit.y, s.List[1].r0);
    }
}

TEST(ArbitrarySequential, DefaultListStartsAtPerihelionWithArrowsAndRings) {
    CommonPoint ar(Window::ARseq);
    ListScene& s = ar.scene;
    EXPECT_EQ(s.List.Count(), 4);
    EXPECT_EQ(ar.window.go, "&Start");
    EXPECT_EQ(ar.window.values, "1.260 0.630 0.500");
    // Orbit 1 (a = 0.630, circular) starts inside the reference circle.
    EXPECT_EQ(s.StartX, s.RefStartX);
    // Pixel rows grow downwards, so a larger row means nearer to the sun, which lies below both
    // start points.
    EXPECT_GT(s.StartY, s.RefStartY);
    // End of its revolution: mark discs at the start point and at the reference body.
    s.Command_Go_Click();
    while (s.Running) s.AdvanceTick();
    EXPECT_EQ(s.k, 2);
    EXPECT_EQ(ar.window.restart, "&Restart");
    EXPECT_EQ(ar.window.go, "&Next");
    int marksAtStart = 0;
    // Only the column is compared, because in portrait the start point and the reference body
    // share it and a mark at either one counts.
    for (const auto& op : ar.picture.Of(RecordingCanvas::Kind::Circle))
        if (op.fillColor == s.Draw.C.mark && op.x1 == s.RefStartX) ++marksAtStart;
    EXPECT_GE(marksAtStart, 1);
}

TEST(ArbitrarySimultaneous, DefaultListAndItsExamples) {
    CommonPoint ar(Window::ARsim);
    ListScene& s = ar.scene;
    // These are orbits of eccentricity 0.6 with semiaxes 1, 1.587, 2.520 and 4: the perihelion
    // distance is 0.4 times the semiaxis, and the speed is sqrt(1.6 / distance), so 0.4 gives 2
    // and 1.6 gives 1.
    const double r0[] = {0.400, 0.635, 1.008, 1.600}, v0[] = {2.000, 1.587, 1.260, 1.000};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(tk::Format(s.List[i + 1].r0, "0.000"), tk::Format(r0[i], "0.000"));
        EXPECT_EQ(tk::Format(s.List[i + 1].v, "0.000"), tk::Format(v0[i], "0.000"));
    }
    EXPECT_TRUE(s.Simultaneous);
    EXPECT_EQ(s.N, 3000);
    EXPECT_EQ(s.StepsPerGroup, 6);
    s.LoadExample(ListScene::CircularPeriods, 0);
    // The radii follow from the periods by the 2/3 power: period 4 gives 2.52 and period 8 gives
    // 4.00. The comparison includes the padding spaces.
    EXPECT_EQ(s.CircularReadout(),
              (std::vector<std::string>{"  Radii of circular orbits:   1.00 : 1.59 : 2.52 : 4.00",
                                        "  Periods of revolution:  1.00 : 2.00 : 4.00 : 8.00 "}));
    s.PrintCircularReadout();
    EXPECT_FALSE(ar.picture.Of(RecordingCanvas::Kind::Print).empty());
}

TEST(ArbitrarySimultaneous, EqualPeriodsBringEveryBodyToPerihelionEachUnit) {
    CommonPoint ar(Window::ARsim);
    ListScene& s = ar.scene;
    s.LoadExample(ListScene::EqualPeriodOrbits());
    EXPECT_EQ(ar.window.go, "&Start");
    s.Command_Go_Click();
    // Three groups of 6 steps make 18 steps a tick, so 500 ticks end exactly on the third time
    // unit.
    for (int tick = 0; tick < 500; ++tick) s.AdvanceTick();  // 9000 steps: 3 units
    for (int i = 1; i <= 3; ++i) {
        SCOPED_TRACE(i);
        Integer px, py;
        const BodyState b = {0, s.List[i].r0};
        // Repeats the scene's mapping from orbit to pixel coordinates, with y subtracted because
        // pixel rows run downwards.
        px = orv::ToPixel(s.Draw.x0 + b.x * s.s);
        py = orv::ToPixel(s.Draw.y0 - b.y * s.s);
        EXPECT_EQ(MarksAt(ar, px, py), 3);
    }
}

TEST(ArbitrarySimultaneous, TimeIsTheSinglePrecisionSumOfItsSteps) {
    CommonPoint ar(Window::ARsim);
    ListScene& s = ar.scene;
    ar.M.TracesOn = false;
    s.Command_Go_Click();
    // The usual 18 steps a tick would step over 24000 and 30000, which are not multiples of 18.
    // With 3 steps a tick the clock is read at exactly each listed count.
    s.StepsPerGroup = 1;  // 3 steps a tick
    int steps = 0;
    // At 3000 steps per unit the exact times would be 8, 9 and 10. The printed thousandths are the
    // rounding error gathered by the single-precision sum, and they must be reproduced.
    const std::pair<int, const char*> at[] = {{24000, "7.999"}, {27000, "9.001"}, {30000, "10.002"}};
    for (const auto& [count, text] : at) {
        while (steps < count) s.AdvanceTick(), steps += 3;
        EXPECT_EQ(ar.window.time, text) << count;
    }
}

TEST(ArbitrarySimultaneous, PauseOnAMarkAndRestartLeaveNoStaleHeads) {
    CommonPoint ar(Window::ARsim);
    ListScene& s = ar.scene;
    s.Command_Go_Click();
    for (int tick = 0; tick < 500; ++tick) s.AdvanceTick();  // ends on the third mark
    ASSERT_EQ(s.MarkCount, 0);
    // This click pauses and the one after the clear resumes. A second XOR drawing on resuming
    // would wipe out heads that are already visible.
    s.Command_Go_Click();
    ar.picture.ops.clear();
    s.Command_Go_Click();  // the heads are on already: nothing XORed again
    for (const auto& op : ar.picture.ops) EXPECT_NE(op.mode, tk::DrawMode::Xor);
    EXPECT_TRUE(s.Draw.HeadsOn);

    // The sequential launch: Restart while running sets up the next orbit
    // with the heads gone.
    s.LaunchSimultaneous = false;
    s.Command_Restart_Click();
    EXPECT_FALSE(s.Simultaneous);
    EXPECT_EQ(s.StepsPerGroup, 6);
    s.Command_Go_Click();
    for (int tick = 0; tick < 10; ++tick) s.AdvanceTick();
    ASSERT_TRUE(s.Draw.HeadsOn);
    s.Command_Restart_Click();
    // Here Restart during a run stops and waits for Go on the second orbit, whereas in the
    // sequential common-point window the same button launches the next orbit at once.
    EXPECT_FALSE(s.Running);
    EXPECT_FALSE(s.Draw.HeadsOn);
    EXPECT_EQ(s.k, 2);
    EXPECT_EQ(ar.window.go, "&Next");
}

// ---- a new size ------------------------------------------------------------------------

TEST(ArbitraryResize, ARunKeepsItsBodiesAndClocksAtTheNewScale) {
    // A run turned from portrait to landscape halfway goes on exactly as one
    // that ran in landscape throughout (a quarter turn of the states).
    struct Case {
        Window w;
        int ticks;  // before and after the new size
    };
    // The sequential run must stay inside its first revolution, or the orbit number would change.
    // Its first period is 0.5, and at 9 steps a tick the 100 ticks make 900 steps, short of the
    // 1189 listed above for that period.
    const Case cases[] = {{Window::ARsim, 120}, {Window::ARseq, 50}};
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.w));
        CommonPoint turned(c.w, 540, 745), wide(c.w, 745, 540);
        ListScene& s = turned.scene;
        // Both scenes start alike. The wide one is not paused or resized and serves as the
        // reference.
        for (ListScene* run : {&s, &wide.scene}) run->Command_Go_Click();
        for (int i = 0; i < c.ticks; ++i) s.AdvanceTick();
        s.Command_Go_Click();  // the resize pauses
        const Single t = s.Step.t;
        const Long steps = s.StepCount;
        const std::string time = turned.window.time;
        turned.picture.width = 745;
        turned.picture.height = 540;
        s.RedrawKeepingRun();
        EXPECT_FALSE(s.Portrait);
        EXPECT_FALSE(s.Running);
        EXPECT_EQ(turned.window.go, "&Go");
        // Redrawing must leave the clocks and the step count alone, since any reset would show up
        // as a difference from the reference run.
        EXPECT_EQ(s.Step.t, t);
        EXPECT_EQ(s.StepCount, steps);
        EXPECT_EQ(s.k, 1);
        // The heads stand where the bodies are at the new scale.
        EXPECT_TRUE(s.Draw.HeadsOn);
        // Reads the scene's origin and scale when called, so after the redraw it gives pixels in
        // the new layout.
        auto pixel = [&](double x, double y) {
            return std::pair{orv::ToPixel(s.Draw.x0 + x * s.s), orv::ToPixel(s.Draw.y0 - y * s.s)};
        };
        std::vector<std::pair<Integer, Integer>> heads;
        if (s.Simultaneous)
            for (std::size_t i = 0; i < s.Bodies.size(); ++i) {
                EXPECT_EQ(std::pair(s.Heads[i].x[0], s.Heads[i].y[0]),
                          pixel(s.Bodies[i].x, s.Bodies[i].y));
                heads.push_back(pixel(s.Bodies[i].x, s.Bodies[i].y));
            }
        else
            heads.push_back(pixel(s.Step.Orbit.x, s.Step.Orbit.y));
        // Stored head positions alone would not prove that anything was drawn, so each expected
        // pixel must also carry at least one XOR circle.
        for (const auto& [px, py] : heads) {
            int xored = 0;
            for (const auto& op : turned.picture.Of(RecordingCanvas::Kind::Circle))
                if (op.mode == tk::DrawMode::Xor && op.x1 == px && op.y1 == py) ++xored;
            EXPECT_GE(xored, 1) << px << "," << py;
        }
        s.Command_Go_Click();
        for (int i = 0; i < c.ticks; ++i) s.AdvanceTick();
        // The reference run makes up both halves in one stretch, so the two scenes have then done
        // the same number of steps.
        for (int i = 0; i < 2 * c.ticks; ++i) wide.scene.AdvanceTick();
        EXPECT_EQ(s.Step.t, wide.scene.Step.t);
        EXPECT_EQ(turned.window.time, wide.window.time);
        // The reference angle starts from a different value in each layout, so the sums may round
        // differently and a tolerance is needed. The time sums are the same additions and must
        // match exactly.
        EXPECT_NEAR(s.Step.phi, wide.scene.Step.phi, 1e-9);
        if (s.Simultaneous) {
            for (std::size_t i = 0; i < s.Bodies.size(); ++i) {
                // Exact equality is possible because a quarter turn only swaps coordinates and
                // changes signs, which costs no precision in the step arithmetic.
                EXPECT_EQ(s.Bodies[i].x, wide.scene.Bodies[i].x) << i;
                EXPECT_EQ(s.Bodies[i].y, wide.scene.Bodies[i].y) << i;
                EXPECT_EQ(s.Bodies[i].vx, wide.scene.Bodies[i].vx) << i;
            }
        } else {
            EXPECT_EQ(s.Step.Orbit.x, wide.scene.Step.Orbit.x);
            EXPECT_EQ(s.Step.Orbit.vy, wide.scene.Step.Orbit.vy);
            EXPECT_EQ(s.StepCount, wide.scene.StepCount);
        }
        // Guards against a run that did not resume: the time shown at the pause must have moved
        // on.
        EXPECT_NE(time, turned.window.time);
    }
}

TEST(ArbitraryResize, ARunNotYetMovedIsSetUpAfresh) {
    CommonPoint ar(Window::ARseq);
    ListScene& s = ar.scene;
    ar.picture.width = 745;
    ar.picture.height = 540;
    ar.window.panel = true;  // an open panel stays open
    s.RedrawKeepingRun();
    EXPECT_TRUE(ar.window.panel);
    EXPECT_FALSE(s.Portrait);
    // A kept run shows "&Go" after the redraw. With no step made there is nothing to keep, so the
    // caption is that of a fresh start.
    EXPECT_EQ(ar.window.go, "&Start");
    // The body at its landscape perihelion, the reference body at (-1, 0).
    EXPECT_EQ(s.Step.Orbit.x, -s.List[1].r0);
    EXPECT_EQ(s.Step.Orbit.y, 0);
    EXPECT_EQ(s.Draw.Ref.x[0], s.RefStartX);
}

}  // namespace
}  // namespace periodlaw
