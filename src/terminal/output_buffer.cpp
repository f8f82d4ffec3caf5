#include "terminal/output_buffer.h"

#include <unistd.h>

#include <cerrno>

namespace vantrell {

OutputBuffer::OutputBuffer(int fd) : fd_(fd), data_(new char[capacity]) {}

OutputBuffer::~OutputBuffer() { flush(); }

void OutputBuffer::flush(std::string_view first) {
    if (!first.empty()) {
        if (hasRoomFor(first.size())) {
            std::memmove(data_.get() + first.size(), data_.get(), size_);
            copy(first, data_.get());
            size_ += first.size();
        } else {
            writeAll(fd_, first);
        }
    }
    writeAll(fd_, {data_.get(), size_});
    size_ = 0;
    releaseEndingSignals();
}

void OutputBuffer::putAfterFlush(std::string_view bytes) {
    flush();
    if (bytes.size() > capacity) {
        writeAll(fd_, bytes);
        return;
    }
    holdEndingSignals();
    copy(bytes, data_.get());
    size_ = bytes.size();
}

void writeAll(int fd, std::string_view bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n > 0) {
            done += static_cast<std::size_t>(n);
        } else if (n < 0 && errno != EINTR) {
            break;  // the game goes on as if it had been shown
        }
    }
}

void OutputBuffer::holdEndingSignals() {
    sigset_t ending;
    sigemptyset(&ending);
    for (int s : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) sigaddset(&ending, s);
    sigprocmask(SIG_BLOCK, &ending, &maskBefore_);
    signalsHeld_ = true;
}

void OutputBuffer::releaseEndingSignals() {
    if (!signalsHeld_) return;
    signalsHeld_ = false;
    sigprocmask(SIG_SETMASK, &maskBefore_, nullptr);
}

}  // namespace vantrell
