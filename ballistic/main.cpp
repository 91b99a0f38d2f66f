// ballistic: launches from a point above the Earth through its atmosphere.
#include <QApplication>
#include <QDir>
#include <string>

#include "ballistic/BALLISTIC_AIR1.h"
#include "ballistic/Form1.h"
#include "toolkit/QtPlatform.h"
#include "toolkit/basic.h"

int main(int argc, char** argv) {
    QApplication qapp(argc, argv);
    // The program ends only through Exit; hidden windows don't end it.
    qapp.setQuitOnLastWindowClosed(false);
    tk::SetLocaleFromSystem();
    tk::InstallQtPlatform(tk::ProgramDir() + "/help");
    QDir::setCurrent(QString::fromStdString(tk::ProgramDir()));

    ballistic::BALLISTIC_AIR1 module;
    ballistic::Form1 form(module);
    form.Form_Load(argc > 1 ? argv[1] : "");
    return qapp.exec();
}
