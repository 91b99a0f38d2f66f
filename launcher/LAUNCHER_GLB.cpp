// The launcher's module: program files and the About box.
#include "launcher/LAUNCHER_GLB.h"

#include <filesystem>
#include <system_error>
#include <unistd.h>

#include "toolkit/platform.h"

namespace launcher {

std::string ProgramName(const std::string& designFile) {
    const std::string ext = ".exe";
    if (designFile.size() > ext.size() &&
        designFile.compare(designFile.size() - ext.size(), ext.size(), ext) == 0)
        return designFile.substr(0, designFile.size() - ext.size());
    return designFile;
}

std::optional<std::string> ProgramPath(const std::string& dir, const std::string& designFile) {
    const std::string name = ProgramName(designFile);
    // A bare name only: nothing outside the launcher's folder.
    if (dir.empty() || name.empty() || name.find('/') != std::string::npos || name == "." ||
        name == "..")
        return std::nullopt;
    const std::filesystem::path path = std::filesystem::path(dir) / name;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return std::nullopt;
    if (::access(path.c_str(), X_OK) != 0) return std::nullopt;
    // access() grants the superuser every file; ask for an execute bit too.
    const auto perms = std::filesystem::status(path, ec).permissions();
    using P = std::filesystem::perms;
    if (ec || (perms & (P::owner_exec | P::group_exec | P::others_exec)) == P::none)
        return std::nullopt;
    return path.string();
}

void About() {
    tk::MsgBox("The educational software  ORVANTA \n"
               "Interactive Simulations in Celestial Mechanics, version 1.0\n"
               "Orvanta developers",
               tk::vbInformation, "About ...");
}

}  // namespace launcher
