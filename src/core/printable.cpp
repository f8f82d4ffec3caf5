#include "core/printable.h"

#include <algorithm>

#include "core/utf8.h"

namespace vantrell {

namespace {

// U+202A to U+202E and U+2066 to U+2069, after their first byte 0xE2: they turn the text
// that follows them around on the screen, up to the end of the line.
bool isBidiControl(unsigned char second, unsigned char third) {
    return (second == 0x80 && third >= 0xAA && third <= 0xAE) || (second == 0x81 && third >= 0xA6 && third <= 0xA9);
}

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
    if (lead == 0xE2 && isBidiControl(second, static_cast<unsigned char>(text[at + 2]))) return 0;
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

// Plain ASCII is the rule; only a text with some other byte is looked at character by
// character.
bool isPrintable(std::string_view text) {
    const bool plain = std::all_of(text.begin(), text.end(), [](char c) { return c >= 0x20 && c < 0x7f; });
    return plain || allShown(text);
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

}  // namespace vantrell
