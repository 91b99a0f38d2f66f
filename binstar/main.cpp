// binstar: the two components of a double star about their centre of mass.
#include "binstar/BINSTAR_GLB.h"
#include "binstar/Form1.h"
#include "shared/views/SingleWindowProgram.h"

int main(int argc, char** argv) {
    return orv::RunSingleWindowProgram<binstar::BINSTAR_GLB, binstar::Form1>(argc, argv);
}
