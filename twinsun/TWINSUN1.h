// twinsun's global module: the whole physical and display state of the
// program and the procedures its windows share. No Qt here.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "toolkit/basic.h"

namespace twinsun {

using tk::Integer;
using tk::Long;
using tk::Single;
using Color = std::uint32_t;  // 0xBBGGRR

// What the module needs of the window layer; the windows install it.
class TwinsunWindows {
public:
    virtual ~TwinsunWindows() = default;
    // Foreground, then background colour of the eleven pictures, creating
    // the windows (hidden) that do not exist yet.
    virtual void ApplyPictureColors() = 0;
    // Unloads the examples dialog (which may first offer to save its set).
    virtual void UnloadExamples() = 0;
};

// Thrown by the module's procedures when a value would make the motion
// meaningless (the caller shows the text and keeps the old state).
struct ModelError {
    std::string message;
};

// The frame the planet's initial data are given in.
enum class StartFrame { Lighter, Com, Heavier };

struct TWINSUN1 {
    // A program built on this module (moonpair) overrides the procedures
    // marked virtual; the windows call them through this type.
    virtual ~TWINSUN1() = default;

    // ---- options ----------------------------------------------------------
    bool DarkSkyOn = false;
    bool StarsOn = false;
    bool TracesOn = false;
    bool OsculatingOrbitOn = false;
    bool SoundsOn = false;
    bool BrightHead = false;
    Integer CurveWidth = 0;
    Integer MarksPerRevolution = 0;
    bool LighterWindowOn = false;
    bool HeavierWindowOn = false;
    bool DecimalComma = false;

    // ---- the eight parameters and the frame of the initial data ---------
    double MassRatio = 0;
    double PrimaryVelocity = 0;
    double SatDistance = 0;
    double SatAngle = 0;
    double SatVelocity = 0;
    double SatDirection = 0;
    double StarRadius = 0;
    double PlanetRadius = 0;
    bool InitialFrameLighter = false;
    bool InitialFrameHeavier = false;
    bool InitialFrameCom = false;

    // ---- derived constants ------------------------------------------------
    double HeavierFraction = 0;
    double LighterFraction = 0;
    double PairSemiMajor = 0;
    double PairSemiMinor = 0;
    double PairPeriod = 0;
    double InfluenceFactor = 0;
    double SatAngleRad = 0, SatDirectionRad = 0;
    double LighterDistance = 0, LighterAngleDeg = 0, LighterAngleRad = 0, LighterSpeed = 0,
           LighterDirectionDeg = 0, LighterDirectionRad = 0;
    double ComDistance = 0, ComAngleDeg = 0, ComAngleRad = 0, ComSpeed = 0,
           ComDirectionDeg = 0, ComDirectionRad = 0;
    double HeavierDistance = 0, HeavierAngleDeg = 0, HeavierAngleRad = 0, HeavierSpeed = 0,
           HeavierDirectionDeg = 0, HeavierDirectionRad = 0;
    double SatInitX = 0, SatInitY = 0, SatInitVX = 0, SatInitVY = 0;

    // ---- motion state -----------------------------------------------------
    double PairX = 0, PairY = 0, PairVX = 0, PairVY = 0;
    double SatX = 0, SatY = 0, SatVX = 0, SatVY = 0;
    double SatHeavierX = 0, SatHeavierY = 0, SatHeavierVX = 0, SatHeavierVY = 0;
    double SatLighterX = 0, SatLighterY = 0;
    Long TickCount = 0;
    Integer MonthCount = 0;
    Long YearCount = 0;  // 32-bit: a long run cannot overflow it
    Integer MotionDirection = 1;
    bool HitLighter = false, HitHeavier = false, GoneFar = false;

    // ---- step control -----------------------------------------------------
    Integer SubstepsPerTick = 0;
    Integer MonthsPerYear = 0;
    Integer TicksPerMonth = 0;
    double TimeStep = 0, HalfStep = 0, HalfStepSquared = 0;
    Integer PreRunRevolutions = 0;

