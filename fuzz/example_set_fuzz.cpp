// libFuzzer harness of one program's example sets (ORV_FUZZ_PROGRAM names
// it): any bytes offered to the examples dialog as a set file are read or
// refused with a message, and a set that is read keeps the reader's rules
// (limits, no double quotes, OK's check and apply without a fault, saved and
// read again unchanged).
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "fuzz/ExampleSetProbe.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const orvfuzz::ExampleProgram& program = orvfuzz::ExampleProgramNamed(ORV_FUZZ_PROGRAM);
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const orvfuzz::SetProbe probe = orvfuzz::ProbeExampleSet(program, bytes);
    if (!probe.broken.empty()) {
        std::fprintf(stderr, "%s's example set read but broken: %s\n", program.name,
                     probe.broken.c_str());
        std::abort();
    }
    return 0;
}
