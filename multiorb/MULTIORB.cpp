// multiorb's module: start-up, the default system, initial state, orbit
// constants, colours, restore after merges, the frame windows, exit.
#include "multiorb/MULTIORB.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <system_error>

#include "shared/suite/Suite.h"
#include "toolkit/Canvas.h"
#include "toolkit/platform.h"

namespace multiorb {

namespace {

// Builds and keeps the state that a run of the star and its planets works on. StartUp sets the
// options, loads the default system and has ComputeInitialState turn its distances, angles and
// speed factors into positions and velocities. The per-body vectors share one index, with 0 for
// the star. ComputeOrbitConstants derives the year and the step counts mainly from planet 1 and
// ends in ComputeTimeStep. Windows may be null, so each call to the window layer is guarded.
constexpr double kPi = 3.14159265358979;
constexpr double kTwoPi = 6.28318530717958;

template <class T>
void Keep(std::vector<T>& v, size_t n) {
    v.resize(n);
}

template <class T>
void Fresh(std::vector<T>& v, size_t n) {
    // Every slot is overwritten, which RestoreRunBodies needs: after a merge, old values may stand
    // at another body's index.
    v.assign(n, T{});
}

// Display steps per mark: the design's formula, at least 1 however many
// planets share the year.
Long TicksFrom(double x) { return std::max<Long>(1, tk::CLng(x)); }

}  // namespace

// The codes do not follow the enum's order (4 is HelCen, 5 is Geo), so a cast would not do. Codes
// 2 and 7 give nullopt, and ShowFrameWindow then does nothing.
std::optional<FrameWindow> FrameWindowOf(Integer frameCode) {
    switch (frameCode) {
        case 1: return FrameWindow::Helio;
        case 3: return FrameWindow::Center;
        case 4: return FrameWindow::HelCen;
        case 5: return FrameWindow::Geo;
        case 6: return FrameWindow::HelGeo;
        case 8: return FrameWindow::CenGeo;
        default: return std::nullopt;
    }
}

Color QBColor(int number) {
    static constexpr Color kPalette[16] = {
        0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
        0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};
    // % keeps the sign of its left operand, hence the second round: -1 becomes -1 + 16 = 15, and
    // 17 becomes 1.
    return kPalette[((number % 16) + 16) % 16];
}

// n planets take n + 1 slots, and a negative n still leaves the star's. A new per-body vector has
// to be added here and, if a merge shifts it, in RestoreRunBodies and AbsorbCollidedBody too.
void MULTIORB::ResizeBodies(Integer n) {
    PlanetCount = n;
    const size_t size = n < 0 ? 1 : size_t(n) + 1;
    for (auto* v : {&BodyMass, &BodyRadius, &BodyX, &BodyY, &BodyVX, &BodyVY, &InitialBodyMass,
                    &InitialBodyRadius, &PlanetDistance, &PlanetPosition, &PlanetVelocity,
                    &PlanetDirection, &PlanetPositionRad, &PlanetDirectionRad,
                    &PlanetSpeedFactor, &HelioInitX, &HelioInitY, &HelioInitVX, &HelioInitVY})
        Keep(*v, size);
    for (auto* v : {&HelioX, &HelioY, &GeoX, &GeoY}) Keep(*v, size);
    for (auto* v : {&BodyFillColor, &TraceColor, &MarkColor}) Keep(*v, size);
    for (auto* v : {&MarkerRadius, &InputMarkerRadius, &HelioPanelMarkerRadius,
                    &GeoPanelMarkerRadius, &MarkerOuterRadius, &InputMarkerOuterRadius,
                    &HelioPanelMarkerOuterRadius, &GeoPanelMarkerOuterRadius})
        Keep(*v, size);
    for (auto* v : {&HelioScreenX, &HelioScreenY, &ComScreenX, &ComScreenY, &GeoScreenX,
                    &GeoScreenY})
        Keep(*v, size);
}

void MULTIORB::StartUp(const std::string& programDir, Long screenWidthTwips,
                       Long screenHeightTwips, const std::string& commandLine) {
    tk::BusyPointer busy;
    if (!programDir.empty()) {
        std::error_code ec;  // a folder that cannot be entered leaves the current one
        std::filesystem::current_path(programDir, ec);
    }
    FrameCode = 1;
    // DarkSkyOn must be set before LoadDefaultSystem, whose ApplyBodyColors picks the palette by
    // it.
    StarsOn = DarkSkyOn = OsculatingOrbitOn = TracesOn = true;
    CurveWidth = 1;
    HelpTopic = 9;
    DecimalComma = tk::DecimalSignTest();
    ScreenWidthTwips = screenWidthTwips;
    ScreenHeightTwips = screenHeightTwips;
    if (ScreenWidthTwips < 15001) {
        StarMarkerMax = 9, StarMarkerMin = 5, PlanetMarkerMax = 6, PlanetMarkerMin = 2;
    } else {
        StarMarkerMax = 12, StarMarkerMin = 6, PlanetMarkerMax = 8, PlanetMarkerMin = 3;
    }
    LoadDefaultSystem();
    ComputeInitialState();
    if (Windows) Windows->PlaceStartWindow();
    if (!commandLine.empty() && Windows) Windows->StartExampleFromCommandLine(commandLine);
}

void MULTIORB::LoadDefaultSystem() {
    MotionDirection = 1;
    ResizeBodies(3);
    BodyMass[0] = 1;
    BodyMass[1] = 0.006, BodyMass[2] = 0.005, BodyMass[3] = 0.0022;
    PlanetDistance[1] = 2, PlanetDistance[2] = 1.85, PlanetDistance[3] = 1.85;
    PlanetPosition[1] = 0, PlanetPosition[2] = 0, PlanetPosition[3] = 60;
    PlanetVelocity[1] = 1.15, PlanetVelocity[2] = 0.8, PlanetVelocity[3] = 0.75;
    PlanetDirection[1] = PlanetDirection[2] = PlanetDirection[3] = -90;
    PlanetDistance[0] = 0;
    PlanetVelocity[0] = 0;
    StarRadius = 0.03;
    BodyRadius[0] = StarRadius;
    BodyRadius[1] = 0.35 * StarRadius;
    BodyRadius[2] = 0.05 * StarRadius;
    BodyRadius[3] = 0.1 * StarRadius;

    // The input fields repeat planet 3, with its radius turned back into a ratio: 0.003 / 0.03 =
    // 0.1.
    InputMass = 0.0022;
    InputDistance = 1.85;
    InputPosition = 60;
    InputVelocity = 0.75;
    InputDirection = -90;
    InputRadiusRatio = BodyRadius[3] / StarRadius;

    const double r1 = PlanetDistance[1], u1 = PlanetVelocity[1];
    // Speed counts in circular speeds at r1, so the semi-major axis is r / (2 - u^2): 2 / (2 -
    // 1.3225) is about 2.95, and the period about 31.8.
    const double a = r1 / (2 - u1 * u1);
    PairPeriod = kTwoPi * std::sqrt(a * a * a) / std::sqrt(1 + BodyMass[1]);
    TicksPerMonth = 156;
    SubstepsPerTick = 150;
    MonthsPerYear = 6;
    MarksPerRevolution = 6;
    ZoomLevel = 2;
    ApplyBodyColors();
    TracesOn = true;
}

void MULTIORB::ComputeInitialState() {
    const Integer n = PlanetCount;
    if (BodyMass.size() < size_t(n) + 1) ResizeBodies(n);
    MotionDirection = 1;
    PlanetCollision = StarCollision = false;
    TickCount = 0;
    MonthCount = 0;
    YearCount = 0;
    ComX = ComY = ComVX = ComVY = 0;
    HelioInitX[0] = HelioInitY[0] = HelioInitVX[0] = HelioInitVY[0] = 0;
    // The star starts at rest at the origin, so its unit mass enters TotalMass but adds nothing to
    // the centre-of-mass sums.
    TotalMass = 1;
    BodyMass[0] = 1;
    InitialPlanetCount = n;
    BodyRadius[0] = StarRadius;
    // Copied before a merge can change them; RestoreRunBodies rebuilds the run from these.
    for (int i = 0; i <= n; ++i) {
        InitialBodyMass[i] = BodyMass[i];
        InitialBodyRadius[i] = BodyRadius[i];
    }

    for (int i = 1; i <= n; ++i) {
        const double r = PlanetDistance[i], u = PlanetVelocity[i], m = BodyMass[i];
        const double theta = PlanetPosition[i] / 180 * kPi;
        const double psi = PlanetDirection[i] / 180 * kPi;
        PlanetPositionRad[i] = theta;
        PlanetDirectionRad[i] = psi;
        const double x = r * std::sin(theta), y = r * std::cos(theta);
        PlanetSpeedFactor[i] = u * std::sqrt(1 + m);
        // sqrt(1 + m) / sqrt(r) is the circular speed about the star, scaled by u. Angles run from
        // the y axis and the direction from the outward radius: default planet 1 stands at (0, 2),
        // and its -90 degrees give vx of about -0.816 and vy of 0. The distance must be above 0.
        const double vx = PlanetSpeedFactor[i] * std::sin(theta + psi) / std::sqrt(r);
        const double vy = PlanetSpeedFactor[i] * std::cos(theta + psi) / std::sqrt(r);
        HelioInitX[i] = x, HelioInitY[i] = y, HelioInitVX[i] = vx, HelioInitVY[i] = vy;
        ComX += m * x;
        ComY += m * y;
        ComVX += m * vx;
        ComVY += m * vy;
        TotalMass += m;
    }
    ComX /= TotalMass;
    ComY /= TotalMass;
    ComVX /= TotalMass;
    ComVY /= TotalMass;

    for (int i = 0; i <= n; ++i) {
        HelioX[i] = Single(HelioInitX[i]);
        HelioY[i] = Single(HelioInitY[i]);
        // Taking off the centre's position and velocity leaves it at rest at the origin; the star
        // gets the small opposite motion.
        BodyX[i] = HelioInitX[i] - ComX;
        BodyY[i] = HelioInitY[i] - ComY;
        BodyVX[i] = HelioInitVX[i] - ComVX;
        BodyVY[i] = HelioInitVY[i] - ComVY;
    }
    if (n >= 1) {
        for (int i = 0; i <= n; ++i) {
            GeoX[i] = Single(BodyX[i] - BodyX[1]);
            GeoY[i] = Single(BodyY[i] - BodyY[1]);
        }
    }
    // TickCount is already 0 here, so the log opens at tick 0.
    StepChanges.clear();
    LogStepChange(StepCause::Start);
}

void MULTIORB::LogStepChange(StepCause cause) {
    StepChanges.push_back({TickCount, TicksPerMonth, SubstepsPerTick, cause});
}

void MULTIORB::ComputeOrbitConstants() {
    const Integer n = PlanetCount;
    if (BodyMass.empty()) ResizeBodies(n);
    BodyMass[0] = 1;
    if (n < 1) return;  // no planet sets a year
    double total = 1;
    for (int i = 1; i <= n; ++i) total += BodyMass[i];
    const double r1 = PlanetDistance[1], u1 = PlanetVelocity[1], m1 = BodyMass[1];
    // The ellipse formula grows without bound as u1 nears sqrt(2), the escape speed, so from 1.3
    // on a fixed 10 * r1 is used. At u1 = 1.2 it still gives r1 / 0.56, about 1.79 * r1.
    const double a1 = u1 < 1.3 ? r1 / (2 - u1 * u1) : 10 * r1;
    const double perMark = 1500 / (0.7 * n + 1) / MonthsPerYear;
    if (total > 1.5) {
        PairPeriod = kTwoPi * r1 / std::sqrt(total);
        TicksPerMonth = TicksFrom(perMark * std::sqrt(r1));
    } else {
        PairPeriod = kTwoPi * std::sqrt(a1 * a1 * a1) / std::sqrt(1 + m1);
        TicksPerMonth = TicksFrom(perMark * std::sqrt(a1));
    }
    ComputeTimeStep();
}

void MULTIORB::ApplyBodyColors() {
    const Integer n = PlanetCount;
    if (BodyFillColor.size() < size_t(n) + 1) ResizeBodies(n);
    XorPenColor = 0xFFFFFF;
    MarkOutlineColor = 0xC0C0C0;
    CurveColor = 0x808080;
    for (int i = 1; i <= n; ++i) {
        // Each block of six planets, up to planet 24, repeats the same colours: b1 - i runs from
        // 14 down to 9 and b2 - i from 6 down to 1, so planet 7 looks like planet 1. Planet 26
        // gives b2 - i = -1, which QBColor wraps to 15.
        const int b1 = i < 7 ? 15 : i < 13 ? 21 : i < 19 ? 27 : 33;
        const int b2 = i < 7 ? 7 : i < 13 ? 13 : i < 19 ? 19 : 25;
        BodyFillColor[i] = TraceColor[i] = QBColor(b1 - i);
        MarkColor[i] = QBColor(b2 - i);
    }
    Color fore;
    if (DarkSkyOn) {
        TraceColor[0] = 0xFFFFFF;
        BodyFillColor[0] = tk::RGB(255, 128, 0);
        MarkColor[0] = 0x8000;
        BackgroundColor = 0x000000;
        fore = 0xFFFFFF;
    } else {
        // On a light sky the two sets change places: traces take 6 down to 1, marks 9 up to 14.
        // Planets from 25 on keep the colours set above.
        for (int i = 1; i <= n && i < 25; ++i) {
            const int c1 = i < 7 ? 7 : i < 13 ? 13 : i < 19 ? 19 : 25;
            const int c2 = i < 7 ? 8 : i < 13 ? 2 : i < 19 ? -4 : -10;
            TraceColor[i] = QBColor(c1 - i);
            MarkColor[i] = QBColor(i + c2);
        }
        MarkColor[0] = 0x00FFFF;
        TraceColor[0] = 0x808080;
        BodyFillColor[0] = tk::RGB(0, 128, 255);
        BackgroundColor = 0xFFFFFF;
        fore = 0x000000;
    }
    if (Windows) Windows->ApplyPictureColors(fore, BackgroundColor);
}

// The bodies come back first, since the constants read PlanetCount and the restored masses.
void MULTIORB::RestoreCollidedBodies() {
    RestoreRunBodies();
    ComputeOrbitConstants();
}

// A merge shifts the later bodies down a slot, so the arrays are refilled, not just resized. Input
// such as PlanetDistance is untouched by merges and stays. Positions and velocities are 0 until
// ComputeInitialState runs.
void MULTIORB::RestoreRunBodies() {
    const Integer n = InitialPlanetCount;
    PlanetCount = n;
    const size_t size = size_t(std::max<Integer>(n, 0)) + 1;
    for (auto* v : {&BodyMass, &BodyRadius, &BodyX, &BodyY, &BodyVX, &BodyVY}) Fresh(*v, size);
    for (auto* v : {&HelioX, &HelioY, &GeoX, &GeoY}) Fresh(*v, size);
    for (auto* v : {&HelioScreenX, &HelioScreenY, &ComScreenX, &ComScreenY, &GeoScreenX,
                    &GeoScreenY})
        Fresh(*v, size);
    for (auto* v : {&BodyFillColor, &TraceColor, &MarkColor}) Fresh(*v, size);
    for (auto* v : {&MarkerRadius, &InputMarkerRadius, &HelioPanelMarkerRadius,
                    &GeoPanelMarkerRadius, &MarkerOuterRadius, &InputMarkerOuterRadius,
                    &HelioPanelMarkerOuterRadius, &GeoPanelMarkerOuterRadius})
        Fresh(*v, size);
    for (size_t i = 0; i < size && i < InitialBodyMass.size(); ++i) {
        BodyMass[i] = InitialBodyMass[i];
        BodyRadius[i] = InitialBodyRadius[i];
    }
    ApplyBodyColors();
}

// An i beyond the arrays grows them and becomes PlanetCount: with 3 planets, i = 4 adds a fourth.
// An i within them overwrites that planet and leaves the count. StarRadius must be set first, as
// the radius is stored in AU.
void MULTIORB::StorePlanetInput(Integer i) {
    if (i < 1) return;
    if (BodyMass.size() < size_t(i) + 1) ResizeBodies(i);
    BodyMass[i] = InputMass;
    PlanetDistance[i] = InputDistance;
    PlanetPosition[i] = InputPosition;
    PlanetVelocity[i] = InputVelocity;
    PlanetDirection[i] = InputDirection;
    BodyRadius[i] = InputRadiusRatio * StarRadius;
}

void MULTIORB::ShowFrameWindow() {
    if (const auto w = FrameWindowOf(FrameCode); w && Windows) Windows->ShowFrameWindow(*w);
}

// The raised counts are written back, so later readers see the values the step was made from. The
// integrator reads the stored step, so this must run again after PairPeriod or a count changes.
void MULTIORB::ComputeTimeStep() {
    // A count of 0 would make the step infinite.
    TicksPerMonth = std::max<Long>(1, TicksPerMonth);
    MonthsPerYear = std::max<Integer>(1, MonthsPerYear);
    SubstepsPerTick = std::max<Integer>(1, SubstepsPerTick);
    const orv::TimeSteps s =
        orv::ComputeTimeStep(PairPeriod, TicksPerMonth, MonthsPerYear, SubstepsPerTick);
    TimeStep = s.TimeStep;
    HalfStep = s.HalfStep;
    HalfStepSquared = s.HalfStepSquared;
}

void MULTIORB::ShowAbout() { orv::ShowAbout(); }

void MULTIORB::ExitProgram() {
    // With no window layer installed the callback does nothing.
    orv::ExitProgram([this] {
        if (Windows) Windows->UnloadExamples();
    });
}

}  // namespace multiorb
