#include "combat/weapons.h"

namespace vantrell {

// Placeholder until the weapon table is built.
void applyWeaponTable(Game&) {}
void refreshWeaponStats(Game&) {}

}  // namespace vantrell
