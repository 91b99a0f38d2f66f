// thrustlab's global module: the units and their read-outs, the station and
// the probe with the probe's step (the central-force step in vacuum, a
// midpoint step with drag inside the atmosphere), the impulse vectors, the
// maneuver list, the option flags and the print hand-over. No Qt here.
#pragma once

#include <string>
#include <vector>

#include "shared/dialogs/LivePrintFields.h"
#include "shared/physics/CentralForce.h"
#include "toolkit/basic.h"

namespace thrustlab {

using tk::Integer;
using tk::Long;
using tk::Single;

inline constexpr Long StepsPerPeriod = 1800;
inline constexpr double TwoPi = 2 * tk::Pi;
// Planet radius in km and the circular speed at its surface in km/s.
inline constexpr double PlanetRadiusKm = 6370;
inline constexpr double SurfaceSpeedKms = 7.905;
// Period of a circular orbit at the surface, hours, as the program keeps it.
inline constexpr Single BasePeriodHours = Single(2 * tk::Pi * 6370 / 7.905 / 3600);

enum Direction : Integer { Up = 0, Down = 1, Forward = 2, Backward = 3 };
// Orientation of an impulse: the local vertical or the velocity vector.
inline constexpr Integer LocalVerticalOrientation = -1, VelocityOrientation = 0;
// The step of a manual entry (fired by a push button).
inline constexpr Long ManualStep = -1;

// A box in model units that grows to hold the points it is given.
struct TrackedBounds {
    Single XMax = 0, XMin = 0, YMax = 0, YMin = 0;
    void Set(double xMax, double xMin, double yMax, double yMin) {
        XMax = Single(xMax), XMin = Single(xMin), YMax = Single(yMax), YMin = Single(yMin);
    }
    void Include(double x, double y) {
        const Single u = Single(x), w = Single(y);
        XMax = u > XMax ? u : XMax, XMin = u < XMin ? u : XMin;
        YMax = w > YMax ? w : YMax, YMin = w < YMin ? w : YMin;
    }
};

// One entry of the maneuver list with its display texts.
struct Maneuver {
    Long Step = ManualStep;
    double Impulse = 0;
    Integer Direction = Forward;
    Integer Orientation = LocalVerticalOrientation;
    std::string VelocityText, TimeText, DirectionText;
};

// The print job's fields (PrintingActive, PrintFrame, LineThickness, the
// figure's place) come from LivePrintFields.
struct THRUSTLAB2 : orv::LivePrintFields {
    // ---- integration constants ----------------------------------------------------
    double TimeStep = TwoPi / StepsPerPeriod;  // dt; the probe keeps its factors

    // ---- the station and the atmosphere (the panel's accepted inputs) --------------
    double StationHeight = 1;      // h, planet radii
    double MaxHeight = 1.094;      // the largest height shown, planet radii
    double SurfaceRadius = 0.5;    // 1 / (1 + h), kept by UpdateSurfaceRadius
    double AtmosphereHeight = 0;   // H, planet radii
    double DragCoefficient = 0;    // k
    double DragCutoff = 1;         // 1 + 20 H
    bool DragOn = false;           // H > 0.0001 and k > 0

    // ---- flight state ---------------------------------------------------------------
    double StationAngle = 0;       // from +y toward +x: clockwise on the screen
    // The probe: x, y, vx, vy, and in Factor the -1/r^3 kept for the next step.
    orv::CentralForce<> Probe;
    double ProbeRadius = 1;        // |(x, y)| after the last step
    double ProbeSpeed = 1;         // |(vx, vy)| after the last step or impulse
    double RelX = 0, RelY = 0;     // along the station's motion and its outward radius
    double ActiveDrag = 0;         // k from the first impulse on
    Long StepCount = 0;

    // ---- the maneuver list: entries 0..LastManeuver (never fewer than one) ---------
    std::vector<Maneuver> Maneuvers = std::vector<Maneuver>(1);
    Integer LatestManeuver = 0;    // index of the largest step

    // ---- the impulse being fired ------------------------------------------------------
    double Impulse = 0;
    Integer ImpulseDirection = Forward;
    Integer LocalVertical = LocalVerticalOrientation;
    double ImpulseX = 0, ImpulseY = 0;

    // ---- the run ------------------------------------------------------------------------
    bool Running = false;
    Integer StepsPerTick = 4;
    Integer RingSize = 450, RingIndex = 0;
    // Probe and relative positions, one per tick over one station period.
    std::vector<Single> RingX, RingY, RingRelX, RingRelY;

