// The print job: Begin, End Picture, Eject, Cancel and Close, the data-file
// branch, a missing printer, and the printed sheet itself.
#include <gtest/gtest.h>

#include <QFile>
#include <algorithm>
#include <fstream>

#include "tests/dialogs/print_support.h"
#include "toolkit/Forms.h"

namespace {

using printtest::PrintFixture;

using PrintJob = PrintFixture;

// Looks the name up in the host's call log and ignores position and repeats. Tests that care about
// order compare the whole calls vector instead, and tests that run several figures clear the log
// first so that an earlier figure cannot satisfy the check.
bool Called(const printtest::FakeHost* h, const std::string& name) {
    return std::find(h->calls.begin(), h->calls.end(), name) != h->calls.end();
}

// QPushButton::text() keeps the ampersand that marks the shortcut key, so the expected strings are
// "&Cancel" and "&Close".
std::string Caption(const QPushButton* b) { return b->text().toStdString(); }

// Follows one sheet through its three states: drawing (seen from inside a tick), ready with an
// unejected page, and ejected. The PDF is then measured to show that the sizes in the dialog reach
// the paper.
TEST_F(PrintJob, BeginDrawsAFigureAndTheSheetPrintsAtItsSize) {
    orv::PrintSet& d = Shown();
    bool checked = false;
    // The callback runs inside Command_Print_Click, which is the one place where the busy state
    // can be seen. The checked flag proves that tick 5 was reached; without it, a figure that
    // ended earlier would skip all these expectations and still pass.
    host->onTick = [&](long t) {
        if (t != 5) return;
        checked = true;
        EXPECT_TRUE(d.Busy());
        EXPECT_TRUE(host->printingActive);
        EXPECT_TRUE(host->pagePending);
        EXPECT_FALSE(d.Command_Print->isEnabled());
        EXPECT_TRUE(d.Command_End->isEnabled());
        EXPECT_FALSE(d.Command_Eject->isEnabled());
        EXPECT_EQ(Caption(d.Command_Cancel), "&Cancel");
    };
    d.Command_Print_Click();
    EXPECT_TRUE(checked);

    // The exact sequence matters: scaling and the restart of the motion come before the initial
    // figure, the final symbols after the last tick, and ResetState at the end. PrintFigureTick
    // stands here once although many ticks run, so the number of ticks is compared separately
    // below.
    const std::vector<std::string> order{"ScalePrintedFigure", "RestartMotion",
                                         "PrintInitialFigure", "ClearRunCounters",
                                         "PrintFigureTick",    "PrintFinalSymbols",
                                         "ClearViewChoice",    "ResetState"};
    EXPECT_EQ(host->calls, order);
    EXPECT_EQ(host->ticks, host->targetTick);

    // Ready: a figure is on the sheet, waiting for Eject.
    EXPECT_FALSE(d.Busy());
    EXPECT_TRUE(d.Label_Ready->isVisible());
    EXPECT_EQ(d.Label_Ready->Caption(), "Ready");
    EXPECT_EQ(d.Picture_Go->Point(2, 2), 0xFF0000u);
    EXPECT_TRUE(d.Command_Eject->isEnabled());
    EXPECT_FALSE(d.Command_End->isEnabled());
    EXPECT_EQ(Caption(d.Command_Cancel), "&Close");
    EXPECT_TRUE(host->pagePending);
    EXPECT_TRUE(host->showSettingsOnClose);
    EXPECT_FALSE(host->printingActive);
    EXPECT_EQ(d.Check_Header->Value(), 0) << "later figures carry no heading";
    EXPECT_FALSE(d.FirstFigureOnSheet);
    EXPECT_FALSE(d.Text_Margin->isEnabled());
    // The finished figure exists just as a pending page. The PDF appears on disk with Eject, which
    // also brings PageCount back to 0 and unlocks the margin field for a new sheet.
    EXPECT_EQ(printer.PageCount(), 1);
    EXPECT_FALSE(QFile::exists(QString::fromStdString(Pdf())));

    d.Command_Eject_Click();
    EXPECT_TRUE(d.FirstFigureOnSheet);
    EXPECT_FALSE(host->pagePending);
    EXPECT_TRUE(d.Text_Margin->isEnabled());
    EXPECT_TRUE(d.Command_Print->isEnabled());
    EXPECT_FALSE(d.Label_Ready->isVisible());
    EXPECT_EQ(printer.PageCount(), 0);

    // One page, with the heading, the caption and a 12.0 x 10.0 cm frame.
    ASSERT_EQ(printtest::PdfPages(Pdf()), 1) << "poppler-utils are needed";
    const std::string text = printtest::PdfText(Pdf());
    EXPECT_NE(text.find("Twinsun"), std::string::npos) << text;
    EXPECT_NE(text.find("Trajectory of a planet orbiting a double star"), std::string::npos) << text;
    const QImage page = printtest::Render72(Pdf(), dir.path().toStdString());
    ASSERT_EQ(page.width(), 595);
    // At 72 dpi the frame should be about 340 pixels wide (12.0 / 2.54 * 72) and 283 high (10.0 /
    // 2.54 * 72). The limits 300 and 250 lie a little below those lengths, so the frame's edges
    // qualify while text and short strokes do not.
    const std::vector<int> rows = printtest::LongDarkLines(page, 300, true);
    const std::vector<int> cols = printtest::LongDarkLines(page, 250, false);
    ASSERT_FALSE(rows.empty());
    ASSERT_FALSE(cols.empty());
    // Takes the outermost lines, so a long line inside the frame would not change the result. One
    // pixel is about 0.035 cm, which makes the tolerance of 0.08 cm a little over two pixels.
    const double widthCm = (cols.back() - cols.front()) / 72.0 * 2.54;
    const double heightCm = (rows.back() - rows.front()) / 72.0 * 2.54;
    EXPECT_NEAR(widthCm, 12.0, 0.08);
    EXPECT_NEAR(heightCm, 10.0, 0.08);
    EXPECT_NEAR((cols.back() + cols.front()) / 2.0, 595.0 / 2, 1.5) << "centred on the page";
}

// A heading typed over two lines is printed as two lines above the figure.
TEST_F(PrintJob, AHeadingOfTwoLinesPrintsBoth) {
    orv::PrintSet& d = Shown();
    d.Text_Header->SetText("Twinsun\nThe second line");
    d.Command_Print_Click();
    d.Command_Eject_Click();
    const std::string text = printtest::PdfText(Pdf());
    const size_t first = text.find("Twinsun"), second = text.find("The second line");
    ASSERT_NE(first, std::string::npos) << text;
    ASSERT_NE(second, std::string::npos) << text;
    // Finding both strings is not enough, since they could stand on one line; the extracted text
    // between their starts must also contain a line break.
    EXPECT_NE(text.substr(first, second - first).find('\n'), std::string::npos) << text;
}

TEST_F(PrintJob, SeveralFiguresShareOneSheet) {
    struct Case {
        bool secondHeading;
        int secondTop;  // FigureTopPx of the second figure
    };
    // Height 5 cm (1420 px). First figure: heading to 1070, caption at 2790,
    // sheet top 5580 + 1000 twips. The second starts there, or 400 twips and a
    // heading's 1000 twips lower when it has a heading.
    for (const Case c : {Case{false, 3290}, Case{true, 3990}}) {
        SCOPED_TRACE(c.secondHeading);
        // Destroys the dialog of the previous case, so that each case starts with a fresh one
        // whose heading box and sheet position are not left over.
        dlg.reset();
        orv::PrintSet& d = Shown();
        d.Text_Height->SetText("5.0");
        d.LayoutPage();
        std::vector<int> tops;
        // The top is recorded at the first tick because finishing a figure already moves
        // FigureTopPx on to the place of the next one.
        host->onTick = [&](long t) {
            if (t == 1) tops.push_back(d.FigureTopPx);
        };
        d.Command_Print_Click();
        d.ShowDialog();  // the next Print command of a view
        EXPECT_FALSE(d.Text_Margin->isEnabled());
        // This has to come after the first figure, because printing a figure unticks the heading
        // box. Set any earlier, the second case would lose its heading.
        d.Check_Header->SetValue(c.secondHeading ? 1 : 0);
        d.Command_Print_Click();
        ASSERT_EQ(tops.size(), 2u);
        EXPECT_EQ(tops[0], 1070);
        EXPECT_EQ(tops[1], c.secondTop);
        EXPECT_EQ(printer.PageCount(), 1);
        d.Command_Eject_Click();
        EXPECT_EQ(printtest::PdfPages(Pdf()), 1);
        EXPECT_TRUE(d.Text_Margin->isEnabled());
    }
}

TEST_F(PrintJob, TheCaptionMovesTheSheetTop) {
    struct Case {
        int ticked;
        const char* caption;
        bool values;
        int topAfter;  // FigureTopPx after the figure
    };
    // Figure top 1070, height 2840: the caption line lies at 1070 + 2840 + 300.
    const Case cases[] = {
        {1, "Fig. 2", false, 4710},  // printed: 1000 twips more
        {1, "", false, 4210},        // not printed: only the 600 twips
        {0, "Fig. 2", false, 4210},
        {1, "Fig. 2", true, 4210},   // the values line follows directly
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption + std::to_string(c.ticked) + std::to_string(c.values));
        dlg.reset();
        // The dialog is made first and shown later, so that printValues is already set on the host
        // when ShowDialog runs.
        orv::PrintSet& d = Make();
        host->printValues = c.values;
        d.ShowDialog();
        d.Check_Caption->SetValue(c.ticked);
        d.Text_Caption->SetText(c.caption);
        d.Command_Print_Click();
        // With 10 cm at 284 px each, the caption line lies at 4210 px. A printed caption adds 1000
        // twips, or 500 px, giving 4710. SheetTopTwips must hold the same place in twips, for
        // example 9420 for 4710.
        EXPECT_EQ(d.FigureTopPx, c.topAfter);
        EXPECT_EQ(d.SheetTopTwips, c.topAfter * 2);
        EXPECT_EQ(Called(host, "PrintValuesLine"), c.values);
        // Drops the figure that was not ejected, so the next case starts on an empty sheet.
        printer.KillDoc();
    }
}

