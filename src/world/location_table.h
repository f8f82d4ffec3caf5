// The location table: one row per key, with its passage and, where the text depends on
// the story flags, the part that finishes it.
#pragma once

#include <cstddef>
#include <span>
#include <string_view>

#include "core/game.h"
#include "core/passage.h"

namespace vantrell {

// The longest place name the save and load menus make room for.
inline constexpr std::size_t placeWidth = 24;

struct LocationRow {
    std::string_view key;
    // A few words that name the place in the save and load menus.
    std::string_view place;
    // Every line ends with a line end, except the last one when an ending follows: the
    // ending goes on from that line and finishes the description.
    Lines text{};
    void (*ending)(Game&) = nullptr;
};

std::span<const LocationRow> locationTable();
// The row for a key; null where the table has none.
const LocationRow* findLocation(std::string_view key);

}  // namespace vantrell
