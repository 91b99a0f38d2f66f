/*
 * Turns one typed key and the state of its box into a verdict, without changing the text. The
 * overloads that take a selection first work out what text would remain once it is replaced, then
 * pass that on until the three-argument NumberKey decides. AngleKey settles the minus sign itself
 * and leaves the other keys to NumberKey.
 */
#include "shared/suite/KeyFilters.h"

#include <algorithm>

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

namespace {

// The text left around the caret once the selection is removed.
std::string WithoutSelection(const std::string& text, int selStart, int selLength) {
    const std::size_t n = text.size();
    // Both ends are clamped to the text, so substr cannot throw and n - from cannot wrap below
    // zero.
    const std::size_t from = selStart < 0 ? 0 : std::min<std::size_t>(selStart, n);
    const std::size_t count = selLength < 0 ? 0 : std::min<std::size_t>(selLength, n - from);
    return text.substr(0, from) + text.substr(from + count);
}

}  // namespace

KeyVerdict NumberKey(int key, const std::string& text, int selStart, int selLength,
                     bool decimalComma) {
    return NumberKey(key, WithoutSelection(text, selStart, selLength), decimalComma);
}

KeyVerdict AngleKey(int key, const std::string& text, int selStart, int selLength,
                    bool decimalComma) {
    const std::string rest = WithoutSelection(text, selStart, selLength);
    const bool startsMinus = !rest.empty() && rest[0] == '-';
    // With "-12" wholly selected the rest is empty and a new "-" passes; with only the caret at 0
    // it is dropped.
    if (key == '-') return selStart <= 0 && !startsMinus ? KeyVerdict::Pass : KeyVerdict::Drop;
    if (key >= '0' && key <= '9' && selStart <= 0 && startsMinus) return KeyVerdict::Drop;
    return NumberKey(key, rest, decimalComma);
}

}  // namespace orv
