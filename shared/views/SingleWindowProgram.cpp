/*
 * Sets process-wide state on an application that already exists, so RunSingleWindowProgram calls
 * it before it constructs the module and the form.
 */
#include "shared/views/SingleWindowProgram.h"

#include <QDir>

#include "toolkit/QtPlatform.h"
#include "toolkit/basic.h"

namespace orv {

void StartSingleWindowApplication(QApplication& app) {
    // Hidden windows don't end the program.
    app.setQuitOnLastWindowClosed(false);
    tk::SetLocaleFromSystem();
    tk::InstallQtPlatform(tk::ProgramDir() + "/help");
    QDir::setCurrent(QString::fromStdString(tk::ProgramDir()));
}

}  // namespace orv
