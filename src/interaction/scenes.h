// The scripted story scenes. They write text and wait for keys; callers change the state.
#pragma once

#include "core/game.h"

namespace vantrell {

// Returns only when the player ran: staying ends the game.
void openingScene(Game& game);
void escapeScene(Game& game);
void captureScene(Game& game);
void sageScene(Game& game);
void dreamScene(Game& game);
void wakeScene(Game& game);

}  // namespace vantrell
