// A bounded input's rules: the range, the bar's value, the box's texts.
#include "shared/views/BoundedValue.h"

#include <algorithm>
#include <cmath>

#include "shared/physics/Angles.h"
#include "toolkit/basic.h"

namespace orv {

BoundedRow::Side BoundedRow::Judge(double v) const {
    // NaN compares false with both ends, so without this test it would fall through to Inside.
    if (std::isnan(v)) return low.active ? Side::Low : Side::High;
    // A number beyond the Single's range stays as it is: it is beyond any end.
    const auto kept = [this](double x) { return single && tk::FitsSingle(x) ? double(float(x)) : x; };
    const double x = kept(v);
    if (high.active && x > kept(high.value)) return Side::High;
    if (low.active && x < kept(low.value)) return Side::Low;
    return Side::Inside;
}

int BoundedRow::BarFor(double v) const {
    const int lo = std::min(barMin, barMax), hi = std::max(barMin, barMax);
    const double x = v * barScale;
    // Clamping comes before rounding, so CLng only sees numbers strictly inside the range; the
    // negated test sends NaN to hi. With a range of 0..100 and barScale 10, 0.25 gives 2.5 and the
    // bar stands at 2, while 12 gives 120 and is held at 100.
    if (!(x < hi)) return hi;
    if (!(x > lo)) return lo;
    return tk::CLng(x);
}

std::string BoundedRow::BarText(int unit, int barValue, double factor) const {
    const char* f = barFormat[unit] ? barFormat[unit] : barFormat[0];
    return tk::Format(barValue / barScale * factor, f ? f : "0.0###");
}

std::optional<double> BoundedRow::Read(const std::string& text, double factor) const {
    const std::optional<double> n = tk::ParseLocaleNumber(text);
    if (!n || !std::isfinite(*n)) return std::nullopt;
    // A factor of 0 would divide to infinity, so the number is then taken as already natural.
    const double v = factor != 0 ? *n / factor : *n;
    return angle ? DegreesWithinHalfTurn(v) : v;
}

std::string BoundedRow::Shown(const char* const (&format)[kUnitSystems], int unit, double v,
                              double factor) const {
    const char* f = format[unit] ? format[unit] : format[0];
    return tk::Format(v * factor, f ? f : "0.0###");
}

const char* BoundedRow::Message(const BoundEnd& end, int unit) {
    const char* m = end.message[unit] ? end.message[unit] : end.message[0];
    return m ? m : "";
}

std::optional<std::string> BoundedRow::TextAfter(const BoundEnd& end, int unit,
                                                 double factor) const {
    const char* f = end.textFormat[unit] ? end.textFormat[unit] : end.textFormat[0];
    if (!f) return std::nullopt;
    // The format falls back to unit 0 but the value does not, so a row with one format still needs
    // a textValue for each unit system.
    double shown = end.textValue[unit];
    if (end.textWithinBar) {
        // The end is recognised by its address, so it must be this row's own low or high; a copy
        // of high would be held as a low end. With barMax 100, barScale 10 and factor 1, a high
        // textValue of 12 is shown as 10.
        const double barEnd = (&end == &high ? std::max(barMin, barMax) : std::min(barMin, barMax)) /
                              barScale * factor;
        shown = &end == &high ? std::min(shown, barEnd) : std::max(shown, barEnd);
    }
    return tk::Format(shown, f);
}

}  // namespace orv
