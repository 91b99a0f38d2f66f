// Writes multiorb's basic and extended example sets into a folder (the
// program's own), with the program's own writer.
#include "multiorb/tools/MultiorbSets.h"

int main(int argc, char** argv) {
    return orv::WriteShippedSets(argc, argv, multiorb::ExampleSignature, multiorb::MultiorbCodec(),
                                 {{multiorb::BasicExampleFile, multiorb::MultiorbBasicSet().Data()},
                                  {multiorb::ExtendedExampleFile,
                                   multiorb::MultiorbExtendedSet().Data()}});
}
