// Typed words compared without regard to letter case: the game's own words are lower case.
#pragma once

#include <string>

namespace vantrell {

// ASCII letters only: no word of the game has any other.
constexpr char lowerCase(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Changed where it lies: a typed answer is not copied to be compared.
inline void makeLowerCase(std::string& text) {
    for (char& c : text) c = lowerCase(c);
}

}  // namespace vantrell
