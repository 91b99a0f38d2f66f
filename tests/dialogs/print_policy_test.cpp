// The job policies through small hosts: a figure drawn live while the host
// runs (as the single-window programs draw theirs), its data file and its
// Cancel; and a re-run host that gives only its figure and takes the
// defaults for the rest (as a many-body program with fewer options does).
#include <gtest/gtest.h>

#include <QFile>

#include "tests/dialogs/print_support.h"

namespace {


// A single-window program's side: its window draws every step on the
// printer as well while a figure is open, inside the box it was handed.
struct LiveHost : orv::LivePrintHost {
    bool printingActive = false, writeDataFile = false;
    bool opens = true, fileOpen = false;
    long linesWritten = 0;
    std::vector<std::string> calls;
    std::vector<orv::FigurePage> started;  // the page of each figure begun

    LiveHost()
        : LivePrintHost({.PrintingActive = &printingActive, .WriteDataFile = &writeDataFile}) {}

    void StartLiveFigure(orv::PrintSet& dlg) override {
        calls.push_back("StartLiveFigure");
        started.push_back(orv::PageOf(dlg));
    }
    bool OpenDataFile() override {
        calls.push_back("OpenDataFile");
        fileOpen = opens;
        return opens;
    }
    void CloseDataFile() override {
        calls.push_back("CloseDataFile");
        fileOpen = false;
    }
    void PrintLegend(orv::PrintSet&) override { calls.push_back("PrintLegend"); }
    void PrintValuesLine(orv::PrintSet&) override { calls.push_back("PrintValuesLine"); }
    void Closed() override { calls.push_back("Closed"); }

