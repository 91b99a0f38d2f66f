// The printer: recorded sheets, exact 720 dpi, PDF output, fonts.
#include "toolkit/Printer.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QImage>
#include <QTemporaryDir>
#include <cstdlib>
#include <string>

#include "tests/support/pdf.h"

namespace {

using testsupport::PdfPages;
using testsupport::Render72;
using testsupport::Shell;

// Extent of the dark pixels: left, top, right, bottom (inclusive).
QRect DarkExtent(const QImage& img) {
    // The left and top start beyond the image and the right and bottom at -1, so the first dark
    // pixel sets all four, and r stays negative when no pixel is dark.
    int l = img.width(), t = img.height(), r = -1, b = -1;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (qGray(img.pixel(x, y)) < 128) {
                l = std::min(l, x);
                r = std::max(r, x);
                t = std::min(t, y);
                b = std::max(b, y);
            }
    // Both corners belong to the QRect, so dark columns 4 to 147 give a width of 144. An image
    // without dark pixels gives a null rectangle of width 0.
    return r < 0 ? QRect() : QRect(QPoint(l, t), QPoint(r, b));
}

class PrinterTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        // A value inherited from the shell must not reach the tests, since the printer takes its
        // output path from this variable when none is set.
        unsetenv("ORVANTA_PRINT_PDF");
        printer.SetPaperTwips(11906, 16838);  // A4
        printer.SetPdfOutput(pdf());
    }
    std::string pdf() const { return dir.path().toStdString() + "/out.pdf"; }
    bool Written() const { return QFile::exists(QString::fromStdString(pdf())); }

    // Declared before the printer, so the directory is removed only after the printer is
    // destroyed.
    QTemporaryDir dir;
    tk::Printer printer;
};

TEST_F(PrinterTest, MetricsAreExactTwipsAndPaper) {
    // An inch is 1440 twips and 720 pixels, hence 2 twips per pixel.
    EXPECT_EQ(printer.TwipsPerPixelX(), 2.0);
    EXPECT_EQ(printer.TwipsPerPixelY(), 2.0);
    EXPECT_EQ(printer.Width(), 11906);
    EXPECT_EQ(printer.Height(), 16838);
    EXPECT_EQ(printer.ScaleMode(), tk::PrinterScale::Twips);
    const double twips = printer.ScaleWidth();
    printer.SetScaleMode(tk::PrinterScale::Pixels);
    // The same width read in pixels is half the number of twips.
    EXPECT_DOUBLE_EQ(printer.ScaleWidth() * 2, twips);
    printer.ScaleDefault();
    EXPECT_EQ(printer.ScaleMode(), tk::PrinterScale::Twips);

    // The default page layout is a standard paper.
    tk::Printer plain;
    // Which paper is the default depends on the system, so A4 and Letter (8.5 x 11 inches, 12240 x
    // 15840 twips) both pass.
    const bool a4 = plain.Width() == 11906 && plain.Height() == 16838;
    const bool letter = plain.Width() == 12240 && plain.Height() == 15840;
    EXPECT_TRUE(a4 || letter) << plain.Width() << " x " << plain.Height();

    // Comes last because the metrics throw from here on.
    printer.SetMissing(true);
    EXPECT_THROW(printer.Width(), tk::PrinterError);
    EXPECT_THROW(printer.TwipsPerPixelX(), tk::PrinterError);
}

