// The input terminal's modes: the one place that enters and leaves them, and puts the terminal
// back as it was found on every way out, signals and Ctrl-Z included.
#pragma once

namespace vantrell {

class TerminalModes {
public:
    // When `input` is a terminal: takes it into word mode (lines typed with echo) until
    // destroyed. Whatever `input` is, a signal that ends the program first puts the terminal
    // back and leaves `output` as the shell expects it (see leaveOutputAtExit), then ends it
    // as the signal would have.
    explicit TerminalModes(int input, int output = -1);
    ~TerminalModes();
    TerminalModes(const TerminalModes&) = delete;
    TerminalModes& operator=(const TerminalModes&) = delete;

    bool active() const { return active_; }
    // True once after each resume from a stop: the shell may have changed the colours since.
    bool takeResumed();
    // True once after each resume or change of the window's size: what the screen showed may
    // be gone or out of shape, and is to be drawn again.
    bool takeRedraw();
    // The byte that ends input when typed as a key (Ctrl-D), or -1 if there is none.
    int endOfInputByte() const { return endOfInputByte_; }
    // A line editor reads every word: between its lines the terminal stays as for single keys,
    // so that Ctrl-D or Ctrl-U typed ahead reach the editor as the bytes they are, instead of
    // being taken by the terminal's own line editing before the editor starts.
    void leaveWordsToAnEditor();
    // How a wait for input on the terminal ends.
    enum class Wait { ready, timedOut, redraw, failed };
    // Waits at most `timeoutMs` (forever if negative) for input on `fd`. A redraw asked for
    // ends the wait, even one asked just before it: a stop, resume or resize that comes between
    // a look at the flag and the wait would otherwise go unseen until the next key.
    Wait waitForInput(int fd, int timeoutMs) const;
    // Discards what was typed and not yet read; nothing when not a terminal.
    void discardTypedInput();
    // What a signal that ends the program writes on the output as its last bytes: a line end
    // when a line is open, then the colours reset when the game has set any.
    void leaveOutputAtExit(bool endLine, bool resetColours);

    // Single key presses while it lives: no echo, no Enter; Ctrl-C and Ctrl-Z still signal.
    class KeyMode {
    public:
        explicit KeyMode(TerminalModes& modes);
        ~KeyMode();
        KeyMode(const KeyMode&) = delete;
        KeyMode& operator=(const KeyMode&) = delete;

    private:
        TerminalModes& modes_;
    };

    // Where a line editor reads the words, one line read without it while this lives: typed
    // with the terminal's own echo and editing.
    class PlainLine {
    public:
        explicit PlainLine(TerminalModes& modes);
        ~PlainLine();
        PlainLine(const PlainLine&) = delete;
        PlainLine& operator=(const PlainLine&) = delete;

    private:
        TerminalModes& modes_;
    };

    // A line editor sets modes of its own while it lives: a stop and resume in between put
    // back whatever the editor had set, and word mode follows it.
    class EditMode {
    public:
        explicit EditMode(TerminalModes& modes);
        ~EditMode();
        EditMode(const EditMode&) = delete;
        EditMode& operator=(const EditMode&) = delete;

    private:
        TerminalModes& modes_;
    };

private:
    bool active_ = false;
    int endOfInputByte_ = -1;
};

}  // namespace vantrell
