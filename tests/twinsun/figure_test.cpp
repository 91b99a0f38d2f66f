// The printed figure on a recording canvas: legend, axes, the stars' orbits,
// the planet's trace, marks, the osculating orbit of the first Go, the values
// line; the figure's tick count against the trajectory file's lines.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <QImage>
#include <cmath>

#include "tests/support/pdf.h"
#include "tests/twinsun/figure_support.h"
#include "tests/twinsun/model_start.h"
#include "toolkit/basic.h"
#include "toolkit/platform.h"
#include "toolkit/Printer.h"
#include "twinsun/PrintedFigure.h"
#include "twinsun/TrajectoryFile.h"

namespace twinsun {
namespace {

using namespace twinsun::testing;
using Kind = RecordingCanvas::Kind;
using Op = RecordingCanvas::Op;

constexpr long kPerRevolution = 1632;
constexpr long kPerMark = 136;

// Where each stage of Begin's drawing starts in the canvas log.
struct Stages {
    size_t initial = 0, ticks = 0, final = 0, values = 0;
};

// Begin's print branch with twinsun's procedures, as the print dialog runs it.
// It draws on its recording canvas, or on another sheet given to it.
struct PrintJob {
    TWINSUN1& M;
    RecordingCanvas sheet;
    tk::Canvas& out;
    PrintedFigure figure{M, out};
    FigurePage page;
    FigureBox box;
    Stages at;
    int progress = 0;

    explicit PrintJob(TWINSUN1& module, long width = 5000, long height = 5000,
                      tk::Canvas* other = nullptr)
        : M(module), out(other ? *other : static_cast<tk::Canvas&>(sheet)) {
        page.FigureLeftPx = 400;
        page.FigureTopPx = 600;
        page.FigureWidthPx = width;
        page.SheetTopTwips = 1200;
        page.PageWidthTwips = 11906;
        // Wider than every fixed pen of the figure (1 to 3), so the paths
        // are told apart by their widths.
        page.LineThickness = 4;
        box.Width = width;
        box.Height = height;
        box.LineThickness = 4;
        figure.OnProgress = [this] { ++progress; };
    }

    void Run(bool legend = true) {
        Begin(legend);
        Finish();
    }
    // Up to the initial figure.
    void Begin(bool legend) {
        if (legend) PrintLegend(M, out, page);
        box.Left = page.FigureLeftPx;
        box.Top = page.FigureTopPx;
        figure.ScalePrintedFigure(box);
        M.PairX = 0, M.PairY = 1, M.PairVX = M.PrimaryVelocity, M.PairVY = 0;
        M.SatX = M.SatInitX, M.SatY = M.SatInitY, M.SatVX = M.SatInitVX, M.SatVY = M.SatInitVY;
        at.initial = sheet.ops.size();
        figure.PrintInitialFigure();
    }
    void Finish() {
        M.HitLighter = M.HitHeavier = M.GoneFar = false;
        M.MonthCount = 0, M.TickCount = 0, M.YearCount = 0;
        at.ticks = sheet.ops.size();
        M.PrintingActive = true;
        while (M.PrintingActive) figure.PrintFigureTick();
        at.final = sheet.ops.size();
        figure.PrintFinalSymbols();
        page.FigureTopPx = box.Top + box.Height + 300;  // the caption's move
        page.SheetTopTwips = page.FigureTopPx * 2;
        at.values = sheet.ops.size();
        PrintValuesLine(M, out, page);
    }

