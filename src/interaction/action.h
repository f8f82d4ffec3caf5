// The action command: the puzzles and the moves that carry the story on.
#pragma once

#include "core/game.h"

namespace vantrell {

void action(Game& game);
void cannotInteract(Game& game);

}  // namespace vantrell