    // Step k of n of the host's run: a piece of the box's diagonal on paper
    // while a figure is open, a data line while the file is.
    void Step(tk::Printer& printer, int k, int n) {
        if (writeDataFile && fileOpen) ++linesWritten;
        if (!printingActive || started.empty()) return;
        const orv::FigurePage& p = started.back();
        auto at = [&](int i, tk::Long origin, tk::Long size) { return origin + size * i / n; };
        printer.DrawWidth = 8 * p.LineThickness;  // dark enough at 72 dpi
        printer.Line(at(k, p.FigureLeftPx, p.FigureWidthPx), at(k, p.FigureTopPx, p.FigureHeightPx),
                     at(k + 1, p.FigureLeftPx, p.FigureWidthPx),
                     at(k + 1, p.FigureTopPx, p.FigureHeightPx), 0x000000);
    }
    void Run(tk::Printer& printer, int n = 10) {
        for (int k = 0; k < n; ++k) Step(printer, k, n);
    }
};

struct LivePrint : printtest::PrintFixture {
    orv::PrintSet& MakeLive() {
        auto h = std::make_unique<LiveHost>();
        live = h.get();
        dlg = std::make_unique<orv::PrintSet>(std::move(h), orv::PrintProfile{}, &printer);
        dlg->ShowDialog();
        return *dlg;
    }
    LiveHost* live = nullptr;
};

TEST_F(LivePrint, BeginHandsTheFigureToTheHostAndEndPictureClosesIt) {
    orv::PrintSet& d = MakeLive();
    d.Text_Height->SetText("5.0");
    d.LayoutPage();
    d.Check_Legend->SetValue(1);

    d.Command_Print_Click();
    // Begin has returned: the host runs, and draws on the sheet meanwhile.
    EXPECT_FALSE(d.Busy());
    EXPECT_EQ(live->calls, (std::vector<std::string>{"PrintLegend", "StartLiveFigure"}));
    EXPECT_TRUE(live->printingActive);
    EXPECT_TRUE(d.Label_Ready->isVisible());
    EXPECT_EQ(d.Label_Ready->Caption(), "Proceed ...");
    EXPECT_FALSE(d.Command_Print->isEnabled());
    EXPECT_TRUE(d.Command_End->isEnabled());
    ASSERT_EQ(live->started.size(), 1u);
    EXPECT_EQ(live->started[0].FigureTopPx, 1070) << "below the heading";
    EXPECT_EQ(live->started[0].FigureHeightPx, 1420);
    live->Run(printer);

    // End Picture asks nothing: frame, caption and "Ready".
    d.Command_End_Click();
    EXPECT_TRUE(Prompts().empty());
    EXPECT_FALSE(live->printingActive);
    EXPECT_EQ(d.Label_Ready->Caption(), "Ready");
    EXPECT_TRUE(d.Command_Print->isEnabled());
    EXPECT_FALSE(d.Command_End->isEnabled());
    EXPECT_TRUE(d.Command_Eject->isEnabled());
    EXPECT_EQ(d.FigureTopPx, 1070 + 1420 + 300 + 500) << "the caption's line and its gap";
    live->Run(printer);  // after End Picture nothing more reaches the sheet

    // A second figure below the first, without heading or legend.
    d.Check_Legend->SetValue(0);
    d.Text_Caption->SetText("Fig. 2");
    d.Command_Print_Click();
    ASSERT_EQ(live->started.size(), 2u);
    EXPECT_EQ(live->started[1].FigureTopPx, 1070 + 1420 + 800);
    live->Run(printer);
    d.Command_End_Click();
    d.Command_Eject_Click();
    EXPECT_FALSE(live->printingActive);
    EXPECT_TRUE(d.FirstFigureOnSheet);

    ASSERT_EQ(printtest::PdfPages(Pdf()), 1) << "poppler-utils are needed";
    const std::string text = printtest::PdfText(Pdf());
    EXPECT_NE(text.find("Twinsun"), std::string::npos) << text;
    EXPECT_NE(text.find("Trajectory of a planet"), std::string::npos) << text;
    EXPECT_NE(text.find("Fig. 2"), std::string::npos) << text;
    const QImage page = printtest::Render72(Pdf(), dir.path().toStdString());
    ASSERT_FALSE(page.isNull());
    for (const orv::FigurePage& p : live->started) {
        SCOPED_TRACE(p.FigureTopPx);
        // The host's diagonal, drawn once per figure.
        for (double f : {0.25, 0.5, 0.75})
            EXPECT_TRUE(printtest::InkNear(page, p.FigureLeftPx + f * p.FigureWidthPx,
                                           p.FigureTopPx + f * p.FigureHeightPx));
        EXPECT_FALSE(printtest::InkNear(page, p.FigureLeftPx + 0.75 * p.FigureWidthPx,
                                        p.FigureTopPx + 0.25 * p.FigureHeightPx));
    }
}

TEST_F(LivePrint, TheDataFileIsOpenedByBeginAndClosedByEndPictureOrEject) {
    orv::PrintSet& d = MakeLive();
    for (const bool byEject : {false, true}) {
        SCOPED_TRACE(byEject);
        live->calls.clear();
        d.Check_Write->SetValue(1);
        d.Command_Print_Click();
        EXPECT_EQ(live->calls, std::vector<std::string>{"OpenDataFile"});
        EXPECT_FALSE(live->printingActive) << "no figure meanwhile";
        EXPECT_TRUE(live->writeDataFile);
        live->Run(printer, 5);
        if (byEject)
            d.Command_Eject_Click();
        else
            d.Command_End_Click();
        EXPECT_EQ(live->calls.back(), "CloseDataFile");
        EXPECT_FALSE(live->fileOpen);
        EXPECT_FALSE(live->writeDataFile);
        EXPECT_EQ(d.Check_Write->Value(), 0);
        EXPECT_TRUE(d.FirstFigureOnSheet) << "nothing was printed";
        d.Picture_Go_GotFocus();  // the dialog opened again
        EXPECT_TRUE(d.Command_Print->isEnabled());
    }
    EXPECT_EQ(live->linesWritten, 10);
    EXPECT_FALSE(QFile::exists(QString::fromStdString(Pdf())));

    // The user gave up on the name: back to idle, the box cleared.
    live->opens = false;
    d.Check_Write->SetValue(1);
    d.Command_Print_Click();
    EXPECT_FALSE(live->writeDataFile);
    EXPECT_EQ(d.Check_Write->Value(), 0);
    EXPECT_TRUE(d.Command_Print->isEnabled());
    EXPECT_FALSE(d.Command_End->isEnabled());
}

TEST_F(LivePrint, CancelAndCloseDiscardWithoutAskingAndKeepTheDialog) {
    orv::PrintSet& d = MakeLive();
    d.Command_Print_Click();
    live->Run(printer);
    d.Command_End_Click();
    d.Command_Print_Click();  // a second figure running
    live->Run(printer, 3);

    // Minimising is no Cancel here; Cancel discards the whole sheet at once.
    d.SetState(tk::WindowState::Minimized);
    QApplication::processEvents();
    EXPECT_TRUE(live->printingActive);
    d.SetState(tk::WindowState::Normal);
    d.Command_Cancel_Click();
    EXPECT_TRUE(Prompts().empty());
    EXPECT_FALSE(live->printingActive);
    EXPECT_EQ(printer.PageCount(), 0);
    EXPECT_TRUE(d.FirstFigureOnSheet);
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(live->calls.back(), "Closed");

    // The close control closes the data file and the dialog stays loaded.
    d.ShowDialog();
    d.Check_Write->SetValue(1);
    d.Command_Print_Click();
    ASSERT_TRUE(live->fileOpen);
    d.close();
    EXPECT_FALSE(live->fileOpen);
    EXPECT_FALSE(live->writeDataFile);
    EXPECT_FALSE(d.Unloaded());
    EXPECT_TRUE(d.Loaded());
    EXPECT_FALSE(d.isVisible());
    d.Command_Eject_Click();
    EXPECT_FALSE(QFile::exists(QString::fromStdString(Pdf())));
}

TEST_F(LivePrint, TheLegendNeedsALineThickerThanOne) {
    orv::PrintSet& d = MakeLive();
    d.Check_Legend->SetValue(1);
    d.Spin_Thickness->SpinDown();
    EXPECT_EQ(d.LineThickness, 1);
    EXPECT_FALSE(d.Check_Legend->isEnabled());
    d.Command_Print_Click();
    EXPECT_EQ(live->calls, std::vector<std::string>{"StartLiveFigure"}) << "no legend";
    d.Command_End_Click();
    d.Spin_Thickness->SpinUp();
    EXPECT_TRUE(d.Check_Legend->isEnabled());
    d.Picture_Go_GotFocus();
    EXPECT_TRUE(d.Check_Legend->isEnabled());
}

// A re-run host that binds two of the shared variables, gives the three
// procedures of its figure and a caption of its own, and sets the heading
// at every repaint; everything else is the defaults.
struct SmallRerunHost : orv::RerunPrintHost {
    bool printingActive = false, pagePending = false;
    int planets = 3;
    long ticks = 0;
    std::vector<std::string> calls;

