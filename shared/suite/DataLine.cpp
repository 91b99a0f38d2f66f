// Trajectory file lines.
#include "shared/suite/DataLine.h"

#include "toolkit/basic.h"

namespace orv {

std::string DataNumber(double value) {
    std::string s = tk::StrSingle(float(value));
    const char sign = tk::DecimalSign();
    // StrSingle writes a point, so under a comma locale 2.5 becomes "2,5"; where the sign is
    // already a point the text stays untouched.
    if (sign != '.')
        for (char& ch : s)
            if (ch == '.') ch = sign;
    return s;
}

void WriteDataLine(std::ostream& out, std::initializer_list<double> values) {
    tk::ZoneWriter z(out);
    for (double v : values) z.Item(DataNumber(v));
    z.EndLine();
}

}  // namespace orv
