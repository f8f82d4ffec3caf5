// The inventory screen.
#pragma once

#include "core/game.h"

namespace vantrell {

void showInventory(Game& game);

}  // namespace vantrell
