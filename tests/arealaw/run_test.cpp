// arealaw's run: the kinds and elements from v squared, every sector's
// measured area against the theory for the four kinds, the passes, the read-
// out row, the start arrow, the landscape layout and the velocity's rules.
#include <gtest/gtest.h>

#include <cmath>

#include "arealaw/ArealawInputs.h"
#include "tests/arealaw/arealaw_support.h"

namespace arealaw {
namespace {

using testing::Scene;
using Kind = testsupport::RecordingCanvas::Kind;

// Sectors take equal times, so by Kepler's second law each final read-out must equal the
// theoretical value. Both are compared as four-digit text, so the run may err by no more than the
// rounding hides.
TEST(ArealawRun, EverySectorReadsTheTheoreticalArea) {
    struct Case {
        double v;
        Integer kind;
        const char* theory;
        const char* label;
        std::size_t sectors;
    };
    // At 1.36 the semimajor axis is 1 / (2 - 1.8496) = 6.65 and the area a * b * 100 reads 2332.
    // 1.4142 squared is 1.99996, near enough to 2 to count as a parabola; 1.41 squared is 1.9881,
    // still an ellipse with a = 84.03, yet it runs 32 sectors.
    const Case cases[] = {
        {1.36, Ellipse, "2332", " Semimajor axis 6.65 Ro", 16},
        {1.25, Ellipse, "4320", " Semimajor axis 2.29 Ro", 16},
        {1, Ellipse, "1000", " Circular orbit ", 16},
        {0.35, Ellipse, "0136", " Semimajor axis 0.53 Ro", 16},
        {1.4142, Parabola, "2777", " Parabolic trajectory ", 32},
        {1.41, NearParabola, "2769", " Semimajor axis 84.03 Ro", 32},
        {1.47, Hyperbola, "4330", " Hyperbolic trajectory ", 32},
        {1.6, Hyperbola, "4712", " Hyperbolic trajectory ", 32},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.v);
        Scene t;
        t.Start(c.v);
        const ArealawScene& s = t.scene;
        EXPECT_EQ(s.OrbitKind, c.kind);
        EXPECT_EQ(s.Label.back(), c.label);
        const auto theory = t.strip.Of(Kind::Print);
        ASSERT_FALSE(theory.empty());
        EXPECT_EQ(theory[0].text, std::string("Area (theor): ") + c.theory);
        // A sector takes 20 ticks to sweep and one more to close, so 16 sectors need 336 ticks and
        // 32 need 672.
        EXPECT_EQ(t.RunToEnd(), int(c.sectors) * 21);
        EXPECT_EQ(t.windows.go, "&Go");
        const auto finals = t.FinalReadouts();
        ASSERT_EQ(finals.size(), c.sectors);
        for (std::size_t i = 0; i < finals.size(); ++i) EXPECT_EQ(finals[i], c.theory) << i;
    }
}

TEST(ArealawInputs, BarWritesTheBox) {
    // The bar counts thousandths, and the text keeps at least two decimals: 1200 gives 1.20, not
    // 1.2.
    EXPECT_EQ(VelocityRow().BarText(0, 1200, 1), "1.20");
    EXPECT_EQ(VelocityRow().BarText(0, 1234, 1), "1.234");
}

TEST(ArealawRun, ElementsOfTheDefaultEllipse) {
    Scene t;
    t.Start(1.36);
    const ArealawScene& s = t.scene;
    EXPECT_EQ(tk::Format(s.a, "0.000"), "6.649");
    EXPECT_EQ(tk::Format(s.b, "0.000"), "3.507");
    EXPECT_EQ(s.AreaFactor, 100);
    EXPECT_EQ(s.Label.front(), " Elliptical orbit ");
    // The comparison is exact, so the divisions stay chained; one division by 320000 could round
    // differently. 16 is the number of sectors, 20 the sweeping ticks of each and 200 the radius
    // lines of a tick.
    EXPECT_EQ(s.Orbit.h, s.TimeSpan / 16 / 20 / 200 / 5);
    EXPECT_NEAR(s.TimeSpan, 2 * Pi * std::pow(s.a, 1.5), 1e-9);
    EXPECT_FALSE(s.Landscape);
}

TEST(ArealawRun, KindsAroundTheParabola) {
    struct Case {
        double v2;
        Integer kind;
    };
    const Case cases[] = {{1.979, Ellipse},   {1.981, NearParabola}, {1.9989, NearParabola},
                          {1.999, Parabola},  {2.001, Parabola},     {2.0011, Hyperbola}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.v2);
        Scene t;
        // Both fields are set directly because SetVelocity squares its argument, and the square of
        // a rounded root could fall on the other side of a limit.
        t.M.InitialVelocity = std::sqrt(c.v2);
        t.M.VelocitySquared = c.v2;
        t.scene.Command_Restart_Click();
        EXPECT_EQ(t.scene.OrbitKind, c.kind);
        if (c.kind == Parabola) {
            EXPECT_EQ(t.M.VelocitySquared, 2);
            EXPECT_EQ(t.M.InitialVelocity, std::sqrt(2.0));
            EXPECT_EQ(t.windows.velocity, "1.4142");
        }
        // The nearly parabolic ellipse runs in two passes like the open orbits, although its curve
        // is closed.
        EXPECT_EQ(t.scene.FirstPass, c.kind != Ellipse);
    }
}