// Runs the same job with both answers: No lets it go on to tick 100, Yes ends it at tick 30.
// Either way the final symbols are printed, which is what sets End Picture apart from Cancel.
TEST_F(PrintJob, EndPictureStopsAfterTheCurrentTick) {
    for (int answer : {tk::vbNo, tk::vbYes}) {
        dlg.reset();
        // The log of shown boxes outlives the dialog, so it is cleared to keep the count of one
        // valid in the second round.
        ui.dialogs.clear();
        orv::PrintSet& d = Shown();
        host->targetTick = 100;
        host->yearCount = 1;
        host->monthCount = 4;
        host->onTick = [&](long t) {
            if (t != 30) return;
            // The answer must be queued before the click, because the question is asked and
            // answered inside Command_End_Click.
            ui.dialogs.PushButton(answer);
            d.Command_End_Click();
        };
        d.Command_Print_Click();
        ASSERT_EQ(ui.dialogs.shown().size(), 1u);
        const auto& q = ui.dialogs.shown()[0];
        EXPECT_EQ(q.prompt,
                  "You have printed the trajectory for the period of 1 years 4 months, while the "
                  "ordered duration is 2 years 3 months.  Do you really intend to stop now?");
        EXPECT_EQ(q.title, "Print job");
        EXPECT_EQ(q.buttons, tk::vbYesNo + tk::vbQuestion);
        EXPECT_EQ(host->ticks, answer == tk::vbYes ? 30 : 100);
        // Stopped early or not, the figure is finished.
        EXPECT_TRUE(Called(host, "PrintFinalSymbols"));
        EXPECT_EQ(d.Label_Ready->Caption(), "Ready");
        printer.KillDoc();
    }
}

