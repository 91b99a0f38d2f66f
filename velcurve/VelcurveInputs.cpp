// velcurve's kind choice, velocity box rules and command line.
#include "velcurve/VelcurveInputs.h"

#include <cmath>

#include "toolkit/basic.h"

namespace velcurve {

KindControls KindControlsOf(Integer kind) {
    KindControls c;
    switch (kind) {
    case Parabola:
        c.barEnabled = false;
        c.barMin = 350, c.barMax = 1350, c.barValue = 1220;
        c.boxText = tk::Format(EscapeVelocity, "0.000");
        break;
    case Hyperbola:
        c.barMin = 1450, c.barMax = 1750, c.barValue = 1550;
        c.boxText = tk::Format(1.55, "0.000");
        break;
    default:
        c.barMin = 350, c.barMax = 1350, c.barValue = 1220;
        c.boxText = tk::Format(0.75, "0.000");
        break;
    }
    return c;
}

void TakeVelocityText(VELCURVE_GLB& M, Integer kind, const std::string& text) {
    const std::optional<double> v = tk::ParseLocaleNumber(text);
    if (v && VelocityFits(kind, *v)) M.InitialVelocity = *v;
}

VelocityCheck CheckVelocityText(VELCURVE_GLB& M, Integer kind, const std::string& text) {
    VelocityCheck out;
    const std::optional<double> read = tk::ParseLocaleNumber(text);
    if (!read) {
        // Empty, or no number at all (a lone decimal sign): the box gets the
        // velocity in use back.
        out.boxText = tk::Format(M.InitialVelocity, "0.0####");
        return out;
    }
    const double V = *read;
    out.title = "Initial Velocity";
    if (kind == Parabola) {
        if (!(V >= 1.414 && V <= 1.4145))
            out.message = std::string("For parabolic motion, the initial velocity must have quite ") +
                          "definite value, namely, it must be equal to the escape " +
                          "velocity (1.414 units of the circular velocity).";
        // The parabola runs at sqrt(2) whatever was typed.
        M.InitialVelocity = EscapeVelocity;
        if (!out.message.empty()) out.boxText = tk::Format(EscapeVelocity, "0.000");
        return out;
    }
    if (kind == Ellipse && !(V >= 0.35 && V <= 1.35))
        out.message = std::string("For simulation of the elliptical motion, admissible values ") +
                      "of the initial velocity are between 0.35 and 1.35 units " +
                      "of the circular velocity.";
    if (kind == Hyperbola && !(V >= 1.45 && V <= 1.75))
        out.message = std::string("For the simulation of a hyperbolic motion, admissible values ") +
                      "of the initial velocity are between 1.45 and 1.75 units " +
                      "of the circular velocity.";
    if (!out.message.empty()) {
        out.barValue = tk::CInt(M.SavedVelocity * 1000);
        out.boxText = tk::Format(M.SavedVelocity, "0.0#####");
        M.InitialVelocity = M.SavedVelocity;
        return out;
    }
    M.InitialVelocity = V;
    return out;
}

std::optional<Integer> CommandLineKind(const std::string& argument) {
    if (argument.empty()) return std::nullopt;
    const double n = tk::Val(argument);
    if (!(n < 3)) return std::nullopt;
    const Integer index = tk::CInt(n);
    if (index < 0 || index > 2) return std::nullopt;
    return index;
}

std::string ScrollVelocityText(int barValue) { return tk::Format(barValue / 1000.0, "0.00#"); }

}  // namespace velcurve
