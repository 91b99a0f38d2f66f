// twinsun's print output against recorded fixtures: the trajectory file of
// the default start, byte for byte, and a printed sheet of two figures,
// rendered from the PDF, pixel for pixel. ORV_RECORD_PRINT=<folder> writes
// new fixtures into that folder instead of comparing.
#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <string>

#include "tests/dialogs/print_support.h"
#include "tests/support/files.h"

namespace {

constexpr long kPerRevolution = 1632;
constexpr const char* kTrajectoryFixture = "twinsun_default.dat";
constexpr const char* kPageFixture = "twinsun_sheet.png";

std::string FixturePath(const char* name) { return std::string(ORV_PRINT_FIXTURES) + "/" + name; }

// The folder to record into, or nullptr to compare.
const char* RecordFolder() { return std::getenv("ORV_RECORD_PRINT"); }

using PrintFixtures = printtest::TwinsunPrintFixture;

TEST_F(PrintFixtures, TheTrajectoryFileOfTheDefaultStart) {
    const std::string path = Path("default.dat");
    orv::PrintSet& d = RunAndPrint(kPerRevolution / 4, false);
    d.Check_Values->SetValue(1);
    d.Check_Write->SetValue(1);
    ui.dialogs.PushText(path);
    d.Command_Print_Click();
    ASSERT_EQ(d.Label_Ready->Caption(), "Ready");
    const std::string bytes = testsupport::ReadBytes(path);
    ASSERT_FALSE(bytes.empty());
    if (const char* out = RecordFolder()) {
        std::ofstream(std::string(out) + "/" + kTrajectoryFixture, std::ios::binary) << bytes;
        GTEST_SKIP() << "recorded " << kTrajectoryFixture;
    }
    const std::string want = testsupport::ReadBytes(FixturePath(kTrajectoryFixture));
    ASSERT_FALSE(want.empty());
    EXPECT_EQ(bytes.size(), want.size());
    const auto diff = std::mismatch(bytes.begin(), bytes.end(), want.begin(), want.end());
    EXPECT_TRUE(bytes == want) << "first difference at byte " << (diff.first - bytes.begin());
}

// Heading, legend, figure, frame, caption and values line of a figure in the
// heavier star's frame, and below it a second figure in the centre-of-mass
// frame without heading or legend, at 144 dpi.
TEST_F(PrintFixtures, APrintedSheetOfTwoFigures) {
    orv::PrintSet& d = RunAndPrint(kPerRevolution + kPerRevolution / 2, false);
    d.Text_Height->SetText("7.0");
    d.LayoutPage();
    d.Check_Legend->SetValue(1);
    d.Check_Values->SetValue(1);
    d.Command_Print_Click();
    ASSERT_EQ(d.Label_Ready->Caption(), "Ready");
    RunAndPrint(kPerRevolution, true);
    d.Check_Legend->SetValue(0);
    d.Check_Values->SetValue(0);
    d.Text_Caption->SetText("Fig. 2  The same start in the centre-of-mass frame");
    d.Command_Print_Click();
    ASSERT_EQ(d.Label_Ready->Caption(), "Ready");
    d.Command_Eject_Click();
    ASSERT_TRUE(ui.dialogs.shown().empty()) << ui.dialogs.shown()[0].prompt;

    ASSERT_EQ(testsupport::PdfPages(Pdf()), 1) << "poppler-utils are needed";
    testsupport::Shell("pdftoppm -r 144 -gray -png -singlefile '" + Pdf() + "' '" +
                       Path("sheet") + "'");
    const QImage got = QImage(QString::fromStdString(Path("sheet.png")));
    ASSERT_FALSE(got.isNull());
    if (const char* out = RecordFolder()) {
        ASSERT_TRUE(got.save(QString::fromStdString(std::string(out) + "/" + kPageFixture)));
        GTEST_SKIP() << "recorded " << kPageFixture;
    }
    const QImage want = QImage(QString::fromStdString(FixturePath(kPageFixture)));
    ASSERT_FALSE(want.isNull());
    ASSERT_EQ(got.size(), want.size());
    const QImage a = got.convertToFormat(QImage::Format_RGB32);
    const QImage b = want.convertToFormat(QImage::Format_RGB32);
    long wrong = 0;
    int fx = -1, fy = -1;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y) && wrong++ == 0) fx = x, fy = y;
    EXPECT_EQ(wrong, 0) << "first at " << fx << "," << fy;
}

}  // namespace
