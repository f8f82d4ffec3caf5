// The help and credits pages and the two screens that end a game.
#pragma once

#include "shell/game.h"

namespace vantrell {

void showHelp(Game& game);
void showCredits(Game& game);
[[noreturn]] void endOfDemo(Game& game);
[[noreturn]] void gameOver(Game& game);
// A fight's result: 1 means the player was killed.
void checkDeath(Game& game, int fightResult);

}  // namespace vantrell
