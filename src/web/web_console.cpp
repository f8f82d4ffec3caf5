#include "web/web_console.h"

#include "core/printable.h"
#include "terminal/codes.h"

namespace vantrell {

namespace {

// Columns taken by UTF-8 text: one per character (the banner's block is one too).
std::size_t columnsOf(std::string_view text) {
    std::size_t count = 0;
    for (const char c : text) count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return count;
}

}  // namespace

void WebConsole::setColor(Attribute attribute) {
    if (!colorShown_ || attribute != color_) put(sgrFor(attribute));
    colorShown_ = true;
    color_ = attribute;
}

void WebConsole::restoreColors() {
    if (colorShown_) put(resetSequence);
    colorShown_ = false;
}

void WebConsole::clearScreen() {
    put(clearSequence);
    record("\f");
    column_ = 0;
}

void WebConsole::writeText(std::string_view text) {
    if (!isPrintable(text)) return writeText(printableText(text));
    put(text);
    record(text);
    column_ += columnsOf(text);
}

void WebConsole::writeLine(std::string_view text) {
    writeText(text);
    // The page's terminal turns a line feed into a new line, as a terminal's driver does.
    put("\n");
    record("\n");
    column_ = 0;
}

// The page never ends its input: a word always comes.
void WebConsole::readWord(std::string& target) {
    typed_.nextWord(
        target,
        [this](std::string& typed) {
            readEditedLine(typed);
            return true;
        },
        TypedWords::Pieces::wholeLines);
    recordTyped(target);
}

// The line editor echoed the whole line; the transcript has each word or answer after its
// prompt, as a terminal's does.
void WebConsole::recordTyped(std::string_view typed) {
    record(isPrintable(typed) ? typed : printableText(typed));
    record("\n");
}

std::string WebConsole::readAnswer() {
    std::string answer;
    typed_.nextLine(
        answer,
        [this](std::string& typed) {
            readEditedLine(typed);
            return true;
        },
        TypedWords::Pieces::wholeLines, TypedWords::BlankLines::answer);
    recordTyped(answer);
    return answer;
}

std::string WebConsole::readKey(KeyOffer offer) {
    flush();
    std::string key = nextPress(Page::Wait::key, offer).key;
    recordKey(key);
    return key;
}

// After its prompt, as a typed word follows its own: before the line end that flush() held.
void WebConsole::recordKey(std::string_view key) {
    if (key.empty()) return;
    const std::string mark = " " + keyMark(key);
    if (!recorded_.empty() && recorded_.back() == '\n')
        recorded_.insert(recorded_.size() - 1, mark);
    else
        recorded_ += mark;
}

void WebConsole::dropTypeAhead() {
    keys_.clear();
    keysAt_ = 0;
    page_.dropWaitingKeys();
}

void WebConsole::flush() {
    // A last line end waits: a key pressed next is shown before it.
    const bool holdLineEnd = !recorded_.empty() && recorded_.back() == '\n';
    if (recorded_.size() > (holdLineEnd ? 1 : 0)) {
        page_.addToTranscript(std::string_view(recorded_).substr(0, recorded_.size() - (holdLineEnd ? 1 : 0)));
        recorded_ = holdLineEnd ? "\n" : "";
    }
    if (pending_.empty()) return;
    page_.show(pending_);
    pending_.clear();
}

void WebConsole::put(std::string_view bytes) { pending_ += bytes; }

// A key press never runs into the next one: the page hands them over one at a time, and a
// paste is split here as the terminal back end splits what it reads.
// A paste of any length is taken from where the last press ended, not moved down at each one.
WebConsole::Press WebConsole::nextPress(Page::Wait wait, KeyOffer offer) {
    while (!keysWaiting()) {
        keys_ = page_.waitForKeys(wait, offer);
        keysAt_ = 0;
    }
    const std::string_view left = std::string_view(keys_).substr(keysAt_);
    const KeyScan scan = scanKey(left, true);
    Press press{std::string(left.substr(0, scan.length)), scan.key};
    keysAt_ += scan.length;
    return press;
}

// The line is echoed and redrawn here, after the prompt the game wrote; it goes on `typed`.
// It is drawn once for all the keys the page handed over at once (a paste is one handful),
// and only where they changed it: a paste past the line's end costs nothing for what is
// dropped.
void WebConsole::readEditedLine(std::string& typed) {
    const std::size_t start = column_;
    editor_.begin(start < columns - 1 ? columns - 1 - start : 0);
    for (bool ended = false; !ended;) {
        flush();
        const std::string shown = editor_.line();
        const std::size_t shownCursor = editor_.cursor();
        do {
            ended = editor_.press(nextPress(Page::Wait::line).bytes);
        } while (!ended && keysWaiting());
        if (editor_.line() == shown && editor_.cursor() == shownCursor) continue;
        put(columnSequence(start));
        put(editor_.line());
        put(eraseToLineEnd);
        put(columnSequence(start + editor_.cursor()));
    }
    typed += editor_.finish();
    typed += '\n';
    put("\n");
    column_ = 0;
}

}  // namespace vantrell
