// The trajectory file: its layout from the default start, the end after a
// hit, the prompts, Cancel and End Picture while it is written, and errors.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <sys/resource.h>

#include "tests/support/files.h"
#include "tests/twinsun/figure_support.h"
#include "tests/twinsun/model_start.h"
#include "toolkit/basic.h"
#include "toolkit/platform.h"
#include "twinsun/TrajectoryFile.h"

namespace twinsun {
namespace {

namespace fs = std::filesystem;
using namespace twinsun::testing;

constexpr long kPerRevolution = 1632;  // 136 ticks a mark, 12 marks

using testsupport::DirEntries;
using testsupport::ReadBytes;

// Plants the old file that a test expects to survive or to be replaced. The stream closes on
// return, so the bytes are on disk before the writer looks at them.
void WriteBytes(const std::string& path, const std::string& text) {
    std::ofstream f(path, std::ios::binary);
    f << text;
}

// Lines of a CRLF file; every line end must be CRLF.
std::vector<std::string> Lines(const std::string& bytes) {
    std::vector<std::string> out;
    size_t at = 0;
    // Cuts the bytes at each CRLF: "a\r\n\r\n" gives "a" and an empty line, and an empty file
    // gives no lines. Text after the last CRLF is reported and not returned.
    while (at < bytes.size()) {
        const size_t end = bytes.find("\r\n", at);
        EXPECT_NE(end, std::string::npos) << "unterminated last line";
        // Without this break the position arithmetic below would run on npos.
        if (end == std::string::npos) break;
        const std::string line = bytes.substr(at, end - at);
        EXPECT_EQ(line.find('\n'), std::string::npos) << "bare line feed";
        out.push_back(line);
        at = end + 2;
    }
    return out;
}

// The six lines that follow the ticks when PrintValues is set. The numbers have no zero before the
// point and use a point in every locale, unlike the tick lines.
const std::vector<std::string> kDefaultBlock = {
    "Ratio of the masses m/M =  .5",
    "Initial velocity of the lighter star (transverse)  1",
    "Initial distance of the planet from the lighter star  .24",
    "Angular position of the planet  0 degrees (from the line star-star)",
    "Initial velocity of the planet  1",
    "Direction of the initial velocity of the planet  90 degrees from the radius",
};

// Sets up the default start in M with file writing switched on, a script for the message boxes and
// an empty temporary folder. A test runs the model up to the moment of Print, queues the answers
// to the boxes and calls WriteTrajectoryFile, which computes the run again from the initial
// conditions up to the recorded target. The doEvents hook lets a test act while the file is being
// written. Listing the whole folder afterwards shows both the wanted file and any temporary one
// left over.
class TrajectoryTest : public ::testing::Test {
protected:
    void SetUp() override {
        tk::SetDecimalSign('.');
        Start(M);
        // Asks for the parameter block at the end of the file; tests that look at the very last
        // lines switch it off.
        M.PrintValues = true;
        M.WriteDataFile = true;
        ASSERT_TRUE(dir.isValid());
    }
    void TearDown() override {
        // Tests set this hook to lambdas that refer to their own local variables, so it must not
        // outlive the test.
        tk::Hooks().doEvents = nullptr;
        tk::SetDecimalSign('.');
    }
    std::string Path(const std::string& name) const {
        return dir.path().toStdString() + "/" + name;
    }
    // The screen run up to the view's Print command.
    void RunAndPrint(long ticks) {
        // The order counts: the moment of Print is the point up to which the file will be written,
        // so it is recorded after the run.
        ScreenRun(M, ticks);
        RecordPrintMoment(M);
    }

