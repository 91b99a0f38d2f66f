// oblatorb's run without its picture: the characteristic values of the
// inputs, ComputeScale's apsides, period and step counts, the perturbed and
// the Kepler integration on orv::CentralForce, ResetState, the timer's tick
// of three frames with its time marks and data lines, and the side orbit of
// the Kepler problem from the current state. The drawing reaches the run
// through a small interface. No Qt here.
#pragma once

#include <string>

#include "oblatorb/OBLATORB_GLB.h"
#include "shared/physics/CentralForce.h"

namespace oblatorb {

// What the run asks of the drawing and the window; every call has a default
// that does nothing.
class OblatorbFrames {
public:
    virtual ~OblatorbFrames() = default;
    // After each frame of a tick: trace segment, satellite moved.
    virtual void DrawFrame() {}
    // Every 1000 calls with Time Marks on.
    virtual void DrawTimeMark() {}
    // Both head entries at the start pixel (ResetState).
    virtual void PlaceHead() {}
    virtual void ShowTime(const std::string& text) {}
    virtual void SetGoCaption(const std::string& caption) {}
};

class OblatorbRun {
public:
    explicit OblatorbRun(OBLATORB_GLB& module);

    OBLATORB_GLB& M;
    OblatorbFrames* Frames = nullptr;

    // ---- state: the perturbed motion (law b; r, r^2, r^3 of the last point)
    orv::CentralForce<orv::OblatePlanetLaw> Orbit;
    Integer Substeps = 4;         // n, steps per call
    Integer CallsPerFrame = 3;
    Integer CallsPerPeriod = 1000;
    double TimeStep = 1.0 / 1000;  // periods per call
    Integer CallCount = 0;        // calls since the last time mark
    Single ElapsedTime = 0;       // periods
    bool TimeMarksOn = true;

    // ---- characteristic values -------------------------------------------------
    double CircularVelocity = 1, EscapeVelocity = 1.41421356, MinimalVelocity = 0, c = 0;
    double KeplerSemiAxis = 8;    // a_K
    double OtherApsis = 8;        // r1
    double OrbitPeriod = 0;       // T
    double MaxSpeed = 0;          // vmax: the speed at the nearer apsis

    // Computes the characteristic velocities of the module's b and r0
    // (ShowCharacteristicVelocities without its labels).
    void ComputeCharacteristicVelocities();
    // The apsides, the period, the largest speed and the step counts and
    // step size (ComputeScale without its picture geometry).
    void ComputeScale();
    // Back to the start (0, r0) with velocity (V/sqrt(r0), 0); Go's caption
    // "&Pause" while the run goes on, else "&Start".
    void ResetState(bool running = false);
    // n steps of the perturbed motion; false when a step could not be made.
    bool StepPerturbed();
    // One timer tick: three frames of CallsPerFrame calls. False when a step
    // could not be made (the run must stop).
    bool AdvanceTick();

    // The unperturbed orbit from the current state: a Kepler run on a copy,
    // started from the exact inverse-square factor of the current point, so
    // the perturbed run's state, factor and step constants stay as they are.
    // calls() is called after each of the calls with the copy's state.
    struct SideOrbit {
        double a = 0;
        int calls = 0;
        double h = 0;
    };
    // The plan of the side orbit: a = r/(2 - v^2 r), 1000 calls (3000 when
    // a > MaxDistance), h = 2 pi a^1.5 / calls / n; calls 0 when nothing is
    // to be drawn (a outside 0.01 .. 1.5 MaxDistance).
    SideOrbit KeplerOrbitPlan() const;
    template <class Visit>
    void RunKeplerOrbit(Visit&& visit) const {
        const SideOrbit plan = KeplerOrbitPlan();
        if (plan.calls == 0) return;
        orv::CentralForce<> kepler;
        kepler.SetStepSize(plan.h);
        if (!kepler.Reset(Orbit.x, Orbit.y, Orbit.vx, Orbit.vy)) return;
        for (int i = 0; i < plan.calls; ++i) {
            if (!kepler.Steps(Substeps)) return;
            visit(kepler);
        }
    }

    // The time read-out "#0.00".
    std::string TimeText() const { return tk::Format(ElapsedTime, "#0.00"); }
    // Energy v^2/2 - 1/r - b/(3 r^3) and angular momentum x vy - y vx of a state.
    static double Energy(double b, double x, double y, double vx, double vy);
    static double AngularMomentum(double x, double y, double vx, double vy) {
        return x * vy - y * vx;
    }

private:
    OblatorbFrames& Out() const;
};

}  // namespace oblatorb
