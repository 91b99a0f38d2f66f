// The page setup without its window: where a printed line starts, the
// figure's place on a fresh and on a used sheet, and the sheet top kept
// within 16 bits.
#include <gtest/gtest.h>

#include "shared/dialogs/PrintPage.h"

namespace {

// A4 less the margins of the printer, 2 twips a pixel, cm.
orv::PageSetup A4() {
    orv::PageSetup s;
    s.PageWidthTwips = 11906 - 160;
    s.PageHeightTwips = 16838 - 160;
    s.PrinterTwipsPerPixelX = s.PrinterTwipsPerPixelY = 2;
    s.SetUnitFactors();
    s.FigureWidth = 12, s.FigureHeight = 10, s.TopMargin = 2.5f, s.BottomMargin = 2.5f;
    return s;
}

TEST(PrintPage, ALineIsCentredOverTheFigureOrStartsAtTheEdge) {
    struct Case {
        const char* what;
        double figureWidth;  // cm
        double textWidth;    // printer pixels
        long x;
    };
    const Case cases[] = {
        {"over the figure", 12, 1000, 1232 + (3408 - 1000) / 2},
        {"a text wider than the page", 40, 7000, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        orv::PageSetup s = A4();
        s.FigureWidth = float(c.figureWidth);
        s.PlaceFigure();
        EXPECT_EQ(orv::PageOf(s).CentredX(c.textWidth), c.x);
    }
}

TEST(PrintPage, TheTopMarginCountsOnAFreshSheetOnly) {
    orv::PageSetup s = A4();
    ASSERT_TRUE(s.PlaceFigure());
    EXPECT_EQ(s.FigureWidthPx, 3408);
    EXPECT_EQ(s.FigureLeftPx, 1232);
    EXPECT_EQ(s.SheetTopTwips, 1140);
    EXPECT_EQ(s.SpaceLeft, 24.5f) << "(16678 - 1140) \\ 568 whole cm less the margin";

    // A used sheet keeps its top; the space left shrinks to nothing.
    s.FirstFigureOnSheet = false;
    s.SetTopPx(7800);
    s.TopMargin = 1;
    EXPECT_FALSE(s.PlaceFigure());
    EXPECT_EQ(s.SheetTopTwips, 15600);
    EXPECT_EQ(s.SpaceLeft, 1 - 2.5f);
    s.MoveTopTwips(1000);
    EXPECT_EQ(s.FigureTopPx, 8300);

    // The page's geometry as the host draws with it.
    const orv::FigurePage p = orv::PageOf(s);
    EXPECT_EQ(p.FigureTopPx, 8300);
    EXPECT_EQ(p.FigureHeightPx, 2840);
    orv::FigurePage moved = p;
    moved.FigureTopPx = 8000, moved.SheetTopTwips = 16000;
    orv::StorePageTop(s, moved);
    EXPECT_EQ(s.FigureTopPx, 8000);
    EXPECT_EQ(s.SheetTopTwips, 16000);
}

TEST(PrintPage, TheSheetTopStopsAtSixteenBits) {
    orv::PageSetup s = A4();
    s.SetTopPx(20000);  // 40000 twips
    EXPECT_EQ(s.FigureTopPx, 20000);
    EXPECT_EQ(s.SheetTopTwips, 32767);
    s.MoveTopTwips(1000);
    EXPECT_EQ(s.SheetTopTwips, 32767) << "clamped, never wrapped";
    EXPECT_EQ(orv::ToInteger(-70000), -32768);
}

}  // namespace
