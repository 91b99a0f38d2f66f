// ellipselaw's print host over the core scene: Begin starts the figure
// afresh with 11 markers on the sheet, End Picture adds frame, caption and
// the velocity's values line, and the data file holds x, y, s1, s2 for one
// period.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <memory>
#include <regex>

#include "ellipselaw/EllipselawPrint.h"
#include "shared/dialogs/PrintSet.h"
#include "tests/ellipselaw/ellipselaw_support.h"
#include "tests/support/files.h"
#include "tests/support/pdf.h"
#include "tests/support/printed_text.h"
#include "toolkit/Printer.h"
#include "toolkit/platform.h"

namespace ellipselaw {
namespace {

// Joins the recording scene to a live print dialog and a PDF printer. The base class is built
// first, so M and scene exist when the host takes them. The current directory moves to the
// temporary one, which is where a relative name such as orbit.dat ends up.
struct HostRig : testing::Scene {
    HostRig() {
        EXPECT_TRUE(dir.isValid());
        previous = QDir::currentPath();
        QDir::setCurrent(dir.path());
        tk::SetDecimalSign('.');
        printer.SetPaperTwips(11906, 16838);
        printer.SetPdfOutput(Pdf());
        scene.Command_Restart_Click();
        auto h = std::make_unique<EllipselawPrintHost>(M, scene);
        // The plain pointer is taken before the move, after which the dialog's side owns the host.
        host = h.get();
        dlg = orv::MakeLivePrintDialog(std::move(h), &printer);
        dlg->ShowDialog();
    }
    ~HostRig() {
        // The dialog goes first, while the scene and printer it works with still exist. The
        // directory is restored before the members are destroyed, so the temporary directory is no
        // longer the current one when it is removed.
        dlg.reset();
        QDir::setCurrent(previous);
    }
    std::string Pdf() const { return dir.filePath("sheet.pdf").toStdString(); }

    QTemporaryDir dir;
    QString previous;
    tk::ScopedDialogs ui;
    tk::Printer printer;
    EllipselawPrintHost* host = nullptr;
    std::unique_ptr<orv::PrintSet> dlg;
};

TEST(EllipselawPrintHost, AFigureOfOnePeriod) {
    HostRig r;
    orv::PrintSet& d = *r.dlg;
    EXPECT_EQ(d.Caption(), " Print Job (Ellipselaw)");
    EXPECT_EQ(d.Text_Header->Text(), "Elliptical Orbit of a Keplerian Motion");
    d.Check_Values->SetValue(1);
    d.Check_Caption->SetValue(1);
    r.scene.Command_Go_Click();
    // Gives the counters time to move, so the zeros checked after Print show a fresh start.
    for (int i = 0; i < 30; ++i) r.scene.Timer1_Timer();  // a run under way

    d.Command_Print_Click();
    // Print returns with the figure still in progress; the timer ticks in RunToEnd draw it, and
    // the end of the run calls up the print dialog once.
    EXPECT_TRUE(r.M.PrintingActive);
    EXPECT_EQ(r.scene.PrinterSheet, &r.printer);
    EXPECT_EQ(r.scene.MarkerLimit, 11);
    EXPECT_EQ(r.scene.MarkerCount, 0);
    EXPECT_EQ(r.scene.TickInInterval, 0);
    r.RunToEnd();
    EXPECT_EQ(r.windows.printDialogs, 1);
    d.Command_End_Click();
    EXPECT_FALSE(r.M.PrintingActive);
    // The PDF is examined after the page has been ejected.
    d.Command_Eject_Click();

    ASSERT_EQ(testsupport::PdfPages(r.Pdf()), 1) << "poppler-utils are needed";
    testsupport::ExpectPrinted(
        r.Pdf(), {"Elliptical Orbit of a Keplerian Motion",
                  "Fig. 1 Addition of distances from the foci of the ellipse",
                  "(transverse initial velocity equals 1.2 units of the circular velocity)"});
}

TEST(EllipselawPrintHost, TheDataFileOfOnePeriod) {
    HostRig r;
    orv::PrintSet& d = *r.dlg;
    d.Check_Write->SetValue(1);
    // The file name is queued beforehand, because Print asks for it.
    r.ui.dialogs.PushText("orbit.dat");
    d.Command_Print_Click();
    // With Write ticked, Print just opens the file and no figure is under way. The lines come from
    // the run started next, and End closes the file before it is read.
    EXPECT_FALSE(r.M.PrintingActive);
    ASSERT_NE(r.M.DataFile, nullptr);
    r.scene.Command_Restart_Click();
    r.scene.Command_Go_Click();
    r.RunToEnd();
    EXPECT_EQ(r.windows.printDialogs, 0);
    d.Command_End_Click();
    EXPECT_EQ(r.M.DataFile, nullptr);

    const std::string s =
        testsupport::ReadBytes(r.dir.filePath("orbit.dat").toStdString());
    ASSERT_EQ(s.substr(0, s.find("\r\n") + 2),
              "X             Y             s1            s2\r\n");
    EXPECT_EQ(testing::ReadDataLines(s.substr(s.find("\r\n") + 2)).size(), 2500u);
}

}  // namespace
}  // namespace ellipselaw
