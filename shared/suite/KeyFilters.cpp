#include "shared/suite/KeyFilters.h"

namespace orv {

KeyVerdict NumberKey(int key, bool decimalComma, bool hasDecimalSign) {
    if (key == 8 || (key >= '0' && key <= '9')) return KeyVerdict::Pass;
    if (key == (decimalComma ? ',' : '.'))
        return hasDecimalSign ? KeyVerdict::SecondDecimalSign : KeyVerdict::Pass;
    return KeyVerdict::Drop;
}

KeyVerdict NumberKey(int key, const std::string& text, bool decimalComma) {
    return NumberKey(key, decimalComma, text.find(decimalComma ? ',' : '.') != std::string::npos);
}

KeyVerdict AngleKey(int key, const std::string& text, int selStart, int selLength,
                    bool decimalComma) {
    const bool startsMinus = !text.empty() && text[0] == '-';
    if (key == '-') return selStart == 0 && !startsMinus ? KeyVerdict::Pass : KeyVerdict::Drop;
    if (key >= '0' && key <= '9' && selStart == 0 && selLength == 0 && startsMinus)
        return KeyVerdict::Drop;
    return NumberKey(key, text, decimalComma);
}

}  // namespace orv
