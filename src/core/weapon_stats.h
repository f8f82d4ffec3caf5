// Combat statistics of the weapon in one slot.
#pragma once

#include <cstdint>

#include "core/damage_type.h"

namespace vantrell {

struct WeaponStats {
    std::int32_t damageMin = 0;
    std::int32_t damageMax = 0;
    std::int32_t clipSize = 0;
    DamageType damageType = DamageType::absorbable;
    std::int32_t roundsPerShot = 0;
    std::int32_t meleeMin = 0;
    std::int32_t meleeMax = 0;  // -1: no melee with this weapon
    std::int32_t missChance = 0;

    bool operator==(const WeaponStats&) const = default;
};

}  // namespace vantrell
