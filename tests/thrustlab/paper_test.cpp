// thrustlab's default replay printed to a PDF page and read back as pixels:
// the four impulse groups with their arrows and predicted orbits are inked
// where the replay put them, and nothing lies outside the figure area, where
// the dialog prints the heading and the other figures.
#include <gtest/gtest.h>

#include <QImage>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "tests/support/pdf.h"
#include "tests/support/recording_canvas.h"
#include "tests/thrustlab/printing_support.h"
#include "toolkit/Printer.h"

namespace {

using namespace thrustlab;
using testsupport::RecordingCanvas;
using Kind = RecordingCanvas::Kind;

constexpr int kDpi = 144;

// The default flight from Begin at step 0 to End after its four maneuvers
// (the End of the first tick past step 8100), replayed onto paper (null:
// the recording sheet).
struct Replay : thrustlab::testing::PrintRig {
    explicit Replay(tk::Canvas* paper) : PrintRig(500, 1500, 4800, 3600, paper) {
        M.PrintRelative = true;
        run.Command_Begin_Click();
        run.Command_Go_Click();
        while (M.Running && M.StepCount <= 8100) run.Timer1_Timer();
        run.Command_Go_Click();
        run.Command_Begin_Click();
    }
};

// A printer pixel (720 dpi, from the drawing origin) on the rendered page.
QPoint OnPage(double x, double y) {
    const double k = double(kDpi) / tk::Printer::kDotsPerInch;
    return QPoint(int(std::lround((x + tk::Printer::kLeftOffsetTwips / 2.0) * k)),
                  int(std::lround((y + tk::Printer::kTopOffsetTwips / 2.0) * k)));
}

bool Dark(const QImage& page, int x, int y) {
    return page.rect().contains(x, y) && qGray(page.pixel(x, y)) < 240;
}

// Ink within r page pixels of p.
bool InkNear(const QImage& page, QPoint p, int r = 2) {
    for (int dy = -r; dy <= r; ++dy)
        for (int dx = -r; dx <= r; ++dx)
            if (Dark(page, p.x() + dx, p.y() + dy)) return true;
    return false;
}

TEST(ThrustlabPaper, DefaultReplayInksFourImpulseGroupsInsideTheFigure) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string pdf = dir.filePath("sheet.pdf").toStdString();
    tk::Printer& printer = tk::ThePrinter();
    printer.KillDoc();
    printer.SetPaperTwips(11906, 16838);  // A4
    printer.SetPdfOutput(pdf);
    printer.SetScaleMode(tk::PrinterScale::Pixels);
    const Replay recorded(nullptr);
    const Replay printed(&printer);
    const RecordingCanvas& sheet = recorded.sheet;
    printer.NewPage();
    ASSERT_EQ(printer.EndDoc(), "");
    printer.SetPaperTwips(0, 0);
    printer.SetPdfOutput("");
    printer.ScaleDefault();
    const QImage page = testsupport::Render(pdf, dir.path().toStdString(), kDpi);
    ASSERT_FALSE(page.isNull()) << "poppler-utils are needed";

    // The groups' places from the recorded replay: the impulse marks, the
    // arrows drawn from them, the predicted orbits drawn before them.
    const double m = recorded.scene.PrintMarkRadius;
    std::vector<size_t> marks;
    for (size_t i = 0; i < sheet.ops.size(); ++i)
        if (sheet.ops[i].kind == Kind::Circle && std::abs(sheet.ops[i].r - 0.8 * m) < 1e-6)
            marks.push_back(i);
    ASSERT_EQ(marks.size(), 4u);
    const int t = recorded.M.LineThickness;
    const auto& box = recorded.scene.PrintBox;
    const auto& relBox = recorded.scene.PrintRelBox;
    int cutTips = 0;
    for (size_t g = 0; g < marks.size(); ++g) {
        SCOPED_TRACE(g);
        const auto& mark = sheet.ops[marks[g]];
        EXPECT_TRUE(InkNear(page, OnPage(mark.x1, mark.y1)));
        // The arrows' tips (shafts of the pen width from the probe).
        int tips = 0;
        for (const auto& o : sheet.ops)
            if (o.kind == Kind::Line && o.width == t && o.x1 == mark.x1 && o.y1 == mark.y1 &&
                std::hypot(o.x2 - o.x1, o.y2 - o.y1) > 100) {
                ++tips;
                // A tip past the box is cut off, and its ink with it.
                const bool inBox = o.x2 > box.L + 5 && o.x2 < box.R - 5 && o.y2 > box.T + 5 &&
                                   o.y2 < box.B - 5;
                if (inBox) EXPECT_TRUE(InkNear(page, OnPage(o.x2, o.y2)));
                else ++cutTips;
            }
        EXPECT_GE(tips, 1);
        // The predicted orbit: every 100th of its 1000 segments.
        size_t from = marks[g];
        while (from > 0 && !(sheet.ops[from].kind == Kind::Line && sheet.ops[from].width != t))
            --from;
        int sampled = 0;
        for (size_t i = from, n = 0; i > 0 && n < 1000; --i, ++n) {
            const auto& o = sheet.ops[i];
            if (o.kind != Kind::Line || o.width == t) break;
            if (n % 100 == 0) {
                ++sampled;
                EXPECT_TRUE(InkNear(page, OnPage(o.x2, o.y2))) << n;
            }
        }
        EXPECT_GE(sampled, 9);
    }

    // The second impulse's arrows reach past the inertial box.
    EXPECT_GE(cutTips, 2);

    // No ink above the figure area (the heading's place), below it or to
    // either side; the frames of the widened bounds reach 4% of the area out.
    const double W = 4800, H = 3600;
    const QPoint lt = OnPage(500 - 0.05 * W, 1500 - 0.05 * H);
    const QPoint rb = OnPage(500 + 1.05 * W, 1500 + 1.05 * H);
    // Nor between the two figures' boxes.
    const QPoint gapL = OnPage(box.R, 0), gapR = OnPage(relBox.L, 0);
    ASSERT_GT(gapR.x() - gapL.x(), 4);
    int outside = 0, between = 0, inside = 0;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x) {
            if (!Dark(page, x, y)) continue;
            if (x < lt.x() || x > rb.x() || y < lt.y() || y > rb.y()) ++outside;
            else if (x > gapL.x() + 1 && x < gapR.x() - 1) ++between;
            else ++inside;
        }
    EXPECT_EQ(outside, 0);
    EXPECT_EQ(between, 0);
    EXPECT_GT(inside, 1000);
}

}  // namespace
