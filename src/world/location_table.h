// The location table: one row per key, with its passage and, where the text depends on
// the story flags, the part that finishes it.
#pragma once

#include <span>
#include <string_view>

#include "core/game.h"
#include "core/passage.h"

namespace vantrell {

struct LocationRow {
    std::string_view key;
    // Every line ends with a line end, except the last one when an ending follows: the
    // ending goes on from that line and finishes the description.
    Lines text{};
    void (*ending)(Game&) = nullptr;
};

std::span<const LocationRow> locationTable();

}  // namespace vantrell
