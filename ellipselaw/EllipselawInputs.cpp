// ellipselaw's velocity rules, kinds, command line and explanations.
#include "ellipselaw/EllipselawInputs.h"

#include <cmath>

#include "shared/suite/KeplerRun.h"

namespace ellipselaw {

namespace {

// An end whose replacement value is also the text put back in the box, with the bar sent to its
// end. The format drops needless zeros: 0.35 is shown as 0.35, not 0.350.
constexpr orv::BoundEnd Clamp(double value, const char* message) {
    return {.active = true,
            .value = value,
            .message = {message},
            .barToEnd = true,
            .textFormat = {"0.0##"},
            .textValue = {value}};
}

// The limits are repeated here as plain text. A change of range must be made in this message, in
// the row's bar range and ends in kRows, and in KindSettingsOf.
constexpr const char* kEllipseRange =
    "For the simulation of an elliptical motion, admissible values "
    "of the initial velocity are between 0.35 and 1.35 units "
    "of the circular velocity.";
// Serves both ends of the parabola's row, so a value too low and one too high get the same
// message.
constexpr const char* kParabolaValue =
    "For the parabolic motion, the initial velocity must have a "
    "certain value, namely, it must be equal to the escape "
    "velocity (1.414 units of the circular velocity).";
constexpr const char* kHyperbolaRange =
    "For the simulation of a hyperbolic motion, admissible values "
    "of the initial velocity are between 1.45 and 1.55 units "
    "of the circular velocity.";

// The parabola's box shows 1.414 again, the bar left alone.
constexpr orv::BoundEnd Escape(double value) {
    // The value differs between the two ends, but the text is the same for both: 1.41421... under
    // three decimals gives 1.414. The bar is not moved because the escape velocity would be 1414
    // on it, beyond the row's maximum of 1350.
    return {.active = true,
            .value = value,
            .message = {kParabolaValue},
            .barToEnd = false,
            .textFormat = {"0.000"},
            .textValue = {1.4142135623730951}};
}

// The velocity box's row of a kind: its bar's range and its two ends,
// judged as the Single the velocity becomes.
constexpr orv::BoundedRow VelocityRow(int barMin, int barMax, orv::BoundEnd low,
                                      orv::BoundEnd high) {
    // The bar counts thousandths: 1220 stands for 1.22, a small step of 10 for 0.01 and a large
    // one of 100 for 0.1. barMin and barMax must therefore be 1000 times the ends they go with, as
    // 350 and 1350 are for 0.35 and 1.35.
    return {.title = "Initial Velocity",
            .barMin = barMin, .barMax = barMax, .smallChange = 10, .largeChange = 100,
            .barScale = 1000,
            .barFormat = {"0.0###"},
            .emptyFormat = {"0.0######"},
            .insideSetsBar = false,
            .single = true,
            .low = low,
            .high = high};
}

// Indexed by Kind, so the rows must stay in the order ellipse, parabola, hyperbola. The parabola's
// ends leave a narrow gap, 1.414 to 1.4145, instead of a single number: it holds the square root
// of 2, about 1.41421, while 1.41 falls below it and 1.42 above.
const orv::BoundedRow kRows[3] = {
    VelocityRow(350, 1350, Clamp(0.35, kEllipseRange), Clamp(1.35, kEllipseRange)),
    VelocityRow(350, 1350, Escape(1.414), Escape(1.4145)),
    VelocityRow(1450, 1550, Clamp(1.45, kHyperbolaRange), Clamp(1.55, kHyperbolaRange)),
};

}  // namespace

// Any kind other than parabola or hyperbola takes the ellipse's row, so the index stays within the
// table: -1 and 7 both give row 0. The reference is to a static table and stays valid for the
// whole run.
const orv::BoundedRow& VelocityRowOf(Integer kind) {
    return kRows[kind == Parabola || kind == Hyperbola ? int(kind) : int(Ellipse)];
}

// Members not named in a case keep the defaults of KindSettings, which are the ellipse's: bar
// enabled, 350 to 1350, standing at 1220 for a velocity of 1.22.
KindSettings KindSettingsOf(Integer kind) {
    switch (kind) {
        // The bar keeps the ellipse's numbers but is disabled, since 1.414 is outside its range;
        // the box therefore needs its text from here.
        case Parabola: return {.barEnabled = false, .boxText = "1.414"};
        // The bar starts midway, 1500 for a velocity of 1.5. Its limits must equal those of the
        // hyperbola's row in kRows.
        case Hyperbola: return {.barMin = 1450, .barMax = 1550, .barValue = 1500};
        default: return {};
    }
}

std::optional<Integer> CommandLineKind(const std::string& argument) {
    const std::optional<int> kind = orv::MotionKindFromCommandLine(argument);
    // Tests whether there is a kind at all, not whether it is zero: a 0 on the command line is a
    // real choice, the ellipse, and is passed on.
    if (!kind) return std::nullopt;
    return Integer(*kind);
}

// Builds the text anew at each call and returns it by value. Adjacent literals are joined with
// nothing between them, so the spaces at their ends are needed to keep words apart. The two line
// feeds leave an empty line between the paragraphs.
std::string BriefExplanation(Integer kind) {
    const std::string LF = "\n";
    switch (kind) {
        case Parabola:
            return std::string(
                       "If the initial velocity of a satellite equals the escape velocity, the "
                       "satellite "
                       "moves away from the earth to infinity along a parabolic trajectory.  "
                       "The program simulates the motion for the case in which the initial "
                       "velocity "
                       "is directed horizontally and equals the escape velocity for the initial "
                       "point.  "
                       "Parabola is a curve for each point "
                       "of which the distance from the focus equals the distance from some "
                       "straight line "
                       "called the directrix.  Here the direcrtix is parallel to the initial "
                       "velocity.   "
                       "In the right window the "
                       "radius-vectors of the satellite are directed along the same line as the "
                       "segments towards the separatrix in order to make easy to compare them.  ") +
                   LF + LF +
                   "Thus the program gives an evidence (by means of "
                   "a computational experiment) of the fact that the motion of a satellite "
                   "with the escape velocity (with the zero total energy) in the central "
                   "gravitational field occurs along a parabolic trajectory.  (Motion along the "
                   "second part of the parabola is also shown after the satellite leaves the "
                   "window.)";
        // Speaks of the difference of the distances to the foci, where the ellipse's text speaks
        // of their sum. None of the three texts quotes a numeric limit, so a change of the ranges
        // leaves them valid.
        case Hyperbola:
            return std::string(
                       "If the initial velocity of a satellite is greater than the escape "
                       "velocity, the satellite "
                       "moves away from the earth to infinity along a hyperbolic trajectory.  "
                       "The program simulates the motion for the case in which the initial "
                       "velocity "
                       "is directed horizontally.  Hyperbola is a curve for each point of which "
                       "the difference of the distances from the foci is the same. "
                       "The vectors which join the foci with the points of the trajectory are "
                       "also "
                       "drawn in the right window.  Here they are directed along the same line "
                       "in "
                       "order we can easily judge whether their difference is the same for all "
                       "points of "
                       "the trajectory.  ") +
                   LF + LF +
                   "Thus the program gives an experimental evidence (by means of "
                   "a computational experiment) of the fact that the motion of a satellite "
                   "in the central gravitational field occurs in this case along a hyperbolic "
                   "trajectory.  (Motion along the second part of the hyperbola is also shown "
                   "after the satellite leaves the window.)";
        // Covers the ellipse and any unknown kind, the same fallback as in VelocityRowOf and
        // KindSettingsOf; the three must agree, or the text would describe another motion than the
        // one the box allows.
        default:
            return std::string(
                       "This program demonstrates that the trajectory of a planet or a "
                       "satellite "
                       "is an ellipse.  Ellipse is a closed curve for which the sum of "
                       "distances "
                       "from any point of the curve to some two fixed points (these points are "
                       "called "
                       "the foci of the ellipse) has the same value for all points of the "
                       "curve. "
                       "The vectors which join the foci with the points of the trajectory are "
                       "also "
                       "drawn in the right window.  Here they are directed along the same line "
                       "in "
                       "order we can easily judge whether their sum is the same for all points "
                       "of "
                       "the trajectory.  ") +
                   LF + LF +
                   "Thus the program gives an experimental evidence (by means of "
                   "a computational experiment) of the First Kepler's law according to which "
                   "closed trajectories of motion in the central gravitational field are "
                   "ellipses. ";
    }
}

}  // namespace ellipselaw
