// moonpair's printed figure and trajectory file: twinsun's with moonpair's
// texts; the print dialog's variant.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <cmath>
#include <memory>

#include "moonpair/MOONPAIRL.h"
#include "moonpair/MoonpairApp.h"
#include "shared/dialogs/PrintSet.h"
#include "tests/moonpair/model_start.h"
#include "tests/moonpair/views_support.h"
#include "tests/support/files.h"
#include "tests/support/pdf.h"
#include "toolkit/Printer.h"
#include "tests/twinsun/figure_support.h"
#include "toolkit/platform.h"
#include "twinsun/Form_Settings.h"
#include "twinsun/PrintedFigure.h"
#include "twinsun/TrajectoryFile.h"

namespace moonpair {
namespace {

using twinsun::FigureFrame;

// Lines of a CRLF file.
std::vector<std::string> Lines(const std::string& bytes) {
    std::vector<std::string> out;
    size_t at = 0;
    // The search resumes two characters past the match, so an empty line comes out as an empty
    // string. Text after the last CRLF is dropped: "a\r\nb" gives only "a".
    while (at < bytes.size()) {
        const size_t end = bytes.find("\r\n", at);
        if (end == std::string::npos) break;
        out.push_back(bytes.substr(at, end - at));
        at = end + 2;
    }
    return out;
}

// The settings panel's default start (the mass as its box shows it), accepted.
MOONPAIRL DefaultStart() {
    // Inside namespace moonpair, testing:: means moonpair::testing, the home of the shared start.
    // The ratio is 0.33333 and not 1/3 because the trajectory file prints it digit for digit.
    MOONPAIRL M = testing::DefaultStart(true, 0.33333);
    M.ApplyStartStepRules();
    return M;
}

// Runs the module for a while, records the print moment, then writes the file under a scripted
// name and compares its closing block of parameters.
TEST(MoonpairPrint, TrajectoryFileTexts) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    MOONPAIRL M = DefaultStart();
    twinsun::testing::ScreenRun(M, 300);
    twinsun::testing::RecordPrintMoment(M);
    M.PrintValues = true;
    M.WriteDataFile = true;
    const std::string path = dir.filePath("planet.dat").toStdString();
    tk::ScopedDialogs boxes;
    // The answer is queued before the writer runs, since the writer asks for the file name in a
    // dialog and takes the scripted reply. Exactly one dialog must result, offering "planet.dat".
    boxes.dialogs.PushText(path);
    twinsun::TrajectoryFile file(M, MoonpairTrajectoryTexts());
    ASSERT_TRUE(file.WriteTrajectoryFile());
    ASSERT_EQ(boxes.dialogs.shown().size(), 1u);
    EXPECT_EQ(boxes.dialogs.shown()[0].defaultText, "planet.dat");
    const auto lines = Lines(testsupport::ReadBytes(path));
    ASSERT_GT(lines.size(), 8u);
    EXPECT_EQ(lines[0].substr(0, 5), "X_sat");
    const std::vector<std::string> block(lines.end() - 6, lines.end());
    EXPECT_EQ(block, (std::vector<std::string>{
                         "Ratio of the masses m/M =  .33333",
                         "Initial velocity of the planet (transverse)  1.08",
                         "Initial distance of the satellite from the planet  .3",
                         "Angular position of the satellite  0 degrees (from the line star-planet)",
                         "Initial velocity of the satellite  1",
                         "Direction of the initial velocity of the satellite  90 degrees from the "
                         "radius",
                     }));
}

TEST(MoonpairPrint, LegendTexts) {
    const twinsun::FigureTexts& t = MoonpairFigureTexts();
    struct Case {
        FigureFrame frame;
        const char* last;
    };
    // The last part names the bodies that move in the chosen frame: the body at rest draws no
    // trajectory, and about the centre of mass both the planet and the star do. The first two
    // parts are the same in all three frames.
    const Case cases[] = {{FigureFrame::Heavier, "  - trajectory of the planet."},
                          {FigureFrame::Com, "  - trajectories of the planet and the star."},
                          {FigureFrame::Lighter, "  - trajectory of the star."}};
    for (const Case& c : cases) {
        EXPECT_EQ(twinsun::LegendTexts(c.frame, 0, t), "Legend:   ");
        EXPECT_EQ(twinsun::LegendTexts(c.frame, 1, t), "  - trajectory of the satellite,  ");
        EXPECT_EQ(twinsun::LegendTexts(c.frame, 2, t), c.last);
    }
}

// The legend drops to 9 pt only beyond 1.3 times the figure's width, and
// keeps the position its 10 pt width gives.
TEST(MoonpairPrint, LegendSizeRule) {
    MOONPAIRL M = DefaultStart();
    // Picks the centre-of-mass view, so that the legend printed uses legendComAtRest, the same
    // text that is measured for w10 below.
    M.CenViewChosen = true;
    twinsun::testing::RecordingCanvas sheet;
    const double w10 = [&] {
        // The font is set before measuring, because w10 has to be the width at 10 pt whatever size
        // the legend is printed in later.
        sheet.SetFont({"Times New Roman", 10, false, false});
        const twinsun::FigureTexts& t = MoonpairFigureTexts();
        return sheet.TextWidth(t.legendHead) + sheet.TextWidth(t.legendSat) +
               sheet.TextWidth(t.legendComAtRest) + 600;
    }();
    using Kind = twinsun::testing::RecordingCanvas::Kind;
    // One factor on either side of the 1.3 limit: the figure is made w10 / 1.25 = 0.8 of the
    // legend's width, then w10 / 1.35, about 0.74 of it.
    for (double factor : {1.25, 1.35}) {
        SCOPED_TRACE(factor);
        // The canvas is shared by both rounds, and the count of three prints below holds only if
        // the earlier round's are removed.
        sheet.ops.clear();
        twinsun::FigurePage page;
        page.FigureWidthPx = tk::Long(w10 / factor);
        page.FigureLeftPx = 1000;
        page.PageWidthTwips = 20000;
        twinsun::PrintLegend(M, sheet, page, MoonpairFigureTexts());
        const auto texts = sheet.Of(Kind::Print);
        ASSERT_EQ(texts.size(), 3u);
        EXPECT_EQ(texts[0].fontSize, factor < 1.3 ? 10 : 9);
        // Centred by the width at 10 pt either way.
        EXPECT_EQ(texts[0].x1, 1000 + tk::IDiv(page.FigureWidthPx - tk::CLng(w10), 2));
    }
}

// Builds an app round a module with start-up values and loads its settings form, without showing a
// view. The leading :: is needed because moonpair has a testing namespace of its own. Members are
// destroyed in reverse order, so the app goes before the module it was built on and before the
// scripted dialogs.
class MoonpairPrintDialog : public ::testing::Test {
protected:
    void SetUp() override {
        M.StartUpDefaults("");
        app = std::make_unique<MoonpairApp>(M);
        app->Settings().Form_Load();
    }
    tk::ScopedDialogs boxes;
    MOONPAIRL M;
    std::unique_ptr<MoonpairApp> app;
};

// Reads the profile that adapts the shared print dialog to this program. DiscardOnIdleClose is
// false, in keeping with the last test, where a figure stays on its sheet through an idle Close.
TEST_F(MoonpairPrintDialog, CaptionAndDefaults) {
    const orv::PrintProfile p = app->PrintProfileOf();
    EXPECT_EQ(p.WindowCaption, "Print Job (Moonpair)");
    EXPECT_EQ(p.DefaultHeading, "Moonpair");
    EXPECT_EQ(p.DefaultCaption, "Fig. 1  Trajectory of a satellite orbiting a planet.");
    EXPECT_FALSE(p.DiscardOnIdleClose);
}

// Print in the star's view hides it; closing the idle dialog leaves a window.
TEST(MoonpairPrintClose, IdleCloseLeavesAWindow) {
    tk::ScopedDialogs ui;
    QTemporaryDir dir;
    tk::ThePrinter().SetPdfOutput(dir.filePath("f.pdf").toStdString());
    testing::MoonRig rig;
    twinsun::ViewWindow& v = rig.Enter(twinsun::ViewKind::Helio);
    for (int i = 0; i < 700; ++i) v.AdvanceTick();
    // Queued before the menu item is triggered, because the question comes up while the trigger is
    // being handled.
    ui.dialogs.PushButton(tk::vbYes);
    v.Mnu_Print->trigger();
    testing::Settle();
    orv::PrintSet& d = rig.app->PrintDialog();
    ASSERT_TRUE(d.isVisible());
    EXPECT_EQ(d.Caption(), "Print Job (Moonpair)");
    EXPECT_FALSE(v.isVisible());
    // Nothing has been printed from the dialog yet, so this is an idle close. The view was hidden
    // for printing, and without a window brought back the user would have nothing left on screen.
    d.Command_Cancel_Click();
    testing::Settle();
    EXPECT_FALSE(d.isVisible());
    // It doesn't matter which window returns, the settings panel or one of the views. ViewExists
    // is asked first, so View is called only for a view that exists.
    bool shown = rig.app->Settings().isVisible();
    for (twinsun::ViewKind k : twinsun::AllViews)
        shown = shown || (rig.app->ViewExists(k) && rig.app->View(k).isVisible());
    EXPECT_TRUE(shown);
    tk::ThePrinter().SetPdfOutput("");
}

// A figure of the star's view on paper, with moonpair's heading, legend
// and caption, then a second one on the same sheet after an idle Close.
TEST(MoonpairPrintClose, FiguresPrintToPdfAndStayOnTheSheetAfterAnIdleClose) {
    tk::ScopedDialogs ui;
    QTemporaryDir dir;
    const std::string pdf = dir.filePath("f.pdf").toStdString();
    // In twips, 1440 to the inch, this is A4: 11906 / 1440 is 8.27 inches or 210 mm, and 16838 /
    // 1440 is 11.69 inches or 297 mm.
    tk::ThePrinter().SetPaperTwips(11906, 16838);
    tk::ThePrinter().SetPdfOutput(pdf);
    testing::MoonRig rig;
    // A pointer and not a reference, since it is set again before the second figure. The lambda
    // below captures it by reference and so uses the new view.
    twinsun::ViewWindow* v = &rig.Enter(twinsun::ViewKind::Helio);
    auto printOnce = [&] {
        for (int i = 0; i < 400; ++i) v->AdvanceTick();
        ui.dialogs.PushButton(tk::vbYes);  // the interval printed
        v->Mnu_Print->trigger();
        testing::Settle();
        orv::PrintSet& d = rig.app->PrintDialog();
        d.Text_Height->SetText("7.0");
        // The layout is redone after the height has been changed by code, before the print command
        // uses it.
        d.LayoutPage();
        d.Check_Legend->SetValue(1);
        d.Command_Print_Click();  // Begin: the figure up to the Print command
        EXPECT_EQ(d.Label_Ready->Caption(), "Ready");
        return &d;
    };
    orv::PrintSet* d = printOnce();
    // The first figure is on a page that hasn't been ejected. This pending page has to survive the
    // Close that follows.
    EXPECT_TRUE(rig.M.PagePending);
    d->Command_Cancel_Click();  // idle Close: the sheet is kept
    testing::Settle();
    // Accepting the settings leads back to a run, from which the star's view is fetched anew for
    // the second figure.
    rig.app->Settings().Command_Ok_Click();
    v = &rig.app->View(twinsun::ViewKind::Helio);
    d = printOnce();
    // Ejecting finishes the sheet; only then are the page count and the text of the PDF examined.
    d->Command_Eject_Click();
    // The questions about the printed interval carry this title, so a box with another title is an
    // unexpected message, and its prompt is shown with the failure.
    for (const auto& b : ui.dialogs.shown()) EXPECT_EQ(b.title, "Print job") << b.prompt;
    ASSERT_EQ(testsupport::PdfPages(pdf), 1);
    const std::string text = testsupport::PdfText(pdf);
    for (const char* t : {"Moonpair", "Legend:", "trajectory of the satellite,",
                          "trajectory of the planet.",
                          "Trajectory of a satellite orbiting a planet."})
        EXPECT_NE(text.find(t), std::string::npos) << t << "\n" << text;
    size_t captions = 0;
    // Steps one character past a match to find the next. Two figures with the same default caption
    // on a single page must give two hits.
    for (size_t at = text.find("Fig. 1"); at != std::string::npos; at = text.find("Fig. 1", at + 1))
        ++captions;
    EXPECT_EQ(captions, 2u);
    tk::ThePrinter().SetPdfOutput("");
}

}  // namespace
}  // namespace moonpair
