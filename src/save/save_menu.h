// The save and load menus with their three slots.
#pragma once

#include "core/game.h"

namespace vantrell {

void saveMenu(Game& game);
// Loads a slot and describes it, or ends the game on "4. Cancel".
void loadMenu(Game& game);
void drawLoadMenu(Game& game);

}  // namespace vantrell
