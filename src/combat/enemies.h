// The enemy table.
#pragma once

#include <string_view>

#include "core/game.h"

namespace vantrell {

void loadEnemy(Game& game, std::string_view name);

}  // namespace vantrell
