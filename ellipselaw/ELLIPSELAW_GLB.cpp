// ellipselaw's module: the data line.
#include "ellipselaw/ELLIPSELAW_GLB.h"

#include <string>

namespace ellipselaw {

namespace {

// Str of the Single with the locale's decimal sign.
std::string DataNumber(double v) {
    std::string s = tk::StrSingle(float(v));
    const char sign = tk::DecimalSign();
    if (sign != '.')
        for (char& ch : s)
            if (ch == '.') ch = sign;
    return s;
}

}  // namespace

void ELLIPSELAW_GLB::WriteDataLine(double x, double y, double s1, double s2) {
    if (!WriteDataFile || !DataFile) return;
    tk::ZoneWriter z(*DataFile);
    z.Item(DataNumber(x)).Item(DataNumber(y)).Item(DataNumber(s1)).Item(DataNumber(s2));
    z.EndLine();
}

}  // namespace ellipselaw
