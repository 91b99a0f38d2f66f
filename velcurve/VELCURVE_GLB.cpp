// velcurve's module: the velocities a run accepts.
#include "velcurve/VELCURVE_GLB.h"

#include <cmath>

namespace velcurve {

bool VelocityFits(Integer kind, double V) {
    if (!std::isfinite(V)) return false;
    switch (kind) {
    case Ellipse: return V > 0 && V < EscapeVelocity;
    case Hyperbola: return V > EscapeVelocity;
    case Parabola: return true;
    }
    return false;
}

}  // namespace velcurve