// The link asks only when the user moves the focus there; the focus it keeps
// after Begin was disabled returns with every closed box and activation.
TEST_F(PrintJob, TheLinkAsksOnlyWhenTheUserMovesTheFocusThere) {
    orv::PrintSet& d = Shown();
    host->targetTick = 100;
    host->onTick = [&](long t) {
        if (t != 30) return;
        for (Qt::FocusReason why : {Qt::ActiveWindowFocusReason, Qt::PopupFocusReason,
                                    Qt::OtherFocusReason, Qt::TabFocusReason}) {
            // An answer is queued for the Tab reason alone, as the other three must not open a
            // box. The total of one prompt after the job confirms this, and the answer No explains
            // why all 100 ticks still run.
            if (why == Qt::TabFocusReason) ui.dialogs.PushButton(tk::vbNo);
            QFocusEvent in(QEvent::FocusIn, why);
            QApplication::sendEvent(d.Picture_Link, &in);
            QApplication::processEvents();
        }
    };
    d.Command_Print_Click();
    EXPECT_EQ(Prompts().size(), 1u);
    EXPECT_EQ(host->ticks, 100);
    printer.KillDoc();
}

// Cancel asks first. No at tick 5 leaves the job running; Yes at tick 10 stops it without final
// symbols and throws away the whole sheet, including the first figure that was already finished.
TEST_F(PrintJob, CancelDuringAFigureLosesTheSheet) {
    orv::PrintSet& d = Shown();
    d.Command_Print_Click();  // a first figure, ready, not ejected
    ASSERT_EQ(printer.PageCount(), 1);
    d.ShowDialog();
    // Clears the calls of the first figure, whose PrintFinalSymbols would otherwise make the check
    // below fail.
    host->calls.clear();
    host->onTick = [&](long t) {
        if (t == 5) {
            ui.dialogs.PushButton(tk::vbNo);
            d.Command_Cancel_Click();
            EXPECT_TRUE(d.isVisible());
        }
        if (t == 10) {
            ui.dialogs.PushButton(tk::vbYes);
            d.Command_Cancel_Click();
        }
    };
    d.Command_Print_Click();
    ASSERT_EQ(ui.dialogs.shown().size(), 2u);
    EXPECT_EQ(ui.dialogs.shown()[0].prompt, "Do you really mean to cancel printing the trajectory?");
    EXPECT_EQ(ui.dialogs.shown()[0].title, "Print job");
    EXPECT_EQ(ui.dialogs.shown()[0].buttons, tk::vbYesNo + tk::vbQuestion);
    EXPECT_EQ(host->ticks, 10);
    EXPECT_FALSE(Called(host, "PrintFinalSymbols"));
    EXPECT_TRUE(Called(host, "ResetState"));
    EXPECT_FALSE(host->printingActive);
    EXPECT_FALSE(host->pagePending);
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(printer.PageCount(), 0);
    // The dialog hid itself: the settings panel is shown so a window is left.
    EXPECT_TRUE(Called(host, "ShowSettingsPanel"));

    // Nothing is left to eject, and the next sheet starts at the top margin.
    d.Command_Eject_Click();
    EXPECT_FALSE(QFile::exists(QString::fromStdString(Pdf())));
    EXPECT_TRUE(d.FirstFigureOnSheet);
    d.ShowDialog();
    EXPECT_TRUE(d.Text_Margin->isEnabled());
    // The heading box was unticked by the first figure, so the top lies 1000 twips, or 500 px,
    // above the 1070 of a figure with a heading.
    EXPECT_EQ(d.FigureTopPx, 570);
}

