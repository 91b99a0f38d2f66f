// The printed figure on a recording sheet: the re-run ends where the screen
// run was at Print (also after Change Step and merges), time marks, traces,
// merges on paper, the orbit clipped to the figure box, Cancel's reset, a
// geocentric print losing planet 1, a Print with no motion.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "multiorb/MULTIORB.h"
#include "multiorb/PrintedFigure.h"
#include "multiorb/RunRules.h"
#include "multiorb/ViewFit.h"
#include "tests/support/recording_canvas.h"

namespace multiorb {
namespace {

using Kind = testsupport::RecordingCanvas::Kind;
using Op = testsupport::RecordingCanvas::Op;

struct Planet {
    double mass, distance, position, velocity, direction, radiusRatio;
};

// The default system with planet 2 three degrees ahead and as wide as the
// star: planets 1 and 2 touch at tick 65.
const std::vector<Planet> kMerging{{0.006, 2, 0, 1.15, -90, 0.35},
                                   {0.005, 1.85, 3, 0.8, -90, 1.0},
                                   {0.0022, 1.85, 60, 0.75, -90, 0.1}};
// Planet 1 slow enough to fall into the star at tick 467.
const std::vector<Planet> kFalling{{0.006, 1.5, 0, 0.2, -90, 0.35},
                                   {0.005, 2.5, 90, 1, -90, 0.3}};

// A system with the default's step counts (156 steps a mark, 150
// substeps, 6 marks a year), ready to run.
void Load(MULTIORB& M, const std::vector<Planet>& planets) {
    M.LoadDefaultSystem();
    M.StarRadius = 0.03;
    M.ResizeBodies(Integer(planets.size()));
    for (size_t i = 0; i < planets.size(); ++i) {
        const Planet& p = planets[i];
        M.InputMass = p.mass, M.InputDistance = p.distance, M.InputPosition = p.position,
        M.InputVelocity = p.velocity, M.InputDirection = p.direction,
        M.InputRadiusRatio = p.radiusRatio;
        M.StorePlanetInput(Integer(i + 1));
    }
    M.ComputeInitialState();
    M.ComputeOrbitConstants();
    M.TicksPerMonth = 156;
    M.SubstepsPerTick = 150;
    M.ComputeTimeStep();
    M.ApplyBodyColors();
    M.ComputeInitialState();
}

// The views' step without its drawing: a merge (with the heliocentric
// view's longer marks), months and years; false when the run stopped.
bool ScreenStep(MULTIORB& M) {
    ++M.TickCount;
    M.IntegrateDisplayStep();
    if (M.PlanetCollision || M.StarCollision) {
        const bool star = M.StarCollision;
        const int k = M.CollisionSecond;
        TakeHeavierIdentity(M, M.CollisionFirst, k, {});
        M.AbsorbCollidedBody();
        if (M.FrameCode == 1) StretchTicksAfterMerge(M);
        M.PlanetCollision = M.StarCollision = false;
        if (MergeMessage(star, M.PlanetCount, star && k == 1 && M.FrameCode == 5).stops)
            return false;
    }
    if (M.TickCount % M.TicksPerMonth != 0) return true;
    if (++M.MonthCount % M.MonthsPerYear == 0) {
        ++M.YearCount;
        M.MonthCount = 0;
    }
    return true;
}

// The default system as the start-up and the view's entry leave it.
void StartDefault(MULTIORB& M) {
    M.StartUp("", 19200, 15360, "");
    M.ComputeTimeStep();
}

// The system given, else the default one.
void LoadOrDefault(MULTIORB& M, const std::vector<Planet>* system) {
    if (system)
        Load(M, *system);
    else
        StartDefault(M);
}

// The fit of the frame's single-picture view at 600 x 600 pixels.
void Fit(MULTIORB& M) {
    const FrameWindow w = M.FrameCode == 1   ? FrameWindow::Helio
                          : M.FrameCode == 3 ? FrameWindow::Center
                                             : FrameWindow::Geo;
    FitViewScale(M, w, 600, 600);
}

// The Print command's record after the run reached now.
PrintRequest Print(MULTIORB& M) {
    M.TargetYear = M.YearCount;
    M.TargetMonth = M.MonthCount;
    M.TargetTick = M.TickCount;
    return RecordPrintRequest(M);
}

// The figure box of the dialog's defaults: 12 x 10 cm at 720 dpi.
orv::FigurePage Box() {
    orv::FigurePage b;
    b.FigureLeftPx = 1000, b.FigureTopPx = 1200, b.FigureWidthPx = 3408, b.FigureHeightPx = 2840;
    b.LineThickness = 2;
    return b;
}

// Begin's figure up to the end snapshot (not drawn); onStep runs after every
// step with the ops it drew.
struct FigureRun {
    testsupport::RecordingCanvas sheet;
    std::unique_ptr<PrintedFigure> figure;
    size_t startOps = 0;

