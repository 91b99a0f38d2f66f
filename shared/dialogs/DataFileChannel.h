// The trajectory file a print job writes while its host runs. A new file is
// written under the name given, so it can be watched as it grows; an older
// file of that name is replaced through a temporary file beside it, renamed
// over it when closed, so that it stays as it was until the new one is
// complete. Closing keeps every line written; only a failed write removes
// what was written (an older file then stays). A file-size limit makes a
// write fail instead of ending the program. No Qt here.
#pragma once

#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include "toolkit/basic.h"

namespace orv {

class DataFileChannel {
public:
    DataFileChannel();
    ~DataFileChannel();
    DataFileChannel(const DataFileChannel&) = delete;
    DataFileChannel& operator=(const DataFileChannel&) = delete;

    // Opens the channel for the file path; "" on success, else the reason.
    // A channel still open is first closed as Commit closes it.
    std::string Open(const std::string& path);
    bool IsOpen() const { return buf_ != nullptr; }
    std::ostream& Stream() { return out_; }
    const std::string& Path() const { return target_; }
    // Closes the channel and puts the file in place; "" on success, else
    // the reason (the file named is then left as it was).
    std::string Commit();

private:
    class FileBuf;
    // Closes the file; the errno value of the first failed write or of the
    // close, else 0.
    int Close();
    void RemoveWritten();

    std::unique_ptr<FileBuf> buf_;
    std::ostream out_{nullptr};
    std::optional<tk::FileSizeSignalIgnored> keepRunning_;
    std::string target_, temp_;  // temp_ empty: written under target_ itself
};

}  // namespace orv
