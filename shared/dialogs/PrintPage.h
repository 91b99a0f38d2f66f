// The print dialog's page setup without its window: units, the size and place
// of the next figure on the sheet, the sheet's running top, and the page
// geometry a host draws its figure and its texts with (FigurePage).
#pragma once

#include <string>

#include "toolkit/Canvas.h"
#include "toolkit/basic.h"

namespace orv {

// A 16-bit store of a length computed wider: clamped, never wrapped.
tk::Integer ToInteger(long v);

// The page state a host's figure, legend and values line read and move on, in
// printer pixels and twips; copy FigureTopPx and SheetTopTwips back
// (StorePageTop) after a text that moves the top.
struct FigurePage {
    tk::Long FigureLeftPx = 0, FigureTopPx = 0, FigureWidthPx = 0, FigureHeightPx = 0;
    tk::Long SheetTopTwips = 0;
    tk::Long PageWidthTwips = 0;
    tk::Long TwipsPerPixelX = 2, TwipsPerPixelY = 2;
    tk::Integer LineThickness = 1;

    // x of a line of width w: centred over the figure, else on the page, else 0.
    tk::Long CentredX(double w) const;
};

// The page-setup state of the dialog (names as the dialog's fields) and its
// arithmetic. Lengths are 16-bit twips and printer pixels.
struct PageSetup {
    tk::Integer UnitIndex = 1;  // 1 cm, 2 inch, 3 point, 4 printer pixel
    tk::Integer TwipsPerUnit = 568;
    tk::Integer PrinterTwipsPerPixelX = 0, PrinterTwipsPerPixelY = 0;
    tk::Single PixelsPerUnitX = 0, PixelsPerUnitY = 0;
    tk::Integer PageWidthTwips = 0, PageHeightTwips = 0;
    tk::Single PageWidthUnits = 0;
    tk::Single FigureWidth = 0, FigureHeight = 0, TopMargin = 0, BottomMargin = 0;
    tk::Single SpaceLeft = 0;
    tk::Integer FigureWidthPx = 0, FigureHeightPx = 0;
    tk::Integer FigureLeftTwips = 0, FigureLeftPx = 0;
    tk::Integer SheetTopTwips = 0, FigureTopPx = 0;
    bool FirstFigureOnSheet = true;
    tk::Integer LineThickness = 2;
    tk::Integer PrintFrame = 1;

    // The twips per printer pixel, at least 1.
    tk::Integer TwipsPerPixelX() const;
    tk::Integer TwipsPerPixelY() const;

    // TwipsPerUnit, the pixel ratios and PageWidthUnits of UnitIndex.
    void SetUnitFactors();
    // The switch to UnitIndex from the unit in use: the factors, the margins
    // rescaled, and the space left in real division.
    void SwitchUnit();
    // The figure's size and place from FigureWidth, FigureHeight and the
    // margins; on a fresh sheet the top margin sets the top. The space left
    // counts whole units; false when none is left.
    bool PlaceFigure();

    // The top of the free part of the sheet moved down by some twips.
    void MoveTopTwips(long twips);
    // The top set to a pixel row.
    void SetTopPx(long y);
};

// What a printed line's width is held against before its font steps down a
// point: some figure widths, or half of the page width and the figure's.
enum class TextFit { FigureWidths, HalfPageAndFigure };

struct TextSizes {
    int largest = 12, smallest = 10;  // points, stepped down one at a time
    TextFit fit = TextFit::FigureWidths;
    double figureWidths = 1.4;
};

// The caption under a figure: its sizes, its gap, and where the top goes.
struct CaptionRule {
    TextSizes sizes;
    long gapTwips = 600;
    // From the running top (below a legend printed after the figure), not
    // from the figure's bottom edge.
    bool fromCurrentTop = false;
    // A printed caption moves the top to the line below it, and an unprinted
    // one leaves it at the figure's bottom edge; otherwise the top goes to
    // the caption's line, and 1000 twips further once it is printed unless
    // the values line follows.
    bool topBelowLine = false;
};

// The font size of text on p after stepping down from the largest size while
// it is wider than the fit allows.
void FitTextSize(tk::Canvas& p, const PageSetup& s, const TextSizes& sizes,
                 const std::string& text);
// The caption: Times New Roman, not bold, fitted; centred by the rule of the
// printed texts; the size back to 10. printIt: the caption is ticked and not
// empty; valuesFollow: the values line is printed after it.
void PrintCaptionLine(tk::Canvas& p, PageSetup& s, const CaptionRule& rule,
                      const std::string& text, bool printIt, bool valuesFollow);

// The geometry of the next figure, from the dialog's page setup.
FigurePage PageOf(const PageSetup& s);
// The moved top stored back.
void StorePageTop(PageSetup& s, const FigurePage& p);

}  // namespace orv
