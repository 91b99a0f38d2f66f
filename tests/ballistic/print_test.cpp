// ballistic's print job through the live policy of the print dialog: the
// Print command, a figure drawn while the launches run, and the trajectory
// file with its header and a line per step, in a temporary folder.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <array>
#include <cmath>
#include <fstream>
#include <memory>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "ballistic/BallisticPrint.h"
#include "ballistic/Form1.h"
#include "ballistic/LaunchPanel.h"
#include "shared/dialogs/PrintSet.h"
#include "tests/support/events.h"
#include "tests/support/files.h"
#include "tests/support/pdf.h"
#include "tests/support/printed_text.h"
#include "toolkit/Printer.h"
#include "toolkit/platform.h"

namespace ballistic {
namespace {

struct PrintRig {
    PrintRig() {
        EXPECT_TRUE(dir.isValid());
        previous = QDir::currentPath();
        QDir::setCurrent(dir.path());
        tk::SetDecimalSign('.');
        tk::ThePrinter().SetPaperTwips(11906, 16838);  // A4
        tk::ThePrinter().SetPdfOutput(Pdf());
        form = std::make_unique<Form1>(M);
        form->Form_Load();
        form->resize(640, 860);
        for (int i = 0; i < 5; ++i) QApplication::processEvents();
        form->Scroll_Speed->SetValue(1);
    }
    ~PrintRig() {
        form.reset();
        tk::ThePrinter().KillDoc();
        tk::ThePrinter().SetPaperTwips(0, 0);
        tk::ThePrinter().SetPdfOutput("");
        tk::ThePrinter().SetMissing(false);
        QDir::setCurrent(previous);
    }
    std::string Pdf() const { return dir.filePath("sheet.pdf").toStdString(); }
    std::string Read(const std::string& name) const {
        return testsupport::ReadBytes(dir.filePath(QString::fromStdString(name)).toStdString());
    }
    bool RunLaunch() {
        form->Command_Go_Click();
        return testsupport::WaitFor([&] { return !form->IsRunning(); }, 20000);
    }

