// multiorb's global module: the star and its planets, their input data, the
// units and step counts, the colours and the run state. No Qt here.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "toolkit/basic.h"

namespace multiorb {

using tk::Integer;
using tk::Long;
using tk::Single;
using Color = std::uint32_t;  // 0xBBGGRR

// The six view windows, named by FrameCode 1, 3, 5, 4, 6, 8.
enum class FrameWindow { Helio, Center, Geo, HelCen, HelGeo, CenGeo };
// The window of a frame code; nullopt for a code no window has.
std::optional<FrameWindow> FrameWindowOf(Integer frameCode);

// What the module needs of the window layer; the windows install it.
class MultiorbWindows {
public:
    virtual ~MultiorbWindows() = default;
    // Fore and back colour of the nine view pictures, creating the six view
    // windows (hidden) that do not exist yet.
    virtual void ApplyPictureColors(Color fore, Color back) = 0;
    // Shows the window, back to normal when minimised, and gives its small
    // Picture1 the focus.
    virtual void ShowFrameWindow(FrameWindow window) = 0;
    // Form_Helio's part of the start-up: its help context, its timer from
    // its speed bar, its place as fractions of the screen, marked placed.
    virtual void PlaceStartWindow() = 0;
    // The command line names an example: Form_Helio hides and the examples
    // dialog loads, which runs that example.
    virtual void StartExampleFromCommandLine(const std::string& arg) = 0;
    // Unloads the examples dialog (which may first offer to save its set).
    virtual void UnloadExamples() = 0;
};

// The 16 colours in the order of their numbers 0 to 15; a number outside
// wraps round them.
Color QBColor(int number);

struct MULTIORB {
    // ---- bodies: index 0 the star, 1..PlanetCount the planets -------------
    std::vector<double> BodyMass, BodyRadius;  // star masses, AU
    std::vector<double> BodyX, BodyY, BodyVX, BodyVY;  // centre-of-mass frame
    std::vector<double> InitialBodyMass, InitialBodyRadius;  // at the start of the run
    std::vector<Single> HelioX, HelioY;  // relative to the star
    std::vector<Single> GeoX, GeoY;      // relative to planet 1

    // ---- per-planet input (index 0 holds no planet) ------------------------
    std::vector<double> PlanetDistance, PlanetPosition, PlanetVelocity, PlanetDirection;
    std::vector<double> PlanetPositionRad, PlanetDirectionRad, PlanetSpeedFactor;
    std::vector<double> HelioInitX, HelioInitY, HelioInitVX, HelioInitVY;

    // ---- per-body drawing data --------------------------------------------
    std::vector<Color> BodyFillColor, TraceColor, MarkColor;
    std::vector<Integer> MarkerRadius, InputMarkerRadius, HelioPanelMarkerRadius,
        GeoPanelMarkerRadius;
    std::vector<Integer> MarkerOuterRadius, InputMarkerOuterRadius,
        HelioPanelMarkerOuterRadius, GeoPanelMarkerOuterRadius;
    // Column 0 the position now, column 1 at the previous drawing.
    using ScreenPair = std::array<Single, 2>;
    std::vector<ScreenPair> HelioScreenX, HelioScreenY, ComScreenX, ComScreenY, GeoScreenX,
        GeoScreenY;

    // ---- the system -------------------------------------------------------
    Integer PlanetCount = 0;
    Integer InitialPlanetCount = 0;
    double StarRadius = 0;
    double InputMass = 0, InputDistance = 0, InputPosition = 0, InputVelocity = 0,
           InputDirection = 0, InputRadiusRatio = 0;
    double TotalMass = 0;
    double ComX = 0, ComY = 0, ComVX = 0, ComVY = 0;

    // ---- time: a year is PairPeriod, MonthsPerYear marks of TicksPerMonth
    // display steps of SubstepsPerTick substeps ------------------------------
    double PairPeriod = 0;
    Long TicksPerMonth = 0;  // 32-bit: merges raise it
    Integer MonthsPerYear = 0;
    Integer SubstepsPerTick = 0;
    double TimeStep = 0, HalfStep = 0, HalfStepSquared = 0;
    Long TickCount = 0;
    Integer MonthCount = 0;
    Long YearCount = 0;  // 32-bit: a short year cannot overflow it
    Integer MotionDirection = 1;

