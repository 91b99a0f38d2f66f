// oblatorb's print job from its window: Begin starts the figure on the sheet
// from the initial conditions, Quit ends it and sends the sheet with its
// caption and values line; the data file keeps the energy and the angular
// momentum of the perturbed motion, and Quit closes it.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <cmath>
#include <cstdlib>
#include <regex>
#include <string>
#include <vector>

#include "oblatorb/Form1.h"
#include "shared/dialogs/PrintSet.h"
#include "tests/support/data_lines.h"
#include "tests/support/files.h"
#include "tests/support/pdf.h"
#include "tests/support/printed_text.h"
#include "tests/support/wait_step.h"
#include "tests/support/window_rig.h"
#include "toolkit/Printer.h"
#include "toolkit/platform.h"

namespace oblatorb {
namespace {

struct PrintRig : testsupport::WindowRig<OBLATORB_GLB, Form1> {
    PrintRig() : WindowRig(700, 860) {
        EXPECT_TRUE(dir.isValid());
        previous = QDir::currentPath();
        QDir::setCurrent(dir.path());
        setenv("ORVANTA_PRINT_PDF", Pdf().c_str(), 1);
        tk::ThePrinter().SetPaperTwips(11906, 16838);
        tk::Hooks().endProgram = [] {};  // returns: EndProgram throws
    }
    ~PrintRig() {
        tk::Hooks().endProgram = nullptr;
        form.reset();
        unsetenv("ORVANTA_PRINT_PDF");
        QDir::setCurrent(previous);
    }
    std::string Pdf() const { return dir.filePath("sheet.pdf").toStdString(); }
    orv::PrintSet& Dialog() {
        form->Mnu_Print_Click();
        return *form->PrintDialog();
    }
    void Ticks(int n) {
        for (int i = 0; i < n; ++i) form->AdvanceTick();
    }
    // "Write data" ticked and Begin pressed, the file named satellite.dat.
    void BeginDataFile(orv::PrintSet& d) {
        d.Check_Write->SetValue(1);
        dialogs.dialogs.PushText("satellite.dat");
        d.Command_Print_Click();
    }
    QTemporaryDir dir;
    QString previous;
};

TEST(OblatorbPrint, BeginStartsTheFigureAndQuitSendsTheSheet) {
    PrintRig r;
    Form1& f = *r.form;
    f.Command_Go_Click();
    r.Ticks(30);
    f.Command_Go_Click();
    orv::PrintSet& d = r.Dialog();
    ASSERT_TRUE(d.isVisible());
    EXPECT_EQ(d.Caption(), "Print Job (Oblatorb)");
    d.Check_Values->SetValue(1);
    d.Check_Caption->SetValue(1);
    d.Command_Print_Click();
    ASSERT_TRUE(r.M.PrintingActive);
    EXPECT_EQ(f.Scene().Run.CallCount, 0);
    EXPECT_EQ(f.Scene().Run.Orbit.x, 0);
    EXPECT_TRUE(f.Scene().PaperReady);
    f.Command_Go_Click();
    r.Ticks(200);
    f.Command_Go_Click();  // the osculating ellipse on the sheet too
    // Quit ends the figure and sends the sheet while the dialog, shown, is
    // blue with "Wait, please ..." under the busy pointer and the pending
    // events run.
    d.hide();
    testsupport::WaitStepWatch watch(d);
    EXPECT_THROW(f.Mnu_Close_Click(), tk::ProgramEnded);
    watch.Stop();
    EXPECT_FALSE(r.M.PrintingActive);
    EXPECT_EQ(watch.seen.size(), 1u);
    watch.ExpectWaitFirst();

    ASSERT_EQ(testsupport::PdfPages(r.Pdf()), 1) << "poppler-utils are needed";
    testsupport::ExpectPrinted(
        r.Pdf(), {"Oblatorb of an Equatorial Satellite",
                  "Fig. 1 Trajectory of an equatorial satellite orbiting an oblate planet",
                  "(oblateness of the planet 0.50, initial distance 8.0, initial velocity 0.55)"});
}

// Cancel closes the data file with every line written; Eject is enabled
// while it is written.
TEST(OblatorbPrint, CancelKeepsTheDataFile) {
    PrintRig r;
    Form1& f = *r.form;
    orv::PrintSet& d = r.Dialog();
    EXPECT_FALSE(d.Command_Eject->isEnabled());
    d.Check_Write->SetValue(1);
    r.dialogs.dialogs.PushText("satellite.dat");
    d.Command_Print->click();
    ASSERT_NE(r.M.DataFile, nullptr);
    EXPECT_TRUE(d.Command_Eject->isEnabled());
    f.Command_Go_Click();
    constexpr int kTicks = 100;
    r.Ticks(kTicks);
    f.Command_Go_Click();
    d.Command_Cancel->click();
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(r.M.DataFile, nullptr);
    EXPECT_FALSE(r.M.WriteDataFile);
    const std::string s = testsupport::ReadBytes(r.dir.filePath("satellite.dat").toStdString());
    ASSERT_EQ(s.substr(0, s.find("\r\n") + 2),
              "X             Y             Vx            Vy\r\n");
    EXPECT_EQ(testsupport::ReadDataLines<4>(s.substr(s.find("\r\n") + 2)).size(), 3u * kTicks);
    // The run goes on without writing.
    f.Command_Go_Click();
    r.Ticks(10);
    EXPECT_EQ(testsupport::ReadBytes(r.dir.filePath("satellite.dat").toStdString()), s);
}

// With "Write data" unticked under the open file, the menus that end a
// figure (Input here) and Quit still close it with its lines, as End
// Picture does: the dialog is ready for the next Begin.
TEST(OblatorbPrint, AFileUntickedUnderItIsClosedToo) {
    for (const bool quit : {false, true}) {
        SCOPED_TRACE(quit ? "Quit" : "Input");
        PrintRig r;
        Form1& f = *r.form;
        orv::PrintSet& d = r.Dialog();
        r.BeginDataFile(d);
        ASSERT_NE(r.M.DataFile, nullptr);
        f.Command_Go_Click();
        constexpr int kTicks = 10;
        r.Ticks(kTicks);
        f.Command_Go_Click();
        d.Check_Write->SetValue(0);
        d.hide();
        if (quit)
            EXPECT_THROW(f.Mnu_Close_Click(), tk::ProgramEnded);
        else
            f.Mnu_Input_Click();
        EXPECT_EQ(r.M.DataFile, nullptr);
        EXPECT_FALSE(r.M.WriteDataFile);
        EXPECT_TRUE(d.Command_Print->isEnabled());
        EXPECT_FALSE(d.Command_End->isEnabled());
        EXPECT_FALSE(d.Command_Eject->isEnabled());
        const std::string s =
            testsupport::ReadBytes(r.dir.filePath("satellite.dat").toStdString());
        EXPECT_EQ(testsupport::ReadDataLines<4>(s.substr(s.find("\r\n") + 2)).size(),
                  3u * kTicks);
    }
}

TEST(OblatorbPrint, TheDataFileKeepsEnergyAndAngularMomentum) {
    PrintRig r;
    Form1& f = *r.form;
    orv::PrintSet& d = r.Dialog();
    r.BeginDataFile(d);
    ASSERT_NE(r.M.DataFile, nullptr);
    f.Command_Go_Click();
    constexpr int kTicks = 400;  // several radial periods
    r.Ticks(kTicks);
    // Quit closes the file it finds open.
    EXPECT_THROW(f.Mnu_Close_Click(), tk::ProgramEnded);
    EXPECT_EQ(r.M.DataFile, nullptr);

    const std::string s = testsupport::ReadBytes(r.dir.filePath("satellite.dat").toStdString());
    ASSERT_EQ(s.substr(0, s.find("\r\n") + 2),
              "X             Y             Vx            Vy\r\n");
    const auto lines = testsupport::ReadDataLines<4>(s.substr(s.find("\r\n") + 2));
    // One line a frame.
    ASSERT_EQ(lines.size(), 3u * kTicks);
    // Against the start (0, r0) with (V / sqrt r0, 0).
    const double b = r.M.Oblateness, v0 = 0.55 / std::sqrt(8.0);
    const double E0 = OblatorbRun::Energy(b, 0, 8, v0, 0);
    const double L0 = OblatorbRun::AngularMomentum(0, 8, v0, 0);
    double rMin = 8;
    for (std::size_t k = 0; k < lines.size(); k += 7) {
        SCOPED_TRACE(k);
        const auto& l = lines[k];
        rMin = std::min(rMin, std::hypot(l[0], l[1]));
        // The file's seven digits.
        EXPECT_NEAR(OblatorbRun::Energy(b, l[0], l[1], l[2], l[3]), E0, 2e-5);
        EXPECT_NEAR(OblatorbRun::AngularMomentum(l[0], l[1], l[2], l[3]), L0, 2e-6 * 8);
    }
    EXPECT_LT(rMin, 1.3);  // it passed the pericentre
}

}  // namespace
}  // namespace oblatorb
