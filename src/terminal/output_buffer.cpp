#include "terminal/output_buffer.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace vantrell {

OutputBuffer::OutputBuffer(int fd) : fd_(fd), data_(new char[capacity]) {}

OutputBuffer::~OutputBuffer() {
    try {
        flush();
    } catch (const std::system_error&) {
        // Nothing more can be shown.
    }
}

void OutputBuffer::flush(std::string_view first) {
    releaseEndingSignals();
    try {
        if (!first.empty()) {
            if (hasRoomFor(first.size())) {
                std::memmove(data_.get() + first.size(), data_.get(), size_);
                copy(first, data_.get());
                size_ += first.size();
            } else {
                writeAll(fd_, first, outputFailed);
            }
        }
        writeAll(fd_, {data_.get(), size_}, outputFailed);
    } catch (...) {
        size_ = 0;
        throw;
    }
    size_ = 0;
}

void OutputBuffer::putAfterFlush(std::string_view bytes) {
    flush();
    if (bytes.size() > capacity) return writeAll(fd_, bytes, outputFailed);
    holdEndingSignals();
    copy(bytes, data_.get());
    size_ = bytes.size();
}

bool wouldBlock(int error) { return error == EAGAIN || error == EWOULDBLOCK; }

void waitUntilReady(int fd, short events) {
    pollfd ready{fd, events, 0};
    while (::poll(&ready, 1, -1) < 0 && errno == EINTR) {
    }
}

void writeAll(int fd, std::string_view bytes, const char* what) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n > 0)
            bytes.remove_prefix(static_cast<std::size_t>(n));
        else if (n < 0 && wouldBlock(errno))
            waitUntilReady(fd, POLLOUT);
        else if (n < 0 && errno != EINTR)
            throw std::system_error(errno, std::generic_category(), what);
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
