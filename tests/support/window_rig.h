// A single-window program as a test drives it: its module and main window
// after the start-up (with a command line and a decimal sign), at a known
// size, the toolkit's dialogs scripted. A program's rig derives from this.
#pragma once

#include <QClipboard>
#include <QGuiApplication>
#include <QTest>
#include <memory>
#include <string>

#include "tests/support/events.h"
#include "toolkit/Controls.h"
#include "toolkit/basic.h"
#include "toolkit/platform.h"

namespace testsupport {

template <class Module, class Form>
struct WindowRig {
    WindowRig(int width, int height, const std::string& argument = "", char decimalSign = '.') {
        tk::SetDecimalSign(decimalSign);
        form = std::make_unique<Form>(M);
        form->Form_Load(argument);
        form->resize(width, height);
        Settle();
    }
    ~WindowRig() {
        form.reset();
        tk::SetDecimalSign('.');
    }
    // Types into a box as the keyboard does (through its key filter).
    static void Type(tk::TextBox* box, const char* keys, bool clear = true) {
        if (clear) box->SetText("");
        QTest::keyClicks(box, keys);
    }
    // Pastes a text into a box with the keyboard's paste, the selection
    // replaced (the whole text when all is true).
    static void Paste(tk::TextBox* box, const char* text, bool all = true) {
        QGuiApplication::clipboard()->setText(QString::fromUtf8(text));
        if (all) box->selectAll();
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    }
    // Ticks until the run stops (at most most ticks); the ticks it took.
    int RunToEnd(int most = 100000) {
        int ticks = 0;
        while (form->IsRunning() && ticks < most) {
            form->AdvanceTick();
            ++ticks;
        }
        return ticks;
    }

    tk::ScopedDialogs dialogs;
    Module M;
    std::unique_ptr<Form> form;
};

}  // namespace testsupport
