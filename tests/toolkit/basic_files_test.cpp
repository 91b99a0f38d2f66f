// Data files: the print-zone writer, the item reader, text files and the
// atomic save.
#include "toolkit/basic.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Checks the toolkit's file layer against real files and in-memory streams: the zone writer and
// item reader as a pair, text decoding, and the save that replaces a file in one step. The file
// tests work in a fresh temporary folder that is removed when its object goes out of scope. Slurp
// and Spit go through plain streams in place of the toolkit, so an error in its reader cannot hide
// one in its writer. Some tests change process-wide state, such as the decimal sign, resource
// limits, signal handling or current folder, and put it back or confine it to a child process.
class TempDir {
public:
    TempDir() {
        // mkdtemp overwrites the trailing XXXXXX in place, so it needs a writable, null-terminated
        // buffer; a string literal would not do.
        std::string tmpl = (fs::temp_directory_path() / "orv_basic_XXXXXX").string();
        path_ = ::mkdtemp(tmpl.data());
    }
    ~TempDir() {
        std::error_code ec;
        // A test may have taken write permission off the folder, and entries cannot be removed
        // from such a folder, so the owner's rights come back first. The error_code overloads keep
        // the destructor from throwing.
        fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ec);
        fs::remove_all(path_, ec);
    }
    fs::path operator/(const std::string& name) const { return fs::path(path_) / name; }
    const fs::path& path() const { return path_; }
private:
    fs::path path_;
};

