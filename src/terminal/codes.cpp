#include "terminal/codes.h"

#include "core/printable.h"
#include "core/utf8.h"

namespace vantrell {

namespace {

constexpr char escape = '\x1b';

// The console numbers colours blue 1, green 2, red 4; ANSI numbers them red 1, green 2, blue 4.
int ansiColor(int consoleColor) {
    return ((consoleColor & 1) << 2) | (consoleColor & 2) | ((consoleColor & 4) >> 2);
}

bool isParameter(unsigned char c) { return c >= 0x30 && c <= 0x3F; }
bool isIntermediate(unsigned char c) { return c >= 0x20 && c <= 0x2F; }
bool isFinal(unsigned char c) { return c >= 0x40 && c <= 0x7E; }

// OSC, DCS, APC, PM and SOS.
bool opensString(std::string_view bytes) {
    return bytes.size() >= 2 && bytes[0] == escape && std::string_view("]P_^X").find(bytes[1]) != std::string_view::npos;
}

// How far one part of a key goes: `end` is one past its last byte.
struct Extent {
    bool complete;
    std::size_t end;
};

Extent scanCharacter(std::string_view bytes, std::size_t at, bool paused) {
    const std::size_t last = at + utf8Length(static_cast<unsigned char>(bytes[at]));
    for (std::size_t i = at + 1; i < last; ++i) {
        if (i == bytes.size()) return {paused, i};
        // A broken character ends where it breaks; the stray byte is the next key.
        if (!isContinuation(static_cast<unsigned char>(bytes[i]))) return {true, i};
    }
    return {true, last};
}

// Parameter and intermediate bytes up to a final byte, from `at`.
Extent scanControl(std::string_view bytes, std::size_t at, bool paused) {
    for (std::size_t i = at;; ++i) {
        if (i == bytes.size()) return {paused, i};
        const auto c = static_cast<unsigned char>(bytes[i]);
        if (isFinal(c)) return {true, i + 1};
        if (!isParameter(c) && !isIntermediate(c)) return {true, i};
    }
}

// A string a terminal sends (a reply to a query), from `at` to its BEL or ST (ESC \\). Another
// ESC ends it too, and begins the next key.
Extent scanString(std::string_view bytes, std::size_t at, bool paused) {
    for (std::size_t i = at; i < bytes.size(); ++i) {
        if (bytes[i] == '\a') return {true, i + 1};
        if (bytes[i] != escape) continue;
        if (i + 1 == bytes.size()) return {paused, bytes.size()};
        return {true, bytes[i + 1] == '\\' ? i + 2 : i};
    }
    return {paused, bytes.size()};
}

// ESC [ M and three bytes of any value: button, column and row.
Extent scanX10Mouse(std::string_view bytes, std::size_t at, bool paused) {
    const std::size_t end = at + 3;
    return end <= bytes.size() ? Extent{true, end} : Extent{paused, bytes.size()};
}

Extent scanEscape(std::string_view bytes, bool paused) {
    if (opensString(bytes)) return scanString(bytes, 2, paused);
    std::size_t i = 1;
    if (i < bytes.size() && bytes[i] == escape) ++i;
    if (i == bytes.size()) return {paused, i};
    if (bytes[i] == 'O') return scanControl(bytes, i + 1, paused);
    if (bytes[i] != '[') return scanCharacter(bytes, i, paused);
    const std::size_t j = i + 1;
    if (j < bytes.size() && bytes[j] == '[') {
        if (j + 1 == bytes.size()) return {paused, j + 1};
        return {true, j + 2};
    }
    if (j < bytes.size() && bytes[j] == 'M') return scanX10Mouse(bytes, j + 1, paused);
    return scanControl(bytes, j, paused);
}

}  // namespace

std::string sgrFor(Attribute attribute) {
    const int fg = ((attribute & 0x08) ? 90 : 30) + ansiColor(attribute & 0x07);
    const int bg = ((attribute & 0x80) ? 100 : 40) + ansiColor((attribute >> 4) & 0x07);
    return "\x1b[" + std::to_string(fg) + ';' + std::to_string(bg) + 'm';
}

std::string columnSequence(std::size_t column) { return "\x1b[" + std::to_string(column + 1) + 'G'; }

std::string hiddenInPrompt(std::string_view sequence) {
    std::string hidden = "\001";
    hidden += sequence;
    hidden += '\002';
    return hidden;
}

KeyScan scanKey(std::string_view bytes, bool paused) {
    if (bytes.empty()) return {};
    const Extent extent = bytes[0] == escape ? scanEscape(bytes, paused) : scanCharacter(bytes, 0, paused);
    if (!extent.complete && (bytes.size() < maxKeyLength || opensString(bytes))) return {false, extent.end, ""};
    const std::size_t length = extent.complete ? extent.end : bytes.size();
    // Only a key that sent one byte has a character of its own; Esc is one of them.
    return {true, length, length == 1 ? std::string(1, bytes[0]) : std::string()};
}

void shortenUnfinishedKey(std::string& bytes) {
    // Where a string ends depends only on its last byte, which may be the ESC of an ST.
    if (opensString(bytes) && bytes.size() > maxKeyLength) bytes.erase(2, bytes.size() - 3);
}

bool goesOnAfterPause(std::string_view cut, char next) {
    if (cut.empty() || cut[0] != escape) return false;
    // After Esc alone only what opens a sequence goes on with it; a letter is a key of its own.
    if (cut.find_first_not_of(escape) == std::string_view::npos)
        return std::string_view("[O]P_^X").find(next) != std::string_view::npos;
    if (scanKey(cut, false).complete) return false;
    std::string joined(cut);
    joined += next;
    const KeyScan scan = scanKey(joined, false);
    return !scan.complete || scan.length > cut.size();
}

bool takesEscapes(const char* term) {
    return term != nullptr && *term != '\0' && std::string_view(term) != "dumb";
}

std::string keyMark(std::string_view key) {
    if (key == " ") return "\u2423";
    if (key == "\n" || key == "\r") return "\u23ce";
    if (key.size() == 1 && (static_cast<unsigned char>(key[0]) < 0x20 || key[0] == 0x7f))
        return {'^', static_cast<char>(key[0] ^ 0x40)};
    return printableText(key);
}

}  // namespace vantrell
