// The two screens that end a game.
#pragma once

#include "core/game.h"
#include "core/game_end.h"

namespace vantrell {

// The screens themselves, up to the key that leaves them.
void showEndOfDemo(Game& game);
void showGameOver(Game& game);

// Each screen, then the end of the game. Built into the caller, so that the unwinder that
// takes the game back to the main menu has one frame fewer to walk.
[[noreturn, gnu::always_inline]] inline void endOfDemo(Game& game) {
    showEndOfDemo(game);
    endGame();
}
[[noreturn, gnu::always_inline]] inline void gameOver(Game& game) {
    showGameOver(game);
    endGame();
}

}  // namespace vantrell