// Minimising stands for the Cancel button: it asks while a figure is drawn and closes the dialog
// when idle. In both cases the window state must come back to Normal, or the next ShowDialog would
// bring up a minimised window.
TEST_F(PrintJob, MinimisingRunsCancelOrClose) {
    orv::PrintSet& d = Shown();
    host->onTick = [&](long t) {
        if (t != 5) return;
        ui.dialogs.PushButton(tk::vbNo);
        d.SetState(tk::WindowState::Minimized);
        QApplication::processEvents();  // the figure lets pending events run
        EXPECT_EQ(d.State(), tk::WindowState::Normal);
    };
    d.Command_Print_Click();
    EXPECT_EQ(ui.dialogs.shown().size(), 1u);
    EXPECT_EQ(host->ticks, host->targetTick) << "No lets the job go on";
    EXPECT_EQ(d.Label_Ready->Caption(), "Ready");

    // Minimising the idle dialog closes it.
    host->calls.clear();
    d.SetState(tk::WindowState::Minimized);
    QApplication::processEvents();
    EXPECT_FALSE(d.isVisible());
    // These are the same two calls, in the same order, as those made by the Cancel button of an
    // idle dialog.
    EXPECT_EQ(host->calls, (std::vector<std::string>{"CheckViewChosen", "ShowSettingsPanel"}));
    EXPECT_EQ(printer.PageCount(), 0) << "figures not ejected are lost";
    d.ShowDialog();
    EXPECT_EQ(d.State(), tk::WindowState::Normal);
    EXPECT_TRUE(d.isVisible());
}

