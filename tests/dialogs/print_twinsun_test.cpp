// twinsun as the print dialog's host: the printed figure of a screen run, the
// data file written through Begin, a Begin without a new Print command, the
// file at program exit, and the dialog made again after its close control.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPointF>
#include <QTemporaryDir>
#include <cmath>
#include <filesystem>
#include <fstream>

#include "shared/dialogs/PrintSet.h"
#include "tests/dialogs/print_support.h"
#include "tests/support/files.h"
#include "tests/twinsun/figure_support.h"
#include "toolkit/Printer.h"
#include "twinsun/Form_Settings.h"
#include "twinsun/TWINSUN1.h"
#include "twinsun/TrajectoryFile.h"
#include "twinsun/TwinsunApp.h"
#include "twinsun/TwinsunPrint.h"

namespace {

namespace fs = std::filesystem;

constexpr long kPerMark = 136;
constexpr long kPerRevolution = 12 * kPerMark;

using testsupport::DirEntries;
using testsupport::ReadBytes;

std::vector<std::string> CrlfLines(const std::string& bytes) {
    std::vector<std::string> out;
    for (size_t at = 0, end; (end = bytes.find("\r\n", at)) != std::string::npos; at = end + 2)
        out.push_back(bytes.substr(at, end - at));
    return out;
}

// Runs of blanks as one blank: the PDF's text keeps words, not spacing.
std::string Squeeze(const std::string& s) {
    std::string out;
    for (char ch : s)
        if (!(ch == ' ' && !out.empty() && out.back() == ' ')) out += ch;
    return out;
}

// Groups of neighbouring indices.
int Groups(const std::vector<int>& v) {
    int n = 0;
    for (size_t i = 0; i < v.size(); ++i)
        if (i == 0 || v[i] > v[i - 1] + 2) ++n;
    return n;
}

using TwinsunPrint = printtest::TwinsunPrintFixture;
using printtest::InkNear;

TEST_F(TwinsunPrint, TheFigureOfTheDefaultRunOnThePrintedSheet) {
    // Printed from the centre-of-mass view after one and a half revolutions;
    // End Picture at the ninth tenth of the figure.
    const twinsun::TWINSUN1 start = M;
    orv::PrintSet& d = RunAndPrint(kPerRevolution + kPerRevolution / 2, true);
    ASSERT_TRUE(d.isVisible());
    EXPECT_EQ(d.Text_Header->Text(), "Twinsun");
    d.Check_Legend->SetValue(1);
    d.Check_Values->SetValue(1);
    EXPECT_TRUE(M.PrintValues);
    int events = 0;
    tk::Hooks().doEvents = [&] {
        if (++events != 9) return;
        ui.dialogs.PushButton(tk::vbYes);
        d.Command_End_Click();
    };

    d.Command_Print_Click();
    ASSERT_EQ(Prompts().size(), 1u);
    // 9 tenths of 245 ticks: 2205 ticks, 16 marks.
    EXPECT_EQ(Prompts()[0],
              "You have printed the trajectory for the period of 1 years 4 months, while the "
              "ordered duration is 1 years 6 months.  Do you really intend to stop now?");
    EXPECT_FALSE(M.PrintingActive);
    EXPECT_TRUE(M.PagePending);
    EXPECT_TRUE(M.ShowSettingsOnClose);
    EXPECT_FALSE(M.CenViewChosen);
    EXPECT_EQ(M.TickCount, 0) << "the motion is back at its start";
    EXPECT_EQ(d.ProgressPercent, 90);
    EXPECT_EQ(d.Label_Ready->Caption(), "Ready");
    const twinsun::PrintedFigure* f = Host().Figure();
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(f->Frame, twinsun::FigureFrame::Com);
    const long drawn = 9 * 245;
    EXPECT_EQ(f->TicksDrawn, drawn);

    d.Command_Eject_Click();
    EXPECT_FALSE(M.PagePending);
    ASSERT_EQ(printtest::PdfPages(Pdf()), 1);
    const std::string text = Squeeze(printtest::PdfText(Pdf()));
    for (const char* t : {"Twinsun", "Legend:", "- trajectory of the planet,",
                          "- trajectories of the stars.",
                          "Fig. 1  Trajectory of a planet orbiting a double star",
                          "(mass ratio m/M = 0.50,  planet's velocity  1.0,  initial distance  "
                          "0.24,  satellite's velocity  1.00)"})
        EXPECT_NE(text.find(Squeeze(t)), std::string::npos) << t << "\n" << text;

    const QImage page = printtest::Render72(Pdf(), dir.path().toStdString());
    ASSERT_FALSE(page.isNull());
    auto map = [&](double x, double y) {
        const double s = f->FigureScale;
        if (f->DataPortrait == f->FigurePortrait)
            return QPointF(f->PrintComX + x * s, f->PrintComY - y * s);
        return QPointF(f->PrintComX - y * s, f->PrintComY - x * s);
    };
    // The stars' orbits about the centre of mass, circles of their mass
    // fractions of the pair's distance.
    for (const double radius : {M.HeavierFraction, M.LighterFraction}) {
        int dark = 0;
        for (int k = 0; k < 36; ++k) {
            const double a = k * tk::Pi / 18;
            const QPointF p = map(radius * std::cos(a), radius * std::sin(a));
            dark += InkNear(page, p.x(), p.y());
        }
        EXPECT_GE(dark, 33) << "orbit of radius " << radius;
    }
    // The planet's trace: the same motion re-run from the start, up to End
    // Picture.
    twinsun::TWINSUN1 run = start;
    int onTrace = 0, samples = 0;
    for (long t = 1; t <= drawn; ++t) {
        run.IntegrateTick();
        if (t % 45 != 0) continue;
        const QPointF p = map(run.SatX, run.SatY);
        ++samples;
        onTrace += InkNear(page, p.x(), p.y());
    }
    EXPECT_GE(onTrace, samples * 95 / 100) << onTrace << " of " << samples;
    // The frame's top and bottom (the axes' 1-pixel pen is too fine to
    // count at 72 dpi).
    EXPECT_EQ(Groups(printtest::LongDarkLines(page, 290, true)), 2);

    // The close control unloads the dialog; the next use loads the defaults.
    d.Text_Width->SetText("8.0");
    d.close();
    EXPECT_TRUE(d.Unloaded());
    EXPECT_TRUE(app.Settings().isVisible());
    orv::PrintSet& again = app.PrintDialog();
    again.ShowDialog();
    EXPECT_FALSE(again.Unloaded());
    EXPECT_EQ(again.Text_Width->Text(), "12.0");
    EXPECT_TRUE(again.isVisible());
}

TEST_F(TwinsunPrint, ABeginWithoutANewPrintCommandIsRefused) {
    orv::PrintSet& d = RunAndPrint(300);
    d.Text_Height->SetText("5.0");  // room for two figures
    d.LayoutPage();
    d.Command_Print_Click();
    ASSERT_EQ(d.Label_Ready->Caption(), "Ready");
    const int top = d.FigureTopPx;
    ASSERT_TRUE(Prompts().empty());

    // Refused before anything is drawn: after a repaint enabled Begin again,
    // and after a Print whose frame was given up (a two-panel view chosen).
    for (const bool printed : {false, true}) {
        SCOPED_TRACE(printed);
        if (printed) {
            d.ShowForPrint();
            M.HelioViewChosen = false;
            M.HelCenViewChosen = true;
        }
        d.Form_Paint();
        ASSERT_TRUE(d.Command_Print->isEnabled());
        ui.dialogs.clear();
        d.Command_Print_Click();
        EXPECT_EQ(Prompts(), std::vector<std::string>{twinsun::kNoNewPrintText});
        EXPECT_EQ(ui.dialogs.shown()[0].title, "Print job");
        EXPECT_FALSE(M.PrintingActive);
        EXPECT_TRUE(M.PagePending);
        EXPECT_EQ(d.FigureTopPx, top);
        EXPECT_EQ(d.Command_Cancel->text().toStdString(), "&Close");
        EXPECT_EQ(d.Label_Ready->Caption(), "Ready");
    }

    // A new Print command: the second figure goes below the first.
    M.HelCenViewChosen = false;
    RunAndPrint(300);
    ui.dialogs.clear();
    d.Command_Print_Click();
    EXPECT_TRUE(Prompts().empty());
    EXPECT_GT(d.FigureTopPx, top);
    EXPECT_EQ(Host().Figure()->TicksDrawn, 300);
    EXPECT_FALSE(Host().PrintRequested());
}

TEST_F(TwinsunPrint, BeginWithWriteTickedWritesTheDataFile) {
    struct Case {
        const char* name;
        int stopAt;      // the mark at which the user acts, 0: never
        bool cancel;     // Cancel, else End Picture
        long tickLines;  // -1: no file
    };
    const Case cases[] = {
        {"Whole", 0, false, 300},
        {"EndPicture", 1, false, kPerMark},
        {"Cancel", 1, true, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        M.ResetState();
        const std::string path = Path(std::string(c.name) + ".dat");
        orv::PrintSet& d = RunAndPrint(300);
        d.Check_Values->SetValue(1);
        d.Check_Write->SetValue(1);
        ASSERT_TRUE(M.WriteDataFile);
        ui.dialogs.clear();
        ui.dialogs.PushText(path);
        int marks = 0;
        tk::Hooks().doEvents = [&] {
            if (++marks != c.stopAt) return;
            ui.dialogs.PushButton(tk::vbYes);
            if (c.cancel)
                d.Command_Cancel_Click();
            else
                d.Command_End_Click();
        };

        d.Command_Print_Click();
        tk::Hooks().doEvents = nullptr;
        EXPECT_FALSE(M.WriteDataFile);
        EXPECT_EQ(d.Check_Write->Value(), 0);
        EXPECT_FALSE(M.PagePending);
        EXPECT_EQ(printer.PageCount(), 0) << "nothing printed";
        EXPECT_FALSE(Host().DataFile().IsOpen());
        // Asked for the name once; the question of End Picture or Cancel.
        std::vector<std::string> asked{"Type a name for the data file:"};
        if (c.stopAt && c.cancel)
            asked.push_back("Do you really mean to cancel printing the trajectory?");
        if (c.stopAt && !c.cancel)
            asked.push_back("You have printed the trajectory for the period of 0 years 1 months, "
                            "while the ordered duration is 0 years 2 months.  Do you really "
                            "intend to stop now?");
        EXPECT_EQ(Prompts(), asked);
        if (c.tickLines < 0) {
            EXPECT_FALSE(fs::exists(path));
            EXPECT_FALSE(d.isVisible());
        } else {
            EXPECT_EQ(d.Label_Ready->Caption(), "Ready");
            const auto lines = CrlfLines(ReadBytes(path));
            ASSERT_EQ(lines.size(), 2u + c.tickLines + 1 + 6);
            EXPECT_EQ(lines[0], twinsun::TrajectoryFile::HeaderLine());
            EXPECT_EQ(lines[2 + c.tickLines], " ");
            EXPECT_EQ(lines.back().rfind("Direction of the initial velocity of the planet", 0), 0u);
        }
        // Only finished files, no part of one.
        for (const std::string& e : DirEntries(dir.path().toStdString()))
            EXPECT_EQ(e.front() == '.', false) << e;
    }
}

// The program ends (ExitProgram) while the file is written: the unfinished
// file goes, the old file of that name stays as it was.
TEST_F(TwinsunPrint, ExitWhileTheFileIsWrittenLeavesTheOldFile) {
    GTEST_FLAG_SET(death_test_style, "fast");
    const std::string path = Path("run.dat");
    {
        std::ofstream(path, std::ios::binary) << "old contents";
    }
    orv::PrintSet& d = RunAndPrint(kPerRevolution);
    d.Check_Write->SetValue(1);
    ui.dialogs.PushText(path);
    ui.dialogs.PushButton(tk::vbYes);  // overwrite
    tk::Hooks().endProgram = nullptr;
    int marks = 0;
    tk::Hooks().doEvents = [&] {
        if (++marks == 3) M.ExitProgram();
    };
    EXPECT_EXIT(d.Command_Print_Click(), ::testing::ExitedWithCode(0), "");
    EXPECT_EQ(DirEntries(dir.path().toStdString()), std::vector<std::string>{"run.dat"});
    EXPECT_EQ(ReadBytes(path), "old contents");
}

}  // namespace
