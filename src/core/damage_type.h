// The kinds of damage a hit can deal, shared by the weapon and enemy records.
#pragma once

namespace vantrell {

// Armour soaks up only the first kind, and no weapon or enemy deals it: in play armour
// never absorbs a hit.
enum class DamageType { absorbable, energy, physical };

}  // namespace vantrell
