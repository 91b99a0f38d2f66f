// A program that gives the single-window print host only its restart and
// its values line (as the next programs will): velcurve's row prints the
// legend under the frame, captions Cancel "&Close", and its Print menu
// leaves a shown dialog in place while it ends an open data file.
#include <gtest/gtest.h>

#include <QDir>
#include <regex>

#include "shared/dialogs/SingleWindowPrint.h"
#include "tests/dialogs/print_support.h"
#include "tests/support/files.h"

namespace {

struct SmallModule : orv::LivePrintFields {
    bool DecimalComma = false;
};

struct SmallHost : orv::ModuleLiveHost<SmallModule> {
    explicit SmallHost(SmallModule& m)
        : ModuleLiveHost(orv::SingleWindowProgram::Velcurve, m, nullptr) {}
    void RestartFigure() override { ++restarts; }
    std::string ValuesText() const override {
        return "(transverse initial velocity equals 1.2 units of the circular velocity)";
    }
    int restarts = 0;
};

using LiveHost = printtest::PrintFixture;

TEST_F(LiveHost, TheRowDoesTheRest) {
    SmallModule m;
    auto made = std::make_unique<SmallHost>(m);
    SmallHost& h = *made;
    dlg = orv::MakeLivePrintDialog(std::move(made), &printer);
    orv::PrintSet& d = *dlg;
    orv::ShowLivePrintDialog(d);
    EXPECT_EQ(d.Caption(), " Print Job (Velcurve) ");
    EXPECT_EQ(d.Command_Cancel->text().toStdString(), "&Close");
    EXPECT_EQ(d.Mnu_File, nullptr);
    d.Check_Legend->SetValue(1);
    d.Check_Values->SetValue(1);

    d.Command_Print_Click();
    EXPECT_EQ(h.restarts, 1);
    EXPECT_TRUE(m.PrintingActive);
    EXPECT_EQ(m.FigureTopPx * 2, 1140 + 1000) << "no legend above the figure";
    EXPECT_EQ(m.FigureWidthPx, 3408);
    EXPECT_EQ(m.LineThickness, 2);
    const long bottom = (m.FigureTopPx + m.FigureHeightPx) * 2;

    // The Print menu with the dialog shown: the figure ends, the dialog stays.
    h.ShowFromPrintMenu(d);
    EXPECT_FALSE(m.PrintingActive);
    EXPECT_TRUE(d.isVisible());
    // Legend 350 twips below the figure and 250 more, the caption 500 below
    // that, the values line 350 below the caption's line, then 1000.
    EXPECT_EQ(d.SheetTopTwips, bottom + 350 + 250 + 500 + 350 + 1000);
    d.Command_Eject_Click();
    const std::string text =
        std::regex_replace(printtest::PdfText(Pdf()), std::regex(" +"), " ");
    for (const char* piece :
         {"Velcurve Vector",
          "Orbit in space and velocity vectors (left), hodograph of the velocity vector (right)",
          "Fig. 1 Keplerian orbit and hodograph of the velocity vector",
          "(transverse initial velocity equals 1.2 units of the circular velocity)"})
        EXPECT_NE(text.find(piece), std::string::npos) << piece << "\n" << text;

    // The data file: the row's header; the Print menu closes it.
    const QString previous = QDir::currentPath();
    QDir::setCurrent(dir.path());
    d.Check_Write->SetValue(1);
    ui.dialogs.PushText("orbit.dat");
    d.Command_Print_Click();
    ASSERT_NE(m.DataFile, nullptr);
    *m.DataFile << "line\r\n";
    h.ShowFromPrintMenu(d);
    EXPECT_EQ(m.DataFile, nullptr);
    EXPECT_FALSE(m.WriteDataFile);
    QDir::setCurrent(previous);
    EXPECT_EQ(testsupport::ReadBytes(dir.filePath("orbit.dat").toStdString()),
              "X             Y             Vx            Vy\r\nline\r\n");
}

// thrustlab's two frames to print: check boxes of its row that mirror two
// module flags, set at the load and stored at Click and at Begin.
struct FrameChoiceModule : orv::LivePrintFields {
    bool DecimalComma = false;
    bool PrintInertial = true, PrintRelative = false;
};

struct FrameChoiceHost : orv::ModuleLiveHost<FrameChoiceModule> {
    explicit FrameChoiceHost(FrameChoiceModule& m)
        : ModuleLiveHost(orv::SingleWindowProgram::Thrustlab, m, nullptr) {}
    void RestartFigure() override {}
    bool* ExtraCheckFlag(int i) override {
        return i == 0 ? &M.PrintInertial : i == 1 ? &M.PrintRelative : nullptr;
    }
};

TEST_F(LiveHost, ExtraCheckBoxesMirrorTheModulesFlags) {
    FrameChoiceModule m;
    dlg = orv::MakeLivePrintDialog(std::make_unique<FrameChoiceHost>(m), &printer);
    orv::PrintSet& d = *dlg;
    orv::ShowLivePrintDialog(d);
    ASSERT_EQ(d.ExtraChecks.size(), 2u);
    EXPECT_EQ(d.ExtraChecks[0]->objectName().toStdString(), "Check_Inertial");
    EXPECT_EQ(d.ExtraChecks[0]->text().toStdString(), "&Inertial  (Geocentric)");
    EXPECT_EQ(d.ExtraChecks[1]->text().toStdString(), "Assosiated with &Station");
    EXPECT_EQ(d.ExtraChecks[0]->Value(), 1);
    EXPECT_EQ(d.ExtraChecks[1]->Value(), 0);
    EXPECT_FALSE(d.Check_Write->isVisible());

    d.ExtraChecks[1]->SetValue(1);
    EXPECT_TRUE(m.PrintRelative);
    // Begin stores both, whatever ran their Click.
    d.ExtraChecks[0]->SetValue(0);
    m.PrintInertial = true;
    d.Command_Print_Click();
    EXPECT_FALSE(m.PrintInertial);
    EXPECT_TRUE(m.PrintRelative);
    EXPECT_TRUE(m.PrintingActive);

    // The other programs have none.
    SmallModule other;
    auto plain = orv::MakeLivePrintDialog(std::make_unique<SmallHost>(other), &printer);
    EXPECT_TRUE(plain->ExtraChecks.empty());
}

}  // namespace
