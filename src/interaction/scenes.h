// The scripted story scenes. They write text and wait for keys; callers change the state.
#pragma once

#include "shell/game.h"

namespace vantrell {

// Ends in game over or hands over to the command loop; never returns.
[[noreturn]] void openingScene(Game& game);
void escapeScene(Game& game);
void captureScene(Game& game);
void sageScene(Game& game);
void dreamScene(Game& game);
void wakeScene(Game& game);

}  // namespace vantrell
