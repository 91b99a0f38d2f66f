// The single-window programs' print host: the figure's hand-over, the
// trajectory file and the sheet's texts by the program's row.
#include "shared/dialogs/SingleWindowPrint.h"

#include <filesystem>

#include "toolkit/Forms.h"
#include "toolkit/platform.h"

namespace orv {

// Flattens a program's row into the profile the dialog is built from. The caption's width limit
// and smallest size come out of the rule's own sizes, so they cannot drift from the rule itself.
PrintProfile LivePrintProfile(const LiveJobProfile& row) {
    PrintProfile p;
    p.WindowCaption = row.caption;
    p.DefaultHeading = row.defaultHeading;
    p.DefaultCaption = row.defaultCaption;
    p.HeadingFont = row.headingFont;
    p.HeadingSize = row.headingSize;
    p.Caption = row.captionRule;
    p.CaptionWidthLimit = row.captionRule.sizes.figureWidths;
    p.CaptionSmallestSize = row.captionRule.sizes.smallest;
    p.BeginCaption = row.beginCaption;
    p.CancelCaption = row.cancelCaption;
    p.EndButton = row.endButton;
    p.HelpContext = row.helpContext;
    p.DataFileOption = row.dataFile;
    p.ValuesOption = row.valuesLine;
    p.FileMenu = false;
    p.PrinterMissingText = PrinterMissingText(row);
    // Both flags must hold: a row that asks but has no data file gives false here.
    p.PrinterMissingAsks = row.printerAsks && row.dataFile;
    p.HelpText = LiveHelpText(row);
    // Slots without a name are skipped, so a row may leave some of its checks unfilled.
    for (const CheckRow& c : row.checks)
        if (c.name) p.ExtraChecks.push_back({c.name, c.caption, c.left, c.top, c.width, c.height});
    return p;
}

// The base receives the addresses of the module's own flags, so host and module read and write the
// same two. The fields, the sheet pointer and the main window are borrowed, not owned. The fields
// must outlive the host, because its destructor still touches them.
SingleWindowPrintHost::SingleWindowPrintHost(SingleWindowProgram program, LivePrintFields& fields,
                                             tk::Canvas** printerSheet, tk::Form* mainWindow)
    : LivePrintHost({.PrintingActive = &fields.PrintingActive,
                     .WriteDataFile = &fields.WriteDataFile}),
      row_(LiveJobProfileOf(program)), fields_(fields), sheet_(printerSheet), main_(mainWindow) {}

// Finishes a file that is still open. Within a destructor the call reaches this class's
// CloseDataFile, not a derived class's override.
SingleWindowPrintHost::~SingleWindowPrintHost() { CloseDataFile(); }

LegendTexts SingleWindowPrintHost::Legend(int lineThickness) const {
    return LegendTextsOf(row_.legend, lineThickness);
}

std::vector<std::string> SingleWindowPrintHost::HeaderItems() const {
    std::vector<std::string> items;
    for (const char* name : row_.header)
        if (name) items.emplace_back(name);
    return items;
}

void SingleWindowPrintHost::ShowFromPrintMenu(PrintSet& dlg) {
    // A data file still pending counts only where the row sets linkWhileWriting; an active figure
    // counts for every row. The link step runs before the dialog is shown or raised.
    const bool open = PrintingActive() || (row_.linkWhileWriting && DataFilePending());
    if (open) dlg.Picture_Link_GotFocus();
    if (row_.showOnlyWhenHidden && dlg.Loaded() && dlg.isVisible()) {
        // Shown already, perhaps behind the main window or minimised: it
        // comes forward as it is.
        dlg.BringForward();
        dlg.Picture_Go_GotFocus();
    } else {
        dlg.ShowDialog();
    }
}

// The module gets the figure's place, line thickness, frame flag and sheet first and the restart
// comes last, so that RestartFigure finds the new values rather than the previous job's.
void SingleWindowPrintHost::StartLiveFigure(PrintSet& dlg) {
    fields_.FigureLeftPx = dlg.FigureLeftPx;
    fields_.FigureTopPx = dlg.FigureTopPx;
    fields_.FigureWidthPx = dlg.FigureWidthPx;
    fields_.FigureHeightPx = dlg.FigureHeightPx;
    fields_.LineThickness = dlg.LineThickness;
    fields_.PrintFrame = dlg.PrintFrame != 0;
    if (sheet_) *sheet_ = &dlg.Printer();
    RestartFigure();
}

// Clears the module's pointer only when it points at this host's stream; a stream set by someone
// else stays.
void SingleWindowPrintHost::Unhook() {
    if (fields_.DataFile == &file_.Stream()) fields_.DataFile = nullptr;
}

// Asks until a file is open (true) or the user gives up (false). The earlier file is closed first,
// so giving up leaves the module without this host's stream.
bool SingleWindowPrintHost::OpenDataFile() {
    CloseDataFile();
    for (;;) {
        const std::string name = tk::InputBox("Type a name for the data file:",
                                              "Write Data to ASCII file", DefaultDataFileName());
        // No name (or the box's Cancel) gives the file up instead of asking
        // for ever.
        if (name.empty()) return false;
        // With an error code, exists does not throw: a name that cannot be examined counts as
        // absent and goes on to Open, whose error text is then shown.
        std::error_code ec;
        if (std::filesystem::exists(name, ec)) {
            const int answer = tk::MsgBox("File " + name + " already exists. Overwrite?",
                                          tk::vbExclamation + tk::vbYesNoCancel,
                                          "Write Data in ASCII file");
            if (answer == tk::vbCancel) return false;
            if (answer == tk::vbNo) continue;
            // Yes: the old file is replaced once the new one is complete.
        }
        const std::string err = file_.Open(name);
        if (!err.empty()) {
            tk::MsgBox(err, tk::vbExclamation, "Print Job");
            continue;
        }
        // The header goes out before the module receives the stream, so it precedes whatever the
        // module writes.
        file_.Stream() << HeaderLine(HeaderItems());
        fields_.DataFile = &file_.Stream();
        return true;
    }
}

// The module's pointer is dropped before the commit, so the module no longer holds a stream that
// is being finished.
void SingleWindowPrintHost::CloseDataFile() {
    Unhook();
    const std::string err = file_.Commit();
    if (!err.empty()) tk::MsgBox(err, tk::vbExclamation, "Print Job");
}

void SingleWindowPrintHost::PrintLegend(PrintSet& dlg) {
    if (row_.legend.afterFigure) return;  // End Picture prints it under the frame
    dlg.Printer().SetScaleMode(tk::PrinterScale::Pixels);
    PrintLegendLine(dlg.Printer(), dlg, row_.legend, Legend(dlg.LineThickness));
}

void SingleWindowPrintHost::PrintFigureFrame(PrintSet& dlg) {
    dlg.Printer().SetScaleMode(tk::PrinterScale::Pixels);
    PrintFrameBox(dlg.Printer(), dlg, row_.framePen, row_.dashedFrame);
}

// Rows with the legend after the figure take their own sequence here, while PrintLegend returns
// early for them; the legend is thus not printed twice. Other rows use the base's ending.
void SingleWindowPrintHost::PrintFigureEnd(PrintSet& dlg) {
    if (!row_.legend.afterFigure) {
        LivePrintHost::PrintFigureEnd(dlg);
        return;
    }
    // The frame, then the legend under the figure, the caption and the values.
    if (dlg.PrintFrame != 0) PrintFigureFrame(dlg);
    // Moves to the figure's lower edge: a top of 400 and a height of 1000 give 1400.
    dlg.SetTopPx(long(dlg.FigureTopPx) + dlg.FigureHeightPx);
    if (dlg.LegendChosen() && dlg.Job().LegendAvailable(dlg)) {
        dlg.Printer().SetScaleMode(tk::PrinterScale::Pixels);
        PrintLegendLine(dlg.Printer(), dlg, row_.legend, Legend(dlg.LineThickness));
    }
    PrintCaption(dlg);
    if (dlg.ValuesChosen()) PrintValuesLine(dlg);
}

void SingleWindowPrintHost::PrintValuesLine(PrintSet& dlg) {
    dlg.Printer().SetScaleMode(tk::PrinterScale::Pixels);
    PrintValuesText(dlg.Printer(), dlg, row_.values, ValuesText(), dlg.Check_Caption->Value() != 0);
}

// Without a main window the dialog stays where it is. Right of the main window means its left edge
// plus its width: 1000 and 8000 twips give 9000. A missing second window also leaves the position
// alone.
void SingleWindowPrintHost::PlaceDialog(PrintSet& dlg) {
    if (!main_) return;
    switch (row_.place) {
    case DialogPlace::Design: return;
    case DialogPlace::RightOfMainWindow:
        dlg.MoveTwips(main_->LeftTwips() + main_->WidthTwips(), dlg.TopTwips(), dlg.WidthTwips(),
                      dlg.HeightTwips());
        return;
    case DialogPlace::LeftOfSecondWindow:
        if (tk::Form* second = SecondWindow())
            dlg.MoveTwips(second->LeftTwips(), main_->TopTwips(), dlg.WidthTwips(),
                          dlg.HeightTwips());
        return;
    }
}

// Only a minimised main window is changed; a maximised one keeps its state.
void SingleWindowPrintHost::Closed() {
    if (row_.restoreMainOnCancel && main_ && main_->State() == tk::WindowState::Minimized)
        main_->SetState(tk::WindowState::Normal);
}

std::unique_ptr<PrintSet> MakeLivePrintDialog(std::unique_ptr<SingleWindowPrintHost> host,
                                              tk::Printer* printer) {
    // Taken before the next line gives the host away; the local pointer must not be used after
    // that.
    PrintProfile profile = host->Profile();
    auto dlg = std::make_unique<PrintSet>(std::move(host), std::move(profile), printer);
    return dlg;
}

void ShowLivePrintDialog(PrintSet& dlg) {
    // The cast is unchecked, so the dialog's host must be a SingleWindowPrintHost, as
    // MakeLivePrintDialog ensures.
    static_cast<SingleWindowPrintHost&>(dlg.Host()).ShowFromPrintMenu(dlg);
}

}  // namespace orv
