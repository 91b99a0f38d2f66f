// ellipselaw: Kepler's first law for the ellipse, the parabola and the hyperbola.
#include "ellipselaw/ELLIPSELAW_GLB.h"
#include "ellipselaw/Form1.h"
#include "shared/views/SingleWindowProgram.h"

int main(int argc, char** argv) {
    return orv::RunSingleWindowProgram<ellipselaw::ELLIPSELAW_GLB, ellipselaw::Form1>(argc, argv);
}
