// libFuzzer harness: any bytes offered to the examples dialog as a set file
// are read or refused with a message, and a set that is read keeps the
// reader's rules (limits, no double quotes, saved and read again unchanged).
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "fuzz/ExampleSetProbe.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const orvfuzz::SetProbe probe = orvfuzz::ProbeExampleSet(bytes);
    if (!probe.broken.empty()) {
        std::fprintf(stderr, "example set read but broken: %s\n", probe.broken.c_str());
        std::abort();
    }
    return 0;
}
