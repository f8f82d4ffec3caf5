// The enemy table: the statistics each named enemy starts a fight with.
#include "combat/enemies.h"

#include <array>
#include <string_view>

#include "core/key_index.h"

namespace vantrell {

namespace {

struct EnemyRow {
    std::string_view name;
    EnemyStats stats;
};

using enum DamageType;
using enum Drop;

// Examine reads "uninjured." only at the health in the row; below it, "lightly injured."
// down to the first mark, "injured." down to the second, then "nearly dead.".
// clang-format off
constexpr auto enemyTable = std::to_array<EnemyRow>({
    {.name = "guard", .stats = {
        .health = 80, .lightlyInjuredAbove = 40, .injuredAbove = 20, .armor = 0,
        .damageMin = 5, .damageMax = 25, .ammo = 15, .clipSize = 15, .damageType = physical,
        .dropsGrenade = never, .dropsMedHypo = never, .dropsSecondaryClips = may, .dropsPrimaryClips = never,
        .weapon = "9mm", .weaponSlot = WeaponSlot::secondary}},
    {.name = "mutant rat", .stats = {
        .health = 30, .lightlyInjuredAbove = 20, .injuredAbove = 15, .armor = 0,
        .damageMin = 5, .damageMax = 15, .ammo = -1, .clipSize = -1, .damageType = physical,
        .dropsGrenade = never, .dropsMedHypo = never, .dropsSecondaryClips = never, .dropsPrimaryClips = never,
        .weapon = "none", .weaponSlot = WeaponSlot::none}},
    {.name = "PSC Officer", .stats = {
        .health = 100, .lightlyInjuredAbove = 75, .injuredAbove = 25, .armor = 25,
        .damageMin = 10, .damageMax = 35, .ammo = 25, .clipSize = 25, .damageType = physical,
        .dropsGrenade = never, .dropsMedHypo = may, .dropsSecondaryClips = never, .dropsPrimaryClips = may,
        .weapon = "AK", .weaponSlot = WeaponSlot::primary}},
    {.name = "Mutant", .stats = {
        .health = 75, .lightlyInjuredAbove = 50, .injuredAbove = 25, .armor = 0,
        .damageMin = 5, .damageMax = 20, .ammo = -1, .clipSize = -1, .damageType = physical,
        .dropsGrenade = never, .dropsMedHypo = never, .dropsSecondaryClips = never, .dropsPrimaryClips = never,
        .weapon = "none", .weaponSlot = WeaponSlot::none}},
});
// clang-format on

// Building the index checks that no name is listed twice.
constexpr KeyIndex<enemyTable.size()> enemyOfName([](std::size_t i) { return enemyTable[i].name; });

}  // namespace

// A name that matches no row writes nothing: the record keeps what the last fight left.
void loadEnemy(Game& game, std::string_view name) {
    if (const auto at = enemyOfName.find(name)) game.enemy = enemyTable[*at].stats;
}

}  // namespace vantrell
