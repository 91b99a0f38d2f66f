// multiorb's print dialog with its views: the figure of a screen run printed
// to a PDF, its end where the screen was at Print (after Change Step too),
// the dialog's texts and options, the caption's sizes, a typed heading kept,
// Cancel after a merge on paper, Close of the idle dialog, no printer.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <regex>
#include <string>
#include <vector>

#include "multiorb/MultiorbPrint.h"
#include "multiorb/PrintedFigure.h"
#include "multiorb/RunRules.h"
#include "tests/multiorb/views_support.h"
#include "tests/support/pdf.h"
#include "toolkit/Printer.h"

namespace multiorb {
namespace {

using testing::ViewRig;

// Runs of blanks as one blank: the PDF's text keeps words, not spacing.
std::string Squeeze(const std::string& s) {
    std::string out;
    // A blank is dropped when the text so far already ends in one, so "a   b" becomes "a b". Line
    // breaks stay, so a phrase that the PDF breaks across lines would not be found.
    for (char ch : s)
        if (!(ch == ' ' && !out.empty() && out.back() == ' ')) out += ch;
    return out;
}

// Planet 2 three degrees ahead of planet 1 and as wide as the star: they
// touch at tick 65.
const std::vector<testing::Planet> kMerging{{0.006, 2, 0, 1.15, -90, 0.35},
                                            {0.005, 1.85, 3, 0.8, -90, 1.0},
                                            {0.0022, 1.85, 60, 0.75, -90, 0.1}};

// One printer, writing to a PDF in a temporary folder, and one print dialog over the views' rig.
// The member order matters: print is given the printer's address and rig.app, so it is declared
// after both and destroyed before them.
class MultiorbPrintTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        // A4 in twips of 1/1440 inch: 11906 / 1440 = 8.27 in by 16838 / 1440 = 11.69 in.
        printer.SetPaperTwips(11906, 16838);
        printer.SetPdfOutput(Pdf());
        rig.app->ShowInputWindow = [this] { ++inputShown; };
        tk::Hooks().beep = [this] { ++beeps; };
    }
    void TearDown() override {
        // The hooks outlive a test. By now the locals that a test's doEvents lambda refers to are
        // gone, and the beep lambda points to this fixture, so both are cleared first.
        tk::Hooks().doEvents = nullptr;
        tk::Hooks().beep = nullptr;
        printer.KillDoc();
    }
    std::string Pdf() const { return dir.path().toStdString() + "/figure.pdf"; }

    // Some ticks of the view, then its Print command answered Yes.
    orv::PrintSet& RunAndPrint(ViewWindow& v, Long ticks) {
        for (Long t = 0; t < ticks; ++t) v.AdvanceTick();
        // The answer is queued first because Mnu_Print_Click asks its question before it returns.
        ui.dialogs.PushButton(tk::vbYes);
        v.Mnu_Print_Click();
        return print.Dialog();
    }
    MultiorbPrintHost& Host() { return print.Host(); }
    std::vector<std::string> Prompts() const {
        std::vector<std::string> p;
        for (const auto& s : ui.dialogs.shown()) p.push_back(s.prompt);
        return p;
    }

    tk::ScopedDialogs ui;
    QTemporaryDir dir;
    tk::Printer printer;
    ViewRig rig;
    MultiorbPrint print{*rig.app, &printer};
    int inputShown = 0, beeps = 0;
};

// The frame coordinates of every body as the view has them (Single in the
// heliocentric and geocentric frames).
std::vector<std::pair<double, double>> FramePositions(const MULTIORB& M, Integer frame) {
    std::vector<std::pair<double, double>> p;
    for (int i = 0; i <= M.PlanetCount; ++i) {
        // Frame 1 measures from the star, body 0, and frame 5 from planet 1; other codes take the
        // coordinates as they are. The differences are rounded to Single because the callers
        // compare for exact equality with the figure's values.
        if (frame == 1)
            p.emplace_back(Single(M.BodyX[i] - M.BodyX[0]), Single(M.BodyY[i] - M.BodyY[0]));
        else if (frame == 5)
            p.emplace_back(Single(M.BodyX[i] - M.BodyX[1]), Single(M.BodyY[i] - M.BodyY[1]));
        else
            p.emplace_back(M.BodyX[i], M.BodyY[i]);
    }
    return p;
}

