// The rules of a bounded input: a text box with a scroll bar that edits one
// value, shown in one of two unit systems, with its admissible range, the
// warnings for a value beyond it and what the box and bar do then. The
// window glue is BoundedInput.h. No Qt here.
#pragma once

#include <optional>
#include <string>

namespace orv {

// Unit system 0 is the program's natural one, 1 the other (km, km/s); a
// value is held in natural units and shown as value x factor.
inline constexpr int kUnitSystems = 2;

// One end of the admissible range and what passing it does at the box's
// lost focus.
struct BoundEnd {
    bool active = false;
    double value = 0;                        // natural units
    const char* message[kUnitSystems] = {};  // the warning; [1] null: [0]
    bool barToEnd = true;                    // the bar goes to its end (the box follows)
    // Then the box shows textValue (display units) in textFormat; null: the
    // box keeps what the bar wrote.
    const char* textFormat[kUnitSystems] = {};
    double textValue[kUnitSystems] = {};
    // The value shown is held within the bar's end (in display units).
    bool textWithinBar = false;
};

struct BoundedRow {
    const char* title = "";  // the warnings' title
    int barMin = 0, barMax = 0, smallChange = 10, largeChange = 100;
    double barScale = 1;  // bar value = natural value x barScale
    // An angle in degrees: a signed box, the value brought into -180..180 by
    // steps of 360, and a lone "-" is no number.
    bool angle = false;
    // A box that takes a leading "-" (not an angle: no bringing into range).
    bool signedBox = false;
    const char* barFormat[kUnitSystems] = {};    // the box written from the bar
    const char* checkFormat[kUnitSystems] = {};  // the box after an admissible value
                                                 // (none: as the bar wrote it)
    const char* emptyFormat[kUnitSystems] = {};  // an empty box refilled from the value
    bool emptySetsBar = false;                   // ... and the bar set from it
    // An admissible value puts the bar to it (false: the box and the bar stay
    // as they are, and the value as typed).
    bool insideSetsBar = true;
    // The value becomes a Single: the box's number and the ends are compared
    // as Singles, so an end typed as written (1.45) is inside.
    bool single = false;
    BoundEnd low{}, high{};

    enum class Side { Inside, Low, High };
    // Where a natural value stands, compared in the variable's precision.
    // NaN is beyond the low end (as with ParameterRow), beyond the high one
    // in a row without a low end.
    Side Judge(double value) const;
    // The bar's value for a natural value: value x barScale rounded half to
    // even, held within the bar's range.
    int BarFor(double value) const;
    // The box's text for a bar value.
    std::string BarText(int unit, int barValue, double factor) const;
    // The natural value a box's text gives; nullopt for a text that is no
    // number (empty, "-", ","), which leaves the value as it was.
    std::optional<double> Read(const std::string& text, double factor) const;
    // The box's text of a natural value in one of the row's formats.
    std::string Shown(const char* const (&format)[kUnitSystems], int unit, double value,
                      double factor) const;
    // Whether a set of formats has one for the unit system.
    static bool Has(const char* const (&format)[kUnitSystems], int unit) {
        return format[unit] || format[0];
    }
    // The warning of an end in a unit system.
    static const char* Message(const BoundEnd& end, int unit);
    // The text the box shows after the end was passed; nullopt: none.
    std::optional<std::string> TextAfter(const BoundEnd& end, int unit, double factor) const;
};

// The module field a panel row edits, beside the row's BoundedRow: Get
// reads it, Set stores a value read from the box (false when the module
// refused it).
template <class Module>
struct ModuleField {
    double (*Get)(const Module&) = nullptr;
    bool (*Set)(Module&, double) = nullptr;
};

// The field of a plain double member of the module, which takes any value.
template <class Module, double Module::*Member>
constexpr ModuleField<Module> MemberField() {
    return {[](const Module& m) { return m.*Member; },
            [](Module& m, double v) {
                m.*Member = v;
                return true;
            }};
}

}  // namespace orv
