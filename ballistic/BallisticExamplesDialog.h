// ballistic's examples dialog: the shared dialog with ballistic's record,
// its files and its own ways: OK applies the example and leaves the dialog
// open, the command line takes a number from 1 to the examples listed, and
// closing the dialog either offers to save a changed set or cancels.
#pragma once

#include <memory>
#include <string>

#include "shared/dialogs/Examples.h"

namespace ballistic {

class Form1;

orv::ExamplesProfile BallisticExamplesProfile();

class BallisticExamples : public orv::Examples {
    Q_OBJECT
public:
    explicit BallisticExamples(Form1& form);

    // The first use: the basic set (or the question to find it), the left
    // edge at half the screen's width. False when the user gave up looking
    // for the basic set.
    bool LoadExamples();
    // Shown in front, with its activation.
    void ShowExamples();
    // A number N from 1 to the examples listed selects example CInt(N - 1)
    // (counted from 0, half to even) and double-clicks it; anything else
    // selects nothing.
    void RunCommandLine(const std::string& argument);

    // ---- ballistic's own handlers over the shared ones ----------------------
    // Create New Example, remembering whether the set was changed before.
    void Mnu_Create_Click();
    // Cancel: a just-created example goes and the set is as changed as it
    // was before it.
    void Command_Cancel_Click();
    // Closing the dialog (and the program's exit): a changed set is offered
    // for saving, else Cancel; the dialog stays loaded.
    bool Form_QueryUnload(tk::CloseReason reason);

    int HelpContext = 0;

private:
    Form1& form_;
    bool changedBeforeCreate_ = false;
    bool placed_ = false;
};

}  // namespace ballistic
