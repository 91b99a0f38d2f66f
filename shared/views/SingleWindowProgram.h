// The main of a single-window program: the application, the locale, the
// help folder beside the program, the program's folder as the current one,
// then the module, the main window and its load with the command line's
// first argument. The program ends only through Exit.
#pragma once

#include <QApplication>

namespace orv {

// The application's set-up that every single-window program shares.
void StartSingleWindowApplication(QApplication& app);

template <class Module, class Form>
int RunSingleWindowProgram(int argc, char** argv) {
    QApplication app(argc, argv);
    StartSingleWindowApplication(app);
    Module module;
    Form form(module);
    form.Form_Load(argc > 1 ? argv[1] : "");
    return app.exec();
}

}  // namespace orv
