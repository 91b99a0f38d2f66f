// What the print dialog needs of the program that carries it: the variables
// they share (PrintFlags), the texts and procedures a host may change (with
// defaults for what most hosts keep), and the two kinds of host, which pick
// the dialog's job policy: a figure re-run on paper (RerunPrintHost) or drawn
// while the host runs (LivePrintHost).
#pragma once

#include <memory>
#include <string>

namespace orv {

class PrintJob;
class PrintSet;

// The variables a host shares with its dialog. Each points at the host's own
// variable (in its module); one left null lives in the host object, for a
// host whose module has no such variable.
struct PrintFlags {
    bool* PrintingActive = nullptr;       // a figure is being drawn
    bool* PagePending = nullptr;          // a figure is on the sheet, not ejected
    bool* WriteDataFile = nullptr;        // Begin writes the data file instead
    bool* PrintValues = nullptr;          // the parameter line is printed
    bool* ShowSettingsOnClose = nullptr;  // set at the end of every figure
    std::string* DataFilePath = nullptr;  // the data file being written
};

class PrintHost {
public:
    explicit PrintHost(const PrintFlags& flags = {});
    virtual ~PrintHost();
    PrintHost(const PrintHost&) = delete;
    PrintHost& operator=(const PrintHost&) = delete;

    // The job policy of this kind of host, made once by the dialog.
    virtual std::unique_ptr<PrintJob> MakeJob() = 0;

    bool& PrintingActive() { return *flags_.PrintingActive; }
    bool& PagePending() { return *flags_.PagePending; }
    bool& WriteDataFile() { return *flags_.WriteDataFile; }
    bool& PrintValues() { return *flags_.PrintValues; }
    bool& ShowSettingsOnClose() { return *flags_.ShowSettingsOnClose; }
    std::string& DataFilePath() { return *flags_.DataFilePath; }

    // ---- read by the dialog -------------------------------------------------
    // The moment reached and the one ordered, quoted by End Picture's question.
    virtual long YearCount() const { return 0; }
    virtual long MonthCount() const { return 0; }
    virtual long TargetYear() const { return 0; }
    virtual long TargetMonth() const { return 0; }
    virtual bool SoundsOn() const { return false; }
    // The locale's decimal sign is ','; by default the toolkit's sign.
    virtual bool DecimalComma() const;
    // The flag mirrored by the profile's extra check box of this index;
    // null: none.
    virtual bool* ExtraCheckFlag(int) { return nullptr; }

    // ---- a new figure -------------------------------------------------------
    // A view's Print command recorded a new moment (ShowForPrint).
    virtual void NotePrintRequested() {}
    // Asked by Begin before it starts a figure: false refuses the figure (the
    // host has told the user why) and leaves the dialog and the sheet as
    // they are.
    virtual bool MayBeginFigure() { return true; }

    // ---- the figure's texts and frame on the dialog's sheet ------------------
    // Above the figure, when Check_Legend is ticked; moves the sheet top down.
    virtual void PrintLegend(PrintSet&) {}
    // Below the caption, when Check_Values is ticked; moves the sheet top down.
    virtual void PrintValuesLine(PrintSet&) {}
    // The dialog's heading, caption and frame (PrintSet::PrintHeading, ...).
    virtual void PrintHeading(PrintSet& dlg);
    virtual void PrintCaption(PrintSet& dlg);
    virtual void PrintFigureFrame(PrintSet& dlg);
    // What closes a figure: the frame when PrintFrame is set, the caption,
    // the values line when Check_Values is ticked.
    virtual void PrintFigureEnd(PrintSet& dlg);