    TWINSUN1 M;
    tk::ScopedDialogs boxes;
    QTemporaryDir dir;
};

TEST_F(TrajectoryTest, DefaultStartHasHeaderRevolutionsAndParameterBlock) {
    TWINSUN1 fresh = M;  // the start, before the screen run moves the state
    // 2 * 1632 + 100 = 3364 ticks: two full revolutions and a part of the third, so that both the
    // separators and an incomplete last group appear.
    RunAndPrint(2 * kPerRevolution + 100);
    ASSERT_EQ(M.TargetYear, 2);

    const std::string path = Path("planet.dat");
    boxes.dialogs.PushText(path);
    TrajectoryFile file(M);
    ASSERT_TRUE(file.WriteTrajectoryFile());
    EXPECT_FALSE(M.WriteDataFile);
    EXPECT_FALSE(file.IsOpen());
    EXPECT_EQ(M.DataFilePath, path);
    EXPECT_EQ(DirEntries(dir.path().toStdString()), std::vector<std::string>{"planet.dat"});

    ASSERT_EQ(boxes.dialogs.shown().size(), 1u);
    const auto& ask = boxes.dialogs.shown()[0];
    EXPECT_EQ(ask.prompt, "Type a name for the data file:");
    EXPECT_EQ(ask.title, "Write Data to ASCII file");
    EXPECT_EQ(ask.defaultText, "planet.dat");

    const auto lines = Lines(ReadBytes(path));
    ASSERT_GT(lines.size(), 2u);
    // Pads a field to a 14-column print zone. The last field of a line is not padded, so it goes
    // without this call.
    auto zone = [](std::string s) {
        s.resize(14, ' ');
        return s;
    };
    EXPECT_EQ(lines[0], zone("X_sat") + zone("Y_sat") + zone("X_star") + zone("Y_star") +
                            zone("X_pln") + "Y_pln");
    EXPECT_EQ(lines[1], "");

    // The first tick line is the first tick from the initial conditions.
    fresh.IntegrateTick();
    // The two fractions place the stars on opposite sides of the centre of mass: the heavier one
    // at -LF and the lighter one at +HF times the vector between them.
    const double LF = fresh.LighterFraction, HF = fresh.HeavierFraction;
    // Gives one to five decimals, which sets the precision of every comparison with the file.
    const char* pat = "#0.0####";
    EXPECT_EQ(lines[2], zone(tk::Format(fresh.SatX, pat)) + zone(tk::Format(fresh.SatY, pat)) +
                            zone(tk::Format(-LF * fresh.PairX, pat)) +
                            zone(tk::Format(-LF * fresh.PairY, pat)) +
                            zone(tk::Format(HF * fresh.PairX, pat)) +
                            tk::Format(HF * fresh.PairY, pat));

    // Tick lines in groups: one revolution each, a one-blank line after it.
    std::vector<long> groups{0};
    size_t i = 2;
    for (; i < lines.size(); ++i) {
        if (lines[i] == " ") {
            groups.push_back(0);
            continue;
        }
        if (lines[i].rfind("Ratio", 0) == 0) break;
        ++groups.back();
        // Six numbers, one per 14-column zone; the heavier star stands at
        // -(m/M) times the lighter star's position.
        double v[6];
        // Field k has to start exactly at column 14 * k with a blank just before it. A number that
        // is too wide or shifted fails here instead of being read as another value.
        for (int k = 0; k < 6; ++k) {
            ASSERT_GE(lines[i].size(), size_t(14 * k)) << lines[i];
            if (k > 0) {
                ASSERT_EQ(lines[i][14 * k - 1], ' ') << lines[i];
            }
            ASSERT_NE(lines[i][14 * k], ' ') << lines[i];
            v[k] = std::strtod(lines[i].c_str() + 14 * k, nullptr);
        }
        // Both numbers are rounded to five decimals, so they may be off by 0.000005 each. With the
        // factor 0.5 the sum is at most 0.0000075, just inside the tolerance of 0.00001.
        EXPECT_NEAR(v[2], -0.5 * v[4], 1e-5) << lines[i];
        EXPECT_NEAR(v[3], -0.5 * v[5], 1e-5) << lines[i];
    }
    // 1632, 1632, 100 tick lines; then the closing blank and the block.
    ASSERT_EQ(groups.size(), 4u);
    EXPECT_EQ(groups[0], kPerRevolution);
    EXPECT_EQ(groups[1], kPerRevolution);
    EXPECT_EQ(groups[2], 100);
    EXPECT_EQ(groups[3], 0);
    // Counts tick lines alone: 3364, without the header, the blank lines or the block.
    EXPECT_EQ(file.LinesWritten(), 2 * kPerRevolution + 100);
    const std::vector<std::string> tail(lines.begin() + long(i), lines.end());
    EXPECT_EQ(tail, kDefaultBlock);
}

TEST_F(TrajectoryTest, NoTicksGiveHeaderEmptyLineAndClosingBlank) {
    RecordPrintMoment(M);  // Print before any tick
    M.PrintValues = false;
    const std::string path = Path("none.dat");
    boxes.dialogs.PushText(path);
    TrajectoryFile file(M);
    ASSERT_TRUE(file.WriteTrajectoryFile());
    // Header, empty line and the closing line of one blank are written even if there is nothing
    // between them. The last two differ: one is empty, the other holds a blank.
    EXPECT_EQ(ReadBytes(path), TrajectoryFile::HeaderLine() + "\r\n\r\n \r\n");
}

TEST_F(TrajectoryTest, CommaLocaleWritesCommasInTicksAndPointsInTheBlock) {
    tk::SetDecimalSign(',');
    RunAndPrint(10);
    const std::string path = Path("comma.dat");
    boxes.dialogs.PushText(path);
    TrajectoryFile file(M);
    ASSERT_TRUE(file.WriteTrajectoryFile());
    const auto lines = Lines(ReadBytes(path));
    // Two header lines, 10 ticks, the closing blank and 6 lines of the block make 19; the block
    // therefore begins at index 13.
    ASSERT_EQ(lines.size(), 2u + 10 + 1 + 6);
    for (size_t i = 2; i < 12; ++i) {
        EXPECT_EQ(lines[i].find('.'), std::string::npos) << lines[i];
        EXPECT_NE(lines[i].find(','), std::string::npos) << lines[i];
    }
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 13, lines.end()), kDefaultBlock);
}

