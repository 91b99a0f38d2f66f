// ballistic: launches from a point above the Earth through its atmosphere.
#include "ballistic/BALLISTIC_AIR1.h"
#include "ballistic/Form1.h"
#include "shared/views/SingleWindowProgram.h"

int main(int argc, char** argv) {
    return orv::RunSingleWindowProgram<ballistic::BALLISTIC_AIR1, ballistic::Form1>(argc, argv);
}
