// The enemy table: the statistics each named enemy starts a fight with.
#include "combat/enemies.h"

#include <array>
#include <string_view>

namespace vantrell {

namespace {

struct EnemyRow {
    std::string_view name;
    std::int32_t health;
    std::int32_t uninjuredAbove;
    std::int32_t injuredAbove;
    std::int32_t armor;
    std::int32_t damageMin;
    std::int32_t damageMax;
    std::int32_t ammo;
    std::int32_t clipSize;
    std::int32_t damageType;
    std::int32_t dropsGrenade;
    std::int32_t dropsMedHypo;
    std::int32_t dropsSecondaryClips;
    std::int32_t dropsPrimaryClips;
    std::string_view weapon;
    std::int32_t weaponSlot;
};

// Drops: 1 means may drop, 2 never. Slot: 1 primary, 2 secondary, 3 nothing offered.
// The rat reads "uninjured." down to two thirds of its health, like the Mutant, so all
// three examine words come up in a rat fight.
// clang-format off
constexpr std::array<EnemyRow, 4> enemyTable{{
    {.name = "guard",       .health = 80,  .uninjuredAbove = 40, .injuredAbove = 20, .armor = 0,
     .damageMin = 5,  .damageMax = 25, .ammo = 15, .clipSize = 15, .damageType = 2,
     .dropsGrenade = 2, .dropsMedHypo = 2, .dropsSecondaryClips = 1, .dropsPrimaryClips = 2,
     .weapon = "9mm",  .weaponSlot = 2},
    {.name = "mutant rat",  .health = 30,  .uninjuredAbove = 20, .injuredAbove = 15, .armor = 0,
     .damageMin = 5,  .damageMax = 15, .ammo = -1, .clipSize = -1, .damageType = 2,
     .dropsGrenade = 2, .dropsMedHypo = 2, .dropsSecondaryClips = 2, .dropsPrimaryClips = 2,
     .weapon = "none", .weaponSlot = 3},
    {.name = "PSC Officer", .health = 100, .uninjuredAbove = 75, .injuredAbove = 25, .armor = 25,
     .damageMin = 10, .damageMax = 35, .ammo = 25, .clipSize = 25, .damageType = 2,
     .dropsGrenade = 2, .dropsMedHypo = 1, .dropsSecondaryClips = 2, .dropsPrimaryClips = 1,
     .weapon = "AK",   .weaponSlot = 1},
    {.name = "Mutant",      .health = 75,  .uninjuredAbove = 50, .injuredAbove = 25, .armor = 0,
     .damageMin = 5,  .damageMax = 20, .ammo = -1, .clipSize = -1, .damageType = 2,
     .dropsGrenade = 2, .dropsMedHypo = 2, .dropsSecondaryClips = 2, .dropsPrimaryClips = 2,
     .weapon = "none", .weaponSlot = 3},
}};
// clang-format on

constexpr bool namesUnique() {
    for (std::size_t i = 0; i < enemyTable.size(); ++i)
        for (std::size_t j = i + 1; j < enemyTable.size(); ++j)
            if (enemyTable[i].name == enemyTable[j].name) return false;
    return true;
}
static_assert(namesUnique());

}  // namespace

// A name that matches no row writes nothing: the record keeps what the last fight left.
void loadEnemy(Game& game, std::string name) {
    for (const EnemyRow& row : enemyTable) {
        if (row.name != name) continue;
        game.enemy = EnemyStats{
            .health = row.health,
            .uninjuredAbove = row.uninjuredAbove,
            .injuredAbove = row.injuredAbove,
            .armor = row.armor,
            .damageMin = row.damageMin,
            .damageMax = row.damageMax,
            .ammo = row.ammo,
            .clipSize = row.clipSize,
            .damageType = row.damageType,
            .dropsGrenade = row.dropsGrenade,
            .dropsMedHypo = row.dropsMedHypo,
            .dropsSecondaryClips = row.dropsSecondaryClips,
            .dropsPrimaryClips = row.dropsPrimaryClips,
            .weapon = std::string(row.weapon),
            .weaponSlot = row.weaponSlot,
        };
    }
}

}  // namespace vantrell
