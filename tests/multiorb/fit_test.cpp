// FitViewScale: the apocentre rule, the extents of the nine pictures, scale,
// zoom and origin, the disc radii with their limits, the second picture's
// radii, the star symbol's sizes, the clip bounds and the exports.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <vector>

#include "multiorb/ViewFit.h"

namespace multiorb {
namespace {

// The velocity is in units of the circular speed at that distance: 1 gives a circle, and more than
// 1 makes the start the nearest point.
struct Planet {
    double distance, velocity, mass, radiusRatio;
};

MULTIORB System(const std::vector<Planet>& planets, Integer zoom = 0) {
    MULTIORB M;
    M.StarMarkerMin = 6, M.StarMarkerMax = 12, M.PlanetMarkerMin = 3, M.PlanetMarkerMax = 8;
    M.StarRadius = 0.03;
    M.ResizeBodies(Integer(planets.size()));
    for (size_t i = 0; i < planets.size(); ++i) {
        M.PlanetDistance[i + 1] = planets[i].distance;
        M.PlanetVelocity[i + 1] = planets[i].velocity;
        M.PlanetDirection[i + 1] = -90;
        M.BodyMass[i + 1] = planets[i].mass;
        M.BodyRadius[i + 1] = planets[i].radiusRatio * M.StarRadius;
    }
    M.ComputeInitialState();
    M.ZoomLevel = zoom;
    return M;
}

TEST(MultiorbFit, DefaultSystemInTheHeliocentricWindow) {
    MULTIORB M;
    M.StarMarkerMin = 6, M.StarMarkerMax = 12, M.PlanetMarkerMin = 3, M.PlanetMarkerMax = 8;
    M.LoadDefaultSystem();
    M.ComputeInitialState();
    const ViewFit fit = FitViewScale(M, FrameWindow::Helio, 600, 500);
    // Planet 1 (u = 1.15) reaches 2 / (2 / 1.15^2 - 1) = 3.904 AU.
    EXPECT_NEAR(fit.FitExtent, 1.05 * 2 / (2 / (1.15 * 1.15) - 1), 1e-6);
    EXPECT_NEAR(fit.FitExtent, 4.099, 5e-4);
    // Half the smaller side over the extent is 250 / 4.099 = 61 pixels per AU; zoom 2 multiplies
    // it by 1.25 squared, giving about 95.
    EXPECT_FLOAT_EQ(M.ViewScale, float(0.5 * 500 / fit.FitExtent) * 1.5625f);  // zoom 2
    EXPECT_EQ(fit.OriginX, 300);
    // The origin lies a little below the middle: 0.52 x 500.
    EXPECT_EQ(fit.OriginY, 260);
    // Stored relative to the smaller side, so that the same view can be scaled to a box of another
    // size.
    EXPECT_FLOAT_EQ(M.ViewScalePerPixel, M.ViewScale / 500);
    EXPECT_FLOAT_EQ(M.ViewOriginXFraction, 0.5f);
    EXPECT_FLOAT_EQ(M.ViewOriginYFraction, 0.52f);
    // sqrt(0.06) x 95 pixels is 23, lowered to the largest star disc.
    EXPECT_EQ(M.MarkerRadius[0], 12);
    EXPECT_EQ(M.MarkerOuterRadius[0], 13);
    EXPECT_EQ(M.MarkerRadius[1], 7);  // CInt(sqrt(0.35) x 12)
    EXPECT_EQ(M.MarkerRadius[2], 3);
    EXPECT_EQ(M.MarkerRadius[3], 4);
    EXPECT_EQ(M.MarkerOuterRadius[3], 5);
    // The star symbol follows its disc of 12: the rays reach 2 x 12 + 2 = 26, and the outer size
    // is CInt(1.4 x 12 + 1) = 18.
    EXPECT_EQ(fit.StarRayReach, 26);
    EXPECT_EQ(fit.StarRayOuter, 18);
    EXPECT_EQ(fit.StarRayInner, 8);
    // The clip bounds lie twice the outer ray size, 36 pixels, outside the window on each side.
    EXPECT_EQ(fit.ClipMin, -36);
    EXPECT_EQ(fit.ClipMaxX, 636);
    EXPECT_EQ(fit.ClipMaxY, 536);
}

// The cases bracket the range of the formula. Up to u = 1 the start is the farthest point, so the
// distance itself counts. From 1.35 on the distance is used again, as the formula grows without
// bound towards the square root of 2: at 1.34 it already gives 17.6 AU for a start at 2.
TEST(MultiorbFit, ApocentreEstimate) {
    struct Case {
        double u, expected;
    } cases[] = {{1.2, 2 / (2 / (1.2 * 1.2) - 1)}, {1.35, 2}, {1.34, 2 / (2 / (1.34 * 1.34) - 1)},
                 {1.0, 2}, {0.5, 2}, {1.3, 2 / (2 / (1.3 * 1.3) - 1)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.u);
        const MULTIORB M = System({{2, c.u, 0, 0.1}});
        EXPECT_DOUBLE_EQ(ApocentreEstimate(M, 1), c.expected);
    }
}

TEST(MultiorbFit, ExtentsOfTheNinePictures) {
    // Planet 1 reaches A1 = 1 / (2 / 1.44 - 1); planet 2 (u <= 1) counts with 3 AU.
    const MULTIORB base = System({{1, 1.2, 0.01, 0.1}, {3, 0.9, 0.2, 0.1}});
    const double A1 = 1 / (2 / 1.44 - 1), A2 = 3;
    // Seen from planet 1, another body can be as far away as both apocentres together: 3 + 2.571 =
    // 5.571.
    const double geo = std::max(0.1, A2) + A1;
    // Dividing by 1 + mass turns a distance from the star into one from the pair's centre of mass.
    // Here planet 1 decides, with 1.1 x 2.571 / 1.01 = 2.80 against 2.75 for planet 2.
    const double pairCom = std::max({1.0, 1.1 * A1 / 1.01, 1.1 * A2 / 1.2});
    struct Case {
        FrameWindow window;
        double fit, helio, com, geo;
    } cases[] = {
        {FrameWindow::Helio, 1.05 * A2, 0, 0, 0},
        {FrameWindow::Center, std::max({1.0, A1 / 1.01, 1.1 * 3 / 1.2}), 0, 0, 0},
        {FrameWindow::Geo, geo, 0, 0, 0},
        {FrameWindow::HelCen, 0, std::max({1.1, 1.1 * A1, 1.1 * A2}), pairCom, 0},
        {FrameWindow::HelGeo, 0, std::max({1.05, A1, A2}), 0, geo},
        {FrameWindow::CenGeo, 0, 0, pairCom, geo},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.window));
        // A fresh copy for each window, because the fit writes its scales and radii into the
        // model.
        MULTIORB M = base;
        const ViewFit fit = FitViewScale(M, c.window, 400, 400);
        // All four extents are compared, so one that the window does not use must be 0.
        EXPECT_NEAR(fit.FitExtent, c.fit, 1e-5);
        EXPECT_NEAR(fit.HelioExtent, c.helio, 1e-5);
        EXPECT_NEAR(fit.ComExtent, c.com, 1e-5);
        EXPECT_NEAR(fit.GeoExtent, c.geo, 1e-5);
        // Scale of each picture: half the smaller side over its extent.
        for (int p = 0; p < PictureCount(c.window); ++p) {
            const PictureFrame frame = PictureFrameOf(c.window, p);
            // Windows with one picture use FitExtent whatever their frame; the others have an
            // extent for each frame.
            const double extent = PictureCount(c.window) == 1 ? c.fit
                                  : frame == PictureFrame::Helio ? c.helio
                                  : frame == PictureFrame::Center ? c.com
                                                                  : c.geo;
            // The tolerance is relative, as the scales differ between pictures. For the
            // heliocentric picture of HelCen the value is 200 / 3.3 = 60.6.
            EXPECT_NEAR(PictureScale(M, fit, c.window, p), 200 / extent, 2e-5 * 200 / extent)
                << p;
        }
    }
    // With no second planet the floor of 0.1 AU takes the place of the other bodies' reach, so the
    // extent is 0.1 + 2.571.
    MULTIORB one = System({{1, 1.2, 0, 0.1}});
    EXPECT_NEAR(FitViewScale(one, FrameWindow::Geo, 400, 400).FitExtent, 0.1 + A1, 1e-5);
}

