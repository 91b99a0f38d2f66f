// The print job's trajectory file: a temporary file renamed into place.
#include "shared/dialogs/DataFileChannel.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "toolkit/basic.h"

namespace orv {

DataFileChannel::~DataFileChannel() { Commit(); }

std::string DataFileChannel::Open(const std::string& path) {
    Discard();
    tk::ReplacementFile file;
    // An existing file that may not be written is refused, not replaced.
    if (const int err = tk::CreateReplacementFile(path, file, true)) return tk::FileErrorText(err);
    ::close(file.fd);
    errno = 0;
    out_.clear();
    out_.open(file.temp, std::ios::binary | std::ios::trunc);
    if (!out_.is_open()) {
        const int err = errno;
        std::remove(file.temp.c_str());
        return tk::FileErrorText(err ? err : EIO);
    }
    target_ = file.target;
    temp_ = file.temp;
    return {};
}

std::string DataFileChannel::Commit() {
    if (!out_.is_open()) return {};
    errno = 0;
    out_.flush();
    out_.close();
    const int err = errno;
    if (out_.fail()) {
        std::remove(temp_.c_str());
        temp_.clear();
        return tk::FileErrorText(err ? err : EIO);
    }
    if (std::rename(temp_.c_str(), target_.c_str()) != 0) {
        const int e = errno;
        std::remove(temp_.c_str());
        temp_.clear();
        return tk::FileErrorText(e);
    }
    temp_.clear();
    return {};
}

void DataFileChannel::Discard() {
    if (!out_.is_open()) return;
    out_.close();
    std::remove(temp_.c_str());
    temp_.clear();
}

}  // namespace orv
