// Editing and history of the lines typed at the word prompts, on a terminal, through libedit
// when the game is built with it.
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace vantrell {

class LineEditor {
public:
    // Whether this build edits lines at all.
    static bool available();

    // What `nextByte` gives instead of a byte.
    static constexpr int ended = -1;
    static constexpr int interrupted = -2;  // by a signal: the screen may need the line again

    // On standard input and output, one at a time. Reads its bytes through `nextByte`, so that
    // bytes already read for a key press are not lost.
    explicit LineEditor(std::function<int()> nextByte);
    ~LineEditor();
    LineEditor(const LineEditor&) = delete;
    LineEditor& operator=(const LineEditor&) = delete;

    // One line, without its line end, typed after `prompt`, which the editor shows and redraws
    // itself; nothing at the end of input.
    std::optional<std::string> readLine(const std::string& prompt);

private:
    std::function<int()> nextByte_;
    std::string lastStored_;
};

}  // namespace vantrell
