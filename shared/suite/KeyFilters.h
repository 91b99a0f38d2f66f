// Keystroke filters of numeric text boxes: which typed keys a box lets
// through. No Qt here: the settings panels and the print dialog share them.
#pragma once

#include <string>

namespace orv {

enum class KeyVerdict {
    Pass,              // the key reaches the text
    Drop,              // the key is dropped
    SecondDecimalSign  // the decimal sign, but the text already holds one (dropped)
};

// Backspace (8) and the digits pass; the locale's decimal sign (',' when
// decimalComma, else '.') passes while the text holds none; every other key
// (Enter too) is dropped.
KeyVerdict NumberKey(int key, bool decimalComma, bool hasDecimalSign);
// NumberKey on a box's text.
KeyVerdict NumberKey(int key, const std::string& text, bool decimalComma);
// NumberKey on the text as it will be once the key replaces the selection.
KeyVerdict NumberKey(int key, const std::string& text, int selStart, int selLength,
                     bool decimalComma);

// The same for an angle box, which also takes a leading minus: "-" passes only
// at the start of a text that holds no "-" once the key has replaced the
// selection, and a digit is dropped in front of a "-".
KeyVerdict AngleKey(int key, const std::string& text, int selStart, int selLength,
                    bool decimalComma);

}  // namespace orv