// A frame coordinate on the sheet, as the figure maps it.
Single OnPaper(Single origin, double v, Single scale) {
    // The sum is formed in double and rounded once, at the end; rounding the product first could
    // change the last bit and fail the exact comparisons. Callers pass -y, as y grows downwards on
    // the sheet.
    return Single(double(origin) + v * double(scale));
}

// Ink on a circle of radius r about a sheet point, from a crop of the page
// rendered at the sheet's 720 dpi: the points of 16 directions that are dark.
int RingInk(const std::string& pdf, const std::string& dir, double x, double y, double r) {
    // A twip is 1/1440 inch, so half the offset in twips is the offset in 720 dpi pixels. With r =
    // 10 the crop starts 14 pixels left of and above the centre and is 29 wide, which leaves 4
    // pixels beyond the circle on either side.
    const int ox = int(tk::Printer::kLeftOffsetTwips / 2 + x - r - 4);
    const int oy = int(tk::Printer::kTopOffsetTwips / 2 + y - r - 4);
    const int size = int(2 * r + 9);
    testsupport::Shell("pdftoppm -r 720 -png -singlefile -x " + std::to_string(ox) + " -y " +
                       std::to_string(oy) + " -W " + std::to_string(size) + " -H " +
                       std::to_string(size) + " '" + pdf + "' '" + dir + "/ring'");
    const QImage img(QString::fromStdString(dir + "/ring.png"));
    if (img.isNull()) return -1;
    int dark = 0;
    for (int k = 0; k < 16; ++k) {
        const double a = k * tk::Pi / 8;
        bool ink = false;
        // Ink one pixel inside or outside the radius also counts, so that rounding to the pixel
        // grid does not miss the line; a direction adds at most one to the result.
        for (double dr : {-1.0, 0.0, 1.0}) {
            const int px = int(std::lround(x + (r + dr) * std::cos(a))) -
                           (ox - tk::Printer::kLeftOffsetTwips / 2);
            const int py = int(std::lround(y + (r + dr) * std::sin(a))) -
                           (oy - tk::Printer::kTopOffsetTwips / 2);
            if (img.valid(px, py) && qGray(img.pixel(px, py)) < 128) ink = true;
        }
        dark += ink;
    }
    return dark;
}

