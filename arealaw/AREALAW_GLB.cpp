// arealaw's module: the velocity.
#include "arealaw/AREALAW_GLB.h"

#include <cmath>

namespace arealaw {

bool AREALAW_GLB::SetVelocity(double v) {
    if (!(v > 0) || !std::isfinite(v)) return false;
    InitialVelocity = v;
    VelocitySquared = v * v;
    return true;
}

}  // namespace arealaw
