// oblatorb's run: characteristic values, step counts, reset, ticks, the
// Kepler side orbit.
#include "oblatorb/OblatorbRun.h"

#include <algorithm>
#include <cmath>

#include "toolkit/platform.h"

namespace oblatorb {

// Only the velocities are ready after construction; ComputeScale and ResetState must still run
// before the first tick.
OblatorbRun::OblatorbRun(OBLATORB_GLB& module) : M(module) {
    ComputeCharacteristicVelocities();
}

// Without attached Frames the calls go to a shared default object, so callers need no null test.
OblatorbFrames& OblatorbRun::Out() const {
    static OblatorbFrames none;
    return Frames ? *Frames : none;
}

void OblatorbRun::ComputeCharacteristicVelocities() {
    const Characteristics ch = CharacteristicVelocities(M.Oblateness, M.InitialDistance);
    CircularVelocity = ch.CircularVelocity;
    EscapeVelocity = ch.EscapeVelocity;
    MinimalVelocity = ch.MinimalVelocity;
    c = ch.c;
}

// Must run after an input change and before ResetState, since it sets the step size and step
// counts but does not move the satellite.
void OblatorbRun::ComputeScale() {
    ComputeCharacteristicVelocities();
    const double b = M.Oblateness, r0 = M.InitialDistance, V = M.InitialVelocity;
    const bool bound = std::abs(V) > 0 && V * V < 2;
    if (bound) {
        const double u0 = 2 / (V * V) - 1;
        KeplerSemiAxis = (r0 + r0 / u0) / 2;
    } else if (V * V >= 2) {
        // At V^2 >= 2 the Kepler orbit is not closed and has no finite positive semi-axis, so a
        // fixed length is used.
        KeplerSemiAxis = 40;
    } else {
        KeplerSemiAxis = r0;
        OtherApsis = 0;
    }
    if (V > MinimalVelocity) {
        // Conditions without a real other apsis do not come here through the
        // panel; should they, the run keeps the start distance for it.
        OtherApsis = oblatorb::OtherApsis(b, r0, V).value_or(r0);
    }
    const double r1 = OtherApsis;
    if (r1 > r0) {
        M.MaxDistance = r1;
        M.MinDistance = r0;
        MaxSpeed = V / std::sqrt(r0);
    } else {
        M.MaxDistance = r0;
        M.MinDistance = r1;
        // The start is the far point here, so the top speed is at r1, and conservation of angular
        // momentum scales the start speed by r0 / r1.
        MaxSpeed = r1 > 0 ? V * r0 / (r1 * std::sqrt(r0)) : V / std::sqrt(r0);
    }
    const double mean = (M.MaxDistance + M.MinDistance) / 2;
    // Kepler's third law on the mean of the two apsides, an approximation when b is not 0.
    OrbitPeriod = 2 * Pi * std::pow(mean, 1.5);

    const double ratio = M.MinDistance > 0 ? M.MaxDistance / M.MinDistance : 1;
    // Elongated orbits get more calls and finer steps. Apsides 8 and 1.24 give a ratio of about
    // 6.46, hence 4 calls per frame and 6 substeps.
    CallsPerFrame = std::max<Integer>(1, tk::CInt(0.1 * ratio + 3));
    CallsPerPeriod = 1000;
    Substeps = std::max<Integer>(1, tk::CInt(0.5 * ratio + 3));
    Orbit.SetStepSize(OrbitPeriod / 1000 / Substeps);
    TimeStep = 1.0 / 1000;
    Out().SetGoCaption("&Start");
}

// Starts at (0, r0) with the velocity across the radius, which makes the start an apsis. The
// division by sqrt(r0) turns V into the orbit's units: 0.55 at r0 = 8 is about 0.194.
void OblatorbRun::ResetState(bool running) {
    Out().SetGoCaption(running ? "&Pause" : "&Start");
    ElapsedTime = 0;
    CallCount = 0;
    const double r0 = M.InitialDistance;
    Orbit.law.b = M.Oblateness;
    Orbit.Reset(0, r0, M.InitialVelocity / std::sqrt(r0), 0);
    Out().PlaceHead();
    M.WriteDataLine(Orbit.x, Orbit.y, Orbit.vx, Orbit.vy);
}

bool OblatorbRun::StepPerturbed() { return Orbit.Steps(Substeps); }

// Each tick draws three frames of CallsPerFrame calls. On false it stops at once, without drawing
// the current frame or updating the time.
bool OblatorbRun::AdvanceTick() {
    OblatorbFrames& out = Out();
    for (int frame = 0; frame < 3; ++frame) {
        for (int i = 0; i < CallsPerFrame; ++i) {
            ++CallCount;
            if (!StepPerturbed()) return false;  // a stage point on the centre
            ElapsedTime = Single(ElapsedTime + TimeStep);
            if (CallCount >= CallsPerPeriod) {
                // Counted even with the marks off, so marks switched on during a run keep their
                // rhythm of one per 1000 calls.
                CallCount = 0;
                if (TimeMarksOn) out.DrawTimeMark();
            }
        }
        M.WriteDataLine(Orbit.x, Orbit.y, Orbit.vx, Orbit.vy);
        out.DrawFrame();
    }
    out.ShowTime(TimeText());
    // Last, because pending events may run handlers that change this run's state.
    tk::DoEvents();
    return true;
}

OblatorbRun::SideOrbit OblatorbRun::KeplerOrbitPlan() const {
    SideOrbit plan;
    const double r = std::hypot(Orbit.x, Orbit.y);
    const double v2 = Orbit.vx * Orbit.vx + Orbit.vy * Orbit.vy;
    plan.a = r / (2 - v2 * r);
    // The negated range also refuses NaN and the negative semi-axis of an unbound orbit; calls and
    // h then keep their defaults.
    if (!(plan.a >= 0.01 && plan.a <= 1.5 * M.MaxDistance)) return plan;
    plan.calls = plan.a > M.MaxDistance ? 3000 : 1000;
    // calls times Substeps steps of h make one full Kepler period.
    plan.h = 2 * Pi * std::pow(plan.a, 1.5) / plan.calls / Substeps;
    return plan;
}

// Constant along the exact motion, so any drift measures the integration error.
double OblatorbRun::Energy(double b, double x, double y, double vx, double vy) {
    const double r = std::hypot(x, y);
    return (vx * vx + vy * vy) / 2 - 1 / r - b / (3 * r * r * r);
}

}  // namespace oblatorb
