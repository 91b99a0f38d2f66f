// The print job of the single-window programs: a live host driven by its
// program's row (LiveJobProfile) that hands the figure's place to the
// program's module, prints the legend, the frame, the caption and the values
// line by the row, and opens, writes and closes the trajectory file. A
// program gives only what its row cannot say: the restart of its figure,
// its values line and, where they change, its legend texts and header.
#pragma once

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "shared/dialogs/DataFileChannel.h"
#include "shared/dialogs/LiveJobProfile.h"
#include "shared/dialogs/LivePrintFields.h"
#include "shared/dialogs/PrintHost.h"
#include "shared/dialogs/PrintSet.h"

namespace tk { class Form; }

namespace orv {

// The dialog's texts and options of a row.
PrintProfile LivePrintProfile(const LiveJobProfile& row);

class SingleWindowPrintHost : public LivePrintHost {
public:
    // fields: the module's share; printerSheet: where the program's scene
    // draws on paper (null: it keeps none); mainWindow: the window the
    // dialog is placed by and Cancel restores. A program without a row of
    // the print job throws std::out_of_range.
    SingleWindowPrintHost(SingleWindowProgram program, LivePrintFields& fields,
                          tk::Canvas** printerSheet = nullptr, tk::Form* mainWindow = nullptr);
    ~SingleWindowPrintHost() override;

    const LiveJobProfile& Row() const { return row_; }
    PrintProfile Profile() const { return LivePrintProfile(row_); }

    // ---- what a program gives ---------------------------------------------------
    // The signal picture's handler: the scene re-initialised from the module
    // (drawn on the sheet too while PrintingActive is set).
    virtual void RestartFigure() = 0;
    // The values line's text.
    virtual std::string ValuesText() const { return {}; }
    // The legend's texts of the moment; by default the row's.
    virtual LegendTexts Legend(int lineThickness) const;
    // The data file's header items; by default the row's columns.
    virtual std::vector<std::string> HeaderItems() const;
    // thrustlab's relative-motion window, by which its dialog is placed.
    virtual tk::Form* SecondWindow() const { return nullptr; }
    // The data file's name offered.
    virtual std::string DefaultDataFileName() const { return "tors.dat"; }

    // ---- the Print menu's last steps -------------------------------------------------
    // An unfinished figure (or an open data file, where the row says so)
    // ends; the dialog shows (only when hidden, where the row says so) and
    // is re-initialised.
    void ShowFromPrintMenu(PrintSet& dlg);

    // ---- the live host -----------------------------------------------------------------
    bool SoundsOn() const override { return true; }  // an over-long entry always beeps
    void StartLiveFigure(PrintSet& dlg) override;
    bool OpenDataFile() override;
    bool DataFileOpen() const override { return file_.IsOpen(); }
    void CloseDataFile() override;
    void PrintLegend(PrintSet& dlg) override;
    void PrintFigureFrame(PrintSet& dlg) override;
    void PrintFigureEnd(PrintSet& dlg) override;
    void PrintValuesLine(PrintSet& dlg) override;
    void PlaceDialog(PrintSet& dlg) override;
    void Closed() override;

    // The data file's name while it is open.
    const std::string& DataFileName() const { return file_.Path(); }

protected:
    tk::Form* MainWindow() const { return main_; }

private:
    void Unhook();

    const LiveJobProfile& row_;
    LivePrintFields& fields_;
    tk::Canvas** sheet_;
    tk::Form* main_;
    DataFileChannel file_;
};

// A single-window host over a module that holds the print fields and the
// usual DecimalComma; a program derives from it and gives its restart and
// values line.
template <class Module>
class ModuleLiveHost : public SingleWindowPrintHost {
public:
    ModuleLiveHost(SingleWindowProgram program, Module& module, tk::Canvas** printerSheet,
                   tk::Form* mainWindow = nullptr)
        : SingleWindowPrintHost(program, module, printerSheet, mainWindow), M(module) {}

    bool DecimalComma() const override { return M.DecimalComma; }

protected:
    Module& M;
};

// The dialog of a single-window host, with the texts and options of the
// host's row.
std::unique_ptr<PrintSet> MakeLivePrintDialog(std::unique_ptr<SingleWindowPrintHost> host,
                                              tk::Printer* printer = nullptr);
// The Print menu's last steps on a dialog made so (ShowFromPrintMenu).
void ShowLivePrintDialog(PrintSet& dlg);

}  // namespace orv