    std::vector<Op> Range(size_t from, size_t to) const {
        return {sheet.ops.begin() + long(from), sheet.ops.begin() + long(to)};
    }
    // The planet's trace: the lines of the planet's width during the ticks.
    std::vector<size_t> TraceIndices() const {
        std::vector<size_t> out;
        for (size_t i = at.ticks; i < at.final; ++i)
            if (sheet.ops[i].kind == Kind::Line && sheet.ops[i].width == box.LineThickness)
                out.push_back(i);
        return out;
    }
    long Count(size_t from, size_t to, Kind k, int width) const {
        long n = 0;
        for (size_t i = from; i < to; ++i)
            if (sheet.ops[i].kind == k && sheet.ops[i].width == width) ++n;
        return n;
    }
};

// Runs of a PSet and 500 chords from it: the Kepler orbits.
std::vector<std::vector<Op>> KeplerOrbits(const std::vector<Op>& ops) {
    std::vector<std::vector<Op>> out;
    for (size_t i = 0; i + 500 < ops.size(); ++i) {
        if (ops[i].kind != Kind::PSet) continue;
        std::vector<Op> run(ops.begin() + long(i), ops.begin() + long(i) + 501);
        bool chords = true;
        for (size_t k = 1; k < run.size(); ++k) chords = chords && run[k].kind == Kind::Line;
        if (chords) out.push_back(run);
    }
    return out;
}

double Dist(double x1, double y1, double x2, double y2) { return std::hypot(x1 - x2, y1 - y2); }

class FigureTest : public ::testing::Test {
protected:
    void SetUp() override {
        tk::SetDecimalSign('.');
        Start(M);
    }
    void TearDown() override { tk::Hooks().doEvents = nullptr; }
    TWINSUN1 M;
};

TEST_F(FigureTest, HeavierFrameFigureHasLegendOrbitsTraceMarksAndValues) {
    // The screen run: the first Go at a mark (the views have already counted
    // the mark there), then on to one and a half revolutions.
    M.OsculatingOrbitOn = true;
    ScreenRun(M, 4 * kPerMark);
    M.OsculYear = M.YearCount, M.OsculMonth = M.MonthCount, M.OsculTick = M.TickCount;
    ScreenRun(M, kPerRevolution + kPerRevolution / 2 - 4 * kPerMark);
    RecordPrintMoment(M);
    M.HelioViewChosen = true;

    PrintJob job(M);
    job.Run();
    const PrintedFigure& f = job.figure;
    const auto& ops = job.sheet.ops;
    ASSERT_EQ(f.Frame, FigureFrame::Heavier);

    // Legend at the old figure top, with a sample line after each of the
    // first two texts, the planet's thinner than the star's.
    const auto texts = job.sheet.Of(Kind::Print);
    ASSERT_GE(texts.size(), 4u);
    EXPECT_EQ(texts[0].text, "Legend:   ");
    EXPECT_EQ(texts[1].text, "  - trajectory of the planet,  ");
    EXPECT_EQ(texts[2].text, "  - trajectory of the lighter star.");
    EXPECT_EQ(texts[0].y1, 600);
    EXPECT_EQ(texts[2].y1, 600);
    const auto samples = job.Range(0, job.at.initial);
    std::vector<Op> sampleLines;
    for (const auto& o : samples)
        if (o.kind == Kind::Line) sampleLines.push_back(o);
    ASSERT_EQ(sampleLines.size(), 2u);
    EXPECT_EQ(sampleLines[0].width, 4);
    EXPECT_EQ(sampleLines[1].width, 5);
    EXPECT_DOUBLE_EQ(sampleLines[0].x2 - sampleLines[0].x1, 200);
    EXPECT_DOUBLE_EQ(sampleLines[0].y1, 600 + 65);
    EXPECT_EQ(job.box.Top, (1200 + 450) / 2);  // the figure starts below the legend

    // The stars' Kepler orbit: the circle of radius 1 about the heavier star.
    const auto initial = job.Range(job.at.initial, job.at.ticks);
    const auto orbits = KeplerOrbits(initial);
    ASSERT_EQ(orbits.size(), 1u);
    for (const auto& o : orbits[0])
        EXPECT_NEAR(Dist(o.x2, o.y2, f.PrintHeavierX, f.PrintHeavierY), f.FigureScale, 1.0);

    // Axes through the heavier star across the box.
    bool horizontal = false, vertical = false;
    for (const auto& o : initial) {
        if (o.kind != Kind::Line) continue;
        horizontal |= o.y1 == f.PrintHeavierY && o.y2 == f.PrintHeavierY &&
                      o.x1 == job.box.Left && o.x2 == job.box.Left + job.box.Width;
        vertical |= o.x1 == f.PrintHeavierX && o.x2 == f.PrintHeavierX &&
                    o.y1 == job.box.Top && o.y2 == job.box.Top + job.box.Height;
    }
    EXPECT_TRUE(horizontal);
    EXPECT_TRUE(vertical);

    // The planet's trace: one joined segment per tick, inside the box.
    const auto trace = job.TraceIndices();
    ASSERT_EQ(long(trace.size()), M.TargetTick);
    EXPECT_EQ(f.TicksDrawn, M.TargetTick);
    for (size_t k = 0; k < trace.size(); ++k) {
        const Op& s = ops[trace[k]];
        if (k > 0) {
            EXPECT_EQ(s.x1, ops[trace[k - 1]].x2);
            EXPECT_EQ(s.y1, ops[trace[k - 1]].y2);
        }
        EXPECT_GT(s.x2, job.box.Left);
        EXPECT_LT(s.x2, job.box.Left + job.box.Width);
        EXPECT_GT(s.y2, job.box.Top);
        EXPECT_LT(s.y2, job.box.Top + job.box.Height);
    }

    // The lighter star's path: the first revolution only, one pixel thicker.
    EXPECT_EQ(job.Count(job.at.ticks, job.at.final, Kind::Line, 5), kPerRevolution);

    // The planet's mark circles at every mark of the run.
    long marks = 0;
    for (size_t i = job.at.ticks; i < job.at.final; ++i)
        if (ops[i].kind == Kind::Circle && ops[i].r == f.PlanetDiscPx - 2) ++marks;
    EXPECT_EQ(marks, M.TargetTick / kPerMark);

    // The osculating orbit of the first Go, drawn at that tick although the
    // views counted the mark there before the printed figure does.
    const size_t goTick = size_t(M.OsculTick);
    EXPECT_GT(job.Count(trace[goTick - 1], trace[goTick], Kind::Line, 1), 100);
    EXPECT_EQ(job.Count(trace[goTick], job.at.final, Kind::Line, 1), 0);

    // The values line, 350 twips below the caption's top.
    const auto values = job.sheet.Of(Kind::Print, job.at.values);
    ASSERT_EQ(values.size(), 1u);
    EXPECT_EQ(values[0].text,
              "(mass ratio m/M = 0.50,  planet's velocity  1.0,  initial distance  0.24,  "
              "satellite's velocity  1.00)");
    const long captionTop = job.box.Top + job.box.Height + 300;
    EXPECT_EQ(values[0].y1, captionTop + 175);
    EXPECT_EQ(job.page.FigureTopPx, ((captionTop + 175) * 2 + 1000) / 2);
}

TEST_F(FigureTest, GoOrbitOnlyWhileTheOptionIsOn) {
    M.OsculatingOrbitOn = false;
    ScreenRun(M, 300);
    M.OsculTick = 200;
    RecordPrintMoment(M);
    M.HelioViewChosen = true;
    PrintJob job(M);
    job.Run(false);
    EXPECT_EQ(job.Count(job.at.ticks, job.at.final, Kind::Line, 1), 0);
}

TEST_F(FigureTest, CentreOfMassFrameDrawsBothStarsOrbitsAndPaths) {
    ScreenRun(M, 2 * kPerRevolution);
    RecordPrintMoment(M);
    M.CenViewChosen = true;
    PrintJob job(M);
    job.Run();
    const PrintedFigure& f = job.figure;
    ASSERT_EQ(f.Frame, FigureFrame::Com);
    EXPECT_EQ(job.sheet.Of(Kind::Print)[2].text, "  - trajectories of the stars.");

    const auto orbits = KeplerOrbits(job.Range(job.at.initial, job.at.ticks));
    ASSERT_EQ(orbits.size(), 2u);
    const double radii[2] = {M.HeavierFraction, M.LighterFraction};
    for (int k = 0; k < 2; ++k)
        for (const auto& o : orbits[k])
            EXPECT_NEAR(Dist(o.x2, o.y2, f.PrintComX, f.PrintComY), radii[k] * f.FigureScale, 1.0);

    // Both stars' paths for the first revolution; the planet's for both.
    EXPECT_EQ(job.Count(job.at.ticks, job.at.final, Kind::Line, 5), 2 * kPerRevolution);
    EXPECT_EQ(long(job.TraceIndices().size()), 2 * kPerRevolution);
}

// The dashed sphere of influence of a light planet near the box's side is
// cut at the box: no dash beyond it (on the legend or the margin).
TEST_F(FigureTest, SphereOfInfluenceStaysInsideTheFigureBox) {
    for (bool heavierFrame : {true, false}) {
        SCOPED_TRACE(heavierFrame ? "heavier frame" : "centre-of-mass frame");
        TWINSUN1 L;
        Defaults(L, 1, Planet{.distance = 0.05});
        L.MassRatio = 0.1;
        L.ComputePairConstants();
        L.SetInitialState();
        L.ResetState();
        L.ApplyStartStepRules();
        L.ResetState();
        L.InfluenceFactor = std::pow(L.MassRatio, 0.4);
        ScreenRun(L, kPerRevolution);
        RecordPrintMoment(L);
        (heavierFrame ? L.HelioViewChosen : L.CenViewChosen) = true;
        PrintJob job(L);
        job.Begin(false);
        const PrintedFigure& f = job.figure;
        const double radius = L.InfluenceFactor * f.FigureScale;
        int arcs = 0;
        double drawn = 0;  // radians
        for (const Op& o : job.sheet.Of(Kind::Circle, job.at.initial)) {
            if (o.style != tk::DrawStyle::Dash) continue;
            ++arcs;
            EXPECT_NEAR(o.r, radius, 1e-6);
            double sweep = o.start == 0 && o.end == 0 ? 2 * tk::Pi : o.end - o.start;
            if (sweep <= 0) sweep += 2 * tk::Pi;
            drawn += sweep;
            for (int k = 0; k <= 100; ++k) {
                const double a = o.start + sweep * k / 100;
                const double x = o.x1 + o.r * std::cos(a), y = o.y1 - o.r * std::sin(a);
                EXPECT_GE(x, job.box.Left - 1e-6);
                EXPECT_LE(x, job.box.Left + job.box.Width + 1e-6);
                EXPECT_GE(y, job.box.Top - 1e-6);
                EXPECT_LE(y, job.box.Top + job.box.Height + 1e-6);
            }
        }
        EXPECT_GE(arcs, 1);
        // The planet sits near the box's side: part of the circle is cut off,
        // most of it stays.
        EXPECT_LT(drawn, 2 * tk::Pi - 0.1);
        EXPECT_GT(drawn, tk::Pi);
    }
}

struct TurnCase {
    long width, height;
};

class FigureTurnTest : public FigureTest, public ::testing::WithParamInterface<TurnCase> {};

TEST_P(FigureTurnTest, LongerSideOfTheTrajectoryLiesAlongTheLongerSideOfTheBox) {
    // Lighter-star frame: x from -1 to 1, y from -1 to 1 at the least.
    M.LighterFrameMinX = -1, M.LighterFrameMaxX = 1;
    M.LighterFrameMinY = -2, M.LighterFrameMaxY = 2;  // higher than wide
    M.PlanetViewChosen = true;
    PrintJob job(M, GetParam().width, GetParam().height);
    job.Begin(false);
    const PrintedFigure& f = job.figure;
    const bool turned = GetParam().width > GetParam().height;
    EXPECT_EQ(f.DataPortrait, true);
    EXPECT_EQ(f.FigurePortrait, !turned);
    // The limiting side holds 90 per cent of the extents.
    if (turned)
        EXPECT_NEAR(f.FigureScale * 4, 0.9 * GetParam().width, 1e-3);
    else
        EXPECT_NEAR(f.FigureScale * 4, 0.9 * GetParam().height, 1e-3);
    // The heavier star starts at -r = (0, -1): below the lighter star when
    // upright; turned a quarter (model y to the left), to its right.
    const long s = std::lround(f.FigureScale);
    const auto circles = job.sheet.Of(Kind::Circle, job.at.initial);
    if (turned) {
        EXPECT_EQ(f.PrintHeavierY, f.PrintLighterY);
        EXPECT_NEAR(f.PrintHeavierX - f.PrintLighterX, s, 1);
    } else {
        EXPECT_EQ(f.PrintHeavierX, f.PrintLighterX);
        EXPECT_NEAR(f.PrintHeavierY - f.PrintLighterY, s, 1);
    }
    EXPECT_FALSE(circles.empty());
}

INSTANTIATE_TEST_SUITE_P(Boxes, FigureTurnTest,
                         ::testing::Values(TurnCase{3000, 5000}, TurnCase{6000, 3000}));

TEST_F(FigureTest, NoFrameChosenDrawsNothing) {
    ScreenRun(M, 100);
    RecordPrintMoment(M);
    PrintJob job(M);
    job.Run(false);
    EXPECT_EQ(job.figure.Frame, FigureFrame::None);
    EXPECT_EQ(job.at.final, job.at.initial);  // nothing but the values line
    EXPECT_EQ(job.figure.TicksDrawn, 0);
}

TEST_F(FigureTest, PrinterSheetShowsTheFigureLegendAndValues) {
    ScreenRun(M, kPerRevolution);
    RecordPrintMoment(M);
    M.HelioViewChosen = true;
    QTemporaryDir dir;
    const std::string pdf = dir.path().toStdString() + "/sheet.pdf";
    tk::Printer printer;
    printer.SetPaperTwips(11906, 16838);
    printer.SetPdfOutput(pdf);
    printer.SetScaleMode(tk::PrinterScale::Pixels);

    PrintJob job(M, 4000, 4000, &printer);
    job.Run();
    ASSERT_EQ(printer.EndDoc(), "");
    const std::string text = testsupport::PdfText(pdf);
    if (text.empty()) GTEST_SKIP() << "pdftotext is not installed";
    EXPECT_NE(text.find("Legend:"), std::string::npos) << text;
    EXPECT_NE(text.find("trajectory of the lighter star."), std::string::npos) << text;
    EXPECT_NE(text.find("(mass ratio m/M = 0.50,"), std::string::npos) << text;

    // At 72 dpi (a tenth of the sheet's pixels): the lighter star's orbit,
    // a circle of FigureScale about the heavier star, is dark ink.
    const QImage img = testsupport::Render72(pdf, dir.path().toStdString());
    ASSERT_FALSE(img.isNull());
    const double cx = (80.0 / 2 + job.figure.PrintHeavierX) / 10;
    const double cy = (280.0 / 2 + job.figure.PrintHeavierY) / 10;
    const double r = job.figure.FigureScale / 10;
    int dark = 0;
    for (int k = 0; k < 36; ++k) {
        const double a = k * tk::Pi / 18;
        bool found = false;
        for (int dx = -1; dx <= 1 && !found; ++dx)
            for (int dy = -1; dy <= 1 && !found; ++dy)
                found = qGray(img.pixel(int(std::lround(cx + r * std::cos(a))) + dx,
                                        int(std::lround(cy + r * std::sin(a))) + dy)) < 160;
        dark += found;
    }
    EXPECT_GE(dark, 30);
}

// The figure and the trajectory file hold the same ticks, and the progress
// bar moves by tenths, at most ten, whatever the length of the run.
struct LengthCase {
    const char* name;
    Planet planet;
    long ticks;
    bool hit;
    int progressCalls;  // -1: not checked
};

class FigureLengthTest : public FigureTest, public ::testing::WithParamInterface<LengthCase> {};

TEST_P(FigureLengthTest, FigureDrawsAsManyTicksAsTheFileWritesLines) {
    const LengthCase& c = GetParam();
    Start(M, 1, c.planet);
    ScreenRun(M, c.ticks);
    RecordPrintMoment(M);
    if (c.hit) {
        ASSERT_TRUE(M.HitLighter);
        M.TargetTick += 500;  // the hit ends both
    }
    const long expected = c.hit ? M.TickCount : c.ticks;
    M.HelioViewChosen = true;

    int events = 0;
    tk::Hooks().doEvents = [&] { ++events; };
    PrintJob job(M);
    job.Run(false);
    EXPECT_EQ(job.figure.TicksDrawn, expected);
    EXPECT_EQ(long(job.TraceIndices().size()), expected);
    if (c.progressCalls >= 0) {
        EXPECT_EQ(job.progress, c.progressCalls);
        EXPECT_GE(events, c.progressCalls);
    }

    QTemporaryDir dir;
    tk::ScopedDialogs boxes;
    boxes.dialogs.PushText(dir.path().toStdString() + "/run.dat");
    M.WriteDataFile = true;
    TrajectoryFile file(M);
    ASSERT_TRUE(file.WriteTrajectoryFile());
    EXPECT_EQ(file.LinesWritten(), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Runs, FigureLengthTest,
    ::testing::Values(
        // A Print after 4 ticks: the bar moves at every tick.
        LengthCase{"FourTicks", {}, 4, false, 4},
        // Every tick is a tenth too, but the bar stops at ten.
        LengthCase{"FourteenTicks", {}, 14, false, 10},
        // Tenths of 245 ticks: the ninth is the last one reached.
        LengthCase{"OneAndAHalfRevolutions", {}, 2448, false, 9},
        // A circumbinary planet run past the 16-bit range.
        LengthCase{"Beyond16Bits", {Frame::Com, 3, 0, 1, 90}, 40000, false, 10},
        LengthCase{"EndedByAHit", {Frame::Lighter, 0.24, 0, 0.05, 90}, 20 * kPerRevolution,
                   true, -1}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace twinsun