TEST(MultiorbFit, ZoomAndTheSmallerSide) {
    // Each zoom level is a factor of 1.25, and negative levels shrink the picture: -3 gives 0.512.
    for (Integer zoom : {0, 1, 2, -3}) {
        SCOPED_TRACE(zoom);
        MULTIORB M = System({{2, 1, 0, 0.1}}, zoom);
        const ViewFit fit = FitViewScale(M, FrameWindow::Helio, 700, 300);
        const float base = float(0.5 * 300 / fit.FitExtent);
        EXPECT_FLOAT_EQ(M.ViewScale, zoom == 0 ? base : float(base * std::pow(1.25, zoom)));
        EXPECT_EQ(fit.OriginX, 350);
        EXPECT_EQ(fit.OriginY, 156);
    }
}

TEST(MultiorbFit, DiscRadiiAndTheirLimits) {
    // The star at 119 pixels per AU: CInt(sqrt(0.06) x 119) = 29, lowered to 12.
    struct Case {
        double radiusRatio, mass;
        Integer disc;
    } cases[] = {
        {0.35, 0.006, 7},  // CInt(sqrt(0.35) x 12)
        {0.08, 0, 3},      // CInt(3.39)
        {0.02, 0, 3},      // 1.7 and then CInt(sqrt(0.04) x 12) = 2: raised to 3
        {0.05, 0.5, 8},    // a heavy planet: CInt(sqrt(0.5) x 12) = 8
        {0.05, 0.2, 5},    // CInt(sqrt(0.2) x 12) = 5
        {1.0, 0, 8},       // 12, lowered to 8
    };
    std::vector<Planet> planets;
    // Equal distances and circular speeds keep the extent at 1.05 x 2 = 2.1 AU, so the scale is
    // 250 / 2.1 = 119 and only the disc rules differ between cases.
    for (const Case& c : cases) planets.push_back({2, 1, c.mass, c.radiusRatio});
    MULTIORB M = System(planets);
    FitViewScale(M, FrameWindow::Helio, 500, 500);
    // Confirms that the star's disc really is cut down to 12; the planets' expected radii are
    // worked out from that limited value.
    ASSERT_EQ(tk::CInt(std::sqrt(0.06) * M.ViewScale), 29);
    EXPECT_EQ(M.MarkerRadius[0], 12);
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i + 1);
        EXPECT_EQ(M.MarkerRadius[i + 1], cases[i].disc);
        EXPECT_EQ(M.MarkerOuterRadius[i + 1], cases[i].disc + 1);
    }

    // A tiny scale raises the star to the smallest disc.
    MULTIORB far = System({{40, 1, 0, 0.1}});
    // The scale is 30 / 42 = 0.71 pixels per AU, which rounds the star's disc to 0 before the
    // lower limit applies. The planet then gets sqrt(0.1) x 6 = 1.9, raised to 3.
    FitViewScale(far, FrameWindow::Helio, 60, 60);
    EXPECT_EQ(far.MarkerRadius[0], 6);
    EXPECT_EQ(far.MarkerRadius[1], 3);
}

