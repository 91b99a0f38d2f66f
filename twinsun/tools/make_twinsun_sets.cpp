// Writes twinsun's basic and extended example sets into a folder (the
// program's own), with the program's own writer.
#include "twinsun/tools/TwinsunSets.h"

int main(int argc, char** argv) {
    return orv::WriteShippedSets(argc, argv, twinsun::ExampleSignature, twinsun::TwinsunCodec(),
                                 {{twinsun::BasicExampleFile, twinsun::TwinsunBasicSet().Data()},
                                  {twinsun::ExtendedExampleFile,
                                   twinsun::TwinsunExtendedSet().Data()}});
}
