// ballistic's default run printed with a data file: the file's bytes and the
// sheet's pixels at 144 dpi compare equal with the recorded fixtures. The
// dialog either prints or writes the file, so the run is made once for each.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <memory>

#include "ballistic/Form1.h"
#include "shared/dialogs/PrintSet.h"
#include "tests/support/files.h"
#include "tests/support/fixtures.h"
#include "tests/support/pdf.h"
#include "toolkit/Printer.h"
#include "toolkit/platform.h"

namespace ballistic {
namespace {

orv::PrintSet* OpenPrintDialog() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* dlg = dynamic_cast<orv::PrintSet*>(w); dlg && dlg->isVisible()) return dlg;
    return nullptr;
}

TEST(BallisticFixture, TheDefaultRunsFileAndSheet) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString previous = QDir::currentPath();
    QDir::setCurrent(dir.path());
    const std::string pdf = dir.filePath("sheet.pdf").toStdString();
    tk::SetDecimalSign('.');
    tk::ThePrinter().SetPaperTwips(11906, 16838);  // A4
    tk::ThePrinter().SetPdfOutput(pdf);
    for (const bool write : {false, true}) {
        SCOPED_TRACE(write);
        tk::ScopedDialogs dialogs;
        BALLISTIC_AIR1 M;
        auto form = std::make_unique<Form1>(M);
        form->Form_Load();
        form->resize(640, 860);
        for (int i = 0; i < 5; ++i) QApplication::processEvents();
        form->Scroll_Speed->SetValue(1);

        form->Mnu_Print_Click();
        orv::PrintSet* dlg = OpenPrintDialog();
        ASSERT_NE(dlg, nullptr);
        dlg->Check_Legend->SetValue(1);
        dlg->Check_Values->SetValue(1);
        dlg->Check_Caption->SetValue(1);
        dlg->Check_Frame->SetValue(1);
        dlg->Check_Write->SetValue(write ? 1 : 0);
        if (write) dialogs.dialogs.PushText("launches.dat");
        dlg->Command_Print_Click();
        ASSERT_EQ(M.DataFile != nullptr, write);
        for (int run = 0; run < 2 * M.LaunchCount; ++run) {
            // Ticked here, not by the timer, so the steps do not hang on the clock.
            form->Command_Go_Click();
            for (int ticks = 0; form->IsRunning() && ticks < 100000; ++ticks)
                form->AdvanceTick();
            ASSERT_FALSE(form->IsRunning());
            if (M.CurrentLaunch == 1) break;
        }
        ASSERT_EQ(M.CurrentLaunch, 1) << "a full cycle";
        dlg->Command_End_Click();
        dlg->Command_Eject_Click();
        form.reset();
    }
    tk::ThePrinter().KillDoc();
    tk::ThePrinter().SetPaperTwips(0, 0);
    tk::ThePrinter().SetPdfOutput("");

    testsupport::ExpectFixtureBytes(
        "ballistic_default_dat.sha256",
        testsupport::BytesDigest(testsupport::ReadBytes(dir.filePath("launches.dat").toStdString())));
    const QImage page = testsupport::Render(pdf, dir.path().toStdString(), 144);
    ASSERT_FALSE(page.isNull()) << "poppler-utils are needed";
    testsupport::ExpectFixtureBytes("ballistic_sheet144.sha256", testsupport::ImageDigest(page));
    QDir::setCurrent(previous);
}

}  // namespace
}  // namespace ballistic
