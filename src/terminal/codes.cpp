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

Extent scanEscape(std::string_view bytes, bool paused) {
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
    if (!extent.complete && bytes.size() < maxKeyLength) return {false, extent.end, ""};
    const std::size_t length = extent.complete ? extent.end : bytes.size();
    // Only a key that sent one byte has a character of its own; Esc is one of them.
    return {true, length, length == 1 ? std::string(1, bytes[0]) : std::string()};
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
