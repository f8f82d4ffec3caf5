// What separates words, typed or saved: the white space of the C locale.
#pragma once

namespace vantrell {

constexpr bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

}  // namespace vantrell
