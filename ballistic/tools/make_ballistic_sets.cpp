// Writes ballistic's basic and extended example sets into a folder (the
// program's own), with the program's own writer.
#include "ballistic/tools/BallisticSets.h"

int main(int argc, char** argv) {
    return orv::WriteShippedSets(
        argc, argv, ballistic::ExampleSignature, ballistic::BallisticCodec(),
        {{ballistic::BasicExampleFile, ballistic::BallisticBasicSet().Data()},
         {ballistic::ExtendedExampleFile, ballistic::BallisticExtendedSet().Data()}});
}
