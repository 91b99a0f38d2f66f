// The wording and small tests a program's example-record check shares with
// the other programs' checks.
#pragma once

#include <initializer_list>
#include <string>

#include "shared/dialogs/ExampleSet.h"
#include "toolkit/basic.h"

namespace orv {

// A flag as a record holds it: -1 for true, 0 for false.
inline tk::Integer FlagValue(bool on) { return on ? -1 : 0; }

inline std::string ExampleLabel(const ExampleRecord& r) { return "The example <" + r.Name + ">"; }

// The value the way the file holds it, without the leading blank.
inline std::string RecordNumberText(double v) {
    std::string s = tk::StrDouble(v);
    if (!s.empty() && s[0] == ' ') s.erase(0, 1);
    return s;
}

// "The example <name> gives <quantity> <v>; admissible values are <admissible>."
inline std::string OutOfRange(const ExampleRecord& r, const std::string& quantity, double v,
                              const std::string& admissible) {
    return ExampleLabel(r) + " gives " + quantity + " " + RecordNumberText(v) +
           "; admissible values are " + admissible + ".";
}

inline bool Within(double v, double lo, double hi) { return v >= lo && v <= hi; }

inline bool OneOf(tk::Integer v, std::initializer_list<int> set) {
    for (int s : set)
        if (v == s) return true;
    return false;
}

}  // namespace orv
