// ellipselaw's pictures: the colour sets, the static scene of each kind, the
// predicted curves, the head, the marker figure's arrow, the closing
// remarks and Erase.
#include <gtest/gtest.h>

#include <cmath>

#include "tests/ellipselaw/ellipselaw_support.h"

namespace ellipselaw {
namespace {

using testing::Scene;
using Kind = testsupport::RecordingCanvas::Kind;
using Op = testsupport::RecordingCanvas::Op;

// Picks out the recorded lines of one colour and keeps them in drawing order, so the tests can use
// positions such as the last three or the second. Things drawn in the same colour come back
// together: with AxisColor that means both the axes and the predicted curve.
std::vector<Op> LinesIn(const testsupport::RecordingCanvas& pic, Color c) {
    std::vector<Op> out;
    for (const Op& o : pic.Of(Kind::Line))
        if (o.color == c) out.push_back(o);
    return out;
}

// One scene takes both colour sets in turn, so the light values have to replace the dark ones left
// by the first call. The pictures' own ForeColor must follow as well, white for the dark sky and
// black for the light one.
TEST(EllipselawPicture, ColourSets) {
    Scene t;
    EllipselawScene& s = t.scene;
    s.DarkSkyOn = true;
    s.ApplySkyColors();
    EXPECT_EQ(s.BackColor, tk::RGB(0, 0, 0));
    EXPECT_EQ(s.HeadColor, tk::RGB(255, 255, 255));
    EXPECT_EQ(s.TraceColor, tk::RGB(255, 0, 0));
    EXPECT_EQ(s.FirstColor, tk::RGB(0, 255, 255));
    EXPECT_EQ(s.SecondColor, tk::RGB(255, 200, 0));
    EXPECT_EQ(t.picture2.ForeColor, tk::RGB(255, 255, 255));
    s.DarkSkyOn = false;
    s.ApplySkyColors();
    EXPECT_EQ(s.BackColor, tk::RGB(255, 255, 255));
    EXPECT_EQ(s.HeadColor, tk::RGB(0, 128, 0));
    EXPECT_EQ(s.SunFill, tk::RGB(255, 0, 0));
    EXPECT_EQ(s.PlanetOutline, tk::RGB(0, 0, 255));
    EXPECT_EQ(s.FirstColor, tk::RGB(0, 0, 128));
    EXPECT_EQ(s.SecondColor, tk::RGB(128, 128, 0));
    EXPECT_EQ(s.AxisColor, tk::RGB(128, 128, 128));
    EXPECT_EQ(t.picture1.ForeColor, tk::RGB(0, 0, 0));
}

TEST(EllipselawPicture, StaticSceneOfEachKind) {
    struct Case {
        const char* name;
        Integer kind;
        const char* v;
        int dottedPerPicture;
    };
    const Case cases[] = {{"ellipse", Ellipse, "1.2", 2},
                          {"parabola", Parabola, "1.414", 1},
                          {"hyperbola", Hyperbola, "1.5", 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scene t;
        // The predicted curve and the stars are switched off before Start, since Start draws the
        // scene and the checks below are about the fixed parts alone.
        t.scene.PredictedCurveOn = false;
        t.scene.StarsOn = false;
        t.Start(c.kind, c.v);
        const EllipselawScene& s = t.scene;
        // The sun with its two rings, filled only the disc.
        const auto circles = t.picture1.Of(Kind::Circle);
        // The checks go by drawing order: circle 0 is the sun's disc, 1 and 2 are its rings, 3 is
        // the planet. A circle drawn earlier than these would shift every index.
        ASSERT_GE(circles.size(), 4u);
        EXPECT_EQ(circles[0].r, s.SunRadius);
        EXPECT_EQ(circles[0].fill, tk::FillStyle::Solid);
        EXPECT_EQ(circles[0].fillColor, s.SunFill);
        EXPECT_EQ(circles[1].r, s.SunRadius + 1);
        EXPECT_EQ(circles[2].r, s.SunRadius + 2);
        EXPECT_EQ(circles[1].fill, tk::FillStyle::Transparent);
        // The planet at the start, above the sun.
        EXPECT_EQ(circles[3].r, s.PlanetRadius);
        EXPECT_EQ(circles[3].x1, s.SunX);
        // Picture y grows downwards, so subtracting S puts the planet above the sun. S is the
        // pixel length of one unit, the starting distance.
        EXPECT_EQ(circles[3].y1, tk::CInt(s.SunY - s.S));
        for (const testsupport::RecordingCanvas* pic : {&t.picture1, &t.picture2}) {
            // Counts dotted horizontal lines that run from x = 0 to the full width. A dotted line
            // that is vertical or shorter is passed over.
            int dotted = 0;
            for (const Op& o : pic->Of(Kind::Line))
                if (o.style == tk::DrawStyle::Dot && o.y1 == o.y2 && o.x1 == 0 &&
                    o.x2 == pic->width)
                    ++dotted;
            EXPECT_EQ(dotted, c.dottedPerPicture);
        }
        // The discs have a size cap that depends on the kind: 40 and 10 pixels for the ellipse, 15
        // and 6 for the open curves.
        EXPECT_LE(s.SunRadius, c.kind == Ellipse ? 40 : 15);
        EXPECT_LE(s.PlanetRadius, c.kind == Ellipse ? 10 : 6);
        // The start is on the base level for the ellipse, one unit below the
        // directrix for the parabola, 2C - 2 below the far vertex for the hyperbola.
        const double levels[] = {0, 1, 2 * s.C - 2};
        // The kind itself is the index into levels, so this needs Ellipse, Parabola and Hyperbola
        // to be 0, 1 and 2. The start is a vertex one unit from the sun, which makes the
        // hyperbola's half-axis C - 1 and the gap between its vertices 2C - 2. The tolerance
        // leaves a pixel for rounding.
        EXPECT_NEAR(tk::CInt(s.SunY - s.S) - s.BaseLevel, levels[c.kind] * s.S, 1.01);
    }
}

TEST(EllipselawPicture, EllipseFillsThePictureAroundItsCentre) {
    struct Case {
        const char* v;
        double w, h;
        bool byMinorAxis;
    };
    // With the start one unit from the sun and v in circular velocities, a = 1 / (2 - v²) and b =
    // v / sqrt(2 - v²). For 1.2 that is a = 1.786 and b = 1.604. In 600 x 800 the width allows S =
    // 270 / 1.604 = 168 and the height 360 / 1.786 = 202, so the minor axis decides. In 800 x 600
    // the limits are 224 and 151, and the major axis decides.
    for (const Case c : {Case{"1.2", 600, 800, true}, Case{"1.3", 200, 800, true},
                         Case{"1.2", 800, 600, false}, Case{"0.5", 600, 800, false}}) {
        SCOPED_TRACE(c.v);
        Scene t(c.w, c.h);
        t.Start(Ellipse, c.v);
        const EllipselawScene& s = t.scene;
        // The midpoint of the two foci is the ellipse's centre, and it has to lie at half the
        // picture's height within a pixel of rounding.
        EXPECT_NEAR((s.SunY + s.Focus2Y) / 2.0, c.h / 2, 1);
        EXPECT_EQ(s.SunX, tk::CInt(c.w / 2));
        // The half-axis that decides the scale takes 0.45 of its side of the picture, so the whole
        // axis covers nine tenths of it.
        if (c.byMinorAxis)
            EXPECT_NEAR(s.b * s.S, 0.45 * c.w, 1e-3);
        else
            EXPECT_NEAR(s.a * s.S, 0.45 * c.h, 1e-3);
        // Matters when the major axis sets the scale: the ellipse must still fit across the width.
        EXPECT_LE(s.b * s.S, 0.45 * c.w + 1e-3);
    }
}

TEST(EllipselawPicture, PredictedEllipseClosesOnItself) {
    Scene t;
    t.scene.StarsOn = false;
    t.scene.PredictedCurveOn = false;
    t.Start(Ellipse, "1.2");
    // The curve was off during Start, so everything recorded from this position on comes from the
    // direct call to DrawPredictedCurve. The count of 1001 therefore also shows that the call
    // draws nothing but chords.
    const std::size_t before = t.picture1.ops.size();
    t.scene.DrawPredictedCurve();
    std::vector<Op> chords;
    for (std::size_t i = before; i < t.picture1.ops.size(); ++i) chords.push_back(t.picture1.ops[i]);
    ASSERT_EQ(chords.size(), 1001u);
    const Integer sx = t.scene.SunX, sy = tk::CInt(t.scene.SunY - t.scene.S);
    EXPECT_EQ(chords[0].x1, sx);
    EXPECT_EQ(chords[0].y1, sy);
    // The 1000th chord ends at the start, the 1001st retraces the first.
    EXPECT_NEAR(chords[999].x2, sx, 1);
    // The first chord begins exactly at the start, but closing the loop is allowed one pixel of
    // rounding.
    EXPECT_NEAR(chords[999].y2, sy, 1);
    EXPECT_NEAR(chords[1000].x2, chords[0].x2, 1);
    EXPECT_NEAR(chords[1000].y2, chords[0].y2, 1);
    for (const Op& o : chords) EXPECT_EQ(o.color, t.scene.AxisColor);
}

TEST(EllipselawPicture, PredictedOpenCurvesSpanThePicture) {
    for (Integer kind : {Parabola, Hyperbola}) {
        SCOPED_TRACE(kind);
        Scene t;
        t.scene.StarsOn = false;
        t.Start(kind, kind == Parabola ? "1.414" : "1.5");
        const auto curve = LinesIn(t.picture1, t.scene.AxisColor);
        // Pixel chords over the whole width (twice for the two branches),
        // plus the axes and, for the hyperbola, the two asymptotes.
        const int branches = kind == Parabola ? 1 : 2;
        // A lower bound, because the axes and asymptotes share the curve's colour. The default
        // picture is 600 wide, so the parabola needs at least 600 lines and the hyperbola 1200.
        EXPECT_GE(int(curve.size()), branches * 600);
        // The near branch passes through the start point.
        bool throughStart = false;
        for (const Op& o : curve)
            if (o.x1 == t.scene.SunX && std::abs(o.y1 - (t.scene.SunY - t.scene.S)) <= 1)
                throughStart = true;
        EXPECT_TRUE(throughStart);
    }
}

TEST(EllipselawPicture, HeadShowsTheNewestNineSegments) {
    Scene t;
    t.scene.StarsOn = false;
    t.Start(Ellipse, "1.2");
    t.scene.Timer1_Timer();  // 10 head steps
    const auto head = LinesIn(t.picture1, t.scene.HeadColor);
    const auto trace = LinesIn(t.picture1, t.scene.TraceColor);
    // A single timer tick makes ten head steps, and each step adds one line in the head colour and
    // one in the trace colour.
    EXPECT_EQ(head.size(), 10u);
    EXPECT_EQ(trace.size(), 10u);
    for (const Op& o : head) EXPECT_EQ(o.width, 2);
    // The trace lags nine segments behind: after ten steps its newest is
    // the head's second.
    EXPECT_EQ(trace.back().x1, head[1].x1);
    EXPECT_EQ(trace.back().y1, head[1].y1);
    EXPECT_EQ(trace.back().x2, head[1].x2);
    EXPECT_EQ(trace.back().y2, head[1].y2);
    // The end redraws the head in the trace colour.
    t.RunToEnd();
    // The lines are collected again because the earlier list is a copy taken before the run went
    // on.
    const auto all = LinesIn(t.picture1, t.scene.TraceColor);
    // The last nine trace-coloured lines must be 2 wide, the head's own width, which tells the
    // final redraw from the ordinary trace.
    for (std::size_t i = all.size() - 9; i < all.size(); ++i) EXPECT_EQ(all[i].width, 2);
}

TEST(EllipselawPicture, MarkerArrowPointsAtThePlanet) {
    Scene t;
    t.scene.StarsOn = false;
    t.scene.PredictedCurveOn = false;
    t.Start(Ellipse, "1.2");
    while (t.scene.MarkerCount < 3) t.scene.Timer1_Timer();
    // Read straight after the tick that drew the third marker, while the head's newest point is
    // still the one the marker was drawn from. Another tick would move it and break the exact
    // comparisons below.
    const double hx = t.scene.Head.HeadX[0], hy = t.scene.Head.HeadY[0];
    const auto first = LinesIn(t.picture1, t.scene.FirstColor);
    ASSERT_GE(first.size(), 3u);
    // The last three: the radius vector to the sun and its barbs from the planet.
    const Op& radius = first[first.size() - 3];
    EXPECT_EQ(radius.x1, hx);
    EXPECT_EQ(radius.y1, hy);
    EXPECT_EQ(radius.x2, t.scene.SunX);
    EXPECT_EQ(radius.y2, t.scene.SunY);
    for (std::size_t i = first.size() - 2; i < first.size(); ++i) {
        const Op& barb = first[i];
        EXPECT_EQ(barb.x1, hx);
        EXPECT_EQ(barb.y1, hy);
        // Towards the sun.
        const double dot = (barb.x2 - hx) * (t.scene.SunX - hx) + (barb.y2 - hy) * (t.scene.SunY - hy);
        // A positive product means the barb makes less than a right angle with the direction to
        // the sun.
        EXPECT_GT(dot, 0);
    }
    // The second focus's line in the second colour.
    const auto second = LinesIn(t.picture1, t.scene.SecondColor);
    ASSERT_FALSE(second.empty());
    EXPECT_EQ(second.back().x2, t.scene.Focus2X);
    EXPECT_EQ(second.back().y2, t.scene.Focus2Y);
}

TEST(EllipselawPicture, ParabolaLabelAndClosingRemarks) {
    struct Case {
        Integer kind;
        const char* v;
        const char* remark;
    };
    const Case cases[] = {
        {Ellipse, "1.2", " Sum of the distances from the foci equals the major axis"},
        {Parabola, "1.414", " The distances from the center and directrix are equal"},
        {Hyperbola, "1.5", " Difference of the distances from the foci is constant"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.remark);
        Scene t;
        t.Start(c.kind, c.v);
        // Taken before the run goes on, so the label has to come from the scene that Start draws.
        const auto labels = t.picture1.Of(Kind::Print);
        EXPECT_EQ(labels.size(), c.kind == Parabola ? 1u : 0u);
        if (!labels.empty()) {
            EXPECT_EQ(labels[0].text, " Directrix of the parabola");
        }
        t.RunToEnd();
        // The remark belongs to the second picture and appears once, at its top left corner, after
        // the run has stopped.
        const auto remarks = t.picture2.Of(Kind::Print);
        ASSERT_EQ(remarks.size(), 1u);
        EXPECT_EQ(remarks[0].text, c.remark);
        EXPECT_EQ(remarks[0].x1, 0);
        EXPECT_EQ(remarks[0].y1, 0);
        EXPECT_TRUE(t.picture2.Font().bold);
    }
}

TEST(EllipselawPicture, EraseRedrawsTheSceneAndTheRunGoesOn) {
    Scene t;
    t.Start(Ellipse, "1.2");
    for (int i = 0; i < 5; ++i) t.scene.Timer1_Timer();
    const Integer ticks = t.scene.TickInInterval;
    // Erase empties the recorded operations too, so the counts below cover just what was redrawn.
    // Three circles are the sun's disc and rings; the planet drawn at the start is not repeated.
    t.scene.Menu_Erase_Click();
    EXPECT_TRUE(t.scene.Running);
    EXPECT_EQ(t.scene.TickInInterval, ticks);
    // Cleared: only the stars and the static scene.
    EXPECT_EQ(t.picture1.Count(Kind::Circle), 3);
    EXPECT_GT(t.picture1.Count(Kind::PSet), 0);
    EXPECT_EQ(t.picture2.Count(Kind::PSet), 0);
    t.scene.Timer1_Timer();
    // One more tick raises the old count by one, so the motion carries on from where it was
    // instead of starting over.
    EXPECT_EQ(t.scene.TickInInterval, ticks + 1);
}

}  // namespace
}  // namespace ellipselaw