    QTemporaryDir dir;
    QString previous;
    tk::ScopedDialogs dialogs;
    BALLISTIC_AIR1 M;
    std::unique_ptr<Form1> form;
};

TEST(BallisticPrint, PrintShowsTheDialogAndBeginDrawsTheRunOnTheSheet) {
    PrintRig r;
    Form1& f = *r.form;
    f.Mnu_Simultaneous->trigger();
    f.Mnu_Input_Click();
    f.Mnu_Print_Click();
    orv::PrintSet& dlg = f.PrintDialog();
    ASSERT_TRUE(dlg.isVisible());
    EXPECT_EQ(dlg.Caption(), " Print Job (Ballistic)");
    EXPECT_EQ(dlg.Text_Header->Text(), "Trajectories of Missiles and Orbits of Satellites");
    // The job draws launches one after another, with the panel closed.
    EXPECT_TRUE(r.M.SequentialLaunch);
    EXPECT_FALSE(f.PanelVisible());

    dlg.Command_Print_Click();
    EXPECT_TRUE(r.M.PrintingActive);
    EXPECT_EQ(r.M.FigureWidthPx, dlg.FigureWidthPx);
    EXPECT_EQ(f.Command_Go->text().toStdString(), "&Start");
    ASSERT_TRUE(r.RunLaunch());
    dlg.Command_End_Click();
    EXPECT_FALSE(r.M.PrintingActive);
    EXPECT_FALSE(dlg.Command_End->isEnabled());
    EXPECT_EQ(dlg.Label_Ready->Caption(), "Ready");
}

TEST(BallisticPrint, DataFileHoldsTheHeaderAndALinePerStep) {
    PrintRig r;
    Form1& f = *r.form;
    f.Mnu_Print_Click();
    orv::PrintSet& dlg = f.PrintDialog();
    dlg.Check_Write->SetValue(1);
    ASSERT_TRUE(r.M.WriteDataFile);
    r.dialogs.dialogs.PushText("launches.dat");
    dlg.Command_Print_Click();
    ASSERT_NE(r.M.DataFile, nullptr);
    ASSERT_TRUE(r.RunLaunch());
    dlg.Command_End_Click();
    EXPECT_EQ(r.M.DataFile, nullptr);
    EXPECT_FALSE(r.M.WriteDataFile);

    std::ifstream in(r.dir.filePath("launches.dat").toStdString(), std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    const std::string s = text.str();
    ASSERT_EQ(s.substr(0, s.find("\r\n") + 2), BallisticPrintHost::HeaderLine(5));
    EXPECT_EQ(BallisticPrintHost::HeaderLine(1),
              "X1            Y1            Vx1           Vy1            \r\n");
    // A line per step, then the empty line after the launch.
    int lines = 0;
    for (std::size_t at = 0; (at = s.find("\r\n", at)) != std::string::npos; at += 2) ++lines;
    EXPECT_GT(lines, 10);
    EXPECT_EQ(s.substr(s.size() - 4), "\r\n\r\n");
}

TEST(BallisticPrint, DataFileNamesAskedUntilGivenOrGivenUp) {
    PrintRig r;
    Form1& f = *r.form;
    { std::ofstream("tors.dat") << "old"; }
    f.Mnu_Print_Click();
    orv::PrintSet& dlg = f.PrintDialog();
    dlg.Check_Write->SetValue(1);
    auto& ui = r.dialogs.dialogs;
    ui.clear();
    ui.PushText("tors.dat");     // the default name, which exists
    ui.PushButton(tk::vbNo);     // another name, then
    ui.PushText("");             // none: the data file is given up
    dlg.Command_Print_Click();
    ASSERT_EQ(ui.shown().size(), 3u);
    EXPECT_EQ(ui.shown()[1].prompt, "File tors.dat already exists. Overwrite?");
    EXPECT_EQ(ui.shown()[1].title, "Write Data in ASCII file");
    EXPECT_EQ(r.M.DataFile, nullptr);
    EXPECT_FALSE(r.M.WriteDataFile);
    EXPECT_EQ(dlg.Check_Write->Value(), 0);
    EXPECT_TRUE(dlg.Command_Print->isEnabled());
    std::ifstream old("tors.dat");
    std::string kept;
    old >> kept;
    EXPECT_EQ(kept, "old");
}

// A word of a printed PDF page and its box in points from the page's top left.
struct Word {
    std::string text;
    double xMin, yMin, xMax, yMax;
};

std::vector<Word> PdfWords(const std::string& pdf) {
    std::vector<Word> words;
    const std::string xml = testsupport::Shell("pdftotext -bbox '" + pdf + "' -");
    static const std::regex re(
        "<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">([^<]*)</word>");
    for (std::sregex_iterator it(xml.begin(), xml.end(), re), end; it != end; ++it)
        words.push_back({(*it)[5], std::stod((*it)[1]), std::stod((*it)[2]), std::stod((*it)[3]),
                         std::stod((*it)[4])});
    return words;
}

const Word* Find(const std::vector<Word>& words, const std::string& text) {
    for (const Word& w : words)
        if (w.text == text) return &w;
    return nullptr;
}

// Points from the paper's top edge of a sheet row in twips.
double PointsFromTop(double twips) { return (twips + tk::Printer::kTopOffsetTwips) / 20.0; }

// The five default launches printed on an A4 sheet with the dialog's
// defaults: 12.0 x 10.0 cm centred, 2.5 cm margins.
TEST(BallisticPrint, TheSheetOfTheDefaultLaunches) {
    PrintRig r;
    Form1& f = *r.form;
    f.Mnu_Print_Click();
    orv::PrintSet& dlg = f.PrintDialog();
    EXPECT_EQ(dlg.Text_Width->Text(), "12.0");
    EXPECT_EQ(dlg.Text_Height->Text(), "10.0");
    EXPECT_EQ(dlg.Text_Margin->Text(), "2.5");
    EXPECT_EQ(dlg.Text_MarginB->Text(), "2.5");
    EXPECT_EQ(dlg.Command_Cancel->text().toStdString(), "&Cancel");
    EXPECT_EQ(dlg.Text_Caption->Text(),
              "Fig. 1  Trajectory of a satellite orbiting a planet with atmosphere");
    dlg.Check_Legend->SetValue(1);
    dlg.Check_Values->SetValue(1);
    dlg.Check_Caption->SetValue(1);
    dlg.Check_Frame->SetValue(1);

    dlg.Command_Print_Click();
    // 12 cm of 568 twips, centred on the page less 160 twips; below the
    // heading at 1140 twips (1000) and the legend (450).
    EXPECT_EQ(r.M.FigureWidthPx * 2, 6816);
    EXPECT_EQ(r.M.FigureLeftPx, (11906 - 160 - 6816) / 2 / 2);
    EXPECT_EQ(r.M.FigureTopPx * 2, 1140 + 1000 + 450);
    EXPECT_EQ(r.M.FigureHeightPx * 2, 5680);
    // Every launch once (Auto Launch may run the next at once).
    for (int run = 0; run < 2 * r.M.LaunchCount; ++run) {
        ASSERT_TRUE(r.RunLaunch());
        if (r.M.CurrentLaunch == 1) break;
    }
    EXPECT_EQ(r.M.CurrentLaunch, 1) << "a full cycle";
    const std::string values = static_cast<BallisticPrintHost&>(dlg.Host()).ValuesText();
    EXPECT_EQ(values,
              "(initial height  0.0,  0.0,  0.0,  0.0,  angle  45,  45,  45,  45,  velocity  "
              "0.7,  0.85,  1.0,  1.15)");
    const long figureTop = r.M.FigureTopPx, figureBottom = figureTop + r.M.FigureHeightPx;
    dlg.Command_End_Click();
    EXPECT_EQ(dlg.Label_Ready->Caption(), "Ready");
    // The caption's line 600 twips below the figure, the values line 350
    // below it, then 1000 twips for the next figure.
    EXPECT_EQ(dlg.FigureTopPx * 2, (figureBottom * 2 + 600) + 350 + 1000);
    dlg.Command_Eject_Click();

    ASSERT_EQ(testsupport::PdfPages(r.Pdf()), 1) << "poppler-utils are needed";
    // The layout's text, with runs of blanks as one.
    testsupport::ExpectPrinted(
        r.Pdf(),
        {"Trajectories of Missiles and Orbits of Satellites", "Legend:", "- actual trajectories,",
         "- osculating ellipses.",
         "Fig. 1 Trajectory of a satellite orbiting a planet with atmosphere",
         "(initial height 0.0, 0.0, 0.0, 0.0, angle 45, 45, 45, 45, velocity 0.7, 0.85, 1.0, "
         "1.15)"});

    const std::vector<Word> words = PdfWords(r.Pdf());
    const Word* heading = Find(words, "Trajectories");
    const Word* caption = Find(words, "Fig.");
    ASSERT_TRUE(heading && caption);
    EXPECT_NEAR(heading->yMin, PointsFromTop(1140), 1.5) << "the heading's top";
    EXPECT_NEAR(heading->yMax - heading->yMin, 20 * 1.15, 3) << "20 points";
    EXPECT_NEAR(caption->yMin, PointsFromTop(figureBottom * 2 + 600), 1.5);

    // The frame: 6816 twips wide, centred on the paper, 5680 high.
    const QImage page = testsupport::Render72(r.Pdf(), r.dir.path().toStdString());
    ASSERT_EQ(page.width(), 595);
    std::vector<int> cols, rows;
    for (int x = 0; x < page.width(); ++x) {
        int run = 0, best = 0;
        for (int y = 0; y < page.height(); ++y) {
            run = qGray(page.pixel(x, y)) < 160 ? run + 1 : 0;
            best = std::max(best, run);
        }
        if (best > 250) cols.push_back(x);
    }
    for (int y = 0; y < page.height(); ++y) {
        int run = 0, best = 0;
        for (int x = 0; x < page.width(); ++x) {
            run = qGray(page.pixel(x, y)) < 160 ? run + 1 : 0;
            best = std::max(best, run);
        }
        if (best > 300) rows.push_back(y);
    }
    ASSERT_FALSE(cols.empty());
    ASSERT_FALSE(rows.empty());
    EXPECT_NEAR((cols.back() - cols.front()) * 20.0, 6816, 40);
    EXPECT_NEAR((cols.back() + cols.front()) / 2.0, 595 / 2.0, 1.5) << "centred";
    EXPECT_NEAR(rows.front(), PointsFromTop(figureTop * 2), 1.5);
    EXPECT_NEAR(rows.back(), PointsFromTop(figureBottom * 2), 1.5);
}

// The first launch in vacuum: energy and angular momentum keep their start
// values along the trajectory file, to the step's accuracy.
TEST(BallisticPrint, AVacuumTrajectoryKeepsEnergyAndAngularMomentum) {
    PrintRig r;
    Form1& f = *r.form;
    r.M.AtmosphereHeight = 0;
    r.M.DragCutoff = 1;
    f.Mnu_Print_Click();
    orv::PrintSet& dlg = f.PrintDialog();
    dlg.Check_Write->SetValue(1);
    r.dialogs.dialogs.PushText("tors.dat");
    dlg.Command_Print_Click();
    ASSERT_TRUE(r.RunLaunch());
    const LaunchRow first = r.M.Launch[1];
    EXPECT_EQ(first.Speed, 0.7);
    EXPECT_EQ(first.Angle, 45);
    dlg.Command_End_Click();

    std::istringstream in(r.Read("tors.dat"));
    std::string line;
    std::getline(in, line);  // the header
    std::vector<std::array<double, 4>> steps;
    while (std::getline(in, line)) {
        std::istringstream ls(line);
        std::array<double, 4> v{};
        if (ls >> v[0] >> v[1] >> v[2] >> v[3]) steps.push_back(v);
        else break;  // the empty line after the launch
    }
    ASSERT_GT(steps.size(), 50u);
    auto energy = [](const std::array<double, 4>& v) {
        return (v[2] * v[2] + v[3] * v[3]) / 2 - 1 / std::hypot(v[0], v[1]);
    };
    auto momentum = [](const std::array<double, 4>& v) { return v[0] * v[3] - v[1] * v[2]; };
    const double E0 = energy(steps.front()), L0 = momentum(steps.front());
    // The launch from the ground at 45 degrees with 0.7 of the circular speed.
    EXPECT_NEAR(E0, 0.49 / 2 - 1, 1e-3);
    EXPECT_NEAR(std::abs(L0), 0.7 * std::sqrt(0.5), 1e-3);
    for (std::size_t i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(energy(steps[i]), E0, 2e-5);
        EXPECT_NEAR(momentum(steps[i]), L0, 2e-5);
    }
}

// An older file of the name confirmed for overwrite stays as it was while
// the new one is written; Cancel, like Eject, closes the new one, which
// then replaces it with every line written.
TEST(BallisticPrint, AnOlderFileIsReplacedWhenTheNewOneCloses) {
    PrintRig r;
    Form1& f = *r.form;
    f.Mnu_Print_Click();
    orv::PrintSet& dlg = f.PrintDialog();
    auto& ui = r.dialogs.dialogs;
    for (const bool cancel : {false, true}) {
        SCOPED_TRACE(cancel ? "Cancel" : "Eject");
        { std::ofstream("tors.dat") << "old"; }
        dlg.Check_Write->SetValue(1);
        ui.PushText("tors.dat");
        ui.PushButton(tk::vbYes);
        dlg.Command_Print_Click();
        ASSERT_NE(r.M.DataFile, nullptr);
        ASSERT_TRUE(r.RunLaunch());
        EXPECT_EQ(r.Read("tors.dat"), "old") << "not yet replaced";
        if (cancel) {
            dlg.Command_Cancel_Click();
            f.Mnu_Print_Click();
        } else {
            dlg.Command_Eject_Click();
        }
        EXPECT_EQ(r.M.DataFile, nullptr);
        EXPECT_FALSE(r.M.WriteDataFile);
        const std::string s = r.Read("tors.dat");
        EXPECT_EQ(s.substr(0, s.find("\r\n") + 2), BallisticPrintHost::HeaderLine(5));
        EXPECT_GT(s.size(), 10 * BallisticPrintHost::HeaderLine(5).size()) << "the launch's lines";
        EXPECT_EQ(QDir(r.dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1)
            << "no temporary file is left";
    }
}

// Restart with the dialog hidden closes a data file that is still open
// after Write data was unticked under it, with its lines.
TEST(BallisticPrint, RestartClosesAFileUntickedUnderIt) {
    PrintRig r;
    Form1& f = *r.form;
    f.Mnu_Print_Click();
    orv::PrintSet& dlg = f.PrintDialog();
    dlg.Check_Write->SetValue(1);
    r.dialogs.dialogs.PushText("unticked.dat");
    dlg.Command_Print_Click();
    ASSERT_NE(r.M.DataFile, nullptr);
    ASSERT_TRUE(r.RunLaunch());
    dlg.Check_Write->SetValue(0);
    dlg.hide();
    f.Command_Restart_Click();
    EXPECT_EQ(r.M.DataFile, nullptr);
    const std::string s = r.Read("unticked.dat");
    EXPECT_EQ(s.substr(0, s.find("\r\n") + 2), BallisticPrintHost::HeaderLine(5));
    EXPECT_GT(s.size(), 10 * BallisticPrintHost::HeaderLine(5).size()) << "the launch's lines";
}

// Without a printer the dialog opens with its defaults and the data file
// chosen, after the message; a printed figure is refused.
TEST(BallisticPrint, WithoutAPrinterTheDataFileIsChosen) {
    PrintRig r;
    Form1& f = *r.form;
    tk::ThePrinter().SetMissing(true);
    r.dialogs.dialogs.PushButton(tk::vbOK);
    f.Mnu_Print_Click();
    orv::PrintSet& dlg = f.PrintDialog();
    auto& ui = r.dialogs.dialogs;
    ASSERT_EQ(ui.shown().size(), 1u);
    EXPECT_EQ(ui.shown()[0].prompt,
              "Your system printer not detected.\nNow instead of printing the plots \n"
              "you can write the data to an ASCII \nfile in order to use it later on.");
    EXPECT_EQ(ui.shown()[0].title, "Printer Job");
    EXPECT_EQ(ui.shown()[0].buttons, tk::vbOKCancel + tk::vbCritical);
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_EQ(dlg.Check_Write->Value(), 1);
    EXPECT_TRUE(r.M.WriteDataFile);
    EXPECT_EQ(dlg.Text_Width->Text(), "12.0");

    dlg.Check_Write->SetValue(0);
    dlg.Command_Print_Click();
    ASSERT_EQ(ui.shown().size(), 2u);
    EXPECT_EQ(ui.shown()[1].prompt, "Your system printer not detected.");
    EXPECT_EQ(ui.shown()[1].title, "Printer Job");
    EXPECT_FALSE(r.M.PrintingActive);

    dlg.Check_Write->SetValue(1);
    ui.PushText("tors.dat");
    dlg.Command_Print_Click();
    ASSERT_TRUE(r.RunLaunch());
    dlg.Command_End_Click();
    EXPECT_EQ(r.Read("tors.dat").substr(0, 2), "X1");
}

}  // namespace
}  // namespace ballistic