    // ---- extents ----------------------------------------------------------
    Single ComFrameMaxX = 0, ComFrameMaxY = 0, ComFrameMinX = 0, ComFrameMinY = 0;
    Single LighterFrameMaxX = 0, LighterFrameMaxY = 0, LighterFrameMinX = 0, LighterFrameMinY = 0;
    Single HeavierFrameMaxX = 0, HeavierFrameMaxY = 0, HeavierFrameMinX = 0, HeavierFrameMinY = 0;

    // ---- view choice and hand-over flags ----------------------------------
    bool HelioViewChosen = false, PlanetViewChosen = false, CenViewChosen = false,
         HelCenViewChosen = false, HelGeoViewChosen = false, GeoCenViewChosen = false;
    Integer ViewIndex = 0, ZoomWindowsIndex = 0, InitialFrameIndex = 0;
    bool ShowSettingsOnClose = false;
    bool SettingsChanged = false;
    bool SettingsAccepted = false;

    // ---- drawing geometry shared by the views and zoom windows ------------
    Single ViewScale = 0, HeavierPanelScale = 0, LighterPanelScale = 0, ComPanelScale = 0,
           LighterWindowScale = 0, HeavierWindowScale = 0;
    bool PortraitLayout = true;
    Integer HeavierRadiusPx = 0, HeavierRingPx = 0, HeavierInnerRingPx = 0, HeavierCorePx = 0,
            LighterRadiusPx = 0, LighterRingPx = 0, SatRadiusPx = 0, SatRingPx = 0;
    Integer LighterWindowWidth = 0, LighterWindowHeight = 0, LighterWindowX0 = 0,
            LighterWindowY0 = 0, LighterWindowSatX = 0, LighterWindowSatY = 0,
            LighterWindowSatOldX = 0, LighterWindowSatOldY = 0, InfluenceRadiusPx = 0,
            LighterWindowRadiusPx = 0, LighterWindowRingPx = 0;
    Integer HeavierWindowWidth = 0, HeavierWindowHeight = 0, HeavierWindowX0 = 0,
            HeavierWindowY0 = 0, HeavierWindowSatX = 0, HeavierWindowSatY = 0,
            HeavierWindowSatOldX = 0, HeavierWindowSatOldY = 0, HeavierWindowRadiusPx = 0,
            HeavierWindowRingPx = 0, HeavierWindowInnerRingPx = 0, HeavierWindowCorePx = 0;
    Long ScreenWidthTwips = 0, ScreenHeightTwips = 0;

    // ---- colours ----------------------------------------------------------
    Color BackgroundColor = 0, XorPenColor = 0, EndRingColor = 0, HeavierBodyColor = 0,
          LighterBodyColor = 0, SatColor = 0, BrightHeadColor = 0, SatFillColor = 0,
          MarkFillColor = 0, MarkOutlineColor = 0, CurveColor = 0, SatTraceColor = 0,
          LighterTraceColor = 0, HeavierTraceColor = 0;
    std::array<Color, 6> TraceColors{};

    // ---- print and data-file hand-over ------------------------------------
    bool PrintingActive = false, PagePending = false, WriteDataFile = false, PrintValues = false;
    std::string DataFilePath;
    Long TargetYear = 0, TargetMonth = 0, TargetTick = 0;  // 32-bit: long runs print
    Long OsculYear = 0, OsculMonth = 0, OsculTick = 0;

    // ---- the window layer -------------------------------------------------
    TwinsunWindows* Windows = nullptr;

    // ---- start-up and module procedures -----------------------------------
    // Main's steps that need no window: decimal-sign test, program folder as
    // the current directory (programDir; empty leaves it), option defaults.
    virtual void StartUpDefaults(const std::string& programDir);
    void ResetState();
    void ApplySkyColors();
    void ShowAbout();
    void ShowPrintInfo();
    void CheckViewChosen();
    [[noreturn]] void ExitProgram();

