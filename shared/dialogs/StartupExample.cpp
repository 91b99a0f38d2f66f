// The examples dialog on first use, and the command-line example at start-up.
#include "shared/dialogs/StartupExample.h"

#include <utility>

#include "toolkit/basic.h"

namespace orv {

void ShowExamplesDialog(std::unique_ptr<Examples>& dialog, const MakeExamples& make) {
    if (!dialog) {
        dialog = make();
        dialog->Form_Load();
    }
    // A load that gave up on a missing set shows nothing.
    dialog->ShowDialog();
}

StartupExample::StartupExample(QObject* owner, std::function<void()> setUp,
                               std::function<void()> go, int settleMs)
    : QObject(owner), setUp_(std::move(setUp)), go_(std::move(go)), settle_(new QTimer(this)) {
    settle_->setSingleShot(true);
    settle_->setInterval(settleMs);
    connect(settle_, &QTimer::timeout, this, [this] { Settled(); });
}

bool StartupExample::Run(const std::string& argument, std::unique_ptr<Examples>& dialog,
                         const MakeExamples& make) {
    if (argument.empty() || tk::Val(argument) == 0) return false;
    ShowExamplesDialog(dialog, make);
    if (dialog->isVisible()) dialog->RunCommandLine(argument);
    return true;
}

bool StartupExample::Hold(bool start) {
    if (loaded_) return false;
    applyPending_ = true;
    startPending_ = start;
    return true;
}

void StartupExample::Loaded() {
    loaded_ = true;
    if (applyPending_) settle_->start();
}

void StartupExample::Resized() {
    if (loaded_ && Pending()) settle_->start();
}

void StartupExample::Settled() {
    if (goPending_) {
        goPending_ = false;
        go_();
        return;
    }
    if (!applyPending_) return;
    applyPending_ = false;
    setUp_();
    // Go once a window the set-up opened has settled too.
    if (startPending_) {
        goPending_ = true;
        settle_->start();
    }
}

}  // namespace orv
