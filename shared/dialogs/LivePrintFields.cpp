// The data line of a single-window program's trajectory file.
#include "shared/dialogs/LivePrintFields.h"

namespace orv {

std::string DataNumber(double v) {
    std::string s = tk::StrSingle(float(v));
    const char sign = tk::DecimalSign();
    if (sign != '.')
        for (char& ch : s)
            if (ch == '.') ch = sign;
    return s;
}

void LivePrintFields::WriteDataLine(double a, double b, double c, double d) {
    if (!WriteDataFile || !DataFile) return;
    tk::ZoneWriter z(*DataFile);
    z.Item(DataNumber(a)).Item(DataNumber(b)).Item(DataNumber(c)).Item(DataNumber(d));
    z.EndLine();
}

}  // namespace orv
