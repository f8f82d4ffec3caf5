#include "terminal/codes.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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
bool isContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

std::size_t utf8Length(unsigned char lead) {
    if (lead >= 0xC2 && lead <= 0xDF) return 2;
    if (lead >= 0xE0 && lead <= 0xEF) return 3;
    if (lead >= 0xF0 && lead <= 0xF4) return 4;
    return 1;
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

namespace {

// The length of the character at `at` when it is one to show, or 0 when it is a control or
// not a whole, well-formed UTF-8 character.
std::size_t shownLength(std::string_view text, std::size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    if (lead >= 0x20 && lead < 0x7f) return 1;
    const std::size_t length = utf8Length(lead);
    if (length == 1 || at + length > text.size()) return 0;
    for (std::size_t i = at + 1; i < at + length; ++i)
        if (!isContinuation(static_cast<unsigned char>(text[i]))) return 0;
    const auto second = static_cast<unsigned char>(text[at + 1]);
    if (lead == 0xC2 && second < 0xA0) return 0;  // U+0080 to U+009F: the C1 controls
    if ((lead == 0xE0 && second < 0xA0) || (lead == 0xF0 && second < 0x90)) return 0;    // overlong
    if ((lead == 0xED && second >= 0xA0) || (lead == 0xF4 && second >= 0x90)) return 0;  // no character
    return length;
}

bool allShown(std::string_view text) {
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t length = shownLength(text, at);
        if (length == 0) return false;
        at += length;
    }
    return true;
}

}  // namespace

bool isPrintable(std::string_view text) {
    const char* bytes = text.data();
    std::size_t left = text.size();
#if defined(__SSE2__)
    // Sixteen bytes at a time, as every byte the game writes passes here; a text longer than
    // that ends with the sixteen bytes that end it, some of them looked at twice. Only plain
    // ASCII passes here: the rare text with any other byte is looked at character by character.
    if (left >= 16) {
        const __m128i space = _mm_set1_epi8(0x20);
        const __m128i del = _mm_set1_epi8(0x7f);
        // Compared as signed bytes, every byte from 0x80 up is below the space too.
        auto otherIn = [&](const char* at) {
            const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
            return _mm_or_si128(_mm_cmplt_epi8(v, space), _mm_cmpeq_epi8(v, del));
        };
        __m128i found = otherIn(bytes + left - 16);
        for (; left > 16; bytes += 16, left -= 16) found = _mm_or_si128(found, otherIn(bytes));
        return _mm_movemask_epi8(found) == 0 || allShown(text);
    }
#endif
    bool other = false;
    for (; left > 0; ++bytes, --left) {
        const auto byte = static_cast<unsigned char>(*bytes);
        other |= byte < 0x20 || byte >= 0x7f;
    }
    return !other || allShown(text);
}

std::string printableText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t length = shownLength(text, at);
        if (length == 0) {
            out += '?';
            ++at;
        } else {
            out.append(text, at, length);
            at += length;
        }
    }
    return out;
}

bool takesEscapes(const char* term) {
    return term != nullptr && *term != '\0' && std::string_view(term) != "dumb";
}

}  // namespace vantrell
