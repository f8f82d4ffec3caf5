// Fixed screens of text are tables of lines, one string per console line.
#pragma once

#include <span>
#include <string_view>

#include "core/console.h"

namespace vantrell {

using TextBlock = std::span<const std::string_view>;

inline void writeLines(Console& console, TextBlock lines) {
    for (std::string_view line : lines) console.writeLine(line);
}

// A screen heading in the heading colour with its underline, then a blank line.
inline void writeHeading(Console& console, std::string_view title, std::string_view underline) {
    console.setColor(color::heading);
    console.writeLine(title);
    console.writeLine(underline);
    console.setColor(color::normal);
    console.writeLine();
}

}  // namespace vantrell