// Pairs the star from which the planet starts with the closing text expected when it falls onto
// that star.
struct HitCase {
    Frame frame;
    const char* endText;
};

class TrajectoryHitTest : public TrajectoryTest, public ::testing::WithParamInterface<HitCase> {};

TEST_P(TrajectoryHitTest, RunEndedByAHitEndsWithTheHitText) {
    // Repeats the default 0.24, 0 and 90 but has 0.05 where the default velocity is 1. At that
    // speed the planet can't stay in orbit and falls onto the star. The new start comes after
    // SetUp's, so the two flags are set again below.
    Start(M, 1, Planet{GetParam().frame, 0.24, 0, 0.05, 90});
    M.PrintValues = false;
    M.WriteDataFile = true;
    RunAndPrint(20 * kPerRevolution);
    // Twenty revolutions are only an upper bound. If the start no longer led to a hit, the rest of
    // the test would say nothing, so it stops here.
    ASSERT_TRUE(M.HitLighter || M.HitHeavier) << "the start must end in a hit";
    const long hitTick = M.TickCount;
    M.TargetTick = hitTick + 500;  // a target beyond the hit: the hit ends the file

    const std::string path = Path("hit.dat");
    boxes.dialogs.PushText(path);
    TrajectoryFile file(M);
    ASSERT_TRUE(file.WriteTrajectoryFile());
    EXPECT_EQ(file.LinesWritten(), hitTick);
    const auto lines = Lines(ReadBytes(path));
    ASSERT_GE(lines.size(), 4u);
    // With the parameter block off, the hit text is followed only by the closing blank.
    EXPECT_EQ(lines[lines.size() - 2], GetParam().endText);
    EXPECT_EQ(lines.back(), " ");
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& l) { return l.rfind("The planet", 0) == 0; }),
              1);
}

INSTANTIATE_TEST_SUITE_P(
    BothStars, TrajectoryHitTest,
    ::testing::Values(HitCase{Frame::Lighter, "The planet reached the surface of the lighter star"},
                      HitCase{Frame::Heavier, "The planet reached the surface of the heavier star"}));

