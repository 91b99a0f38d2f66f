// twinsun as the print dialog's host: its print flags live in TWINSUN1, its
// figure procedures draw on the dialog's sheet.
#pragma once

#include <memory>

#include "shared/dialogs/PrintHost.h"
#include "shared/dialogs/PrintSet.h"
#include "twinsun/PrintedFigure.h"
#include "twinsun/TWINSUN1.h"
#include "twinsun/TrajectoryFile.h"

namespace twinsun {

class TwinsunApp;

// The dialog's texts for twinsun.
orv::PrintProfile TwinsunPrintProfile();

// Begin's answer to a figure that no Print command asked for.
inline constexpr const char* kNoNewPrintText =
    "There is no new figure to print.  Run the motion in the view of the heavier star, of the "
    "lighter star or of the center of mass, and click on the menu item <Print> there: the "
    "figure shows the motion up to that moment.";

// The figure re-run on paper. The print flags are TWINSUN1's.
class TwinsunPrintHost : public orv::ModuleRerunHost<TWINSUN1> {
public:
    explicit TwinsunPrintHost(TwinsunApp& app);


    // A view's Print command recorded a new moment and frame (through
    // orv::PrintSet::ShowForPrint). One figure may be begun for it.
    void NotePrintRequested() override { printRequested_ = true; }
    // A figure needs a Print command since the last one and a single-frame
    // view chosen; otherwise the user is told so and Begin draws nothing.
    bool MayBeginFigure() override;
    bool PrintRequested() const { return printRequested_; }

    bool WriteTrajectoryFile() override;
    void CloseDataFile() override;
    void PrintLegend(orv::PrintSet& dlg) override;
    void ScalePrintedFigure(orv::PrintSet& dlg) override;
    void RestartMotion() override;
    void PrintInitialFigure(orv::PrintSet& dlg) override;
    void ClearRunCounters() override;
    void PrintFigureTick(orv::PrintSet& dlg) override;
    void PrintFinalSymbols(orv::PrintSet& dlg) override;
    void PrintValuesLine(orv::PrintSet& dlg) override;
    void ClearViewChoice() override;
    void CheckViewChosen() override { M.CheckViewChosen(); }
    void ResetState() override { M.ResetState(); }
    void ShowSettingsPanel() override;

    // The figure of the running or last Begin (nullptr before the first).
    const PrintedFigure* Figure() const { return figure_.get(); }
    const TrajectoryFile& DataFile() const { return file_; }

private:
    TwinsunApp& app_;
    const FigureTexts& texts_;
    TrajectoryFile file_;
    std::unique_ptr<PrintedFigure> figure_;
    bool printRequested_ = false;
};

}  // namespace twinsun
