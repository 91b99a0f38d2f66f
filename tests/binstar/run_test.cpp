// binstar's run: the step rules, whole runs in both frames with their data
// lines (the centre of mass, the relative ellipse, one line per frame), the
// end of a run and what follows it, and the time marks.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>

#include "tests/binstar/binstar_support.h"

namespace binstar {
namespace {

using testing::ReadDataLines;
using testing::Scene;
using Kind = testsupport::RecordingCanvas::Kind;

TEST(BinstarRun, StepRules) {
    struct Case {
        const char* name;
        bool centreFrame;
        double V;
        bool printing;
        Long N, capacity;
        Integer perFrame;
    };
    const Case cases[] = {
        {"centre of mass, V 1.22", true, 1.22, false, 4200, 4200, 6},
        {"centre of mass, V 1", true, 1.0, false, 3850, 3850, 6},
        {"centre of mass, V 1.009", true, 1.009, false, 3850, 3850, 6},
        {"centre of mass, V 0.99", true, 0.99, false, 4200, 4200, 6},
        {"centre of mass, V 0.5 (T below 4)", true, 0.5, false, 4200, 4200, 5},
        {"moving frame", false, 1.22, false, 1200, 3600, 6},
        {"moving frame while printing", false, 1.22, true, 1200, 2580, 6},
        {"moving frame, V 1", false, 1.0, false, 1200, 3600, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scene t;
        t.M.CenterOfMassFrame = c.centreFrame;
        ASSERT_TRUE(t.M.SetRelativeVelocity(c.V));
        t.M.PrintingActive = c.printing;
        t.scene.Command_Restart_Click();
        EXPECT_EQ(t.scene.N, c.N);
        EXPECT_EQ(t.scene.Capacity, c.capacity);
        EXPECT_EQ(t.scene.StepsPerFrame, c.perFrame);
        EXPECT_EQ(t.scene.Orbit.h, t.M.T / c.N);
        EXPECT_EQ(t.scene.Orbit.Factor, -1.0);
        EXPECT_EQ(t.scene.Orbit.Distance, 1.0);
        EXPECT_EQ(t.windows.go, "&Start");
        EXPECT_EQ(t.windows.labels.time, "0.000");
    }
}

TEST(BinstarRun, CentreOfMassRunClosesAndEndsAtOnePeriod) {
    Scene t;
    t.Start();
    EXPECT_EQ(t.windows.go, "&Pause");
    EXPECT_EQ(t.windows.formColor, tk::RGB(255, 0, 0));
    EXPECT_TRUE(t.scene.Running);
    t.RunToEnd();
    EXPECT_FALSE(t.scene.Running);
    EXPECT_EQ(t.scene.StepCount, 0);
    EXPECT_EQ(t.windows.go, "&Go");
    EXPECT_EQ(t.windows.time, "1.000");
    const double miss = std::hypot(t.scene.Orbit.x + 1, t.scene.Orbit.y);
    EXPECT_GT(miss, 2e-8);
    EXPECT_LT(miss, 6e-8);
    EXPECT_NEAR(t.scene.Time, t.M.T, 1e-9);

    // Start again: the state goes on from the closing point.
    t.scene.Command_Go_Click();
    t.scene.AdvanceTick();
    EXPECT_TRUE(t.scene.Running);
    EXPECT_EQ(t.scene.StepCount, 18);
    EXPECT_EQ(t.windows.time, "1.004");
    EXPECT_GT(t.scene.Time, t.M.T);
}

// A run with the data file open; the lines it wrote.
std::vector<testing::DataLine> RunWithDataFile(Scene& t, std::ostringstream& out) {
    t.M.WriteDataFile = true;
    t.M.DataFile = &out;
    t.Start();
    t.RunToEnd();
    return ReadDataLines(out.str());
}

TEST(BinstarRun, OneDataLinePerFrame) {
    // The last line is written once also when the run fills its last frame.
    struct Case {
        const char* name;
        double V, screenFactor;
        int perFrame;
        std::size_t lines;
    };
    const Case cases[] = {{"4200 in frames of 6", 1.22, 4, 6, 700},
                          {"4200 in frames of 5", 0.5, 4, 5, 840},
                          {"4200 in frames of 9", 0.5, 8, 9, 467}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scene t;
        t.M.ScreenWidthTwips = tk::Long(c.screenFactor * 600 * 15);
        t.M.ScreenHeightTwips = tk::Long(c.screenFactor * 800 * 15);
        t.M.SetRelativeVelocity(c.V);
        std::ostringstream out;
        const auto lines = RunWithDataFile(t, out);
        EXPECT_EQ(t.scene.StepsPerFrame, c.perFrame);
        ASSERT_EQ(lines.size(), c.lines);
        // The last line is the closing point: m at (-fm, 0), M at (fM, 0).
        EXPECT_NEAR(lines.back().xm, -1 / 1.5, 1e-6);
        EXPECT_NEAR(lines.back().xM, 0.5 / 1.5, 1e-6);
        EXPECT_NE(lines[lines.size() - 2].xm, lines.back().xm);
    }
}

TEST(BinstarRun, DataLinesFollowTheCentreOfMassAndTheRelativeEllipse) {
    struct Case {
        const char* name;
        double mu, V, input, angle;
        bool centreFrame;
    };
    const Case cases[] = {{"defaults", 0.5, 1.22, 0.2, -30, true},
                          {"moving frame", 0.5, 1.22, 0.2, -30, false},
                          {"heavier m, slow, drifting up-left", 3, 0.6, 1.5, 135, false},
                          {"massless m", 0, 0.9, 0.7, 80, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scene t;
        t.M.SetMassRatio(c.mu);
        t.M.SetRelativeVelocity(c.V);
        t.M.SetCenterVelocity(c.input);
        t.M.SetDirection(c.angle);
        t.M.CenterOfMassFrame = c.centreFrame;
        std::ostringstream out;
        const auto lines = RunWithDataFile(t, out);
        ASSERT_EQ(lines.size(), std::size_t((t.scene.Capacity + t.scene.StepsPerFrame - 1) /
                                            t.scene.StepsPerFrame));
        const double mu = c.mu, a = 1 / (2 - c.V * c.V), b = c.V * std::sqrt(a);
        const double h = t.scene.Orbit.h;
        const double Vx = t.scene.Vx, Vy = t.scene.Vy;
        if (!c.centreFrame) {
            EXPECT_GT(std::hypot(Vx, Vy), 0.05);
        }
        for (std::size_t j = 0; j < lines.size(); ++j) {
            const auto& d = lines[j];
            const double time = std::min<double>(double(j + 1) * t.scene.StepsPerFrame,
                                                 t.scene.Capacity) * h;
            const double tol = 2e-6 * (1 + std::abs(d.xm) + std::abs(d.xM));
            ASSERT_NEAR((mu * d.xm + d.xM) / (1 + mu), Vx * time, tol) << "line " << j;
            ASSERT_NEAR((mu * d.ym + d.yM) / (1 + mu), Vy * time, tol) << "line " << j;
            // x_m - x_M is r, on the ellipse of centre (a - 1, 0) (within
            // the step's drift over three periods of an eccentric orbit).
            const double rx = d.xm - d.xM, ry = d.ym - d.yM;
            const double q = std::pow((rx - (a - 1)) / a, 2) + std::pow(ry / b, 2);
            ASSERT_NEAR(q, 1, 1e-4) << "line " << j;
        }
    }
}

TEST(BinstarRun, MovingFrameKeepsTheStarsInThePicture) {
    // The picture is fitted to the whole drift a run draws.
    struct Case {
        double mu, input, angle;
        bool printing;
    };
    const Case cases[] = {{0.5, 2, 0, false},  {0.5, 2, -30, false}, {0, 2, 90, false},
                          {1, 2, 180, false},  {100, 2, -135, false}, {0.5, 2, 45, true},
                          {0.2, 0.3, 60, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "mu " << c.mu << ", input " << c.input << ", angle "
                                        << c.angle << (c.printing ? ", printing" : ""));
        for (auto [w, h] : {std::pair{600.0, 800.0}, std::pair{900.0, 500.0}}) {
            Scene t(w, h);
            t.M.SetMassRatio(c.mu);
            t.M.SetCenterVelocity(c.input);
            t.M.SetDirection(c.angle);
            t.M.CenterOfMassFrame = false;
            t.M.PrintingActive = c.printing;
            t.Start();
            int lowest = 1 << 20;
            auto check = [&](const PixelPair& star, Integer r) {
                lowest = std::min({lowest, star.x[0] - r, star.y[0] - r, int(w) - star.x[0] - r,
                                   int(h) - star.y[0] - r});
            };
            while (t.scene.Running) {
                t.scene.AdvanceTick();
                check(t.scene.Starm, t.scene.Radiusm);
                check(t.scene.StarM, t.scene.RadiusM);
            }
            EXPECT_GE(lowest, 0) << w << " x " << h;
            EXPECT_EQ(t.scene.StepCount, 0);
            EXPECT_NEAR(t.scene.Periods, c.printing ? 2.15 : 3, 1e-9);
        }
    }
}

// Copy-pen discs of m's start radius in m's start colour.
int StartDiscsOfm(const Scene& t) {
    int n = 0;
    for (const auto& op : t.picture.ops)
        if (op.kind == Kind::Circle && op.mode == tk::DrawMode::Copy &&
            op.fill == tk::FillStyle::Solid && op.fillColor == t.scene.StartColorm &&
            op.r == t.scene.Radiusm)
            ++n;
    return n;
}

TEST(BinstarRun, TimeMarksAndTheEndStamp) {
    struct Case {
        const char* name;
        bool marks, centreFrame;
        int discs;
    };
    // Start picture and redraw 2, Go 1 (none without marks), a mark every
    // 350 (200) steps, the end 1.
    const Case cases[] = {{"centre of mass, 12 marks", true, true, 2 + 1 + 12 + 1},
                          {"moving frame, 18 marks", true, false, 2 + 1 + 18 + 1},
                          {"no marks", false, true, 2 + 0 + 0 + 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scene t;
        t.scene.TimeMarksOn = c.marks;
        t.M.CenterOfMassFrame = c.centreFrame;
        t.Start();
        t.RunToEnd();
        EXPECT_EQ(StartDiscsOfm(t), c.discs);
        // The centre of mass is marked and traced in the moving frame only.
        const int centre = int(std::count_if(t.picture.ops.begin(), t.picture.ops.end(),
                                             [&](const auto& op) {
                                                 return op.color == t.scene.CenterColor;
                                             }));
        if (c.centreFrame) {
            EXPECT_EQ(centre, 0);
        } else {
            EXPECT_GT(centre, 3600 / 6);
        }
    }
}

TEST(BinstarRun, RestartAndGoOnAnOpenPanel) {
    Scene t;
    t.Start();
    t.scene.AdvanceTick();
    EXPECT_GT(t.scene.StepCount, 0);
    // Go pauses, Go resumes where it stood.
    t.scene.Command_Go_Click();
    EXPECT_FALSE(t.scene.Running);
    EXPECT_EQ(t.windows.go, "&Go");
    const Long steps = t.scene.StepCount;
    t.scene.Command_Go_Click();
    EXPECT_EQ(t.scene.StepCount, steps);
    EXPECT_TRUE(t.scene.Running);

    // Go with the input panel open takes the new inputs and starts afresh.
    t.scene.Command_Go_Click();
    t.windows.panel = true;
    t.M.SetRelativeVelocity(1.0);
    t.scene.Command_Go_Click();
    EXPECT_FALSE(t.windows.panel);
    EXPECT_TRUE(t.scene.Running);
    EXPECT_EQ(t.scene.StepCount, 0);
    EXPECT_EQ(t.scene.N, 3850);
    EXPECT_EQ(t.windows.labels.velocity, "1.00");

    // A redraw while running starts the run again from the start.
    t.scene.AdvanceTick();
    t.scene.RedrawFromStart();
    EXPECT_TRUE(t.scene.Running);
    EXPECT_EQ(t.scene.StepCount, 0);
    EXPECT_EQ(t.scene.Time, 0);
}

}  // namespace
}  // namespace binstar
