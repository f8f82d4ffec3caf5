// The walkthrough: one script of words and keys, as piped into the game, from New Game to
// "END OF DEMO" and Quit. The tests and the benchmark all replay this one file.
#pragma once

#include <fstream>
#include <iterator>
#include <string>

namespace vantrell::testing {

inline constexpr const char* walkthroughPath = VANTRELL_PIPED_WALKTHROUGH;

inline std::string walkthroughScript() {
    std::ifstream in(walkthroughPath, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace vantrell::testing
