// The print job's trajectory file: a new file written in place, an older one
// replaced through a temporary file renamed over it.
#include "shared/dialogs/DataFileChannel.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <streambuf>

namespace orv {

// Writes to the file's descriptor and keeps the errno value of the first
// failed write, which a file stream would lose. What is written reaches the
// file at a line's end once a while has passed since the last write (the
// first line at once), so the file can be watched as it grows.
class DataFileChannel::FileBuf : public std::streambuf {
public:
    explicit FileBuf(int fd) : fd_(fd) {}
    int Close() {
        Drain();
        if (::close(fd_) != 0 && err_ == 0) err_ = errno;
        return err_;
    }

protected:
    std::streamsize xsputn(const char* s, std::streamsize n) override {
        if (err_) return 0;
        pending_.append(s, static_cast<size_t>(n));
        const bool lineEnd = std::memchr(s, '\n', static_cast<size_t>(n)) != nullptr;
        if (pending_.size() >= kChunk ||
            (lineEnd && Clock::now() - lastWrite_ >= std::chrono::milliseconds(250)))
            Drain();
        return err_ ? 0 : n;
    }
    int_type overflow(int_type c) override {
        if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
        const char ch = traits_type::to_char_type(c);
        return xsputn(&ch, 1) == 1 ? c : traits_type::eof();
    }
    int sync() override { return Drain() ? 0 : -1; }

private:
    using Clock = std::chrono::steady_clock;
    static constexpr size_t kChunk = 8192;

    bool Drain() {
        const char* p = pending_.data();
        size_t n = pending_.size();
        while (n > 0 && err_ == 0) {
            const ssize_t w = ::write(fd_, p, n);
            if (w < 0) {
                if (errno != EINTR) err_ = errno;
                continue;
            }
            p += w;
            n -= static_cast<size_t>(w);
        }
        pending_.clear();
        lastWrite_ = Clock::now();
        return err_ == 0;
    }

    int fd_;
    int err_ = 0;
    std::string pending_;
    Clock::time_point lastWrite_{};
};

DataFileChannel::DataFileChannel() = default;
DataFileChannel::~DataFileChannel() { Commit(); }

std::string DataFileChannel::Open(const std::string& path) {
    Commit();
    if (path.empty()) return tk::FileErrorText(ENOENT);
    // A new file is written under its own name, so it can be watched; an
    // existing name (a link too, even one to nothing) fails with EEXIST.
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0 && errno != EEXIST) return tk::FileErrorText(errno);
    if (fd >= 0) {
        target_ = path;
    } else {
        tk::ReplacementFile file;
        // An existing file that may not be written is refused, not replaced.
        if (const int err = tk::CreateReplacementFile(path, file, true))
            return tk::FileErrorText(err);
        fd = file.fd;
        target_ = file.target;
        temp_ = file.temp;
    }
    keepRunning_.emplace();
    buf_ = std::make_unique<FileBuf>(fd);
    out_.rdbuf(buf_.get());
    return {};
}

int DataFileChannel::Close() {
    out_.flush();
    const int err = buf_->Close();
    out_.rdbuf(nullptr);
    buf_.reset();
    keepRunning_.reset();
    return err;
}

void DataFileChannel::RemoveWritten() {
    std::remove((temp_.empty() ? target_ : temp_).c_str());
    temp_.clear();
}

std::string DataFileChannel::Commit() {
    if (!IsOpen()) return {};
    if (const int err = Close()) {
        RemoveWritten();
        return tk::FileErrorText(err);
    }
    if (!temp_.empty() && std::rename(temp_.c_str(), target_.c_str()) != 0) {
        const int err = errno;
        RemoveWritten();
        return tk::FileErrorText(err);
    }
    temp_.clear();
    return {};
}

}  // namespace orv
