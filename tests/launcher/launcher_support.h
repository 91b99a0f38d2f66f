// A launcher over a fake program folder, with scripted dialogs and the help
// topics and program end recorded.
#pragma once

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QMouseEvent>
#include <QWidget>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

#include "launcher/Form1.h"
#include "launcher/Form2.h"
#include "launcher/LauncherApp.h"
#include "tests/support/events.h"
#include "tests/support/files.h"
#include "toolkit/platform.h"

namespace testsupport {

class LauncherFixture : public testing::Test {
protected:
    void SetUp() override {
        oldDir = QDir::currentPath();
        dir = std::filesystem::temp_directory_path() /
              ("launcher_ui_" + std::to_string(::getpid()) + "_" +
               testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        tk::Hooks().showHelp = [this](int c) { help.push_back(c); };
        tk::Hooks().endProgram = [this] { ++ended; };
        app = std::make_unique<launcher::LauncherApp>(dir.string());
    }
    void TearDown() override {
        app.reset();
        tk::Hooks() = tk::PlatformHooks{};
        QDir::setCurrent(oldDir);
        std::filesystem::remove_all(dir);
    }

    // A program that notes in its folder that it ran, with how many arguments.
    void FakeProgram(const std::string& name) {
        const auto path = dir / name;
        std::ofstream(path) << "#!/bin/sh\necho $# > " << name << ".started\n";
        std::filesystem::permissions(path, std::filesystem::perms::owner_all);
    }
    bool Started(const std::string& name) {
        return std::filesystem::exists(dir / (name + ".started"));
    }
    std::string StartedArguments(const std::string& name) {
        return ReadBytes((dir / (name + ".started")).string());
    }

    // The panel, loaded and shown, its timer kept from ticking by itself.
    launcher::Form1& Panel() {
        launcher::Form1& p = app->Panel();
        p.Timer1->SetInterval(1000000);
        EXPECT_TRUE(WaitFor([&] { return p.windowHandle() && p.windowHandle()->isExposed(); }));
        return p;
    }
    bool Activate(QWidget& w) {
        w.raise();
        w.activateWindow();
        return WaitFor([&] { return w.isActiveWindow(); });
    }
    // The mouse moved over a widget.
    static void MoveOver(QWidget* w) {
        const QPointF at(w->width() / 2.0, w->height() / 2.0);
        QMouseEvent e(QEvent::MouseMove, at, w->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                      Qt::NoModifier);
        QCoreApplication::sendEvent(w, &e);
    }

    tk::ScopedDialogs dialogs;
    std::filesystem::path dir;
    QString oldDir;
    std::vector<int> help;
    int ended = 0;
    std::unique_ptr<launcher::LauncherApp> app;
};

}  // namespace testsupport