TEST_F(PrinterTest, SheetsAreKeptUntilEndDocAndKillDocPrintsNothing) {
    printer.SetScaleMode(tk::PrinterScale::Pixels);
    EXPECT_EQ(printer.PageCount(), 0);
    printer.Line(0, 0, 100, 100);
    EXPECT_EQ(printer.PageCount(), 1);
    EXPECT_FALSE(Written());
    printer.KillDoc();
    EXPECT_EQ(printer.PageCount(), 0);
    // An empty string means success, even with nothing to print; a failure returns its message
    // instead.
    EXPECT_EQ(printer.EndDoc(), "");
    EXPECT_FALSE(Written()) << "a discarded document leaves no page";
    EXPECT_EQ(printer.DocumentsSent(), 0);

    // New page then end of document: one page, no blank page after it.
    printer.Line(0, 0, 100, 100);
    printer.NewPage();
    // The sheet opened by NewPage is not counted until something is drawn on it.
    EXPECT_EQ(printer.PageCount(), 1);
    EXPECT_EQ(printer.EndDoc(), "");
    EXPECT_EQ(PdfPages(pdf()), 1);
    EXPECT_EQ(printer.PageCount(), 0);

    // Two sheets make two pages.
    printer.Print("first");
    printer.NewPage();
    printer.Print("second");
    printer.NewPage();
    EXPECT_EQ(printer.EndDoc(), "");
    // Both documents go to the same path, so two pages rather than three also shows that the
    // second replaced the first.
    EXPECT_EQ(PdfPages(pdf()), 2);
    // The EndDoc after KillDoc had no sheets and is not counted.
    EXPECT_EQ(printer.DocumentsSent(), 2);
    const std::string text = Shell("pdftotext '" + pdf() + "' -");
    EXPECT_NE(text.find("first"), std::string::npos);
    EXPECT_NE(text.find("second"), std::string::npos);
}

TEST_F(PrinterTest, LengthsPrintAtTheirSize) {
    // A box of 2 x 1 inches at the drawing origin, in pixels and in twips.
    printer.SetScaleMode(tk::PrinterScale::Pixels);
    // Two pixels are 0.2 pt, so the pen hardly widens the measured box.
    printer.DrawWidth = 2;
    printer.FillStyle = tk::FillStyle::Transparent;
    printer.Line(0, 0, 1440, 720, 0x000000, tk::BoxMode::Box);
    printer.NewPage();
    ASSERT_EQ(printer.EndDoc(), "");
    QImage img = Render72(pdf(), dir.path().toStdString());
    ASSERT_FALSE(img.isNull()) << "pdftoppm (poppler-utils) is needed";
    // At 72 dpi one image pixel is a point of 20 twips: 11906 / 20 = 595.3 and 16838 / 20 = 841.9.
    EXPECT_EQ(img.width(), 595);
    EXPECT_EQ(img.height(), 842);
    QRect box = DarkExtent(img);
    // 1440 pixels = 2 in = 144 pt; the origin lies 80 and 280 twips in (4 pt, 14 pt).
    EXPECT_NEAR(box.width(), 144, 1.5);
    EXPECT_NEAR(box.height(), 72, 1.5);
    EXPECT_NEAR(box.left(), 4, 1);
    EXPECT_NEAR(box.top(), 14, 1);

    printer.SetScaleMode(tk::PrinterScale::Twips);
    printer.Line(1440, 1440, 1440 + 2880, 1440 + 1440, 0x000000, tk::BoxMode::Box);
    printer.NewPage();
    ASSERT_EQ(printer.EndDoc(), "");
    box = DarkExtent(Render72(pdf(), dir.path().toStdString()));
    EXPECT_NEAR(box.width(), 144, 1.5);
    EXPECT_NEAR(box.height(), 72, 1.5);
    // The box starts 1440 twips, or 72 pt, right of the drawing origin, which itself lies 4 pt in.
    EXPECT_NEAR(box.left(), 4 + 72, 1);
}

TEST_F(PrinterTest, ClipCutsDrawingToItsRectangleUntilClipOff) {
    // A cross and a circle far wider than the clip: only the inch square prints.
    printer.SetScaleMode(tk::PrinterScale::Pixels);
    printer.DrawWidth = 4;
    printer.ClipTo(1440, 1440, 720, 720);  // corners in either order
    // The two lines cross the clip from side to side, so the dark extent equals the clip
    // rectangle. The circle, 2000 pixels from the centre, lies wholly outside it and would enlarge
    // the extent if it printed.
    printer.Line(0, 1080, 4000, 1080, 0x000000);
    printer.Line(1080, 0, 1080, 4000, 0x000000);
    printer.Circle(1080, 1080, 2000, 0x000000);
    printer.NewPage();
    ASSERT_EQ(printer.EndDoc(), "");
    QRect box = DarkExtent(Render72(pdf(), dir.path().toStdString()));
    EXPECT_NEAR(box.left(), 4 + 72, 1);
    EXPECT_NEAR(box.top(), 14 + 72, 1);
    EXPECT_NEAR(box.width(), 72, 1.5);
    EXPECT_NEAR(box.height(), 72, 1.5);

    // After ClipOff nothing is cut.
    printer.ClipTo(0, 0, 10, 10);
    printer.ClipOff();
    // At y = 2880 this line is far outside the 10 pixel clip, so the sheet would be blank if the
    // clip were still on.
    printer.Line(0, 2880, 1440, 2880, 0x000000);
    printer.NewPage();
    ASSERT_EQ(printer.EndDoc(), "");
    box = DarkExtent(Render72(pdf(), dir.path().toStdString()));
    EXPECT_NEAR(box.width(), 144, 1.5);
}

