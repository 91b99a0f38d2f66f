// A settings panel's parameters as one table, a row per parameter: its box
// and bar, labels, formats, the admissible range with the warnings and
// corrections of the box's check, and the words of the example-record
// check. The panel's controls, its lost-focus checks, OK's check of every
// box and the record check read the same row, so their rules cannot drift.
// No Qt here: the record codecs and the tools that write example sets use it.
#pragma once

#include <optional>
#include <span>
#include <string>

namespace orv {

// The keystroke filter of a row's box (shared/suite/KeyFilters.h).
enum class BoxKeys { Number, Angle };

// One end of a range and the box's warning for a value beyond it.
struct Limit {
    double value = 0;
    const char* message = nullptr;  // the warning
    const char* title = nullptr;    // nullptr: the row's title
    bool moveBar = true;            // the correction also sets the bar (by the clamp)
};

// A higher lower limit that holds only in some of the panel's contexts (for
// a program's panel, the frame its initial data are given in).
struct ContextLimit {
    unsigned contexts = 0;           // bit c set: holds in context c
    Limit limit;
    const char* quantity = nullptr;  // the record check's name there (nullptr: the row's)
    const char* reason = nullptr;    // the record check's whole reason (nullptr: the range)
};

struct ParameterRow {
    const char* parameter = "";  // the module variable the row sets
    int record = -1;             // its place among the example record's reals

    // The text box and its bar: bar value = parameter x factor.
    const char* text = "";  // the box's design text
    int barMin = 0, barMax = 0, barValue = 0;
    double factor = 1;
    int smallChange = 10, largeChange = 100;
    BoxKeys keys = BoxKeys::Number;
    const char* caption = "";
    const char* units = "";
    const char* tip = "";

    // The formats the panel writes the box in.
    const char* barFormat = nullptr;        // a bar's change
    const char* checkFormat = nullptr;      // the check, for a value in range
    const char* focusFormat = nullptr;      // the focus picture
    const char* correctedFormat = nullptr;  // the check, for a corrected value
    const char* cancelFormat = nullptr;     // Cancel
    const char* frameFormat = nullptr;      // a frame switch (nullptr: not rewritten)
    const char* emptyFormat = nullptr;      // an empty box (an angle box's "-" too) is
                                            // only rewritten in this, unchecked
    bool cancelSetsBar = true;

    // The admissible range and the box's check.
    const char* title = "";  // the warnings' title
    Limit low{}, high{};
    ContextLimit lowIn{};
    bool corrects = true;  // a value outside is set to the limit it passed

    // The record check: "gives <quantity> <value>; admissible values are
    // between <low> and <high><unit>."
    const char* quantity = "";
    const char* unit = "";
};

// Whether a context limit holds in a context.
bool HoldsIn(const ContextLimit& limit, int context);
// The lower limit in force in a context.
const Limit& LowIn(const ParameterRow& row, int context);

enum class Standing { Inside, Low, High };
// Where a value stands against the range in force (NaN counts as low).
Standing Judge(const ParameterRow& row, double value, int context);
inline bool Admissible(const ParameterRow& row, double value, int context) {
    return Judge(row, value, context) == Standing::Inside;
}

// What the box's check does with a value outside the range.
struct Correction {
    const char* message;
    const char* title;
    std::optional<double> value;  // the value it is set to; none: the warning only
    bool moveBar;
};
// None for an admissible value.
std::optional<Correction> CorrectionFor(const ParameterRow& row, double value, int context);

// The bar's value for a parameter, by the clamp: the maximum when maximum <=
// value x factor, else the minimum when value x factor <= minimum, else
// value x factor rounded half to even.
int BarValue(const ParameterRow& row, double value);

// The record check of one value: empty when admissible, else the reason,
// to follow "The example <name> ".
std::string RecordReason(const ParameterRow& row, double value, int context);
// The first reason among the rows, each reading reals[row.record].
std::string RecordReason(std::span<const ParameterRow> rows, std::span<const double> reals,
                         int context);

// A number as the messages write it: shortest, "0.05", "-180", "10".
std::string LimitText(double value);

}  // namespace orv
