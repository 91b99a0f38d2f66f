// The launcher: the title screen first; the menu panel starts the programs.
#include <QApplication>

#include "launcher/Form2.h"
#include "launcher/LauncherApp.h"
#include "toolkit/QtPlatform.h"
#include "toolkit/basic.h"

int main(int argc, char** argv) {
    QApplication qapp(argc, argv);
    // The program ends through Exit or Quit; hidden windows don't end it.
    qapp.setQuitOnLastWindowClosed(false);
    tk::SetLocaleFromSystem();
    tk::InstallQtPlatform(tk::ProgramDir() + "/help");

    // The command line is not read.
    launcher::LauncherApp app(tk::ProgramDir());
    app.Title().Form_Load();
    return qapp.exec();
}
