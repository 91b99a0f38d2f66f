// multiorb started as its main starts it, with the initial-configuration
// window and the examples dialog installed, in a folder of its own that
// holds the shipped example sets; for the tests of those windows and of the
// zoom.
#pragma once

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <memory>
#include <string>

#include "multiorb/MULTIORB.h"
#include "multiorb/MultiorbApp.h"
#include "multiorb/MultiorbDialogs.h"
#include "multiorb/ViewWindow.h"
#include "multiorb/tools/MultiorbSets.h"
#include "tests/support/events.h"
#include "toolkit/basic.h"
#include "toolkit/platform.h"

namespace multiorb::testing {

using testsupport::Settle;

inline void WriteSet(const std::string& path, const AuthoredSet& set) {
    const std::string text = orv::WriteExampleSet(ExampleSignature, set.Data(), MultiorbCodec());
    int number = 0;
    tk::WriteFileAtomically(path, text, &number);
}

struct ProgramRig {
    QTemporaryDir dir;
    QString oldDir = QDir::currentPath();
    tk::ScopedDialogs scoped;
    tk::ScriptedDialogs& boxes = scoped.dialogs;
    MULTIORB M;
    std::unique_ptr<MultiorbApp> app;
    std::unique_ptr<MultiorbDialogs> dialogs;

    // The program on a 1280 x 1024 screen of 15 twips a pixel; the command
    // line as given; sets: the shipped sets are in the folder.
    explicit ProgramRig(const std::string& commandLine = "", bool sets = true) {
        tk::SetDecimalSign('.');
        QDir::setCurrent(dir.path());
        if (sets) {
            WriteSet(BasicExampleFile, MultiorbBasicSet());
            WriteSet(ExtendedExampleFile, MultiorbExtendedSet());
        }
        app = std::make_unique<MultiorbApp>(M);
        dialogs = std::make_unique<MultiorbDialogs>(*app);
        M.StartUp("", 19200, 15360, commandLine);
        if (!app->StartedWithExample()) M.ShowFrameWindow();
        Settle();
    }
    ~ProgramRig() {
        for (QWidget* w : QApplication::topLevelWidgets()) w->hide();
        dialogs.reset();
        app.reset();
        QDir::setCurrent(oldDir);
    }

    ViewWindow& View(FrameWindow w) { return app->View(w); }
    Form_Input& Input() { return dialogs->Input(); }
    orv::Examples& Examples() { return dialogs->ExamplesDialog(); }
    // The views that are shown.
    std::vector<FrameWindow> ShownViews() {
        std::vector<FrameWindow> out;
        for (FrameWindow w : AllFrameWindows)
            if (app->ViewExists(w) && app->View(w).isVisible()) out.push_back(w);
        return out;
    }
    // The Input command of the view shown.
    Form_Input& OpenInput() {
        app->FrameView()->Mnu_Input_Click();
        Settle();
        return Input();
    }
    std::string LastTitle() const {
        return boxes.shown().empty() ? "" : boxes.shown().back().title;
    }
};

}  // namespace multiorb::testing
