// The way a fight line takes when it outgrows its buffer.
#include "combat/round_text.h"

namespace vantrell {

void RoundText::spill(std::string_view piece) {
    if (spilled_.empty()) spilled_.assign(text_.data(), size_);
    spilled_ += piece;
    size_ = text_.size();
}

RoundText& RoundText::spill(std::int32_t number, std::size_t width) {
    std::array<char, 11> digits;
    const char* end = std::to_chars(digits.data(), digits.data() + digits.size(), number).ptr;
    const auto length = static_cast<std::size_t>(end - digits.data());
    if (length < width) spill(std::string(width - length, ' '));
    spill(std::string_view(digits.data(), length));
    return *this;
}

}  // namespace vantrell