    // ---- the data file, the end of a figure, Cancel and Close --------------
    // Closes the data file's channel (Cancel while it is written).
    virtual void CloseDataFile() {}
    // Clears the view-choice flags that named the figure's frame.
    virtual void ClearViewChoice() {}
    // Close of the idle dialog, before it hides.
    virtual void CheckViewChosen() {}
    // Puts the host's motion back to its initial conditions and counters
    // (the end of a figure, Cancel during one).
    virtual void ResetState() {}
    // Close of the idle dialog, after it hid.
    virtual void ShowSettingsPanel() {}
    // After the repaint's resets: a host may set texts of its own there.
    virtual void Repainted(PrintSet&) {}
    // The end of the load: a host may place the dialog beside its window.
    virtual void PlaceDialog(PrintSet&) {}

private:
    struct Spare {
        bool printingActive = false, pagePending = false, writeDataFile = false,
             printValues = false, showSettingsOnClose = false;
        std::string dataFilePath;
    } spare_;
    PrintFlags flags_;
};

// A host whose figure is its motion run again from the initial conditions up
// to the moment its view's Print command recorded (twinsun, moonpair,
// multiorb): Begin draws the whole figure, a tick at a time, and returns when
// it is Ready; End Picture asks and ends it early.
class RerunPrintHost : public PrintHost {
public:
    using PrintHost::PrintHost;
    std::unique_ptr<PrintJob> MakeJob() final;

    // Begin's data branch: asks for a name and writes the whole data file
    // while WriteDataFile stays set. True when a file was written; false when
    // the user gave no name or the writing was cancelled.
    virtual bool WriteTrajectoryFile() { return false; }

    // The figure, in the order Begin calls them.
    virtual void ScalePrintedFigure(PrintSet& dlg) = 0;
    // Puts the motion back to its initial conditions for the figure.
    virtual void RestartMotion() {}
    virtual void PrintInitialFigure(PrintSet& dlg) = 0;
    // Clears the collision flags and the counters.
    virtual void ClearRunCounters() {}
    // One tick of the figure; clears PrintingActive when it is complete.
    // Calls dlg.AdvanceProgress() and lets pending events run at least at
    // every tenth of the figure.
    virtual void PrintFigureTick(PrintSet& dlg) = 0;
    // The bodies' final symbols after the loop.
    virtual void PrintFinalSymbols(PrintSet&) {}
    // Begin returns after Cancel hid the dialog and reset the motion: by
    // default the settings panel shows, as after Close.
    virtual void Cancelled() {
        CheckViewChosen();
        ShowSettingsPanel();
    }
};

// A re-run host over a module whose counters and options carry the usual
// names (YearCount, MonthCount, TargetYear, TargetMonth, SoundsOn,
// DecimalComma): they are read from it.
template <class Module>
class ModuleRerunHost : public RerunPrintHost {
public:
    ModuleRerunHost(PrintFlags flags, Module& module) : RerunPrintHost(flags), M(module) {}

    long YearCount() const override { return M.YearCount; }
    long MonthCount() const override { return M.MonthCount; }
    long TargetYear() const override { return M.TargetYear; }
    long TargetMonth() const override { return M.TargetMonth; }
    bool SoundsOn() const override { return M.SoundsOn; }
    bool DecimalComma() const override { return M.DecimalComma; }

protected:
    Module& M;
};

// (The live hosts' counterpart, ModuleLiveHost, is in SingleWindowPrint.h
// with the single-window host it derives from.)

// A host that draws its figure while it runs (the single-window programs):
// Begin prepares the sheet and hands over to the host's window, which draws
// each step on dlg.Printer() inside PageOf(dlg) as well while PrintingActive
// is set, until End Picture closes the figure. Several figures share a sheet;
// Cancel and Close always discard it, and the window is never unloaded.
class LivePrintHost : public PrintHost {
public:
    using PrintHost::PrintHost;
    std::unique_ptr<PrintJob> MakeJob() final;

    // Begin's print branch, once heading and legend are on the sheet and
    // PrintingActive is set: the host's window starts the figure.
    virtual void StartLiveFigure(PrintSet& dlg) = 0;
    // Begin's data branch: asks for the file, opens it and writes its header.
    // False when the user gave up. While WriteDataFile is set the host writes
    // a line per step; End Picture, Eject, Cancel, Close and the Print menu
    // close it (CloseDataFile), keeping every line written.
    virtual bool OpenDataFile() { return false; }
    // The data file is open (also once Check_Write was cleared under it).
    virtual bool DataFileOpen() const { return false; }
    // A data file is chosen or still open: End Picture, Eject, Cancel,
    // Close and the Print menu have one to close.
    bool DataFilePending() { return WriteDataFile() || DataFileOpen(); }
    // The dialog was hidden by Cancel or Close.
    virtual void Closed() {}
};

}  // namespace orv