TEST(ArealawRun, ReadoutFactorFollowsTheArea) {
    struct Case {
        double v;
        Integer factor;
    };
    // The factor brings these areas to four digits: a * b is 2.86 at 1.2, 23.3 at 1.36 and 175 at
    // 1.4, which scale to about 2864, 2332 and 1750.
    for (const Case c : {Case{1.2, 1000}, Case{1.36, 100}, Case{1.4, 10}}) {
        SCOPED_TRACE(c.v);
        Scene t;
        t.Start(c.v);
        EXPECT_EQ(t.scene.AreaFactor, c.factor);
        EXPECT_NEAR(t.scene.TheoreticalArea, t.scene.a * t.scene.b * c.factor, 1e-9);
    }
}

TEST(ArealawRun, StartArrowAboveSixTenths) {
    for (const double v : {0.6, 0.61}) {
        SCOPED_TRACE(v);
        Scene t;
        t.scene.PredictedCurveOn = false;
        t.Start(v);
        int arrow = 0;
        for (const auto& o : t.picture.Of(Kind::Line))
            if (o.color == t.scene.TextColor) ++arrow;
        // The limit itself draws no arrow. Lines are counted by colour alone, so any other line in
        // TextColor would upset the count of three.
        EXPECT_EQ(arrow, v > 0.6 ? 3 : 0);
    }
}

TEST(ArealawRun, OpenOrbitsRunTwoPassesBackToThePericentre) {
    Scene t;
    t.Start(1.47);
    int ticks = 0;
    // This loop has no tick limit, unlike RunToEnd, so it ends only when the scene clears
    // FirstPass.
    while (t.scene.FirstPass) {
        t.scene.Timer1_Timer();
        ++ticks;
    }
    EXPECT_EQ(ticks, 16 * 21);
    // The sector count starts again for the second pass, which begins on the negative x side and
    // ends at the starting point (0, 1).
    EXPECT_EQ(t.scene.SectorsDone, 0);
    EXPECT_LT(t.scene.Orbit.x, 0);
    // Go during the second pass pauses.
    t.scene.Command_Go_Click();
    EXPECT_FALSE(t.scene.Running);
    EXPECT_EQ(t.windows.go, "&Go");
    t.scene.Command_Go_Click();
    t.RunToEnd();
    EXPECT_NEAR(t.scene.Orbit.x, 0, 1e-6);
    EXPECT_NEAR(t.scene.Orbit.y, 1, 1e-6);
    // Go after the end restarts.
    t.scene.Command_Go_Click();
    EXPECT_TRUE(t.scene.Running);
    EXPECT_TRUE(t.scene.FirstPass);
    // Exactly 0 here, where the finished run was only within 1e-6 of it, shows that the start
    // values were set afresh.
    EXPECT_EQ(t.scene.Orbit.x, 0);
}

TEST(ArealawRun, ReadoutRowStartsOverFromTheLeft) {
    Scene t;
    t.windows.formWidth = 5280;  // the narrowest window
    t.Start(1.47);
    t.RunToEnd();
    int areaLabels = 0, theory = 0;
    for (const auto& o : t.strip.Of(Kind::Print)) {
        if (o.text == "Area:") {
            ++areaLabels;
            EXPECT_EQ(o.x1, 60);  // 120 twips
            EXPECT_EQ(o.y1, 470);
        }
        if (o.text.rfind("Area (theor)", 0) == 0) ++theory;
        // Doubling turns strip pixels into twips: no text may start within the last 100 twips of
        // the 5280 wide window.
        EXPECT_LE(o.x1 * 2, 5280 - 100);
    }
    EXPECT_GT(areaLabels, 2);
    EXPECT_EQ(theory, 1);
    EXPECT_EQ(t.scene.ReadoutY, 940);
}

