// periodlaw: Kepler's third law, one orbit against the reference circle and
// lists of orbits.
#include "periodlaw/FormM.h"
#include "shared/views/SingleWindowProgram.h"

int main(int argc, char** argv) {
    return orv::RunSingleWindowProgram<periodlaw::PERIODLAW_GLB, periodlaw::FormM>(argc, argv);
}
