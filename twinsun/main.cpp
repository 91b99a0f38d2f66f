#include <QApplication>
#include <string>

#include "toolkit/QtPlatform.h"
#include "toolkit/basic.h"
#include "twinsun/Form_Settings.h"
#include "twinsun/TWINSUN1.h"
#include "twinsun/TwinsunApp.h"

int main(int argc, char** argv) {
    QApplication qapp(argc, argv);
    // The program ends only through ExitProgram; hidden windows don't end it.
    qapp.setQuitOnLastWindowClosed(false);
    tk::SetLocaleFromSystem();
    tk::InstallQtPlatform(tk::ProgramDir() + "/help");

    twinsun::TWINSUN1 module;
    twinsun::TwinsunApp app(module);

    // Decimal-sign test, program folder, option defaults.
    module.StartUpDefaults(tk::ProgramDir());
    // The panel's load prepares the first run in the heavier star's view.
    app.Settings().Form_Load();
    if (argc > 1 && argv[1][0] != '\0') {
        app.StartExampleFromCommandLine(argv[1]);
    } else {
        module.PreRunRevolutions = 0;
        app.Settings().ShowPanel();
    }
    return qapp.exec();
}
