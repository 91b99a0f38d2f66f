/*
 * Holds a value against a row's limits and words the outcome. Judge places the value, with LowIn
 * putting in the context's own lower limit where one holds. CorrectionFor and RecordReason both
 * build on that verdict, so the box's check and the record check agree on what is out of range.
 * BarValue stands apart: it clamps to the ends of the bar, not to the admissible range.
 */
#include "shared/suite/ParameterTable.h"

#include <charconv>
#include <cmath>

#include "toolkit/basic.h"

namespace orv {

namespace {

// "#" or "#.#": the value the way a set file holds it, without the blank.
std::string FileText(double v) {
    // StrDouble puts a blank where a minus sign would stand; only that one is removed.
    std::string s = tk::StrDouble(v);
    if (!s.empty() && s[0] == ' ') s.erase(0, 1);
    return s;
}

}  // namespace

bool HoldsIn(const ContextLimit& limit, int context) {
    // The bounds come first because a shift by a negative count, or by the full width or more, is
    // undefined. With contexts 5 (binary 101) the limit holds in contexts 0 and 2.
    return context >= 0 && context < 32 && (limit.contexts >> context & 1u) != 0;
}

const Limit& LowIn(const ParameterRow& row, int context) {
    return HoldsIn(row.lowIn, context) ? row.lowIn.limit : row.low;
}

Standing Judge(const ParameterRow& row, double value, int context) {
    if (!(value >= LowIn(row, context).value)) return Standing::Low;  // NaN too
    if (value > row.high.value) return Standing::High;
    return Standing::Inside;
}

std::optional<Correction> CorrectionFor(const ParameterRow& row, double value, int context) {
    const Standing s = Judge(row, value, context);
    if (s == Standing::Inside) return std::nullopt;
    const Limit& l = s == Standing::Low ? LowIn(row, context) : row.high;
    // Missing texts fall back here, so message is not null; both pointers refer to the row's
    // strings or to a literal, not to copies.
    Correction c{l.message ? l.message : "", l.title ? l.title : row.title, std::nullopt,
                 l.moveBar};
    if (row.corrects) c.value = l.value;
    return c;
}

int BarValue(const ParameterRow& row, double value) {
    const double scaled = value * row.factor;
    if (row.barMax <= scaled) return row.barMax;
    if (scaled <= row.barMin) return row.barMin;
    // NaN fails both comparisons above and must be caught before CInt. With factor 100 and barMax
    // 500, 7.2 scales to 720 and gives 500.
    if (std::isnan(scaled)) return row.barMin;
    return tk::CInt(scaled);
}

std::string RecordReason(const ParameterRow& row, double value, int context) {
    if (Admissible(row, value, context)) return {};
    const bool inContext = HoldsIn(row.lowIn, context);
    // The context's own reason serves only a value that is too low; one that is too high still
    // gets the range sentence.
    if (inContext && row.lowIn.reason && Judge(row, value, context) == Standing::Low)
        return row.lowIn.reason;
    const char* quantity = inContext && row.lowIn.quantity ? row.lowIn.quantity : row.quantity;
    // A context limit with a reason of its own leaves the range as it stands.
    const double low = inContext && !row.lowIn.reason ? row.lowIn.limit.value : row.low.value;
    return std::string("gives ") + quantity + " " + FileText(value) +
           "; admissible values are between " + LimitText(low) + " and " +
           LimitText(row.high.value) + row.unit + ".";
}

std::string RecordReason(std::span<const ParameterRow> rows, std::span<const double> reals,
                         int context) {
    for (const ParameterRow& row : rows) {
        // Rows with no place in the record (-1), or one past its end, are skipped; the negative
        // test must precede the unsigned cast.
        if (row.record < 0 || std::size_t(row.record) >= reals.size()) continue;
        std::string why = RecordReason(row, reals[std::size_t(row.record)], context);
        if (!why.empty()) return why;
    }
    return {};
}

std::string LimitText(double value) {
    char buf[32];
    const auto r = std::to_chars(buf, buf + sizeof buf, value);
    // to_chars writes no terminating zero, so the end comes from r.ptr.
    return std::string(buf, r.ptr);
}

}  // namespace orv