TEST_F(TrajectoryTest, OverwriteQuestionNoAsksAgainCancelLeavesEverything) {
    const std::string old = Path("old.dat"), other = Path("other.dat");
    WriteBytes(old, "old contents");
    RunAndPrint(20);

    // No: a second name is asked for; the old file is left alone.
    boxes.dialogs.PushText(old);
    boxes.dialogs.PushButton(tk::vbNo);
    boxes.dialogs.PushText(other);
    TrajectoryFile file(M);
    ASSERT_TRUE(file.WriteTrajectoryFile());
    const auto& shown = boxes.dialogs.shown();
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[1].prompt, "File " + old + " already exists. Overwrite?");
    EXPECT_EQ(shown[1].title, "Write Data in ASCII file");
    EXPECT_EQ(shown[1].buttons, tk::vbYesNoCancel + tk::vbExclamation);
    EXPECT_EQ(shown[2].kind, tk::ScriptedDialogs::Kind::Input);
    EXPECT_EQ(ReadBytes(old), "old contents");
    EXPECT_EQ(Lines(ReadBytes(other)).size(), 2u + 20 + 1 + 6);

    // Cancel: nothing written, the writer is off.
    boxes.dialogs.clear();
    // The finished write switched the flag off, so it is raised again. It also tells the two ways
    // out apart: Cancel at the overwrite question clears it, giving no name leaves it set.
    M.WriteDataFile = true;
    boxes.dialogs.PushText(old);
    boxes.dialogs.PushButton(tk::vbCancel);
    EXPECT_FALSE(file.WriteTrajectoryFile());
    EXPECT_FALSE(M.WriteDataFile);
    EXPECT_EQ(ReadBytes(old), "old contents");

    // No name: nothing written, the flag is left as it was.
    boxes.dialogs.clear();
    M.WriteDataFile = true;
    boxes.dialogs.PushCancel();
    EXPECT_FALSE(file.WriteTrajectoryFile());
    EXPECT_TRUE(M.WriteDataFile);
    EXPECT_EQ(DirEntries(dir.path().toStdString()),
              (std::vector<std::string>{"old.dat", "other.dat"}));
}

TEST_F(TrajectoryTest, OldFileIsReplacedOnlyWhenTheNewOneIsComplete) {
    const std::string old = Path("run.dat");
    WriteBytes(old, "old contents");
    // 3 * 136 + 5 = 413 ticks, so three marks are passed and five ticks follow the last. The hook
    // below must run three times.
    RunAndPrint(3 * 136 + 5);
    boxes.dialogs.PushText(old);
    boxes.dialogs.PushButton(tk::vbYes);

    int marks = 0;
    // Runs in the middle of the writing, when the new data must still be in a file of its own.
    // Until the end, DataFilePath names that temporary file and the old one keeps its contents.
    tk::Hooks().doEvents = [&] {
        ++marks;
        EXPECT_EQ(ReadBytes(old), "old contents");
        EXPECT_NE(M.DataFilePath, old);
        // A rename can only replace a file on the same file system, so the temporary file has to
        // lie in the target's own folder.
        EXPECT_EQ(fs::path(M.DataFilePath).parent_path(), fs::path(old).parent_path());
        EXPECT_TRUE(fs::exists(M.DataFilePath));
    };
    TrajectoryFile file(M);
    ASSERT_TRUE(file.WriteTrajectoryFile());
    EXPECT_EQ(marks, 3);
    EXPECT_EQ(Lines(ReadBytes(old)).size(), 2u + 3 * 136 + 5 + 1 + 6);
    EXPECT_EQ(DirEntries(dir.path().toStdString()), std::vector<std::string>{"run.dat"});
}

