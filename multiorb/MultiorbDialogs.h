// multiorb's initial-configuration window and examples dialog, created on
// first use, and the views' hand-overs to them.
#pragma once

#include <memory>
#include <string>

#include "multiorb/Form_Input.h"
#include "shared/dialogs/Examples.h"

namespace multiorb {

class MultiorbApp;

// The examples dialog's variant for multiorb.
orv::ExamplesProfile MultiorbExamplesProfile();

class MultiorbDialogs {
public:
    // Installs the views' hand-overs (Input, Examples, the command line's
    // example, the dialog's unload at the end) into the program's windows.
    explicit MultiorbDialogs(MultiorbApp& app);
    ~MultiorbDialogs();

    Form_Input& Input();
    // The dialog, loaded on first use (a command line runs its example).
    orv::Examples& ExamplesDialog(const std::string& commandLine = "");
    bool ExamplesLoaded() const { return examples_ != nullptr; }

    // The initial-configuration window in front; focusOk also gives its OK
    // button the focus.
    void ShowInput(bool focusOk = false);
    void HideInput() {
        if (input_) input_->hide();
    }
    void ShowExamples();
    // The command line's example; when it starts nothing, the start-up's
    // view is shown, so the program always has a window.
    void RunExample(const std::string& arg);

private:
    MultiorbApp& app_;
    std::unique_ptr<Form_Input> input_;
    std::unique_ptr<orv::Examples> examples_;
};

}  // namespace multiorb
