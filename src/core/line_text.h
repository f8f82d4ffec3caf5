// A line of game text put together from the game's own pieces and numbers in place, without
// the heap: a fight builds several of them every turn. A longer line is cut at its capacity,
// so nothing of unbounded length (a typed word) goes into one.
#pragma once

#include <array>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace vantrell {

class LineText {
public:
    LineText& operator<<(std::string_view piece) {
        const std::size_t n = piece.size() < text_.size() - size_ ? piece.size() : text_.size() - size_;
        for (std::size_t i = 0; i < n; ++i) text_[size_ + i] = piece[i];
        size_ += n;
        return *this;
    }
    LineText& operator<<(std::int32_t number) { return padded(number, 0); }
    // As printf's %*d: padded on the left to `width`, a wider number written whole.
    LineText& padded(std::int32_t number, std::size_t width) {
        std::array<char, 12> digits{};
        const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), number).ptr;
        const auto length = static_cast<std::size_t>(end - digits.data());
        for (std::size_t i = length; i < width; ++i) *this << " ";
        return *this << std::string_view(digits.data(), length);
    }
    std::string_view view() const { return {text_.data(), size_}; }

private:
    std::array<char, 160> text_{};  // twice the screen's width: no line of the game is near it
    std::size_t size_ = 0;
};

}  // namespace vantrell
