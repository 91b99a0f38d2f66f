// thrustlab: a probe steered by impulses away from an orbital station.
#include "shared/views/SingleWindowProgram.h"
#include "thrustlab/Form_Mnv.h"
#include "thrustlab/THRUSTLAB2.h"

int main(int argc, char** argv) {
    return orv::RunSingleWindowProgram<thrustlab::THRUSTLAB2, thrustlab::Form_Mnv>(argc, argv);
}
