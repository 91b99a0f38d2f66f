/*
 * Produces the data file by running the module's own motion again and printing it tick by tick.
 * WriteTrajectoryFile asks for a name until a file is written or the user gives up; WriteTo guards
 * WriteWhole against exceptions, and WriteWhole calls WriteTrajectoryLine for as long as the
 * module's WriteDataFile is set. Reaching the target tick or a star clears that flag and ends the
 * file normally, while CloseChannel sets cancelled_ and ends it without a file. Failures go
 * through Discard, which also serves the destructor and the program's exit.
 */
#include "twinsun/TrajectoryFile.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <unistd.h>

#include "toolkit/basic.h"
#include "toolkit/platform.h"

namespace twinsun {

namespace fs = std::filesystem;

namespace {

const char* const kNumberPattern = "#0.0####";

// A stream that failed without an errno value is taken for a device error.
std::string ErrorText(int err) { return err == 0 ? "Device I/O error" : tk::FileErrorText(err); }

// The program has one file channel: the file open on it is discarded when
// the program ends while it is written.
TrajectoryFile* g_channel = nullptr;
// Discard is private, so the exit handler reaches it through this pointer, which a member function
// sets.
void (*g_discardAtExit)(TrajectoryFile*) = nullptr;
void DiscardAtExit() {
    if (g_channel && g_discardAtExit) g_discardAtExit(g_channel);
}

}  // namespace

TrajectoryFile::TrajectoryFile(TWINSUN1& module, const TrajectoryTexts& texts)
    : M(module), texts_(texts) {}

TrajectoryFile::~TrajectoryFile() { Discard(); }

std::string TrajectoryFile::HeaderLine() {
    std::ostringstream s;
    tk::ZoneWriter z(s);
    z.Item("X_sat").Item("Y_sat").Item("X_star").Item("Y_star").Item("X_pln").Item("Y_pln");
    return s.str();
}

// May be called repeatedly, also with nothing open. After a successful rename tempPath_ is empty,
// so the finished file is not deleted.
void TrajectoryFile::Discard() {
    if (out_.is_open()) out_.close();
    if (!tempPath_.empty()) ::unlink(tempPath_.c_str());
    tempPath_.clear();
    if (g_channel == this) g_channel = nullptr;
}

void TrajectoryFile::CloseChannel() {
    // Read before Discard closes the stream, or a cancel would go unnoticed.
    const bool open = out_.is_open();
    Discard();
    if (open) cancelled_ = true;
}

// The stream's fail state lasts, so one test covers all writes since the last one. errno must be 0
// before those writes, and its text is taken before Discard can change it.
bool TrajectoryFile::Check() {
    if (!out_.fail()) return true;
    error_ = ErrorText(errno);
    Discard();
    return false;
}

// The stream is open in binary mode, so the line end is written out in full.
void TrajectoryFile::WriteLine(const std::string& text) { out_ << text << "\r\n"; }

// The column order must match HeaderLine: the planet, the heavier star at -LF * pair, the lighter
// star at HF * pair.
void TrajectoryFile::WriteTickLine() {
    const double LF = M.LighterFraction, HF = M.HeavierFraction;
    tk::ZoneWriter z(out_);
    z.Item(tk::Format(M.SatX, kNumberPattern));
    z.Item(tk::Format(M.SatY, kNumberPattern));
    z.Item(tk::Format(-LF * M.PairX, kNumberPattern));
    z.Item(tk::Format(-LF * M.PairY, kNumberPattern));
    z.Item(tk::Format(HF * M.PairX, kNumberPattern));
    z.Item(tk::Format(HF * M.PairY, kNumberPattern));
    z.EndLine();
}

void TrajectoryFile::WriteParameterBlock() {
    auto str = [](double v) { return tk::StrSingle(float(v)); };
    const TrajectoryTexts& t = texts_;
    WriteLine(t.massRatio + str(M.MassRatio));
    WriteLine(t.primaryVelocity + str(M.PrimaryVelocity));
    std::string from;
    if (M.InitialFrameLighter)
        from = t.fromLighter;
    else if (M.InitialFrameCom)
        from = t.fromCom;
    else if (M.InitialFrameHeavier)
        from = t.fromHeavier;
    WriteLine(t.distance + from + str(M.SatDistance));
    WriteLine(t.angle + str(M.SatAngle) + t.angleUnit);
    WriteLine(t.velocity + str(M.SatVelocity));
    WriteLine(t.direction + str(M.SatDirection) + t.directionUnit);
}

void TrajectoryFile::WriteTrajectoryLine() {
    // Allows at least one tick per mark: with TicksPerMonth 0 no tick would be written and lines_
    // could not reach TargetTick. The call that finds the mark full writes no tick.
    if (M.TickCount < std::max<Long>(1, M.TicksPerMonth)) {
        // Tested before integrating, so no more than TargetTick tick lines are written.
        if (lines_ >= M.TargetTick) {
            M.WriteDataFile = false;
            return;
        }
        M.TickCount = M.TickCount + 1;
        M.IntegrateTick();
        WriteTickLine();
        ++lines_;
        if (M.HitLighter || M.HitHeavier) {
            if (M.SoundsOn) tk::Beep();
            M.WriteDataFile = false;
            WriteLine(M.HitLighter ? texts_.hitLighter : texts_.hitHeavier);
        }
        return;
    }
    // A time mark is complete.
    M.TickCount = 0;
    // With 4 marks a year MonthCount goes 0, 1, 2, 3; the fourth mark closes the year with a
    // separating line and starts again at 0.
    if (M.MonthCount < M.MonthsPerYear - 1) {
        M.MonthCount = Integer(M.MonthCount + 1);
    } else if (M.YearCount <= M.TargetYear) {
        M.YearCount = M.YearCount + 1;
        WriteLine(" ");
        M.MonthCount = 0;
    }
    // End Picture and Cancel act here, at every mark (also with one mark a year).
    tk::DoEvents();
}

TrajectoryFile::Outcome TrajectoryFile::WriteTo(const std::string& name) {
    // Beyond a file-size limit the write fails and says so; the program runs on.
    const tk::FileSizeSignalIgnored keepRunning;
    try {
        return WriteWhole(name);
    } catch (...) {
        Discard();
        throw;
    }
}

TrajectoryFile::Outcome TrajectoryFile::WriteWhole(const std::string& name) {
    Discard();
    error_.clear();
    cancelled_ = false;
    lines_ = 0;
    auto fail = [&](int err) {
        error_ = ErrorText(err);
        Discard();
        return Outcome::Failed;
    };

    // An existing file that may not be written is refused, not replaced.
    tk::ReplacementFile file;
    if (const int err = tk::CreateReplacementFile(name, file, true)) return fail(err);
    // Known to Discard from here on, so a later failure removes the temporary file.
    tempPath_ = file.temp;
    ::close(file.fd);

    errno = 0;
    out_.open(tempPath_, std::ios::binary | std::ios::trunc);
    if (!out_.is_open()) return fail(errno);
    g_channel = this;
    // Initialised once per process, so the exit handler is registered a single time however many
    // files are written.
    static const bool registered = [] {
        g_discardAtExit = [](TrajectoryFile* f) { f->Discard(); };
        std::atexit(DiscardAtExit);
        return true;
    }();
    (void)registered;
    // Cancel deletes the file being written: the unfinished one, never the
    // file it is to replace.
    M.DataFilePath = tempPath_;

    WriteLine(HeaderLine());
    WriteLine("");
    if (!Check()) return Outcome::Failed;

    M.ResetState();
    while (M.WriteDataFile) {
        errno = 0;
        WriteTrajectoryLine();
        // Tested before the stream, so a cancel is not reported as an error.
        if (cancelled_) return Outcome::Cancelled;
        if (!Check()) return Outcome::Failed;
    }

    errno = 0;
    WriteLine(" ");
    if (M.PrintValues) WriteParameterBlock();
    // Pushes out buffered text so that a failed write shows before the rename; the close is tested
    // for the same reason.
    out_.flush();
    if (!Check()) return Outcome::Failed;
    out_.close();
    if (out_.fail()) return fail(errno);
    if (::rename(tempPath_.c_str(), file.target.c_str()) != 0) return fail(errno);
    tempPath_.clear();
    g_channel = nullptr;
    M.WriteDataFile = false;
    return Outcome::Written;
}

bool TrajectoryFile::WriteTrajectoryFile() {
    for (;;) {
        const std::string name =
            tk::InputBox("Type a name for the data file:", "Write Data to ASCII file", "planet.dat");
        M.DataFilePath = name;
        if (name.empty()) return false;

        // A folder is not offered for overwriting: the write says what it is.
        std::error_code ec;
        const fs::file_status status = fs::status(fs::path(name), ec);
        if (fs::exists(status) && !fs::is_directory(status)) {
            const int answer = tk::MsgBox("File " + name + " already exists. Overwrite?",
                                          tk::vbYesNoCancel + tk::vbExclamation,
                                          "Write Data in ASCII file");
            if (answer == tk::vbNo) continue;
            if (answer != tk::vbYes) {
                M.WriteDataFile = false;
                return false;
            }
        }

        switch (WriteTo(name)) {
        case Outcome::Written:
            // Replaces the temporary name that WriteWhole left in DataFilePath.
            M.DataFilePath = name;
            return true;
        case Outcome::Cancelled:
            M.DataFilePath = name;
            M.WriteDataFile = false;
            return false;
        case Outcome::Failed:
            break;
        }
        // The channel is closed and the unfinished file gone; ask again.
        M.DataFilePath = name;
        tk::MsgBox(error_, tk::vbExclamation, "Print Job");
        // The failed run may have cleared the flag already, and with it clear the next attempt
        // would write no ticks.
        M.WriteDataFile = true;
    }
}

}  // namespace twinsun
