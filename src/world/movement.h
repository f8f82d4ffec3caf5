// The movement graph: forward, back, left and right from every location.
#pragma once

#include "core/game.h"

namespace vantrell {

// Moves by the direction word in state.command.
void move(Game& game);
void cannotMove(Game& game);

}  // namespace vantrell
