// A host for the print dialog that records what the dialog asks of it, the
// dialog on a PDF printer, twinsun as main makes it with its printer, and
// helpers to read a printed PDF (poppler-utils, from support/pdf.h).
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "shared/dialogs/PrintSet.h"
#include "tests/support/pdf.h"
#include "tests/twinsun/figure_support.h"
#include "toolkit/Printer.h"
#include "toolkit/platform.h"
#include "twinsun/Form_Settings.h"
#include "twinsun/TWINSUN1.h"
#include "twinsun/TwinsunApp.h"
#include "twinsun/TwinsunPrint.h"

namespace printtest {

// The prompts of the message and input boxes shown so far.
inline std::vector<std::string> Prompts(const tk::ScopedDialogs& ui) {
    std::vector<std::string> p;
    for (const auto& s : ui.dialogs.shown()) p.push_back(s.prompt);
    return p;
}

struct FakeHost : orv::RerunPrintHost {
    bool printingActive = false, pagePending = false, writeDataFile = false, printValues = false,
         showSettingsOnClose = false, soundsOn = false, decimalComma = false;
    std::string dataFilePath;
    long yearCount = 0, monthCount = 0, targetYear = 2, targetMonth = 3, targetTick = 20;
    long ticks = 0;
    std::vector<std::string> calls;
    std::function<void(long tick)> onTick;         // the user acting while the figure runs
    std::function<bool()> writer = [] { return true; };  // the data file writer

    FakeHost()
        : RerunPrintHost({.PrintingActive = &printingActive,
                          .PagePending = &pagePending,
                          .WriteDataFile = &writeDataFile,
                          .PrintValues = &printValues,
                          .ShowSettingsOnClose = &showSettingsOnClose,
                          .DataFilePath = &dataFilePath}) {}

    long YearCount() const override { return yearCount; }
    long MonthCount() const override { return monthCount; }
    long TargetYear() const override { return targetYear; }
    long TargetMonth() const override { return targetMonth; }
    bool SoundsOn() const override { return soundsOn; }
    bool DecimalComma() const override { return decimalComma; }

    bool WriteTrajectoryFile() override {
        calls.push_back("WriteTrajectoryFile");
        return writer();
    }
    void CloseDataFile() override { calls.push_back("CloseDataFile"); }
    void PrintLegend(orv::PrintSet&) override { calls.push_back("PrintLegend"); }
    void ScalePrintedFigure(orv::PrintSet& dlg) override {
        calls.push_back("ScalePrintedFigure");
        dlg.ProgressStep = tk::CInt(0.1 * dlg.ProgressBoxWidth);
    }
    void RestartMotion() override { calls.push_back("RestartMotion"); }
    void PrintInitialFigure(orv::PrintSet&) override { calls.push_back("PrintInitialFigure"); }
    void ClearRunCounters() override {
        calls.push_back("ClearRunCounters");
        ticks = 0;
    }
    void PrintFigureTick(orv::PrintSet& dlg) override {
        if (calls.empty() || calls.back() != "PrintFigureTick") calls.push_back("PrintFigureTick");
        ++ticks;
        if (ticks >= targetTick) {
            printingActive = false;
            return;
        }
        if (ticks % std::max(1L, targetTick / 10) == 0) dlg.AdvanceProgress();
        if (onTick) onTick(ticks);
    }
    void PrintFinalSymbols(orv::PrintSet&) override { calls.push_back("PrintFinalSymbols"); }
    void PrintValuesLine(orv::PrintSet&) override { calls.push_back("PrintValuesLine"); }
    void ClearViewChoice() override { calls.push_back("ClearViewChoice"); }
    void CheckViewChosen() override { calls.push_back("CheckViewChosen"); }
    void ResetState() override { calls.push_back("ResetState"); }
    void ShowSettingsPanel() override { calls.push_back("ShowSettingsPanel"); }
};

// A dialog on its own printer (A4, PDF into a temporary folder) and host.
struct PrintFixture : ::testing::Test {
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        tk::SetDecimalSign('.');
        printer.SetPaperTwips(11906, 16838);
        printer.SetPdfOutput(Pdf());
    }
    void TearDown() override { tk::SetDecimalSign('.'); }

