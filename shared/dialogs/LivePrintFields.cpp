// The data line of a single-window program's trajectory file.
#include "shared/dialogs/LivePrintFields.h"

namespace orv {

void LivePrintFields::WriteDataLine(double a, double b, double c, double d) {
    if (!WriteDataFile || !DataFile) return;
    orv::WriteDataLine(*DataFile, {a, b, c, d});
}

}  // namespace orv