TEST_F(PrintJob, ClosingFromTheTitleBarWhileDrawing) {
    orv::PrintSet& d = Shown();
    host->onTick = [&](long t) {
        if (t == 5) {
            ui.dialogs.PushButton(tk::vbNo);
            d.close();
            EXPECT_TRUE(d.isVisible()) << "No keeps the window and the job";
            EXPECT_FALSE(d.Unloaded());
        }
        if (t == 8) {
            ui.dialogs.PushButton(tk::vbYes);
            d.close();
            // After Yes the form counts as unloaded, but Command_Print_Click is still on the call
            // stack beneath this callback. Destroying the dialog now would leave that method
            // running on a deleted object, so an owner has to wait until Busy() is false as well.
            EXPECT_TRUE(d.Unloaded());
            EXPECT_TRUE(d.Busy()) << "the owner must not destroy it yet";
        }
    };
    d.Command_Print_Click();
    EXPECT_EQ(host->ticks, 8);
    EXPECT_FALSE(d.Busy());
    EXPECT_TRUE(d.Unloaded());
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(printer.PageCount(), 0);
    EXPECT_TRUE(Called(host, "ResetState"));
}

TEST_F(PrintJob, OtherWindowsAreDisabledWhileAFigureOrAFileIsMade) {
    tk::Form other;
    other.show();
    orv::PrintSet& d = Shown();
    int seen = 0;
    host->onTick = [&](long t) {
        if (t != 3) return;
        ++seen;
        EXPECT_FALSE(other.isEnabled());
        EXPECT_TRUE(d.isEnabled());
        // Disabling a widget does not by itself stop QWidget::close(), so the refusal to close is
        // checked separately from isEnabled().
        other.close();
        EXPECT_TRUE(other.isVisible()) << "its close control does nothing meanwhile";
    };
    host->writer = [&] {
        ++seen;
        EXPECT_FALSE(other.isEnabled());
        return true;
    };
    d.Command_Print_Click();
    EXPECT_TRUE(other.isEnabled());
    d.Check_Write->SetValue(1);
    d.Command_Print_Click();
    EXPECT_TRUE(other.isEnabled());
    // One count comes from tick 3 of the figure and one from the writer. This proves that both
    // callbacks ran and that the second Print wrote the file instead of drawing.
    EXPECT_EQ(seen, 2);
}

