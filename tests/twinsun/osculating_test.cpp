// The osculating orbit: its geometry (through the planet, about the star as
// a focus, in the sense of motion), the cases that have no ellipse, the
// panels' limits and the axis threshold.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "twinsun/OsculatingOrbit.h"

namespace twinsun {
namespace {

// A canvas that records what is drawn on it, in the caller's coordinates.
class RecordingCanvas : public tk::Canvas {
public:
    struct Op {
        enum Kind { Point, Line, Circle } kind;
        double x1, y1, x2, y2, r;
        Color color;
        tk::FillStyle fill;
        Color fillColor;
        tk::DrawMode mode;
    };
    std::vector<Op> ops;

    Color BackColor() const override { return 0; }
    void SetBackColor(Color) override {}
    tk::FontSpec Font() const override { return {}; }
    void SetFont(const tk::FontSpec&) override {}
    double ScaleWidth() const override { return 400; }
    double ScaleHeight() const override { return 400; }
    void Cls() override {}
    void PSet(double x, double y, Color c) override {
        ops.push_back({Op::Point, x, y, x, y, 0, c, FillStyle, FillColor, DrawMode});
        CurrentX = x;
        CurrentY = y;
    }
    void Line(double x1, double y1, double x2, double y2, Color c, tk::BoxMode) override {
        ops.push_back({Op::Line, x1, y1, x2, y2, 0, c, FillStyle, FillColor, DrawMode});
        CurrentX = x2;
        CurrentY = y2;
    }
    void Circle(double x, double y, double r, Color c, double, double, double) override {
        ops.push_back({Op::Circle, x, y, x, y, r, c, FillStyle, FillColor, DrawMode});
    }
    void Print(const std::string&, bool) override {}
    double TextWidth(const std::string&) const override { return 0; }
    double TextHeight(const std::string&) const override { return 0; }
    void BeginGroup() override {}
    void EndGroup() override {}

