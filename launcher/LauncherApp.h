// The launcher's windows: the title screen, shown at start, and the menu
// panel, loaded when it is first shown; the folder of the programs.
#pragma once

#include <memory>
#include <string>

namespace launcher {

class Form1;
class Form2;

class LauncherApp {
public:
    // programDir: the folder the programs are started from (the launcher's own).
    explicit LauncherApp(std::string programDir);
    ~LauncherApp();

    const std::string& ProgramDir() const { return programDir_; }

    Form2& Title();
    bool TitleVisible() const;
    // The menu panel, loaded on first use.
    Form1& Panel();
    bool PanelLoaded() const { return panel_ != nullptr; }
    // The menu panel shown in the normal state, in front.
    void ShowPanel();

private:
    std::string programDir_;
    std::unique_ptr<Form2> title_;
    std::unique_ptr<Form1> panel_;
};

}  // namespace launcher
