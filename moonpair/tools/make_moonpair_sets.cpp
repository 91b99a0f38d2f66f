// Writes moonpair's basic and extended example sets into a folder (the
// program's own), with the program's own writer.
#include <cstdio>
#include <string>

#include "moonpair/tools/MoonpairSets.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
        return 2;
    }
    const std::string dir = argv[1];
    const struct {
        const char* file;
        moonpair::AuthoredSet set;
    } sets[] = {
        {moonpair::BasicExampleFile, moonpair::MoonpairBasicSet()},
        {moonpair::ExtendedExampleFile, moonpair::MoonpairExtendedSet()},
    };
    for (const auto& s : sets) {
        const std::string path = dir + "/" + s.file;
        const std::string text = orv::WriteExampleSet(moonpair::ExampleSignature, s.set.Data(),
                                                      moonpair::MoonpairCodec());
        int number = 0;
        const std::string error = tk::WriteFileAtomically(path, text, &number);
        if (!error.empty()) {
            std::fprintf(stderr, "%s: %s (%d)\n", path.c_str(), error.c_str(), number);
            return 1;
        }
    }
    return 0;
}