// Prints a year of 936 ticks, six marks of 156, and checks it in two ways: the figure's last
// positions against the screen's, and the ink in the PDF against a copy of the system that is
// stepped separately.
TEST_F(MultiorbPrintTest, OneDefaultYearPrintsToOnePageWithItsMarksAndEndsWhereTheScreenWas) {
    MULTIORB& M = rig.M;
    ViewWindow& v = rig.Enter(FrameWindow::Helio);
    // Copied before the run as the starting point of the replay below; its Windows pointer is
    // cleared so that the copy is stepped without the views.
    MULTIORB start = M;
    start.Windows = nullptr;
    orv::PrintSet& d = RunAndPrint(v, 936);
    // Taken before Begin, because printing puts M back to its start and the positions reached on
    // the screen are then lost.
    const auto screen = FramePositions(M, 1);
    ASSERT_TRUE(d.isVisible());
    EXPECT_TRUE(v.isVisible()) << "the view stays behind the dialog";
    EXPECT_EQ(d.Caption(), " Print Job (Multiorb)");
    EXPECT_EQ(d.Text_Header->Text(), "Multiorb (3 planets)");
    EXPECT_EQ(d.Text_Caption->Text(), "Fig. 1  Orbits of planets in the heliocentric reference frame");
    EXPECT_EQ(d.Text_Width->Text(), "12.0");
    EXPECT_EQ(d.Text_Margin->Text(), "2.0");
    EXPECT_EQ(d.Text_MarginB->Text(), "2.0");
    EXPECT_EQ(d.Check_Frame->Value(), 0);
    EXPECT_EQ(d.PrintFrame, 0);
    EXPECT_TRUE(d.Check_Legend->isHidden());
    EXPECT_TRUE(d.Check_Values->isHidden());
    EXPECT_TRUE(d.Check_Write->isHidden());
    EXPECT_EQ(d.Mnu_File, nullptr);
    EXPECT_EQ(d.Command_Print->toolTip().toStdString(), " Start drawing the trajectories ");
    EXPECT_EQ(d.Command_Cancel->text().toStdString(), "&Close");
    EXPECT_EQ(beeps, 0) << "no beep on repaint";

    d.Command_Print_Click();
    EXPECT_EQ(d.Label_Ready->Caption(), "Ready");
    EXPECT_EQ(d.Command_Cancel->text().toStdString(), "&Close");
    EXPECT_TRUE(d.Command_Eject->isEnabled());
    EXPECT_FALSE(M.PrintingActive);
    EXPECT_TRUE(M.PagePending);
    EXPECT_EQ(M.TickCount, 0) << "the screen run is back at its start";
    const PrintedFigure& f = *Host().Figure();
    EXPECT_EQ(f.StepsDrawn(), 936);
    // The end snapshot: the bodies where the view had them at Print.
    for (int i = 0; i <= 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(f.PrintX[i], OnPaper(f.PrintOriginX, screen[i].first, f.FigureScale));
        EXPECT_EQ(f.PrintY[i], OnPaper(f.PrintOriginY, -screen[i].second, f.FigureScale));
    }
    EXPECT_EQ(f.LastPercentShown, 100);

    d.Command_Eject_Click();
    ASSERT_EQ(testsupport::PdfPages(Pdf()), 1);
    const std::string text = Squeeze(testsupport::PdfText(Pdf()));
    EXPECT_NE(text.find("Multiorb (3 planets)"), std::string::npos) << text;
    EXPECT_NE(text.find(Squeeze("Fig. 1  Orbits of planets in the heliocentric reference frame")),
              std::string::npos)
        << text;

    // Six rounds of time-mark circles, where the motion was at each mark.
    int rings = 0, found = 0;
    // Steps the copy along the same path: t = 156, 312 and so on to 936 gives 6 marks for 3
    // planets, 18 circles. The centre is mapped as the figure maps it, with y subtracted.
    for (Long t = 1; t <= 936; ++t) {
        start.IntegrateDisplayStep();
        if (t % 156 != 0) continue;
        for (int i = 1; i <= 3; ++i) {
            const double x = f.PrintOriginX + Single(start.BodyX[i] - start.BodyX[0]) * f.FigureScale;
            const double y = f.PrintOriginY - Single(start.BodyY[i] - start.BodyY[0]) * f.FigureScale;
            ++rings;
            const int ink = RingInk(Pdf(), dir.path().toStdString(), x, y, f.PrintDiscRadius[i]);
            ASSERT_GE(ink, 0) << "pdftoppm";
            // 14 of the 16 directions are enough, so a circle with a small gap still counts.
            found += ink >= 14;
        }
    }
    EXPECT_EQ(found, rings) << found << " of " << rings << " mark circles";
}

// 300 ticks at 156 a month, then 400 at 104 (156 / 1.5), make 700 steps. To end where the screen
// was, the figure's re-run has to change the step after tick 300 too.
TEST_F(MultiorbPrintTest, TheFigureEndsWhereTheScreenWasAfterChangeStepInEachSingleView) {
    MULTIORB& M = rig.M;
    for (const FrameWindow w : {FrameWindow::Helio, FrameWindow::Center, FrameWindow::Geo}) {
        SCOPED_TRACE(testing::Name(w));
        ViewWindow& v = rig.Enter(w);
        v.Command_Restart_Click();
        for (int t = 0; t < 300; ++t) v.AdvanceTick();
        v.Mnu_Increase_Click();
        orv::PrintSet& d = RunAndPrint(v, 400);
        const Integer frame = ProfileOf(w).frameCode;
        const auto screen = FramePositions(M, frame);
        ASSERT_EQ(M.TicksPerMonth, 104);
        EXPECT_EQ(d.Text_Caption->Text(), PrintCaptionText(frame));
        d.Command_Print_Click();
        const PrintedFigure& f = *Host().Figure();
        EXPECT_EQ(f.StepsDrawn(), 700);
        for (int i = 0; i <= 3; ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(f.PrintX[i], OnPaper(f.PrintOriginX, screen[i].first, f.FigureScale));
            EXPECT_EQ(f.PrintY[i], OnPaper(f.PrintOriginY, -screen[i].second, f.FigureScale));
        }
        EXPECT_EQ(M.TicksPerMonth, 104) << "the screen keeps the step it had";
        EXPECT_EQ(M.TickCount, 0);
        d.Command_Eject_Click();
        // The three passes share the rig, so the counts go back to 156 and 150 and the time step
        // is worked out from them again; the next pass then starts from 156 and its Increase gives
        // 104.
        M.TicksPerMonth = 156;
        M.SubstepsPerTick = 150;
        M.ComputeTimeStep();
    }
}

