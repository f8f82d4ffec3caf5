// The console on a Linux terminal, or on files and pipes when the game is not run in one.
#pragma once

#include <chrono>
#include <cstddef>
#include <optional>
#include <memory>
#include <string>
#include <vector>

#include "core/console.h"
#include "core/typed_words.h"
#include "core/word_wrap.h"
#include "terminal/line_editor.h"
#include "terminal/modes.h"
#include "terminal/output_buffer.h"

namespace vantrell {

struct TerminalOptions {
    enum class Colors { whenTerminal, always, never };
    Colors colors = Colors::whenTerminal;
    // An open file that also gets everything shown, in the plain form a pipe gets, or -1.
    int transcript = -1;
};

class TerminalConsole final : public Console {
public:
    struct Span {
        Attribute color;
        std::string text;
        bool operator==(const Span&) const = default;
    };

    // Standard input and output unless told otherwise. Lines are edited only when both are
    // standard input and output and terminals. A terminal whose type takes no escape
    // sequences (TERM dumb or unset) is written to as a pipe is; its keys still work.
    explicit TerminalConsole(int input = 0, int output = 1, TerminalOptions options = {});
    // Finishes the output if finish() did not, saying nothing of a failure.
    ~TerminalConsole() override;
    TerminalConsole(const TerminalConsole&) = delete;
    TerminalConsole& operator=(const TerminalConsole&) = delete;

    void setColor(Attribute attribute) override;
    void restoreColors() override;
    void clearScreen() override;
    void writeText(std::string_view text) override;
    void writeLine(std::string_view text = {}) override;
    void writeLines(std::span<const std::string_view> lines) override;
    void readWord(std::string& target) override;
    std::string readAnswer() override;
    void unreadWords(std::string_view words) override { typed_.giveBack(words); }
    std::string readKey(KeyOffer offer = anyKey) override;
    void dropTypeAhead() override;
    std::optional<ScreenSize> screenSize() const override;

    // The game's last bytes: the open line ended, then the terminal's own colours again.
    // Throws std::system_error when the output or the transcript could not be written, then
    // or before.
    void finish();

    // A transcript file opened to be added to, or -1 with errno set.
    static int openTranscript(const std::string& path);

    // What was written after the last line end, colour by colour: the prompt being answered,
    // such as "Command: ", for a line editor to show as its own.
    const std::vector<Span>& openLine() const { return openLine_; }

private:
    void showTyped(std::string& typed);
    void noteEchoed(std::string_view typed);
    void put(std::string_view bytes);
    void show(std::string_view text);
    void measureWidth();
    void redrawIfAsked(bool withOpenLine);
    void recordKey(std::string_view key);
    void dropSpilledWord();
    void flush();
    void noteOutputAtExit();
    void record(std::string_view plain);
    void flushTranscript(bool all = false);
    bool readMore(std::string& typed);
    bool readEditedLine(std::string& typed);
    bool editorFits() const;
    std::string editorPrompt() const;
    int readByte(int timeoutMs, bool forEditor = false);
    std::string readTerminalKey();
    std::string readStreamKey();
    int readEditorByte();
    [[noreturn]] void endOfInput();

    int input_;
    int output_;
    bool outputIsTerminal_;
    bool colors_;
    int transcript_;
    TerminalModes modes_;
    bool finished_ = false;

    OutputBuffer pending_;  // output not yet written
    std::string recorded_;  // transcript not yet written
    Attribute color_ = color::highlight;
    bool colorShown_ = false;
    // The colour in force where the pending output starts, for a resume to show it again.
    Attribute colorAtFlush_ = color::highlight;
    bool colorShownAtFlush_ = false;
    std::vector<Span> openLine_;
    // What the screen shows since it was last cleared, to draw it again after a stop or a
    // change of size; kept only for a terminal.
    std::vector<Span> shown_;
    std::size_t shownBytes_ = 0;
    WordWrap wrap_;
    // A letter chosen at a key prompt may be the first of a word typed in error; when the
    // rest follows at typing speed, it is dropped with its line end rather than spilling into
    // the next prompt.
    std::optional<std::chrono::steady_clock::time_point> spillUntil_;
    // Where the open line's bytes begin in `pending_`, and whether some were written already.
    std::size_t openLineAt_ = 0;
    bool openLineShown_ = false;

    // Typed lines for words; from a file or pipe, the whole stream, keys included.
    TypedWords typed_;
    // Bytes read with a key press that start the next one.
    std::string keyBytes_;
    // The last key, when a pause cut it short: its rest may still come.
    std::string cutKey_;
    std::unique_ptr<LineEditor> editor_;
};

}  // namespace vantrell
