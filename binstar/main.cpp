// binstar: the two components of a double star about their centre of mass.
#include <QApplication>
#include <QDir>
#include <string>

#include "binstar/BINSTAR_GLB.h"
#include "binstar/Form1.h"
#include "toolkit/QtPlatform.h"
#include "toolkit/basic.h"

int main(int argc, char** argv) {
    QApplication qapp(argc, argv);
    // The program ends only through Exit or Quit; hidden windows don't end it.
    qapp.setQuitOnLastWindowClosed(false);
    tk::SetLocaleFromSystem();
    tk::InstallQtPlatform(tk::ProgramDir() + "/help");
    QDir::setCurrent(QString::fromStdString(tk::ProgramDir()));

    binstar::BINSTAR_GLB module;
    binstar::Form1 form(module);
    form.Form_Load(argc > 1 ? argv[1] : "");
    return qapp.exec();
}
