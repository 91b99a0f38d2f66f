// thrustlab's module: units, the probe's two steps, impulse vectors and the
// maneuver list with its texts.
#include "thrustlab/THRUSTLAB2.h"

#include <algorithm>
#include <cmath>

#include "shared/suite/Suite.h"
#include "toolkit/platform.h"

namespace thrustlab {

// Holds the flight's numbers: it steps the probe, turns its position into the station's frame,
// forms impulses and keeps the maneuver list with its texts. Lengths are scaled so that the
// station's orbit has radius 1 and speed 1, and a period takes StepsPerPeriod steps. ProbeRadius
// and ProbeSpeed are kept beside the probe's state and must match it, because drag and impulses
// read them. An impulse takes two calls, ImpulseVector and then AddImpulse. The step size is set
// before the first reset.
THRUSTLAB2::THRUSTLAB2() {
    Probe.SetStepSize(TimeStep);
    UpdateSurfaceRadius();
    ResetFlight();
}

// Circular speed falls with the square root of the distance. At height 1 a unit is 7.905 / 1.414,
// about 5.59 km/s, so an impulse of 0.11214 reads 0.627.
double THRUSTLAB2::KmsPerUnit() const { return SurfaceSpeedKms / std::sqrt(1 + StationHeight); }

double THRUSTLAB2::StationPeriodHours() const {
    // Kepler's third law: about 1.406 hours at the surface becomes 3.98 hours at height 1.
    return double(BasePeriodHours) * std::pow(1 + StationHeight, 1.5);
}

void THRUSTLAB2::UpdateDrag() {
    // At this distance the exponent in StepWithDrag is at least 20, which leaves less than 3e-9 of
    // the drag. DragOn also keeps a zero AtmosphereHeight out of that division.
    DragCutoff = 1 + 20 * AtmosphereHeight;
    DragOn = AtmosphereHeight > 0.0001 && DragCoefficient > 0;
}

// ---- the flight ----------------------------------------------------------------------------

void THRUSTLAB2::ResetFlight() {
    StationAngle = 0;
    // The probe starts at the top, on the station, moving toward +x and so clockwise.
    Probe.Reset(0, 1, 1, 0);  // factor -1, distance 1
    ProbeRadius = 1;
    ProbeSpeed = 1;
    RelX = RelY = 0;
    ActiveDrag = 0;
    StepCount = 0;
}

void THRUSTLAB2::StepRungeKutta() {
    if (DragOn && ProbeRadius < DragCutoff) {
        StepWithDrag();
        return;
    }
    // The run stops at the surface, so no stage point reaches the centre.
    Probe.Step();
    const double x = Probe.x, y = Probe.y, vx = Probe.vx, vy = Probe.vy;
    ProbeRadius = std::sqrt(x * x + y * y);
    ProbeSpeed = std::sqrt(vx * vx + vy * vy);
}

void THRUSTLAB2::StepWithDrag() {
    orv::CentralForce<>& p = Probe;
    const double dt = p.h;
    // Half a step along the old velocity gives the midpoint, where both gravity and air density
    // are taken.
    const double px = p.x + p.vx * p.HalfH, py = p.y + p.vy * p.HalfH;
    const double rm = std::sqrt(px * px + py * py);
    const double g = -1 / (rm * rm * rm);
    // Density falls by a factor e for each AtmosphereHeight above the surface. Together with the
    // velocity factor below, the drag grows with the square of the speed.
    const double drag =
        ActiveDrag * std::exp(-(rm - SurfaceRadius) / AtmosphereHeight) * ProbeSpeed;
    const double ax = g * px - drag * p.vx, ay = g * py - drag * p.vy;
    p.vx = p.vx + ax * dt;
    p.vy = p.vy + ay * dt;
    // The velocity is already the new one, so vx * dt counts the acceleration's share in full; the
    // HalfH2 term takes the surplus off.
    p.x = p.x + p.vx * dt - ax * p.HalfH2;
    p.y = p.y + p.vy * dt - ay * p.HalfH2;
    ProbeRadius = std::sqrt(p.x * p.x + p.y * p.y);
    ProbeSpeed = std::sqrt(p.vx * p.vx + p.vy * p.vy);
    // The factor of the new point, so that a step after leaving the
    // atmosphere starts from where the probe is.
    p.Factor = -1 / (ProbeRadius * ProbeRadius * ProbeRadius);
    p.Distance = ProbeRadius;
}

void THRUSTLAB2::UpdateRelative() {
    const double s = std::sin(StationAngle), c = std::cos(StationAngle);
    // The offset from the station at (s, c) is turned by the station's angle. At angle 0 a probe
    // at (0, 1.1) gives RelX = 0 and RelY = 0.1.
    RelX = (Probe.x - s) * c - (Probe.y - c) * s;
    RelY = (Probe.x - s) * s + (Probe.y - c) * c;
}

void THRUSTLAB2::ImpulseVector(Integer direction) {
    if (SoundsOn) tk::Beep();
    const double dv = Impulse, x = Probe.x, y = Probe.y, vx = Probe.vx, vy = Probe.vy;
    if (LocalVertical) {
        const double r = ProbeRadius;
        switch (direction) {
        case Up: ImpulseX = dv * x / r, ImpulseY = dv * y / r; break;
        case Down: ImpulseX = -dv * x / r, ImpulseY = -dv * y / r; break;
        // Forward is horizontal and clockwise: at (0, 1) it gives (dv, 0).
        case Forward: ImpulseX = dv * y / r, ImpulseY = -dv * x / r; break;
        default: ImpulseX = -dv * y / r, ImpulseY = dv * x / r; break;
        }
    } else {
        const double v = ProbeSpeed;
        switch (direction) {
        // Here Up is square to the velocity, on its left: moving along +x it points along +y.
        case Up: ImpulseX = -dv * vy / v, ImpulseY = dv * vx / v; break;
        case Down: ImpulseX = dv * vy / v, ImpulseY = -dv * vx / v; break;
        case Forward: ImpulseX = dv * vx / v, ImpulseY = dv * vy / v; break;
        default: ImpulseX = -dv * vx / v, ImpulseY = -dv * vy / v; break;
        }
    }
    // Drag starts with the first call here, not in AddImpulse.
    ActiveDrag = DragCoefficient;
}

void THRUSTLAB2::AddImpulse() {
    Probe.vx = Probe.vx + ImpulseX;
    Probe.vy = Probe.vy + ImpulseY;
    ProbeSpeed = std::sqrt(Probe.vx * Probe.vx + Probe.vy * Probe.vy);
}

// ---- the list ----------------------------------------------------------------------------------

std::string DirectionName(int direction) {
    switch (direction) {
    case Up: return "Up";
    case Down: return "Down";
    case Forward: return "Forward";
    case Backward: return "Backward";
    default: return "Manual";
    }
}

std::string THRUSTLAB2::VelocityText(double impulse) const {
    return tk::Format(NaturalUnits ? impulse : impulse * KmsPerUnit(), "0.000");
}

std::string THRUSTLAB2::StepTimeText(Long step) const {
    const double periods = double(step) / StepsPerPeriod;
    if (NaturalUnits) return tk::Format(periods, "0.000");
    // ClockText gets a fraction of a day: step 2880 is 1.6 periods, about 6.36 hours at height 1,
    // or 0.265.
    return orv::ClockText(periods / 24 * StationPeriodHours());
}

void THRUSTLAB2::FormatManeuver(int i) {
    Maneuver& m = Maneuvers[i];
    m.VelocityText = VelocityText(m.Impulse);
    if (m.Step == ManualStep) {
        m.TimeText = "Indef.";
        m.DirectionText = "Manual";
    } else {
        m.TimeText = StepTimeText(m.Step);
        m.DirectionText = DirectionName(m.Direction);
    }
}

// The texts are stored, so they must be formatted again when the units or the station's height
// change.
void THRUSTLAB2::FormatManeuvers() {
    for (int i = 0; i <= LastManeuver(); ++i) FormatManeuver(i);
}

std::string THRUSTLAB2::ManeuverLine(int i) const {
    const Maneuver& m = Maneuvers[i];
    return m.VelocityText + "     " + m.TimeText + "     " + m.DirectionText;
}

void THRUSTLAB2::LatestManeuverIndex() {
    Long best = Maneuvers[0].Step;
    LatestManeuver = 0;
    for (int i = 0; i <= LastManeuver(); ++i) {
        // Among equal steps the last entry wins. Manual entries, at -1, lose to any timed one:
        // steps 180, 2880, -1 give index 1.
        if (Maneuvers[i].Step >= best) {
            best = Maneuvers[i].Step;
            LatestManeuver = Integer(i);
        }
    }
}

// The inverse of StepTimeText, but SI input is in seconds: at height 1 a period of about 14321 s
// gives 1800.
Long THRUSTLAB2::TimeToStep(double t) const {
    if (NaturalUnits) return tk::CLng(t * StepsPerPeriod);
    return tk::CLng(t * StepsPerPeriod / (StationPeriodHours() * 3600));
}

bool THRUSTLAB2::StepTaken(Long step) const {
    return std::any_of(Maneuvers.begin(), Maneuvers.end(),
                       [step](const Maneuver& m) { return m.Step == step; });
}

void THRUSTLAB2::LoadDefaultList() {
    HelpTopic = 10;
    BrightHead = false;
    PredictedOn = true;
    NaturalUnits = true;
    TimeMarksOn = false;
    LocalVertical = LocalVerticalOrientation;
    RelWindowOn = true;
    RelLocal = false;
    StationHeight = 1;
    MaxHeight = 1.094;
    DragCoefficient = 0;
    AtmosphereHeight = 0;

    struct Row {
        Long step;
        double impulse;
        Integer direction;
    };
    const Row rows[] = {
        {180, 0.11214, Forward}, {2880, 0.11214, Backward},
        {5400, 0.11198, Forward}, {8100, 0.11198, Backward}};
    Maneuvers.assign(std::size(rows), Maneuver{});
    for (size_t i = 0; i < std::size(rows); ++i) {
        Maneuvers[i].Step = rows[i].step;
        Maneuvers[i].Impulse = rows[i].impulse;
        Maneuvers[i].Direction = rows[i].direction;
        Maneuvers[i].Orientation = LocalVerticalOrientation;
    }
    FormatManeuvers();

    // Bounds prepared for this flight let the pictures be scaled before it has run.
    ViewXMax = 1.15f, ViewXMin = -1.55f, ViewYMax = 1.62f, ViewYMin = -1.55f;
    RelXMax = 1.62f, RelXMin = -1.63f, RelYMax = 0.31f, RelYMin = -2.4f;

    // RelWindowMode has the last word on the two window flags.
    ApplyRelWindowMode();
    UpdateDrag();
    BoundsValid = true;
    ScaleFromBounds = true;
}

void THRUSTLAB2::ApplyRelWindowMode() {
    RelWindowOn = RelWindowMode <= 0;
    RelLocal = RelWindowMode < 0;
}

double THRUSTLAB2::FarLimitForMaxHeight() const {
    // With the default heights b is 1.047 and the limit about 4.44.
    const double b = (1 + MaxHeight) * SurfaceRadius;
    return std::max(3 * std::sqrt(2 * b * b), 3.0);
}

PredictedOrbit PredictOrbit(double x, double y, double vx, double vy, double r) {
    PredictedOrbit o;
    // atan covers only half a turn, so points below the centre gain pi; y = 0 is handled apart to
    // avoid the division.
    if (y != 0)
        o.Theta = std::atan(x / y) + (y < 0 ? tk::Pi : 0);
    else
        o.Theta = tk::Pi / 2 * (x > 0 ? 1 : x < 0 ? -1 : 0);
    const double v = std::sqrt(vx * vx + vy * vy);
    o.Speed = v;
    // From here on an early return leaves Closed false, with only the angle and the speed filled
    // in.
    if (v > std::sqrt(2 / r) || v < 0.0001) return o;
    // Example: r = 1 and a horizontal speed of 1.11214 give a = 1.310, e = 0.237, periapsis 1 and
    // apoapsis 1.621.
    const double a = r / (2 - v * v * r);
    if (a > 100) return o;
    const double l = v * v * r - 1;
    const double f = -(x * vx + y * vy) / (r * v);
    o.e = std::sqrt(l * l + (1 - l * l) * f * f);
    // An exactly circular state gets e = 0 without rounding residue.
    if (f == 0 && v == 1 / std::sqrt(r)) o.e = 0;
    const double s = std::sqrt(1 - f * f);
    o.Periapsis = a * (1 - o.e);
    o.Apoapsis = a * (1 + o.e);
    o.p = (1 + o.e) * o.Periapsis;
    const double den = s * s - 1 / (v * v * r);
    // With f = 0 the probe is at an apsis. The sign of den then tells which: negative adds pi and
    // makes it the apoapsis.
    o.nu = (f != 0 && s < 1) ? std::atan(-s * f / den) : 0;
    if (den < 0) o.nu = o.nu + tk::Pi;
    o.Closed = true;
    return o;
}

// phi counts from the probe, so phi = 0 returns its own distance.
double PredictedOrbit::Distance(double phi) const { return p / (1 + e * std::cos(phi + nu)); }

}  // namespace thrustlab
