// arealaw's velocity rule, examples and command line.
#include "arealaw/ArealawInputs.h"

#include "arealaw/AREALAW_GLB.h"

namespace arealaw {

namespace {

constexpr const char* kRange =
    "Admissible values of the initial velocity are between 0.35 and 1.6 "
    "(in units of the circular velocity).";

constexpr orv::BoundEnd Clamp(double value) {
    return {.active = true,
            .value = value,
            .message = {kRange},
            .barToEnd = true,
            .textFormat = {"0.0###"},
            .textValue = {value}};
}

// An admissible value puts the bar to it and is shown as "0.0###", so the
// velocity is the number shown and v squared its square.
const orv::BoundedRow kRow = {.title = "Initial Velocity",
                              .barMin = 350, .barMax = 1600, .smallChange = 10,
                              .largeChange = 100, .barScale = 1000,
                              .barFormat = {"0.00##"},
                              .checkFormat = {"0.0###"},
                              .emptyFormat = {"0.0###"},
                              .low = Clamp(MinVelocity),
                              .high = Clamp(MaxVelocity)};

const std::array<ExampleOrbit, 3> kExamples = {{{"&Elliptical Orbit", 1.25},
                                                {"&Parabolic Motion", 1.4142},
                                                {"&Hyperbolic Motion", 1.47}}};

}  // namespace

const orv::BoundedRow& VelocityRow() { return kRow; }
const std::array<ExampleOrbit, 3>& ExampleOrbits() { return kExamples; }

std::optional<int> CommandLineExample(const std::string& argument) {
    if (argument.empty()) return std::nullopt;
    const double n = tk::Val(argument);
    if (n == 1) return 1;
    if (n == 2) return 2;
    return std::nullopt;
}

}  // namespace arealaw
