// binstar's print host over the core scene: Begin restarts the run on the
// sheet, End Picture adds frame, caption and values line, and the data file
// holds both stars per frame with a centre of mass moving as V t.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <memory>
#include <regex>
#include <sstream>

#include "binstar/BinstarPrint.h"
#include "shared/dialogs/PrintSet.h"
#include "tests/binstar/binstar_support.h"
#include "tests/support/live_print_rig.h"
#include "tests/support/pdf.h"
#include "tests/support/printed_text.h"
#include "toolkit/Printer.h"
#include "toolkit/platform.h"

namespace binstar {
namespace {

struct HostRig : testsupport::LivePrintRig<testing::Scene, BinstarPrintHost> {
    HostRig() { EXPECT_TRUE(Valid()); }
};

TEST(BinstarPrintHost, AFigureOfTheDefaultRun) {
    HostRig r;
    orv::PrintSet& d = *r.dlg;
    EXPECT_EQ(d.Caption(), "Print Job  (Binstar)");
    EXPECT_EQ(d.Profile().HelpContext, 7);
    EXPECT_EQ(d.Profile().HeadingSize, 16);
    EXPECT_EQ(d.Text_Header->Text(), "Binstar");
    d.Check_Legend->SetValue(1);
    d.Check_Values->SetValue(1);
    d.Check_Caption->SetValue(1);
    r.scene.StepCount = 7;  // a run under way: Begin starts afresh

    d.Command_Print_Click();
    EXPECT_TRUE(r.M.PrintingActive);
    EXPECT_EQ(r.scene.PrinterSheet, &r.printer);
    EXPECT_EQ(r.scene.StepCount, 0);
    EXPECT_EQ(r.M.FigureWidthPx, 3408);
    EXPECT_EQ(r.M.FigureTopPx * 2, 1140 + 1000 + 450);
    EXPECT_EQ(r.M.LineThickness, 2);
    r.scene.Command_Go_Click();
    r.RunToEnd();
    EXPECT_EQ(r.host->ValuesText(),
              "(ratio of masses  0.50,  transverse relative velocity  1.22,  center of mass "
              "velocity  0.00)");
    d.Command_End_Click();
    EXPECT_FALSE(r.M.PrintingActive);
    EXPECT_EQ(d.Label_Ready->Caption(), "Ready");
    d.Command_Eject_Click();

    ASSERT_EQ(testsupport::PdfPages(r.Pdf()), 1) << "poppler-utils are needed";
    testsupport::ExpectPrinted(
        r.Pdf(),
        {"Binstar", "Legend:", "- trajectory of star 1,", "- trajectory of star 2.",
         "Fig. 1 Trajectories of a double star components",
         "(ratio of masses 0.50, transverse relative velocity 1.22, center of mass velocity "
         "0.00)"});
}

// In the moving frame the centre of mass drifts with the velocity set:
// the data lines, a frame of steps apart, move it by V t.
TEST(BinstarPrintHost, TheDataFileOfTheMovingFrame) {
    HostRig r;
    orv::PrintSet& d = *r.dlg;
    r.M.CenterOfMassFrame = false;
    r.scene.Command_Restart_Click();
    d.Check_Write->SetValue(1);
    r.ui.dialogs.PushText("stars.dat");
    d.Command_Print_Click();
    EXPECT_FALSE(r.M.PrintingActive);
    ASSERT_NE(r.M.DataFile, nullptr);
    r.scene.Command_Go_Click();
    r.RunToEnd();
    EXPECT_EQ(r.host->ValuesText(),
              "(ratio of masses  0.50,  transverse relative velocity  1.22,  center of mass "
              "velocity  0.20)");
    d.Command_End_Click();
    EXPECT_EQ(r.M.DataFile, nullptr);

    const std::string s = r.Read("stars.dat");
    ASSERT_EQ(s.substr(0, s.find("\r\n") + 2),
              "X1            Y1            X2            Y2\r\n");
    const auto lines = testing::ReadDataLines(s.substr(s.find("\r\n") + 2));
    ASSERT_GT(lines.size(), 100u);
    double Vx = 0, Vy = 0;
    r.M.CenterVelocity(Vx, Vy);
    ASSERT_GT(std::hypot(Vx, Vy), 0.05);
    const double fm = r.M.fm(), fM = r.M.fM();
    const double frame = r.scene.StepsPerFrame * r.scene.Orbit.h;
    // Every frame but the run's last one is a full frame of steps.
    for (std::size_t k = 0; k + 1 < lines.size(); ++k) {
        SCOPED_TRACE(k);
        const testing::DataLine& l = lines[k];
        const double t = double(k + 1) * frame;
        // m's share of the mass is fM, M's is fm.
        EXPECT_NEAR(fM * l.xm + fm * l.xM, Vx * t, 2e-5 * (1 + std::abs(Vx * t)));
        EXPECT_NEAR(fM * l.ym + fm * l.yM, Vy * t, 2e-5 * (1 + std::abs(Vy * t)));
    }
}

}  // namespace
}  // namespace binstar