std::string Slurp(const fs::path& p) {
    // Binary mode keeps CR LF pairs as they are on disk. A file that cannot be opened reads as "",
    // the same as an empty one.
    std::ifstream f(p, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
}

void Spit(const fs::path& p, const std::string& bytes) {
    // Opening truncates an existing file, and the stream's destructor flushes and closes it, so
    // the bytes are on hand for the next call in the test.
    std::ofstream f(p, std::ios::binary);
    f << bytes;
}

// Zones are 14 columns wide. " 1 " takes 3, so 11 blanks follow before the next item; " 12 " takes
// 4, so 10 follow. Padding is written in front of the next item, which is why no line ends in
// filler blanks.
TEST(ZoneWriter, ExampleSetLayout) {
    std::ostringstream out;
    tk::ZoneWriter w(out);
    w.Quoted("$22").EndLine();
    w.Quoted("Basic set").EndLine();
    w.Item(" 2 ").EndLine();
    w.Item(" 1 ").Item("-1 ").Item(" 0 ").EndLine();
    w.Item(" 12 ").Item(" 3 ").Item(" 2 ").Item("-32768 ").EndLine();
    // Text continues at the current column without moving to a zone. The blank in front of .5
    // comes from StrDouble, which puts it where a minus sign would stand.
    w.Text(tk::StrDouble(0.5)).EndLine();
    EXPECT_EQ(out.str(),
              "\"$22\"\r\n"
              "\"Basic set\"\r\n"
              " 2 \r\n"
              " 1 " + std::string(11, ' ') + "-1 " + std::string(11, ' ') + " 0 \r\n" +
              " 12 " + std::string(10, ' ') + " 3 " + std::string(11, ' ') + " 2 " +
              std::string(11, ' ') + "-32768 \r\n" +
              " .5\r\n");
}

TEST(ZoneWriter, ZoneStartsAndColumns) {
    std::ostringstream out;
    tk::ZoneWriter w(out);
    w.Item("X_sat").Item("Y_sat").Item("X_star");
    // Two full zones make 28, and the 6 characters of X_star give 34. A writer that padded after
    // an item would report 42.
    EXPECT_EQ(w.Column(), 34);
    w.EndLine();
    EXPECT_EQ(w.Column(), 0);
    w.Item("abcdefghijklm").Item("x").EndLine();       // 13 wide: one blank to column 14
    w.Item("abcdefghijklmn").Item("x").EndLine();      // 14 wide: the next zone, 28
    w.Item(std::string(20, 'a')).Item("x").EndLine();  // past a zone start: 28
    // Only Item moves to a zone start: "ab" and "c" join to 3 columns, 11 blanks bring "d" to
    // column 14, and "e" follows it directly.
    w.Text("ab").Text("c").Item("d").Text("e").EndLine();
    w.Item("\xC3\xA9").Item("x").EndLine();              // columns count characters
    // After the inner break the column count restarts, so the tail lines" is 6 wide and 8 blanks
    // lead to column 14.
    w.Quoted("two\r\nlines").Item("x").EndLine();       // a break inside starts a line
    w.EndLine();
    EXPECT_EQ(out.str(),
              "X_sat         Y_sat         X_star\r\n"
              "abcdefghijklm x\r\n"
              "abcdefghijklmn              x\r\n" +
                  std::string(20, 'a') + "        x\r\n"
              "abc           de\r\n"
              "\xC3\xA9             x\r\n"
              "\"two\r\nlines\"        x\r\n"
              "\r\n");
}

// Covers the layouts the writer produces: quoted text, several numbers on one line parted by
// blanks, and numbers with a leading blank or minus.
TEST(ItemReader, ReadsWhatTheExampleWriterWrites) {
    std::istringstream in(
        "\"$22\"\r\n"
        "\"Set, with a comma\"\r\n"
        " 1 \r\n"
        "\"Name\"\r\n"
        "\"Line one\r\nline two\"\r\n"
        " 3 \r\n"
        " 1            -1             0 \r\n"
        " .5\r\n"
        "-1.5E-07\r\n");
    tk::ItemReader r(in);
    EXPECT_EQ(r.Next(), "$22");
    // Inside quotes a comma is part of the text and does not end the item.
    EXPECT_EQ(r.Next(), "Set, with a comma");
    EXPECT_EQ(r.NextInteger(), 1);
    EXPECT_EQ(r.Next(), "Name");
    // A CR LF inside quotes is also kept byte for byte, so multi-line notes survive a save and a
    // load.
    EXPECT_EQ(r.Next(), "Line one\r\nline two");
    EXPECT_EQ(r.NextInteger(), 3);
    EXPECT_EQ(r.NextInteger(), 1);
    EXPECT_EQ(r.NextInteger(), -1);
    EXPECT_EQ(r.NextInteger(), 0);
    EXPECT_FALSE(r.AtEnd());
    EXPECT_EQ(r.NextNumber(), 0.5);
    EXPECT_EQ(r.NextNumber(), -1.5e-7);
    // The line end after the last number is consumed with it; otherwise a loop running until AtEnd
    // would make one read too many.
    EXPECT_TRUE(r.AtEnd());
    // Past the end the three read calls return nullopt, which callers can tell from the 0 or "" of
    // an empty item.
    EXPECT_EQ(r.Next(), std::nullopt);
    EXPECT_EQ(r.NextNumber(), std::nullopt);
    EXPECT_EQ(r.NextInteger(), std::nullopt);
}

TEST(ItemReader, DelimitersAndLineFeeds) {
    std::istringstream in("  abc , def g \nghi\n\"q\" junk, 7\n1 , 2,,3\n\n\"\"\n \"open");
    tk::ItemReader r(in);
    EXPECT_EQ(r.Next(), "abc");
    // Read as text, an unquoted item keeps its inner blanks and loses the outer ones. For a number
    // read, a blank ends the item.
    EXPECT_EQ(r.Next(), "def g");
    EXPECT_EQ(r.Next(), "ghi");
    EXPECT_EQ(r.Next(), "q");
    // The word after the closing quote was dropped together with the comma, so this read starts at
    // 7.
    EXPECT_EQ(r.NextNumber(), 7.0);
    EXPECT_EQ(r.NextNumber(), 1.0);
    // In "1 , 2" the blank and the comma count as one delimiter. Taken as two, they would yield an
    // extra empty item, and this read would give 0.
    EXPECT_EQ(r.NextNumber(), 2.0);
    EXPECT_EQ(r.NextNumber(), 0.0);  // the empty item between the commas
    EXPECT_EQ(r.NextNumber(), 3.0);
    // This is the quoted empty string. The blank line before it yields no item; if it did, the
    // next read would return "" and not "open".
    EXPECT_EQ(r.Next(), "");
    EXPECT_EQ(r.Next(), "open");   // an unclosed quote runs to the end
    EXPECT_TRUE(r.AtEnd());
}

TEST(ItemReader, AnItemThatIsNotANumberIsRefused) {
    std::istringstream in("12abc, \"x\"\r\n 2.5 \r\n 3.5\r\n1E+20\r\n");
    tk::ItemReader r(in);
    // A refused item is still consumed, so the following read meets "x" and cannot stick on 12abc.
    // AtEnd is what tells a refusal from the end of the data.
    EXPECT_EQ(r.NextNumber(), std::nullopt);
    EXPECT_FALSE(r.AtEnd());
    EXPECT_EQ(r.NextNumber(), std::nullopt);
    // NextInteger accepts a fraction and rounds it: 2.5 goes to 2 and 3.5 to 4.
    EXPECT_EQ(r.NextInteger(), 2);   // half to even
    EXPECT_EQ(r.NextInteger(), 4);
    EXPECT_EQ(r.NextNumber(), 1e20);
}

// Numbers in data files must use a point whatever the display shows, because the reader would take
// a comma as the end of the item.
TEST(ItemReader, RoundTripUnderACommaDisplaySign) {
    tk::SetDecimalSign(',');
    const double reals[] = {0.33, 0.025, -12.5, 1.5e-7, 1e20, 0.0001, 2.0 / 3.0};
    std::ostringstream out;
    tk::ZoneWriter w(out);
    w.Quoted("He said 'go'").EndLine();
    w.Item(" 5 ").Item("-7 ").EndLine();
    for (double v : reals) w.Text(tk::StrDouble(v)).EndLine();
    // The sign is process-wide, so it goes back to a point before anything else runs.
    tk::SetDecimalSign('.');
    // None of the written texts contains a comma, so one found here could only come from a number.
    EXPECT_EQ(out.str().find(','), std::string::npos);

    std::istringstream in(out.str());
    tk::ItemReader r(in);
    EXPECT_EQ(r.Next(), "He said 'go'");
    EXPECT_EQ(r.NextInteger(), 5);
    EXPECT_EQ(r.NextInteger(), -7);
    // The comparison is with the value after one trip through text, not with v: 2.0 / 3.0 is
    // written as .666666666666667, which is a slightly different double.
    for (double v : reals) EXPECT_EQ(r.NextNumber(), tk::Val(tk::StrDouble(v)));
    EXPECT_TRUE(r.AtEnd());
}

TEST(ReadTextFile, Utf8KeptAndWindows1252Converted) {
    TempDir dir;
    Spit(dir / "utf8.txt", "caf\xC3\xA9 \xE2\x82\xAC\r\n");
    EXPECT_EQ(tk::ReadTextFile((dir / "utf8.txt").string()), "caf\xC3\xA9 \xE2\x82\xAC\r\n");

    // The byte order mark is dropped; left in, it would stand before the opening quote and spoil
    // the first item.
    Spit(dir / "bom.txt", "\xEF\xBB\xBF\"$22\"");
    EXPECT_EQ(tk::ReadTextFile((dir / "bom.txt").string()), "\"$22\"");

    // 0xE9 e acute, 0x80 euro, 0x93/0x94 curly quotes, 0x81 unassigned, 0xFF y diaeresis.
    Spit(dir / "cp1252.txt", "caf\xE9 \x80 \x93x\x94 \x81\xFF");
    // The E9 followed by a blank is not valid UTF-8, so the bytes are converted one by one as
    // Windows-1252. The unassigned 0x81 is kept as U+0081 and not dropped.
    EXPECT_EQ(tk::ReadTextFile((dir / "cp1252.txt").string()),
              "caf\xC3\xA9 \xE2\x82\xAC \xE2\x80\x9Cx\xE2\x80\x9D \xC2\x81\xC3\xBF");

    // Overlong and surrogate forms are not UTF-8 either.
    Spit(dir / "overlong.txt", "\xC0\xAF");
    // Strict checking matters here: a lenient decoder would turn C0 AF into a slash. Refused as
    // UTF-8, the two bytes become the characters U+00C0 and U+00AF.
    EXPECT_EQ(tk::ReadTextFile((dir / "overlong.txt").string()), "\xC3\x80\xC2\xAF");
    Spit(dir / "surrogate.txt", "\xED\xA0\x80");
    EXPECT_EQ(tk::ReadTextFile((dir / "surrogate.txt").string()), "\xC3\xAD\xC2\xA0\xE2\x82\xAC");

    // A missing file gives nullopt, while an empty file would be a valid, empty text.
    EXPECT_EQ(tk::ReadTextFile((dir / "missing.txt").string()), std::nullopt);
}

// What cannot be read as a file gives its reason: the errno value, and from
// it the text and the classic number; a pipe is refused, never waited for.
TEST(ReadTextFile, RefusesWhatIsNoReadableFileWithItsReason) {
    TempDir dir;
    Spit(dir / "set.dat", "\"Set\"\r\n");
    Spit(dir / "unreadable.dat", "x");
    // Root's open() ignores the mode bits, so for this case to hold under root the reader has to
    // look at them itself.
    fs::permissions(dir / "unreadable.dat", fs::perms::owner_write);
    fs::create_directory(dir / "folder.dat");
    // No process writes to this pipe, so an ordinary blocking open for reading would hang the test
    // run.
    ASSERT_EQ(::mkfifo((dir / "pipe.dat").c_str(), 0644), 0);
    struct Case {
        std::string path;
        int err;
        const char* text;
        int number;
    };
    // The number alone does not identify the reason: a folder and a pipe share 75 but differ in
    // text, and a missing file and a path through a file share both. Hence errno, text and number
    // are compared separately.
    const Case cases[] = {
        {(dir / "set.dat").string(), 0, "", 0},
        {(dir / "missing.dat").string(), ENOENT, "Path not found", 76},
        {(dir / "set.dat/inside").string(), ENOTDIR, "Path not found", 76},
        {"", ENOENT, "Path not found", 76},
        // No read permission for anyone: refused also for the superuser.
        {(dir / "unreadable.dat").string(), EACCES, "Permission denied", 70},
        {(dir / "folder.dat").string(), EISDIR, "Path is a folder, not a file", 75},
        {(dir / "pipe.dat").string(), ENODEV, "Path/File access error", 75},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        // Starting from -1 shows that a successful read stores 0 and does not leave the variable
        // alone.
        int err = -1;
        const std::optional<std::string> text = tk::ReadTextFile(c.path, &err);
        EXPECT_EQ(err, c.err);
        EXPECT_EQ(text.has_value(), c.err == 0);
        if (c.err == 0) {
            EXPECT_EQ(*text, "\"Set\"\r\n");
            continue;
        }
        EXPECT_EQ(tk::FileErrorText(err), c.text);
        EXPECT_EQ(tk::FileErrorNumber(err), c.number);
    }
}

TEST(WriteFileAtomically, WritesAndReplaces) {
    TempDir dir;
    fs::path target = dir / "set.dat";
    EXPECT_EQ(tk::WriteFileAtomically(target.string(), "first\r\n"), "");
    EXPECT_EQ(Slurp(target), "first\r\n");
    // This mode is set explicitly so that the check below can tell a carried-over mode from one a
    // newly created file would get.
    fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    int err = -1;
    EXPECT_EQ(tk::WriteFileAtomically(target.string(), "second", &err), "");
    EXPECT_EQ(err, 0);
    EXPECT_EQ(Slurp(target), "second");
    EXPECT_EQ(fs::status(target).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    // One entry in the folder means that the temporary file was renamed away or removed.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 1);

    // Through a link the linked file is replaced and the link stays.
    fs::create_symlink(target, dir / "link.dat");
    // Renaming straight onto the link's path would replace the link with a plain file and leave
    // the target at its old content, so the link has to be resolved first.
    EXPECT_EQ(tk::WriteFileAtomically((dir / "link.dat").string(), "third"), "");
    EXPECT_TRUE(fs::is_symlink(dir / "link.dat"));
    EXPECT_EQ(Slurp(target), "third");
}

TEST(WriteFileAtomically, FailureKeepsTheOldFile) {
    TempDir dir;
    int err = 0;
    EXPECT_EQ(tk::WriteFileAtomically((dir / "no/such/folder/set.dat").string(), "x", &err),
              "Path not found");
    // Here err carries the classic number, 76, whereas ReadTextFile reports the errno value.
    EXPECT_EQ(err, 76);

    fs::create_directory(dir / "sub");
    EXPECT_NE(tk::WriteFileAtomically((dir / "sub").string(), "x"), "");
    EXPECT_TRUE(fs::is_directory(dir / "sub"));

    // A write that fails half way (the file-size limit stands in for a full
    // disk, and works for root too).
    fs::path target = dir / "set.dat";
    Spit(target, "old content");
    rlimit old{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
    // By default SIGXFSZ ends the process. Ignored, it lets the write fail with an error that can
    // be returned.
    auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = old;
    // Only the soft limit is lowered, so it can be raised again without privileges. With 100000
    // bytes to write, the save fails after the first 4096 at the latest.
    small.rlim_cur = 4096;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    std::string error = tk::WriteFileAtomically(target.string(), std::string(100000, 'n'), &err);
    // The limit is lifted before the checks, as it applies to whatever file this process writes,
    // test reports included.
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_NE(error, "");
    EXPECT_NE(err, 0);
    EXPECT_EQ(Slurp(target), "old content");
    std::size_t files = 0;
    // The folder "sub" from above is still here, so only regular files are counted.
    for (const auto& e : fs::directory_iterator(dir.path()))
        if (e.is_regular_file()) ++files;
    EXPECT_EQ(files, 1u);  // no temporary left behind
}

TEST(WriteFileAtomically, ReadOnlyFolder) {
    if (::geteuid() == 0) GTEST_SKIP() << "root may write into a read-only folder";
    TempDir dir;
    fs::path target = dir / "set.dat";
    Spit(target, "old");
    // Read and execute let the file be found and opened, but no new name can be created, which the
    // temporary file needs.
    fs::permissions(dir.path(), fs::perms::owner_read | fs::perms::owner_exec);
    int err = 0;
    EXPECT_EQ(tk::WriteFileAtomically(target.string(), "new", &err), "Permission denied");
    EXPECT_EQ(err, 70);
    fs::permissions(dir.path(), fs::perms::owner_all);
    EXPECT_EQ(Slurp(target), "old");
}

// Sorted because directory iteration has no defined order. Entries of whatever kind are listed, so
// a leftover temporary file shows up in the comparison.
std::vector<std::string> Names(const fs::path& dir) {
    std::vector<std::string> out;
    for (const auto& e : fs::directory_iterator(dir)) out.push_back(e.path().filename().string());
    std::sort(out.begin(), out.end());
    return out;
}

// A file nobody may write is refused, also for the superuser, and so is a
// folder, by a text that says what it is; nothing is left behind.
TEST(WriteFileAtomically, ReadOnlyFilesAndFoldersAreNotReplaced) {
    TempDir dir;
    const fs::path target = dir / "set.dat";
    Spit(target, "old");
    // The folder itself stays writable, and a rename depends on the folder's rights, not the
    // file's. The refusal must therefore come from a check of the target's own mode.
    fs::permissions(target, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    int err = 0;
    EXPECT_EQ(tk::WriteFileAtomically(target.string(), "new", &err), "Permission denied");
    EXPECT_EQ(err, 70);
    EXPECT_EQ(Slurp(target), "old");

    fs::create_directory(dir / "sub");
    EXPECT_EQ(tk::WriteFileAtomically((dir / "sub").string(), "x", &err),
              "Path is a folder, not a file");
    EXPECT_EQ(err, 75);
    // A temporary file could have been made inside the folder as well as beside it, so both places
    // are checked.
    EXPECT_TRUE(fs::is_empty(dir / "sub"));
    EXPECT_EQ(Names(dir.path()), (std::vector<std::string>{"set.dat", "sub"}));
}

// Names up to the file system's limit: the temporary name is shortened, not
// the target's, also where the cut would split a character.
TEST(WriteFileAtomically, LongestNamesAreWritten) {
    // File names are commonly limited to 255 bytes, so a suffix added to these names would exceed
    // the limit. In the last case the leading x puts the two-byte characters at odd offsets, 1 +
    // 127 * 2 = 255 bytes in total, so a cut at an even length falls inside a character.
    const struct {
        const char* what;
        std::string name;
    } cases[] = {
        {"247 bytes", std::string(247, 'a')},
        {"248 bytes", std::string(248, 'b')},
        {"252 bytes", std::string(252, 'c')},
        {"255 bytes", std::string(255, 'd')},
        {"255 bytes of two-byte characters", std::string("x") + [] {
             std::string s;
             for (int i = 0; i < 127; ++i) s += "\xC3\xA9";
             return s;
         }()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_LE(c.name.size(), 255u);
        // A new folder for each case lets the final check expect exactly one name.
        TempDir dir;
        const fs::path target = dir / c.name;
        int err = -1;
        EXPECT_EQ(tk::WriteFileAtomically(target.string(), "first", &err), "");
        EXPECT_EQ(err, 0);
        // The first save creates the file and the second replaces it; both need a temporary name
        // that fits.
        EXPECT_EQ(tk::WriteFileAtomically(target.string(), "second", &err), "");
        EXPECT_EQ(Slurp(target), "second");
        EXPECT_EQ(Names(dir.path()), std::vector<std::string>{c.name});
    }
}

// Beyond the file-size limit the program is not ended by SIGXFSZ: the write
// fails with its error, the old file stays, no temporary is left, and the
// signal's handling is what it was.
TEST(WriteFileAtomically, FileSizeLimitIsAnErrorNotTheEnd) {
    // In this style the child starts the test program anew and runs this test from its beginning,
    // so it creates a temporary folder of its own.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    TempDir dir;
    const fs::path target = dir / "set.dat";
    Spit(target, "old content");
    // Runs in the child process alone, so the lowered limit and the changed signal handling do not
    // reach the other tests.
    auto attempt = [&] {
        // The default action would kill the process, so the save itself has to keep the signal
        // from doing so and then put this handling back.
        std::signal(SIGXFSZ, SIG_DFL);
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = 4096;
        setrlimit(RLIMIT_FSIZE, &limit);
        int err = 0;
        const std::string error =
            tk::WriteFileAtomically(target.string(), std::string(100000, 'n'), &err);
        struct sigaction now {};
        // A null new action makes sigaction report the current handling without changing it.
        sigaction(SIGXFSZ, nullptr, &now);
        const bool ok = err == 75 && Slurp(target) == "old content" &&
                        Names(dir.path()) == std::vector<std::string>{"set.dat"} &&
                        now.sa_handler == SIG_DFL;
        // EXPECT_EXIT matches its pattern against the child's stderr, so the error text is printed
        // there.
        std::fprintf(stderr, "%s\n", error.c_str());
        std::error_code ec;
        fs::remove_all(dir.path(), ec);  // the child's own folder
        // _Exit runs no destructors, which is why the folder is removed by hand just before. The
        // exit code carries the result of the checks to the parent.
        std::_Exit(ok ? 0 : 1);
    };
    EXPECT_EXIT(attempt(), ::testing::ExitedWithCode(0), "File too large");
}

// The limit counts bytes. The two-byte character followed by the three-byte one is 5 bytes long;
// cut to 4, it would end inside the second, so the cut falls back to 2. If even the first
// character does not fit, the result is empty.
TEST(CutUtf8, NeverEndsInsideACharacter) {
    const std::string e = "\xC3\xA9", euro = "\xE2\x82\xAC";
    const struct {
        std::string text;
        size_t max;
        std::string cut;
    } cases[] = {
        {"abc", 5, "abc"},   {"abc", 3, "abc"},        {"abc", 2, "ab"},
        {"abc", 0, ""},      {"a" + e, 2, "a"},        {"a" + e, 3, "a" + e},
        {euro + "x", 2, ""}, {euro + "x", 3, euro},    {e + euro, 4, e},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text + " to " + std::to_string(c.max));
        EXPECT_EQ(tk::CutUtf8(c.text, c.max), c.cut);
    }
}

TEST(CanonicalPath, AbsoluteNormalAndThroughLinks) {
    TempDir dir;
    fs::create_directory(dir / "real");
    fs::create_directory_symlink(dir / "real", dir / "link");
    // The temporary folder may itself lie behind a link, so the expected paths are built from its
    // resolved form.
    fs::path real = fs::canonical(dir / "real");
    // x.dat does not exist: the folder part is resolved and the file name appended, so a path can
    // be made canonical before its first save.
    EXPECT_EQ(tk::CanonicalPath((dir / "link/x.dat").string()), (real / "x.dat").string());
    EXPECT_EQ(tk::CanonicalPath((dir / "real/../real/./x.dat").string()), (real / "x.dat").string());
    fs::path cwd = fs::current_path();
    fs::current_path(dir / "real");
    EXPECT_EQ(tk::CanonicalPath("x.dat"), (real / "x.dat").string());
    // The current folder is process-wide and lies inside the temporary one, so it is left before
    // that is deleted.
    fs::current_path(cwd);
}

}  // namespace
