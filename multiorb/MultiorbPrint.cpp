// multiorb's print dialog: its profile, its side of the dialog's contract and
// the dialog's owner.
#include "multiorb/MultiorbPrint.h"

#include "multiorb/MultiorbApp.h"
#include "multiorb/ViewWindow.h"
#include "toolkit/platform.h"

namespace multiorb {

// Prints the motion of the current system through the shared print dialog: a profile supplies
// texts and options, a host answers the dialog's calls, and an owner creates the dialog on demand.
// A view's Print command records a request, Begin compares it with the model's present system, and
// ScalePrintedFigure then builds the PrintedFigure that the later drawing calls are passed to.
// Those calls must follow ScalePrintedFigure, since without a figure they do nothing or fall back.
// The figure works on the same model as the views, so the run is reset and visible views are
// redrawn afterwards.
orv::PrintProfile MultiorbPrintProfile() {
    orv::PrintProfile p;
    p.WindowCaption = " Print Job (Multiorb)";
    p.DefaultHeading = "Many-Body Problem - Multiorb";
    p.DefaultCaption = "";
    p.DefaultMargin = 2;
    p.FrameAtLoad = false;
    p.DataFileOption = false;
    p.LegendOption = false;
    p.ValuesOption = false;
    p.CaptionWidthLimit = 1.2;
    p.CaptionSmallestSize = 9;
    p.ToolTips = {
        {"Check_Header", " Heading printed at the top of page "},
        {"Check_Frame", " Frame around the figure "},
        {"Command_Print", " Start drawing the trajectories "},
        {"Command_End", " End drawing the trajectories "},
        {"Command_Eject", " Send the pictures to the printer "},
        {"Command_Cancel", " Close the panel "},
        {"Label_Thickness", " Thickness of the lines (in points)  "},
        {"Text_Margin", " Top margin "},
        {"Text_MarginB", " Bottom margin "},
    };
    p.HelpText =
        "To print out the trajectories, enter the width and height of the figure and the "
        "margins (in the units you are accustomed to).  Choose also the thickness of lines (in "
        "pixels).  If you like, you can add a heading for the page and and/or a caption for the "
        "figure.  To do so, type the texts into the corresponding boxes.  Then click 'Begin' "
        "button.  After the program has finished printing (caption 'Ready' appeared in the "
        "box), the image is stored in the computer's memory.  Now you can send it to the "
        "printer by clicking the 'Eject' button.\n\n"
        "You can print several figures on the same sheet of paper.  When all the images are "
        "stored, send them to printer by clicking the 'Eject' button. ";
    return p;
}

// The base class receives the addresses of two flags inside the application's model, so the
// application must outlive the host. headingSet_ and captionSet_ start with the profile's default
// texts, which lets the first Repainted recognise boxes the user has not changed.
MultiorbPrintHost::MultiorbPrintHost(MultiorbApp& app)
    : ModuleRerunHost({.PrintingActive = &app.M.PrintingActive,
                           .PagePending = &app.M.PagePending},
                      app.M),
      app_(app), headingSet_(MultiorbPrintProfile().DefaultHeading),
      captionSet_(MultiorbPrintProfile().DefaultCaption) {}

// A later Print command replaces the earlier request. Once set, hasRequest_ stays true, and an
// outdated request is recognised by its system instead.
void MultiorbPrintHost::NotePrintRequested() {
    request_ = RecordPrintRequest(M);
    hasRequest_ = true;
}

bool MultiorbPrintHost::MayBeginFigure() {
    // A request made before the system was edited no longer equals the present one and is refused.
    // The views are paused after this test, so a refused Begin does not stop a run on the screen.
    if (!hasRequest_ || !(RunSystemOf(M) == request_.System)) {
        tk::MsgBox(kNoPrintRequestText, tk::vbOKOnly + tk::vbInformation, "Print job");
        return false;
    }
    for (FrameWindow w : AllFrameWindows)
        if (app_.ViewExists(w)) app_.View(w).PauseIfRunning();
    return true;
}

void MultiorbPrintHost::ScalePrintedFigure(orv::PrintSet& dlg) {
    // Begin replaces the figure of the previous one. The progress callback keeps a reference to
    // the dialog, so the figure must not outlive it; the dialog owns this host and, through it,
    // the figure.
    figure_ = std::make_unique<PrintedFigure>(M, dlg.Printer(), request_);
    figure_->OnProgress = [&dlg](Single total, Integer percent) {
        // The last argument becomes true above 50 percent: at 50 it is still false, at 51 it is
        // true.
        dlg.ShowProgress(total, percent, percent > 50);
    };
    figure_->OnBeep = [] { tk::Beep(); };
    // Comes before the fit, so that the scale is worked out with the merged bodies back in the
    // system.
    figure_->RestoreMergedBodies();
    figure_->FitPrintScale(orv::PageOf(dlg), dlg.ProgressBoxWidth);
}

void MultiorbPrintHost::RestartMotion() {
    if (figure_) figure_->RestartRun();
}

void MultiorbPrintHost::PrintInitialFigure(orv::PrintSet&) {
    if (!figure_) return;
    // The conversion has to precede the snapshot, which is drawn on the printer's sheet.
    figure_->ToPrinterCoordinates();
    figure_->PrintSystemSnapshot();
}

void MultiorbPrintHost::ClearRunCounters() {
    // A collision on the screen must not count as one in the printed run, so both flags are
    // cleared along with the progress.
    M.PlanetCollision = M.StarCollision = false;
    if (figure_) figure_->ProgressTotal = 0;
}

void MultiorbPrintHost::PrintFigureTick(orv::PrintSet&) {
    if (!figure_) {
        // With no figure there is nothing to step, and clearing the flag ends the printing instead
        // of leaving it active with empty ticks.
        M.PrintingActive = false;
        return;
    }
    figure_->PrintTrajectoryStep();
}

void MultiorbPrintHost::PrintFinalSymbols(orv::PrintSet&) {
    if (figure_) figure_->PrintFinalSnapshot();
}

void MultiorbPrintHost::PrintFigureFrame(orv::PrintSet& dlg) {
    if (figure_)
        figure_->PrintFigureFrame();
    else
        dlg.PrintFigureFrame();
}

void MultiorbPrintHost::ResetState() {
    if (figure_) {
        figure_->ResetRun();
    } else {
        // A count below the initial one shows that bodies are missing: 4 planets left of 5, for
        // example. They are brought back before ComputeInitialState, so that it works on the full
        // system. The views are redrawn last, when the model is at its start again.
        if (M.PlanetCount < M.InitialPlanetCount) M.RestoreRunBodies();
        M.ComputeInitialState();
    }
    RedrawViews();
}

// The views stay as they were behind the dialog; without one shown, the
// view of the frame comes back.
void MultiorbPrintHost::Cancelled() {
    for (FrameWindow w : AllFrameWindows)
        if (app_.ViewExists(w) && app_.View(w).isVisible()) return;
    M.ShowFrameWindow();
}

void MultiorbPrintHost::CheckViewChosen() {
    if (M.PlanetCount < M.InitialPlanetCount) M.RestoreCollidedBodies();
    M.ComputeInitialState();
    RedrawViews();
}

void MultiorbPrintHost::ShowSettingsPanel() {
    // The callback is empty when no MultiorbDialogs is installed, and a view is then shown in
    // place of the input window.
    if (app_.ShowInputWindow)
        app_.ShowInputWindow();
    else
        M.ShowFrameWindow();
}

// A view shown shows the run from its start again (its entry: fit, redraw).
void MultiorbPrintHost::RedrawViews() {
    for (FrameWindow w : AllFrameWindows)
        if (app_.ViewExists(w) && app_.View(w).isVisible()) app_.View(w).Form_Activate();
}

void MultiorbPrintHost::Repainted(orv::PrintSet& dlg) {
    const std::string heading = PrintHeadingText(M.PlanetCount);
    // The box is compared with the text last put there by the program. If they are equal, the new
    // heading replaces it and is remembered; if the user typed something else, it stays, also on
    // later repaints.
    if (dlg.Text_Header->Text() == headingSet_) {
        dlg.Text_Header->SetText(heading);
        headingSet_ = heading;
    }
    const std::string caption = PrintCaptionText(M.FrameCode);
    // An empty caption text for the frame leaves the box and captionSet_ as they are.
    if (!caption.empty() && dlg.Text_Caption->Text() == captionSet_) {
        dlg.Text_Caption->SetText(caption);
        captionSet_ = caption;
    }
    // Copied in either case, so the dialog's texts match the boxes whether the user or the program
    // filled them.
    dlg.HeadingText = dlg.Text_Header->Text();
    dlg.CaptionText = dlg.Text_Caption->Text();
}

// ---- the dialog's owner ---------------------------------------------------------------

MultiorbPrint::MultiorbPrint(MultiorbApp& app, tk::Printer* printer)
    : app_(app), printer_(printer) {
    app_.ShowPrintDialog = [this] { Dialog().ShowForPrint(); };
}

// The callback captured this object and must not remain after it.
MultiorbPrint::~MultiorbPrint() { app_.ShowPrintDialog = nullptr; }

orv::PrintSet& MultiorbPrint::Dialog() {
    // An unloaded dialog is replaced at the next call, but not while it is still busy. The new
    // dialog gets a new host, so the recorded request and the figure are lost with the old one,
    // and references obtained earlier from Dialog or Host become invalid.
    if (dialog_ && dialog_->Unloaded() && !dialog_->Busy()) dialog_.reset();
    if (!dialog_)
        dialog_ = std::make_unique<orv::PrintSet>(std::make_unique<MultiorbPrintHost>(app_),
                                                  MultiorbPrintProfile(), printer_);
    return *dialog_;
}

}  // namespace multiorb
