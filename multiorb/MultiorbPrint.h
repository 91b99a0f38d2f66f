// multiorb as the print dialog's host: its texts and options, the figure of
// multiorb/PrintedFigure on the dialog's sheet, Cancel and Close leading back
// to the views and the input window; the dialog made on first use.
#pragma once

#include <memory>
#include <string>

#include "multiorb/MULTIORB.h"
#include "multiorb/PrintedFigure.h"
#include "shared/dialogs/PrintHost.h"
#include "shared/dialogs/PrintSet.h"
#include "toolkit/Printer.h"

namespace multiorb {

class MultiorbApp;

// The dialog's texts and options for multiorb.
orv::PrintProfile MultiorbPrintProfile();

// Begin's answer when the system has changed since the last Print command.
inline constexpr const char* kNoPrintRequestText =
    "There is no figure to print for the present system.  Run the motion in the heliocentric, "
    "center-of-mass or geocentric view, and click on the menu item <Print> there: the figure "
    "shows the motion up to that moment.";

class MultiorbPrintHost : public orv::ModuleRerunHost<MULTIORB> {
public:
    explicit MultiorbPrintHost(MultiorbApp& app);


    // The view's Print command recorded the moment: the request is kept, so
    // every Begin draws the motion up to it, whatever the views did since.
    void NotePrintRequested() override;
    // A request for the system the module holds; the views pause, so no
    // tick steps the model under the figure.
    bool MayBeginFigure() override;

    void ScalePrintedFigure(orv::PrintSet& dlg) override;
    void RestartMotion() override;
    void PrintInitialFigure(orv::PrintSet& dlg) override;
    void ClearRunCounters() override;
    void PrintFigureTick(orv::PrintSet& dlg) override;
    void PrintFinalSymbols(orv::PrintSet& dlg) override;
    void PrintFigureFrame(orv::PrintSet& dlg) override;
    // The end of a figure and Cancel during one: the run back at its start
    // (planets merged on paper restored), the views redrawn.
    void ResetState() override;
    void Cancelled() override;
    // Close of the idle dialog: the merges of the screen run undone, the run
    // at its start, then the input window.
    void CheckViewChosen() override;
    void ShowSettingsPanel() override;
    // Heading and caption follow the planets and the frame, in the boxes
    // that still hold what the program put there: what the user typed stays.
    void Repainted(orv::PrintSet& dlg) override;

    bool HasRequest() const { return hasRequest_; }
    const PrintRequest& Request() const { return request_; }
    // The figure of the running or last Begin (nullptr before the first).
    const PrintedFigure* Figure() const { return figure_.get(); }

private:
    void RedrawViews();

    MultiorbApp& app_;
    PrintRequest request_;
    bool hasRequest_ = false;
    std::unique_ptr<PrintedFigure> figure_;
    std::string headingSet_, captionSet_;
};

// The dialog, made on first use and again after its close control unloaded
// it; installs the views' hand-over to it.
class MultiorbPrint {
public:
    // printer: nullptr uses the program's printer.
    explicit MultiorbPrint(MultiorbApp& app, tk::Printer* printer = nullptr);
    ~MultiorbPrint();
    MultiorbPrint(const MultiorbPrint&) = delete;
    MultiorbPrint& operator=(const MultiorbPrint&) = delete;

    orv::PrintSet& Dialog();
    MultiorbPrintHost& Host() { return static_cast<MultiorbPrintHost&>(Dialog().Host()); }

private:
    MultiorbApp& app_;
    tk::Printer* printer_;
    std::unique_ptr<orv::PrintSet> dialog_;
};

}  // namespace multiorb
