// The two screens that end a game.
#pragma once

#include "core/game.h"
#include "core/game_end.h"

namespace vantrell {

// The screens themselves, up to the key that leaves them.
void showEndOfDemo(Game& game);
void showGameOver(Game& game);

// Each screen, then the end of the game.
[[noreturn]] void endOfDemo(Game& game);
[[noreturn]] void gameOver(Game& game);

}  // namespace vantrell
