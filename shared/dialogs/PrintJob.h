// The print dialog's job policies: how Begin, End Picture, Eject, Cancel and
// Close make a figure with the host. The dialog owns the page setup, the
// heading, caption and frame and the sheet; a policy runs the job on them.
#pragma once

#include "shared/dialogs/PrintHost.h"

namespace orv {

class PrintJob {
public:
    virtual ~PrintJob() = default;

    // Begin, once the host allowed the figure (or the data file is asked for).
    virtual void Begin(PrintSet& dlg) = 0;
    // End Picture (Command_End, and the focus moved to Picture_Link).
    virtual void EndPicture(PrintSet& dlg) = 0;
    // Command_Cancel, Mnu_Close and, where CancelOnMinimise, minimising.
    virtual void CancelOrClose(PrintSet& dlg) = 0;
    // The window's close control: false keeps the window loaded.
    virtual bool QueryUnload(PrintSet& dlg) = 0;
    // Eject's first say: true when it handled the click itself.
    virtual bool EjectHandled(PrintSet&) { return false; }
    // After the sheet went to the printer.
    virtual void Ejected(PrintSet&) {}
    // An open data file closed with every line written, the dialog ready
    // for the next Begin; false when no data file was chosen.
    virtual bool CloseDataFile(PrintSet&) { return false; }
    // The load found no printer and the user took the data file instead
    // (a job that loads without a printer is not asked).
    virtual void WithoutPrinter(PrintSet&) {}

    // Begin has not returned: the figure or the file is made inside it.
    virtual bool Busy() const { return false; }
    // The legend may be chosen (Check_Legend enabled).
    virtual bool LegendAvailable(const PrintSet&) const { return true; }
    virtual bool CancelOnMinimise() const { return true; }
    // Without a printer the dialog still opens, offering the data file.
    virtual bool LoadsWithoutPrinter() const { return false; }
};

// The figure re-run on paper: Begin draws it whole, letting events run at
// every tenth; End Picture asks and stops it after the tick; Cancel asks
// while it runs; the data file is written whole inside Begin.
class RerunJob final : public PrintJob {
public:
    explicit RerunJob(RerunPrintHost& host) : host_(host) {}
    void Begin(PrintSet& dlg) override;
    void EndPicture(PrintSet& dlg) override;
    void CancelOrClose(PrintSet& dlg) override;
    bool QueryUnload(PrintSet& dlg) override;
    void WithoutPrinter(PrintSet& dlg) override;
    bool Busy() const override { return busy_; }

private:
    void Run(PrintSet& dlg);
    void WriteData(PrintSet& dlg);
    bool Running() const;
    void Cancel(PrintSet& dlg);
    void CloseIdle(PrintSet& dlg);

    RerunPrintHost& host_;
    bool busy_ = false;
    bool writing_ = false;
    bool cancelled_ = false;
};

// The figure drawn live: Begin prepares the sheet and shows "Proceed ...";
// the host draws while it runs; End Picture closes the figure. A data file
// is opened by Begin (Eject enabled), written by the host and closed, with
// every line written, by End Picture, Eject, Cancel, Close and the Print
// menu. Cancel and Close never ask and always discard the sheet.
class LiveJob final : public PrintJob {
public:
    explicit LiveJob(LivePrintHost& host) : host_(host) {}
    void Begin(PrintSet& dlg) override;
    void EndPicture(PrintSet& dlg) override;
    void CancelOrClose(PrintSet& dlg) override;
    bool QueryUnload(PrintSet& dlg) override;
    bool EjectHandled(PrintSet& dlg) override;
    void Ejected(PrintSet& dlg) override;
    bool CloseDataFile(PrintSet& dlg) override;
    bool LegendAvailable(const PrintSet& dlg) const override;
    bool CancelOnMinimise() const override { return false; }
    bool LoadsWithoutPrinter() const override { return true; }

private:
    LivePrintHost& host_;
};

}  // namespace orv
