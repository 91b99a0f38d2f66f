// thrustlab's pictures on recording canvases: the head sizes, the far limit
// after zooming, the predicted orbit (open, circular, elliptic), the zero
// bound span, deep-zoom pixels, the relative window's views, zoom, arrows
// and rotation arrow, and the probe's loops in the station's frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "tests/support/recording_canvas.h"
#include "tests/thrustlab/thrustlab_support.h"
#include "thrustlab/ThrustlabScene.h"

namespace {

using namespace thrustlab;
using testsupport::RecordingCanvas;
using Kind = RecordingCanvas::Kind;

// The program as it starts, drawing on recording pictures.
struct Drawn {
    // Members are built in the order declared: M before run, which refers to it, and run and main
    // before scene, which takes both. Moving scene up would hand it objects not yet built.
    THRUSTLAB2 M;
    ManeuverRun run{M};
    thrustlab::testing::FakeWindows win;
    RecordingCanvas main, rel;
    ThrustlabScene scene{run, main};
    Drawn(double w = 600, double h = 800, double rw = 600, double rh = 700) {
        // The sizes go in before the start-up and the fits, because the scales are fractions of
        // them, such as 0.4 * 600 for the global view.
        main.width = w, main.height = h, rel.width = rw, rel.height = rh;
        scene.PicRel = &rel;
        run.Windows = &win;
        run.Pictures = &scene;
        run.StartUp();
        M.SoundsOn = false;
        run.FitViewToBounds();
        scene.FitRelativeToBounds();
        run.RedrawMain();
        scene.DrawRelativeWindow();
    }
    // Ticks by calling the timer's handler, so no clock is involved. One tick can advance several
    // steps, so StepCount stops at the first value at or above n. The loop also ends when the run
    // stops by itself; otherwise a flight that ends early would hang the test.
    void RunTo(long n) {
        if (!M.Running) run.Command_Go_Click();
        while (M.Running && M.StepCount < n) run.Timer1_Timer();
    }
    // Compares the operation's own colour, not its fillColor, so a disc is counted by its outline.
    static int Count(const RecordingCanvas& c, Kind k, tk::Color color) {
        return int(std::count_if(c.ops.begin(), c.ops.end(), [&](const RecordingCanvas::Op& o) {
            return o.kind == k && o.color == color;
        }));
    }
};

TEST(ThrustlabScene, HeadSizesAtTheirLowerLimits) {
    Drawn d(200, 200);
    // A fit after the start recomputes the head sizes for this small picture, where they stand at
    // 5 and 4 pixels.
    d.run.FitViewToMaxHeight();
    EXPECT_EQ(d.scene.StationHeadRadius, 5);
    EXPECT_EQ(d.scene.ProbeHeadRadius, 4);
    EXPECT_EQ(d.scene.StationRadius, 5);
    // The expected radii are three quarters of the plain ones: 5 * 0.75 = 3.75 rounds to 4, and 4
    // * 0.75 is exactly 3.
    d.run.Mnu_BrightHead_Click();
    EXPECT_EQ(d.scene.StationRadius, 4);  // CInt(3.75)
    EXPECT_EQ(d.scene.ProbeRadius, 3);
    EXPECT_EQ(d.scene.ProbeHeadFill, d.scene.ProbeBrightFill);
}

TEST(ThrustlabScene, ZoomFromTheMaximalHeight) {
    Drawn d;
    d.run.FitViewToMaxHeight();
    EXPECT_NEAR(d.run.FarLimit, 4.44, 5e-3);
    // The radius to be fitted is (1 + MaxHeight) * SurfaceRadius = 2.094 * 0.5 = 1.047, as the
    // default height of 1 makes the planet half the orbit's radius. It takes 0.4 of the picture's
    // 600 pixels.
    EXPECT_FLOAT_EQ(d.scene.ViewScale, Single(0.4 * 600 / 1.047));
    const double start = 1 + d.M.MaxHeight;
    // In this mode the zoom multiplies 1 + MaxHeight, not MaxHeight itself. Five steps give 2.094
    // * 0.328 = 0.686, hence a MaxHeight of about -0.314. FarLimit does not shrink in that ratio
    // (4.44 would become 1.45) but stands at 3.
    for (int i = 0; i < 5; ++i) d.scene.Mnu_Zoom_Click(0.8);
    EXPECT_NEAR(1 + d.M.MaxHeight, start * std::pow(0.8, 5), 1e-12);
    EXPECT_LT(d.M.MaxHeight, 0);  // harmless
    EXPECT_EQ(d.run.FarLimit, 3);
    EXPECT_TRUE(std::isfinite(d.scene.ViewScale));
}

TEST(ThrustlabScene, ZoomAndRescaleFromTheBounds) {
    Drawn d;
    // The zoom works on a different quantity in each mode, so the test first makes sure that the
    // view comes from the bounds.
    ASSERT_TRUE(d.M.ScaleFromBounds);
    const Single before = d.scene.ViewScale;
    d.scene.Mnu_Zoom_Click(0.8);
    // The main picture's factor applies to the span in view, so 0.8 enlarges by 1 / 0.8 = 1.25.
    // Rel_Zoom_Click, in contrast, multiplies the scale by its factor.
    EXPECT_NEAR(d.scene.ViewScale, before * 1.25, 1e-3);
    // The relative window's caption holds the ratio of the two scales, so a zoom of the main
    // picture has to refresh it as well.
    EXPECT_EQ(d.win.relCaption, d.scene.RelativeCaption());
    d.scene.Mnu_Rescale_Click();
    EXPECT_TRUE(d.M.ScaleFromBounds);
}

TEST(ThrustlabScene, ZeroBoundSpanKeepsTheScale) {
    Drawn d;
    const Single scale = d.scene.ViewScale, rel = d.scene.RelScale;
    // One axis is made empty in each picture, X in the main and Y in the relative one. Dividing
    // the picture's size by such a span would give an infinite scale, so one empty axis is enough
    // to keep the old scale.
    d.M.ViewXMax = d.M.ViewXMin = 0.5f;
    d.M.RelYMax = d.M.RelYMin = 0;
    d.run.FitViewToBounds();
    d.scene.FitRelativeToBounds();
    EXPECT_EQ(d.scene.ViewScale, scale);
    EXPECT_EQ(d.scene.RelScale, rel);
}

TEST(ThrustlabScene, DeepZoomPixelsAreClampedNotWrapped) {
    Drawn d;
    d.scene.ViewScale = 1e6f;
    // With the origin at 0 a pixel is just coordinate * scale: 0.04 * 1e6 = 40000, while 1e9 * 1e6
    // = 1e15 would overflow a 32-bit integer and is held at ten million. Not-a-number has no
    // integer value in C++, so it needs its own answer, 0.
    d.scene.X0 = 0;
    EXPECT_EQ(d.scene.ViewX(0.04), 40000);  // beyond 16 bits, kept
    EXPECT_EQ(d.scene.ViewX(1e9), 10000000);
    EXPECT_EQ(d.scene.ViewX(-1e9), -10000000);
    EXPECT_EQ(PixelOf(std::nan("")), 0);
}

TEST(ThrustlabScene, PredictedOrbit) {
    struct Case {
        const char* name;
        double vx, vy;
        bool drawn, apseLine;
    };
    // Speeds are in units of the circular speed at radius 1, so escape begins at the square root
    // of 2, about 1.414, and 1.42 lies just above it. The elliptic case has v * v = 1.2125, hence
    // a semi-major axis of 1 / (2 - 1.2125) = 1.27.
    const Case cases[] = {
        {"circular", 1, 0, true, false},
        {"elliptic", 1.1, 0.05, true, true},
        {"above escape speed", 1.42, 0, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Drawn d;
        d.M.Probe.vx = c.vx;
        d.M.Probe.vy = c.vy;
        // The bounds start far inside the orbit, so it shows whether drawing widened them.
        d.M.ViewXMax = d.M.ViewYMax = 0.1f;
        d.M.ViewXMin = d.M.ViewYMin = -0.1f;
        d.main.ops.clear();
        EXPECT_EQ(d.scene.DrawPredictedOrbit(), c.drawn);
        const int segments = Drawn::Count(d.main, Kind::Line, d.scene.PredictedColor);
        // A closed orbit is 1000 segments; the line of apses adds one in the same colour, and a
        // circle has none.
        EXPECT_EQ(segments, c.drawn ? 1000 + (c.apseLine ? 1 : 0) : 0);
        // The empty focus is a small circle outlined in the orbit's colour.
        EXPECT_EQ(Drawn::Count(d.main, Kind::Circle, d.scene.PredictedColor), c.apseLine ? 1 : 0);
        if (c.drawn) {
            EXPECT_GE(d.M.ViewYMax, 0.999f);
            EXPECT_LE(d.M.ViewYMin, -0.999f);
        } else {
            EXPECT_EQ(d.M.ViewYMax, 0.1f);  // the bounds untouched
        }
    }
}

TEST(ThrustlabScene, RelativeGlobalViewAtTheStart) {
    Drawn d;
    d.M.RelLocal = false;
    // Changing RelLocal does not rescale by itself; the scale and origin have to be worked out
    // before the window is drawn.
    d.scene.ScaleRelativeView();
    d.scene.DrawRelativeWindow();
    EXPECT_FLOAT_EQ(d.scene.RelScale, Single(0.4 * 600 / d.run.GlobalRadius));
    EXPECT_EQ(d.scene.RelOriginX, 300);
    EXPECT_EQ(d.scene.RelOriginY, 350);
    EXPECT_EQ(d.scene.RelStationX, 300);
    // The station starts one orbit radius straight above the planet's centre, and pixels count
    // downwards, hence the minus.
    EXPECT_EQ(d.scene.RelStationY, tk::CLng(350 - d.scene.RelScale));
    EXPECT_EQ(d.win.relCaption,
              "Relative Motion (" + tk::Format(d.scene.RelScale / d.scene.ViewScale, "#0.00") +
                  ": 1)");
    // Zoom changes the scale only.
    d.scene.Rel_Zoom_Click(1.25);
    EXPECT_EQ(d.scene.RelOriginX, 300);
    EXPECT_EQ(d.scene.RelOriginY, 350);
    EXPECT_FLOAT_EQ(d.scene.RelScale, Single(Single(0.4 * 600 / d.run.GlobalRadius) * 1.25));
}

TEST(ThrustlabScene, RelativeLocalViewCentresTheProbe) {
    Drawn d;
    d.scene.Rel_Local_Click();
    // Half the picture's height stands for the station's height above the ground: 0.5 * 700 / 1 =
    // 350. The divisor has a floor of 0.01, which gives 35000 for a height of 0.
    EXPECT_FLOAT_EQ(d.scene.RelScale, 0.5f * 700);  // h = 1
    EXPECT_EQ(d.scene.RelProbe.x[0], 300);
    EXPECT_EQ(d.scene.RelProbe.y[0], 350);
    EXPECT_EQ(d.scene.RelStationX, 300);
    EXPECT_EQ(d.scene.RelStationY, 350);
    EXPECT_FLOAT_EQ(d.scene.RelOriginY, 350 + d.scene.RelScale);
    // A station height of 0 from the bar does not reach the division.
    d.M.StationHeight = 0;
    d.scene.ScaleRelativeView();
    EXPECT_FLOAT_EQ(d.scene.RelScale, Single(0.5 * 700 / 0.01));
}

TEST(ThrustlabScene, RotationArrowOnlyOnALargeEnoughPlanet) {
    for (bool large : {true, false}) {
        SCOPED_TRACE(large ? "large" : "small");
        Drawn d;
        d.M.RelLocal = false;
        d.scene.ScaleRelativeView();
        // Set after ScaleRelativeView, which would overwrite it. The planet's radius is then 0.05
        // * 600 = 30 pixels.
        if (!large) d.scene.RelScale = Single(0.05 * 600 / d.M.SurfaceRadius);  // RP = 5% W2
        d.rel.ops.clear();
        d.scene.DrawRelativeWindow();
        // The arrow's arc is recorded as a circle. Its centre, colour, empty fill and copy mode
        // together tell it from the other circles in the picture.
        const auto arcs = std::count_if(d.rel.ops.begin(), d.rel.ops.end(), [&](const auto& o) {
            return o.kind == Kind::Circle && o.color == d.scene.ForeColor &&
                   o.fill == tk::FillStyle::Transparent && o.mode == tk::DrawMode::Copy &&
                   o.x1 == d.scene.RelOriginX && o.y1 == d.scene.RelOriginY;
        });
        EXPECT_EQ(arcs, large ? 1 : 0);
    }
}

TEST(ThrustlabScene, RelativeImpulseArrowIsTwiceAsLong) {
    Drawn d;
    struct Case {
        double impulse;
        int arrows;
    };
    for (Case c : {Case{0.2, 1}, Case{0.1, 0}}) {
        SCOPED_TRACE(c.impulse);
        d.main.ops.clear();
        d.rel.ops.clear();
        d.M.Impulse = c.impulse;
        d.M.LocalVertical = -1;
        // ImpulseBefore draws the vector that this call works out from Impulse, so both settings
        // above must come first.
        d.M.ImpulseVector(Up);
        d.scene.ImpulseBefore();
        auto shaft = [&](const RecordingCanvas& pic, tk::Color color) -> double {
            // Takes the first line of the colour as the shaft and answers 0 when there is none,
            // which is how the weaker impulse is seen to draw no arrow here.
            for (const auto& o : pic.ops)
                if (o.kind == Kind::Line && o.color == color) return std::hypot(o.x2 - o.x1, o.y2 - o.y1);
            return 0;
        };
        const double relLength = shaft(d.rel, d.scene.ForeColor);
        EXPECT_EQ(relLength > 0, c.arrows == 1);
        if (c.arrows) {
            // The main picture draws the old velocity first, then the impulse.
            double mainImpulse = 0;
            int n = 0;
            for (const auto& o : d.main.ops)
                if (o.kind == Kind::Line && o.color == d.scene.ForeColor && ++n == 4)
                    mainImpulse = std::hypot(o.x2 - o.x1, o.y2 - o.y1);
            EXPECT_NEAR(relLength, 2 * mainImpulse, 1e-9);
            EXPECT_NEAR(relLength, 2 * 0.2 * d.scene.ArrowScale, 1e-3);
        }
    }
}

// The probe's loops in the station's frame after one impulse at the start.
struct Loop {
    Integer direction;
    long steps;
    // The tolerance belongs to relX; relY is compared for Up alone, with a fixed tolerance.
    double relX, relY, tolerance;
};

TEST(ThrustlabScene, ProbeRelativeToTheStation) {
    // One period is 1800 steps. For small impulses the linear theory gives an Up loop 4 * 0.01 =
    // 0.04 long, and for a push along the orbit a drift of 3 * 2 * pi * 0.01 = 0.188 per period:
    // behind the station after Forward, ahead of it after Backward.
    const Loop loops[] = {
        {Up, 900, -0.040, 0, 1e-3},     // half a period: the loop's far end
        {Up, 1800, 0, 0, 1.5e-3},       // closed after one period (-0.0009)
        {Forward, 1800, -0.195, 0, 3e-3},
        {Backward, 1800, 0.18, 0, 3e-3},
    };
    for (const Loop& l : loops) {
        SCOPED_TRACE(::testing::Message() << "direction " << l.direction << ", " << l.steps);
        Drawn d;
        // Cuts the default list to a single entry, so that no later impulse disturbs the loop; the
        // restart then flies the changed list from step 0.
        d.M.Maneuvers.resize(1);
        d.M.Maneuvers[0].Step = 0;
        d.M.Maneuvers[0].Impulse = 0.01;
        d.M.Maneuvers[0].Direction = l.direction;
        d.run.Command_Restart_Click();
        d.RunTo(l.steps);
        EXPECT_NEAR(d.M.RelX, l.relX, l.tolerance);
        if (l.direction == Up) {
            EXPECT_NEAR(d.M.RelY, l.relY, 2e-3);
        }
    }
}

TEST(ThrustlabScene, TickMovesTheHeadsByXor) {
    Drawn d;
    d.run.Command_Go_Click();
    // Cleared after Go and before the tick, so the counts below belong to one tick. Drawing a disc
    // twice by XOR removes it, so a moved head costs one disc at the old place and one at the new.
    d.main.ops.clear();
    d.rel.ops.clear();
    d.run.Timer1_Timer();
    // Erased and drawn again: two XOR groups of each head per picture.
    const auto xorDiscs = [](const RecordingCanvas& c, tk::Color fill) {
        return std::count_if(c.ops.begin(), c.ops.end(), [&](const auto& o) {
            return o.kind == Kind::Circle && o.mode == tk::DrawMode::Xor &&
                   o.fill == tk::FillStyle::Solid && o.fillColor == fill;
        });
    };
    EXPECT_EQ(xorDiscs(d.main, d.scene.ProbeHeadFill), 2);
    EXPECT_EQ(xorDiscs(d.main, d.scene.StationHeadFill), 2);
    EXPECT_EQ(xorDiscs(d.rel, d.scene.ProbeHeadFill), 2);
    EXPECT_EQ(Drawn::Count(d.main, Kind::Line, d.scene.ProbeTraceColor), 1);
    EXPECT_EQ(Drawn::Count(d.rel, Kind::Line, d.scene.ProbeTraceColor), 1);
}

}  // namespace