TEST_F(MultiorbPrintTest, ATypedHeadingAndCaptionSurviveARepaintTheProgramsTextsFollowTheRun) {
    MULTIORB& M = rig.M;
    ViewWindow& v = rig.Enter(FrameWindow::Helio);
    orv::PrintSet& d = RunAndPrint(v, 200);
    ASSERT_EQ(d.Text_Header->Text(), "Multiorb (3 planets)");
    d.Text_Header->SetText("My planets");
    // Showing the dialog again must leave a text that the user has changed.
    d.ShowDialog();
    EXPECT_EQ(d.Text_Header->Text(), "My planets");
    // The caption the program set follows the view; the typed heading stays.
    ViewWindow& geo = rig.Enter(FrameWindow::Geo);
    RunAndPrint(geo, 200);
    EXPECT_EQ(d.Text_Header->Text(), "My planets");
    EXPECT_EQ(d.Text_Caption->Text(), "Fig. 1  Orbits of planets in the geocentric reference frame");
    d.Text_Caption->SetText("Fig. 2  The earth's view");
    d.Form_Paint();
    EXPECT_EQ(d.Text_Caption->Text(), "Fig. 2  The earth's view");
    EXPECT_EQ(beeps, 0);
    EXPECT_EQ(M.FrameCode, 5);
}

TEST_F(MultiorbPrintTest, BeginCannotRunAgainWhileAFigureIsDrawnAndTheViewsDoNotStep) {
    MULTIORB& M = rig.M;
    ViewWindow& v = rig.Enter(FrameWindow::Helio);
    orv::PrintSet& d = RunAndPrint(v, 936);
    // The user sets the view going again before Begin.
    v.Command_Go_Click();
    ASSERT_TRUE(v.Running);
    int events = 0;
    Long ticksAtEvent = -1;
    tk::Hooks().doEvents = [&] {
        // Acts once, at the third event, when drawing is under way. Events raised by the nested
        // calls count on past 3 and return at once, so the hook does not act inside itself.
        if (++events != 3) return;
        ticksAtEvent = M.TickCount;
        d.ShowDialog();            // a repaint
        d.Command_Print_Click();   // and Begin once more
        v.Timer1_Timer();          // a tick of the view's timer
    };
    d.Command_Print_Click();
    EXPECT_FALSE(v.Running) << "Begin paused the view";
    EXPECT_GT(ticksAtEvent, 0);
    EXPECT_EQ(Host().Figure()->StepsDrawn(), 936) << "one figure, not stepped by the view";
    EXPECT_EQ(printer.PageCount(), 1);
}

TEST_F(MultiorbPrintTest, CancelAfterAMergeOnPaperLeavesTheSystemAsItWas) {
    MULTIORB& M = rig.M;
    rig.Load(kMerging);
    ViewWindow& v = rig.Enter(FrameWindow::Helio);
    v.Command_Restart_Click();
    // Taken after Restart and before the screen run, so it has the three planets unmerged; the
    // comparisons at the end are exact.
    MULTIORB start = M;
    orv::PrintSet& d = RunAndPrint(v, 400);
    ASSERT_EQ(M.PlanetCount, 2) << "merged on the screen";
    // Switched on after the screen run, so that the one beep counted later is from the merge on
    // paper.
    M.SoundsOn = true;
    int events = 0;
    // Before tick 100 the hook returns without counting, so events first goes up when the merge is
    // past; the post-increment then lets a single call through, and events raised by Cancel do not
    // cancel again.
    tk::Hooks().doEvents = [&] {
        // Past the merge at tick 65: Cancel, answered Yes.
        if (M.TickCount < 100 || events++ != 0) return;
        ASSERT_EQ(M.PlanetCount, 2) << "merged on paper";
        ui.dialogs.PushButton(tk::vbYes);
        d.Command_Cancel_Click();
    };
    // Drops the view's question from RunAndPrint, so that Prompts() holds what is asked from Begin
    // on.
    ui.dialogs.clear();
    d.Command_Print_Click();
    EXPECT_EQ(Prompts(), std::vector<std::string>{
                             "Do you really mean to cancel printing the trajectory?"});
    EXPECT_EQ(beeps, 1) << "the merge on paper";
    EXPECT_FALSE(d.isVisible());
    EXPECT_TRUE(v.isVisible());
    EXPECT_FALSE(M.PrintingActive);
    EXPECT_FALSE(M.PagePending);
    EXPECT_EQ(printer.PageCount(), 0) << "the sheet is discarded";
    EXPECT_EQ(M.PlanetCount, 3);
    EXPECT_EQ(M.TickCount, 0);
    for (int i = 0; i <= 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(M.BodyMass[i], start.BodyMass[i]);
        EXPECT_EQ(M.InitialBodyMass[i], start.InitialBodyMass[i]);
        EXPECT_EQ(M.BodyRadius[i], start.BodyRadius[i]);
        EXPECT_EQ(M.BodyX[i], start.BodyX[i]);
        EXPECT_EQ(M.BodyVY[i], start.BodyVY[i]);
    }
    EXPECT_EQ(inputShown, 0);
}

