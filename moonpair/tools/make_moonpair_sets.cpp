// Writes moonpair's basic and extended example sets into a folder (the
// program's own), with the program's own writer.
#include "moonpair/tools/MoonpairSets.h"

int main(int argc, char** argv) {
    return orv::WriteShippedSets(
        argc, argv, moonpair::ExampleSignature, moonpair::MoonpairCodec(),
        {{moonpair::BasicExampleFile, moonpair::MoonpairBasicSet().Data()},
         {moonpair::ExtendedExampleFile, moonpair::MoonpairExtendedSet().Data()}});
}
