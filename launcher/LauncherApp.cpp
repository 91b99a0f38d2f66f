// The launcher's windows and the folder of its programs.
#include "launcher/LauncherApp.h"

#include "launcher/Form1.h"
#include "launcher/Form2.h"
#include "toolkit/Forms.h"

namespace launcher {

LauncherApp::LauncherApp(std::string programDir) : programDir_(std::move(programDir)) {}

// Defined here, where Form1 and Form2 are complete types; the unique_ptr members could not delete
// them from the header.
LauncherApp::~LauncherApp() = default;

Form2& LauncherApp::Title() {
    if (!title_) title_ = std::make_unique<Form2>(*this);
    return *title_;
}

bool LauncherApp::TitleVisible() const { return title_ && title_->isVisible(); }

Form1& LauncherApp::Panel() {
    // panel_ is set before Form_Load runs, so a call to Panel() during loading finds this form and
    // builds no second one.
    if (!panel_) {
        panel_ = std::make_unique<Form1>(*this);
        panel_->Form_Load();
    }
    return *panel_;
}

void LauncherApp::ShowPanel() {
    Form1& panel = Panel();
    panel.SetState(tk::WindowState::Normal);
    panel.show();
    panel.raise();
    panel.activateWindow();
}

}  // namespace launcher
