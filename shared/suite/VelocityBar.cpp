// The Kepler programs' velocity bar: the box written from the bar.
#include "shared/suite/VelocityBar.h"

#include "toolkit/basic.h"

namespace orv {

const char* VelocityBoxFormat(VelocityBarProgram program) {
    switch (program) {
    case VelocityBarProgram::Ellipselaw: return "0.0###";
    case VelocityBarProgram::Arealaw: return "0.00##";
    case VelocityBarProgram::Velcurve: break;
    }
    return "0.00#";
}

std::string ScrollVelocityText(VelocityBarProgram program, int barValue) {
    return tk::Format(barValue / 1000.0, VelocityBoxFormat(program));
}

}  // namespace orv
