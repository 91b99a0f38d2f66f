// velcurve's print host over the core scene: Begin lays the figure out and
// starts the run on the sheet, the run's end calls for the figure's end,
// End Picture adds frame, legend, caption and values line; and the data file
// holds one line per 300 steps under its header.
#include <gtest/gtest.h>

#include <memory>
#include <regex>

#include "shared/dialogs/PrintSet.h"
#include "tests/support/live_print_rig.h"
#include "tests/support/pdf.h"
#include "tests/support/printed_text.h"
#include "tests/velcurve/velcurve_support.h"
#include "toolkit/Printer.h"
#include "toolkit/platform.h"
#include "velcurve/VelcurvePrint.h"

namespace velcurve {
namespace {

struct HostRig : testsupport::LivePrintRig<testing::Scene, VelcurvePrintHost> {
    HostRig() { EXPECT_TRUE(Valid()); }
};

TEST(VelcurvePrintHost, AFigureOfTheDefaultRun) {
    HostRig r;
    orv::PrintSet& d = *r.dlg;
    EXPECT_EQ(d.Caption(), " Print Job (Velcurve) ");
    EXPECT_EQ(d.Text_Header->Text(), "Velcurve Vector");
    d.Check_Legend->SetValue(1);
    d.Check_Values->SetValue(1);
    d.Check_Caption->SetValue(1);
    for (int i = 0; i < 3; ++i) r.scene.Timer1_Timer();  // nothing runs yet

    d.Command_Print_Click();  // Begin: the figure laid out, the run afresh
    EXPECT_TRUE(r.M.PrintingActive);
    EXPECT_EQ(r.scene.PrinterSheet, &r.printer);
    EXPECT_TRUE(r.scene.Paper.ready);
    EXPECT_EQ(r.scene.MarksPerRun, 12);
    r.scene.Command_Go_Click();
    r.RunToEnd();
    EXPECT_EQ(r.windows.finished, 1);
    EXPECT_EQ(r.host->ValuesText(),
              "(transverse initial velocity equals 1.2 units of the circular velocity)");
    d.Command_End_Click();
    EXPECT_FALSE(r.M.PrintingActive);
    d.Command_Eject_Click();

    ASSERT_EQ(testsupport::PdfPages(r.Pdf()), 1) << "poppler-utils are needed";
    testsupport::ExpectPrinted(
        r.Pdf(),
        {"Velcurve Vector",
         "Orbit in space and velocity vectors (left), hodograph of the velocity vector (right)",
         "Fig. 1 Keplerian orbit and hodograph of the velocity vector",
         "(transverse initial velocity equals 1.2 units of the circular velocity)"});
}

TEST(VelcurvePrintHost, LegendFollowsTheKindOfOrbit) {
    HostRig r;
    EXPECT_EQ(r.host->Legend(2).first,
              "Orbit in space and velocity vectors (left), hodograph of the velocity vector "
              "(right)");
    r.M.InitialVelocity = 1.55;
    EXPECT_EQ(r.host->Legend(2).first,
              "Trajectory in space and velocity vectors (left), hodograph of the velocity "
              "vector (right)");
    EXPECT_EQ(r.host->ValuesText(),
              "(transverse initial velocity equals 1.55 units of the circular velocity)");
}

TEST(VelcurvePrintHost, TheDataFileOfTheEllipse) {
    HostRig r;
    orv::PrintSet& d = *r.dlg;
    d.Check_Write->SetValue(1);
    r.ui.dialogs.PushText("velcurve.dat");
    d.Command_Print_Click();
    EXPECT_FALSE(r.M.PrintingActive);
    ASSERT_NE(r.M.DataFile, nullptr);
    r.scene.Command_Go_Click();
    r.RunToEnd();
    d.Command_End_Click();
    EXPECT_EQ(r.M.DataFile, nullptr);
    const std::string s = r.Read("velcurve.dat");
    ASSERT_EQ(s.substr(0, s.find("\r\n") + 2),
              "X             Y             Vx            Vy\r\n");
    const auto lines = testing::ReadDataLines(s.substr(s.find("\r\n") + 2));
    ASSERT_EQ(lines.size(), 2400u);
    EXPECT_NEAR(lines.back().x, 0, 1e-5);
    EXPECT_NEAR(lines.back().y, 1, 1e-5);
}

}  // namespace
}  // namespace velcurve
