// Editing and history of the lines typed at the word prompts, on a terminal, through libedit
// when the game is built with it.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "core/console.h"

namespace vantrell {

class LineEditor {
public:
    // Whether this build edits lines at all.
    static bool available();
    // The editor keeps copies of the whole screen, which on a terminal of absurd size would
    // take all memory: beyond this the lines are read without it.
    static constexpr int maxColumns = 500, maxRows = 500;
    static bool fits(ScreenSize size);
    // The lines Up and Down go back through; the oldest go first.
    static constexpr int historyLimit = 500;

    // What `nextByte` gives instead of a byte.
    static constexpr int ended = -1;
    static constexpr int interrupted = -2;  // by a signal: the screen may need the line again

    // On standard input and output, one at a time. Reads its bytes through `nextByte`, so that
    // bytes already read for a key press are not lost.
    explicit LineEditor(std::function<int()> nextByte);
    ~LineEditor();
    LineEditor(const LineEditor&) = delete;
    LineEditor& operator=(const LineEditor&) = delete;

    // Starts the editor, which takes the terminal's size and modes as it starts: those of a
    // terminal it fits, in which typed lines are echoed. Before the first line.
    void start();
    bool started() const { return started_; }

    // One line, without its line end, typed after `prompt`, which the editor shows and redraws
    // itself; nothing at the end of input.
    std::optional<std::string> readLine(const std::string& prompt);

private:
    std::function<int()> nextByte_;
    bool started_ = false;
    std::string lastStored_;
};

}  // namespace vantrell
