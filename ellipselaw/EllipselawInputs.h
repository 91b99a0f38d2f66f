// ellipselaw's inputs without the window: the velocity box's rules for each
// kind of motion, what choosing a kind does to the box and the bar, the
// command line's choice and the texts of the Brief Explanation. No Qt here.
#pragma once

#include <optional>
#include <string>

#include "ellipselaw/ELLIPSELAW_GLB.h"
#include "shared/views/BoundedValue.h"

namespace ellipselaw {

// The velocity box and bar of a kind: range, formats, warnings.
const orv::BoundedRow& VelocityRowOf(Integer kind);

// What Combo1's Click does to the bar and the box.
struct KindSettings {
    bool barEnabled = true;
    int barMin = 350, barMax = 1350, barValue = 1220;
    // The box's text when the bar does not write it (the parabola).
    const char* boxText = nullptr;
};
KindSettings KindSettingsOf(Integer kind);

// The kind the command line chooses: a number that rounds to 0, 1 or 2;
// anything else (nothing, 3, -1) leaves the default.
std::optional<Integer> CommandLineKind(const std::string& argument);

// The Brief Explanation of a kind, titled "About the program".
std::string BriefExplanation(Integer kind);
inline constexpr const char* kBriefTitle = "About the program";

}  // namespace ellipselaw