// The run of 100 ticks passes the merge at tick 65, so M has two planets on the screen until the
// third is given back.
TEST_F(MultiorbPrintTest, CloseOfTheIdleDialogRestoresTheMergesAndLeadsToTheInputWindow) {
    MULTIORB& M = rig.M;
    rig.Load(kMerging);
    ViewWindow& v = rig.Enter(FrameWindow::Center);
    v.Command_Restart_Click();
    orv::PrintSet& d = RunAndPrint(v, 100);
    ASSERT_EQ(M.PlanetCount, 2);
    d.Command_Print_Click();
    ASSERT_EQ(d.Label_Ready->Caption(), "Ready");
    // No Begin since the dialog came: Close asks nothing.
    ui.dialogs.clear();
    d.Command_Cancel_Click();
    EXPECT_TRUE(Prompts().empty());
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(inputShown, 1);
    EXPECT_EQ(M.PlanetCount, 3);
    EXPECT_EQ(M.TickCount, 0);
    EXPECT_FALSE(M.PagePending);
    EXPECT_EQ(printer.PageCount(), 0) << "figures not ejected are lost";
}

// A print request belongs to the system it was made for. Begin may repeat it while that system
// stands, but after Load it must refuse with a message and draw nothing.
TEST_F(MultiorbPrintTest, BeginAfterTheSystemChangedAsksForANewPrint) {
    MULTIORB& M = rig.M;
    ViewWindow& v = rig.Enter(FrameWindow::Helio);
    orv::PrintSet& d = RunAndPrint(v, 300);
    d.Text_Height->SetText("5.0");  // room for three figures
    d.LayoutPage();
    d.Command_Print_Click();
    ASSERT_EQ(Host().Figure()->StepsDrawn(), 300);
    // Again for the same request: the same figure below the first.
    d.ShowDialog();
    ui.dialogs.clear();
    d.Command_Print_Click();
    EXPECT_TRUE(Prompts().empty());
    EXPECT_EQ(Host().Figure()->StepsDrawn(), 300);
    // Another system came in from the input window.
    rig.Load(kMerging);
    d.ShowDialog();
    ui.dialogs.clear();
    const Integer top = d.FigureTopPx;
    d.Command_Print_Click();
    EXPECT_EQ(Prompts(), std::vector<std::string>{kNoPrintRequestText});
    EXPECT_EQ(d.FigureTopPx, top);
    EXPECT_FALSE(M.PrintingActive);
}

