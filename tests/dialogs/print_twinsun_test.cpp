// twinsun as the print dialog's host: its flags in TWINSUN1, the dialog made
// on first use and again after the window's close control unloaded it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>

#include "shared/dialogs/PrintSet.h"
#include "tests/dialogs/print_support.h"
#include "twinsun/Form_Settings.h"
#include "twinsun/TWINSUN1.h"
#include "twinsun/TwinsunApp.h"

namespace {

// Groups of neighbouring indices.
int Groups(const std::vector<int>& v) {
    int n = 0;
    for (size_t i = 0; i < v.size(); ++i)
        if (i == 0 || v[i] > v[i - 1] + 2) ++n;
    return n;
}

TEST(TwinsunPrint, AFigureFromTwinsunAndTheDialogMadeAgain) {
    tk::ScopedDialogs ui;
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    tk::SetDecimalSign('.');
    twinsun::TWINSUN1 M;
    twinsun::TwinsunApp app(M);
    M.StartUpDefaults("");
    app.Settings().Form_Load();
    tk::Printer& printer = tk::ThePrinter();
    printer.SetPaperTwips(11906, 16838);
    const std::string pdf = dir.path().toStdString() + "/figure.pdf";
    printer.SetPdfOutput(pdf);

    // The view's Print command records the moment and leaves its flag set.
    M.HelioViewChosen = true;
    M.TargetYear = 0;
    M.TargetMonth = 2;
    M.TargetTick = 50;
    orv::PrintSet& d = app.PrintDialog();
    EXPECT_EQ(&d, &app.PrintDialog());
    d.ShowDialog();
    ASSERT_TRUE(d.isVisible());
    EXPECT_EQ(d.Text_Header->Text(), "Twinsun");
    d.Check_Values->SetValue(1);
    EXPECT_TRUE(M.PrintValues);
    d.Check_Values->SetValue(0);
    d.Check_Write->SetValue(1);
    EXPECT_TRUE(M.WriteDataFile);
    d.Check_Write->SetValue(0);

    d.Command_Print_Click();
    EXPECT_FALSE(M.PrintingActive);
    EXPECT_TRUE(M.PagePending);
    EXPECT_TRUE(M.ShowSettingsOnClose);
    EXPECT_FALSE(M.HelioViewChosen);
    EXPECT_EQ(M.TickCount, 0) << "the motion is back at its start";
    EXPECT_EQ(d.ProgressPercent, 90);
    EXPECT_EQ(d.Label_Ready->Caption(), "Ready");

    d.Command_Eject_Click();
    EXPECT_FALSE(M.PagePending);
    ASSERT_EQ(printtest::PdfPages(pdf), 1);
    EXPECT_NE(printtest::PdfText(pdf).find("Twinsun"), std::string::npos);
    // The frame and, inside it, the figure's plain rectangle.
    const QImage page = printtest::Render72(pdf, dir.path().toStdString());
    EXPECT_EQ(Groups(printtest::LongDarkLines(page, 290, true)), 4);

    // The close control unloads the dialog; the next use loads the defaults.
    d.Text_Width->SetText("8.0");
    d.close();
    EXPECT_TRUE(d.Unloaded());
    EXPECT_TRUE(app.Settings().isVisible());
    orv::PrintSet& again = app.PrintDialog();
    again.ShowDialog();
    EXPECT_FALSE(again.Unloaded());
    EXPECT_EQ(again.Text_Width->Text(), "12.0");
    EXPECT_TRUE(again.isVisible());
}

}  // namespace
