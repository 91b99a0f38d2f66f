// The examples dialog as a single-window program uses it: loaded on first
// use, and started at start-up by a command-line number. The start-up
// example is applied while the main window loads; its set-up waits until
// the windows' sizes have settled, and its Go until they settled again.
#pragma once

#include <QObject>
#include <QTimer>
#include <functional>
#include <memory>
#include <string>

#include "shared/dialogs/Examples.h"

namespace orv {

using MakeExamples = std::function<std::unique_ptr<Examples>()>;

// The Examples command: the dialog made and loaded on first use, then shown.
void ShowExamplesDialog(std::unique_ptr<Examples>& dialog, const MakeExamples& make);

class StartupExample : public QObject {
public:
    // setUp: what follows an applied example once the windows have settled
    // (the main window re-initialised); go: the example's start.
    StartupExample(QObject* owner, std::function<void()> setUp, std::function<void()> go,
                   int settleMs);

    // The load's step: a command-line number other than 0 loads the dialog,
    // shows it and starts that example of its set. True when the argument
    // names an example.
    bool Run(const std::string& argument, std::unique_ptr<Examples>& dialog,
             const MakeExamples& make);
    // An example applied while the window loads waits (true); after the
    // load it goes ahead at once (false).
    bool Hold(bool start);
    // The end of the load: the wait for the windows begins.
    void Loaded();
    // A resize while an example waits: it waits longer.
    void Resized();
    bool Pending() const { return applyPending_ || goPending_; }

private:
    void Settled();

    std::function<void()> setUp_, go_;
    QTimer* settle_;
    bool loaded_ = false;
    bool applyPending_ = false, startPending_ = false, goPending_ = false;
};

// The start-up example of a main window that restarts itself after an applied
// example (AfterExampleApplied(bool start)): its set-up is that follow-up
// without a start, its Go the window's Go unless the run already goes.
template <class Form>
StartupExample* MakeStartupExample(Form* form, int settleMs) {
    return new StartupExample(
        form, [form] { form->AfterExampleApplied(false); },
        [form] {
            if (!form->IsRunning()) form->Command_Go_Click();
        },
        settleMs);
}

}  // namespace orv
