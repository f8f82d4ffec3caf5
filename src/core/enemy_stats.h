// The one record of the enemy being fought.
#pragma once

#include <cstdint>
#include <string>

namespace vantrell {

struct EnemyStats {
    std::int32_t health = 0;
    std::int32_t uninjuredAbove = 0;
    std::int32_t injuredAbove = 0;
    std::int32_t armor = 0;
    std::int32_t damageMin = 0;
    std::int32_t damageMax = 0;
    std::int32_t ammo = 0;  // -1 and below: never reloads
    std::int32_t clipSize = 0;
    std::int32_t damageType = 0;
    std::int32_t dropsGrenade = 0;
    std::int32_t dropsMedHypo = 0;
    std::int32_t dropsSecondaryClips = 0;
    std::int32_t dropsPrimaryClips = 0;
    std::string weapon;
    std::int32_t weaponSlot = 0;  // 1 primary, 2 secondary, 3 nothing offered

    bool operator==(const EnemyStats&) const = default;
};

}  // namespace vantrell
