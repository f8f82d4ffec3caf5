// Where a fight round puts together its lines that carry numbers and names.
#pragma once

#include <algorithm>
#include <array>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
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
        if (!spilled_.empty()) spilled_.clear();
        return *this;
    }
    std::size_t size() const { return spilled_.empty() ? size_ : spilled_.size(); }
    std::string_view view() const { return view(0, size()); }
    std::string_view view(std::size_t from, std::size_t to) const {
        return {(spilled_.empty() ? text_.data() : spilled_.data()) + from, to - from};
    }

    RoundText& operator<<(std::string_view piece) {
        // Copied on its own, so that the copy of a literal is of a known size.
        if (piece.size() <= room()) {
            std::copy_n(piece.data(), piece.size(), text_.data() + size_);
            size_ += piece.size();
        } else {
            spill(piece);
        }
        return *this;
    }
    RoundText& operator<<(std::int32_t number) { return padded(number, 0); }
    // As printf's %*d: padded on the left to `width`, a wider number written whole.
    RoundText& padded(std::int32_t number, std::size_t width) {
        if (width > field || room() < 2 * field) return spill(number, width);
        std::array<char, field> digits{};
        const char* const end = std::to_chars(digits.data(), digits.data() + field, number).ptr;
        const auto length = static_cast<std::size_t>(end - digits.data());
        const std::size_t blanks = length < width ? width - length : 0;
        // Blanks and digits each put as a whole field, one move apiece: some 160 instructions
        // a round less than counting the digits and padding blank by blank. What they leave
        // past the number is room, not text.
        char* const out = text_.data() + size_;
        std::memset(out, ' ', field);
        std::memcpy(out + blanks, digits.data(), field);
        size_ += blanks + length;
        return *this;
    }

private:
    static constexpr std::size_t field = 16;  // wider than "-2147483648"

    // None once the text has spilled, so that all the rest goes after it.
    std::size_t room() const { return text_.size() - size_; }
    // Only a name far longer than any the game has goes past the room of the status block:
    // the text moves to the heap, where it can grow. Out of line, so that the usual way stays
    // a few moves where it is written.
    void spill(std::string_view piece);
    RoundText& spill(std::int32_t number, std::size_t width);

    std::array<char, 4 * consoleWidth> text_;  // the four lines of the status fit
    std::string spilled_;
    std::size_t size_ = 0;
};

}  // namespace vantrell