TEST_F(MultiorbPrintTest, TheCaptionStepsDownToNinePointsAndTheFrameIsDrawnWhenAsked) {
    ViewWindow& v = rig.Enter(FrameWindow::Helio);
    orv::PrintSet& d = RunAndPrint(v, 20);
    d.Text_Width->SetText("8.0");
    d.Text_Height->SetText("3.0");
    d.LayoutPage();
    tk::Printer& p = d.Printer();
    // Widths are measured in pixels, the unit of FigureWidthPx, so that the two can be compared.
    p.SetScaleMode(tk::PrinterScale::Pixels);
    p.SetFont({"Times New Roman", 12, false, false});
    // The widest a caption may be before a smaller size is tried. The caption at11 exceeds it at
    // 12 points and fits at 11, so at 12 points it is between 1.2 and 1.2 x 12 / 11 = 1.31 figure
    // widths, below the 1.4 checked further down.
    const double limit = 1.2 * d.FigureWidthPx;
    auto width = [&](const std::string& s, double size) {
        p.SetFontSize(size);
        return p.TextWidth(s);
    };
    // The shortest caption as wide as each case needs.
    auto caption = [&](auto fits) {
        std::string s = "Fig. 1  Orbits ";
        while (!fits(s)) s += "o";
        return s;
    };
    const std::string at12 = "Fig. 1  Short";
    const std::string at11 = caption([&](const std::string& s) {
        return width(s, 12) > limit && width(s, 11) <= limit;
    });
    // Too wide even at 9 points, so it shows that the size stops there instead of shrinking
    // further.
    const std::string at9 = caption([&](const std::string& s) { return width(s, 9) > limit; });
    ASSERT_LT(width(at11, 12), 1.4 * d.FigureWidthPx) << "twinsun's rule keeps 12 points";
    d.Check_Frame->SetValue(1);
    d.Check_Frame_Click();
    for (const std::string& c : {at12, at11, at9}) {
        d.ShowDialog();
        d.Text_Caption->SetText(c);
        d.Command_Print_Click();
        ASSERT_EQ(d.Label_Ready->Caption(), "Ready");
    }
    d.Command_Eject_Click();
    // Word heights from the PDF: the first word of each caption.
    const std::string boxes = testsupport::Shell("pdftotext -bbox '" + Pdf() + "' -");
    // Matches a word element of pdftotext's -bbox output and captures its top and bottom. The
    // whole word must be "Fig.", so the heading and the rest of a caption do not match.
    static const std::regex word(
        "yMin=\"([0-9.]+)\" xMax=\"[0-9.]+\" yMax=\"([0-9.]+)\">Fig\\.</word>");
    std::vector<double> heights;
    for (auto it = std::sregex_iterator(boxes.begin(), boxes.end(), word);
         it != std::sregex_iterator(); ++it)
        heights.push_back(std::stod((*it)[2]) - std::stod((*it)[1]));
    ASSERT_EQ(heights.size(), 3u) << boxes;
    // Ratios, because a word's box grows with the font size: 11 / 12 = 0.917 and 9 / 12 = 0.75.
    // The tolerance of 0.03 is well below the 0.083 that one point makes.
    EXPECT_NEAR(heights[1] / heights[0], 11.0 / 12, 0.03);
    EXPECT_NEAR(heights[2] / heights[0], 9.0 / 12, 0.03);
    EXPECT_EQ(d.PrintFrame, -1);
    // The top and bottom of the three frames, as long as the figures are
    // wide (the axes' pen is too fine to count at 72 dpi).
    const QImage page = testsupport::Render72(Pdf(), dir.path().toStdString());
    ASSERT_FALSE(page.isNull());
    int longRows = 0;
    for (int y = 0, last = -10; y < page.height(); ++y) {
        int run = 0, best = 0;
        for (int x = 0; x < page.width(); ++x) {
            run = qGray(page.pixel(x, y)) < 160 ? run + 1 : 0;
            best = std::max(best, run);
        }
        // The sheet has 720 pixels an inch and the rendered page 72, hence the division by 10; a
        // row counts from 95 % of the figure's width.
        if (best < int(0.95 * d.FigureWidthPx / 10)) continue;
        // A thick line fills several rows: rows 100 and 101 count once, and a new line needs row
        // 104 or later.
        if (y > last + 2) ++longRows;
        last = y;
    }
    EXPECT_EQ(longRows, 6);
}

TEST_F(MultiorbPrintTest, WithoutAPrinterOnlyTheMessageShows) {
    // The printer goes missing before Print is chosen, so the view still asks its question and the
    // message comes in place of the dialog.
    printer.SetMissing(true);
    ViewWindow& v = rig.Enter(FrameWindow::Helio);
    orv::PrintSet& d = RunAndPrint(v, 100);
    EXPECT_FALSE(d.isVisible());
    ASSERT_FALSE(ui.dialogs.shown().empty());
    const auto& last = ui.dialogs.shown().back();
    EXPECT_EQ(last.prompt, "Your system printer not detected.");
    EXPECT_EQ(last.title, "Printer Job");
    EXPECT_EQ(ui.dialogs.shown().size(), 2u) << "the question, then only the message";
}

}  // namespace
}  // namespace multiorb
