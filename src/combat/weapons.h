// The weapon table.
#pragma once

#include "core/game.h"

namespace vantrell {

void applyWeaponTable(Game& game);
void refreshWeaponStats(Game& game);

}  // namespace vantrell
