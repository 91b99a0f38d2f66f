// binstar's printed figure: black symbols, dashed joining lines, traces of
// the print job's widths and predicted orbits, all inside the figure box.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "tests/binstar/binstar_support.h"

namespace binstar {
namespace {

using testing::Scene;
using Kind = testsupport::RecordingCanvas::Kind;
using Op = testsupport::RecordingCanvas::Op;

struct PrintScene : Scene {
    explicit PrintScene(bool centreFrame, int thickness = 2) {
        M.CenterOfMassFrame = centreFrame;
        M.PrintingActive = true;
        M.LineThickness = tk::Integer(thickness);
        M.FigureLeftPx = 1000;
        M.FigureTopPx = 2000;
        M.FigureWidthPx = 5000;
        M.FigureHeightPx = 3000;
        scene.PrinterSheet = &sheet;
    }
    bool Inside(double x, double y) const {
        return x >= 1000 && x <= 6000 && y >= 2000 && y <= 5000;
    }
    testsupport::RecordingCanvas sheet;
};

TEST(BinstarPrint, StartSymbols) {
    PrintScene t(true, 3);
    t.scene.Command_Restart_Click();
    const BinstarScene& s = t.scene;
    // The wide box turns nothing: the longer x extent lies along it.
    EXPECT_FALSE(s.PageSwapped);
    EXPECT_EQ(s.PageRadiusm, tk::CInt(0.05 * 3000 * std::sqrt(0.5) / (1 + std::sqrt(0.5))));
    EXPECT_EQ(s.PageRadiusM, tk::CInt(0.05 * 3000 / (1 + std::sqrt(0.5))));

    const auto circles = t.sheet.Of(Kind::Circle);
    ASSERT_EQ(circles.size(), 3u);
    EXPECT_EQ(circles[0].r, s.PageRadiusm);
    EXPECT_EQ(circles[0].width, 4);
    EXPECT_EQ(circles[0].fill, tk::FillStyle::Solid);
    EXPECT_EQ(circles[0].fillColor, tk::RGB(255, 255, 255));
    EXPECT_EQ(circles[1].r, 0.75 * s.PageRadiusm);
    EXPECT_EQ(circles[1].width, 1);
    EXPECT_EQ(circles[2].r, s.PageRadiusM);
    EXPECT_EQ(circles[2].width, 3);

    const auto lines = t.sheet.Of(Kind::Line);
    const auto dashed = std::count_if(lines.begin(), lines.end(), [](const Op& op) {
        return op.style == tk::DrawStyle::Dash && op.width == 1;
    });
    EXPECT_EQ(dashed, 1);
    // Axes (width thickness - 2 above 2), two arrows of three lines, the two
    // predicted orbits of 500 lines each.
    EXPECT_EQ(lines.size(), 1u + 2 + 6 + 1000);
    for (const Op& op : t.sheet.ops) {
        EXPECT_EQ(op.color, tk::RGB(0, 0, 0));
        EXPECT_TRUE(t.Inside(op.x1, op.y1) && t.Inside(op.x2, op.y2));
    }
}

TEST(BinstarPrint, TracesAndMarks) {
    for (bool centreFrame : {true, false}) {
        SCOPED_TRACE(centreFrame);
        PrintScene t(centreFrame);
        t.Start();
        t.sheet.ops.clear();
        t.RunToEnd();
        const BinstarScene& s = t.scene;
        int widths[5] = {};
        for (const Op& op : t.sheet.Of(Kind::Line))
            if (op.style == tk::DrawStyle::Solid) ++widths[std::min(op.width, 4)];
        const int frames = int((s.Capacity + s.StepsPerFrame - 1) / s.StepsPerFrame);
        EXPECT_EQ(widths[1], frames);  // the centre of mass
        EXPECT_EQ(widths[3], frames);  // m
        EXPECT_EQ(widths[2], frames);  // M
        // Mark symbols: three circles each, and the centre-of-mass circle in
        // the moving frame.
        const int marks = int(s.Capacity / s.StepsPerMark);
        const auto circles = t.sheet.Of(Kind::Circle);
        EXPECT_EQ(int(circles.size()), marks * (centreFrame ? 3 : 4));
        if (!centreFrame) {
            EXPECT_EQ(circles[3].r, 0.2 * (s.PageRadiusm + s.PageRadiusM));
            EXPECT_EQ(s.Capacity, 2580);
        }
        for (const Op& op : t.sheet.ops) {
            EXPECT_EQ(op.color, tk::RGB(0, 0, 0));
            EXPECT_TRUE(t.Inside(op.x1, op.y1) && t.Inside(op.x2, op.y2));
        }
    }
}

}  // namespace
}  // namespace binstar
