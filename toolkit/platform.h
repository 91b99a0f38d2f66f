// What a module needs of its platform, behind replaceable interfaces:
// message and input boxes, file boxes, the busy pointer, pending events,
// help topics and the end of the program. No Qt here; the window layer
// installs the real implementations (toolkit/QtPlatform.h), tests install
// ScriptedDialogs and read back what was shown.
#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace tk {

// Message box buttons, icons and answers, with the classic values.
enum MsgButtons : int {
    vbOKOnly = 0, vbOKCancel = 1, vbAbortRetryIgnore = 2,
    vbYesNoCancel = 3, vbYesNo = 4, vbRetryCancel = 5,
    vbCritical = 16, vbQuestion = 32, vbExclamation = 48, vbInformation = 64,
    vbDefaultButton2 = 256, vbDefaultButton3 = 512,
};
enum MsgAnswer : int { vbOK = 1, vbCancel = 2, vbAbort = 3, vbRetry = 4, vbIgnore = 5, vbYes = 6, vbNo = 7 };

struct FileBoxSpec {
    std::string title;
    std::string filter;           // "Example files (*.dat)|*.dat|All files (*.*)|*.*"
    std::string defaultExtension; // "dat"
    std::string initialName;      // file name or path
    std::string initialDir;
    bool overwritePrompt = true;  // Save As only
};

class DialogProvider {
public:
    virtual ~DialogProvider() = default;
    virtual int MsgBox(const std::string& prompt, int buttons, const std::string& title) = 0;
    // Cancel gives "".
    virtual std::string InputBox(const std::string& prompt, const std::string& title,
                                 const std::string& defaultText) = 0;
    // nullopt when the user cancelled.
    virtual std::optional<std::string> OpenFileBox(const FileBoxSpec& spec) = 0;
    virtual std::optional<std::string> SaveFileBox(const FileBoxSpec& spec) = 0;
};

// The provider in use; before one is installed a headless provider answers
// the first button of each box and cancels file boxes.
DialogProvider& Dialogs();
void SetDialogs(DialogProvider* provider);  // nullptr restores the headless one

int MsgBox(const std::string& prompt, int buttons = vbOKOnly, const std::string& title = "");
std::string InputBox(const std::string& prompt, const std::string& title = "",
                     const std::string& defaultText = "");

// Test double: answers from a script and records every box shown.
class ScriptedDialogs : public DialogProvider {
public:
    enum class Kind { Message, Input, Open, Save };
    struct Shown {
        Kind kind;
        std::string prompt;  // message text, input prompt, or file box title
        std::string title;
        int buttons = 0;
        std::string defaultText;
    };
    struct Answer {
        int button = vbOK;                 // for a message box
        std::optional<std::string> text;   // input box text / chosen file (nullopt: cancel)
    };

    void Push(Answer a) { script_.push_back(std::move(a)); }
    void PushButton(int button) { Push({button, std::nullopt}); }
    void PushText(std::string text) { Push({vbOK, std::move(text)}); }
    void PushCancel() { Push({vbCancel, std::nullopt}); }

    const std::vector<Shown>& shown() const { return shown_; }
    void clear() { shown_.clear(); script_.clear(); }
    size_t pending() const { return script_.size(); }

    // With an empty script a message box answers its first button, an input
    // box gives its default text and a file box cancels.
    int MsgBox(const std::string& prompt, int buttons, const std::string& title) override;
    std::string InputBox(const std::string& prompt, const std::string& title,
                         const std::string& defaultText) override;
    std::optional<std::string> OpenFileBox(const FileBoxSpec& spec) override;
    std::optional<std::string> SaveFileBox(const FileBoxSpec& spec) override;

private:
    std::deque<Answer> script_;
    std::vector<Shown> shown_;
};

// Installs a ScriptedDialogs for the life of a scope.
class ScopedDialogs {
public:
    ScopedDialogs() { SetDialogs(&dialogs); }
    ~ScopedDialogs() { SetDialogs(nullptr); }
    ScriptedDialogs dialogs;
};

// Platform hooks a module calls; each does nothing until installed.
struct PlatformHooks {
    std::function<void(bool)> setBusy;       // busy mouse pointer on/off
    std::function<void()> doEvents;          // let pending window events run
    std::function<void(int)> showHelp;       // open help topic by context number
    std::function<void()> endProgram;        // end the process at once
    std::function<void()> beep;              // the system's warning sound
};
PlatformHooks& Hooks();

void SetBusyPointer(bool busy);
void DoEvents();
void Beep();
void ShowHelpTopic(int context);
// Ends the program: runs the endProgram hook (std::exit(0) when none is
// installed); a hook that returns makes EndProgram throw ProgramEnded, so a
// test can see the end without leaving the process.
struct ProgramEnded {};
[[noreturn]] void EndProgram();

// Busy pointer for a scope.
class BusyPointer {
public:
    BusyPointer() { SetBusyPointer(true); }
    ~BusyPointer() { SetBusyPointer(false); }
};

}  // namespace tk
