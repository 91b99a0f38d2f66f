// The orbit step and its clock policies.
#include "periodlaw/OrbitStep.h"

#include <cmath>

namespace periodlaw {

ClockPolicy ClockPolicyOf(Window window) {
    switch (window) {
    case Window::CPsim: return ClockPolicy::PerListedBody;
    case Window::ARsim: return ClockPolicy::None;
    default: return ClockPolicy::PerStep;
    }
}

void OrbitStep::SetSteps(Long stepsPerUnit, ClockPolicy policy, int bodies) {
    // N is raised to at least 1 before the divisions below, so a request of 0 gives h = 2 pi.
    N = stepsPerUnit < 1 ? 1 : stepsPerUnit;
    const double n = bodies < 1 ? 1 : bodies;
    Orbit.SetStepSize(TwoPi / N);
    switch (policy) {
    case ClockPolicy::PerStep:
        dt = Single(1.0 / N);
        dphi = Orbit.h;
        break;
    case ClockPolicy::PerListedBody:
        // With N = 100 and 4 bodies, dt is 1/400 and dphi is h/4, so four Step calls, one per
        // body, advance both clocks by one full step.
        dt = Single(1.0 / (N * n));
        dphi = Orbit.h / n;
        break;
    case ClockPolicy::None:
        dt = 0;
        dphi = 0;
        break;
    }
}

bool OrbitStep::Reset(double x0, double y0, double vx0, double vy0, double startAngle) {
    // A refused start returns before the clocks are touched, so t and phi keep their old values.
    if (!Orbit.Reset(x0, y0, vx0, vy0)) return false;
    t = 0;
    phi = startAngle;
    return true;
}

bool OrbitStep::Step() {
    if (!Orbit.Step()) return false;
    t = t + dt;
    phi = phi + dphi;
    return true;
}

// The clocks and step size are not in BodyState: they are shared by the bodies and run on across
// Load and Store.
void OrbitStep::Load(const BodyState& b) {
    Orbit.x = b.x, Orbit.y = b.y, Orbit.vx = b.vx, Orbit.vy = b.vy;
    Orbit.Factor = b.Factor;
    Orbit.Distance = b.Distance;
}

void OrbitStep::Store(BodyState& b) const {
    b.x = Orbit.x, b.y = Orbit.y, b.vx = Orbit.vx, b.vy = Orbit.vy;
    b.Factor = Orbit.Factor;
    b.Distance = Orbit.Distance;
}

double OrbitStep::ReferenceX() const { return std::sin(phi); }
double OrbitStep::ReferenceY() const { return std::cos(phi); }

}  // namespace periodlaw
