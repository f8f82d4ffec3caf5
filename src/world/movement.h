// The movement graph: forward, back, left and right from every location.
#pragma once

#include <string_view>

#include "core/game.h"

namespace vantrell {

// Moves by a direction word: forward, back, left or right.
void move(Game& game, std::string_view direction);
void cannotMove(Game& game);

}  // namespace vantrell
