// multiorb's module: the default system and its constants, the initial
// state, the step-count rules, the colours, the restore after merges, the
// start-up and the frame windows.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "multiorb/MULTIORB.h"
#include "toolkit/platform.h"

namespace multiorb {
namespace {

// Builds MULTIORB objects without real windows and compares their fields with numbers worked out
// by hand or by a separate formula. Several tests start from DefaultSystem, which loads the
// planets and then derives the coordinates; the others begin with a bare object and set just the
// fields their method reads. Where calls to the window layer matter, a FakeWindows is attached and
// logs them in order. Tests that replace the toolkit's hooks save them first and put them back,
// because the hooks are shared by the whole program.
constexpr double kPi = 3.14159265358979;

// A window layer that records what the module asks of it.
struct FakeWindows : MultiorbWindows {
    // One log for the different calls, so a test can compare their order as well as their number.
    std::vector<std::string> calls;
    // Both start at 1, which neither sky uses (0x000000 or 0xFFFFFF), so the colour checks fail if
    // ApplyPictureColors is not called.
    Color fore = 1, back = 1;
    void ApplyPictureColors(Color f, Color b) override {
        fore = f, back = b;
        calls.push_back("colors");
    }
    void ShowFrameWindow(FrameWindow w) override {
        // Logs the enumerator's integer value, so reordering FrameWindow changes the strings the
        // tests expect.
        calls.push_back("show " + std::to_string(int(w)));
    }
    void PlaceStartWindow() override { calls.push_back("place"); }
    void StartExampleFromCommandLine(const std::string& arg) override {
        calls.push_back("example " + arg);
    }
    void UnloadExamples() override { calls.push_back("unload"); }
};

// Loading comes first because the initial state is computed from the planet data it fills in. No
// window layer is attached, so the methods called on this object have to work without one.
MULTIORB DefaultSystem() {
    MULTIORB M;
    M.DarkSkyOn = true;
    M.LoadDefaultSystem();
    M.ComputeInitialState();
    return M;
}

TEST(MultiorbModule, DefaultSystemConstants) {
    MULTIORB M = DefaultSystem();
    EXPECT_EQ(M.PlanetCount, 3);
    EXPECT_NEAR(M.PairPeriod, 31.773, 5e-4);
    // Semi-major axis 2 / (2 - 1.3225) = 2.952, then Kepler's third law with the star and planet 1
    // alone, 1 + 0.006, not the total mass of 1.0132.
    EXPECT_NEAR(M.PairPeriod, 2 * kPi * std::pow(2 / (2 - 1.15 * 1.15), 1.5) / std::sqrt(1.006),
                1e-12);
    // Loading leaves 156, not the 139 that the formula gives for the same planets further down.
    EXPECT_EQ(M.TicksPerMonth, 156);
    EXPECT_EQ(M.SubstepsPerTick, 150);
    EXPECT_EQ(M.MonthsPerYear, 6);
    EXPECT_EQ(M.MarksPerRevolution, 6);
    EXPECT_EQ(M.ZoomLevel, 2);
    EXPECT_TRUE(M.TracesOn);
    // Index 0 is the star; the planets' radii are 0.35, 0.05 and 0.1 times its 0.03.
    const double radii[] = {0.03, 0.0105, 0.0015, 0.003};
    for (int i = 0; i <= 3; ++i) EXPECT_NEAR(M.BodyRadius[i], radii[i], 1e-15) << i;
    // After loading, the input fields agree with planet 3: 0.003 / 0.03 = 0.1, at 60 degrees.
    EXPECT_DOUBLE_EQ(M.InputRadiusRatio, 0.1);
    EXPECT_EQ(M.InputPosition, 60);

    // The initial-configuration window's OK recomputes with the formula.
    const double period = M.PairPeriod;
    M.ComputeOrbitConstants();
    EXPECT_EQ(M.TicksPerMonth, 139);
    EXPECT_EQ(M.PairPeriod, period);
    // Exact equality holds only if the divisions are done in this order; grouping them as period /
    // (139 * 6 * 150) may differ in the last bit. The step is about 2.54e-4.
    EXPECT_EQ(M.TimeStep, ((period / 139) / 6) / 150);
    EXPECT_EQ(M.HalfStepSquared, M.TimeStep * (0.5 * M.TimeStep));
}

TEST(MultiorbModule, InitialStateInTheCentreOfMassFrame) {
    MULTIORB M = DefaultSystem();
    EXPECT_NEAR(M.TotalMass, 1.0132, 1e-15);
    double px = 0, py = 0, mx = 0, my = 0;
    for (int i = 0; i <= 3; ++i) {
        px += M.BodyMass[i] * M.BodyVX[i];
        py += M.BodyMass[i] * M.BodyVY[i];
        mx += M.BodyMass[i] * M.BodyX[i];
        my += M.BodyMass[i] * M.BodyY[i];
    }
    // Zero momentum keeps the centre of mass at rest, and the sums below put it at the origin. The
    // star must carry the opposite momentum and offset of the planets for this to hold.
    EXPECT_NEAR(px, 0, 1e-16);
    EXPECT_NEAR(py, 0, 1e-16);
    EXPECT_NEAR(mx, 0, 1e-16);
    EXPECT_NEAR(my, 0, 1e-16);

    // Angles from +y toward +x; a direction of -90 moves planet 1 toward -x.
    EXPECT_NEAR(M.HelioInitX[1], 0, 1e-15);
    EXPECT_EQ(M.HelioInitY[1], 2);
    // x takes the sine and y the cosine because angles start at +y: 60 degrees at 1.85 gives about
    // (1.602, 0.925).
    EXPECT_NEAR(M.HelioInitX[3], 1.85 * std::sin(kPi / 3), 1e-15);
    EXPECT_NEAR(M.HelioInitY[3], 1.85 * std::cos(kPi / 3), 1e-15);
    // Velocities are entered as multiples of the circular speed at the planet's distance: 1.15 *
    // sqrt(1.006 / 2) = 0.816.
    EXPECT_NEAR(M.HelioInitVX[1], -1.15 * std::sqrt(1.006) / std::sqrt(2.0), 1e-15);
    // The tolerance is wider here because the cosine of a rounded 90 degrees is not exactly 0.
    EXPECT_NEAR(M.HelioInitVY[1], 0, 1e-14);
    for (int i = 0; i <= 3; ++i) {
        SCOPED_TRACE(i);
        // The plotted coordinates are single precision. For the geocentric ones the subtraction is
        // done in double and rounded afterwards, which the exact comparison depends on.
        EXPECT_EQ(M.HelioX[i], float(M.HelioInitX[i]));
        EXPECT_EQ(M.GeoX[i], float(M.BodyX[i] - M.BodyX[1]));
        // These copies are the starting values against which a later restore after merges can be
        // made.
        EXPECT_EQ(M.InitialBodyMass[i], M.BodyMass[i]);
        EXPECT_EQ(M.InitialBodyRadius[i], M.BodyRadius[i]);
    }
    EXPECT_EQ(M.GeoX[1], 0);
    EXPECT_EQ(M.InitialPlanetCount, 3);
    EXPECT_EQ(M.TickCount, 0);
    EXPECT_EQ(M.MotionDirection, 1);
}

// The year and the display steps per mark for the first planet's data.
TEST(MultiorbModule, OrbitConstantRules) {
    // r1, u1 and m1 are planet 1's distance, velocity and mass. The star's mass is not set by the
    // test, and the expected periods count it as 1.
    struct Case {
        const char* name;
        double r1, u1, m1;
        int planets;
        double period;
        long ticks;
    } cases[] = {
        // a1 = r1 / (2 - u1^2); ticks CInt(1500 / 1.7 / 6 x sqrt(a1))
        {"circular", 1, 1, 0, 1, 2 * kPi, 147},
        // u1 >= 1.3: a1 = 10 r1
        {"fast", 1, 1.3, 0, 1, 2 * kPi * std::sqrt(1000.0), 465},
        // total mass above 1.5: 2 pi r1 / sqrt(M), ticks from sqrt(r1)
        {"heavy", 4, 1, 0.6, 1, 2 * kPi * 4 / std::sqrt(1.6), 294},
        // so many planets that the formula rounds to 0: kept at 1
        {"crowded", 1, 1, 1e-9, 2000, 2 * kPi / std::sqrt(1 + 1e-9), 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MULTIORB M;
        M.ResizeBodies(Integer(c.planets));
        for (int i = 1; i <= c.planets; ++i) {
            // The other planets have no mass, so the total stays 1 + m1 however many there are.
            M.BodyMass[i] = i == 1 ? c.m1 : 0;
            // Each planet gets its own distance, so a formula that read the wrong planet would
            // miss the expected period. Planet 1's offset of 0.01 is overwritten after the loop.
            M.PlanetDistance[i] = c.r1 + 0.01 * i;
            M.PlanetVelocity[i] = 1;
        }
        M.PlanetDistance[1] = c.r1;
        M.PlanetVelocity[1] = c.u1;
        // Both counts divide the time step, so they must be nonzero before the constants are
        // computed; no default system is loaded here to set them.
        M.MonthsPerYear = 6;
        M.SubstepsPerTick = 150;
        M.ComputeOrbitConstants();
        EXPECT_NEAR(M.PairPeriod, c.period, 1e-9 * c.period);
        EXPECT_EQ(M.TicksPerMonth, c.ticks);
        // A tick count of 0 would make the step infinite, which is why the crowded case has to
        // stop at 1.
        EXPECT_TRUE(std::isfinite(M.TimeStep) && M.TimeStep > 0);
    }
}

TEST(MultiorbModule, ColoursRepeatEverySixPlanetsAndStayInThePalette) {
    std::set<Color> palette;
    for (int k = 0; k < 16; ++k) palette.insert(QBColor(k));
    for (bool dark : {true, false}) {
        SCOPED_TRACE(dark ? "dark sky" : "light sky");
        MULTIORB M;
        FakeWindows windows;
        M.Windows = &windows;
        M.DarkSkyOn = dark;
        M.ResizeBodies(60);
        M.ApplyBodyColors();
        // The check ends at 19 because the pattern does not reach planet 25: its fill is colour 8,
        // while planet 1 has 14.
        for (int i : {7, 13, 19}) {
            EXPECT_EQ(M.BodyFillColor[i], M.BodyFillColor[1]) << i;
            EXPECT_EQ(M.TraceColor[i], M.TraceColor[1]) << i;
            EXPECT_EQ(M.MarkColor[i], M.MarkColor[1]) << i;
        }
        // Planet 25 as written; from 26 (marks) and 34 (fills) the numbers
        // wrap round the palette instead of running below 0.
        EXPECT_EQ(M.BodyFillColor[25], QBColor(8));
        EXPECT_EQ(M.MarkColor[25], QBColor(0));
        // Mark numbers go from 0 at planet 25 to 15 at planet 26. The fill is 8 at planet 25, so
        // counting down by one reaches 0 at 33 and wraps to 15 at 34.
        EXPECT_EQ(M.MarkColor[26], QBColor(15));
        EXPECT_EQ(M.BodyFillColor[34], QBColor(15));
        for (int i = 1; i <= 60; ++i) {
            EXPECT_TRUE(palette.count(M.BodyFillColor[i])) << i;
            EXPECT_TRUE(palette.count(M.TraceColor[i])) << i;
            EXPECT_TRUE(palette.count(M.MarkColor[i])) << i;
        }
        EXPECT_EQ(M.BackgroundColor, dark ? 0x000000u : 0xFFFFFFu);
        EXPECT_EQ(windows.fore, dark ? 0xFFFFFFu : 0x000000u);
        EXPECT_EQ(windows.back, M.BackgroundColor);
        EXPECT_EQ(M.BodyFillColor[0], dark ? 0x0080FFu : 0xFF8000u);
        EXPECT_EQ(M.MarkColor[0], dark ? 0x008000u : 0x00FFFFu);
        EXPECT_EQ(M.TraceColor[0], dark ? 0xFFFFFFu : 0x808080u);
        // These three do not depend on the sky, so both passes expect the same values.
        EXPECT_EQ(M.XorPenColor, 0xFFFFFFu);
        EXPECT_EQ(M.MarkOutlineColor, 0xC0C0C0u);
        EXPECT_EQ(M.CurveColor, 0x808080u);
    }
}

TEST(MultiorbModule, LightSkyColoursOfTheFirstPlanets) {
    MULTIORB M;
    M.DarkSkyOn = false;
    M.ResizeBodies(7);
    M.ApplyBodyColors();
    // Fills as on the dark sky; traces and marks from the light-sky rule.
    EXPECT_EQ(M.BodyFillColor[1], QBColor(14));
    EXPECT_EQ(M.TraceColor[1], QBColor(6));
    EXPECT_EQ(M.MarkColor[1], QBColor(9));
    EXPECT_EQ(M.TraceColor[6], QBColor(1));
    EXPECT_EQ(M.MarkColor[6], QBColor(14));
}

TEST(MultiorbModule, RestoreAfterTwoMerges) {
    MULTIORB M = DefaultSystem();
    // A full copy taken before the colour is changed and the bodies merge, used as the reference
    // for the restore.
    const MULTIORB start = M;
    M.BodyFillColor[1] = 0x123456;  // a merge gave planet 1 another's colour
    M.CollisionFirst = 1, M.CollisionSecond = 3;
    M.AbsorbCollidedBody();
    // The first merge has left two planets, so indices are now 0 to 2; this one joins planet 1
    // with the star.
    M.CollisionFirst = 0, M.CollisionSecond = 1;
    M.AbsorbCollidedBody();
    ASSERT_EQ(M.PlanetCount, 1);
    // Star plus one planet, whereas the input arrays still have index 0 and three planets.
    EXPECT_EQ(M.BodyMass.size(), 2u);
    EXPECT_EQ(M.PlanetDistance.size(), 4u);  // the input keeps every planet

    M.RestoreCollidedBodies();
    EXPECT_EQ(M.PlanetCount, 3);
    EXPECT_EQ(M.BodyMass, start.BodyMass);
    EXPECT_EQ(M.BodyRadius, start.BodyRadius);
    EXPECT_EQ(M.BodyFillColor, start.BodyFillColor);
    EXPECT_EQ(M.MarkColor, start.MarkColor);
    EXPECT_EQ(M.TicksPerMonth, 139);  // the orbit constants ran again
    // The coordinates are compared only after this call. They can match bit for bit because the
    // same masses and input go through the same arithmetic.
    M.ComputeInitialState();
    EXPECT_EQ(M.BodyX, start.BodyX);
    EXPECT_EQ(M.BodyVY, start.BodyVY);
    EXPECT_EQ(M.HelioX, start.HelioX);
}

TEST(MultiorbModule, StorePlanetInput) {
    MULTIORB M = DefaultSystem();
    // Makes room for index 4 before it is written; the resize must also keep the existing planets.
    M.ResizeBodies(4);
    M.InputMass = 0.01, M.InputDistance = 3, M.InputPosition = -45, M.InputVelocity = 1.1,
    M.InputDirection = 80, M.InputRadiusRatio = 0.5;
    M.StorePlanetInput(4);
    EXPECT_EQ(M.BodyMass[4], 0.01);
    EXPECT_EQ(M.PlanetDistance[4], 3);
    EXPECT_EQ(M.PlanetPosition[4], -45);
    EXPECT_EQ(M.PlanetVelocity[4], 1.1);
    EXPECT_EQ(M.PlanetDirection[4], 80);
    // The ratio is relative to the star's radius, so 0.5 is stored as 0.015.
    EXPECT_EQ(M.BodyRadius[4], 0.5 * 0.03);
    EXPECT_EQ(M.PlanetDistance[1], 2);  // the others as they were
}

TEST(MultiorbModule, StartUp) {
    struct Case {
        // The marker sizes change between 15000 and 15001, so the first two cases pin the limit as
        // inclusive for the small set.
        long screenWidth;
        std::string commandLine;
        Integer starMax, starMin, planetMax, planetMin;
        std::vector<std::string> calls;
    } cases[] = {
        {15000, "", 9, 5, 6, 2, {"colors", "place"}},
        {15001, "", 12, 6, 8, 3, {"colors", "place"}},
        {28800, "2", 12, 6, 8, 3, {"colors", "place", "example 2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screenWidth);
        const tk::PlatformHooks saved = tk::Hooks();
        std::vector<bool> busy;
        // The lambda refers to this pass's local vector, so the saved hooks are put back before
        // the vector goes out of scope.
        tk::Hooks().setBusy = [&](bool on) { busy.push_back(on); };
        MULTIORB M;
        FakeWindows windows;
        M.Windows = &windows;
        M.StartUp("", c.screenWidth, 14400, c.commandLine);
        tk::Hooks() = saved;
        // The whole list is compared: start-up sets FrameCode to 1 but must not show a frame
        // window itself.
        EXPECT_EQ(windows.calls, c.calls);
        EXPECT_EQ(busy, (std::vector<bool>{true, false}));
        EXPECT_EQ(M.StarMarkerMax, c.starMax);
        EXPECT_EQ(M.StarMarkerMin, c.starMin);
        EXPECT_EQ(M.PlanetMarkerMax, c.planetMax);
        EXPECT_EQ(M.PlanetMarkerMin, c.planetMin);
        EXPECT_EQ(M.FrameCode, 1);
        EXPECT_EQ(M.HelpTopic, 9);
        EXPECT_TRUE(M.StarsOn && M.DarkSkyOn && M.OsculatingOrbitOn && M.TracesOn);
        EXPECT_FALSE(M.SoundsOn);
        EXPECT_EQ(M.CurveWidth, 1);
        EXPECT_EQ(M.ScreenWidthTwips, c.screenWidth);
        EXPECT_EQ(M.PlanetCount, 3);
        EXPECT_EQ(M.InitialPlanetCount, 3);
        EXPECT_EQ(M.BackgroundColor, 0u);
    }
}

TEST(MultiorbModule, ShowFrameWindowByCode) {
    MULTIORB M;
    FakeWindows windows;
    M.Windows = &windows;
    // Codes do not follow the enumerator order: 5 shows window 2 and 4 shows window 3. Codes
    // without a window are ignored silently.
    const std::pair<Integer, const char*> cases[] = {
        {1, "show 0"}, {3, "show 1"}, {5, "show 2"}, {4, "show 3"},
        {6, "show 4"}, {8, "show 5"}, {0, nullptr},  {9, nullptr}, {2, nullptr}};
    for (const auto& [code, shown] : cases) {
        SCOPED_TRACE(code);
        windows.calls.clear();
        M.FrameCode = code;
        M.ShowFrameWindow();
        if (shown)
            EXPECT_EQ(windows.calls, std::vector<std::string>{shown});
        else
            EXPECT_TRUE(windows.calls.empty());
    }
}

TEST(MultiorbModule, ExitUnloadsTheExamplesThenEnds) {
    MULTIORB M;
    FakeWindows windows;
    M.Windows = &windows;
    const tk::PlatformHooks saved = tk::Hooks();
    // Writing to the same log as the window calls makes the order of unloading and ending
    // comparable. This hook returns, and ExitProgram then leaves by the exception.
    tk::Hooks().endProgram = [&] { windows.calls.push_back("end"); };
    EXPECT_THROW(M.ExitProgram(), tk::ProgramEnded);
    tk::Hooks() = saved;
    EXPECT_EQ(windows.calls, (std::vector<std::string>{"unload", "end"}));
}

}  // namespace
}  // namespace multiorb
