// The one record of the enemy being fought.
#pragma once

#include <cstdint>
#include <string_view>

#include "core/damage_type.h"

namespace vantrell {

// Whether a beaten enemy may leave a kind of loot behind.
enum class Drop { never, may };

// The player's slot that a beaten enemy's weapon is offered for.
enum class WeaponSlot { none, primary, secondary };

struct EnemyStats {
    std::int32_t health = 0;
    // The marks below which examine calls the enemy injured, then nearly dead.
    std::int32_t lightlyInjuredAbove = 0;
    std::int32_t injuredAbove = 0;
    std::int32_t armor = 0;
    std::int32_t damageMin = 0;
    std::int32_t damageMax = 0;
    std::int32_t ammo = 0;  // -1 and below: never reloads
    std::int32_t clipSize = 0;
    DamageType damageType = DamageType::absorbable;
    Drop dropsGrenade = Drop::never;
    Drop dropsMedHypo = Drop::never;
    Drop dropsSecondaryClips = Drop::never;
    Drop dropsPrimaryClips = Drop::never;
    std::string_view weapon;  // a weapon key from the enemy table, or "none"
    WeaponSlot weaponSlot = WeaponSlot::none;

    bool operator==(const EnemyStats&) const = default;
};

}  // namespace vantrell
