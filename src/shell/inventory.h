// The inventory screen.
#pragma once

#include "shell/game.h"

namespace vantrell {

void showInventory(Game& game);

}  // namespace vantrell