    SmallRerunHost()
        : RerunPrintHost({.PrintingActive = &printingActive, .PagePending = &pagePending}) {}

    void ScalePrintedFigure(orv::PrintSet&) override { calls.push_back("ScalePrintedFigure"); }
    void PrintInitialFigure(orv::PrintSet&) override { calls.push_back("PrintInitialFigure"); }
    void PrintFigureTick(orv::PrintSet&) override {
        if (++ticks == 5) printingActive = false;
    }
    void PrintCaption(orv::PrintSet& dlg) override {
        calls.push_back("PrintCaption");
        dlg.PrintCaption();
    }
    void Repainted(orv::PrintSet& dlg) override {
        dlg.Text_Header->SetText("Multiorb (" + std::to_string(planets) + " planets)");
    }
};

using RerunDefaults = printtest::PrintFixture;

TEST_F(RerunDefaults, AHostWithFewerOptionsGivesOnlyWhatDiffers) {
    orv::PrintProfile profile;
    profile.WindowCaption = " Print Job (Multiorb)";
    profile.DataFileOption = profile.LegendOption = profile.ValuesOption = false;
    profile.FrameAtLoad = false;
    profile.DefaultMargin = 2.0;
    auto made = std::make_unique<SmallRerunHost>();
    SmallRerunHost& h = *made;
    dlg = std::make_unique<orv::PrintSet>(std::move(made), profile, &printer);
    orv::PrintSet& d = *dlg;
    d.ShowDialog();
    EXPECT_EQ(d.Text_Header->Text(), "Multiorb (3 planets)");
    d.Text_Header->SetText("typed");
    h.planets = 2;
    d.Form_Paint();
    EXPECT_EQ(d.Text_Header->Text(), "Multiorb (2 planets)") << "replaced at every repaint";
    EXPECT_EQ(d.Text_Margin->Text(), "2.0");
    EXPECT_EQ(d.PrintFrame, 0);
    EXPECT_EQ(d.Mnu_File, nullptr);
    for (QWidget* w : std::vector<QWidget*>{d.Check_Write, d.Check_Legend, d.Check_Values})
        EXPECT_FALSE(w->isVisibleTo(&d));

    d.Check_Values->SetValue(1);  // not offered: no values line
    d.Command_Print_Click();
    EXPECT_EQ(h.calls, (std::vector<std::string>{"ScalePrintedFigure", "PrintInitialFigure",
                                                 "PrintCaption"}));
    EXPECT_EQ(h.ticks, 5);
    EXPECT_EQ(d.Label_Ready->Caption(), "Ready");
    EXPECT_TRUE(h.pagePending);
    EXPECT_TRUE(h.ShowSettingsOnClose()) << "kept by the host for the variables it lacks";
    EXPECT_FALSE(h.WriteDataFile());

    d.Command_Cancel_Click();
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(printer.PageCount(), 0);

    // Without a printer there is only the message.
    dlg.reset();
    printer.SetMissing(true);
    dlg = std::make_unique<orv::PrintSet>(std::make_unique<SmallRerunHost>(), profile, &printer);
    dlg->ShowDialog();
    printer.SetMissing(false);
    ASSERT_EQ(Prompts().size(), 1u);
    EXPECT_EQ(Prompts()[0], "Your system printer not detected.");
    EXPECT_EQ(ui.dialogs.shown()[0].buttons, tk::vbCritical);
    EXPECT_FALSE(dlg->isVisible());
}

}  // namespace
