// The job policies of the print dialog, and the defaults of its host: the
// figure re-run on paper inside Begin, or drawn live by the host between
// Begin and End Picture.
#include "shared/dialogs/PrintJob.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <vector>

#include "shared/dialogs/PrintSet.h"
#include "toolkit/platform.h"

namespace orv {

namespace {

constexpr tk::Color kBlue = PrintSet::kStateBlue;
constexpr tk::Color kGrey = PrintSet::kStateGrey;
constexpr tk::Color kWhite = PrintSet::kStateWhite;

// The program's other windows are disabled while a figure or a data file is
// made, and their close controls do nothing, so that no command changes the
// motion under the loop.
class OtherWindowsDisabled : public QObject {
public:
    // Records just the windows it disables itself, so the destructor does not enable one that was
    // already disabled before the job.
    explicit OtherWindowsDisabled(QWidget* keep) {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            // The kept window is the print dialog, which must still take clicks on End Picture and
            // Cancel while the loop runs.
            if (w == keep || !w->isWindow() || !w->isVisible() || !w->isEnabled()) continue;
            const Qt::WindowType t = w->windowType();
            if (t == Qt::Popup || t == Qt::ToolTip || t == Qt::Desktop) continue;
            w->setEnabled(false);
            // Held by QPointer because a window may be destroyed during the job; its entry then
            // turns null and is skipped.
            windows_.emplace_back(w);
        }
        qApp->installEventFilter(this);
    }
    ~OtherWindowsDisabled() override {
        qApp->removeEventFilter(this);
        for (const QPointer<QWidget>& w : windows_)
            if (w) w->setEnabled(true);
    }
    // Returning true stops the event here, and ignore() tells Qt that the window refuses to close.
    // Other events, and Close events of windows not in the list, such as the dialog, pass on.
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() != QEvent::Close) return false;
        for (const QPointer<QWidget>& w : windows_) {
            if (w.data() == o) {
                e->ignore();
                return true;
            }
        }
        return false;
    }

private:
    std::vector<QPointer<QWidget>> windows_;
};

// Clears the flag on every way out of a scope, early returns and exceptions included. It writes
// false, not the earlier value, and the flag must outlive it.
struct FlagReset {
    bool& flag;
    ~FlagReset() { flag = false; }
};

}  // namespace

// ---- the host's defaults ------------------------------------------------------------

PrintHost::PrintHost(const PrintFlags& flags) : flags_(flags) {
    // Takes the pointer by reference, so the entry in flags_ itself is redirected. After the six
    // calls none is null, and the accessors can dereference without a check. A bound pointer leads
    // into this object's own spare_, so a copied host would share the first one's variables;
    // copying is deleted.
    auto bind = [](auto*& p, auto& spare) {
        if (!p) p = &spare;
    };
    bind(flags_.PrintingActive, spare_.printingActive);
    bind(flags_.PagePending, spare_.pagePending);
    bind(flags_.WriteDataFile, spare_.writeDataFile);
    bind(flags_.PrintValues, spare_.printValues);
    bind(flags_.ShowSettingsOnClose, spare_.showSettingsOnClose);
    bind(flags_.DataFilePath, spare_.dataFilePath);
}

PrintHost::~PrintHost() = default;

bool PrintHost::DecimalComma() const { return tk::DecimalSign() == ','; }

void PrintHost::PrintHeading(PrintSet& dlg) { dlg.PrintHeading(); }
void PrintHost::PrintCaption(PrintSet& dlg) { dlg.PrintCaption(); }
void PrintHost::PrintFigureFrame(PrintSet& dlg) { dlg.PrintFigureFrame(); }

// The parts are called through the virtual methods, so a host can replace one and keep the order.
// The values line comes last because it is placed below the caption.
void PrintHost::PrintFigureEnd(PrintSet& dlg) {
    if (dlg.PrintFrame != 0) PrintFigureFrame(dlg);
    PrintCaption(dlg);
    if (dlg.ValuesChosen()) PrintValuesLine(dlg);
}

std::unique_ptr<PrintJob> RerunPrintHost::MakeJob() { return std::make_unique<RerunJob>(*this); }
std::unique_ptr<PrintJob> LivePrintHost::MakeJob() { return std::make_unique<LiveJob>(*this); }

// ---- the figure re-run on paper --------------------------------------------------------

void RerunJob::Begin(PrintSet& dlg) {
    // Run is a separate method so that its guards are gone, and the other windows enabled, before
    // Cancelled is called.
    Run(dlg);
    // A cancelled job hid the dialog: once the other windows are enabled
    // again, the host leads on, so a window is always left.
    if (cancelled_) host_.Cancelled();
}