    void Start(MULTIORB& M, PrintRequest r) {
        figure = std::make_unique<PrintedFigure>(M, sheet, std::move(r));
        figure->RestoreMergedBodies();
        figure->RestartRun();
        figure->FitPrintScale(Box(), 88);
        figure->ToPrinterCoordinates();
        figure->PrintSystemSnapshot();
        startOps = sheet.ops.size();
        M.PrintingActive = true;
    }
    void Loop(MULTIORB& M, const std::function<void(size_t from)>& onStep = {}) {
        while (M.PrintingActive) {
            const size_t from = sheet.ops.size();
            figure->PrintTrajectoryStep();
            if (onStep) onStep(from);
        }
    }
};

struct Body {
    double x, y, vx, vy, m;
};
std::vector<Body> Bodies(const MULTIORB& M) {
    std::vector<Body> b;
    for (int i = 0; i <= M.PlanetCount; ++i)
        b.push_back({M.BodyX[i], M.BodyY[i], M.BodyVX[i], M.BodyVY[i], M.BodyMass[i]});
    return b;
}

void ExpectSame(const std::vector<Body>& a, const std::vector<Body>& b) {
    ASSERT_EQ(a.size(), b.size());
    for (size_t i = 0; i < a.size(); ++i) {
        SCOPED_TRACE(i);
        // Bit for bit: one step function for screen and paper.
        EXPECT_EQ(a[i].x, b[i].x);
        EXPECT_EQ(a[i].y, b[i].y);
        EXPECT_EQ(a[i].vx, b[i].vx);
        EXPECT_EQ(a[i].vy, b[i].vy);
        EXPECT_EQ(a[i].m, b[i].m);
    }
}

TEST(PrintedFigure, TheReRunEndsWhereTheScreenWasAtPrint) {
    enum class Change { None, Increase, IncreaseDecrease };
    struct Case {
        const char* name;
        const std::vector<Planet>* system;  // null: the default
        Integer frame;
        Long ticks;
        Change change;  // Change Step at ticks 300 (and 500)
        Integer planetsAtEnd;
    };
    const Case cases[] = {
        {"default year, heliocentric", nullptr, 1, 936, Change::None, 3},
        {"Change Step, centre of mass", nullptr, 3, 1000, Change::Increase, 3},
        {"Change Step twice, geocentric", nullptr, 5, 800, Change::IncreaseDecrease, 3},
        {"merge with longer marks, heliocentric", &kMerging, 1, 1200, Change::None, 2},
        {"merge and Change Step, geocentric", &kMerging, 5, 700, Change::Increase, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MULTIORB M;
        LoadOrDefault(M, c.system);
        M.FrameCode = c.frame;
        M.OsculatingOrbitOn = true;
        Fit(M);
        const Long startN = M.TicksPerMonth;
        for (Long t = 1; t <= c.ticks; ++t) {
            ASSERT_TRUE(ScreenStep(M));
            if (c.change != Change::None && t == 300) IncreaseStep(M);
            if (c.change == Change::IncreaseDecrease && t == 500) DecreaseStep(M);
        }
        ASSERT_EQ(M.PlanetCount, c.planetsAtEnd);
        const std::vector<Body> screen = Bodies(M);
        const Long screenN = M.TicksPerMonth;
        const Integer screenS = M.SubstepsPerTick;
        const Long year = M.YearCount, month = M.MonthCount;
        if (c.change == Change::Increase || (c.system == &kMerging && c.frame == 1)) {
            ASSERT_NE(screenN, startN);
        }

        FigureRun run;
        run.Start(M, Print(M));
        EXPECT_EQ(M.PlanetCount, M.InitialPlanetCount) << "the start has every planet";
        EXPECT_EQ(M.TicksPerMonth, startN) << "the counts of the run's start";
        run.Loop(M);
        EXPECT_EQ(run.figure->StepsDrawn(), c.ticks);
        EXPECT_EQ(M.TickCount, c.ticks);
        EXPECT_EQ(M.YearCount, year);
        EXPECT_EQ(M.MonthCount, month);
        ExpectSame(Bodies(M), screen);

        run.figure->PrintFinalSnapshot();
        EXPECT_EQ(M.PlanetCount, M.InitialPlanetCount);
        run.figure->ResetRun();
        EXPECT_EQ(M.TickCount, 0);
        EXPECT_EQ(M.TicksPerMonth, screenN) << "the screen keeps its counts";
        EXPECT_EQ(M.SubstepsPerTick, screenS);
    }
}

// The Print question's years and months are the model time run, each stretch
// of ticks at the step it ran with: a merge's longer marks or Change Step
// leave them as long as the screen showed them.
TEST(PrintedFigure, ThePrintQuestionQuotesTheModelTimeRun) {
    struct Case {
        const char* name;
        const std::vector<Planet>* system;
        Long ticks;
        bool increaseAt300;
    };
    const Case cases[] = {
        {"merge with longer marks", &kMerging, 3000, false},
        {"Change Step", nullptr, 1500, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MULTIORB M;
        LoadOrDefault(M, c.system);
        M.FrameCode = 1;
        double time = 0;
        for (Long t = 1; t <= c.ticks; ++t) {
            time += M.SubstepsPerTick * M.TimeStep;
            ASSERT_TRUE(ScreenStep(M));
            if (c.increaseAt300 && t == 300) IncreaseStep(M);
        }
        EXPECT_NEAR(YearsReached(M), time / M.PairPeriod, 1e-9);
    }

    // 2000 ticks of 156 a mark, then 1000 of 273 after a merge: 16.48 marks
    // of 6 a year, where the ticks over today's count give 11.0.
    MULTIORB M;
    StartDefault(M);
    M.MonthsPerYear = 6;
    M.StepChanges = {{0, 156, 150, MULTIORB::StepCause::Start},
                     {2000, 273, 150, MULTIORB::StepCause::Merge}};
    M.TicksPerMonth = 273;
    M.TickCount = 3000;
    M.YearCount = 2;
    EXPECT_EQ(PrintQuestion(M),
              "The hard copy will display the trajectory of motion for the time interval of 2 "
              "years 9.0 months (up to the current time of the simulation).  Does this time "
              "interval satisfy you?");
    M.StepChanges.resize(1);
    M.YearCount = 0;
    M.TickCount = 900;
    EXPECT_NE(PrintQuestion(M).find("performed the simulation only for 11.5 months."),
              std::string::npos);
}

// Circles drawn with the outer radius of a time mark.
int MarkCircles(const testsupport::RecordingCanvas& s, size_t from, const PrintedFigure& f) {
    int n = 0;
    for (const Op& o : s.Of(Kind::Circle, from))
        for (size_t i = 0; i < f.PrintDiscRadius.size(); ++i)
            if (o.r == f.PrintDiscRadius[i]) {
                ++n;
                break;
            }
    return n;
}

TEST(PrintedFigure, MarksAtEveryNthStepAndTracesOfTheirWidths) {
    struct Case {
        Integer frame;
        bool heavy;  // planet 3 with half the star's mass (a wider trace) until a merge
        Long ticks;
    };
    for (const Case c : {Case{1, false, 936}, Case{3, false, 936}, Case{5, false, 936},
                         Case{3, true, 120}}) {
        SCOPED_TRACE(testing::Message() << "frame " << c.frame << (c.heavy ? " heavy" : ""));
        MULTIORB M;
        StartDefault(M);
        M.OsculatingOrbitOn = true;
        M.FrameCode = c.frame;
        Fit(M);
        if (c.heavy) {
            M.BodyMass[3] = 0.5;
            M.ComputeInitialState();
        }
        for (Long t = 1; t <= c.ticks; ++t) ASSERT_TRUE(ScreenStep(M));

        FigureRun run;
        run.Start(M, Print(M));
        std::vector<Long> markTicks;
        std::vector<int> widths[4];
        run.Loop(M, [&](size_t from) {
            // Traces: the lines a step draws, each to its body's position.
            for (const Op& o : run.sheet.Of(Kind::Line, from))
                for (int b = 0; b <= M.PlanetCount; ++b)
                    if (o.x2 == run.figure->PrintX[b] && o.y2 == run.figure->PrintY[b])
                        widths[b].push_back(o.width);
            if (MarkCircles(run.sheet, from, *run.figure) > 0) markTicks.push_back(M.TickCount);
        });
        std::vector<Long> every;
        for (Long t = 156; t <= c.ticks; t += 156) every.push_back(t);
        EXPECT_EQ(markTicks, every);
        EXPECT_EQ(run.figure->StepsDrawn(), c.ticks);
        // The frame's origin body draws none; the others their widths.
        const int lt = 2;
        EXPECT_EQ(widths[0].empty(), c.frame == 1);
        EXPECT_EQ(widths[1].empty(), c.frame == 5);
        for (int w : widths[0]) EXPECT_EQ(w, lt + 1);
        for (int w : widths[1]) EXPECT_EQ(w, lt);
        for (int w : widths[2]) EXPECT_EQ(w, lt);
        for (int w : widths[3]) EXPECT_EQ(w, c.heavy ? lt + 1 : lt);
        EXPECT_GT(widths[2].size(), size_t(c.ticks) * 9 / 10) << "traces inside the box";
        EXPECT_EQ(M.PlanetCount, 3);
    }
}

TEST(PrintedFigure, EveryPrintedPointLiesInsideTheFigureBox) {
    MULTIORB M;
    StartDefault(M);
    M.OsculatingOrbitOn = true;
    M.FrameCode = 1;
    // Zoomed in so far that planet 1's orbit leaves the box.
    M.ZoomLevel = 5;
    Fit(M);
    for (Long t = 1; t <= 400; ++t) ASSERT_TRUE(ScreenStep(M));
    FigureRun run;
    run.Start(M, Print(M));
    run.Loop(M);
    const PrintedFigure& f = *run.figure;
    const auto lines = run.sheet.Of(Kind::Line, 2);  // past the two axes
    int orbitChords = 0;
    for (size_t i = 0; i < lines.size(); ++i) {
        const Op& o = lines[i];
        if (o.width != 1) continue;  // the star's rays
        if (std::abs(o.x1 - o.x2) > 600 || std::abs(o.y1 - o.y2) > 600) continue;  // axes
        ++orbitChords;
        EXPECT_TRUE(f.Inside(Single(o.x1), Single(o.y1)) && f.Inside(Single(o.x2), Single(o.y2)))
            << o.x1 << "," << o.y1 << " - " << o.x2 << "," << o.y2;
    }
    EXPECT_GT(orbitChords, 100);
    for (const Op& o : run.sheet.Of(Kind::Line, run.startOps)) {
        if (o.width == 2) {  // the traces
            EXPECT_TRUE(f.Inside(Single(o.x2), Single(o.y2)));
        }
    }
    // No planet point is plotted on paper.
    EXPECT_EQ(run.sheet.Count(Kind::PSet), 0);
}

TEST(PrintedFigure, AMergeOnPaperLeavesACircleAndTheSurvivorTheLargerDisc) {
    MULTIORB M;
    Load(M, kMerging);
    M.FrameCode = 3;
    Fit(M);
    for (Long t = 1; t <= 100; ++t) ASSERT_TRUE(ScreenStep(M));
    FigureRun run;
    run.Start(M, Print(M));
    const PrintedFigure& f = *run.figure;
    const Integer disc1 = f.PrintDiscRadius[1], disc2 = f.PrintDiscRadius[2];
    ASSERT_LT(disc1, disc2) << "planet 2 is drawn the larger";
    Single x2 = 0, y2 = 0;
    size_t mergeFrom = 0;
    run.Loop(M, [&](size_t from) {
        if (M.TickCount == 64) x2 = f.PrintX[2], y2 = f.PrintY[2];
        if (M.TickCount == 65) mergeFrom = from;
    });
    ASSERT_EQ(M.PlanetCount, 2);
    ASSERT_GT(mergeFrom, 0u);
    const auto circles = run.sheet.Of(Kind::Circle, mergeFrom);
    ASSERT_FALSE(circles.empty());
    EXPECT_EQ(circles[0].r, disc2 - 2);
    // Where the absorbed planet is now: a step on from where it was.
    EXPECT_NE(circles[0].x1, x2);
    EXPECT_LT(std::hypot(circles[0].x1 - x2, circles[0].y1 - y2), 30);
    // Planet 1 is heavier: it keeps its disc; the third planet moved up.
    EXPECT_EQ(f.PrintDiscRadius.size(), 3u);
    EXPECT_EQ(f.PrintDiscRadius[1], disc1);
    EXPECT_DOUBLE_EQ(M.BodyMass[1], 0.011);
}

TEST(PrintedFigure, CancelAfterAMergeOnPaperLeavesTheSystemAsItWas) {
    MULTIORB M;
    Load(M, kMerging);
    M.FrameCode = 1;
    Fit(M);
    for (Long t = 1; t <= 300; ++t) ASSERT_TRUE(ScreenStep(M));
    ASSERT_EQ(M.PlanetCount, 2);
    MULTIORB fresh;
    Load(fresh, kMerging);
    const std::vector<Body> start = Bodies(fresh);

    FigureRun run;
    run.Start(M, Print(M));
    run.Loop(M, [&](size_t) {
        if (M.TickCount == 100) M.PrintingActive = false;  // Cancel's Yes
    });
    ASSERT_EQ(M.PlanetCount, 2) << "merged on paper";
    run.figure->ResetRun();
    EXPECT_EQ(M.PlanetCount, 3);
    EXPECT_EQ(M.InitialPlanetCount, 3);
    ExpectSame(Bodies(M), start);
    for (int i = 0; i <= 3; ++i) {
        EXPECT_EQ(M.InitialBodyMass[i], fresh.InitialBodyMass[i]);
        EXPECT_EQ(M.BodyRadius[i], fresh.BodyRadius[i]);
        EXPECT_EQ(M.TraceColor[i], fresh.TraceColor[i]);
    }
}

TEST(PrintedFigure, AGeocentricPrintLosingPlanetOneEndsCleanly) {
    // The screen's geocentric run stopped at the fall; a request ordering
    // more (recorded before another view ran on) stops there too.
    for (const Long extra : {0, 500}) {
        SCOPED_TRACE(extra);
        MULTIORB M;
        Load(M, kFalling);
        M.FrameCode = 5;
        Fit(M);
        Long t = 0;
        while (ScreenStep(M)) ASSERT_LT(++t, 2000);
        ASSERT_EQ(M.TickCount, 467);
        const std::vector<Body> screen = Bodies(M);
        PrintRequest r = Print(M);
        r.TargetTick += extra;
        FigureRun run;
        run.Start(M, r);
        run.Loop(M);
        EXPECT_EQ(M.TickCount, 467);
        ExpectSame(Bodies(M), screen);
        run.figure->PrintFinalSnapshot();
        EXPECT_EQ(M.PlanetCount, 2);
    }
}

TEST(PrintedFigure, APrintWithNoMotionEndsAfterItsFirstStep) {
    MULTIORB M;
    StartDefault(M);
    Fit(M);
    FigureRun run;
    run.Start(M, Print(M));
    std::vector<Integer> shown;
    run.figure->OnProgress = [&](Single total, Integer p) {
        EXPECT_TRUE(std::isfinite(total));
        shown.push_back(p);
    };
    run.Loop(M);
    EXPECT_EQ(run.figure->StepsDrawn(), 1);
    EXPECT_EQ(shown, std::vector<Integer>{100});
}

TEST(PrintedFigure, TheScaleOriginClipBoxAndDiscsFollowTheViewAndTheBox) {
    MULTIORB M;
    StartDefault(M);
    M.ViewScalePerPixel = 0.25f;
    M.ViewOriginXFraction = 0.5f;
    M.ViewOriginYFraction = 0.52f;
    struct Case {
        Long w, h;
        Single scale;
    };
    for (const Case c : {Case{3408, 2840, 710}, Case{2000, 3000, 500}}) {
        SCOPED_TRACE(c.w);
        testsupport::RecordingCanvas sheet;
        PrintedFigure f(M, sheet, RecordPrintRequest(M));
        orv::FigurePage b = Box();
        b.FigureWidthPx = c.w, b.FigureHeightPx = c.h;
        f.RestartRun();
        f.FitPrintScale(b, 88);
        EXPECT_EQ(f.FigurePortrait, c.h >= c.w);
        EXPECT_FLOAT_EQ(f.FigureScale, c.scale);
        EXPECT_FLOAT_EQ(f.PrintOriginX, 1000 + 0.5f * c.w);
        EXPECT_FLOAT_EQ(f.PrintOriginY, 1200 + 0.52f * c.h);
        EXPECT_EQ(f.PrintClipLeft, 999);
        EXPECT_EQ(f.PrintClipTop, 1199);
        EXPECT_EQ(f.PrintClipRight, 1000 + c.w);
        EXPECT_EQ(f.PrintClipBottom, 1200 + c.h);
        // 4 sqrt(0.03) x scale, within 20..40; planets 3 sqrt(R) x star.
        const Integer star = std::clamp<Integer>(tk::CInt(4 * std::sqrt(0.03) * c.scale), 20, 40);
        EXPECT_EQ(f.PrintDiscRadius[0], star);
        EXPECT_EQ(f.PrintDiscRadius[1], std::clamp<Integer>(tk::CInt(3 * std::sqrt(0.0105) * star), 7, 20));
        EXPECT_EQ(f.PrintDiscRadius[2], 7);
        EXPECT_EQ(f.PrintRayReach, 2 * star);
        EXPECT_EQ(f.PrintRayOuter, tk::CInt(1.4 * star));
    }
}

}  // namespace
}  // namespace multiorb
