// velcurve's module: the velocities a run accepts and the data line.
#include "velcurve/VELCURVE_GLB.h"

#include <cmath>

#include "shared/suite/DataLine.h"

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

void VELCURVE_GLB::WriteDataLine(double x, double y, double vx, double vy) {
    if (!WriteDataFile || !DataFile) return;
    orv::WriteDataLine(*DataFile, {x, y, vx, vy});
}

}  // namespace velcurve
