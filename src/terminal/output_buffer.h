// The game's output, gathered until the game must wait for the player and then written at
// once: a screen arrives as one write, and a script read from a file is answered in a few
// large ones.
#pragma once

#include <signal.h>

#include <cstddef>
#include <cstring>
#include <memory>
#include <string_view>

namespace vantrell {

// A descriptor another program left non-blocking is waited on, not taken for one that ended.
bool wouldBlock(int error);
void waitUntilReady(int fd, short events);

// What a failed write of the game's output says, before the system's reason.
inline constexpr const char* outputFailed = "could not write the game's output";

// As much of `bytes` as `fd` takes at once, however it was opened; how much that was.
std::size_t writeWithoutWaiting(int fd, std::string_view bytes);

// All of `bytes`, however many writes it takes. A game no one sees, or a transcript lost on a
// full disk, must not end as if shown: a failed write throws std::system_error with `what`.
void writeAll(int fd, std::string_view bytes, const char* what);

class OutputBuffer {
public:
    // Enough for several screens: it fills only when nothing waits for the player.
    static constexpr std::size_t capacity = 32 * 1024;

    explicit OutputBuffer(int fd);
    ~OutputBuffer();  // writes what is left
    OutputBuffer(const OutputBuffer&) = delete;
    OutputBuffer& operator=(const OutputBuffer&) = delete;

    std::size_t size() const { return size_; }
    bool hasRoomFor(std::size_t bytes) const { return bytes <= capacity - size_; }

    // Where there is no room, all that was put goes out first.
    void put(std::string_view bytes) {
        if (!signalsHeld_) holdEndingSignals();
        if (!hasRoomFor(bytes.size())) return putAfterFlush(bytes);
        copy(bytes, data_.get() + size_);
        size_ += bytes.size();
    }
    // `text` and a line end, where there is room for both.
    void putLine(std::string_view text) {
        if (!signalsHeld_) holdEndingSignals();
        char* at = data_.get() + size_;
        copy(text, at);
        at[text.size()] = '\n';
        size_ += text.size() + 1;
    }
    // Takes back what was put after the first `size` bytes.
    void truncate(std::size_t size) { size_ = size < size_ ? size : size_; }
    // Writes `first`, then all that was put, in one write where they fit. Emptied even when
    // the write fails, and then throws as writeAll does.
    void flush(std::string_view first = {});
    // Whether a signal that ends the game came while output was put here.
    bool endingSignalWaiting() const;
    // What the output takes at once of what was put, taken from the front.
    void writeWithoutWaiting();
    // The output is put together: a signal that came meanwhile acts now.
    void releaseEndingSignals();

private:
    // An empty view may hold no pointer at all, which memcpy must not be given.
    static void copy(std::string_view bytes, char* to) {
        if (!bytes.empty()) std::memcpy(to, bytes.data(), bytes.size());
    }
    void putAfterFlush(std::string_view bytes);
    void holdEndingSignals();

    int fd_;
    std::unique_ptr<char[]> data_;
    std::size_t size_ = 0;
    // While output is put together here, the signals that end the game wait, so that one acts
    // only once what was shown before it is out; never across a write, which a reader that
    // stopped reading can hold up for good. One that comes during a write ends the game there.
    bool signalsHeld_ = false;
    sigset_t maskBefore_{};
};

}  // namespace vantrell
