// The velocity bar of the Kepler programs (velcurve, ellipselaw, arealaw):
// its Change handler writes the bar's value / 1000 into the velocity box in
// the program's format. No Qt here.
#pragma once

#include <string>

namespace orv {

enum class VelocityBarProgram { Velcurve, Ellipselaw, Arealaw };

// The box's format: "0.00#", "0.0###", "0.00##".
const char* VelocityBoxFormat(VelocityBarProgram program);

// The box's text for the bar's value (Scroll_Velocity_Change).
std::string ScrollVelocityText(VelocityBarProgram program, int barValue);

}  // namespace orv