// Goes through the outcomes of writing in turn on one dialog: written, no name given, ended early,
// idle close, and cancelled. The steps build on each other, since the box unticks itself after a
// write and must be ticked again before the next one.
TEST_F(PrintJob, TheDataFileBranch) {
    orv::PrintSet& d = Shown();
    const std::string data = dir.path().toStdString() + "/planet.dat";
    host->dataFilePath = data;

    // Written: "Ready"; no figure is drawn.
    d.Check_Write->SetValue(1);
    EXPECT_TRUE(host->writeDataFile);
    d.Command_Print_Click();
    EXPECT_EQ(host->calls, std::vector<std::string>{"WriteTrajectoryFile"});
    // Both the host's flag and the box are cleared after the write, so the next Print draws a
    // figure again unless the user ticks the box once more.
    EXPECT_FALSE(host->writeDataFile);
    EXPECT_EQ(d.Check_Write->Value(), 0);
    EXPECT_TRUE(d.Label_Ready->isVisible());
    EXPECT_EQ(d.Label_Ready->Caption(), "Ready");
    EXPECT_TRUE(d.Command_Print->isEnabled());
    EXPECT_FALSE(d.Command_End->isEnabled());

    // No name given: nothing written, so no "Ready".
    d.ShowDialog();
    host->writer = [] { return false; };
    d.Check_Write->SetValue(1);
    d.Command_Print_Click();
    EXPECT_FALSE(d.Label_Ready->isVisible());
    EXPECT_EQ(d.Picture_Go->Point(2, 2), 0xC0C0C0u);

    // End Picture while writing ends the file normally.
    host->writer = [&] {
        ui.dialogs.PushButton(tk::vbYes);
        d.Command_End_Click();
        // End Picture clears writeDataFile while the writer is still running, which is how a
        // writer can tell that it should stop. Returning true then still counts as a finished file
        // and shows "Ready".
        EXPECT_FALSE(host->writeDataFile);
        return true;
    };
    d.Check_Write->SetValue(1);
    d.Command_Print_Click();
    EXPECT_EQ(d.Label_Ready->Caption(), "Ready");

    // Closing the idle dialog with the box ticked deletes no file.
    std::ofstream(data) << "kept\n";
    ui.dialogs.clear();
    d.ShowDialog();
    d.Check_Write->SetValue(1);
    d.Command_Cancel_Click();
    EXPECT_TRUE(ui.dialogs.shown().empty());
    EXPECT_TRUE(QFile::exists(QString::fromStdString(data)));

    // Cancel while writing: the channel closed, the file deleted, and the
    // settings panel shown once the writer has returned.
    d.ShowDialog();
    host->calls.clear();
    // This writer creates nothing itself, so the file deleted here is the one left by the previous
    // step. It returns true if Cancel has cleared the flag, and even then "Ready" must stay
    // hidden.
    host->writer = [&] {
        ui.dialogs.PushButton(tk::vbYes);
        d.Command_Cancel_Click();
        return !host->writeDataFile;
    };
    d.Check_Write->SetValue(1);
    d.Command_Print_Click();
    // The channel is closed before the state is reset, and the settings panel comes last. The
    // file's removal does not appear in this log and is checked on disk.
    EXPECT_EQ(host->calls,
              (std::vector<std::string>{"WriteTrajectoryFile", "CloseDataFile", "ResetState",
                                        "CheckViewChosen", "ShowSettingsPanel"}));
    EXPECT_FALSE(QFile::exists(QString::fromStdString(data)));
    EXPECT_FALSE(d.isVisible());
    EXPECT_FALSE(d.Label_Ready->isVisible());
}

TEST_F(PrintJob, EjectWithNothingOrWithAPrinterError) {
    orv::PrintSet& d = Shown();
    d.Command_Eject_Click();  // nothing drawn: only the layout
    EXPECT_TRUE(ui.dialogs.shown().empty());
    EXPECT_FALSE(QFile::exists(QString::fromStdString(Pdf())));

    // The folder does not exist, so drawing succeeds and the failure comes with Eject.
    printer.SetPdfOutput(dir.path().toStdString() + "/no/such/folder/sheet.pdf");
    d.Command_Print_Click();
    d.Command_Eject_Click();
    ASSERT_EQ(ui.dialogs.shown().size(), 1u);
    const auto& m = ui.dialogs.shown()[0];
    const std::string tail = "\nThere was a problem printing to your system printer!";
    // Must be an ASSERT: with a prompt shorter than the tail, the unsigned subtraction below would
    // wrap and substr would throw. It also demands some text before the tail, whose wording is
    // left open.
    ASSERT_GT(m.prompt.size(), tail.size());
    EXPECT_EQ(m.prompt.substr(m.prompt.size() - tail.size()), tail);
    EXPECT_EQ(m.title, "Print Job");
    EXPECT_EQ(m.buttons, tk::vbExclamation);
    // A failed Eject leaves the dialog as a successful one does: no page pending, the next figure
    // counted as the first on its sheet, and Begin enabled.
    EXPECT_TRUE(d.FirstFigureOnSheet);
    EXPECT_FALSE(host->pagePending);
    EXPECT_TRUE(d.Command_Print->isEnabled());
}

