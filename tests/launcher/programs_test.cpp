// Which row or button starts which program, and which files in the
// launcher's folder count as that program.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <unistd.h>

#include "launcher/LAUNCHER_GLB.h"

namespace {

namespace fs = std::filesystem;

TEST(LauncherPrograms, EveryCommandStartsItsOwnProgram) {
    struct Case {
        const char* command;
        const char* file;
        const char* program;
    };
    // The middle column is read from the launcher's tables and the last one is written out by
    // hand, so swapping two table entries makes a case fail.
    const Case cases[] = {
        {"row 2", launcher::MenuRows[2].programFile, "velcurve"},
        {"row 3", launcher::MenuRows[3].programFile, "ballistic"},
        {"row 4", launcher::MenuRows[4].programFile, "oblatorb"},
        {"row 5", launcher::MenuRows[5].programFile, "thrustlab"},
        {"First Law", launcher::KeplerButtons[0].programFile, "ellipselaw"},
        {"Second Law", launcher::KeplerButtons[1].programFile, "arealaw"},
        {"Third Law", launcher::KeplerButtons[2].programFile, "periodlaw"},
        {"Binstar", launcher::ManyBodyButtons[0].programFile, "binstar"},
        {"Moonpair", launcher::ManyBodyButtons[1].programFile, "moonpair"},
        {"Twinsun", launcher::ManyBodyButtons[2].programFile, "twinsun"},
        {"Multiorb", launcher::ManyBodyButtons[3].programFile, "multiorb"},
    };
    std::set<std::string> seen;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        // Stops the test before a null file name can reach ProgramName.
        ASSERT_NE(c.file, nullptr);
        EXPECT_EQ(launcher::ProgramName(c.file), c.program);
        seen.insert(c.program);
    }
    // A set drops duplicates, so eleven entries from eleven cases mean that no name occurs twice.
    EXPECT_EQ(seen.size(), 11u);  // the eleven simulations, each once
    // Rows 0, 1 and 6 start none: help and the two sub-panels.
    for (int row : {0, 1, 6}) {
        SCOPED_TRACE(row);
        // A null file name and the row's action must agree that there is nothing to start.
        EXPECT_EQ(launcher::MenuRows[size_t(row)].programFile, nullptr);
        EXPECT_NE(launcher::MenuRows[size_t(row)].action, launcher::RowAction::Program);
    }
}

class ProgramFolder : public testing::Test {
protected:
    void SetUp() override {
        // Process id and test name together keep tests that run at the same time out of each
        // other's folder.
        dir = fs::temp_directory_path() /
              ("launcher_programs_" + std::to_string(::getpid()) + "_" +
               testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an earlier run with the same process id may have left behind.
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    void Write(const std::string& name, fs::perms perms) {
        std::ofstream(dir / name) << "#!/bin/sh\n";
        // Replaces the whole permission set, so the result does not depend on the umask.
        fs::permissions(dir / name, perms);
    }
    fs::path dir;
};

TEST_F(ProgramFolder, OnlyARegularExecutableOfTheBareNameCounts) {
    using P = fs::perms;
    Write("velcurve", P::owner_all);
    Write("ballistic", P::owner_read | P::owner_write);  // not executable
    // Folders normally carry execute bits too, so a check of permissions alone would accept this
    // one.
    fs::create_directory(dir / "oblatorb");               // a folder
    Write("real_twinsun", P::owner_all);
    fs::create_symlink(dir / "real_twinsun", dir / "twinsun");  // a link to one
    fs::create_symlink(dir / "nowhere", dir / "binstar");       // a dangling link
    // The request "thrustlab.exe" looks for "thrustlab", which does not exist, so this executable
    // must not be found.
    Write("thrustlab.exe", P::owner_all);  // the design's name is not ours

    const std::string d = dir.string();
    EXPECT_EQ(launcher::ProgramPath(d, "velcurve.exe"), (dir / "velcurve").string());
    // The path returned is that of the link, not of its target.
    EXPECT_EQ(launcher::ProgramPath(d, "twinsun.exe"), (dir / "twinsun").string());
    for (const char* missing :
         {"ballistic.exe", "oblatorb.exe", "binstar.exe", "thrustlab.exe", "arealaw.exe"}) {
        SCOPED_TRACE(missing);
        EXPECT_FALSE(launcher::ProgramPath(d, missing).has_value());
    }
    // Nothing outside the folder, and no folder at all.
    EXPECT_FALSE(launcher::ProgramPath(d, "../velcurve.exe").has_value());
    // An empty folder name must not turn into a search of the current directory or the root.
    EXPECT_FALSE(launcher::ProgramPath("", "velcurve.exe").has_value());
    // Without its ending this name is empty, and joined to the folder it would name the folder
    // itself.
    EXPECT_FALSE(launcher::ProgramPath(d, ".exe").has_value());
}

}  // namespace
