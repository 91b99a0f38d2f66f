// oblatorb's print host over the core scene: Begin lays the sheet out and
// draws the scene on it, the run draws its trajectory as one polyline, End
// Picture adds the values line; the data file holds a line per frame.
#include <gtest/gtest.h>

#include <regex>

#include "oblatorb/OblatorbPrint.h"
#include "tests/support/data_lines.h"
#include "tests/support/live_print_rig.h"
#include "tests/support/pdf.h"
#include "tests/support/recording_canvas.h"

namespace oblatorb {
namespace {

struct Core {
    Core() : scene(M, picture) { picture.width = 600, picture.height = 700; }
    OBLATORB_GLB M;
    testsupport::RecordingCanvas picture;
    OblatorbScene scene;
};

struct HostRig : testsupport::LivePrintRig<Core, OblatorbPrintHost> {
    HostRig() { EXPECT_TRUE(Valid()); }
};

TEST(OblatorbPrintHost, AFigureOfTheDefaultRun) {
    HostRig r;
    orv::PrintSet& d = *r.dlg;
    EXPECT_EQ(d.Caption(), "Print Job (Oblatorb)");
    d.Check_Values->SetValue(1);
    d.Command_Print_Click();
    EXPECT_TRUE(r.M.PrintingActive);
    EXPECT_TRUE(r.scene.PaperReady);
    r.scene.Command_Go_Click();
    for (int i = 0; i < 200; ++i) r.scene.Timer1_Timer();
    r.scene.Command_Go_Click();  // the pause draws the osculating ellipse on paper too
    EXPECT_EQ(r.host->ValuesText(),
              "(oblateness of the planet  0.50,  initial distance  8.0,  initial velocity  0.55)");
    d.Command_End_Click();
    d.Command_Eject_Click();
    ASSERT_EQ(testsupport::PdfPages(r.Pdf()), 1) << "poppler-utils are needed";
    const std::string text =
        std::regex_replace(testsupport::PdfText(r.Pdf()), std::regex(" +"), " ");
    for (const char* piece :
         {"Oblatorb of an Equatorial Satellite",
          "(oblateness of the planet 0.50, initial distance 8.0, initial velocity 0.55)"})
        EXPECT_NE(text.find(piece), std::string::npos) << piece << "\n" << text;
}

TEST(OblatorbPrintHost, TheDataFileHasALinePerFrame) {
    HostRig r;
    orv::PrintSet& d = *r.dlg;
    d.Check_Write->SetValue(1);
    r.ui.dialogs.PushText("satellite.dat");
    d.Command_Print_Click();
    ASSERT_NE(r.M.DataFile, nullptr);
    r.scene.ResetState();  // the start's line
    r.scene.Command_Go_Click();
    for (int i = 0; i < 10; ++i) r.scene.Timer1_Timer();
    d.Command_End_Click();
    const std::string s = r.Read("satellite.dat");
    ASSERT_EQ(s.substr(0, s.find("\r\n") + 2),
              "X             Y             Vx            Vy\r\n");
    const auto lines = testsupport::ReadDataLines<4>(s.substr(s.find("\r\n") + 2));
    ASSERT_GE(lines.size(), 31u);
    EXPECT_NEAR(lines[0][1], 8, 1e-6);
}

}  // namespace
}  // namespace oblatorb
