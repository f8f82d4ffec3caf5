// Tables of prose: what they must hold to, checked where they are written.
#pragma once

#include <string_view>

#include "core/console.h"
#include "core/text_block.h"

namespace vantrell {

inline constexpr std::size_t consoleWidth = 79;  // the 80th column would wrap

// Lines of prose: none empty or too wide, no stray blanks at either end, and every
// line either opens a paragraph with three spaces or continues one flush left.
constexpr bool isProse(TextBlock lines) {
    if (lines.empty() || !lines.front().starts_with("   ")) return false;
    for (std::string_view line : lines) {
        if (line.empty() || line.size() > consoleWidth || line.back() == ' ') return false;
        std::string_view text = line.starts_with("   ") ? line.substr(3) : line;
        if (text.empty() || text.front() == ' ') return false;
    }
    return true;
}

inline void writeBlankLines(Console& console, int count) {
    for (int i = 0; i < count; ++i) console.writeLine();
}

}  // namespace vantrell
