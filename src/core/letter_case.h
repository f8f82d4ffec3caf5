// Typed words compared without regard to letter case: the game's own words are lower case.
#pragma once

#include <string>
#include <string_view>

namespace vantrell {

// ASCII letters only: no word of the game has any other.
inline std::string lowerCase(std::string_view text) {
    std::string lower(text);
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return lower;
}

}  // namespace vantrell
