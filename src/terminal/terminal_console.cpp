#include "terminal/terminal_console.h"

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <optional>
#include <system_error>

#include "core/game_end.h"
#include "core/white_space.h"
#include "terminal/codes.h"

namespace vantrell {

namespace {

// Long enough for the rest of an escape sequence to arrive, short enough that Esc feels at once.
constexpr int sequenceTimeoutMs = 100;
constexpr int timedOut = -1;
constexpr int ended = -2;

constexpr std::string_view pausePrompt = "Press any key to continue . . .";

// Far longer than any word the game knows; what a word has beyond this is dropped unread.
constexpr std::size_t maxWordLength = 64 * 1024;

bool isLineEnd(char c) { return c == '\n' || c == '\r'; }

// A descriptor another program left non-blocking is waited on, not taken for one that ended.
bool wouldBlock(int error) { return error == EAGAIN || error == EWOULDBLOCK; }

void waitUntilReady(int fd, short events) {
    pollfd ready{fd, events, 0};
    while (::poll(&ready, 1, -1) < 0 && errno == EINTR) {
    }
}

}  // namespace

TerminalConsole::TerminalConsole(int input, int output)
    : input_(input),
      output_(output),
      outputIsTerminal_(isatty(output) == 1 && takesEscapes(std::getenv("TERM"))),
      modes_(input, output) {
    if (LineEditor::available() && input == STDIN_FILENO && output == STDOUT_FILENO && modes_.active() &&
        outputIsTerminal_)
        editor_ = std::make_unique<LineEditor>([this] { return readEditorByte(); });
    if (editor_) modes_.leaveWordsToAnEditor();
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
    finished_ = true;
    // The shell's prompt on a line of its own, in the shell's own colours.
    if (!openLine_.empty()) pending_ += '\n';
    if (outputIsTerminal_ && colorShown_) pending_ += resetSequence;
    flush();
}

void TerminalConsole::setColor(Attribute attribute) {
    if (outputIsTerminal_ && (!colorShown_ || attribute != color_)) put(sgrFor(attribute));
    colorShown_ = true;
    color_ = attribute;
}

void TerminalConsole::clearScreen() {
    // A form feed keeps a saved transcript's pages apart.
    put(outputIsTerminal_ ? clearSequence : "\f");
    openLine_.clear();
    openLineAt_ = pending_.size();
    openLineShown_ = false;
}

void TerminalConsole::pauseAndClear() {
    writeLine(pausePrompt);
    readKey();
    clearScreen();
}

// Game text is nearly always printable as it is, and then it is not copied.
void TerminalConsole::writeText(std::string_view text) {
    if (!isPrintable(text)) return writeText(printableText(text));
    put(text);
    if (text.empty()) return;
    if (!openLine_.empty() && openLine_.back().color == color_)
        openLine_.back().text += text;
    else
        openLine_.push_back(Span{color_, std::string(text)});
}

void TerminalConsole::writeLine(std::string_view text) {
    if (isPrintable(text))
        put(text);
    else
        put(printableText(text));
    pending_ += '\n';
    openLine_.clear();
    flush();
}

void TerminalConsole::readWord(std::string& target) {
    // The editor shows the prompt itself, and only if the word has still to be typed.
    if (!editor_) flush();
    dropReadInput();
    skipBlanks();
    target = takeWord();
    // Nothing echoed the word as it came in, so show it as the terminal would have.
    if (!modes_.active()) writeLine(target);
}

// Blanks and line ends are dropped as they are read, so that no number of them fills memory.
void TerminalConsole::skipBlanks() {
    for (;;) {
        while (typedPos_ < typed_.size() && isSpace(typed_[typedPos_])) ++typedPos_;
        if (typedPos_ < typed_.size()) return;
        typed_.clear();
        typedPos_ = 0;
        if (!readMore()) endOfInput();
    }
}

// The word at typedPos_, cut at maxWordLength.
std::string TerminalConsole::takeWord() {
    std::size_t end = typedPos_;
    for (;;) {
        while (end < typed_.size() && !isSpace(typed_[end])) ++end;
        // A terminal hands over whole lines; a pipe may have cut a word in two.
        if (end < typed_.size() || end - typedPos_ > maxWordLength || modes_.active() || !readMore()) break;
    }
    const std::size_t length = end - typedPos_;
    std::string word = typed_.substr(typedPos_, std::min(length, maxWordLength));
    typedPos_ = end;
    if (length > maxWordLength) dropRestOfWord();
    return word;
}

void TerminalConsole::dropRestOfWord() {
    while (typedPos_ == typed_.size()) {
        typed_.clear();
        typedPos_ = 0;
        if (modes_.active() || !readMore()) return;
        while (typedPos_ < typed_.size() && !isSpace(typed_[typedPos_])) ++typedPos_;
    }
}

std::string TerminalConsole::readKey() {
    flush();
    return modes_.active() ? readTerminalKey() : readStreamKey();
}

std::string TerminalConsole::readTerminalKey() {
    TerminalModes::KeyMode keyMode(modes_);
    std::string bytes = std::move(keyBytes_);
    keyBytes_.clear();
    if (bytes.empty()) {
        const int first = readByte(-1);
        if (first == ended || first == modes_.endOfInputByte()) endOfInput();
        bytes += static_cast<char>(first);
    }
    KeyScan scan = scanKey(bytes, false);
    while (!scan.complete) {
        const int next = readByte(sequenceTimeoutMs);
        if (next < 0) {
            scan = scanKey(bytes, true);
        } else {
            bytes += static_cast<char>(next);
            scan = scanKey(bytes, false);
        }
    }
    keyBytes_ = bytes.substr(scan.length);
    return scan.key;
}

// The line editor reads through here, so a byte read with a key press is not lost to it.
int TerminalConsole::readEditorByte() {
    if (!keyBytes_.empty()) {
        const auto byte = static_cast<unsigned char>(keyBytes_.front());
        keyBytes_.erase(0, 1);
        return byte;
    }
    // A poll is never restarted after a signal, so the editor learns of a stop and resume.
    pollfd ready{input_, POLLIN, 0};
    if (::poll(&ready, 1, -1) < 0) return errno == EINTR ? LineEditor::interrupted : LineEditor::ended;
    const int byte = readByte(-1);
    return byte < 0 ? LineEditor::ended : byte;
}

// From a file or pipe a key is the next character of the stream that does not end a line.
std::string TerminalConsole::readStreamKey() {
    dropReadInput();
    for (;;) {
        while (typedPos_ < typed_.size()) {
            const char c = typed_[typedPos_++];
            if (!isLineEnd(c)) return std::string(1, c);
        }
        typed_.clear();
        typedPos_ = 0;
        if (!readMore()) endOfInput();
    }
}

void TerminalConsole::endOfInput() {
    // Leave the shell's prompt a line of its own.
    if (!openLine_.empty()) writeLine();
    exitProgram(0);
}

void TerminalConsole::put(std::string_view bytes) {
    if (modes_.takeResumed() && outputIsTerminal_ && colorShown_) pending_ += sgrFor(color_);
    pending_ += bytes;
}

void TerminalConsole::flush() {
    std::size_t done = 0;
    while (done < pending_.size()) {
        const ssize_t n = ::write(output_, pending_.data() + done, pending_.size() - done);
        if (n > 0) {
            done += static_cast<std::size_t>(n);
        } else if (n < 0 && wouldBlock(errno)) {
            waitUntilReady(output_, POLLOUT);
        } else if (n < 0 && errno != EINTR) {
            // A game no one sees, or a transcript lost on a full disk, must not end as if shown.
            const int error = errno;
            pending_.clear();
            finished_ = true;
            throw std::system_error(error, std::generic_category(), "could not write the game's output");
        }
    }
    if (pending_.size() > openLineAt_ && !openLine_.empty()) openLineShown_ = true;
    pending_.clear();
    openLineAt_ = 0;
    noteOutputAtExit();
}

// What a signal must leave on the screen when it ends the game after this.
void TerminalConsole::noteOutputAtExit() {
    modes_.leaveOutputAtExit(!openLine_.empty(), outputIsTerminal_ && colorShown_);
}

// Appends what the next read gives; false at the end of input.
bool TerminalConsole::readMore() {
    if (editor_) return readEditedLine();
    // A canonical terminal read returns one line; the kernel keeps lines below this size.
    char chunk[4096];
    for (;;) {
        const ssize_t n = ::read(input_, chunk, sizeof chunk);
        if (n > 0) {
            typed_.append(chunk, static_cast<std::size_t>(n));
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
bool TerminalConsole::readEditedLine() {
    const std::string prompt = editorPrompt();
    pending_.resize(openLineAt_);
    if (openLineShown_) pending_ += '\r';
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
    typed_ += *line;
    typed_ += '\n';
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

void TerminalConsole::dropReadInput() {
    typed_.erase(0, typedPos_);
    typedPos_ = 0;
}

// One byte of a key press: waits at most `timeoutMs` (forever if negative).
int TerminalConsole::readByte(int timeoutMs) {
    if (timeoutMs >= 0) {
        pollfd ready{input_, POLLIN, 0};
        int n;
        do {
            n = ::poll(&ready, 1, timeoutMs);
        } while (n < 0 && errno == EINTR);
        if (n == 0) return timedOut;
        if (n < 0) return ended;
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

}  // namespace vantrell