    // ---- option flags ---------------------------------------------------------------------
    bool NaturalUnits = true;
    bool BrightHead = false;
    bool PredictedOn = true;
    bool DarkSky = true;
    bool StarsOn = true, TracesOn = true, TimeMarksOn = false, SoundsOn = true;
    Integer CurveWidth = 1;
    bool DecimalComma = false;
    Integer HelpTopic = 10;
    // The relative-motion window: shown, and local (else global) scale.
    bool RelWindowOn = true;
    bool RelLocal = false;
    // Mode of the last applied example: -1 shown and local, 0 shown and
    // global, 1 hidden.
    Integer RelWindowMode = 0;

    // ---- tracked bounds (model units) ----------------------------------------------------
    Single ViewXMax = 0, ViewXMin = 0, ViewYMax = 0, ViewYMin = 0;
    Single RelXMax = 0, RelXMin = 0, RelYMax = 0, RelYMin = 0;
    bool BoundsValid = false;
    bool ScaleFromBounds = false;

    // ---- print hand-over --------------------------------------------------------------------
    // PrintingActive: the printed interval is open.
    bool PrintInertial = true, PrintRelative = false;
    bool PagePending = false;
    // Inertial (probe and station) and relative bounds of the open interval.
    TrackedBounds PrintBounds, PrintRelBounds;
    Long PrintBeginStep = 0, PrintEndStep = 0;

    THRUSTLAB2();

    Integer LastManeuver() const { return Integer(Maneuvers.size() - 1); }

    // ---- units ------------------------------------------------------------------------------
    void UpdateSurfaceRadius() { SurfaceRadius = 1 / (1 + StationHeight); }
    // km/s per model unit of speed at the station's height.
    double KmsPerUnit() const;
    // The station's period in hours.
    double StationPeriodHours() const;
    // DragOn from H and k; DragCutoff from H.
    void UpdateDrag();
    // The relative window's flags from RelWindowMode.
    void ApplyRelWindowMode();
    // The far limit of the scale from the maximal height:
    // 3 sqrt(2) (1 + MaxHeight) / (1 + h), at least 3.
    double FarLimitForMaxHeight() const;

    // ---- the flight -----------------------------------------------------------------------
    // Station and probe at their start (the probe at the station, no drag).
    void ResetFlight();
    // One step of the probe: with drag inside the atmosphere, else the
    // central-force step.
    void StepRungeKutta();
    void StepWithDrag();
    // RelX, RelY from the probe and the station's angle.
    void UpdateRelative();
    // ImpulseX, ImpulseY for the direction from Impulse, LocalVertical and
    // the state; drag from now on. The velocity is not changed.
    void ImpulseVector(Integer direction);
    // The impulse added to the probe's velocity; ProbeSpeed follows.
    void AddImpulse();

    // ---- the list -----------------------------------------------------------------------------
    // The three display texts of entry i in the present units.
    void FormatManeuver(int i);
    void FormatManeuvers();
    // The row of List1 for entry i.
    std::string ManeuverLine(int i) const;
    void LatestManeuverIndex();
    // The step of a maneuver time typed in the present units (periods, or
    // seconds in SI), rounded half to even.
    Long TimeToStep(double t) const;
    bool StepTaken(Long step) const;
    // The four entries of the default flight, with the default inputs and
    // flags (the window's part of the defaults is the run's).
    void LoadDefaultList();

    // ---- read-outs --------------------------------------------------------------------------
    // An impulse in the present units, "0.000".
    std::string VelocityText(double impulse) const;
    // A step count as a maneuver time: "0.000" periods, or "h:nn:ss".
    std::string StepTimeText(Long step) const;
};

// The Keplerian orbit through the probe's state, as the pictures draw it:
// polar angles from +y toward +x, the point at angle theta + phi at distance
// p / (1 + e cos(phi + nu)).
struct PredictedOrbit {
    bool Closed = false;  // false: open, too slow or too large to draw
    double Theta = 0;     // the probe's polar angle
    double Speed = 0;     // |v|
    double e = 0, p = 0, nu = 0;
    double Periapsis = 0, Apoapsis = 0;
    double Distance(double phi) const;
};
PredictedOrbit PredictOrbit(double x, double y, double vx, double vy, double r);

// "Up", "Down", "Forward", "Backward"; anything else "Manual".
std::string DirectionName(int direction);

}  // namespace thrustlab
