// twinsun's print dialog and its side of the dialog's contract: the printed
// figure and the trajectory file of twinsun/PrintedFigure and
// twinsun/TrajectoryFile, on the dialog's sheet and page state.
#include "twinsun/TwinsunPrint.h"

#include "toolkit/platform.h"
#include "twinsun/Form_Settings.h"
#include "twinsun/TwinsunApp.h"
#include "twinsun/TwinsunProfile.h"

namespace twinsun {

orv::PrintProfile TwinsunPrintProfile() { return orv::PrintProfile{}; }

orv::PrintProfile TwinsunApp::PrintProfileOf() const { return TwinsunPrintProfile(); }

namespace {

const FigureTexts& FigureTextsOf(const TwinsunApp& app) {
    static const FigureTexts twinsun;
    return app.Profile().figureTexts ? *app.Profile().figureTexts : twinsun;
}

TrajectoryTexts TrajectoryTextsOf(const TwinsunApp& app) {
    return app.Profile().trajectoryTexts ? *app.Profile().trajectoryTexts : TrajectoryTexts{};
}

}  // namespace

TwinsunPrintHost::TwinsunPrintHost(TwinsunApp& app)
    : ModuleRerunHost({.PrintingActive = &app.M.PrintingActive,
                           .PagePending = &app.M.PagePending,
                           .WriteDataFile = &app.M.WriteDataFile,
                           .PrintValues = &app.M.PrintValues,
                           .ShowSettingsOnClose = &app.M.ShowSettingsOnClose,
                           .DataFilePath = &app.M.DataFilePath},
                      app.M),
      app_(app), texts_(FigureTextsOf(app)), file_(M, TrajectoryTextsOf(app)) {}

bool TwinsunPrintHost::MayBeginFigure() {
    // Begin clears the frame flags at the end of a figure; a later Begin
    // would draw stale geometry, or nothing, without a new Print command.
    if (printRequested_ && ChosenFigureFrame(M) != FigureFrame::None) {
        printRequested_ = false;
        return true;
    }
    tk::MsgBox(kNoNewPrintText, tk::vbOKOnly + tk::vbInformation, "Print job");
    return false;
}

bool TwinsunPrintHost::WriteTrajectoryFile() { return file_.WriteTrajectoryFile(); }

void TwinsunPrintHost::CloseDataFile() { file_.CloseChannel(); }

void TwinsunPrintHost::PrintLegend(orv::PrintSet& dlg) {
    FigurePage pg = orv::PageOf(dlg);
    twinsun::PrintLegend(M, dlg.Printer(), pg, texts_);
    orv::StorePageTop(dlg, pg);
}

void TwinsunPrintHost::ScalePrintedFigure(orv::PrintSet& dlg) {
    figure_ = std::make_unique<PrintedFigure>(M, dlg.Printer());
    figure_->OnProgress = [&dlg] { dlg.AdvanceProgress(); };
    figure_->ScalePrintedFigure({dlg.FigureLeftPx, dlg.FigureTopPx, dlg.FigureWidthPx,
                                 dlg.FigureHeightPx, dlg.LineThickness});
    dlg.ProgressStep = tk::CInt(0.1 * dlg.ProgressBoxWidth);
    dlg.ProgressPercent = 0;
}

void TwinsunPrintHost::RestartMotion() {
    M.PairX = 0;
    M.PairY = 1;
    M.PairVX = M.PrimaryVelocity;
    M.PairVY = 0;
    M.SatX = M.SatInitX;
    M.SatY = M.SatInitY;
    M.SatVX = M.SatInitVX;
    M.SatVY = M.SatInitVY;
}

void TwinsunPrintHost::PrintInitialFigure(orv::PrintSet&) {
    if (figure_) figure_->PrintInitialFigure();
}

void TwinsunPrintHost::ClearRunCounters() {
    M.HitLighter = false;
    M.HitHeavier = false;
    M.GoneFar = false;
    M.MonthCount = 0;
    M.TickCount = 0;
    M.YearCount = 0;
}

// The tick advances the progress bar and lets events run itself.
void TwinsunPrintHost::PrintFigureTick(orv::PrintSet&) {
    if (!figure_) {
        M.PrintingActive = false;
        return;
    }
    figure_->PrintFigureTick();
}

void TwinsunPrintHost::PrintFinalSymbols(orv::PrintSet&) {
    if (figure_) figure_->PrintFinalSymbols();
}

void TwinsunPrintHost::PrintValuesLine(orv::PrintSet& dlg) {
    FigurePage pg = orv::PageOf(dlg);
    twinsun::PrintValuesLine(M, dlg.Printer(), pg);
    orv::StorePageTop(dlg, pg);
}

void TwinsunPrintHost::ClearViewChoice() {
    M.HelioViewChosen = false;
    M.PlanetViewChosen = false;
    M.CenViewChosen = false;
}

void TwinsunPrintHost::ShowSettingsPanel() { app_.Settings().ShowPanel(); }

}  // namespace twinsun

// ---- the dialog, made on first use and again after it was unloaded ----------

namespace twinsun {

orv::PrintSet& TwinsunApp::PrintDialog() {
    auto* dlg = static_cast<orv::PrintSet*>(print_.get());
    if (dlg && dlg->Unloaded() && !dlg->Busy()) {
        print_.reset();
        dlg = nullptr;
    }
    if (!dlg) {
        auto made = std::make_unique<orv::PrintSet>(std::make_unique<TwinsunPrintHost>(*this),
                                                    PrintProfileOf());
        dlg = made.get();
        print_ = std::move(made);
    }
    return *dlg;
}

}  // namespace twinsun
