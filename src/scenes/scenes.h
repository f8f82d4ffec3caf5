// The scripted story scenes, in the order they are played. They write text and wait for
// keys; the rule or move that plays one changes the state.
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
// Porter's thanks for the lighter, which carries the player out of Wasteland.
void townScene(Game& game);
// The Forgiven found dead on the way back to the subway; the demo ends after it.
void massacreScene(Game& game);

}  // namespace vantrell
