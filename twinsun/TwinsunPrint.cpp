// twinsun's print dialog and its side of the dialog's contract. The printed
// figure itself is drawn here; until it is, the figure area holds a plain
// rectangle and the re-run only counts its ticks.
#include "twinsun/TwinsunPrint.h"

#include <algorithm>

#include "toolkit/platform.h"
#include "twinsun/Form_Settings.h"
#include "twinsun/TwinsunApp.h"

namespace twinsun {

orv::PrintProfile TwinsunPrintProfile() { return orv::PrintProfile{}; }

TwinsunPrintHost::TwinsunPrintHost(TwinsunApp& app) : app_(app), M(app.M) {}

bool TwinsunPrintHost::WriteTrajectoryFile() { return false; }

void TwinsunPrintHost::CloseDataFile() {}

void TwinsunPrintHost::PrintLegend(orv::PrintSet&) {}

void TwinsunPrintHost::ScalePrintedFigure(orv::PrintSet& dlg) {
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

void TwinsunPrintHost::PrintInitialFigure(orv::PrintSet& dlg) {
    // The box the trajectory will fill: 90 per cent of the figure, centred.
    tk::Printer& p = dlg.Printer();
    const double w = dlg.FigureWidthPx, h = dlg.FigureHeightPx;
    p.FillStyle = tk::FillStyle::Transparent;
    p.DrawWidth = dlg.LineThickness;
    p.Line(dlg.FigureLeftPx + 0.05 * w, dlg.FigureTopPx + 0.05 * h, dlg.FigureLeftPx + 0.95 * w,
           dlg.FigureTopPx + 0.95 * h, 0x000000, tk::BoxMode::Box);
    p.FillStyle = tk::FillStyle::Solid;
    p.DrawWidth = 1;
}

void TwinsunPrintHost::ClearRunCounters() {
    M.HitLighter = false;
    M.HitHeavier = false;
    M.GoneFar = false;
    M.MonthCount = 0;
    M.TickCount = 0;
    M.YearCount = 0;
}

void TwinsunPrintHost::PrintFigureTick(orv::PrintSet& dlg) {
    ++M.TickCount;
    if (M.TickCount >= M.TargetTick) {
        M.PrintingActive = false;
        return;
    }
    const long every = std::max<long>(1, tk::CInt(0.1 * M.TargetTick));
    if (M.TickCount % every == 0) {
        dlg.AdvanceProgress();
        tk::DoEvents();
    }
}

void TwinsunPrintHost::PrintFinalSymbols(orv::PrintSet&) {}

void TwinsunPrintHost::PrintValuesLine(orv::PrintSet&) {}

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
                                                    TwinsunPrintProfile());
        dlg = made.get();
        print_ = std::move(made);
    }
    return *dlg;
}

}  // namespace twinsun
