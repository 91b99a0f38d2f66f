// The real platform behind toolkit/platform.h: Qt message, input and file
// boxes, the busy pointer, pending events, the help viewer, the end of the
// program. A program's main calls InstallQtPlatform once after QApplication.
#pragma once

#include <string>

namespace tk {

// Installs Qt dialogs and hooks; helpDir is the folder of the help file.
void InstallQtPlatform(const std::string& helpDir);

// The help viewer: opens a topic by context number in one viewer window.
// LastHelpContext tells which topic was asked for last (0 when none).
void OpenHelp(int context);
int LastHelpContext();

// The folder of the running program (for example sets and help).
std::string ProgramDir();

}  // namespace tk
