// Where a fight round puts together its lines that carry numbers and names.
#pragma once

#include <algorithm>
#include <array>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/passage.h"

namespace vantrell {

// Put together in place: the status block alone is fourteen pieces every round, and built
// with std::string appends a round cost some 550 instructions more (each append a call and a
// copy of unknown length, where here a fixed piece is a few moves).
class RoundText {
public:
    // Empties the text for a new line or block.
    RoundText& start() {
        size_ = 0;
        return *this;
    }
    std::size_t size() const { return size_; }
    std::string_view view() const { return {text_.data(), size_}; }
    std::string_view view(std::size_t from, std::size_t to) const { return {text_.data() + from, to - from}; }

    // What would go past the end is cut; no name the game puts in comes near it.
    RoundText& operator<<(std::string_view piece) {
        const std::size_t room = text_.size() - size_;
        // Copied apart from the cut, so that the copy of a literal is of a known size.
        if (piece.size() <= room) {
            std::copy_n(piece.data(), piece.size(), text_.data() + size_);
            size_ += piece.size();
        } else {
            std::copy_n(piece.data(), room, text_.data() + size_);
            size_ += room;
        }
        return *this;
    }
    RoundText& operator<<(std::int32_t number) { return padded(number, 0); }
    // As printf's %*d: padded on the left to `width`, a wider number written whole. Written
    // in place, where there is room for the widest.
    RoundText& padded(std::int32_t number, std::size_t width) {
        constexpr std::size_t widest = 11;  // "-2147483648"
        if (text_.size() - size_ < width + widest) return cut(number, width);
        char* out = text_.data() + size_;
        for (std::size_t length = decimalLength(number); length < width; ++length) *out++ = ' ';
        size_ = static_cast<std::size_t>(std::to_chars(out, text_.data() + text_.size(), number).ptr -
                                         text_.data());
        return *this;
    }

private:
    static std::size_t decimalLength(std::int32_t number) {
        std::size_t length = number < 0 ? 2 : 1;
        for (std::int32_t rest = number / 10; rest != 0; rest /= 10) ++length;
        return length;
    }
    // Near the end: put together apart, and cut as a piece.
    RoundText& cut(std::int32_t number, std::size_t width) {
        std::array<char, 11> digits;
        char* const end = std::to_chars(digits.data(), digits.data() + digits.size(), number).ptr;
        for (auto length = static_cast<std::size_t>(end - digits.data()); length < width; ++length)
            *this << " ";
        return *this << std::string_view(digits.data(), end);
    }

    std::array<char, 4 * consoleWidth> text_;  // room for the four lines of the status
    std::size_t size_ = 0;
};

}  // namespace vantrell
