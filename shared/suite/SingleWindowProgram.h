// The programs built on the single-window frame, in the order of the frame's
// rows and of the print job's rows. No Qt here.
#pragma once

namespace orv {

enum class SingleWindowProgram {
    Ballistic, Thrustlab, Binstar, Velcurve, Oblatorb, Ellipselaw, Arealaw, Periodlaw
};

}  // namespace orv