// The second picture's radii follow the primary ones by the square root of
// the scales' ratio, without limits; the star sizes come from the primary
// star disc (Form_Center: its outline radius).
TEST(MultiorbFit, TwoPictureWindowsAndStarSizes) {
    // Pointers to members name the radius sets of each window, so that one loop can check all
    // three.
    struct Case {
        FrameWindow window;
        std::vector<Integer> MULTIORB::*primary;
        std::vector<Integer> MULTIORB::*second;
        std::vector<Integer> MULTIORB::*secondOuter;
    } cases[] = {
        {FrameWindow::HelCen, &MULTIORB::MarkerRadius, &MULTIORB::HelioPanelMarkerRadius,
         &MULTIORB::HelioPanelMarkerOuterRadius},
        {FrameWindow::HelGeo, &MULTIORB::HelioPanelMarkerRadius, &MULTIORB::GeoPanelMarkerRadius,
         &MULTIORB::GeoPanelMarkerOuterRadius},
        {FrameWindow::CenGeo, &MULTIORB::MarkerRadius, &MULTIORB::GeoPanelMarkerRadius,
         &MULTIORB::GeoPanelMarkerOuterRadius},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.window));
        MULTIORB M = System({{0.5, 1.3, 0.001, 0.35}, {4, 1, 0.3, 0.1}});
        const ViewFit fit = FitViewScale(M, c.window, 450, 380);
        // The window's pictures in drawing order: the primary set's scale
        // is the centre-of-mass picture's in Form_HelCen.
        const int primaryPicture = c.window == FrameWindow::HelCen ? 1 : 0;
        // Scale of the second picture over that of the primary one; 1 - primaryPicture is the
        // index of the other picture.
        const double ratio = PictureScale(M, fit, c.window, 1 - primaryPicture) /
                             PictureScale(M, fit, c.window, primaryPicture);
        // With equal scales the radii would match without the square root rule being tested.
        ASSERT_NE(ratio, 1);
        for (int i = 0; i <= 2; ++i) {
            SCOPED_TRACE(i);
            // The product starts from the already limited and rounded primary radius, so the
            // result may lie outside the usual disc limits.
            EXPECT_EQ((M.*c.second)[i], tk::CInt((M.*c.primary)[i] * std::sqrt(ratio)));
            EXPECT_EQ((M.*c.secondOuter)[i], (M.*c.second)[i] + 1);
        }
        const Integer R = (M.*c.primary)[0];
        EXPECT_EQ(fit.StarRayReach, 2 * R + 2);
        EXPECT_EQ(fit.StarRayOuter, tk::CInt(1.4 * R + 1));
        EXPECT_EQ(fit.ClipMaxX, 450 + 2 * fit.StarRayOuter);
        EXPECT_EQ(fit.ClipMaxY, 380 + 2 * fit.StarRayOuter);
    }
    MULTIORB M = System({{2, 1, 0, 0.1}});
    const ViewFit center = FitViewScale(M, FrameWindow::Center, 400, 400);
    EXPECT_EQ(center.StarRayReach, 2 * M.MarkerOuterRadius[0] + 2);
}

// With only the star left, the extent falls back to 1 instead of 0, which would make the division
// infinite: 0.5 x 400 / 1 = 200.
TEST(MultiorbFit, NoPlanetGivesAFiniteScale) {
    MULTIORB M = System({{2, 1, 0, 0.1}});
    M.ResizeBodies(0);
    FitViewScale(M, FrameWindow::Helio, 400, 400);
    EXPECT_TRUE(std::isfinite(M.ViewScale));
    EXPECT_FLOAT_EQ(M.ViewScale, 200);
}

}  // namespace
}  // namespace multiorb
