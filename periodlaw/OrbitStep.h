// The orbit step of periodlaw's five windows: the central-force step for the
// inverse-square force on the state of one body, with the two clocks it
// advances beside it (the displayed time t in single precision and the
// reference body's angle phi) by each window's policy, and the per-body
// state that the simultaneous windows load and store. No Qt here.
#pragma once

#include "periodlaw/PERIODLAW_GLB.h"
#include "shared/physics/CentralForce.h"

namespace periodlaw {

// How a step advances the clocks: by 1/N and h (one orbit at a time), by
// 1/(N n) and h/n (one of n bodies stepped in turn), or not at all (the
// window's ticks advance them).
enum class ClockPolicy { PerStep, PerListedBody, None };

ClockPolicy ClockPolicyOf(Window window);

// One body's share of the integrator state in a simultaneous window.
struct BodyState {
    double x = 0, y = 0, vx = 0, vy = 0;
    double Factor = -1, Distance = 1;
};

// The reference body's start angle: 0 at (0, 1), -pi/2 at (-1, 0).
inline constexpr double PortraitStartAngle = 0;
inline constexpr double LandscapeStartAngle = -3.14159265358979 / 2;

struct OrbitStep {
    orv::CentralForce<> Orbit;
    Single t = 0, dt = 0;   // displayed time in reference periods, and per step
    double phi = 0, dphi = 0;  // the reference body at (sin phi, cos phi)
    Long N = 1;             // steps per unit of time

    // h = 2 pi / N and the step constants; the clock increments by the
    // policy, bodies being the number of listed orbits (kept at least 1).
    void SetSteps(Long stepsPerUnit, ClockPolicy policy, int bodies = 1);
    // The body at a start point with the exact factor there; t = 0 and phi
    // at its start angle.
    bool Reset(double x0, double y0, double vx0, double vy0, double startAngle);
    // One step and the clocks.
    bool Step();

    void Load(const BodyState& b);
    void Store(BodyState& b) const;
    // The reference body's position.
    double ReferenceX() const;
    double ReferenceY() const;
};

}  // namespace periodlaw
