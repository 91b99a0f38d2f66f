// The initial-configuration window's rules without its controls: the list's
// lines, the unperturbed-orbit read-outs, angles, the near-duplicate test,
// Remove, Move Up, Clear, the radius rule, the frames and the preview's fit.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "multiorb/InputRules.h"
#include "multiorb/MULTIORB.h"
#include "tests/multiorb/default_system.h"
#include "toolkit/basic.h"

namespace multiorb {
namespace {

using testing::DefaultSystem;

// Four planets told apart by their distances 1, 2, 3, 4 (A, B, C, D).
MULTIORB FourPlanets() {
    MULTIORB M = DefaultSystem();
    ClearPlanets(M);
    for (int i = 1; i <= 4; ++i) {
        M.InputMass = 0.001 * i, M.InputDistance = i, M.InputPosition = 10 * i;
        M.InputVelocity = 0.9 + 0.01 * i, M.InputDirection = -90 + i, M.InputRadiusRatio = 0.1 * i;
        AppendPlanet(M);
    }
    M.ApplyBodyColors();
    return M;
}

std::vector<double> Distances(const MULTIORB& M) {
    return {M.PlanetDistance.begin() + 1, M.PlanetDistance.begin() + 1 + M.PlanetCount};
}

TEST(InputRules, ListLinesOfTheDefaultPlanets) {
    const MULTIORB M = DefaultSystem();
    EXPECT_EQ(PlanetListLine(M, 1), "0.006     2.000      000.0      1.150      -090.0");
    EXPECT_EQ(PlanetListLine(M, 2), "0.005     1.850      000.0      0.800      -090.0");
    EXPECT_EQ(PlanetListLine(M, 3), "0.002     1.850      060.0      0.750      -090.0");
}

TEST(InputRules, UnperturbedOrbit) {
    // Planet 3 of the default system.
    UnperturbedOrbit o = UnperturbedOrbitOf(0.75, 1.85, -90);
    ASSERT_TRUE(o.shown);
    EXPECT_EQ(tk::Format(o.major, "#0.000"), "1.287");
    EXPECT_EQ(tk::Format(o.apogee, "#0.000"), "1.850");
    EXPECT_EQ(tk::Format(o.perigee, "#0.000"), "0.724");
    EXPECT_EQ(tk::Format(o.period, "#0.000"), "1.460");

    // A circular start: no eccentricity.
    o = UnperturbedOrbitOf(1, 2, 90);
    EXPECT_DOUBLE_EQ(o.apogee, 2);
    EXPECT_DOUBLE_EQ(o.perigee, 2);
    // A radial start falls through the star: perigee 0, the semi-axis half
    // the apogee.
    o = UnperturbedOrbitOf(0.5, 1, 180);
    EXPECT_EQ(o.perigee, 0);
    EXPECT_DOUBLE_EQ(o.apogee, 1 / (1 - 0.125));
    EXPECT_DOUBLE_EQ(o.major, o.apogee / 2);
    // From 1.36 on, and where the ellipse would reach 64 AU, nothing shows.
    EXPECT_FALSE(UnperturbedOrbitOf(1.36, 1, -90).shown);
    EXPECT_TRUE(UnperturbedOrbitOf(1.359, 1, -90).shown);
    EXPECT_FALSE(UnperturbedOrbitOf(1.35, 40, -90).shown);
}

TEST(InputRules, AnglesWrapByWholeTurns) {
    const struct {
        double in, out;
    } cases[] = {{200, -160}, {540, 180}, {-540, -180}, {180, 180}, {-180, -180},
                 {-190.5, 169.5}, {725, 5}, {0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.in);
        EXPECT_DOUBLE_EQ(WrapDegrees(c.in), c.out);
    }
    // A huge typed value ends in range at once instead of stepping forever.
    const double big = WrapDegrees(1e20);
    EXPECT_GE(big, -180);
    EXPECT_LE(big, 180);
    EXPECT_TRUE(std::isinf(WrapDegrees(INFINITY)));
}

TEST(InputRules, NearDuplicateComparesWrappedAngles) {
    MULTIORB M = DefaultSystem();  // planets 2 and 3 at 1.85 AU, 0 and 60 degrees
    const struct {
        double distance, position;
        bool near;
    } cases[] = {
        {1.8505, 0.5, true},   {1.8505, 60.9, true}, {1.8511, 0, false},
        {1.85, 1, false},      {1.85, 359.5, true},  {1.85, -0.5, true},
        {2, 0, true},          {2, -360.2, true},    {1.85, 30, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.distance) + " " + std::to_string(c.position));
        EXPECT_EQ(NearExistingPlanet(M, c.distance, c.position), c.near);
    }
    // Across +-180.
    M.PlanetPosition[1] = 179.6;
    EXPECT_TRUE(NearExistingPlanet(M, 2, -179.8));
}

TEST(InputRules, MoveUpBringsTheSelectedPlanetFirst) {
    MULTIORB M = FourPlanets();
    const Color colorC = M.BodyFillColor[3], traceC = M.TraceColor[3], markC = M.MarkColor[3];
    MovePlanetToTop(M, 3);  // C selected
    EXPECT_EQ(Distances(M), (std::vector<double>{3, 4, 1, 2}));
    EXPECT_EQ(M.BodyMass[1], 0.003);
    EXPECT_EQ(M.PlanetPosition[1], 30);
    EXPECT_EQ(M.PlanetVelocity[1], 0.93);
    EXPECT_EQ(M.PlanetDirection[1], -87);
    EXPECT_DOUBLE_EQ(M.BodyRadius[1], 0.3 * M.StarRadius);
    // The colours go with the planets.
    EXPECT_EQ(M.BodyFillColor[1], colorC);
    EXPECT_EQ(M.TraceColor[1], traceC);
    EXPECT_EQ(M.MarkColor[1], markC);
    // The first one or a planet that is not there: nothing moves.
    MovePlanetToTop(M, 1);
    MovePlanetToTop(M, 5);
    EXPECT_EQ(Distances(M), (std::vector<double>{3, 4, 1, 2}));
}

TEST(InputRules, RemoveKeepsColoursWithTheIndex) {
    MULTIORB M = FourPlanets();
    const Color second = M.BodyFillColor[2];
    RemovePlanet(M, 2);
    EXPECT_EQ(M.PlanetCount, 3);
    EXPECT_EQ(Distances(M), (std::vector<double>{1, 3, 4}));
    EXPECT_EQ(M.BodyMass[2], 0.003);
    EXPECT_EQ(M.BodyFillColor[2], second);
    EXPECT_EQ(M.BodyMass.size(), 4u);
    for (int p : {0, 4, -1}) RemovePlanet(M, p);  // none of these is there
    EXPECT_EQ(Distances(M), (std::vector<double>{1, 3, 4}));

    ClearPlanets(M);
    EXPECT_EQ(M.PlanetCount, 0);
    EXPECT_EQ(M.BodyMass.size(), 1u);
    EXPECT_EQ(M.BodyMass[0], 1);  // index 0 kept
}

TEST(InputRules, RadiiTooSmallForTheirMasses) {
    MULTIORB M = DefaultSystem();
    EXPECT_FALSE(SomeRadiusTooSmall(M));
    M.BodyMass[2] = 0.04;  // least radius 0.7 x 0.03 x 0.2 = 0.0042 > 0.0015
    EXPECT_TRUE(SomeRadiusTooSmall(M));
    RaiseSmallRadii(M);
    EXPECT_DOUBLE_EQ(M.BodyRadius[2], 0.7 * 0.03 * 0.2);
    EXPECT_DOUBLE_EQ(M.BodyRadius[1], 0.0105);  // large enough: kept
    EXPECT_FALSE(SomeRadiusTooSmall(M));
}

TEST(InputRules, FrameChecks) {
    const struct {
        bool helio, center, geo;
        Integer code;
    } cases[] = {{true, false, false, 1}, {false, true, false, 3}, {true, true, false, 4},
                 {false, false, true, 5}, {true, false, true, 6},  {false, true, true, 8}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(FrameCodeOf(c.helio, c.center, c.geo), c.code);
        const FrameChecks k = ChecksOf(c.code);
        EXPECT_EQ(k.helio, c.helio);
        EXPECT_EQ(k.center, c.center);
        EXPECT_EQ(k.geo, c.geo);
    }
    EXPECT_EQ(FrameCodeOf(true, true, true), 9);
    EXPECT_EQ(FrameCodeOf(false, false, false), 0);
    for (Integer code : {0, 2, 9}) EXPECT_TRUE(ChecksOf(code).helio && !ChecksOf(code).center);
}

TEST(InputRules, PreviewFit) {
    MULTIORB M = DefaultSystem();  // StarMarkerMin 6, StarMarkerMax 12 on a wide screen
    const PreviewFit fit = FitPreview(M, 300, 250);
    EXPECT_EQ(fit.OriginX, 150);
    EXPECT_EQ(fit.OriginY, tk::CInt(0.525 * 250));
    EXPECT_EQ(fit.Extent, 2);
    EXPECT_FLOAT_EQ(M.ViewScale, Single(0.45 * 250 / 2));
    // sqrt(0.06) x 56.25 = 13.8, held below StarMarkerMax.
    EXPECT_EQ(M.InputMarkerRadius[0], 11);
    EXPECT_EQ(fit.Star.reach, 22);
    EXPECT_EQ(fit.Star.outer, tk::CInt(1.4 * 11 + 1));
    EXPECT_EQ(fit.Star.inner, tk::CInt(0.5 * fit.Star.outer - 1));
    // Planet 1: sqrt(0.35) x 11 = 6.51 -> 7, at most PlanetMarkerMax - 1.
    EXPECT_EQ(M.InputMarkerRadius[1], 7);
    // Planet 2: sqrt(0.05) x 11 = 2.46 -> 2 is below the least 3; sqrt(0.1) x 11 -> 3.
    EXPECT_EQ(M.InputMarkerRadius[2], 3);
    for (int i = 0; i <= 3; ++i) EXPECT_EQ(M.InputMarkerOuterRadius[i], M.InputMarkerRadius[i] + 1);
    // No planet: the least extent.
    ClearPlanets(M);
    EXPECT_EQ(FitPreview(M, 300, 250).Extent, 0.2);
}

}  // namespace
}  // namespace multiorb
