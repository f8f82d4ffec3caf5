// The enemy table.
#pragma once

#include <string>

#include "shell/game.h"

namespace vantrell {

void loadEnemy(Game& game, std::string name);

}  // namespace vantrell