// With the printer missing, ShowDialog asks instead of loading the form. OK runs the writer with
// writeDataFile already set; Cancel calls nothing on the host. The form stays unloaded both times,
// which is why a later ShowDialog can still load it normally.
TEST_F(PrintJob, WithoutAPrinterTheDataFileIsOffered) {
    printer.SetMissing(true);
    orv::PrintSet& d = Make();
    bool setWhenCalled = false;
    host->writer = [&] {
        setWhenCalled = host->writeDataFile;
        return true;
    };
    ui.dialogs.PushButton(tk::vbOK);
    d.ShowDialog();
    ASSERT_EQ(ui.dialogs.shown().size(), 1u);
    EXPECT_EQ(ui.dialogs.shown()[0].prompt,
              "Your system printer not detected.\nNow instead of printing the plots \nyou can "
              "write the data to an ASCII \nfile in order to use it later on.");
    EXPECT_EQ(ui.dialogs.shown()[0].title, "Printer Job");
    EXPECT_EQ(ui.dialogs.shown()[0].buttons, tk::vbOKCancel + tk::vbCritical);
    EXPECT_TRUE(setWhenCalled);
    EXPECT_FALSE(d.isVisible());
    EXPECT_FALSE(d.Loaded());
    EXPECT_FALSE(d.Busy());

    // The next Print command asks again instead of laying out on nothing.
    host->calls.clear();
    ui.dialogs.PushButton(tk::vbCancel);
    d.ShowDialog();
    // The log was not cleared, so two entries mean one new question.
    EXPECT_EQ(ui.dialogs.shown().size(), 2u);
    EXPECT_TRUE(host->calls.empty());
    EXPECT_FALSE(d.isVisible());

    // Once a printer is there the dialog loads as usual.
    printer.SetMissing(false);
    d.ShowDialog();
    EXPECT_TRUE(d.Loaded());
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(d.PixelsPerUnitX, 284.0f);
    EXPECT_EQ(d.Text_Width->Text(), "12.0");
}

TEST_F(PrintJob, CloseOfTheIdleDialog) {
    orv::PrintSet& d = Shown();
    d.Command_Print_Click();
    host->calls.clear();
    d.Command_Cancel_Click();
    EXPECT_EQ(host->calls, (std::vector<std::string>{"CheckViewChosen", "ShowSettingsPanel"}));
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(printer.PageCount(), 0);
    EXPECT_FALSE(host->pagePending);
    // The Cancel button merely hides the idle dialog, so the same object can be shown again; the
    // title bar's close below unloads it.
    EXPECT_FALSE(d.Unloaded());
    d.ShowDialog();
    EXPECT_TRUE(d.FirstFigureOnSheet);
    EXPECT_TRUE(d.Text_Margin->isEnabled());

    // The title bar's close unloads it; a host that keeps the sheet keeps it.
    dlg.reset();
    orv::PrintProfile keep;
    // With this setting off, closing from the title bar leaves the unejected page with the
    // printer, hence the page count of 1 at the end.
    keep.DiscardOnIdleClose = false;
    Make(keep).ShowDialog();
    dlg->Command_Print_Click();
    dlg->close();
    EXPECT_TRUE(dlg->Unloaded());
    EXPECT_EQ(printer.PageCount(), 1);
}

TEST_F(PrintJob, TheProgressBarAdvancesByTenths) {
    orv::PrintSet& d = Shown();
    host->targetTick = 20;
    const int w = d.ProgressBoxWidth;
    // Guarantees that a tenth of the bar is more than two pixels wide, so that the pixel at x = 1
    // lies in the filled part at 10 percent while the one at w - 2 is still white.
    ASSERT_GT(w, 20);
    host->onTick = [&](long t) {
        // Tick 2 of 20 is the first full tenth and tick 18 the ninth.
        if (t == 2) {
            EXPECT_EQ(d.ProgressPercent, 10);
            EXPECT_EQ(d.ProgressX, tk::CInt(0.1 * w));
            EXPECT_EQ(d.Picture_Go->Point(1, 1), 0xFF0000u);
            EXPECT_EQ(d.Picture_Go->Point(w - 2, 1), 0xFFFFFFu);
        }
        if (t == 18) {
            EXPECT_EQ(d.ProgressPercent, 90);
        }
    };
    d.Command_Print_Click();
    // The bar is not moved for the last tenth, so the value stays at 90 after tick 20.
    EXPECT_EQ(d.ProgressPercent, 90);
}

}  // namespace
