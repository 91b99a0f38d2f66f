// A single-window program's default run printed and written to a data file,
// compared with the fixtures recorded from it: the file's bytes and the
// sheet's pixels at 144 dpi. The print dialog either prints or writes the
// file, so the run is made once for each; the program's run steps the
// simulation to the end of its default run by ticks (not by the timer, so
// that no step hangs on the clock).
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <string>

#include "shared/dialogs/PrintSet.h"
#include "tests/support/files.h"
#include "tests/support/fixtures.h"
#include "tests/support/pdf.h"
#include "tests/support/window_rig.h"
#include "toolkit/Printer.h"

namespace testsupport {

// The print dialog the Print menu showed.
inline orv::PrintSet* ShownPrintDialog() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* dlg = dynamic_cast<orv::PrintSet*>(w); dlg && dlg->isVisible()) return dlg;
    return nullptr;
}

// rig.form at width x height; run(rig) runs the default run; the data file
// is dataName; the fixtures are <program>_default_dat.sha256 and
// <program>_sheet144.sha256.
template <class Module, class Form, class Run>
void ExpectDefaultRunFixtures(const std::string& program, int width, int height,
                              const char* dataName, Run run) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString previous = QDir::currentPath();
    QDir::setCurrent(dir.path());
    const std::string pdf = dir.filePath("sheet.pdf").toStdString();
    tk::ThePrinter().SetPaperTwips(11906, 16838);  // A4
    tk::ThePrinter().SetPdfOutput(pdf);
    for (const bool write : {false, true}) {
        SCOPED_TRACE(write);
        WindowRig<Module, Form> rig(width, height);
        rig.form->Mnu_Print_Click();
        orv::PrintSet* dlg = ShownPrintDialog();
        ASSERT_NE(dlg, nullptr);
        for (tk::CheckBox* box :
             {dlg->Check_Legend, dlg->Check_Values, dlg->Check_Caption, dlg->Check_Frame})
            box->SetValue(1);
        dlg->Check_Write->SetValue(write ? 1 : 0);
        if (write) rig.dialogs.dialogs.PushText(dataName);
        dlg->Command_Print_Click();
        ASSERT_EQ(rig.M.DataFile != nullptr, write);
        run(rig);
        dlg->Command_End_Click();
        dlg->Command_Eject_Click();
    }
    tk::ThePrinter().KillDoc();
    tk::ThePrinter().SetPaperTwips(0, 0);
    tk::ThePrinter().SetPdfOutput("");

    ExpectFixtureBytes(program + "_default_dat.sha256",
                       BytesDigest(ReadBytes(dir.filePath(dataName).toStdString())));
    const QImage page = Render(pdf, dir.path().toStdString(), 144);
    ASSERT_FALSE(page.isNull()) << "poppler-utils are needed";
    ExpectFixtureBytes(program + "_sheet144.sha256", ImageDigest(page));
    QDir::setCurrent(previous);
}

}  // namespace testsupport
