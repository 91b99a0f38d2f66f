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

// The file's texts where a program on twinsun's code differs.
struct TrajectoryTexts {
    const char* massRatio = "Ratio of the masses m/M = ";
    const char* primaryVelocity = "Initial velocity of the lighter star (transverse) ";
    const char* distance = "Initial distance of the planet ";
    const char* fromLighter = "from the lighter star ";
    const char* fromCom = "from the center of mass ";
    const char* fromHeavier = "from the heavier star ";
    const char* angle = "Angular position of the planet ";
    const char* angleUnit = " degrees (from the line star-star)";
    const char* velocity = "Initial velocity of the planet ";
    const char* direction = "Direction of the initial velocity of the planet ";
    const char* directionUnit = " degrees from the radius";
    const char* hitLighter = "The planet reached the surface of the lighter star";
    const char* hitHeavier = "The planet reached the surface of the heavier star";
};

class TrajectoryFile {
public:
    explicit TrajectoryFile(TWINSUN1& M, const TrajectoryTexts& texts = {});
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
    TrajectoryTexts texts_;
    std::ofstream out_;
    std::string tempPath_;
    std::string error_;
    Long lines_ = 0;
    bool cancelled_ = false;
};

}  // namespace twinsun
