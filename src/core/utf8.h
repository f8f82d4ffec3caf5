// The shape of UTF-8, for the key reader and the check on outside text.
#pragma once

#include <cstddef>

namespace vantrell {

constexpr bool isContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// How many bytes the character that `lead` starts should have; 1 for a byte that starts none.
constexpr std::size_t utf8Length(unsigned char lead) {
    if (lead >= 0xC2 && lead <= 0xDF) return 2;
    if (lead >= 0xE0 && lead <= 0xEF) return 3;
    if (lead >= 0xF0 && lead <= 0xF4) return 4;
    return 1;
}

}  // namespace vantrell
