#include "core/printable.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

bool isPrintable(std::string_view text) {
    const char* bytes = text.data();
    std::size_t left = text.size();
#if defined(__SSE2__)
    // Sixteen bytes at a time; a text longer than that ends with the sixteen bytes that end
    // it, some of them looked at twice. Only plain ASCII passes here: the rare text with any
    // other byte is looked at character by character.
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

}  // namespace vantrell
