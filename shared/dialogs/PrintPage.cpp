// The page setup's arithmetic, as the print dialog's LayoutPage and
// ConvertUnits use it, and the centring rule of the printed texts.
#include "shared/dialogs/PrintPage.h"

#include <algorithm>
#include <limits>

namespace orv {

using tk::Integer;
using tk::Long;
using tk::Single;

// A value outside the 16-bit range is held at the nearer end: 40000 becomes 32767 and -40000
// becomes -32768. The page arithmetic thus keeps its sign, where a plain cast would turn 40000
// negative.
Integer ToInteger(long v) {
    return Integer(std::clamp<long>(v, std::numeric_limits<Integer>::min(),
                                    std::numeric_limits<Integer>::max()));
}

// Take a page of 11000 twips at 2 per pixel (5500 pixels) and a figure at 1000, 2000 wide. A line
// of 1800 starts at 1100; one of 4200 would start at -100 over the figure, so it is centred on the
// page at 650; one of 6000 fits neither way and starts at 0.
Long FigurePage::CentredX(double w) const {
    // PageOf copies the printer's raw figure, which is 0 until a printer has been read, so the
    // divisor is held at 1 or more.
    const Long tppx = std::max<Long>(1, TwipsPerPixelX);
    const Long x1 = FigureLeftPx + tk::IDiv(tk::CLng(double(FigureWidthPx) - w), 2);
    const Long x2 = tk::IDiv(tk::CLng(double(tk::IDiv(PageWidthTwips, tppx)) - w), 2);
    if (x1 >= 0) return x1;
    if (x2 >= 0) return x2;
    return 0;
}

Integer PageSetup::TwipsPerPixelX() const { return std::max<Integer>(1, PrinterTwipsPerPixelX); }
Integer PageSetup::TwipsPerPixelY() const { return std::max<Integer>(1, PrinterTwipsPerPixelY); }

void PageSetup::SetUnitFactors() {
    switch (UnitIndex) {
    case 2: TwipsPerUnit = 1440; break;
    case 3: TwipsPerUnit = 20; break;
    case 4: TwipsPerUnit = PrinterTwipsPerPixelX; break;
    // Centimetres serve index 1 and also any index outside 2 to 4.
    default: TwipsPerUnit = 568; break;
    }
    // The pixel unit takes the raw printer value, which may still be 0, and TwipsPerUnit divides
    // below and in SwitchUnit.
    if (TwipsPerUnit <= 0) TwipsPerUnit = 1;
    if (UnitIndex == 4) {
        PixelsPerUnitX = 1;
        PixelsPerUnitY = 1;
    } else {
        // For inches on a printer with 2 twips per pixel this gives 1440 / 2 = 720 pixels per
        // unit.
        PixelsPerUnitX = Single(TwipsPerUnit) / Single(TwipsPerPixelX());
        PixelsPerUnitY = Single(TwipsPerUnit) / Single(TwipsPerPixelY());
    }
    PageWidthUnits = Single(PageWidthTwips) / Single(TwipsPerUnit);
}

void PageSetup::SwitchUnit() {
    // Read before SetUnitFactors overwrites it; the margins are rescaled by old over new, so 2.5
    // cm becomes 2.5 * 568 / 1440, about 0.99 inch.
    const Integer old = TwipsPerUnit;
    SetUnitFactors();
    TopMargin = TopMargin * Single(old) / Single(TwipsPerUnit);
    BottomMargin = BottomMargin * Single(old) / Single(TwipsPerUnit);
    SpaceLeft = Single(PageHeightTwips - SheetTopTwips) / Single(TwipsPerUnit) - BottomMargin;
}

bool PageSetup::PlaceFigure() {
    const Integer tppx = TwipsPerPixelX(), tppy = TwipsPerPixelY();
    const Integer tpu = std::max<Integer>(1, TwipsPerUnit);
    FigureWidthPx = tk::CInt(Single(FigureWidth * PixelsPerUnitX));
    FigureHeightPx = tk::CInt(Single(FigureHeight * PixelsPerUnitY));
    // Centres the figure on the page. A width of 12 cm at 284 pixels per cm is 3408 pixels, or
    // 6816 twips; on a page of 11900 twips the left edge falls at 2542. A figure wider than the
    // page gets a negative left edge.
    FigureLeftTwips = tk::CInt((long(PageWidthTwips) - long(FigureWidthPx) * tppx) / 2.0);
    FigureLeftPx = ToInteger(tk::IDiv(FigureLeftTwips, tppx));
    if (FirstFigureOnSheet) {
        // A margin of 2.5 cm puts the top at 1420 - 280 = 1140 twips. Later figures skip this and
        // start from the running top that the texts before them left.
        SheetTopTwips = tk::CInt(Single(TopMargin * Single(TwipsPerUnit)) - 280);
        FigureTopPx = ToInteger(tk::IDiv(SheetTopTwips, tppy));
    }
    SpaceLeft = Single(tk::IDiv(long(PageHeightTwips) - SheetTopTwips, tpu)) - BottomMargin;
    return SpaceLeft > 0;
}

void PageSetup::MoveTopTwips(long twips) {
    // The twips are moved first and the pixel row derived from them, so several moves in a row do
    // not add up pixel rounding.
    SheetTopTwips = ToInteger(long(SheetTopTwips) + twips);
    FigureTopPx = ToInteger(tk::IDiv(SheetTopTwips, TwipsPerPixelY()));
}

void PageSetup::SetTopPx(long y) {
    FigureTopPx = ToInteger(y);
    // Computed from the clamped row, not from y, so that both fields describe the same place.
    SheetTopTwips = ToInteger(long(FigureTopPx) * TwipsPerPixelY());
}

FigurePage PageOf(const PageSetup& s) {
    FigurePage p;
    p.FigureLeftPx = s.FigureLeftPx;
    p.FigureTopPx = s.FigureTopPx;
    p.FigureWidthPx = s.FigureWidthPx;
    p.FigureHeightPx = s.FigureHeightPx;
    p.SheetTopTwips = s.SheetTopTwips;
    p.PageWidthTwips = s.PageWidthTwips;
    p.TwipsPerPixelX = s.PrinterTwipsPerPixelX;
    p.TwipsPerPixelY = s.PrinterTwipsPerPixelY;
    p.LineThickness = s.LineThickness;
    return p;
}

void FitTextSize(tk::Canvas& p, const PageSetup& s, const TextSizes& sizes,
                 const std::string& text) {
    const double tppx = double(s.TwipsPerPixelX());
    const double limit =
        sizes.fit == TextFit::HalfPageAndFigure
            ? (double(s.PageWidthTwips) + double(s.FigureWidthPx) * tppx) / 2 / tppx
            : sizes.figureWidths * double(s.FigureWidthPx);
    tk::FontSpec f = p.Font();
    f.size = sizes.largest;
    p.SetFont(f);
    // Each pass measures the size now set and steps down if it is too wide. With 12 and 10 as
    // bounds, 12 and 11 are measured; 10 is set without a further test, so a very long text may
    // still exceed the limit.
    for (int size = sizes.largest - 1; size >= sizes.smallest; --size) {
        if (p.TextWidth(text) <= limit) break;
        f.size = size;
        p.SetFont(f);
    }
}

void PrintCaptionLine(tk::Canvas& p, PageSetup& s, const CaptionRule& rule,
                      const std::string& text, bool printIt, bool valuesFollow) {
    p.SetFont({"Times New Roman", double(rule.sizes.largest), false, false});
    FitTextSize(p, s, rule.sizes, text);
    // The width must be taken after the fitting, since the centring depends on the final font
    // size.
    const Long x = PageOf(s).CentredX(p.TextWidth(text));
    const Long from = rule.fromCurrentTop ? Long(s.FigureTopPx)
                                          : Long(s.FigureTopPx) + s.FigureHeightPx;
    const Long y = from + tk::IDiv(rule.gapTwips, s.TwipsPerPixelY());
    if (rule.topBelowLine) {
        s.SetTopPx(from);
        if (printIt) {
            p.CurrentX = double(x);
            p.CurrentY = double(y);
            p.Print(text);
            s.SetTopPx(tk::CLng(p.CurrentY));
        }
    } else {
        s.SetTopPx(y);
        if (printIt) {
            p.CurrentX = double(x);
            p.CurrentY = double(y);
            p.Print(text);
            if (!valuesFollow) s.MoveTopTwips(1000);
        }
    }
    tk::FontSpec f = p.Font();
    f.size = 10;
    p.SetFont(f);
}

void StorePageTop(PageSetup& s, const FigurePage& p) {
    // These casts do not clamp as ToInteger does, so the page's values must already fit 16 bits.
    s.FigureTopPx = static_cast<Integer>(p.FigureTopPx);
    s.SheetTopTwips = static_cast<Integer>(p.SheetTopTwips);
}

}  // namespace orv
