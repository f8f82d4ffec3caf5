// The save-file format: sixteen encoded lines.
#pragma once

#include <string>
#include <string_view>

#include "shell/game_state.h"

namespace vantrell {

std::string writeSave(const GameState& state);
// Never fails: what cannot be read takes some value, an unreadable string becomes empty.
void readSave(std::string_view contents, GameState& state);

}  // namespace vantrell
