#include "core/printable.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace vantrell {

bool isPrintable(std::string_view text) {
    const char* bytes = text.data();
    std::size_t left = text.size();
#if defined(__SSE2__)
    // Sixteen bytes at a time; a text longer than that ends with the sixteen bytes that end
    // it, some of them looked at twice.
    if (left >= 16) {
        const __m128i lastBelowSpace = _mm_set1_epi8(0x1f);
        const __m128i del = _mm_set1_epi8(0x7f);
        auto controlIn = [&](const char* at) {
            const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
            return _mm_or_si128(_mm_cmpeq_epi8(_mm_min_epu8(v, lastBelowSpace), v), _mm_cmpeq_epi8(v, del));
        };
        __m128i found = controlIn(bytes + left - 16);
        for (; left > 16; bytes += 16, left -= 16) found = _mm_or_si128(found, controlIn(bytes));
        return _mm_movemask_epi8(found) == 0;
    }
#endif
    bool control = false;
    for (; left > 0; ++bytes, --left) {
        const auto byte = static_cast<unsigned char>(*bytes);
        control |= byte < 0x20 || byte == 0x7f;
    }
    return !control;
}

std::string printableText(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7f) c = '?';
    }
    return out;
}

}  // namespace vantrell
