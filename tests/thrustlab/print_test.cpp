// thrustlab's printed replay on a recording sheet: Begin and End with the
// step-100 rule, Cancel, the replay reproducing the live flight, the
// interval's trajectory and the impulses printed from step 0, one or both
// figures, the job's fresh start, and End run by the surface stop.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "tests/support/recording_canvas.h"
#include "tests/thrustlab/printing_support.h"

namespace {

using namespace thrustlab;
using testsupport::RecordingCanvas;
using Kind = RecordingCanvas::Kind;

struct Printing : thrustlab::testing::PrintRig {
    Printing() : PrintRig(1000, 2000, 6000, 6000) {}
    void RunTo(long n) {
        if (!M.Running) run.Command_Go_Click();
        while (M.Running && M.StepCount < n) run.Timer1_Timer();
        if (M.Running) run.Command_Go_Click();  // pause
    }
    // Unfilled circles of radius 0.8 m: one per printed impulse.
    int ImpulseMarks() const {
        return int(std::count_if(sheet.ops.begin(), sheet.ops.end(), [&](const auto& o) {
            return o.kind == Kind::Circle && std::abs(o.r - 0.8 * scene.PrintMarkRadius) < 1e-6;
        }));
    }
    // Lines of the trajectory's pen width drawn left of x (the inertial figure).
    int Segments(int width) const {
        return int(std::count_if(sheet.ops.begin(), sheet.ops.end(), [&](const auto& o) {
            return o.kind == Kind::Line && o.width == width;
        }));
    }
};

TEST(ThrustlabPrint, BeginEndAndTheStep100Rule) {
    Printing p;
    p.run.Command_Begin_Click();
    EXPECT_TRUE(p.M.PrintingActive);
    EXPECT_TRUE(p.run.BeginCaptionIsEnd);
    EXPECT_EQ(p.M.PrintBeginStep, 0);
    p.RunTo(40);
    p.run.Command_Begin_Click();  // too early: nothing
    EXPECT_TRUE(p.run.BeginCaptionIsEnd);
    EXPECT_TRUE(p.sheet.ops.empty());
    p.RunTo(104);
    p.run.Command_Begin_Click();
    EXPECT_FALSE(p.run.BeginCaptionIsEnd);
    EXPECT_EQ(p.M.PrintEndStep, 104);
    EXPECT_TRUE(p.M.PagePending);
    EXPECT_FALSE(p.sheet.ops.empty());
}

TEST(ThrustlabPrint, CancelForgetsTheInterval) {
    Printing p;
    p.RunTo(200);
    p.run.Command_Begin_Click();
    p.run.Command_Cancel_Click();
    EXPECT_FALSE(p.M.PrintingActive);
    EXPECT_FALSE(p.run.BeginCaptionIsEnd);
    EXPECT_EQ(p.M.PrintBeginStep, 0);
    EXPECT_EQ(p.M.PrintEndStep, 0);
}

TEST(ThrustlabPrint, ReplayReproducesTheLiveFlight) {
    Printing p;
    p.M.PrintRelative = true;
    p.run.Command_Begin_Click();
    p.RunTo(8104);  // the four listed maneuvers fired
    const double x = p.M.Probe.x, vy = p.M.Probe.vy;
    p.run.Command_Begin_Click();
    EXPECT_EQ(p.M.StepCount, 8104);
    EXPECT_EQ(p.M.Probe.x, x);
    EXPECT_EQ(p.M.Probe.vy, vy);
    EXPECT_EQ(p.ImpulseMarks(), 4);
    // The whole flight: a station and a probe segment per step, and the
    // relative probe's.
    const int t = p.M.LineThickness;
    EXPECT_GE(p.Segments(t + 1), 8104);
    EXPECT_GE(p.Segments(t), 2 * 8104);
    // Both figures share the width.
    EXPECT_FLOAT_EQ(p.scene.PrintArrowScale, 0.2f * 6000);
}

TEST(ThrustlabPrint, ImpulsesBeforeBeginArePrintedWithoutTheirTrajectory) {
    Printing whole, late;
    whole.run.Command_Begin_Click();
    whole.RunTo(3000);
    whole.run.Command_Begin_Click();
    late.RunTo(400);  // after the first maneuver
    late.run.Command_Begin_Click();
    late.RunTo(3000);
    late.run.Command_Begin_Click();
    EXPECT_EQ(whole.ImpulseMarks(), 2);
    EXPECT_EQ(late.ImpulseMarks(), 2);
    const int t = late.M.LineThickness;
    EXPECT_EQ(whole.Segments(t + 1), 3000);
    EXPECT_EQ(late.Segments(t + 1), 3000 - 400 + 1);
    EXPECT_FLOAT_EQ(late.scene.PrintArrowScale, 0.35f * 6000);
}

TEST(ThrustlabPrint, ImpulseInkIsCutToItsFiguresBox) {
    Printing p;
    p.M.PrintRelative = true;
    p.RunTo(400);
    p.run.Command_Begin_Click();
    p.RunTo(8104);
    p.run.Command_Begin_Click();
    const auto& in = p.scene.PrintBox;
    const auto& rel = p.scene.PrintRelBox;
    // Each box keeps to its half of the figure area.
    EXPECT_GE(in.L, 1000);
    EXPECT_GE(in.T, 2000);
    EXPECT_LE(in.R, 4000);
    EXPECT_GE(rel.L, 4000);
    EXPECT_LE(rel.R, 7000);
    EXPECT_LE(std::max(in.B, rel.B), 8000);
    int cut = 0;
    for (const auto& o : p.sheet.ops) {
        const bool mark = o.kind == Kind::Circle && std::abs(o.r - 0.8 * p.scene.PrintMarkRadius) < 1e-6;
        if (mark) EXPECT_TRUE(o.clipped);
        if (!o.clipped) continue;
        ++cut;
        const bool inInertial = o.clipX1 == in.L && o.clipY1 == in.T && o.clipX2 == in.R &&
                                o.clipY2 == in.B;
        const bool inRelative = o.clipX1 == rel.L && o.clipY1 == rel.T && o.clipX2 == rel.R &&
                                o.clipY2 == rel.B;
        EXPECT_TRUE(inInertial != inRelative);
        // Each figure's ink is cut to its own box.
        if (inRelative) EXPECT_GE(std::min(o.x1, o.x2), 4000);
    }
    // Four impulses' arrows, orbits and marks, and the period marks.
    EXPECT_GT(cut, 4 * 1000);
    // The trajectory after Begin is not cut, and the sheet ends uncut.
    EXPECT_FALSE(p.sheet.ops.back().clipped);
}

// The dialog's Print sets the run back to its start and draws both
// pictures afresh, whichever figures are printed: the first tick's traces
// run from the start, not from the heads of the run before.
TEST(ThrustlabPrint, AJobStartsOnFreshPictures) {
    for (const bool relative : {false, true}) {
        SCOPED_TRACE(relative ? "relative figure" : "inertial figure");
        Printing p;
        RecordingCanvas rel;
        rel.width = 600, rel.height = 500;
        p.scene.PicRel = &rel;
        p.M.RelWindowOn = true;
        p.M.PrintInertial = !relative;
        p.M.PrintRelative = relative;
        p.scene.ScaleToMaxHeight();
        p.scene.ScaleRelativeView();
        p.run.Command_Restart_Click();
        p.RunTo(600);
        p.screen.ops.clear();
        rel.ops.clear();
        p.M.PrintingActive = true;  // the dialog's Print, then the signal picture
        p.run.Picture2_GotFocus();
        EXPECT_EQ(p.M.StepCount, 0);
        EXPECT_FALSE(p.M.PrintingActive);
        auto circles = [](const RecordingCanvas& c) {
            return std::count_if(c.ops.begin(), c.ops.end(),
                                 [](const auto& o) { return o.kind == Kind::Circle; });
        };
        EXPECT_GT(circles(p.screen), 0) << "the planet drawn again";
        EXPECT_GT(circles(rel), 0) << "the planet drawn again";

        p.screen.ops.clear();
        rel.ops.clear();
        p.run.Command_Go_Click();
        p.run.Timer1_Timer();
        const tk::Color traces[] = {p.scene.ProbeTraceColor, p.scene.StationTraceColor};
        for (const RecordingCanvas* c : {&p.screen, &rel}) {
            int seen = 0;
            for (const auto& o : c->ops) {
                if (o.kind != Kind::Line || o.mode != tk::DrawMode::Copy ||
                    std::find(std::begin(traces), std::end(traces), o.color) == std::end(traces))
                    continue;
                ++seen;
                EXPECT_LT(std::hypot(o.x2 - o.x1, o.y2 - o.y1), 20) << "from (" << o.x1 << ", "
                                                                    << o.y1 << ")";
            }
            EXPECT_GT(seen, 0);
        }
    }
}

TEST(ThrustlabPrint, SurfaceStopEndsTheInterval) {
    Printing p;
    p.M.Maneuvers.resize(1);
    p.M.Maneuvers[0].Step = 0;
    p.M.Maneuvers[0].Impulse = 0.5;
    p.M.Maneuvers[0].Direction = Backward;
    p.run.Command_Restart_Click();
    p.run.Command_Begin_Click();
    p.RunTo(100000);
    EXPECT_TRUE(p.run.RunEnded);
    EXPECT_FALSE(p.run.BeginCaptionIsEnd);
    EXPECT_TRUE(p.M.PagePending);
    EXPECT_EQ(p.M.PrintEndStep, p.M.StepCount);
    EXPECT_LE(p.M.ProbeRadius, p.M.SurfaceRadius);
}

}  // namespace
