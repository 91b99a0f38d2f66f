// twinsun as the print dialog's host: its print flags live in TWINSUN1, its
// figure procedures draw on the dialog's sheet.
#pragma once

#include "shared/dialogs/PrintSet.h"
#include "twinsun/TWINSUN1.h"

namespace twinsun {

class TwinsunApp;

// The dialog's texts for twinsun.
orv::PrintProfile TwinsunPrintProfile();

class TwinsunPrintHost : public orv::PrintHost {
public:
    explicit TwinsunPrintHost(TwinsunApp& app);

    bool& PrintingActive() override { return M.PrintingActive; }
    bool& PagePending() override { return M.PagePending; }
    bool& WriteDataFile() override { return M.WriteDataFile; }
    bool& PrintValues() override { return M.PrintValues; }
    bool& ShowSettingsOnClose() override { return M.ShowSettingsOnClose; }
    std::string& DataFilePath() override { return M.DataFilePath; }
    long YearCount() const override { return M.YearCount; }
    long MonthCount() const override { return M.MonthCount; }
    long TargetYear() const override { return M.TargetYear; }
    long TargetMonth() const override { return M.TargetMonth; }
    long TargetTick() const override { return M.TargetTick; }
    bool SoundsOn() const override { return M.SoundsOn; }
    bool DecimalComma() const override { return M.DecimalComma; }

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

private:
    TwinsunApp& app_;
    TWINSUN1& M;
};

}  // namespace twinsun