// Draws the whole figure before it returns. The dialog's buttons work meanwhile because the ticks
// let events run, so EndPicture and Cancel are called from inside this method's loop and speak to
// it through flags.
void RerunJob::Run(PrintSet& dlg) {
    busy_ = true;
    FlagReset endBusy{busy_};
    cancelled_ = false;
    tk::BusyPointer pointer;
    OtherWindowsDisabled others(&dlg);
    RerunPrintHost& h = host_;

    dlg.Printer().SetScaleMode(tk::PrinterScale::Pixels);
    dlg.Command_Print->setEnabled(false);
    dlg.Command_End->setEnabled(true);
    dlg.Label_Ready->hide();

    // Leaves before PrintingActive and PagePending are set: a data file puts nothing on the sheet.
    if (h.WriteDataFile()) {
        WriteData(dlg);
        return;
    }

    dlg.Command_Cancel->SetCaption("&Cancel");
    const bool ejectWasOn = dlg.Command_Eject->isEnabled();
    dlg.Command_Eject->setEnabled(false);  // no ejection of a half-drawn figure
    h.PrintingActive() = true;
    h.PagePending() = true;
    // The tick is cleared after printing, so the next figure on the same sheet does not repeat the
    // heading.
    if (dlg.Check_Header->Value()) {
        h.PrintHeading(dlg);
        dlg.Check_Header->SetValue(0);
    }
    dlg.FirstFigureOnSheet = false;
    dlg.LayoutPage();
    if (dlg.LegendChosen()) h.PrintLegend(dlg);
    h.ScalePrintedFigure(dlg);
    h.RestartMotion();
    h.PrintInitialFigure(dlg);

    dlg.ProgressX = 0;
    dlg.ProgressPercent = 0;
    h.ClearRunCounters();
    dlg.Picture_Go->SetBackColor(kWhite);
    dlg.Picture_Go->ForeColor = kBlue;
    dlg.Label_Ready->hide();

    while (h.PrintingActive()) h.PrintFigureTick(dlg);

    // The loop ends when a tick completes the figure, or when EndPicture or Cancel clears
    // PrintingActive. Only Cancel sets cancelled_; a figure stopped early by EndPicture still gets
    // its symbols, frame and caption below.
    if (cancelled_) {
        dlg.Command_Eject->setEnabled(ejectWasOn && h.PagePending());
        return;
    }
    dlg.Command_End->setEnabled(false);
    dlg.Command_Cancel->SetCaption("&Close");
    h.PrintFinalSymbols(dlg);
    h.PrintFigureEnd(dlg);

    dlg.ShowState(kBlue, "Ready");
    dlg.Command_Eject->setEnabled(true);
    h.ClearViewChoice();
    h.ShowSettingsOnClose() = true;
    dlg.LayoutPage();
    // Comes after the final symbols and the closing texts, which belong to the moment the motion
    // has reached.
    h.ResetState();
}

void RerunJob::WriteData(PrintSet& dlg) {
    RerunPrintHost& h = host_;
    bool written = false;
    {
        // PrintingActive stays false during the writing, so this flag is what makes Running() true
        // and lets Cancel know there is a file to remove.
        writing_ = true;
        FlagReset endWriting{writing_};
        written = h.WriteTrajectoryFile();
    }
    // A file cancelled on the way does not count as written, whatever the host returned.
    written = written && !cancelled_;
    h.WriteDataFile() = false;
    dlg.Check_Write->SetValue(0);
    if (written)
        dlg.ShowState(kBlue, "Ready");
    else
        dlg.ShowState(kGrey, nullptr);
    dlg.Command_End->setEnabled(false);
    dlg.Command_Print->setEnabled(true);
    dlg.LayoutPage();
}

// Only asks and clears flags. The closing of the figure is left to Run, which goes on once the
// current tick has returned.
void RerunJob::EndPicture(PrintSet&) {
    RerunPrintHost& h = host_;
    const std::string q = "You have printed the trajectory for the period of " +
                          std::to_string(h.YearCount()) + " years " +
                          std::to_string(h.MonthCount()) +
                          " months, while the ordered duration is " +
                          std::to_string(h.TargetYear()) + " years " +
                          std::to_string(h.TargetMonth()) +
                          " months.  Do you really intend to stop now?";
    if (tk::MsgBox(q, tk::vbYesNo + tk::vbQuestion, "Print job") != tk::vbYes) return;
    h.PrintingActive() = false;
    if (h.WriteDataFile()) h.WriteDataFile() = false;
}

bool RerunJob::Running() const { return host_.PrintingActive() || writing_; }

void RerunJob::CancelOrClose(PrintSet& dlg) {
    if (!Running()) {
        CloseIdle(dlg);
        return;
    }
    if (dlg.ConfirmCancel()) Cancel(dlg);
}

// The result tells whether the window may go: true when idle or cancelled, false when the user
// keeps the job.
bool RerunJob::QueryUnload(PrintSet& dlg) {
    if (!Running()) {
        CloseIdle(dlg);
        return true;
    }
    // Answering No keeps the window: the job goes on in it.
    if (!dlg.ConfirmCancel()) return false;
    Cancel(dlg);
    return true;
}

// Run is still active below this call, so the flags are set here and Run leaves by itself when it
// sees them.
void RerunJob::Cancel(PrintSet& dlg) {
    RerunPrintHost& h = host_;
    h.PrintingActive() = false;
    h.PagePending() = false;
    dlg.DiscardSheet();
    if (writing_) {
        h.WriteDataFile() = false;
        // The channel is closed before the file is removed, because an open file cannot be deleted
        // on every system.
        h.CloseDataFile();
        dlg.RemoveDataFile();
    }
    cancelled_ = true;
    dlg.hide();
    h.ResetState();
}