TEST_F(TrajectoryTest, CancelDiscardsTheNewFileAndKeepsTheOld) {
    const std::string old = Path("run.dat");
    WriteBytes(old, "old contents");
    RunAndPrint(kPerRevolution);
    boxes.dialogs.PushText(old);
    boxes.dialogs.PushButton(tk::vbYes);

    TrajectoryFile file(M);
    // Plays the user's Cancel from inside the write. When the hook returns, the writer finds its
    // channel closed and the file gone, and has to give up without an error box or a second
    // question.
    tk::Hooks().doEvents = [&] {
        // The dialog's Cancel: flag off, channel closed, the file deleted.
        M.WriteDataFile = false;
        // Closed before the removal, so that nothing is still being written to the deleted file.
        file.CloseChannel();
        std::error_code ec;
        fs::remove(M.DataFilePath, ec);
        M.ResetState();
    };
    EXPECT_FALSE(file.WriteTrajectoryFile());
    EXPECT_FALSE(file.IsOpen());
    EXPECT_FALSE(M.WriteDataFile);
    // The path is back to the name the user gave and no longer points to the deleted temporary
    // file.
    EXPECT_EQ(M.DataFilePath, old);
    EXPECT_EQ(ReadBytes(old), "old contents");
    EXPECT_EQ(DirEntries(dir.path().toStdString()), std::vector<std::string>{"run.dat"});
    EXPECT_EQ(boxes.dialogs.shown().size(), 2u);  // asked once, no retry
}

TEST_F(TrajectoryTest, EndPictureEndsTheFileNormallyAtTheNextMark) {
    RunAndPrint(kPerRevolution);
    const std::string path = Path("short.dat");
    boxes.dialogs.PushText(path);
    // Lowers the flag but leaves the channel open. That is the whole difference from Cancel: the
    // file is ended properly and kept.
    tk::Hooks().doEvents = [&] { M.WriteDataFile = false; };
    TrajectoryFile file(M);
    ASSERT_TRUE(file.WriteTrajectoryFile());
    const auto lines = Lines(ReadBytes(path));
    // Stops at the first mark, after 136 of the 1632 ticks: 2 + 136 + 1 + 6 = 145 lines, with the
    // blank at index 138 and the block from 139 on.
    ASSERT_EQ(lines.size(), 2u + 136 + 1 + 6);
    EXPECT_EQ(lines[2 + 136], " ");
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 2 + 137, lines.end()), kDefaultBlock);
}

// Answers the boxes from a script and runs a check when the error is shown.
struct ErrorWatch : tk::ScriptedDialogs {
    std::function<void(const std::string&)> onError;
    int MsgBox(const std::string& prompt, int buttons, const std::string& title) override {
        // The callback runs before the scripted answer is given, so it sees the folder as it is
        // while the user would be reading the error. The title keeps it from running for the
        // overwrite question.
        if (title == "Print Job" && onError) onError(prompt);
        return ScriptedDialogs::MsgBox(prompt, buttons, title);
    }
};

TEST_F(TrajectoryTest, WriteErrorClosesTheFileBeforeAskingAgain) {
    ErrorWatch watch;
    tk::SetDialogs(&watch);
    // Declared after watch and so destroyed before it: the toolkit lets go of the dialogs while
    // they still exist, even if an ASSERT leaves the test early.
    struct Restore {
        ~Restore() { tk::SetDialogs(nullptr); }
    } restore;

    const std::string old = Path("run.dat");
    WriteBytes(old, "old contents");
    RunAndPrint(1000);

    // A file-size limit makes the writing fail part way, as a full disk does.
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // By default this signal ends the process when a write passes the limit. Ignored, it lets the
    // write fail with an ordinary error.
    auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    // Every tick line takes at least 70 columns, so 1000 of them need over 70000 bytes and the
    // limit is hit part way. Only the soft limit is lowered, which allows raising it again.
    small.rlim_cur = 20000;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);

    TrajectoryFile file(M);
    int errors = 0;
    watch.onError = [&](const std::string& text) {
        ++errors;
        EXPECT_FALSE(text.empty());
        EXPECT_FALSE(file.IsOpen());
        EXPECT_EQ(DirEntries(dir.path().toStdString()), std::vector<std::string>{"run.dat"});
        EXPECT_EQ(ReadBytes(old), "old contents");
        // Lifts the limit while the error is shown, so that the second try can succeed.
        setrlimit(RLIMIT_FSIZE, &saved);
    };
    watch.PushText(old);
    watch.PushButton(tk::vbYes);
    watch.PushButton(tk::vbOK);  // the error
    watch.PushText(old);
    watch.PushButton(tk::vbYes);
    const bool written = file.WriteTrajectoryFile();
    // Repeated in case no error was shown and the callback never ran; otherwise the limit would
    // stay for the tests that follow.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_TRUE(written);
    EXPECT_EQ(errors, 1);
    EXPECT_EQ(Lines(ReadBytes(old)).size(), 2u + 1000 + 1 + 6);
    EXPECT_EQ(DirEntries(dir.path().toStdString()), std::vector<std::string>{"run.dat"});
}

