// velcurve's pictures: scales and origins per kind, the static scene, the
// trails and arrows of a tick, and the printed figure's geometry, rings,
// clipping and the lay-out that Begin makes before anything is drawn.
#include <gtest/gtest.h>

#include <cmath>

#include "tests/velcurve/velcurve_support.h"

namespace {

using namespace velcurve;
using Kind = testsupport::RecordingCanvas::Kind;
using testsupport::RecordingCanvas;
using velcurve::testing::Scene;

// Drives the drawing core without a window and checks both the numbers it derives and the line and
// circle calls its canvases record. Screen tests set kind and speed, call InitRun and read the
// scene's fields; the tick test goes through Start, which also presses Go. Paper tests switch
// printing on, and Picture3_GotFocus then lays the figure out from the kind, speed and figure
// size, so these are set before it. Recorded calls accumulate, so tests of a single tick or run
// note the list's length first and look only past it.
void Init(Scene& s, Integer kind, double V) {
    s.scene.MotionKind = kind;
    s.M.InitialVelocity = V;
    s.scene.InitRun();
}

// The start lies at distance 1, so the other apsis is at 2a - 1, and equal areas give V2 = V / (2a
// - 1). For V = 1.2, a is 1.786, e is 0.44 and V2 is 0.467.
TEST(VelcurveScene, EllipseGeometry) {
    struct Case {
        double w, h, V;
        bool wide;  // scaled by its semi-minor axis
    };
    // In each row the expected scale is the smaller of 0.35 w / b and 0.35 h / a. At 528 x 740, V
    // = 1.2 gives 115 against 145, so the width decides; V = 1.35 gives 58 against 46, so the
    // height does.
    const Case cases[] = {{528, 740, 1.2, true}, {528, 740, 0.6, true},
                          {528, 740, 1.35, false}, {800, 600, 1.2, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.w << " x " << c.h << " V " << c.V);
        Scene s(c.w, c.h);
        Init(s, Ellipse, c.V);
        const VelcurveScene& r = s.scene;
        const double a = 1 / (2 - c.V * c.V);
        EXPECT_NEAR(r.a, a, 1e-6);
        EXPECT_NEAR(r.e, c.V * c.V - 1, 1e-6);
        EXPECT_NEAR(r.V2, c.V / (2 * a - 1), 1e-5);
        if (c.wide)
            EXPECT_NEAR(r.b * r.OrbitScale, 0.35 * c.w, 1e-3);
        else
            EXPECT_NEAR(r.OrbitScale, 0.35 * c.h / a, 1e-3);
        // The orbit centred in the width, the hodograph in the velocity space.
        EXPECT_EQ(r.x0, c.w / 2);
        EXPECT_NEAR(r.HodographCenter, c.w / 2, 2);
        EXPECT_EQ(r.vy0, c.h / 2);
        EXPECT_FLOAT_EQ(r.TipScale, float(1.01 * r.ArrowScale));
    }
}

// The eccentricity keeps a sign: below circular speed the start is the far point, so e turns
// negative and r2 drops under 1. V = 0.8 gives e = -0.36 and r2 = 0.47.
TEST(VelcurveScene, CircleAndApocentreStarts) {
    Scene s;
    Init(s, Ellipse, 1);
    EXPECT_EQ(s.scene.e, 0);
    EXPECT_FLOAT_EQ(s.scene.r2, 1);
    EXPECT_DOUBLE_EQ(s.scene.V2, 1);
    EXPECT_NEAR(s.scene.HodographCenter, s.scene.vx0, 0);  // centred on the origin
    Init(s, Ellipse, 0.8);
    EXPECT_LT(s.scene.e, 0);
    EXPECT_LT(s.scene.r2, 1);
}

TEST(VelcurveScene, OpenOrbitOrigins) {
    Scene s(528, 740);
    // The 0 passed as speed enters none of the parabola's expected values, which follow from the
    // picture size alone.
    Init(s, Parabola, 0);
    EXPECT_EQ(s.scene.vx0, tk::CInt(52.8));
    EXPECT_EQ(s.scene.y0, tk::CInt(370 - 3 * 0.45 * 740 / 8));
    EXPECT_LE(s.scene.PlanetRadius, 7);
    Init(s, Hyperbola, 1.55);
    EXPECT_NEAR(s.scene.rho, 1 / 1.55, 1e-6);
    // The centre lies one semiaxis, 1 / (V * V - 2), beyond the pericentre at distance 1. For 1.55
    // that makes c about 3.48.
    EXPECT_NEAR(s.scene.c, 1 + 1 / (1.55 * 1.55 - 2), 1e-5);
    EXPECT_GE(s.scene.y0, 370);
}

TEST(VelcurveScene, CentralBodyPictureOnlyForMidEllipsesInTheDark) {
    struct Case {
        double V;
        bool dark;
        bool image;
    };
    // The speeds 0.5 and 1.3 are already outside the range that shows the picture, while 0.51 is
    // inside it.
    const Case cases[] = {{0.5, true, false}, {0.51, true, true}, {1.2, true, true},
                          {1.3, true, false}, {1.2, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.V << " dark " << c.dark);
        // A new scene for each case keeps circles recorded for an earlier one out of the count.
        Scene s;
        s.scene.DarkSkyOn = c.dark;
        // Setting DarkSkyOn directly bypasses the menu, so the colours are applied here before
        // InitRun draws with them.
        s.scene.ApplySkyColors();
        Init(s, Ellipse, c.V);
        EXPECT_EQ(s.windows.imageShown, c.image);
        // The sun disc is drawn exactly when the picture is not shown.
        int suns = 0;
        for (const auto& op : s.picture1.Of(Kind::Circle))
            if (op.color == s.scene.SunOutlineColor && op.x1 == s.scene.x0 && op.y1 == s.scene.y0)
                ++suns;
        EXPECT_EQ(suns, c.image ? 0 : 1);
    }
}

TEST(VelcurveScene, ATickDrawsRedHeadsTraceTailsAndMovesTheArrow) {
    Scene s;
    s.Start(Ellipse, 1.2);
    // These ticks give the trail some length and leave an arrow standing, so the measured tick has
    // old segments to recolour and an arrow to erase.
    for (int i = 0; i < 3; ++i) s.scene.Timer1_Timer();
    const std::size_t from = s.picture1.ops.size();
    s.scene.Timer1_Timer();
    const VelcurveScene& r = s.scene;
    int heads = 0, tails = 0, erased = 0;
    for (std::size_t i = from; i < s.picture1.ops.size(); ++i) {
        const auto& op = s.picture1.ops[i];
        if (op.kind != Kind::Line) continue;
        if (op.color == r.HeadColor) {
            ++heads;
            EXPECT_EQ(op.width, r.CurveWidth);
        }
        if (op.color == r.OrbitTraceColor) ++tails;
        if (op.color == r.BackgroundColor) {
            ++erased;
            EXPECT_EQ(op.width, 1);
        }
    }
    // One tick advances ten steps, each adding a head segment and repainting one older segment in
    // the trace colour.
    EXPECT_EQ(heads, 10);
    EXPECT_EQ(tails, 10);
    EXPECT_EQ(erased, 3);  // shaft and two head lines
    // The arrow at the body pixel points along the velocity.
    const VelocityArrow& A = r.Current;
    EXPECT_EQ(A.x, r.OrbitTrail.HeadX[0]);
    EXPECT_NEAR(A.tipX - A.x, r.Orbit.vx * r.ArrowScale, 1);
    // Pixel y grows downwards, so the difference is taken the other way round than for x.
    EXPECT_NEAR(A.y - A.tipY, r.Orbit.vy * r.ArrowScale, 1);
}

TEST(VelcurveScene, ArrowHeadsAreSymmetricAboutTheShaft) {
    Scene s;
    Init(s, Ellipse, 1.2);
    // The direction (0.6, 0.8) has length 1 and slants, so an exchange of x and y would move the
    // head's points.
    const VelocityArrow A = s.scene.ArrowAt(100, 100, 0.6, 0.8);
    // The base of the head lies L back along the shaft, the head points W off it.
    const double bx = (A.head1X + A.head2X) / 2.0, by = (A.head1Y + A.head2Y) / 2.0;
    EXPECT_NEAR(std::hypot(A.tipX - bx, A.tipY - by), s.scene.L, 1.5);
    EXPECT_NEAR(std::hypot(A.head1X - bx, A.head1Y - by), s.scene.W, 1.5);
}

// ---- the printed figure ----------------------------------------------------------------

struct Printed : Scene {
    explicit Printed(int thickness = 2) {
        M.PrintingActive = true;
        M.LineThickness = Integer(thickness);
        // The corner is away from zero, so a coordinate that leaves out the figure's offset misses
        // its expected place. The figure spans 1000 to 10000 across and 2000 to 8000 down.
        M.FigureLeftPx = 1000, M.FigureTopPx = 2000;
        M.FigureWidthPx = 9000, M.FigureHeightPx = 6000;
        scene.PrinterSheet = &sheet;
    }
    RecordingCanvas sheet;
};

TEST(VelcurvePaper, WidthsOfAxesFrameAndRings) {
    struct Case {
        int t, axes, outer;
    };
    // Axes and frame take half the chosen thickness but at least 1, and the outer ring takes the
    // thickness plus 2.
    for (const Case c : {Case{1, 1, 3}, Case{2, 1, 4}, Case{4, 2, 6}}) {
        SCOPED_TRACE(c.t);
        Printed s(c.t);
        s.scene.PredictedCurveOn = false;
        s.scene.MotionKind = Ellipse;
        s.scene.Picture3_GotFocus();
        const auto lines = s.sheet.Of(Kind::Line);
        ASSERT_GE(lines.size(), 5u);
        for (int i = 0; i < 5; ++i) EXPECT_EQ(lines[i].width, c.axes) << i;  // frame, 4 axes
        const auto rings = s.sheet.Of(Kind::Circle);
        ASSERT_FALSE(rings.empty());
        EXPECT_EQ(rings[0].width, c.outer);
        EXPECT_EQ(rings[0].r, s.scene.Paper.R);
    }
}

TEST(VelcurvePaper, SunRingCountFollowsItsSize) {
    for (const double V : {0.5, 0.9, 1.2, 1.35}) {
        SCOPED_TRACE(V);
        Printed s;
        // Without the predicted curve, the sun's rings are the only circles on the sheet, so they
        // can simply be counted.
        s.scene.PredictedCurveOn = false;
        s.M.InitialVelocity = V;
        s.scene.Picture3_GotFocus();
        const PaperGeometry& g = s.scene.Paper;
        // Each comparison adds 1 when it holds. With R = 100, a pr of 40 gives two rings, 30 gives
        // three and 20 gives four.
        const int expected = 2 + (3 * g.pr < g.R) + (4 * g.pr < g.R);
        EXPECT_EQ(s.sheet.Count(Kind::Circle), expected);
    }
}

TEST(VelcurvePaper, EllipseOrbitFitsTheLeftPartOfTheFigure) {
    for (const double V : {0.35, 1.0, 1.2, 1.35}) {
        SCOPED_TRACE(V);
        Printed s;
        s.scene.MotionKind = Ellipse;
        s.M.InitialVelocity = V;
        s.scene.Picture3_GotFocus();
        const PaperGeometry& g = s.scene.Paper;
        // The orbit is centred a quarter of the width in, 9000 / 4 = 2250 from the left edge.
        EXPECT_EQ(g.ox, 1000 + 2250);
        const double halfWidth = s.scene.b * g.s;
        EXPECT_LE(halfWidth, 0.2 * 9000 + 1);
        EXPECT_GE(g.ox - halfWidth, 1000);
        EXPECT_LE(g.ox + halfWidth, 1000 + 0.48 * 9000);
    }
}

TEST(VelcurvePaper, NothingOnPaperBeforeBeginLaysTheFigureOut) {
    Printed s;
    // The run has to start with printing off, so that the tick below meets an active print whose
    // figure has no lay-out.
    s.M.PrintingActive = false;
    s.Start(Ellipse, 1.2);
    s.M.PrintingActive = true;  // Begin, but no lay-out yet
    s.scene.Timer1_Timer();
    EXPECT_TRUE(s.sheet.ops.empty());
    s.scene.Picture3_GotFocus();  // what Begin's focus does
    EXPECT_TRUE(s.scene.Paper.ready);
    EXPECT_EQ(s.scene.MarksPerRun, 12);
    EXPECT_TRUE(s.scene.Running);  // a new start goes on running
    const std::size_t before = s.sheet.ops.size();
    s.scene.Timer1_Timer();
    EXPECT_EQ(s.sheet.ops.size() - before, 20u);  // an orbit and a velocity segment per call
}

TEST(VelcurvePaper, ParabolaIsClippedToItsBoxButItsVelocityCurveIsNot) {
    Printed s;
    // A tall figure: the orbit leaves the box sideways.
    s.M.FigureWidthPx = 6000, s.M.FigureHeightPx = 9000;
    s.scene.PredictedCurveOn = false;
    s.scene.MotionKind = Parabola;
    s.scene.Picture3_GotFocus();
    s.scene.Command_Go_Click();
    // A copy, so the limits checked after the run are those of this lay-out.
    const PaperGeometry g = s.scene.Paper;
    const std::size_t from = s.sheet.ops.size();
    s.RunToEnd();
    EXPECT_EQ(s.windows.finished, 1);
    int orbit = 0, velocity = 0;
    for (std::size_t i = from; i < s.sheet.ops.size(); ++i) {
        const auto& op = s.sheet.ops[i];
        // The steps' segments are short; arrows and the end's radius are not.
        if (op.kind != Kind::Line || std::hypot(op.x2 - op.x1, op.y2 - op.y1) > 50) continue;
        // The middle of the figure, at 4000, separates the orbit's segments from those of the
        // velocity curve.
        if (op.x2 < 1000 + 0.5 * 6000) {
            ++orbit;
            // K and Hc are the box's half width and half height in orbit units; g.s turns them
            // into paper pixels, with one pixel allowed for rounding.
            EXPECT_LT(std::abs(op.x2 - g.ox), g.K * g.s + 1);
            EXPECT_LT(std::abs(op.y2 - g.oy), g.Hc * g.s + 1);
        } else {
            ++velocity;
        }
    }
    // Two passes of 4 + 1 intervals of 40 ticks of 10 calls while printing.
    EXPECT_GT(orbit, 0);
    // Steps outside the box leave no orbit segment, so the count stays below the 2 * 5 * 40 * 10 =
    // 4000 calls, each of which still draws its velocity segment.
    EXPECT_LT(orbit, 4000);
    EXPECT_EQ(velocity, 4000);
}

TEST(VelcurvePaper, HyperbolaSecondPassDrawsDashedRadii) {
    Printed s;
    s.scene.MotionKind = Hyperbola;
    s.M.InitialVelocity = 1.55;
    s.scene.Picture3_GotFocus();
    s.scene.Command_Go_Click();
    while (s.scene.FirstPass) s.scene.Timer1_Timer();
    // Ticking has stopped as soon as the first pass ended, so the count covers the lay-out, that
    // pass and the change to the second.
    int dashed = 0;
    for (const auto& op : s.sheet.Of(Kind::Line))
        if (op.style == tk::DrawStyle::Dash) {
            ++dashed;
            EXPECT_EQ(op.width, 1);
        }
    EXPECT_EQ(dashed, 2);
}

}  // namespace
