// The line typed at a word prompt on the page: editing with Left/Right, Home/End, Backspace
// and Delete, and Up/Down through the lines typed earlier on this page.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace vantrell {

class PageLineEditor {
public:
    // Lines kept for Up and Down; the oldest go first.
    static constexpr std::size_t historyLimit = 100;

    // Starts an empty line of at most `room` characters, so that it never wraps.
    void begin(std::size_t room);
    // One key press, as the bytes it sent; true when it ends the line (Enter).
    bool press(std::string_view key);
    // The ended line, kept for Up and Down unless it is blank.
    std::string finish();

    const std::string& line() const { return line_; }
    std::size_t cursor() const { return cursor_; }

private:
    void recall(std::size_t index);

    std::string line_;
    std::size_t cursor_ = 0;
    std::size_t room_ = 0;
    std::vector<std::string> history_;
    // Which kept line is shown; history_.size() for the one being typed, held in draft_.
    std::size_t recalled_ = 0;
    std::string draft_;
};

}  // namespace vantrell
