// ellipselaw's module: the values line.
#include "ellipselaw/ELLIPSELAW_GLB.h"

namespace ellipselaw {

std::string ELLIPSELAW_GLB::ValuesText() const {
    return "(transverse initial velocity equals " + tk::Format(InitialVelocity, "#0.0#") +
           " units of the circular velocity)";
}

}  // namespace ellipselaw
