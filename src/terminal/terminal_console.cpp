#include "terminal/terminal_console.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <optional>
#include <system_error>

#include "core/game_end.h"
#include "core/printable.h"
#include "terminal/codes.h"

namespace vantrell {

namespace {

// Long enough for the rest of an escape sequence to arrive, short enough that Esc feels at once.
constexpr int sequenceTimeoutMs = 100;
// How late the rest of a sequence may come after that pause, over a slow link, and still be
// taken for its rest rather than for keys of its own.
constexpr int lateRestTimeoutMs = 500;
constexpr int timedOut = -1;
constexpr int ended = -2;
constexpr int redrawn = -3;  // the screen was drawn again without the editor's line

// The longest pause between the keys of one typed word: letters that follow a key press at
// least this fast are typing, not answers to the next prompt.
constexpr std::chrono::milliseconds typingGap{400};

// A screen's text kept for drawing it again: far more than fits on any screen.
constexpr std::size_t shownLimit = 64 * 1024;

bool isLineEnd(char c) { return c == '\n' || c == '\r'; }

bool isLetter(int byte) { return (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z'); }
bool isWordByte(int byte) { return isLetter(byte) || (byte >= '0' && byte <= '9') || byte == '-' || byte == '_'; }

}  // namespace

TerminalConsole::TerminalConsole(int input, int output, TerminalOptions options)
    : input_(input),
      output_(output),
      outputIsTerminal_(isatty(output) == 1 && takesEscapes(std::getenv("TERM"))),
      colors_(options.colors == TerminalOptions::Colors::always ||
              (options.colors == TerminalOptions::Colors::whenTerminal && outputIsTerminal_)),
      transcript_(options.transcript),
      modes_(input, output),
      pending_(output) {
    if (LineEditor::available() && input == STDIN_FILENO && output == STDOUT_FILENO && modes_.active() &&
        outputIsTerminal_)
        editor_ = std::make_unique<LineEditor>([this] { return readEditorByte(); });
    if (editor_ && editorFits()) editor_->start();
    if (editor_) modes_.leaveWordsToAnEditor();
    measureWidth();
}

TerminalConsole::~TerminalConsole() {
    try {
        finish();
    } catch (...) {
        // Nothing more can be shown; the terminal's modes are put back all the same.
    }
}

void TerminalConsole::finish() {
    if (finished_) return;
    // The shell's prompt on a line of its own, in the shell's own colours.
    if (!openLine_.empty()) {
        put("\n");
        record("\n");
    }
    if (colorShown_) put(resetSequence);
    flush();
    flushTranscript(true);
    finished_ = true;
}

// Without colours nothing is ever shown of them, so no prompt or resume repeats one either.
void TerminalConsole::setColor(Attribute attribute) {
    if (colors_ && (!colorShown_ || attribute != color_)) {
        put(sgrFor(attribute));
        colorShown_ = true;
    }
    color_ = attribute;
}

// A colour set after this is sent again; the way out has nothing left to reset.
void TerminalConsole::restoreColors() {
    if (colorShown_) put(resetSequence);
    colorShown_ = false;
}

void TerminalConsole::clearScreen() {
    // A form feed keeps a saved transcript's pages apart.
    put(outputIsTerminal_ ? clearSequence : "\f");
    shown_.clear();
    shownBytes_ = 0;
    wrap_.atLineStart();
    record("\f");
    openLine_.clear();
    openLineAt_ = pending_.size();
    openLineShown_ = false;
}

// Game text is shown as it is: the game's own is checked by the compiler, and text from
// outside is checked where it comes in.
void TerminalConsole::writeText(std::string_view text) {
    show(text);
    record(text);
    if (text.empty()) return;
    if (!openLine_.empty() && openLine_.back().color == color_)
        openLine_.back().text += text;
    else
        openLine_.push_back(Span{color_, std::string(text)});
}

void TerminalConsole::writeLine(std::string_view text) {
    record(text);
    record("\n");
    openLine_.clear();
    openLineShown_ = false;
    if (outputIsTerminal_) {
        show(text);
        show("\n");
    } else if (!pending_.hasRoomFor(text.size() + 1)) {
        put(text);
        put("\n");
    } else {
        pending_.putLine(text);
    }
    openLineAt_ = pending_.size();
}

void TerminalConsole::writeLines(std::span<const std::string_view> lines) {
    for (std::string_view line : lines) TerminalConsole::writeLine(line);
}

void TerminalConsole::readWord(std::string& target) {
    cutKey_.clear();
    // A terminal hands over whole lines; a pipe may have cut a word in two.
    if (!typed_.nextWord(target, [this](std::string& text) { return readMore(text); },
                         modes_.active() ? TypedWords::Pieces::wholeLines : TypedWords::Pieces::chunks))
        endOfInput();
    showTyped(target);
}

std::string TerminalConsole::readAnswer() {
    const bool terminal = modes_.active();
    std::string line;
    if (!typed_.nextLine(line, [this](std::string& text) { return readMore(text); },
                         terminal ? TypedWords::Pieces::wholeLines : TypedWords::Pieces::chunks,
                         terminal ? TypedWords::BlankLines::answer : TypedWords::BlankLines::skip))
        endOfInput();
    showTyped(line);
    return line;
}

// What was typed, as the player saw it go in.
void TerminalConsole::showTyped(std::string& typed) {
    // No word of the game holds a control byte, so shown as '?' it still matches none.
    makePrintable(typed);
    // Nothing echoed the word as it came in, so show it as the terminal would have; the
    // transcript reads so either way.
    if (!modes_.active())
        writeLine(typed);
    else
        noteEchoed(typed);
}

// The terminal or the editor echoed it, and the line end that took the cursor down.
void TerminalConsole::noteEchoed(std::string_view typed) {
    record(typed);
    record("\n");
    if (outputIsTerminal_) {
        shown_.push_back(Span{color_, std::string(typed) + "\n"});
        shownBytes_ += typed.size() + 1;
    }
    wrap_.atLineStart();
}

// A terminal shows the offer as the screen's text has it.
std::string TerminalConsole::readKey(KeyOffer) {
    std::string key = modes_.active() ? readTerminalKey() : readStreamKey();
    recordKey(key);
    return key;
}

// After its prompt, as a typed word follows its own.
void TerminalConsole::recordKey(std::string_view key) {
    if (transcript_ < 0 || key.empty()) return;
    const std::string mark = keyMark(key);
    if (!recorded_.empty() && recorded_.back() == '\n')
        recorded_.insert(recorded_.size() - 1, " " + mark);
    else
        recorded_ += " " + mark;
}

std::string TerminalConsole::readTerminalKey() {
    TerminalModes::KeyMode keyMode(modes_);
    dropSpilledWord();
    for (;;) {
        std::string bytes = std::move(keyBytes_);
        keyBytes_.clear();
        std::string cut = std::move(cutKey_);
        cutKey_.clear();
        if (bytes.empty()) {
            int first = cut.empty() ? timedOut : readByte(lateRestTimeoutMs);
            if (first == timedOut) {
                cut.clear();
                first = readByte(-1);
            }
            if (first == ended) endOfInput();
            bytes += static_cast<char>(first);
        }
        if (static_cast<unsigned char>(bytes[0]) == modes_.endOfInputByte()) endOfInput();
        // The rest of a key that a pause cut short was pressed with it, and chooses nothing.
        const bool rest = !cut.empty() && goesOnAfterPause(cut, bytes[0]);
        if (rest) bytes.insert(0, cut);
        bool cutShort = false;
        KeyScan scan = scanKey(bytes, false);
        while (!scan.complete) {
            shortenUnfinishedKey(bytes);
            const int next = readByte(sequenceTimeoutMs);
            if (next < 0) {
                scan = scanKey(bytes, true);
                cutShort = true;
            } else {
                bytes += static_cast<char>(next);
                scan = scanKey(bytes, false);
            }
        }
        if (cutShort && scan.length == bytes.size()) cutKey_ = bytes;
        keyBytes_ = bytes.substr(scan.length);
        if (rest) continue;
        // Only a letter: digits are the fights' keys, which a player may well press in a row.
        if (scan.key.size() == 1 && isLetter(static_cast<unsigned char>(scan.key[0])))
            spillUntil_ = std::chrono::steady_clock::now() + typingGap;
        return scan.key;
    }
}

// The rest of a word typed where one key was asked for: letters that follow the key at typing
// speed and end in a line end are that line, and are dropped with it. Letters that end
// otherwise were key presses after all, and stay to be read.
void TerminalConsole::dropSpilledWord() {
    if (!spillUntil_) return;
    const auto until = *spillUntil_;
    spillUntil_.reset();
    std::string typed = std::move(keyBytes_);
    keyBytes_.clear();
    // Each letter gives the next one the time a typist takes.
    auto deadline = until;
    for (std::size_t at = 0;; ++at) {
        if (at == typed.size()) {
            const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
            if (left.count() <= 0) break;
            const int byte = readByte(static_cast<int>(left.count()));
            if (byte < 0) break;
            typed += static_cast<char>(byte);
            deadline = std::chrono::steady_clock::now() + typingGap;
        }
        const char c = typed[at];
        if (isLineEnd(c)) {
            typed.erase(0, at + 1);
            break;
        }
        if (!isWordByte(static_cast<unsigned char>(c))) break;
    }
    keyBytes_ = std::move(typed);
}

// The line editor reads through here, so a byte read with a key press is not lost to it.
int TerminalConsole::readEditorByte() {
    if (!keyBytes_.empty()) {
        const auto byte = static_cast<unsigned char>(keyBytes_.front());
        keyBytes_.erase(0, 1);
        return byte;
    }
    for (;;) {
        // After a stop and resume the editor draws its line again.
        const int byte = readByte(-1, true);
        if (byte == redrawn) return LineEditor::interrupted;
        if (byte < 0) return LineEditor::ended;
        // Esc alone does nothing at a word prompt: the editor would take it as the start of a
        // command and eat the key after it.
        if (byte == 0x1b) {
            const int next = readByte(sequenceTimeoutMs, true);
            if (next == timedOut) continue;
            if (next == redrawn) return LineEditor::interrupted;
            if (next == ended) return LineEditor::ended;
            keyBytes_ += static_cast<char>(next);
        }
        return byte;
    }
}

// From a file or pipe a key is the next character of the stream that does not end a line.
std::string TerminalConsole::readStreamKey() {
    const auto key = typed_.nextCharacter([this](std::string& text) { return readMore(text); });
    if (!key) endOfInput();
    return std::string(1, *key);
}

// The rest of a typed line is a command, not a key press, and stays.
void TerminalConsole::dropTypeAhead() {
    if (!modes_.active()) return;
    keyBytes_.clear();
    modes_.discardTypedInput();
}

void TerminalConsole::endOfInput() {
    // Leave the shell's prompt a line of its own.
    if (!openLine_.empty()) writeLine();
    exitProgram(0);
}

void TerminalConsole::put(std::string_view bytes) {
    if (!pending_.hasRoomFor(bytes.size())) flush();
    pending_.put(bytes);
}

// Only where the game is about to wait for the player, and on the way out.
void TerminalConsole::flush() {
    if (pending_.size() > openLineAt_ && !openLine_.empty()) openLineShown_ = true;
    // After a stop and resume the shell may have changed the colours the output starts in.
    const bool showColor = modes_.takeResumed() && colorShownAtFlush_;
    // Before the write: a signal may end the game as soon as the output is out.
    noteOutputAtExit();
    // A signal that came while the output was put together acts once what goes out without
    // waiting is out; none waits across a write, which a reader that stopped reading can hold
    // up for good. The transcript goes first, so that it loses nothing the screen showed.
    if (pending_.endingSignalWaiting()) {
        if (transcript_ >= 0) recorded_.erase(0, writeWithoutWaiting(transcript_, recorded_));
        pending_.writeWithoutWaiting();
    }
    pending_.releaseEndingSignals();
    flushTranscript();
    try {
        pending_.flush(showColor ? sgrFor(colorAtFlush_) : std::string());
    } catch (...) {
        finished_ = true;
        throw;
    }
    openLineAt_ = 0;
    colorAtFlush_ = color_;
    colorShownAtFlush_ = colorShown_;
}

// What a signal must leave on the screen when it ends the game after this.
void TerminalConsole::noteOutputAtExit() { modes_.leaveOutputAtExit(!openLine_.empty(), colorShown_); }

void TerminalConsole::record(std::string_view plain) {
    if (transcript_ >= 0) recorded_ += plain;
}

// With the screen's output, so that a signal or a crash while the game waits loses nothing
// shown.
// A last line end waits, unless the game is finishing: a key pressed next is shown before it.
void TerminalConsole::flushTranscript(bool all) {
    if (transcript_ < 0 || recorded_.empty()) return;
    const bool holdLineEnd = !all && recorded_.back() == '\n';
    const std::string_view out = std::string_view(recorded_).substr(0, recorded_.size() - (holdLineEnd ? 1 : 0));
    try {
        if (!out.empty()) writeAll(transcript_, out, "could not write the transcript");
    } catch (...) {
        recorded_.clear();
        transcript_ = -1;
        finished_ = true;
        throw;
    }
    recorded_ = holdLineEnd ? "\n" : "";
}

int TerminalConsole::openTranscript(const std::string& path) {
    // Not blocking on the open, so a FIFO with no reader is refused instead of hanging.
    const int fd =
        ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC | O_NOCTTY | O_NONBLOCK, 0666);
    if (fd >= 0) ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}

// The editor measures its input, the game its output: both must fit.
bool TerminalConsole::editorFits() const {
    for (int fd : {input_, output_}) {
        winsize size{};
        if (::ioctl(fd, TIOCGWINSZ, &size) == 0 && !LineEditor::fits({size.ws_col, size.ws_row})) return false;
    }
    return true;
}

std::optional<ScreenSize> TerminalConsole::screenSize() const {
    winsize size{};
    if (!outputIsTerminal_ || ::ioctl(output_, TIOCGWINSZ, &size) != 0 || size.ws_col == 0 ||
        size.ws_row == 0)
        return std::nullopt;
    return ScreenSize{size.ws_col, size.ws_row};
}

// Appends what the next read gives to `typed`; false at the end of input.
bool TerminalConsole::readMore(std::string& typed) {
    if (editor_) dropSpilledWord();
    if (editor_ && editorFits()) return readEditedLine(typed);
    TerminalModes::PlainLine plain(modes_);
    flush();
    // Waiting in a poll, which a stop and resume or a new size interrupts, to draw the screen
    // again; the terminal keeps what was typed of the line meanwhile.
    while (modes_.active()) {
        const TerminalModes::Wait wait = modes_.waitForInput(input_, -1);
        if (wait == TerminalModes::Wait::ready) break;
        if (wait == TerminalModes::Wait::failed) return false;
        redrawIfAsked(true);
        flush();
    }
    // A canonical terminal read returns one line; the kernel keeps lines below this size.
    char chunk[4096];
    for (;;) {
        const ssize_t n = ::read(input_, chunk, sizeof chunk);
        if (n > 0) {
            typed.append(chunk, static_cast<std::size_t>(n));
            // The terminal echoed the line end that came with the line.
            if (modes_.active()) {
                openLine_.clear();
                noteOutputAtExit();
            }
            return true;
        }
        if (n < 0 && wouldBlock(errno))
            waitUntilReady(input_, POLLIN);
        else if (n == 0 || errno != EINTR)
            return false;
    }
}

// The editor shows the open line as its prompt, so it is held back here; had it been written
// already, the editor writes it over itself.
bool TerminalConsole::readEditedLine(std::string& typed) {
    if (!editor_->started()) {
        TerminalModes::PlainLine plain(modes_);
        editor_->start();
    }
    const std::string prompt = editorPrompt();
    pending_.truncate(openLineAt_);
    if (openLineShown_) put("\r");
    flush();
    std::optional<std::string> line;
    {
        TerminalModes::EditMode editing(modes_);
        line = editor_->readLine(prompt);
    }
    if (!line) return false;
    openLine_.clear();
    openLineShown_ = false;
    noteOutputAtExit();
    typed += *line;
    typed += '\n';
    return true;
}

std::string TerminalConsole::editorPrompt() const {
    std::string prompt;
    for (const Span& span : openLine_) {
        if (colorShown_) prompt += hiddenInPrompt(sgrFor(span.color));
        prompt += span.text;
    }
    // What the player types shows in the colour in force, as it would without the editor.
    if (colorShown_ && (openLine_.empty() || openLine_.back().color != color_))
        prompt += hiddenInPrompt(sgrFor(color_));
    return prompt;
}

// One byte of a key press: waits at most `timeoutMs` (forever if negative). For the editor a
// redraw leaves out the open line, which the editor draws itself, and ends the wait.
int TerminalConsole::readByte(int timeoutMs, bool forEditor) {
    flush();
    for (;;) {
        const TerminalModes::Wait wait = modes_.waitForInput(input_, timeoutMs);
        if (wait == TerminalModes::Wait::ready) break;
        if (wait == TerminalModes::Wait::timedOut) return timedOut;
        if (wait == TerminalModes::Wait::failed) return ended;
        redrawIfAsked(!forEditor);
        flush();
        if (forEditor) return redrawn;
    }
    unsigned char byte = 0;
    for (;;) {
        const ssize_t n = ::read(input_, &byte, 1);
        if (n == 1) return byte;
        if (n < 0 && wouldBlock(errno))
            waitUntilReady(input_, POLLIN);
        else if (n == 0 || errno != EINTR)
            return ended;
    }
}

// Written to the terminal as the screen shows it: kept for a redraw, and broken between words
// where the window is narrower than the text.
void TerminalConsole::show(std::string_view text) {
    if (!outputIsTerminal_) {
        put(text);
        return;
    }
    if (shownBytes_ + text.size() <= shownLimit) {
        if (!shown_.empty() && shown_.back().color == color_)
            shown_.back().text += text;
        else
            shown_.push_back(Span{color_, std::string(text)});
        shownBytes_ += text.size();
    }
    if (wrap_.active())
        put(wrap_.wrap(text));
    else
        put(text);
}

void TerminalConsole::measureWidth() {
    const std::optional<ScreenSize> size = screenSize();
    wrap_.setWidth(size ? size->columns : 0);
}

// After a stop and resume, or a new window size: the screen as it was, fitted to the window.
// A line editor draws its own line, the open one, again itself.
void TerminalConsole::redrawIfAsked(bool withOpenLine) {
    if (!modes_.takeRedraw() || !outputIsTerminal_) return;
    measureWidth();
    wrap_.atLineStart();
    put(clearSequence);
    std::size_t keep = shownBytes_;
    if (!withOpenLine) {
        std::size_t seen = 0;
        keep = 0;
        for (const Span& span : shown_) {
            const std::size_t end = span.text.rfind('\n');
            if (end != std::string::npos) keep = seen + end + 1;
            seen += span.text.size();
        }
    }
    std::size_t written = 0;
    for (const Span& span : shown_) {
        if (written >= keep) break;
        const std::string_view text = std::string_view(span.text).substr(0, keep - written);
        if (colors_) put(sgrFor(span.color));
        put(wrap_.active() ? wrap_.wrap(text) : std::string(text));
        written += text.size();
    }
    if (colors_) put(sgrFor(color_));
    flush();
}
}  // namespace vantrell
