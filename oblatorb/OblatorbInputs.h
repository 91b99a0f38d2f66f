// oblatorb's inputs without their window: the panel's read-outs while the
// user types, the checks every acceptance of the panel runs (Ok's, also for
// Go, Restart and Print), the five built-in examples and the command line.
// No Qt here.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "oblatorb/OblatorbRun.h"
#include "shared/views/BoundedValue.h"

namespace oblatorb {

// The panel's three inputs, each a box with its bar.
enum PanelInput { InputOblat, InputDistance, InputVelocity, kPanelInputs };
// The input's rules (bar, formats, range and warnings) and the module's
// value it edits (any number the box reads; the lost focus judges it).
const orv::BoundedRow& PanelRowOf(PanelInput input);
const orv::ModuleField<OBLATORB_GLB>& PanelFieldOf(PanelInput input);
// The bars of SetDefaults: r0 = 8, b = 0.5, V = 0.55.
int DefaultBar(PanelInput input);

// The read-outs of the panel for b, r0 and V as typed so far: the three
// velocities ("0.0000"; the minimal one only for b > 0) and, when
// Minimal < V < Escape and the other apsis is real, the two distances.
struct PanelReadOuts {
    std::string circular, escape, minimal;
    bool minimalShown = false;
    bool distancesShown = false;
    std::string minDistance, maxDistance;
};
PanelReadOuts ReadOutsOf(double b, double r0, double V);

// The velocity bar's position for V, held within its range 3500..13500.
int VelocityBar(double V);

// Ok's checks on the module's b, r0 and V, with their messages (title
// "Settings"). A velocity at or beyond a limit is corrected in the module
// and velocityBar says where its bar goes; accepted is false while the
// panel stays open.
struct PanelCheck {
    bool accepted = false;
    std::optional<int> velocityBar;
};
PanelCheck CheckPanel(OBLATORB_GLB& M);

// The built-in examples, in the Examples menu's order.
struct Example {
    const char* caption;
    double distance, velocity, oblateness;
    const char* velocityFormat;  // of the box's text (r0 "0.0##", b "0.0####")
    // The bars set (distance, oblateness, velocity); nullopt: left.
    std::optional<int> distanceBar, oblatenessBar, velocityBar;
};
inline constexpr int kExamples = 5;
const std::array<Example, kExamples>& Examples();
// The example's texts read into the module (the run stops first, elsewhere).
void ApplyExample(OBLATORB_GLB& M, int index);

// The command line: 1 Dilate Spheroid, 2 Spherical Symmetry, 3 Closed Orbit
// (b > 0), 4 Closed Orbit (b < 0); the example's index, or nothing.
std::optional<int> CommandLineExample(const std::string& argument);

}  // namespace oblatorb
