// FormM's inputs: the three quantities and how each gives the other two, the
// read-out strip (ReDraw), the input-quantity menu, the velocity bar and
// the lost focus of Text_Velocity with its ranges and messages.
#include <cmath>
#include <optional>

#include "periodlaw/FormMScene.h"
#include "toolkit/platform.h"

namespace periodlaw {

namespace {

constexpr Color Black = tk::RGB(0, 0, 0);
constexpr Color Red = tk::RGB(255, 0, 0);

// The range of an input quantity, the warning beyond it and what the box
// and the bar show then. The period's range is the one its message names
// (within the image of the velocity range, 0.389 .. 23.153), and a period
// beyond it is taken as that end.
struct QuantityRule {
    double low, high;
    const char* message;
    const char* title;
    const char* lowText;   // the box after a value below the range
    const char* highText;
    bool endsAsValue;      // the end becomes the value (else the bar's end gives it)
};

const QuantityRule kRules[3] = {
    {0.35, 1.37, "Admissible values are between 0.35 and 1.37", "Initial Velocity", "0.0###",
     "0.0###", false},
    {0.533, 8.123, "Admissible values are between 0.533 and 8.123", "Semimajor Axis", "0.0###",
     "0.0###", false},
    {0.390, 23.00, "Admissible values are between 0.390 and 23.00", "Period of Revolution",
     "0.0###", "#0.0###", true},
};

const QuantityRule& RuleOf(InputQuantity q) { return kRules[q + 1]; }

// A single-precision value as its seven significant digits give it, so that
// a long format shows 8.123, not the 8.1230001 of its binary value.
double Decimal(Single x) { return tk::Val(tk::StrSingle(x)); }

}  // namespace

Readouts FormMScene::StripOf(InputQuantity q) const {
    const auto f = [](double x) { return tk::Format(x, "#0.000"); };
    switch (q) {
    case InputVelocity: return {"Initial velocity:", "Semiaxis:", f(Decimal(a)), "Period:", f(T)};
    case InputSemiaxis: return {"Semimajor Axis:", "Velocity:", f(v), "Period:", f(T)};
    default: return {"Period of Revolution:", "Semiaxis:", f(Decimal(a)), "Velocity:", f(v)};
    }
}

void FormMScene::ReDraw() {
    tk::BusyPointer busy;
    Win().ShowOptionChecks(M.StarsOn, M.DarkSkyOn, M.TracesOn, M.BrightHead);
    TextColor = Black;
    Win().PrintReadouts(StripOf(Quantity), TextColor);
    TextColor = Red;
    Win().PrintTime(TimeText(), TextColor);
}

void FormMScene::ShowInput(const std::string& text) {
    Win().SetInputText(text);
    Text_Velocity_Change();
}

void FormMScene::SetScroll(int value) {
    ScrollValue = value;
    Win().SetScrollValue(value);
    Scroll_Velocity_Change(value);
}

void FormMScene::ShowDerivedValues() {
    const Readouts r = StripOf(Quantity);
    Win().PrintDerived(r.value1, r.value2, TextColor);
}

void FormMScene::ChooseInput(InputQuantity q) {
    if (q == Quantity) return;
    Win().ShowInputChecks(q);
    TextColor = Black;
    Win().PrintReadouts(StripOf(q), TextColor);
    const double shown = q == InputVelocity ? v : q == InputSemiaxis ? Decimal(a) : T;
    ShowInput(tk::Format(shown, "#0.0##"));
    TextColor = Red;
    Quantity = q;
}

void FormMScene::Scroll_Velocity_Change(int value) {
    ScrollValue = value;
    v = value / 20000.0;
    v2 = Single(v * v);
    a = Single(1 / (2 - double(v2)));
    T = std::sqrt(std::pow(double(a), 3));
    TextColor = Black;
    switch (Quantity) {
    case InputVelocity: ShowInput(tk::Format(v, "0.0##")); break;
    case InputSemiaxis: ShowInput(tk::Format(Decimal(a), "0.0##")); break;
    default: ShowInput(tk::Format(T, "#0.0##")); break;
    }
    ShowDerivedValues();
}

void FormMScene::Derive(InputQuantity q, double value) {
    switch (q) {
    case InputVelocity:
        v = value;
        v2 = Single(v * v);
        a = Single(1 / (2 - double(v2)));
        break;
    case InputSemiaxis:
        a = Single(value);
        v = std::sqrt(2 - 1 / double(a));
        v2 = Single(v * v);
        break;
    default:
        a = Single(std::pow(value, 0.6666666666666666));
        v = std::sqrt(2 - 1 / double(a));
        v2 = Single(v * v);
        break;
    }
    T = q == InputPeriod ? value : std::sqrt(std::pow(double(a), 3));
}

void FormMScene::Text_Velocity_LostFocus(const std::string& text) {
    // An empty box, a lone decimal sign or a text that is no number gets
    // the current value back.
    const std::optional<double> read = text.empty() ? std::nullopt : tk::ParseLocaleNumber(text);
    if (!read) {
        switch (Quantity) {
        case InputVelocity: ShowInput(tk::Format(v, "0.0######")); break;
        case InputSemiaxis: ShowInput(tk::Format(Decimal(a), "0.0#####")); break;
        default: ShowInput(tk::Format(T, "0.0######")); break;
        }
        return;
    }
    const QuantityRule& rule = RuleOf(Quantity);
    double x = *read;
    bool below, above;
    if (Quantity == InputSemiaxis) {
        const Single af = Single(x);
        below = af < Single(rule.low);
        above = !(af <= Single(rule.high));
    } else {
        below = x < rule.low;
        above = !(x <= rule.high);
    }
    if (below || above) {
        tk::MsgBox(rule.message, tk::vbExclamation, rule.title);
        const double end = below ? rule.low : rule.high;
        if (rule.endsAsValue) {
            x = end;
        } else {
            SetScroll(below ? ScrollMin : ScrollMax);
            ShowInput(tk::Format(end, below ? rule.lowText : rule.highText));
            Win().FocusInput();
            return;
        }
    }
    TextColor = Black;
    Derive(Quantity, x);
    // The bar follows; its Change rounds the quantities to its step, so the
    // exact ones come back after it.
    const double ev = v, eT = T;
    const Single ea = a, ev2 = v2;
    SetScroll(tk::CInt(v * 20000));
    v = ev, a = ea, T = eT, v2 = ev2;
    ShowDerivedValues();
    if (below || above) {
        ShowInput(tk::Format(x, below ? rule.lowText : rule.highText));
        Win().FocusInput();
        return;
    }
    if (Quantity == InputPeriod)
        ShowInput(tk::Format(T, "#0.0######"));
    else
        ShowInput(tk::Format(Quantity == InputVelocity ? v : Decimal(a), "0.0######"));
    TextColor = Red;
}

}  // namespace periodlaw
