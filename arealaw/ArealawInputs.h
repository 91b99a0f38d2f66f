// arealaw's inputs without the window: the velocity box's rules, the three
// example orbits of the Examples menu and the command line's choice. No Qt
// here.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "shared/views/BoundedValue.h"

namespace arealaw {

const orv::BoundedRow& VelocityRow();

struct ExampleOrbit {
    const char* caption;
    double velocity;  // written into the box with "0.0###"
};
const std::array<ExampleOrbit, 3>& ExampleOrbits();

// The example the command line starts: 1 the parabolic, 2 the hyperbolic
// one (as indices of ExampleOrbits); any other number changes nothing.
std::optional<int> CommandLineExample(const std::string& argument);

}  // namespace arealaw
