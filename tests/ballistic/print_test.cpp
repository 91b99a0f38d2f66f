// ballistic's print job through the live policy of the print dialog: the
// Print command, a figure drawn while the launches run, and the trajectory
// file with its header and a line per step, in a temporary folder.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "ballistic/BallisticPrint.h"
#include "ballistic/Form1.h"
#include "ballistic/LaunchPanel.h"
#include "shared/dialogs/PrintSet.h"
#include "tests/support/events.h"
#include "toolkit/Printer.h"
#include "toolkit/platform.h"

namespace ballistic {
namespace {

struct PrintRig {
    PrintRig() {
        EXPECT_TRUE(dir.isValid());
        previous = QDir::currentPath();
        QDir::setCurrent(dir.path());
        tk::SetDecimalSign('.');
        tk::ThePrinter().SetPdfOutput(dir.filePath("sheet.pdf").toStdString());
        form = std::make_unique<Form1>(M);
        form->Form_Load();
        form->resize(640, 860);
        for (int i = 0; i < 5; ++i) QApplication::processEvents();
        form->Scroll_Speed->SetValue(1);
    }
    ~PrintRig() {
        form.reset();
        QDir::setCurrent(previous);
    }
    bool RunLaunch() {
        form->Command_Go_Click();
        return testsupport::WaitFor([&] { return !form->IsRunning(); }, 20000);
    }

    QTemporaryDir dir;
    QString previous;
    tk::ScopedDialogs dialogs;
    BALLISTIC_AIR1 M;
    std::unique_ptr<Form1> form;
};

TEST(BallisticPrint, PrintShowsTheDialogAndBeginDrawsTheRunOnTheSheet) {
    PrintRig r;
    Form1& f = *r.form;
    f.Mnu_Simultaneous->trigger();
    f.Mnu_Input_Click();
    f.Mnu_Print_Click();
    orv::PrintSet& dlg = f.PrintDialog();
    ASSERT_TRUE(dlg.isVisible());
    EXPECT_EQ(dlg.Caption(), " Print Job (Ballistic)");
    EXPECT_EQ(dlg.Text_Header->Text(), "Trajectories of Missiles and Orbits of Satellites");
    // The job draws launches one after another, with the panel closed.
    EXPECT_TRUE(r.M.SequentialLaunch);
    EXPECT_FALSE(f.PanelVisible());

    dlg.Command_Print_Click();
    EXPECT_TRUE(r.M.PrintingActive);
    EXPECT_EQ(r.M.FigureWidthPx, dlg.FigureWidthPx);
    EXPECT_EQ(f.Command_Go->text().toStdString(), "&Start");
    ASSERT_TRUE(r.RunLaunch());
    dlg.Command_End_Click();
    EXPECT_FALSE(r.M.PrintingActive);
    EXPECT_FALSE(dlg.Command_End->isEnabled());
    EXPECT_EQ(dlg.Label_Ready->Caption(), "Ready");
}

TEST(BallisticPrint, DataFileHoldsTheHeaderAndALinePerStep) {
    PrintRig r;
    Form1& f = *r.form;
    f.Mnu_Print_Click();
    orv::PrintSet& dlg = f.PrintDialog();
    dlg.Check_Write->SetValue(1);
    ASSERT_TRUE(r.M.WriteDataFile);
    r.dialogs.dialogs.PushText("launches.dat");
    dlg.Command_Print_Click();
    ASSERT_NE(r.M.DataFile, nullptr);
    ASSERT_TRUE(r.RunLaunch());
    dlg.Command_End_Click();
    EXPECT_EQ(r.M.DataFile, nullptr);
    EXPECT_FALSE(r.M.WriteDataFile);

    std::ifstream in(r.dir.filePath("launches.dat").toStdString(), std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    const std::string s = text.str();
    ASSERT_EQ(s.substr(0, s.find("\r\n") + 2), BallisticPrintHost::HeaderLine(5));
    EXPECT_EQ(BallisticPrintHost::HeaderLine(1),
              "X1            Y1            Vx1           Vy1            \r\n");
    // A line per step, then the empty line after the launch.
    int lines = 0;
    for (std::size_t at = 0; (at = s.find("\r\n", at)) != std::string::npos; at += 2) ++lines;
    EXPECT_GT(lines, 10);
    EXPECT_EQ(s.substr(s.size() - 4), "\r\n\r\n");
}

TEST(BallisticPrint, DataFileNamesAskedUntilGivenOrGivenUp) {
    PrintRig r;
    Form1& f = *r.form;
    { std::ofstream("tors.dat") << "old"; }
    f.Mnu_Print_Click();
    orv::PrintSet& dlg = f.PrintDialog();
    dlg.Check_Write->SetValue(1);
    auto& ui = r.dialogs.dialogs;
    ui.clear();
    ui.PushText("tors.dat");     // the default name, which exists
    ui.PushButton(tk::vbNo);     // another name, then
    ui.PushText("");             // none: the data file is given up
    dlg.Command_Print_Click();
    ASSERT_EQ(ui.shown().size(), 3u);
    EXPECT_EQ(ui.shown()[1].prompt, "File tors.dat already exists. Overwrite?");
    EXPECT_EQ(ui.shown()[1].title, "Write Data in ASCII file");
    EXPECT_EQ(r.M.DataFile, nullptr);
    EXPECT_FALSE(r.M.WriteDataFile);
    EXPECT_EQ(dlg.Check_Write->Value(), 0);
    EXPECT_TRUE(dlg.Command_Print->isEnabled());
    std::ifstream old("tors.dat");
    std::string kept;
    old >> kept;
    EXPECT_EQ(kept, "old");
}

}  // namespace
}  // namespace ballistic