    // ---- the step counts of the run, kept for the printed re-run -----------
    // Where a run's step counts change (Change Step, a merge in the
    // heliocentric view): from the display step after tick on, the counts
    // are ticksPerMonth and substepsPerTick. ComputeInitialState starts the
    // log anew with the counts of the start, so a re-run copies it first.
    enum class StepCause { Start, ChangeStep, Merge };
    struct StepChange {
        Long tick = 0;
        Long ticksPerMonth = 0;
        Integer substepsPerTick = 0;
        StepCause cause = StepCause::Start;
    };
    std::vector<StepChange> StepChanges;
    // The counts as they now stand, at the present TickCount.
    void LogStepChange(StepCause cause);

    // ---- result of the last integration call ------------------------------
    Integer CollisionFirst = 0, CollisionSecond = 0;
    bool PlanetCollision = false, StarCollision = false;

    // ---- views and options ------------------------------------------------
    Integer FrameCode = 1;
    Single ViewScale = 0, ViewScalePerPixel = 0, ViewOriginXFraction = 0,
           ViewOriginYFraction = 0;
    Integer ZoomLevel = 0;
    Integer MarksPerRevolution = 0;
    Integer StarMarkerMin = 0, StarMarkerMax = 0, PlanetMarkerMin = 0, PlanetMarkerMax = 0;
    bool TracesOn = false, OsculatingOrbitOn = false, StarsOn = false, DarkSkyOn = false,
         SoundsOn = false, DecimalComma = false;
    Integer CurveWidth = 1;
    Integer HelpTopic = 0;
    Long ScreenWidthTwips = 0, ScreenHeightTwips = 0;  // 32-bit: wide screens pass 32767
    Color BackgroundColor = 0, CurveColor = 0, XorPenColor = 0, MarkOutlineColor = 0;

    // ---- print hand-over --------------------------------------------------
    bool PrintingActive = false, PagePending = false;
    Long TargetYear = 0, TargetMonth = 0, TargetTick = 0;  // 32-bit: long runs print

    // ---- the window layer -------------------------------------------------
    MultiorbWindows* Windows = nullptr;

    // ---- start-up and module procedures -----------------------------------
    // Form_Helio's load: option defaults, help topic, decimal-sign test,
    // marker limits from the screen width, the default system ready to run;
    // then the window's placement and, for a command line, its example.
    // programDir becomes the current folder (empty leaves it).
    void StartUp(const std::string& programDir, Long screenWidthTwips, Long screenHeightTwips,
                 const std::string& commandLine);
    void LoadDefaultSystem();
    // The input data as the integrated state; counters and flags reset.
    // Needs PlanetCount >= 1.
    void ComputeInitialState();
    // PairPeriod, TicksPerMonth (at least 1) and the time step.
    void ComputeOrbitConstants();
    void ApplyBodyColors();
    // Undoes the merges of a run; the caller then runs ComputeInitialState.
    void RestoreCollidedBodies();
    // RestoreCollidedBodies keeping the step counts (the printed re-run's):
    // every per-body array anew for the run's planets, their start masses and
    // radii, the colours.
    void RestoreRunBodies();
    // The six fields of the initial-configuration window as planet i.
    void StorePlanetInput(Integer i);
    void ShowFrameWindow();
    // Counts kept at least 1, then the shared step formula.
    void ComputeTimeStep();
    void ShowAbout();
    [[noreturn]] void ExitProgram();

    // Every per-body array sized 0..n, contents kept; PlanetCount = n.
    void ResizeBodies(Integer n);

    // ---- integrator -------------------------------------------------------
    // One display step: SubstepsPerTick drift-kick-drift substeps over all
    // pairs; stops at the first touching pair (j < k), whose centre of mass
    // body j takes, and sets the collision result.
    void IntegrateDisplayStep();
    // The bookkeeping of a reported merge: body j gains body k's mass and
    // body k leaves every per-body array of the run (not the input).
    void AbsorbCollidedBody();
};

}  // namespace multiorb
