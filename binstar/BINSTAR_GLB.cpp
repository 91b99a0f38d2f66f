// binstar's module: inputs, the relative orbit and the data line.
#include "binstar/BINSTAR_GLB.h"

#include <cmath>
#include <string>

#include "shared/physics/Angles.h"

namespace binstar {

// Runs the default velocity through its setter, so p, a, e, b and T hold a real orbit instead of
// their zero initialisers.
BINSTAR_GLB::BINSTAR_GLB() { SetRelativeVelocity(RelativeVelocity); }

bool BINSTAR_GLB::SetMassRatio(double mu) {
    // Written as a negated range test so that NaN, which fails both comparisons, is refused too.
    if (!(mu >= 0 && mu <= MaxMassRatio)) return false;
    MassRatio = mu;
    return true;
}

bool BINSTAR_GLB::SetRelativeVelocity(double V) {
    if (!(V >= MinVelocity && V <= MaxVelocity)) return false;
    RelativeVelocity = V;
    if (V * V < 2) {
        // e is signed: V = 1 gives 0, a circle, and V = 0.4 gives -0.84, a start at the far end of
        // the ellipse. V = 1.22 gives a = 1 / 0.5116, about 1.95.
        p = V * V;
        a = 1 / (2 - V * V);
        e = V * V - 1;
        b = V * std::sqrt(a);
        T = TwoPi * std::sqrt(a * a * a);
    }
    return true;
}

bool BINSTAR_GLB::SetCenterVelocity(double input) {
    if (!(input >= 0 && input <= MaxCenterVelocity)) return false;
    CenterVelocityInput = input;
    return true;
}

bool BINSTAR_GLB::SetDirection(double degrees) {
    if (!std::isfinite(degrees)) return false;
    Direction = orv::DegreesWithinHalfTurn(degrees);
    DirectionRad = Direction * tk::Pi / 180;
    return true;
}

void BINSTAR_GLB::SetDefaultInputs() {
    CenterOfMassFrame = true;
    SetMassRatio(0.5);
    SetRelativeVelocity(1.22);
    SetCenterVelocity(0.2);
    SetDirection(-30);
}

void BINSTAR_GLB::CenterVelocity(double& Vx, double& Vy) const {
    const double speed = CenterOfMassFrame ? 0 : CenterVelocityInput * HeavierShare();
    Vx = speed * std::cos(DirectionRad);
    // The minus sign turns the default -30 degrees into a positive Vy.
    Vy = -speed * std::sin(DirectionRad);
}

}  // namespace binstar