    // The ellipse's chords (lines from the current point) and the axis.
    std::vector<Op> Chords() const {
        std::vector<Op> out;
        for (std::size_t i = 1; i < ops.size(); ++i)
            if (ops[i].kind == Op::Line && out.size() < 500) out.push_back(ops[i]);
        return out;
    }
    int Count(Op::Kind k) const {
        int n = 0;
        for (const Op& o : ops) n += o.kind == k;
        return n;
    }
};

constexpr double kX0 = 200, kY0 = 210, kScale = 100;
const OrbitColors kColors{0xFFFFFF, 0x808080, 0x000000, 6};

struct Drawn {
    RecordingCanvas canvas;
    OsculatingResult result;
};

Drawn Draw(double x, double y, double vx, double vy, bool portrait = true,
           const OsculatingLimits& limits = kPanelOrbitLimits) {
    Drawn d;
    d.canvas.DrawMode = tk::DrawMode::Xor;  // the drawing sets its own pen
    const OrbitPanel panel{d.canvas, kX0, kY0, kScale, portrait};
    d.result = DrawOsculatingOrbit(panel, limits, kColors, x, y, vx, vy);
    return d;
}

// The pixel of a model point relative to the star, as the panels map it.
void Map(double x, double y, bool portrait, double& X, double& Y) {
    if (portrait) {
        X = kX0 + x * kScale;
        Y = kY0 - y * kScale;
    } else {
        X = kX0 - y * kScale;
        Y = kY0 - x * kScale;
    }
}

TEST(OsculatingOrbit, CircularStartIsACircleThroughThePlanetWithoutAxis) {
    for (bool portrait : {true, false}) {
        SCOPED_TRACE(portrait ? "portrait" : "landscape");
        // Planet at distance 0.3 with the circular speed, perpendicular.
        const double r = 0.3, v = 1 / std::sqrt(r);
        const Drawn d = Draw(r, 0, 0, v, portrait);
        ASSERT_TRUE(d.result.drawn);
        EXPECT_FALSE(d.result.axis);
        EXPECT_NEAR(d.result.eccentricity, 0, 1e-12);
        EXPECT_EQ(d.canvas.Count(RecordingCanvas::Op::Circle), 0);  // no empty focus

        // Starts at the planet, in the XOR pen's colour, with the copy pen.
        const auto& first = d.canvas.ops.front();
        double px, py;
        Map(r, 0, portrait, px, py);
        EXPECT_EQ(first.kind, RecordingCanvas::Op::Point);
        EXPECT_EQ(first.color, kColors.startPoint);
        EXPECT_NEAR(first.x1, px, 1e-9);
        EXPECT_NEAR(first.y1, py, 1e-9);

        const auto chords = d.canvas.Chords();
        ASSERT_EQ(chords.size(), 500u);
        for (const auto& c : chords) {
            EXPECT_EQ(c.color, kColors.curve);
            EXPECT_EQ(c.mode, tk::DrawMode::Copy);
            EXPECT_NEAR(std::hypot(c.x2 - kX0, c.y2 - kY0), r * kScale, 1e-9);
        }
        // Closes on the planet.
        EXPECT_NEAR(chords.back().x2, px, 1e-9);
        EXPECT_NEAR(chords.back().y2, py, 1e-9);
        // The first chord goes the way the planet moves (+y: up on screen
        // in portrait, left in landscape).
        double mx, my;
        Map(r, 0.01, portrait, mx, my);
        EXPECT_LT(std::hypot(chords.front().x2 - mx, chords.front().y2 - my),
                  std::hypot(chords.front().x2 - (2 * px - mx), chords.front().y2 - (2 * py - my)));
    }
    // Exactly 0 also where v² r misses 1 in its last bit (r = 0.5, 2, 0.1).
    for (double r : {0.5, 2.0, 0.1}) {
        const Drawn d = Draw(0, r, -1 / std::sqrt(r), 0, true, kHelioOrbitLimits);
        ASSERT_TRUE(d.result.drawn) << r;
        EXPECT_EQ(d.result.eccentricity, 0.0) << r;
    }
}

// Every point of an eccentric orbit: the star and the empty focus are its
// foci (sum of distances 2A), it passes through the planet, and the axis
// joins apocentre and pericentre through the star.
TEST(OsculatingOrbit, EccentricOrbitHasTheStarAndTheEmptyFocusAsFoci) {
    struct Case { double x, y, vx, vy; bool portrait; };
    const Case cases[] = {
        {0.4, 0.1, -0.3, 1.5, true},    // counter-clockwise
        {0.4, 0.1, 0.3, -1.5, true},    // clockwise
        {-0.2, -0.5, 1.2, 0.4, false},  // landscape
        {0.5, 0.0, 0.2, 1.1, true},     // on the x axis (y = 0)
        {0.0, -0.6, -0.9, 0.3, true},   // on the y axis
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(::testing::Message() << k.x << "," << k.y << "," << k.vx << "," << k.vy);
        const Drawn d = Draw(k.x, k.y, k.vx, k.vy, k.portrait);
        ASSERT_TRUE(d.result.drawn);
        ASSERT_TRUE(d.result.axis);
        const auto& ops = d.canvas.ops;
        ASSERT_EQ(d.canvas.Count(RecordingCanvas::Op::Circle), 1);
        const auto& focus = ops.back();
        ASSERT_EQ(focus.kind, RecordingCanvas::Op::Circle);
        EXPECT_EQ(focus.r, 3);  // half the planet's radius
        EXPECT_EQ(focus.fill, tk::FillStyle::Solid);
        EXPECT_EQ(focus.fillColor, kColors.focusFill);
        const double twoA = 2 * d.result.semiMajor * kScale;
        auto foci = [&](double X, double Y) {
            return std::hypot(X - kX0, Y - kY0) + std::hypot(X - focus.x1, Y - focus.y1);
        };
        double px, py;
        Map(k.x, k.y, k.portrait, px, py);
        EXPECT_NEAR(ops.front().x1, px, 1e-9);
        EXPECT_NEAR(ops.front().y1, py, 1e-9);
        for (const auto& c : d.canvas.Chords()) EXPECT_NEAR(foci(c.x2, c.y2), twoA, 1e-7);

        // The axis: both ends on the ellipse, the star on the segment.
        const auto& axis = ops[ops.size() - 2];
        ASSERT_EQ(axis.kind, RecordingCanvas::Op::Line);
        EXPECT_NEAR(foci(axis.x1, axis.y1), twoA, 1e-7);
        EXPECT_NEAR(foci(axis.x2, axis.y2), twoA, 1e-7);
        EXPECT_NEAR(std::hypot(axis.x2 - axis.x1, axis.y2 - axis.y1), twoA, 1e-7);
        const double cross = (axis.x2 - axis.x1) * (kY0 - axis.y1) - (axis.y2 - axis.y1) * (kX0 - axis.x1);
        EXPECT_NEAR(cross / twoA, 0, 1e-7);

        // The sense: the first chord leaves the planet along its velocity.
        double ax, ay;
        Map(k.x + 0.001 * k.vx, k.y + 0.001 * k.vy, k.portrait, ax, ay);
        const auto c0 = d.canvas.Chords().front();  // a copy: Chords() is a temporary
        EXPECT_GT((c0.x2 - px) * (ax - px) + (c0.y2 - py) * (ay - py), 0);
    }
}

// Nothing at all is drawn where there is no ellipse or a panel's limit is
// passed, and the pen is left as copy with a solid fill.
TEST(OsculatingOrbit, DrawsNothingWithoutAnEllipseOrBeyondThePanelsLimits) {
    const double nan = std::nan("");
    struct Case { const char* name; double x, y, vx, vy; OsculatingLimits limits; };
    const Case cases[] = {
        {"escape speed exactly (v2 r = 2)", 0.5, 0, 0, 2, kHelioOrbitLimits},
        {"above escape speed", 0.3, 0.2, 2, 2, kHelioOrbitLimits},
        {"at rest", 0.3, 0.2, 0, 0, kHelioOrbitLimits},
        {"radial, outwards", 0.3, 0, 1, 0, kHelioOrbitLimits},
        {"radial, inwards", 0.3, 0.4, -0.6, -0.8, kHelioOrbitLimits},
        {"at the star", 0, 0, 0, 1, kHelioOrbitLimits},
        {"beyond the largest distance", 2.6, 0, 0, 1 / std::sqrt(2.6), kPanelOrbitLimits},
        {"semi-major axis above 10", 1, 0, 0, std::sqrt(1.95), kPanelOrbitLimits},
        {"eccentricity above 0.9", 1, 0, 0, std::sqrt(0.05), kPanelOrbitLimits},
        {"not a number", nan, 0.3, 0, 1, kHelioOrbitLimits},
        {"infinite speed", 0.3, 0, 0, INFINITY, kHelioOrbitLimits},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        const Drawn d = Draw(k.x, k.y, k.vx, k.vy, true, k.limits);
        EXPECT_FALSE(d.result.drawn);
        EXPECT_TRUE(d.canvas.ops.empty());
        EXPECT_EQ(d.canvas.DrawMode, tk::DrawMode::Copy);
        EXPECT_EQ(d.canvas.FillStyle, tk::FillStyle::Solid);
    }
    // The heavier star's own view draws up to 40 and 0.98 and has no distance limit.
    EXPECT_TRUE(Draw(1, 0, 0, std::sqrt(1.95), true, kHelioOrbitLimits).result.drawn);
    EXPECT_TRUE(Draw(3, 0, 0, 1 / std::sqrt(3.0), true, kHelioOrbitLimits).result.drawn);
}

TEST(OsculatingOrbit, AxisThresholdAndFocusFillFollowThePanel) {
    // Eccentricity 0.05: an axis in the panels from 0.01, none in Form_Helio.
    const double r = 0.5, v = std::sqrt(1.05 / r);  // apocentre/pericentre start: e = 0.05
    const Drawn helio = Draw(r, 0, 0, v, true, kHelioOrbitLimits);
    const Drawn panel = Draw(r, 0, 0, v, true, kPanelOrbitLimits);
    ASSERT_TRUE(helio.result.drawn);
    EXPECT_NEAR(helio.result.eccentricity, 0.05, 1e-12);
    EXPECT_FALSE(helio.result.axis);
    EXPECT_TRUE(panel.result.axis);

    // Form_HelGeo's lighter-star panel leaves the focus unfilled.
    const Drawn unfilled = Draw(r, 0, 0, v, true, kHelGeoLighterOrbitLimits);
    ASSERT_TRUE(unfilled.result.axis);
    EXPECT_EQ(unfilled.canvas.ops.back().fill, tk::FillStyle::Transparent);
    EXPECT_EQ(unfilled.canvas.FillStyle, tk::FillStyle::Solid);

    // The focus circle is half the planet's radius, at most 4.
    for (auto [sat, f] : {std::pair{5, 2}, {7, 4}, {12, 4}, {3, 2}}) {
        RecordingCanvas c;
        OrbitColors colors = kColors;
        colors.satRadiusPx = Integer(sat);
        DrawOsculatingOrbit({c, kX0, kY0, kScale, true}, kPanelOrbitLimits, colors, r, 0, 0, v);
        EXPECT_EQ(c.ops.back().r, f) << sat;
    }
}

// The eccentricity and semi-major axis are the written formulas to the last
// bit: (1 - (g - 1)^2) times m^2, not (1 - (g - 1)^2) m, times m.
TEST(OsculatingOrbit, EccentricityIsTheWrittenFormulaToTheLastBit) {
    std::mt19937 gen(11);
    std::uniform_real_distribution<double> u(-1.5, 1.5);
    const OsculatingLimits wide{kNoLimit, 1e9, 0.999999, 0.0, true};
    int drawn = 0;
    for (int i = 0; i < 400; ++i) {
        const double x = u(gen), y = u(gen), vx = u(gen), vy = u(gen);
        const Drawn d = Draw(x, y, vx, vy, true, wide);
        if (!d.result.drawn) continue;
        ++drawn;
        const double sigma = x * vy - y * vx > 0 ? 1.0 : -1.0;
        const double r = std::sqrt(x * x + y * y), v = std::sqrt(vx * vx + vy * vy);
        const double g = v * v * r;
        const double m = sigma * (x * vx + y * vy) / (r * v);
        double e = std::sqrt((g - 1) * (g - 1) + (1 - (g - 1) * (g - 1)) * (m * m));
        if (m == 0 && v == 1 / std::sqrt(r)) e = 0;
        EXPECT_EQ(d.result.eccentricity, e) << x << " " << y << " " << vx << " " << vy;
        EXPECT_EQ(d.result.semiMajor, r / (2 - g));
    }
    EXPECT_GT(drawn, 100);
}

// Nearly radial starts and random ones never hand a value that is not a
// number to the canvas (the square roots and divisions are guarded).
TEST(OsculatingOrbit, NeverDrawsNonFiniteCoordinates) {
    std::mt19937 gen(7);
    std::uniform_real_distribution<double> u(-1.5, 1.5);
    const OsculatingLimits wide{kNoLimit, 1e9, 0.999999, 0.0, true};
    int drawn = 0;
    for (int i = 0; i < 3000; ++i) {
        double x = u(gen), y = u(gen), vx = u(gen), vy = u(gen);
        if (i % 3 == 0) {  // almost along the radius
            const double k = u(gen) * 2;
            vx = k * x + 1e-15 * y;
            vy = k * y - 1e-15 * x;
        }
        const Drawn d = Draw(x, y, vx, vy, i % 2 == 0, wide);
        drawn += d.result.drawn;
        for (const auto& o : d.canvas.ops) {
            ASSERT_TRUE(std::isfinite(o.x1) && std::isfinite(o.y1) && std::isfinite(o.x2) &&
                        std::isfinite(o.y2))
                << x << " " << y << " " << vx << " " << vy;
        }
    }
    EXPECT_GT(drawn, 500);
}

}  // namespace
}  // namespace twinsun
