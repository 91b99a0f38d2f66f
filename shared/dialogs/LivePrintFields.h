// What a single-window program's module shares with its print job: the
// flags and the figure's place the dialog hands over at Begin, the data file
// while it is open, and the writing of a data line. The module derives from
// it, so its own code reads the fields by their names. No Qt here.
#pragma once

#include <ostream>
#include <string>

#include "shared/suite/DataLine.h"
#include "toolkit/basic.h"

namespace orv {

struct LivePrintFields {
    bool PrintingActive = false;
    bool WriteDataFile = false;
    bool PrintFrame = true;
    tk::Integer LineThickness = 2;
    tk::Long FigureWidthPx = 0, FigureHeightPx = 0, FigureLeftPx = 0, FigureTopPx = 0;
    // File number 1 while the print job has it open; nullptr otherwise.
    std::ostream* DataFile = nullptr;

    // Four numbers in print zones, while the data file is written.
    void WriteDataLine(double a, double b, double c, double d);
};

}  // namespace orv
