// The weapon table: display names and combat statistics for each weapon key.
#include "combat/weapons.h"

#include <array>
#include <string_view>

#include "core/key_index.h"

namespace vantrell {

namespace {

struct WeaponRow {
    std::string_view key;
    std::string_view name;
    WeaponStats stats;
    // The Minigun has no melee blow, so its row never writes meleeMin: the slot keeps it.
    bool keepsMeleeMin = false;
};

using enum DamageType;

// clang-format off
constexpr auto secondaryTable = std::to_array<WeaponRow>({
    {.key = "9mm",    .name = "9mm Pistol",    .stats = {.damageMin = 15, .damageMax = 30, .clipSize = 17,
     .damageType = physical, .roundsPerShot = 1, .meleeMin = 5,  .meleeMax = 15, .missChance = 20}},
    {.key = "Magnum", .name = ".50cal Magnum", .stats = {.damageMin = 20, .damageMax = 60, .clipSize = 6,
     .damageType = physical, .roundsPerShot = 1, .meleeMin = 10, .meleeMax = 25, .missChance = 25}},
    {.key = "Plasma", .name = "Plasma Pistol", .stats = {.damageMin = 30, .damageMax = 50, .clipSize = 5,
     .damageType = energy,   .roundsPerShot = 1, .meleeMin = 5,  .meleeMax = 20, .missChance = 20}},
});

constexpr auto primaryTable = std::to_array<WeaponRow>({
    {.key = "AK",      .name = "AK-74",            .stats = {.damageMin = 40, .damageMax = 60,  .clipSize = 30,
     .damageType = physical, .roundsPerShot = 3,  .meleeMin = 20, .meleeMax = 40, .missChance = 30}},
    {.key = "Shotgun", .name = "Tactical Shotgun", .stats = {.damageMin = 30, .damageMax = 80,  .clipSize = 10,
     .damageType = physical, .roundsPerShot = 1,  .meleeMin = 10, .meleeMax = 30, .missChance = 35}},
    {.key = "Minigun", .name = "Minigun",          .stats = {.damageMin = 50, .damageMax = 100, .clipSize = 1000,
     .damageType = physical, .roundsPerShot = 50,                 .meleeMax = -1, .missChance = 20},
     .keepsMeleeMin = true},
    {.key = "Laser",   .name = "Laser Rifle",      .stats = {.damageMin = 40, .damageMax = 75,  .clipSize = 10,
     .damageType = energy,   .roundsPerShot = 1,  .meleeMin = 10, .meleeMax = 30, .missChance = 15}},
});
// clang-format on

// Building an index checks that no key is listed twice in its slot's table.
constexpr KeyIndex<secondaryTable.size()> secondaryKeys([](std::size_t i) { return secondaryTable[i].key; });
constexpr KeyIndex<primaryTable.size()> primaryKeys([](std::size_t i) { return primaryTable[i].key; });

// A key that matches no row leaves the slot as it was.
template <std::size_t n>
void applySlot(const std::array<WeaponRow, n>& table, const KeyIndex<n>& keys, const std::string& key,
               std::string& name, WeaponStats& stats) {
    const auto at = keys.find(key);
    if (!at) return;
    const WeaponRow& row = table[*at];
    name = row.name;
    const std::int32_t meleeMin = stats.meleeMin;
    stats = row.stats;
    if (row.keepsMeleeMin) stats.meleeMin = meleeMin;
}

}  // namespace

std::string_view weaponName(std::string_view key) {
    if (const auto at = secondaryKeys.find(key)) return secondaryTable[*at].name;
    if (const auto at = primaryKeys.find(key)) return primaryTable[*at].name;
    return {};
}

void applyWeaponTable(Game& game) {
    GameState& s = game.state;
    applySlot(secondaryTable, secondaryKeys, s.secondaryWeapon, s.secondaryWeaponName, game.secondaryStats);
    applySlot(primaryTable, primaryKeys, s.primaryWeapon, s.primaryWeaponName, game.primaryStats);
}

// The clip tests look at the counts only: a "none" slot with spare clips still loads one,
// sized by whatever statistics that slot last held.
void refreshWeaponStats(Game& game) {
    applyWeaponTable(game);
    GameState& s = game.state;
    if (s.primaryClips > 0 && s.primaryAmmo == 0) {
        s.primaryAmmo = game.primaryStats.clipSize;
        --s.primaryClips;
    }
    if (s.secondaryClips > 0 && s.secondaryAmmo == 0) {
        --s.secondaryClips;
        s.secondaryAmmo = game.secondaryStats.clipSize;
    }
}

}  // namespace vantrell
