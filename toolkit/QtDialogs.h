// The Qt side of the dialog interface: message, input and file boxes.
#pragma once

#include <QString>
#include <string>

#include "toolkit/platform.h"

namespace tk {

class QtDialogs : public DialogProvider {
public:
    int MsgBox(const std::string& prompt, int buttons, const std::string& title) override;
    std::string InputBox(const std::string& prompt, const std::string& title,
                         const std::string& defaultText) override;
    std::optional<std::string> OpenFileBox(const FileBoxSpec& spec) override;
    std::optional<std::string> SaveFileBox(const FileBoxSpec& spec) override;
};

// "Desc (*.dat)|*.dat|All (*.*)|*.*" in Qt's syntax: "Desc (*.dat);;All (*)".
QString QtFileFilter(const std::string& filter);

// The path with "." + extension added when its file name has no extension.
std::string WithDefaultExtension(const std::string& path, const std::string& extension);

}  // namespace tk