    // ---- integrator and step rules ----------------------------------------
    void IntegrateTick(double& pairX, double& pairY, double& pairVX, double& pairVY,
                       double& satX, double& satY, double& satVX, double& satVY);
    // The module's own motion variables, the way every caller passes them.
    void IntegrateTick() {
        IntegrateTick(PairX, PairY, PairVX, PairVY, SatX, SatY, SatVX, SatVY);
    }
    // Step counts below 1 are raised to 1 first, so the step stays finite.
    void ComputeTimeStep();
    // HeavierFraction, LighterFraction, PairSemiMajor, PairSemiMinor,
    // PairPeriod from MassRatio and PrimaryVelocity. Throws ModelError (and
    // changes nothing) for a stars' velocity whose orbit is not an ellipse
    // (v^2 >= 2, not a number) or is a fall (v = 0), and for a mass ratio
    // that is negative or not finite.
    void ComputePairConstants();
    // Pair constants and base-200 counts; a refused velocity (ModelError)
    // leaves the counts as they were.
    virtual void ComputeOrbitConstants();
    // The settings panel's OK: base-800 step counts, pre-run decision and
    // pre-run, time step. Every count is kept within 1 to 32767.
    virtual void ApplyStartStepRules();
    // The settings panel's Time Marks menu, choice n (0, 1, 2, 6 or 12;
    // a negative n does nothing). Counts are kept within 1 to 32767.
    void ChooseTimeMarks(Integer n);
    void SeedExtents();
    virtual void PreRunExtents();
    // The planet's position and velocity relative to the heavier star and
    // its position relative to the lighter one, from the present motion.
    void UpdateRelativeMotion();
    // Widens the twelve extents by the present positions in the three frames.
    void WidenExtents();
    // The four extents of one frame.
    void WidenComExtents();
    void WidenHeavierExtents();
    void WidenLighterExtents();
    // Time marks are drawn (the months and years are counted either way).
    virtual bool TimeMarksDrawn() const { return MarksPerRevolution != 0; }

    // ---- initial conditions and view state --------------------------------
    // Throws ModelError for an angle, distance or speed that is not finite,
    // or a start that cannot be computed in doubles; writes nothing then.
    // A distance of 0 in a star's frame keeps the previous start whole and
    // writes only the wrapped angles (SatAngle, SatDirection and radians).
    virtual void SetInitialState();
    // The planet's speed from the number typed in the frame's unit at the
    // distance d from the frame's origin, and back.
    virtual double SpeedFromUnits(StartFrame frame, double value, double d) const;
    virtual double UnitsFromSpeed(StartFrame frame, double speed, double d) const;
    // Runs before a speed relative to the lighter star is computed or
    // converted, at the distance d from it.
    virtual void BeforeLighterFrameSpeed(double d) {}
    // A start below a star's radius is raised to it, and a start on the
    // centre of mass in the lighter star's frame keeps the previous one.
    bool RaisesStartToRadius = true;
    virtual void ConvertToLighterFrame();
    virtual void ConvertToComFrame();
    virtual void ConvertToHeavierFrame();
    void EncodeViewState();
    void DecodeViewState();
};

// Full-circle angle of (x, y) measured from +y towards +x.
double FullCircleAngle(double x, double y);
// Direction of the velocity (ux, uy) from the radius at angleRad, in (-pi, pi].
double DirectionFromRadius(double ux, double uy, double angleRad);
// Raises the maxima and lowers the minima of an extent box to (x, y).
void WidenBox(Single& maxX, Single& maxY, Single& minX, Single& minY, double x, double y);
// Brings an angle in degrees into [-180, 180] by steps of 360; throws
// ModelError for a value that is not finite.
double WrapDegrees(double deg);

}  // namespace twinsun
