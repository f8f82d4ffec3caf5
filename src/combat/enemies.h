// The enemy table.
#pragma once

#include <string>

#include "core/game.h"

namespace vantrell {

void loadEnemy(Game& game, std::string name);

}  // namespace vantrell
