/*
 * Passes the modules' calls for boxes, the busy pointer, pending events, help and the program's
 * end on to whatever is installed. Dialogs() picks the provider at each call, so SetDialogs takes
 * effect at once; with none set, a headless provider answers without showing anything.
 * ScriptedDialogs records each box first and then takes its answer from the front of a queue. The
 * provider pointer and the hooks are plain globals with no lock.
 */
#include "toolkit/platform.h"

#include <cstdlib>

namespace tk {

namespace {

int FirstButtonAnswer(int buttons) {
    // The low three bits hold the button set, the higher ones the icon and default button, which
    // the mask strips: vbYesNo + vbQuestion is 36, 36 & 7 is 4, so the answer is vbYes. vbOKOnly
    // and vbOKCancel both end in vbOK.
    switch (buttons & 7) {
    case vbAbortRetryIgnore: return vbAbort;
    case vbYesNoCancel:
    case vbYesNo: return vbYes;
    case vbRetryCancel: return vbRetry;
    default: return vbOK;
    }
}

class HeadlessDialogs : public DialogProvider {
public:
    int MsgBox(const std::string&, int buttons, const std::string&) override {
        return FirstButtonAnswer(buttons);
    }
    std::string InputBox(const std::string&, const std::string&, const std::string& defaultText) override {
        return defaultText;
    }
    std::optional<std::string> OpenFileBox(const FileBoxSpec&) override { return std::nullopt; }
    std::optional<std::string> SaveFileBox(const FileBoxSpec&) override { return std::nullopt; }
};

HeadlessDialogs g_headless;
DialogProvider* g_dialogs = nullptr;
PlatformHooks g_hooks;

}  // namespace

DialogProvider& Dialogs() { return g_dialogs ? *g_dialogs : g_headless; }
void SetDialogs(DialogProvider* provider) { g_dialogs = provider; }

int MsgBox(const std::string& prompt, int buttons, const std::string& title) {
    return Dialogs().MsgBox(prompt, buttons, title);
}

std::string InputBox(const std::string& prompt, const std::string& title, const std::string& defaultText) {
    return Dialogs().InputBox(prompt, title, defaultText);
}

int ScriptedDialogs::MsgBox(const std::string& prompt, int buttons, const std::string& title) {
    shown_.push_back({Kind::Message, prompt, title, buttons, {}});
    if (script_.empty()) return FirstButtonAnswer(buttons);
    Answer a = std::move(script_.front());
    script_.pop_front();
    return a.button;
}

std::string ScriptedDialogs::InputBox(const std::string& prompt, const std::string& title,
                                      const std::string& defaultText) {
    shown_.push_back({Kind::Input, prompt, title, 0, defaultText});
    if (script_.empty()) return defaultText;
    Answer a = std::move(script_.front());
    script_.pop_front();
    // An answer pushed without text stands for a cancel, which an input box reports as an empty
    // string.
    return a.text.value_or(std::string());
}

std::optional<std::string> ScriptedDialogs::OpenFileBox(const FileBoxSpec& spec) {
    shown_.push_back({Kind::Open, spec.title, spec.title, 0, spec.initialName});
    if (script_.empty()) return std::nullopt;
    Answer a = std::move(script_.front());
    script_.pop_front();
    return a.text;
}

std::optional<std::string> ScriptedDialogs::SaveFileBox(const FileBoxSpec& spec) {
    shown_.push_back({Kind::Save, spec.title, spec.title, 0, spec.initialName});
    if (script_.empty()) return std::nullopt;
    Answer a = std::move(script_.front());
    script_.pop_front();
    return a.text;
}

PlatformHooks& Hooks() { return g_hooks; }

void SetBusyPointer(bool busy) {
    if (g_hooks.setBusy) g_hooks.setBusy(busy);
}

void DoEvents() {
    if (g_hooks.doEvents) g_hooks.doEvents();
}

void Beep() {
    if (g_hooks.beep) g_hooks.beep();
}

void ShowHelpTopic(int context) {
    if (g_hooks.showHelp) g_hooks.showHelp(context);
}

void EndProgram() {
    // Neither path returns: std::exit ends the process, and a hook that comes back is followed by
    // the throw.
    if (!g_hooks.endProgram) std::exit(0);
    g_hooks.endProgram();
    throw ProgramEnded{};
}

}  // namespace tk
