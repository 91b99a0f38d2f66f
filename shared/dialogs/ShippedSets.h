// The example sets a program ships, authored in code with what each
// example's run is to show, and the writer tool's main that puts them
// beside the program with the program's own codec.
#pragma once

#include <cstdio>
#include <initializer_list>
#include <string>
#include <vector>

#include "shared/dialogs/ExampleSet.h"
#include "toolkit/basic.h"

namespace orv {

// A set of a program's authored examples (each has a Record).
template <class Example>
struct AuthoredSet {
    std::string Name;
    std::vector<Example> Examples;
    ExampleSetData Data() const {
        ExampleSetData d;
        d.SetName = Name;
        for (const Example& e : Examples) d.Records.push_back(e.Record);
        return d;
    }
};

struct ShippedSet {
    const char* file;
    ExampleSetData data;
};

// The tool's main: writes each set into the folder its one argument names.
inline int WriteShippedSets(int argc, char** argv, const std::string& signature,
                            const RecordCodec& codec, std::initializer_list<ShippedSet> sets) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
        return 2;
    }
    for (const ShippedSet& s : sets) {
        const std::string path = std::string(argv[1]) + "/" + s.file;
        int number = 0;
        const std::string error =
            tk::WriteFileAtomically(path, WriteExampleSet(signature, s.data, codec), &number);
        if (!error.empty()) {
            std::fprintf(stderr, "%s: %s (%d)\n", path.c_str(), error.c_str(), number);
            return 1;
        }
    }
    return 0;
}

}  // namespace orv
