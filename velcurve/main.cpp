// velcurve: Kepler motion beside the hodograph of its velocity.
#include "shared/views/SingleWindowProgram.h"
#include "velcurve/Form1.h"
#include "velcurve/VELCURVE_GLB.h"

int main(int argc, char** argv) {
    return orv::RunSingleWindowProgram<velcurve::VELCURVE_GLB, velcurve::Form1>(argc, argv);
}