    orv::PrintSet& Make(orv::PrintProfile profile = {}) {
        auto h = std::make_unique<FakeHost>();
        host = h.get();
        dlg = std::make_unique<orv::PrintSet>(std::move(h), std::move(profile), &printer);
        return *dlg;
    }
    orv::PrintSet& Shown() {
        orv::PrintSet& d = dlg ? *dlg : Make();
        d.ShowDialog();
        return d;
    }
    std::string Pdf() const { return dir.path().toStdString() + "/sheet.pdf"; }
    std::vector<std::string> Prompts() const { return printtest::Prompts(ui); }

    QTemporaryDir dir;
    tk::ScopedDialogs ui;
    tk::Printer printer;
    FakeHost* host = nullptr;
    std::unique_ptr<orv::PrintSet> dlg;
};

// twinsun as main makes it, ready to run in the heavier star's view, its
// printer writing into a temporary folder; the screen run with a view's
// Print command.
class TwinsunPrintFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        tk::SetDecimalSign('.');
        M.StartUpDefaults("");
        app.Settings().Form_Load();
        printer.SetPaperTwips(11906, 16838);
        printer.SetPdfOutput(Pdf());
    }
    void TearDown() override {
        tk::Hooks().doEvents = nullptr;
        printer.KillDoc();
    }
    std::string Path(const std::string& name) const {
        return dir.path().toStdString() + "/" + name;
    }
    std::string Pdf() const { return Path("figure.pdf"); }
    twinsun::TwinsunPrintHost& Host() {
        return static_cast<twinsun::TwinsunPrintHost&>(app.PrintDialog().Host());
    }
    // The single-panel view's Print command after a run of some ticks: the
    // moment recorded, one frame flag left set, the dialog shown.
    orv::PrintSet& RunAndPrint(long ticks, bool centreOfMass = false) {
        twinsun::testing::ScreenRun(M, ticks);
        twinsun::testing::RecordPrintMoment(M);
        M.HelioViewChosen = !centreOfMass;
        M.PlanetViewChosen = false;
        M.CenViewChosen = centreOfMass;
        orv::PrintSet& d = app.PrintDialog();
        d.ShowForPrint();
        return d;
    }
    std::vector<std::string> Prompts() const { return printtest::Prompts(ui); }

    tk::ScopedDialogs ui;
    QTemporaryDir dir;
    twinsun::TWINSUN1 M;
    twinsun::TwinsunApp app{M};
    tk::Printer& printer = tk::ThePrinter();
};

// Types one character into a box as a key press.
inline void Type(QWidget* w, char ch) {
    int key = ch;
    if (ch >= 'a' && ch <= 'z') key = ch - 'a' + Qt::Key_A;
    if (ch == '\b') key = Qt::Key_Backspace;
    if (ch == '\r') key = Qt::Key_Return;
    QKeyEvent e(QEvent::KeyPress, key, Qt::NoModifier,
                ch == '\b' || ch == '\r' ? QString(QChar(ch)) : QString(QChar(ch)));
    QApplication::sendEvent(w, &e);
}

using testsupport::PdfPages;
using testsupport::PdfText;
using testsupport::Render72;

// Ink at a sheet point (printer pixels) on the page rendered at 72 dpi.
inline bool InkNear(const QImage& page, double px, double py) {
    const double x = (tk::Printer::kLeftOffsetTwips / 2.0 + px) / 10;
    const double y = (tk::Printer::kTopOffsetTwips / 2.0 + py) / 10;
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy) {
            const int ix = int(std::lround(x)) + dx, iy = int(std::lround(y)) + dy;
            if (page.valid(ix, iy) && qGray(page.pixel(ix, iy)) < 160) return true;
        }
    return false;
}

// Rows (or columns) with a run of at least minRun dark pixels.
inline std::vector<int> LongDarkLines(const QImage& img, int minRun, bool rows) {
    std::vector<int> found;
    const int n = rows ? img.height() : img.width(), m = rows ? img.width() : img.height();
    for (int i = 0; i < n; ++i) {
        int run = 0, best = 0;
        for (int j = 0; j < m; ++j) {
            const QRgb px = rows ? img.pixel(j, i) : img.pixel(i, j);
            run = qGray(px) < 160 ? run + 1 : 0;
            best = std::max(best, run);
        }
        if (best >= minRun) found.push_back(i);
    }
    return found;
}

}  // namespace printtest
