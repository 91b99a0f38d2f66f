// ellipselaw's module: the data line and the values line.
#include "ellipselaw/ELLIPSELAW_GLB.h"

#include "shared/suite/DataLine.h"

namespace ellipselaw {

void ELLIPSELAW_GLB::WriteDataLine(double x, double y, double s1, double s2) {
    if (!WriteDataFile || !DataFile) return;
    orv::WriteDataLine(*DataFile, {x, y, s1, s2});
}

std::string ELLIPSELAW_GLB::ValuesText() const {
    return "(transverse initial velocity equals " + tk::Format(InitialVelocity, "#0.0#") +
           " units of the circular velocity)";
}

}  // namespace ellipselaw