void RerunJob::CloseIdle(PrintSet& dlg) {
    host_.CheckViewChosen();
    dlg.hide();
    if (dlg.Profile().DiscardOnIdleClose) dlg.DiscardSheet();
    host_.ShowSettingsPanel();
}

// Writes the data file without going through Run, so it sets up the same flags and disabled
// windows itself. With writing_ set, Cancel works here as it does during Begin.
void RerunJob::WithoutPrinter(PrintSet& dlg) {
    host_.WriteDataFile() = true;
    busy_ = true;
    writing_ = true;
    FlagReset endBusy{busy_};
    FlagReset endWriting{writing_};
    OtherWindowsDisabled others(&dlg);
    host_.WriteTrajectoryFile();
}

// ---- the figure drawn live ---------------------------------------------------------------

void LiveJob::Begin(PrintSet& dlg) {
    // Unlike the re-run job this one has no loop: it prepares the sheet, hands over to the host
    // and returns, and the figure ends in a later call of EndPicture.
    LivePrintHost& h = host_;
    tk::BusyPointer pointer;
    dlg.Printer().SetScaleMode(tk::PrinterScale::Pixels);
    dlg.Command_Print->setEnabled(false);
    dlg.Command_End->setEnabled(true);
    dlg.ShowState(kBlue, nullptr);

    if (h.WriteDataFile()) {
        // The host writes a line per step until End Picture, Eject, Cancel
        // or the Print menu closes the file.
        if (h.OpenDataFile()) {
            // There may be no figure to eject; while a data file is open this button closes it,
            // through EjectHandled.
            dlg.Command_Eject->setEnabled(true);
            return;
        }
        h.WriteDataFile() = false;
        dlg.Check_Write->SetValue(0);
        dlg.Command_Print->setEnabled(true);
        dlg.Command_End->setEnabled(false);
        dlg.ShowState(kGrey, nullptr);
        return;
    }

    dlg.HeadingText = dlg.Text_Header->Text();
    dlg.CaptionText = dlg.Text_Caption->Text();
    if (dlg.Check_Header->Value()) {
        h.PrintHeading(dlg);
        dlg.Check_Header->SetValue(0);
    }
    dlg.FirstFigureOnSheet = false;
    dlg.LayoutPage();
    if (dlg.LegendChosen() && LegendAvailable(dlg)) h.PrintLegend(dlg);
    // Set only now because the host draws its steps while this flag is set, and heading and legend
    // must have taken their room first.
    h.PrintingActive() = true;
    h.PagePending() = true;
    dlg.ShowState(kBlue, "Proceed ...");
    dlg.Command_Eject->setEnabled(true);
    h.StartLiveFigure(dlg);
}

// Returns true only if there was a file to close. EjectHandled passes this on, so an Eject during
// writing ends the file and counts as handled.
bool LiveJob::CloseDataFile(PrintSet& dlg) {
    if (!host_.DataFilePending()) return false;
    host_.CloseDataFile();
    host_.WriteDataFile() = false;
    dlg.Check_Write->SetValue(0);
    // The file is complete: the dialog is ready for the next Begin.
    dlg.Command_End->setEnabled(false);
    dlg.Command_Print->setEnabled(true);
    // Begin switched the button on for the file; it stays on only if an earlier figure still waits
    // on the sheet.
    dlg.Command_Eject->setEnabled(host_.PagePending());
    dlg.ShowState(kGrey, nullptr);
    return true;
}

// Ends whichever is under way. With a data file alone PrintingActive is false, and no frame or
// caption is printed.
void LiveJob::EndPicture(PrintSet& dlg) {
    LivePrintHost& h = host_;
    CloseDataFile(dlg);
    if (h.PrintingActive()) {
        h.PrintFigureEnd(dlg);
        dlg.ShowState(kBlue, "Ready");
        dlg.Command_End->setEnabled(false);
        dlg.Command_Print->setEnabled(true);
        dlg.LayoutPage();
    }
    h.PrintingActive() = false;
}

bool LiveJob::EjectHandled(PrintSet& dlg) { return CloseDataFile(dlg); }

// Ends a figure still being drawn, so the host's further steps do not land on the next sheet.
void LiveJob::Ejected(PrintSet&) { host_.PrintingActive() = false; }

// Drawing stops before the sheet is discarded, and the host is told last, when the dialog is
// already hidden.
void LiveJob::CancelOrClose(PrintSet& dlg) {
    host_.PrintingActive() = false;
    CloseDataFile(dlg);
    dlg.DiscardSheet();
    dlg.hide();
    host_.Closed();
}

bool LiveJob::QueryUnload(PrintSet& dlg) {
    CancelOrClose(dlg);
    return false;  // the dialog stays loaded
}

// With a thickness of 1 the default pens both come out as 1 and the two samples would look alike;
// from 2 on they differ.
bool LiveJob::LegendAvailable(const PrintSet& dlg) const { return dlg.LineThickness > 1; }

}  // namespace orv
