// The trajectory file a print job writes while its host runs: opened as a
// temporary file beside the one named, renamed over it when it is closed,
// and removed when it is discarded or fails, so that an older file of that
// name stays as it was until the new one is complete. No Qt here.
#pragma once

#include <fstream>
#include <ostream>
#include <string>

namespace orv {

class DataFileChannel {
public:
    DataFileChannel() = default;
    ~DataFileChannel();
    DataFileChannel(const DataFileChannel&) = delete;
    DataFileChannel& operator=(const DataFileChannel&) = delete;

    // Opens the channel for the file path; "" on success, else the reason.
    std::string Open(const std::string& path);
    bool IsOpen() const { return out_.is_open(); }
    std::ostream& Stream() { return out_; }
    const std::string& Path() const { return target_; }
    // Closes the channel and puts the file in place; "" on success, else
    // the reason (the file named is then left as it was).
    std::string Commit();
    // Closes the channel and drops what was written.
    void Discard();

private:
    std::ofstream out_;
    std::string target_, temp_;
};

}  // namespace orv
