// The things examine finds at each place: one ordered table of rows.
#pragma once

#include <algorithm>
#include <array>
#include <span>
#include <string_view>

#include "core/game_state.h"
#include "core/text_block.h"

namespace vantrell {

// Padded with empty entries; an empty location or word never matches one.
using Places = std::array<std::string_view, 5>;
using Words = std::array<std::string_view, 2>;

template <std::size_t N>
constexpr bool listed(const std::array<std::string_view, N>& list, std::string_view word) {
    return !word.empty() && std::find(list.begin(), list.end(), word) != list.end();
}

struct Reply {
    std::array<std::string_view, 5> lines{};
    std::size_t count = 0;
    constexpr TextBlock text() const { return TextBlock(lines.data(), count); }
};

constexpr Reply say(auto... lines) { return Reply{{lines...}, sizeof...(lines)}; }
constexpr Reply silence() { return Reply{}; }

struct LocationObject {
    Places at;
    Words words;
    bool (*when)(const GameState&) = nullptr;  // none: always
    Reply reply;
};

// In the order they are tried; the first row whose place, word and condition hold answers.
std::span<const LocationObject> locationObjects();

}  // namespace vantrell
