// The single-window programs' print jobs, one row a program: the dialog's
// texts, place and options, the heading's font, the legend, the caption, the
// frame and the values line, the data file's header and the message without
// a printer; and the procedures that print the legend, the values line and
// the frame by a row. No Qt here.
#pragma once

#include <array>
#include <span>
#include <string>
#include <vector>

#include "shared/dialogs/PrintPage.h"
#include "shared/suite/SingleWindowProgram.h"
#include "toolkit/Canvas.h"

namespace orv {

// Where the dialog opens at its load: where it was designed, with its left
// edge at the main window's right edge, or at the second window's left edge
// and the main window's top.
enum class DialogPlace { Design, RightOfMainWindow, LeftOfSecondWindow };

// The pen of a line sample or of the frame, from LineThickness.
enum class PenWidth {
    Thickness,      // LineThickness
    ThicknessPlus1, // LineThickness + 1
    LessOne,        // LineThickness - 1, at least 1
    Thin,           // 1, or LineThickness - 2 above 2
};
int PenOf(PenWidth rule, int lineThickness);

// The legend: a label and two texts each after a line sample (from the
// label's left, centred over the figure with 1200 twips for the samples), or
// one line of text; then the top moves down.
struct LegendRow {
    const char* label = "Legend:   ";
    const char* first = "";
    const char* second = "";
    PenWidth firstPen = PenWidth::Thickness, secondPen = PenWidth::Thin;
    bool oneLine = false;     // first alone, fitted and centred, no samples
    TextSizes sizes{.largest = 10, .smallest = 10};
    long lineGapTwips = 0;    // a one-line legend: its line this far below the top
    long dropTwips = 450;     // the top this far below the legend's line
    bool afterFigure = false; // printed by End Picture under the frame
};

// The values line below the caption: fitted, centred, gapTwips below the
// top (gapWithoutCaptionTwips when no caption is ticked), then dropTwips.
struct ValuesRow {
    TextSizes sizes{.largest = 10, .smallest = 9, .fit = TextFit::FigureWidths, .figureWidths = 1};
    long gapTwips = 350;
    long gapWithoutCaptionTwips = 350;
    long dropTwips = 1000;
};

// The help box's text: the ballistic pieces with some replaced (1-based, over
// the three paragraphs: 1..12, 13..15, 16..19).
struct HelpPiece {
    int piece = 0;
    const char* text = nullptr;
};

// A check box of the program's own on the dialog, in the client's pixels;
// the host's ExtraCheckFlag of its index holds its value.
struct CheckRow {
    const char* name = nullptr;  // null: no box
    const char* caption = "";
    int left = 0, top = 0, width = 0, height = 20;
};

struct LiveJobProfile {
    SingleWindowProgram program = SingleWindowProgram::Ballistic;
    const char* name = "";

    // ---- the dialog ------------------------------------------------------------
    const char* caption = "";
    const char* defaultHeading = "";
    const char* headingFont = "Times New Roman";
    int headingSize = 16;
    const char* defaultCaption = "";
    DialogPlace place = DialogPlace::Design;
    int helpContext = 0;
    const char* beginCaption = "&Begin";
    const char* cancelCaption = "&Cancel";
    bool endButton = true;       // End Picture (thrustlab ends from its main window)
    bool dataFile = true;        // Check_Write and the trajectory file
    bool valuesLine = true;      // Check_Values
    std::array<CheckRow, 2> checks{};  // thrustlab's frames to print
    std::array<HelpPiece, 4> help{};
    bool helpDataParagraph = true;

    // ---- Cancel and the Print menu --------------------------------------------------
    bool restoreMainOnCancel = false;  // a minimised main window comes back
    bool linkWhileWriting = true;      // the Print menu ends an open data file too
    bool showOnlyWhenHidden = false;   // the Print menu only brings a shown dialog forward

    // ---- the sheet --------------------------------------------------------------------
    LegendRow legend{};
    CaptionRule captionRule{.sizes = {.largest = 12, .smallest = 10,
                                      .fit = TextFit::HalfPageAndFigure}};
    PenWidth framePen = PenWidth::LessOne;
    bool dashedFrame = false;
    ValuesRow values{};

    // ---- the data file ----------------------------------------------------------------
    // Its column names; none: the host's (ballistic's depend on its launches).
    std::array<const char*, 4> header{};

    // ---- no printer ---------------------------------------------------------------
    const char* printerSecondLine = "Now instead of printing the plots ";
    bool printerAsks = true;  // OK/Cancel and the data file; else only the first line
};

// The rows of the programs that print, in SingleWindowProgram's order.
std::span<const LiveJobProfile> LiveJobProfiles();
// A program without a row throws std::out_of_range.
const LiveJobProfile& LiveJobProfileOf(SingleWindowProgram program);

// The help box's text of a row.
std::string LiveHelpText(const LiveJobProfile& row);
// The message without a printer.
std::string PrinterMissingText(const LiveJobProfile& row);
// The header line of the data file: the items in print zones, the last one
// ending the line.
std::string HeaderLine(const std::vector<std::string>& items);

// The legend's texts of the moment (a host may change the row's).
struct LegendTexts {
    std::string label, first, second;
    int firstPen = 1, secondPen = 1;
};
LegendTexts LegendTextsOf(const LegendRow& row, int lineThickness);

// The legend on p at the running top of s; the top moves below it.
void PrintLegendLine(tk::Canvas& p, PageSetup& s, const LegendRow& row, const LegendTexts& t);
// The values line at the running top; the top moves below it.
void PrintValuesText(tk::Canvas& p, PageSetup& s, const ValuesRow& row, const std::string& text,
                     bool captionTicked);
// The frame round the figure, unfilled, by the row's pen and style.
void PrintFrameBox(tk::Canvas& p, const PageSetup& s, PenWidth pen, bool dashed);

}  // namespace orv