TEST(ArealawRun, LandscapeStartsLeftOfTheSunMovingUp) {
    Scene t(800, 500);
    t.Start(1.25);
    const ArealawScene& s = t.scene;
    EXPECT_TRUE(s.Landscape);
    // Landscape puts the pericentre at (-1, 0) instead of (0, 1). The ellipse's centre then lies a
    // - 1 = 1.29 units right of the sun.
    EXPECT_EQ(s.Orbit.x, -1);
    EXPECT_EQ(s.Orbit.vy, 1.25);
    Integer px, py;
    s.BodyPixel(px, py);
    EXPECT_LT(px, s.X0);
    EXPECT_EQ(py, s.Y0);
    // The ellipse is centred in the picture.
    EXPECT_NEAR(s.X0 + (s.a - 1) * s.OrbitScale, 400, 1);
    // The nearly parabolic ellipse never turns.
    Scene n(800, 500);
    n.Start(1.41);
    EXPECT_FALSE(n.scene.Landscape);
    EXPECT_EQ(n.scene.Orbit.x, 0);
}

TEST(ArealawRun, FarEllipseKeepsTheSunNineUnitsAboveTheCentre) {
    Scene t;
    t.Start(1.4);  // a = 25
    const ArealawScene& s = t.scene;
    // Ten units fill 0.45 of the height, 355 pixels. The scale is 35.5, Y0 becomes 75, and the
    // planet starts one unit higher, about 39 pixels below the top edge.
    EXPECT_NEAR(s.OrbitScale, 0.45 * 789 / 10, 1e-3);
    EXPECT_EQ(s.Y0, tk::CInt(789 / 2.0 - 9 * s.OrbitScale));
}

TEST(ArealawInputs, VelocityBoxRules) {
    using Side = orv::BoundedRow::Side;
    const orv::BoundedRow& row = VelocityRow();
    EXPECT_EQ(row.Judge(1.6), Side::Inside);
    EXPECT_EQ(row.Judge(0.35), Side::Inside);
    EXPECT_EQ(row.Judge(1.61), Side::High);
    // A value beyond a limit is replaced by that limit, in the box as text and on the bar as
    // thousandths; both limits themselves are admissible.
    EXPECT_EQ(row.TextAfter(row.high, 0, 1).value_or(""), "1.6");
    EXPECT_EQ(row.BarFor(1.61), 1600);
    EXPECT_EQ(row.Judge(0.3), Side::Low);
    EXPECT_EQ(row.TextAfter(row.low, 0, 1).value_or(""), "0.35");
    EXPECT_EQ(row.BarText(0, 1280, 1), "1.28");
    EXPECT_EQ(row.Shown(row.checkFormat, 0, 1.23456, 1), "1.2346");
    EXPECT_EQ(std::string(orv::BoundedRow::Message(row.high, 0)),
              "Admissible values of the initial velocity are between 0.35 and 1.6 (in units of "
              "the circular velocity).");

    AREALAW_GLB M;
    // A refused velocity leaves the module's starting value of 1.36 untouched.
    EXPECT_FALSE(M.SetVelocity(0));
    EXPECT_FALSE(M.SetVelocity(-1));
    EXPECT_EQ(M.InitialVelocity, 1.36);
    EXPECT_TRUE(M.SetVelocity(1.2346));
    EXPECT_EQ(M.VelocitySquared, 1.2346 * 1.2346);
}

TEST(ArealawInputs, ExamplesAndCommandLine) {
    const auto& ex = ExampleOrbits();
    EXPECT_EQ(std::string(ex[0].caption), "&Elliptical Orbit");
    EXPECT_EQ(tk::Format(ex[1].velocity, "0.0###"), "1.4142");
    EXPECT_EQ(tk::Format(ex[2].velocity, "0.0###"), "1.47");
    struct Case {
        const char* arg;
        std::optional<int> example;
    };
    // Only a leading 1 or 2 selects an example: trailing letters are ignored, but a fraction such
    // as 1.5 is not cut down to 1.
    for (const Case c : {Case{"1", 1}, Case{"2", 2}, Case{"1.5", std::nullopt},
                         Case{"", std::nullopt}, Case{"0", std::nullopt}, Case{"3", std::nullopt},
                         Case{"2x", 2}}) {
        SCOPED_TRACE(c.arg);
        EXPECT_EQ(CommandLineExample(c.arg), c.example);
    }
}

}  // namespace
}  // namespace arealaw