// Beyond the file-size limit the program is not ended by SIGXFSZ: the error
// is shown, the name asked again, and the next try writes the whole file.
TEST_F(TrajectoryTest, FileSizeLimitIsAnErrorNotTheEnd) {
    // This style starts the test program anew for the child, so the child runs SetUp itself and
    // has its own temporary folder.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const std::string old = Path("run.dat");
    WriteBytes(old, "old contents");
    RunAndPrint(1000);
    auto attempt = [&] {
        ErrorWatch watch;
        tk::SetDialogs(&watch);
        // Puts back the action that ends the process. The test passes only if the writer itself
        // keeps the signal from having that effect.
        std::signal(SIGXFSZ, SIG_DFL);
        rlimit saved{};
        getrlimit(RLIMIT_FSIZE, &saved);
        rlimit small = saved;
        small.rlim_cur = 20000;
        setrlimit(RLIMIT_FSIZE, &small);
        std::string error;
        bool clean = false;
        watch.onError = [&](const std::string& text) {
            error = text;
            // An EXPECT failing in the child wouldn't reach the parent, so the result is kept in a
            // flag that goes into the exit code.
            clean = DirEntries(dir.path().toStdString()) == std::vector<std::string>{"run.dat"} &&
                    ReadBytes(old) == "old contents";
            setrlimit(RLIMIT_FSIZE, &saved);
        };
        watch.PushText(old);
        watch.PushButton(tk::vbYes);
        watch.PushButton(tk::vbOK);  // the error
        watch.PushText(old);
        watch.PushButton(tk::vbYes);
        TrajectoryFile file(M);
        const bool ok = file.WriteTrajectoryFile() && clean &&
                        Lines(ReadBytes(old)).size() == 2u + 1000 + 1 + 6 &&
                        DirEntries(dir.path().toStdString()) == std::vector<std::string>{"run.dat"};
        // The parent matches this output against "File too large", which shows that the error was
        // the size limit and not something else.
        std::fprintf(stderr, "%s\n", error.c_str());
        // _Exit runs no destructors, so the folder has to be removed by hand before it.
        dir.remove();  // the child's own folder
        std::_Exit(ok ? 0 : 1);
    };
    EXPECT_EXIT(attempt(), ::testing::ExitedWithCode(0), "File too large");
}

// Names up to the file system's limit are written; the temporary file is
// gone afterwards.
TEST_F(TrajectoryTest, LongestNamesAreWritten) {
    RunAndPrint(10);
    // 255 bytes is the usual limit for one file name. A temporary name made by adding a suffix to
    // a name this long, or to one only a little shorter, would no longer fit.
    for (size_t length : {248u, 255u}) {
        SCOPED_TRACE(length);
        const std::string name(length, 'p');
        boxes.dialogs.clear();
        boxes.dialogs.PushText(Path(name));
        M.WriteDataFile = true;
        TrajectoryFile file(M);
        EXPECT_TRUE(file.WriteTrajectoryFile());
        // Only the question for the name was shown, so neither length led to an error.
        EXPECT_EQ(boxes.dialogs.shown().size(), 1u);
        EXPECT_EQ(Lines(ReadBytes(Path(name))).size(), 2u + 10 + 1 + 6);
        EXPECT_EQ(DirEntries(dir.path().toStdString()), std::vector<std::string>{name});
        // Removed so that the next pass finds nothing but its own file in the folder.
        fs::remove(Path(name));
    }
}