TEST_F(PrinterTest, DesignFontsMapToMetricCompatibleFaces) {
    struct Case { const char* name; const char* face; };
    const Case cases[] = {{"Times New Roman", "Liberation Serif"}, {"Arial", "Liberation Sans"},
                          {"Tahoma", "Liberation Sans"}, {"MS Sans Serif", "Liberation Sans"},
                          {"Microsoft Sans Serif", "Liberation Sans"}};
    for (const Case& c : cases) EXPECT_EQ(tk::Printer::MappedFontName(c.name), c.face) << c.name;

    // Widths are measured in the mapped face at 720 dpi (16 pt = 160 pixels).
    printer.SetScaleMode(tk::PrinterScale::Pixels);
    printer.SetFont({"Times New Roman", 16, false, false});
    QFont serif("Liberation Serif");
    // Setting pixels rather than points keeps the reference independent of the screen's
    // resolution: 16 / 72 in x 720 = 160.
    serif.setPixelSize(160);
    // Hinting would round the advances to whole pixels and spoil the comparison.
    serif.setHintingPreference(QFont::PreferNoHinting);
    const double expected = QFontMetricsF(serif).horizontalAdvance("Twinsun");
    EXPECT_NEAR(printer.TextWidth("Twinsun"), expected, 0.5);
    EXPECT_GT(printer.TextWidth("Twinsun"), 400);
    // Text of several lines is as wide as its widest line, while its height grows with the number
    // of lines.
    EXPECT_DOUBLE_EQ(printer.TextWidth("ab\nabcd"), printer.TextWidth("abcd"));
    EXPECT_DOUBLE_EQ(printer.TextHeight("a\nb"), 2 * printer.TextHeight("a"));
    printer.SetScaleMode(tk::PrinterScale::Twips);
    // The tolerance doubles with the unit, from 0.5 pixel to 1 twip.
    EXPECT_NEAR(printer.TextWidth("Twinsun"), 2 * expected, 1.0);

    // Print moves the pen past the text, or to the next line.
    printer.SetScaleMode(tk::PrinterScale::Pixels);
    printer.CurrentX = 100;
    printer.CurrentY = 50;
    // With false the pen stays on the line, so only CurrentX moves.
    printer.Print("ab", false);
    EXPECT_NEAR(printer.CurrentX, 100 + printer.TextWidth("ab"), 1e-9);
    printer.Print("cd");
    // Ending the line returns the pen to 0, not to the 100 where the text began.
    EXPECT_EQ(printer.CurrentX, 0);
    EXPECT_NEAR(printer.CurrentY, 50 + printer.TextHeight("cd"), 1e-9);
}

TEST_F(PrinterTest, OutputFromTheEnvironmentAndErrors) {
    const std::string envPdf = dir.path().toStdString() + "/env.pdf";
    // The empty path gives way to the environment. The variable is set after the printer was
    // built, so it must be read when the output is asked for.
    printer.SetPdfOutput("");
    setenv("ORVANTA_PRINT_PDF", envPdf.c_str(), 1);
    EXPECT_EQ(printer.PdfOutput(), envPdf);
    printer.Print("from the environment");
    EXPECT_EQ(printer.EndDoc(), "");
    // The variable belongs to the whole process and would outlive this test; EndDoc has to run
    // before it goes.
    unsetenv("ORVANTA_PRINT_PDF");
    EXPECT_EQ(PdfPages(envPdf), 1);

    printer.SetPdfOutput(dir.path().toStdString() + "/no/such/dir/x.pdf");
    printer.Print("lost");
    // A file in a directory that does not exist cannot be created; the failure comes back as text,
    // not as an exception.
    const std::string err = printer.EndDoc();
    EXPECT_NE(err, "");
    EXPECT_EQ(printer.PageCount(), 0) << "the document ends even when it fails";
}

}  // namespace
