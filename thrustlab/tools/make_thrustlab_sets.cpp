// Writes thrustlab's basic and extended example sets into a folder (the
// program's own), with the program's own writer.
#include "thrustlab/tools/ThrustlabSets.h"

int main(int argc, char** argv) {
    return orv::WriteShippedSets(
        argc, argv, thrustlab::ExampleSignature, thrustlab::ThrustlabCodec(),
        {{thrustlab::BasicExampleFile, thrustlab::ThrustlabBasicSet().Data()},
         {thrustlab::ExtendedExampleFile, thrustlab::ThrustlabExtendedSet().Data()}});
}
