// multiorb: a star and its planets that attract each other, collide and merge.
#include <QApplication>
#include <string>

#include "multiorb/MULTIORB.h"
#include "multiorb/MultiorbApp.h"
#include "multiorb/MultiorbDialogs.h"
#include "multiorb/MultiorbPrint.h"
#include "toolkit/Forms.h"
#include "toolkit/QtPlatform.h"
#include "toolkit/basic.h"

int main(int argc, char** argv) {
    QApplication qapp(argc, argv);
    // The program ends only through ExitProgram; hidden windows don't end it.
    qapp.setQuitOnLastWindowClosed(false);
    tk::SetLocaleFromSystem();
    tk::InstallQtPlatform(tk::ProgramDir() + "/help");

    multiorb::MULTIORB module;
    multiorb::MultiorbApp app(module);
    // The views' Input and Examples, and the command line's example.
    multiorb::MultiorbDialogs dialogs(app);
    multiorb::MultiorbPrint print(app);
    const std::string arg = argc > 1 ? argv[1] : "";
    // Form_Helio's load: the default system ready in the heliocentric frame.
    module.StartUp(tk::ProgramDir(), tk::ScreenWidthTwips(), tk::ScreenHeightTwips(), arg);
    if (!app.StartedWithExample()) module.ShowFrameWindow();
    return qapp.exec();
}
