/*
 * Gathers bytes in one fixed block for a descriptor, with the ending signals blocked from a put
 * until the next flush or release. A put that finds no room goes through putAfterFlush, which
 * empties the block and starts a new hold. The free functions do the writing: writeAll goes on
 * until all is out or throws, writeWithoutWaiting stops once the descriptor takes no more.
 */
#include "terminal/output_buffer.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace vantrell {

namespace {

constexpr int endingSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};

}  // namespace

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
                // The ranges may overlap, hence memmove: with 10 bytes held and 4 in `first`, the
                // 10 move to offset 4 and 14 go out together.
                std::memmove(data_.get() + first.size(), data_.get(), size_);
                copy(first, data_.get());
                size_ += first.size();
            } else {
                writeAll(fd_, first, outputFailed);
            }
        }
        writeAll(fd_, {data_.get(), size_}, outputFailed);
    } catch (...) {
        // Dropped here too, or the destructor's flush would try the same bytes again.
        size_ = 0;
        throw;
    }
    size_ = 0;
}

void OutputBuffer::putAfterFlush(std::string_view bytes) {
    flush();
    // The flush has ended the hold, so an oversized piece is written outside it; exactly
    // `capacity` bytes still fit.
    if (bytes.size() > capacity) return writeAll(fd_, bytes, outputFailed);
    holdEndingSignals();
    copy(bytes, data_.get());
    size_ = bytes.size();
}

bool OutputBuffer::endingSignalWaiting() const {
    sigset_t waiting;
    if (!signalsHeld_ || sigpending(&waiting) != 0) return false;
    for (int s : endingSignals)
        if (sigismember(&waiting, s) == 1) return true;
    return false;
}

void OutputBuffer::writeWithoutWaiting() {
    const std::size_t written = vantrell::writeWithoutWaiting(fd_, {data_.get(), size_});
    // With 100 bytes held and 30 taken, the last 70 move to the front for the next flush.
    std::memmove(data_.get(), data_.get() + written, size_ - written);
    size_ -= written;
}

std::size_t writeWithoutWaiting(int fd, std::string_view bytes) {
    // Another program may share the descriptor's flags: they are put back at once.
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags < 0 || ((flags & O_NONBLOCK) == 0 && ::fcntl(fd, F_SETFL, flags | O_NONBLOCK) != 0)) return 0;
    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n > 0)
            written += static_cast<std::size_t>(n);
        else if (n >= 0 || errno != EINTR)
            break;
    }
    if ((flags & O_NONBLOCK) == 0) ::fcntl(fd, F_SETFL, flags);
    return written;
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

// Not to be called during a hold: `maskBefore_` would record the signals as already blocked, and
// the release would leave them so.
void OutputBuffer::holdEndingSignals() {
    sigset_t ending;
    sigemptyset(&ending);
    for (int s : endingSignals) sigaddset(&ending, s);
    sigprocmask(SIG_BLOCK, &ending, &maskBefore_);
    signalsHeld_ = true;
}

void OutputBuffer::releaseEndingSignals() {
    if (!signalsHeld_) return;
    // Cleared first, since a waiting signal can act inside the call that restores the mask.
    signalsHeld_ = false;
    sigprocmask(SIG_SETMASK, &maskBefore_, nullptr);
}

}  // namespace vantrell
