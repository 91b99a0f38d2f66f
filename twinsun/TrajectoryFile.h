// twinsun's trajectory file: the motion re-run from its initial conditions up
// to the moment of the view's Print command, one line of positions per tick.
// The file is written on the program's single file channel to a temporary
// file beside the chosen name and renamed over it when complete, so an
// existing file is replaced only by a whole new one.
#pragma once

#include <fstream>
#include <string>

#include "twinsun/TWINSUN1.h"

namespace twinsun {

class TrajectoryFile {
public:
    explicit TrajectoryFile(TWINSUN1& M);
    // An unfinished file is discarded, here and when the program ends
    // (std::exit) while it is written.
    ~TrajectoryFile();
    TrajectoryFile(const TrajectoryFile&) = delete;
    TrajectoryFile& operator=(const TrajectoryFile&) = delete;

    // Asks for the name, writes the whole file while WriteDataFile stays set
    // and closes it. True when a file was written (also after End Picture);
    // false when no name was given, the overwrite question was cancelled or
    // the writing was cancelled (CloseChannel). WriteDataFile is clear on
    // return except when no name was given. While the file is written,
    // DataFilePath names the temporary file (what Cancel deletes); after a
    // complete file it names the file written.
    bool WriteTrajectoryFile();

    // One step of the writer: one tick line, or the bookkeeping at the end
    // of a time mark.
    void WriteTrajectoryLine();

    // Cancel while the file is written: closes the channel and deletes the
    // unfinished file; the writer then ends without writing more.
    void CloseChannel();
    bool IsOpen() const { return out_.is_open(); }

    // Tick lines written since the start of the present file.
    Long LinesWritten() const { return lines_; }

    // The header line, without its line end, for tests.
    static std::string HeaderLine();

private:
    enum class Outcome { Written, Cancelled, Failed };
    Outcome WriteTo(const std::string& target);
    Outcome WriteWhole(const std::string& target);
    bool Check();  // false (and the error kept) when the stream failed
    void Discard();
    void WriteLine(const std::string& text);
    void WriteTickLine();
    void WriteParameterBlock();

    TWINSUN1& M;
    std::ofstream out_;
    std::string tempPath_;
    std::string error_;
    Long lines_ = 0;
    bool cancelled_ = false;
};

}  // namespace twinsun
