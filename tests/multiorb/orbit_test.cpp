// DrawConicOrbit and the star symbol on a recording canvas: the circle of a
// circular start, the planet's own point, the pictures' limits, the axis and
// the empty focus, the degenerate starts, and the order of the star's pieces.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "multiorb/OrbitCurves.h"
#include "shared/physics/Kepler.h"
#include "tests/support/recording_canvas.h"

namespace multiorb {
namespace {

using testsupport::RecordingCanvas;
using Kind = RecordingCanvas::Kind;

// Runs the drawing functions against a canvas that stores each operation, then checks coordinates,
// colours, pen modes and order instead of pixels. The conic tests go through Draw, which places
// the star at pixel (200, 210) with 100 pixels per AU and hands back both the result flags and the
// recorded operations. A full ellipse is recorded as the planet's point, 500 chords, the axis and
// the focus circle, so the tests address operations by index. The star tests call DrawStarSymbol
// directly and rely on its ten pieces in the same way.
constexpr double kX0 = 200, kY0 = 210, kScale = 100;
// Point, curve and background colours differ, so a recorded colour shows which one was used.
constexpr ConicColors kColors{0xFFFFFF, 0x808080, 0x000000};

// The canvas is returned with the result because a start can leave a point on it while the orbit
// counts as not drawn.
struct Drawn {
    RecordingCanvas canvas;
    ConicResult result;
};

// Takes the start in AU, relative to the star with y upward; pixel y grows downward, so expected
// positions use kY0 - y * scale. Leaving out pixel means the picture cannot be read back.
Drawn Draw(float x, float y, double vx, double vy, const ConicLimits& limits = kHelioConic,
           double scale = kScale, std::function<Color(int, int)> pixel = {}) {
    Drawn d;
    // Set to values the drawing code would not choose itself, so the tests can see whether the
    // caller's pen mode and fill colour were replaced or kept.
    d.canvas.DrawMode = tk::DrawMode::Xor;
    d.canvas.FillColor = 0xABCDEF;
    ConicPicture pic{d.canvas, kX0, kY0, scale, 400, 400, std::move(pixel)};
    d.result = DrawConicOrbit(pic, limits, kColors, x, y, vx, vy);
    return d;
}

TEST(MultiorbConic, CircularStartDrawsACircleThroughThePlanet) {
    struct Case {
        const char* name;
        float x, y;
        double sense;  // +1 counter-clockwise
    } cases[] = {{"top", 0, 1.5f, -1},    {"on +x", 1.5f, 0, 1},  {"on -x", -1.2f, 0, -1},
                 {"below", 0.3f, -2, 1}, {"slanted", 0.8f, 0.6f, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The gravitational parameter is 1, so the circular speed is 1 / sqrt(r); at r = 1.5 that
        // is 0.816.
        const double r = std::hypot(double(c.x), double(c.y)), v = 1 / std::sqrt(r);
        // Perpendicular to the radius, in the case's sense.
        const double vx = -c.sense * c.y / r * v, vy = c.sense * c.x / r * v;
        // For the top case, sense -1 at (0, 1.5) gives vx = +0.816 and vy = 0, which is clockwise.
        const Drawn d = Draw(c.x, c.y, vx, vy);
        ASSERT_TRUE(d.result.drawn);
        EXPECT_LT(d.result.eccentricity, 1e-12);
        EXPECT_FALSE(d.result.axis);
        // A circle's two foci coincide, so no focus mark may appear.
        EXPECT_EQ(d.canvas.Count(Kind::Circle), 0);
        ASSERT_EQ(d.canvas.Count(Kind::PSet), 1);
        ASSERT_EQ(d.canvas.Count(Kind::Line), 500);
        const auto& first = d.canvas.ops[0];
        EXPECT_NEAR(first.x1, kX0 + c.x * kScale, 1e-9);  // not turned by 180 degrees
        EXPECT_NEAR(first.y1, kY0 - c.y * kScale, 1e-9);
        EXPECT_EQ(first.color, kColors.point);
        for (const auto& op : d.canvas.ops) {
            EXPECT_NEAR(std::hypot(op.x2 - kX0, op.y2 - kY0), r * kScale, 1e-6);
            // The canvas started in Xor, so this limit set must switch to Copy itself.
            EXPECT_EQ(op.mode, tk::DrawMode::Copy);
        }
        EXPECT_EQ(d.canvas.ops[1].color, kColors.curve);
        // The first chord leaves in the planet's direction of motion.
        const auto& chord = d.canvas.ops[1];
        // The dot product of the chord and the velocity; the y term is subtracted because pixel y
        // points down.
        EXPECT_GT((chord.x2 - first.x1) * vx - (chord.y2 - first.y1) * vy, 0);
    }
}

// Which starts each picture draws. A start at 1 AU perpendicular to the
// radius with v^2 r = k has a = 1 / (2 - k) and e = |k - 1|.
TEST(MultiorbConic, LimitsOfThePictures) {
    // k is v^2 r. For 1.96, a = 1 / 0.04 = 25 and e = 0.96; for 0.03, e = 0.97 with a just above
    // 0.5, so the two groups test size and shape separately.
    struct Case {
        const char* name;
        double k;
        const ConicLimits* limits;
        double scale;
        bool drawn;
    } cases[] = {
        {"a 25 in Form_Helio", 1.96, &kHelioConic, kScale, true},
        {"a 25 in Form_HelCen", 1.96, &kHelCenConic, kScale, false},
        {"a 25 in Form_HelGeo", 1.96, &kHelGeoConic, kScale, false},
        {"unbound", 2, &kHelioConic, kScale, false},
        {"e 0.9995 in a view", 0.0005, &kHelioConic, kScale, false},
        {"e 0.97 in a view", 0.03, &kHelioConic, kScale, true},
        {"e 0.97 in the preview", 0.03, &kPreviewConic, kScale, false},
        {"e 0.9 in the preview", 0.1, &kPreviewConic, kScale, true},
        {"Form_Center at 1000 px/AU", 0.5, &kCenterConic, 1000, true},
        {"Form_Center above 1000 px/AU", 0.5, &kCenterConic, 1000.5, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starting at (0, 1) with speed sqrt(k) along +x makes r = 1, so v^2 r is k itself.
        const Drawn d = Draw(0, 1, std::sqrt(c.k), 0, *c.limits, c.scale);
        EXPECT_EQ(d.result.drawn, c.drawn);
        // A start rejected by a limit leaves nothing at all, not even the planet's point.
        EXPECT_EQ(d.canvas.ops.empty(), !c.drawn);
    }
    EXPECT_TRUE(Draw(0, 1, 0, 0).canvas.ops.empty());  // at rest
}

TEST(MultiorbConic, RadialStartDrawsOnlyThePlanetsPoint) {
    // Position and velocity are parallel (0.5 * 0.1 - 0.25 * 0.2 = 0) and the speed is below
    // escape, so there is no ellipse to draw but the start is bound.
    const Drawn d = Draw(0.5f, 0.25f, 0.2, 0.1);
    EXPECT_TRUE(d.result.point);
    EXPECT_FALSE(d.result.drawn);
    ASSERT_EQ(d.canvas.ops.size(), 1u);
    EXPECT_EQ(d.canvas.ops[0].kind, Kind::PSet);
    EXPECT_NEAR(d.canvas.ops[0].x1, kX0 + 0.5 * kScale, 1e-9);
    EXPECT_NEAR(d.canvas.ops[0].y1, kY0 - 0.25 * kScale, 1e-9);
    // Here v^2 r = 2.25 exceeds 2, so the point is dropped as well.
    EXPECT_TRUE(Draw(0, 1, 0, 1.5).canvas.ops.empty());  // radial and unbound
}

// From the apocentre (0, 1) with k = 0.5: e = 0.5, a = 2/3, the pericentre
// below the star, the empty focus 2/3 AU above it.
TEST(MultiorbConic, AxisAndEmptyFocus) {
    const Color axisColour = 0x808000;
    // fill is the colour expected inside the focus circle: background over an axis pixel, the
    // pixel's own colour elsewhere, and the canvas's previous fill colour when nothing can be
    // read.
    struct Case {
        const char* name;
        std::function<Color(int, int)> pixel;
        Color fill;
    } cases[] = {
        {"on an axis pixel", [&](int, int) { return axisColour; }, kColors.background},
        {"on a star", [](int, int) { return Color(0x123456); }, 0x123456},
        {"on paper", {}, 0xABCDEF},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int asked = 0;
        // Wraps the case's reader to count the calls and check the position asked for; an empty
        // reader stays empty so that the branch without reading is taken.
        auto pixel = c.pixel ? std::function<Color(int, int)>([&](int x, int y) {
            ++asked;
            EXPECT_EQ(x, 200);
            // 210 - 66.67 = 143.33, rounded to pixel 143.
            EXPECT_EQ(y, tk::CInt(kY0 - 2.0 / 3 * kScale));
            return c.pixel(x, y);
        })
                             : std::function<Color(int, int)>();
        const Drawn d = Draw(0, 1, std::sqrt(0.5), 0, kHelioConic, kScale, pixel);
        ASSERT_TRUE(d.result.axis);
        EXPECT_NEAR(d.result.eccentricity, 0.5, 1e-15);
        EXPECT_EQ(asked, c.pixel ? 1 : 0);
        // One point, 500 chords, the axis and the focus circle.
        ASSERT_EQ(d.canvas.ops.size(), 503u);
        const auto& axis = d.canvas.ops[501];
        EXPECT_EQ(axis.kind, Kind::Line);
        EXPECT_NEAR(axis.x1, kX0, 1e-9);
        // The line runs from the planet's start at 1 AU above the star, pixel y 110, to a(1 - e) =
        // 1/3 AU below it, about 243.3.
        EXPECT_NEAR(axis.y1, kY0 - 1 * kScale, 1e-9);          // apocentre
        EXPECT_NEAR(axis.y2, kY0 + 1.0 / 3 * kScale, 1e-9);    // pericentre
        const auto& focus = d.canvas.ops[502];
        EXPECT_EQ(focus.kind, Kind::Circle);
        EXPECT_EQ(focus.r, 3);
        EXPECT_NEAR(focus.y1, kY0 - 2.0 / 3 * kScale, 1e-9);
        EXPECT_EQ(focus.fill, tk::FillStyle::Solid);
        EXPECT_EQ(focus.fillColor, c.fill);
        EXPECT_EQ(focus.color, kColors.curve);
        EXPECT_EQ(focus.mode, tk::DrawMode::Copy);
    }
    // A focus outside the picture is not read; a nearly round orbit has none.
    int asked = 0;
    // k = 0.4 gives a = 3 / 1.6 = 1.875 and e = 0.6, so the empty focus lies 2.25 AU above the
    // star, at pixel y = 210 - 225 = -15.
    Draw(0, 3, std::sqrt(0.4 / 3), 0, kHelioConic, kScale, [&](int, int) {
        ++asked;
        return Color(0);
    });
    EXPECT_EQ(asked, 0);
    // e = 0.008 is small but far above rounding error, so the axis is left out by a threshold and
    // not by an exact test for a circle.
    const Drawn round = Draw(0, 1, std::sqrt(1.008), 0);
    EXPECT_TRUE(round.result.drawn);
    EXPECT_FALSE(round.result.axis);
    EXPECT_EQ(round.canvas.Count(Kind::Circle), 0);
}

// A start whose pericentre angle has a zero denominator (h^2 = 1/k exactly)
// still draws the orbit through the planet.
TEST(MultiorbConic, ZeroDenominatorStillPassesThroughThePlanet) {
    // h^2 is about 1.1887, equal to r, so the planet stands 90 degrees from the pericentre, where
    // a tangent formula divides by zero. The digits matter: rounding them would lose the exact
    // zero.
    const float x = 0, y = 1.1886975765228271f;
    const double vx = -0.9172005602979638, vy = 0.484371832051526;
    orv::OrbitElements el;
    ASSERT_TRUE(orv::EllipseElements(x, y, vx, vy, el));
    // Confirms that this start really reaches the zero denominator; otherwise the test would pass
    // without covering it.
    ASSERT_EQ(el.k, 0);
    const Drawn d = Draw(x, y, vx, vy);
    ASSERT_TRUE(d.result.drawn);
    EXPECT_NEAR(d.canvas.ops[0].x1, kX0 + x * kScale, 1e-6);
    EXPECT_NEAR(d.canvas.ops[0].y1, kY0 - y * kScale, 1e-6);
    // The first point alone would not reveal a NaN or infinity in the later chords.
    for (const auto& op : d.canvas.ops) EXPECT_TRUE(std::isfinite(op.x2) && std::isfinite(op.y2));
}

TEST(MultiorbConic, PenModeOfTheCopies) {
    // Form_CenGeo's centre-of-mass picture and the preview keep the caller's pen.
    for (const ConicLimits* limits : {&kCenGeoConic, &kPreviewConic}) {
        const Drawn d = Draw(0, 1.5f, 1 / std::sqrt(1.5), 0, *limits);
        // Operation 1 is the first chord; it still has the Xor mode that Draw set.
        EXPECT_EQ(d.canvas.ops[1].mode, tk::DrawMode::Xor);
    }
    // The second argument picks a picture within the window. Null means that no conic belongs
    // there, so callers must check before dereferencing.
    EXPECT_EQ(ConicLimitsOf(FrameWindow::Geo, 0), nullptr);
    EXPECT_EQ(ConicLimitsOf(FrameWindow::HelGeo, 1), nullptr);
    EXPECT_EQ(ConicLimitsOf(FrameWindow::CenGeo, 1), nullptr);
    // Compares addresses: the function returns the shared constant, not a copy.
    EXPECT_EQ(ConicLimitsOf(FrameWindow::HelCen, 1), &kHelCenConic);
    EXPECT_EQ(ConicLimitsOf(FrameWindow::CenGeo, 0), &kCenGeoConic);
}

// In order: disc radius, ring radius, reach of the axis rays, then outer and inner offsets of the
// diagonal rays. The five differ, so a swapped field shows up in the coordinates.
const StarSymbolSizes kStar{10, 11, 22, 15, 6};

TEST(MultiorbStarSymbol, FixedStar) {
    RecordingCanvas c;
    c.DrawMode = tk::DrawMode::Xor;
    // This overload takes the pen colour before the fill colour; the moving star's overload takes
    // them the other way round.
    DrawStarSymbol(c, Integer(100), Integer(120), kStar, 0xFFFFFF, 0x0080FF);
    // The ring, four axis rays, four diagonal rays and the disc.
    ASSERT_EQ(c.ops.size(), 10u);
    EXPECT_EQ(c.ops[0].kind, Kind::Circle);
    EXPECT_EQ(c.ops[0].r, 11);
    EXPECT_EQ(c.ops[0].fill, tk::FillStyle::Transparent);
    // Axis rays from reach in to the disc, diagonal rays from outer to inner.
    EXPECT_EQ(c.ops[1].x1, 78);
    EXPECT_EQ(c.ops[1].x2, 90);
    EXPECT_EQ(c.ops[1].y1, 120);
    EXPECT_EQ(c.ops[2].y1, 98);
    EXPECT_EQ(c.ops[2].y2, 110);
    // Diagonal offsets apply to x and y alike: 100 - 15 and 120 - 15 outside, 100 - 6 and 120 - 6
    // inside.
    EXPECT_EQ(c.ops[5].x1, 85);
    EXPECT_EQ(c.ops[5].y1, 105);
    EXPECT_EQ(c.ops[5].x2, 94);
    EXPECT_EQ(c.ops[5].y2, 114);
    EXPECT_EQ(c.ops[9].kind, Kind::Circle);
    EXPECT_EQ(c.ops[9].r, 10);
    EXPECT_EQ(c.ops[9].fill, tk::FillStyle::Solid);
    EXPECT_EQ(c.ops[9].fillColor, 0x0080FFu);
    for (const auto& op : c.ops) {
        EXPECT_EQ(op.color, 0xFFFFFFu);
        // A fixed star is copied even though the caller's pen was in Xor.
        EXPECT_EQ(op.mode, tk::DrawMode::Copy);
    }
}

TEST(MultiorbStarSymbol, MovingStarIsOneShapeInEitherOrder) {
    for (StarOrder order : {StarOrder::RingFirst, StarOrder::DiscFirst}) {
        SCOPED_TRACE(int(order));
        RecordingCanvas c;
        c.DrawMode = tk::DrawMode::Xor;
        DrawStarSymbol(c, 50.5f, 60.25f, kStar, tk::FillStyle::Transparent, 0x00FF00, 0xFFFFFF,
                       order);
        ASSERT_EQ(c.ops.size(), 10u);
        EXPECT_EQ(c.OpenGroups(), 0);
        for (const auto& op : c.ops) {
            // The ten pieces share one group so that overlaps do not cancel each other in Xor; the
            // group must also be closed again, as checked above.
            EXPECT_EQ(op.group, 1);
            EXPECT_EQ(op.mode, tk::DrawMode::Xor);
        }
        // The order swaps the first and last operations, while the eight rays stay in between.
        const auto& disc = order == StarOrder::RingFirst ? c.ops[9] : c.ops[0];
        const auto& ring = order == StarOrder::RingFirst ? c.ops[0] : c.ops[9];
        EXPECT_EQ(disc.r, 10);
        EXPECT_EQ(disc.fillColor, 0x00FF00u);
        // Form_HelGeo's order fills the disc whatever style is asked.
        EXPECT_EQ(disc.fill, order == StarOrder::RingFirst ? tk::FillStyle::Transparent
                                                           : tk::FillStyle::Solid);
        EXPECT_EQ(ring.r, 11);
        EXPECT_EQ(ring.fill, tk::FillStyle::Transparent);
        // The moving star keeps fractional positions: the left ray starts at 28.5, not at a whole
        // pixel.
        EXPECT_FLOAT_EQ(float(c.ops[1].x1), 50.5f - 22);  // the first ray
    }
}

}  // namespace
}  // namespace multiorb
