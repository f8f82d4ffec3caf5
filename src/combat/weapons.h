// The weapon table.
#pragma once

#include <string_view>

#include "core/game.h"

namespace vantrell {

void applyWeaponTable(Game& game);
// The display name of a weapon key of either slot; empty for a key the table doesn't know.
std::string_view weaponName(std::string_view key);
void refreshWeaponStats(Game& game);

}  // namespace vantrell
