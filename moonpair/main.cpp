#include <QApplication>

#include "moonpair/MOONPAIRL.h"
#include "moonpair/MoonpairApp.h"
#include "toolkit/QtPlatform.h"
#include "toolkit/basic.h"
#include "twinsun/Form_Settings.h"

int main(int argc, char** argv) {
    QApplication qapp(argc, argv);
    // The program ends only through ExitProgram; hidden windows don't end it.
    qapp.setQuitOnLastWindowClosed(false);
    tk::SetLocaleFromSystem();
    tk::InstallQtPlatform(tk::ProgramDir() + "/help");

    moonpair::MOONPAIRL module;
    moonpair::MoonpairApp app(module);

    module.StartUpDefaults(tk::ProgramDir());
    // The panel's load prepares the first run in the star's view.
    app.Settings().Form_Load();
    if (argc > 1 && argv[1][0] != '\0')
        app.StartExampleFromCommandLine(argv[1]);
    else
        app.Settings().ShowPanel();
    return qapp.exec();
}
