// A single-window program's print job as a test drives it: the program's
// core rig (its module M and scene) in a temporary current folder, a PDF
// printer of A4 paper, and the host's dialog shown, made from the host's
// row after a fresh start of the scene.
#pragma once

#include <QDir>
#include <QTemporaryDir>
#include <memory>
#include <string>

#include "shared/dialogs/PrintSet.h"
#include "shared/dialogs/SingleWindowPrint.h"
#include "tests/support/files.h"
#include "toolkit/Printer.h"
#include "toolkit/basic.h"
#include "toolkit/platform.h"

namespace testsupport {

template <class CoreRig, class Host>
struct LivePrintRig : CoreRig {
    LivePrintRig() {
        previous = QDir::currentPath();
        QDir::setCurrent(dir.path());
        tk::SetDecimalSign('.');
        printer.SetPaperTwips(11906, 16838);
        printer.SetPdfOutput(Pdf());
        this->scene.Command_Restart_Click();
        auto h = std::make_unique<Host>(this->M, this->scene);
        host = h.get();
        dlg = orv::MakeLivePrintDialog(std::move(h), &printer);
        dlg->ShowDialog();
    }
    ~LivePrintRig() {
        dlg.reset();
        QDir::setCurrent(previous);
    }
    bool Valid() const { return dir.isValid(); }
    std::string Pdf() const { return dir.filePath("sheet.pdf").toStdString(); }
    std::string Read(const std::string& name) const {
        return ReadBytes(dir.filePath(QString::fromStdString(name)).toStdString());
    }

    QTemporaryDir dir;
    QString previous;
    tk::ScopedDialogs ui;
    tk::Printer printer;
    Host* host = nullptr;
    std::unique_ptr<orv::PrintSet> dlg;
};

}  // namespace testsupport
