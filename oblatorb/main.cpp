// oblatorb: the precessing orbit of an equatorial satellite of an oblate or
// prolate planet.
#include "oblatorb/Form1.h"
#include "oblatorb/OBLATORB_GLB.h"
#include "shared/views/SingleWindowProgram.h"

int main(int argc, char** argv) {
    return orv::RunSingleWindowProgram<oblatorb::OBLATORB_GLB, oblatorb::Form1>(argc, argv);
}
