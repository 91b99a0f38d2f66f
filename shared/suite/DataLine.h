// One line of a trajectory file: single-precision numbers in 14-column print
// zones with the locale's decimal sign, the line ended by CRLF. No Qt here.
#pragma once

#include <initializer_list>
#include <ostream>
#include <string>

namespace orv {

// Str of the number as a Single, with the locale's decimal sign.
std::string DataNumber(double value);

void WriteDataLine(std::ostream& out, std::initializer_list<double> values);

}  // namespace orv
