// The weapon table: display names and combat statistics for each weapon key.
#include "combat/weapons.h"

#include <array>
#include <span>
#include <string_view>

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
constexpr std::array<WeaponRow, 3> secondaryTable{{
    {.key = "9mm",    .name = "9mm Pistol",    .stats = {.damageMin = 15, .damageMax = 30, .clipSize = 17,
     .damageType = physical, .roundsPerShot = 1, .meleeMin = 5,  .meleeMax = 15, .missChance = 20}},
    {.key = "Magnum", .name = ".50cal Magnum", .stats = {.damageMin = 20, .damageMax = 60, .clipSize = 6,
     .damageType = physical, .roundsPerShot = 1, .meleeMin = 10, .meleeMax = 25, .missChance = 25}},
    {.key = "Plasma", .name = "Plasma Pistol", .stats = {.damageMin = 30, .damageMax = 50, .clipSize = 5,
     .damageType = energy,   .roundsPerShot = 1, .meleeMin = 5,  .meleeMax = 20, .missChance = 20}},
}};

constexpr std::array<WeaponRow, 4> primaryTable{{
    {.key = "AK",      .name = "AK-74",            .stats = {.damageMin = 40, .damageMax = 60,  .clipSize = 30,
     .damageType = physical, .roundsPerShot = 3,  .meleeMin = 20, .meleeMax = 40, .missChance = 30}},
    {.key = "Shotgun", .name = "Tactical Shotgun", .stats = {.damageMin = 30, .damageMax = 80,  .clipSize = 10,
     .damageType = physical, .roundsPerShot = 1,  .meleeMin = 10, .meleeMax = 30, .missChance = 35}},
    {.key = "Minigun", .name = "Minigun",          .stats = {.damageMin = 50, .damageMax = 100, .clipSize = 1000,
     .damageType = physical, .roundsPerShot = 50,                 .meleeMax = -1, .missChance = 20},
     .keepsMeleeMin = true},
    {.key = "Laser",   .name = "Laser Rifle",      .stats = {.damageMin = 40, .damageMax = 75,  .clipSize = 10,
     .damageType = energy,   .roundsPerShot = 1,  .meleeMin = 10, .meleeMax = 30, .missChance = 15}},
}};
// clang-format on

template <std::size_t n>
constexpr bool keysUnique(const std::array<WeaponRow, n>& table) {
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t j = i + 1; j < n; ++j)
            if (table[i].key == table[j].key) return false;
    return true;
}
static_assert(keysUnique(secondaryTable) && keysUnique(primaryTable));

// Every row is tested on its own; a key that matches none leaves the slot as it was.
template <std::size_t n>
void applySlot(const std::array<WeaponRow, n>& table, const std::string& key, std::string& name,
               WeaponStats& stats) {
    for (const WeaponRow& row : table) {
        if (row.key != key) continue;
        name = row.name;
        const std::int32_t meleeMin = stats.meleeMin;
        stats = row.stats;
        if (row.keepsMeleeMin) stats.meleeMin = meleeMin;
    }
}

}  // namespace

std::string_view weaponName(std::string_view key) {
    for (std::span<const WeaponRow> table :
         {std::span<const WeaponRow>(secondaryTable), std::span<const WeaponRow>(primaryTable)})
        for (const WeaponRow& row : table)
            if (row.key == key) return row.name;
    return {};
}

void applyWeaponTable(Game& game) {
    GameState& s = game.state;
    applySlot(secondaryTable, s.secondaryWeapon, s.secondaryWeaponName, game.secondaryStats);
    applySlot(primaryTable, s.primaryWeapon, s.primaryWeaponName, game.primaryStats);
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