// A folder is not offered for overwriting, and a file nobody may write
// (also for the superuser) is not replaced: the error says which, and the
// name is asked again.
TEST_F(TrajectoryTest, FoldersAndReadOnlyFilesAreNotReplaced) {
    RunAndPrint(5);
    fs::create_directory(Path("sub"));
    const std::string locked = Path("locked.dat");
    WriteBytes(locked, "kept");
    // In a folder that may be written, a file can be replaced whatever its own mode is. The
    // refusal must therefore come from looking at the old file, not from the replacing step
    // failing.
    fs::permissions(locked, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);

    // Six boxes follow: the folder's name and its error, the locked file's name, the overwrite
    // question and its error, and a last question for a name, which is cancelled to end the loop.
    boxes.dialogs.PushText(Path("sub"));
    boxes.dialogs.PushButton(tk::vbOK);
    boxes.dialogs.PushText(locked);
    boxes.dialogs.PushButton(tk::vbYes);
    boxes.dialogs.PushButton(tk::vbOK);
    boxes.dialogs.PushCancel();
    TrajectoryFile file(M);
    EXPECT_FALSE(file.WriteTrajectoryFile());
    const auto& shown = boxes.dialogs.shown();
    ASSERT_EQ(shown.size(), 6u);
    EXPECT_EQ(shown[1].prompt, "Path is a folder, not a file");
    EXPECT_EQ(shown[1].title, "Print Job");
    EXPECT_EQ(shown[2].kind, tk::ScriptedDialogs::Kind::Input);
    EXPECT_EQ(shown[3].prompt, "File " + locked + " already exists. Overwrite?");
    EXPECT_EQ(shown[4].prompt, "Permission denied");
    EXPECT_EQ(shown[5].kind, tk::ScriptedDialogs::Kind::Input);
    EXPECT_TRUE(fs::is_empty(Path("sub")));
    EXPECT_EQ(ReadBytes(locked), "kept");
    EXPECT_EQ(DirEntries(dir.path().toStdString()),
              (std::vector<std::string>{"locked.dat", "sub"}));
}

// Whatever ends the writing, the temporary file goes with it, before the
// writer itself is destroyed.
TEST_F(TrajectoryTest, AnAbandonedWriteLeavesNoTemporaryFile) {
    RunAndPrint(kPerRevolution);
    boxes.dialogs.PushText(Path("run.dat"));
    // Leaves the write through an exception at the first mark, past all of its normal ways out.
    tk::Hooks().doEvents = [] { throw std::runtime_error("stopped"); };
    TrajectoryFile file(M);
    EXPECT_THROW(file.WriteTrajectoryFile(), std::runtime_error);
    // The writer is still alive here, so its destructor can't be what closed the file and removed
    // the temporary one.
    EXPECT_FALSE(file.IsOpen());
    EXPECT_TRUE(DirEntries(dir.path().toStdString()).empty());
}

TEST_F(TrajectoryTest, NameThatCannotBeOpenedShowsTheErrorAndAsksAgain) {
    RunAndPrint(5);
    // The folder in this path doesn't exist, so the failure comes at opening, before any line is
    // written, and nothing may appear in the test's folder.
    boxes.dialogs.PushText(Path("missing/planet.dat"));
    boxes.dialogs.PushButton(tk::vbOK);
    boxes.dialogs.PushCancel();
    TrajectoryFile file(M);
    EXPECT_FALSE(file.WriteTrajectoryFile());
    const auto& shown = boxes.dialogs.shown();
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[1].prompt, "Path not found");
    EXPECT_EQ(shown[1].title, "Print Job");
    EXPECT_EQ(shown[1].buttons, tk::vbExclamation);
    EXPECT_EQ(shown[2].kind, tk::ScriptedDialogs::Kind::Input);
    EXPECT_TRUE(DirEntries(dir.path().toStdString()).empty());
}

}  // namespace
}  // namespace twinsun
