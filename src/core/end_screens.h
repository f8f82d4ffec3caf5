// The two screens that end a game, and the check that follows every fight.
#pragma once

#include "core/game.h"

namespace vantrell {

[[noreturn]] void endOfDemo(Game& game);
[[noreturn]] void gameOver(Game& game);
// A fight's result: 1 means the player was killed.
void checkDeath(Game& game, int fightResult);

}  // namespace vantrell
