// The save-file format: sixteen encoded lines.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/game_state.h"

namespace vantrell {

// Every integer field saves and loads exactly between these bounds, far beyond anything
// the game can reach (health of 999999, or driven below zero at the fence and the fire).
// A value beyond them is saved as the nearest value its line can hold.
inline constexpr std::int32_t savedIntegerMin = -50'000'000;
inline constexpr std::int32_t savedIntegerMax = 50'000'000;

// Reverses all characters but the last. Its own inverse: it both scrambles and unscrambles.
std::string scrambleText(std::string_view text);

std::string writeSave(const GameState& state);
// Never fails. Reading stops at the first value that cannot be read (a string field holding
// anything but printable ASCII is one): from there on an integer field keeps the value it had
// and a string field becomes empty.
void readSave(std::string_view contents, GameState& state);

}  // namespace vantrell
