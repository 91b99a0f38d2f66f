// arealaw: Kepler's second law, equal areas in equal times.
#include "arealaw/AREALAW_GLB.h"
#include "arealaw/Form1.h"
#include "shared/views/SingleWindowProgram.h"

int main(int argc, char** argv) {
    return orv::RunSingleWindowProgram<arealaw::AREALAW_GLB, arealaw::Form1>(argc, argv);
}
