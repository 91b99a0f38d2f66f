// arealaw's picture and read-outs: the colour sets, the start scene, the
// fans of the sectors in two alternating colours, the read-out's colours,
// the predicted curves and the velocity arrows at the sector ends.
#include <gtest/gtest.h>

#include <cmath>

#include "tests/arealaw/arealaw_support.h"

namespace arealaw {
namespace {

using testing::Scene;
using Kind = testsupport::RecordingCanvas::Kind;
using Op = testsupport::RecordingCanvas::Op;

// Lines ending at the sun: the radius fans.
std::vector<Op> Fans(const Scene& t, std::size_t from = 0) {
    std::vector<Op> out;
    for (const Op& o : t.picture.Of(Kind::Line, from))
        if (o.x2 == t.scene.X0 && o.y2 == t.scene.Y0) out.push_back(o);
    return out;
}

TEST(ArealawPicture, ColourSets) {
    Scene t;
    ArealawScene& s = t.scene;
    s.DarkSkyOn = false;
    s.ApplySkyColors();
    EXPECT_EQ(s.BackColor, tk::RGB(255, 255, 255));
    EXPECT_EQ(s.TraceColor, tk::RGB(0, 0, 0));
    EXPECT_EQ(s.SunFillColor, tk::RGB(0, 0, 255));
    EXPECT_EQ(s.FirstSectorColor, tk::RGB(192, 192, 192));
    EXPECT_EQ(s.SecondSectorColor, tk::RGB(128, 128, 0));
    s.DarkSkyOn = true;
    s.ApplySkyColors();
    EXPECT_EQ(s.TraceColor, tk::RGB(255, 255, 0));
    EXPECT_EQ(s.SunFillColor, tk::RGB(255, 128, 0));
    EXPECT_EQ(s.FirstSectorColor, tk::RGB(0, 0, 255));
    EXPECT_EQ(s.SecondSectorColor, tk::RGB(192, 192, 192));
    EXPECT_EQ(t.picture.ForeColor, tk::RGB(255, 255, 255));
}

TEST(ArealawPicture, StartScene) {
    Scene t;
    t.scene.StarsOn = false;
    t.Start(1.36);
    const ArealawScene& s = t.scene;
    const auto circles = t.picture.Of(Kind::Circle);
    ASSERT_EQ(circles.size(), 2u);
    EXPECT_EQ(circles[0].x1, s.X0);
    EXPECT_EQ(circles[0].r, s.SunRadius);
    EXPECT_EQ(circles[0].fillColor, s.SunFillColor);
    EXPECT_GE(s.SunRadius, 8);
    EXPECT_LE(s.SunRadius, 20);
    // The planet at the start above the sun.
    EXPECT_EQ(circles[1].x1, s.X0);
    EXPECT_EQ(circles[1].y1, tk::CInt(s.Y0 - s.OrbitScale));
    EXPECT_EQ(circles[1].r, s.PlanetRadius);
    // The label's two lines from the top left, on a box of the background.
    const auto texts = t.picture.Of(Kind::Print);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].text, " Elliptical orbit ");
    EXPECT_EQ(texts[0].x1, 0);
    EXPECT_EQ(texts[0].y1, 0);
    // The theoretical value in regular type, the row's label in bold.
    const auto strip = t.strip.Of(Kind::Print);
    ASSERT_EQ(strip.size(), 2u);
    EXPECT_EQ(strip[0].x1 * 2, 3670);
    EXPECT_EQ(strip[0].y1 * 2, 600);
    EXPECT_EQ(strip[1].text, "Area:");
    EXPECT_EQ(t.strip.Font().bold, true);
    // The predicted ellipse closes.
    std::vector<Op> curve;
    for (const Op& o : t.picture.Of(Kind::Line))
        if (o.color == ArealawScene::CurveColor) curve.push_back(o);
    ASSERT_EQ(curve.size(), 1001u);
    EXPECT_NEAR(curve[999].x2, curve[0].x1, 1);
    EXPECT_NEAR(curve[999].y2, curve[0].y1, 1);
}

TEST(ArealawPicture, SectorsAlternateTheirColours) {
    Scene t;
    t.scene.StarsOn = false;
    t.scene.VelocityArrowOn = true;
    t.Start(1.25);
    for (int sector = 0; sector < 4; ++sector) {
        SCOPED_TRACE(sector);
        const std::size_t from = t.picture.ops.size();
        for (int tick = 0; tick < 20; ++tick) t.scene.Timer1_Timer();
        const auto fans = Fans(t, from);
        ASSERT_EQ(fans.size(), 4000u);
        const Color expected =
            sector % 2 == 0 ? t.scene.FirstSectorColor : t.scene.SecondSectorColor;
        for (const Op& o : fans) ASSERT_EQ(o.color, expected);
        // The read-out red during the sector, black on its last tick.
        const auto readouts = t.strip.Of(Kind::Print);
        EXPECT_EQ(readouts.back().color, ArealawScene::FinalReadout);
        EXPECT_EQ(readouts[readouts.size() - 2].color, ArealawScene::RunningReadout);
        // The sector's end: a planet disc, the sun's outline, the arrow.
        const std::size_t end = t.picture.ops.size();
        t.scene.Timer1_Timer();
        const auto circles = t.picture.Of(Kind::Circle, end);
        ASSERT_EQ(circles.size(), 2u);
        EXPECT_EQ(circles[1].fill, tk::FillStyle::Transparent);
        int arrow = 0;
        for (const Op& o : t.picture.Of(Kind::Line, end))
            if (o.color == t.scene.TextColor) ++arrow;
        EXPECT_EQ(arrow, 3);
    }
}

TEST(ArealawPicture, PredictedOpenCurves) {
    for (const double v : {1.4142, 1.47}) {
        SCOPED_TRACE(v);
        Scene t;
        t.scene.StarsOn = false;
        t.Start(v);
        std::vector<Op> curve;
        for (const Op& o : t.picture.Of(Kind::Line))
            if (o.color == ArealawScene::CurveColor) curve.push_back(o);
        const std::size_t columns = 2 * tk::CInt(616 / 2.0);
        EXPECT_EQ(curve.size(), v < 1.45 ? columns : columns + 4);
        // The branch passes through the start above the sun.
        bool throughStart = false;
        for (const Op& o : curve)
            if (o.x1 == t.scene.X0 && std::abs(o.y1 - (t.scene.Y0 - t.scene.OrbitScale)) <= 1)
                throughStart = true;
        EXPECT_TRUE(throughStart);
    }
}

}  // namespace
}  // namespace arealaw
