// velcurve's inputs without their window: what choosing a motion kind does
// to the velocity bar and box, the velocity box's handlers with their
// warnings, and the motion kind the command line chooses. No Qt here.
#pragma once

#include <optional>
#include <string>

#include "velcurve/VelcurveScene.h"

namespace velcurve {

// The velocity bar and box after Combo1 chose a kind: the bar's state (its
// Change writes the box), then the box's text, written last.
struct KindControls {
    bool barEnabled = true;
    int barMin = 350, barMax = 1350, barValue = 1220;
    std::string boxText;
};
KindControls KindControlsOf(Integer kind);

// Combo1's items, in index order.
inline constexpr const char* kKindItems[3] = {"Elliptical Orbit", "Parabolic Motion",
                                              "Hyperbolic Motion"};

// The velocity box's text read into the module (Text_Velocity_Change): a
// number the present kind can run takes; anything else keeps the last one.
void TakeVelocityText(VELCURVE_GLB& M, Integer kind, const std::string& text);

// What the velocity box's lost focus does: a warning (title, text) and the
// bar and box set back, or the box refilled.
struct VelocityCheck {
    std::string title, message;          // empty message: no warning
    std::optional<int> barValue;         // the bar set (its Change writes the box)
    std::optional<std::string> boxText;  // then the box's text
};
// Checks the box's text for the kind, and sets InitialVelocity to what the
// run will use.
VelocityCheck CheckVelocityText(VELCURVE_GLB& M, Integer kind, const std::string& text);

// Combo1_Click: nothing for the kind already chosen; else the run paused,
// the kind set, the controls written through apply (whose box text reaches
// the module) and a new start. False when nothing happened.
template <class Apply>
bool ChooseMotionKind(VelcurveScene& scene, Integer index, Apply&& apply) {
    if (index == scene.MotionKind || index < 0 || index > 2) return false;
    if (scene.Running) scene.Command_Go_Click();
    scene.MotionKind = index;
    const KindControls c = KindControlsOf(index);
    apply(c);
    TakeVelocityText(scene.M, index, c.boxText);
    scene.InitRun();
    return true;
}

// The command line's kind: its number (read without the locale) below 3,
// rounded half to even, when that is 0, 1 or 2; nothing otherwise.
std::optional<Integer> CommandLineKind(const std::string& argument);

// The velocity box's text written from the bar (Scroll_Velocity_Change).
std::string ScrollVelocityText(int barValue);

}  // namespace velcurve
