// The generator, the weapon table with its refresh, and the enemy table.
#include <string>
#include <vector>

#include "combat/enemies.h"
#include "combat/weapons.h"
#include "game_fixture.h"

namespace vantrell::testing {
namespace {

TEST(Random, SeededWithOneGivesTheKnownFirstDraws) {
    Random random;
    random.seed(1);
    std::vector<int> draws;
    for (int i = 0; i < 5; ++i) draws.push_back(random.next());
    EXPECT_EQ(draws, (std::vector<int>{41, 18467, 6334, 26500, 19169}));
}

TEST(Random, RangesAreTheDrawModuloTheirSize) {
    Random random;
    random.seed(1);
    EXPECT_EQ(random.below(101), 41);
    EXPECT_EQ(random.between(20, 40), 18467 % 21 + 20);
}

struct WeaponRow {
    const char* key;
    bool primary;
    const char* name;
    WeaponStats stats;
};

using enum DamageType;

// clang-format off
const WeaponRow weaponRows[] = {
    {.key = "9mm", .primary = false, .name = "9mm Pistol",
     .stats = {.damageMin = 15, .damageMax = 30,  .clipSize = 17,   .damageType = physical,
               .roundsPerShot = 1,  .meleeMin = 5,  .meleeMax = 15, .missChance = 20}},
    {.key = "Magnum", .primary = false, .name = ".50cal Magnum",
     .stats = {.damageMin = 20, .damageMax = 60,  .clipSize = 6,    .damageType = physical,
               .roundsPerShot = 1,  .meleeMin = 10, .meleeMax = 25, .missChance = 25}},
    {.key = "Plasma", .primary = false, .name = "Plasma Pistol",
     .stats = {.damageMin = 30, .damageMax = 50,  .clipSize = 5,    .damageType = energy,
               .roundsPerShot = 1,  .meleeMin = 5,  .meleeMax = 20, .missChance = 20}},
    {.key = "AK", .primary = true, .name = "AK-74",
     .stats = {.damageMin = 40, .damageMax = 60,  .clipSize = 30,   .damageType = physical,
               .roundsPerShot = 3,  .meleeMin = 20, .meleeMax = 40, .missChance = 30}},
    {.key = "Shotgun", .primary = true, .name = "Tactical Shotgun",
     .stats = {.damageMin = 30, .damageMax = 80,  .clipSize = 10,   .damageType = physical,
               .roundsPerShot = 1,  .meleeMin = 10, .meleeMax = 30, .missChance = 35}},
    // The Minigun never writes meleeMin: 77 is what the slot held before.
    {.key = "Minigun", .primary = true, .name = "Minigun",
     .stats = {.damageMin = 50, .damageMax = 100, .clipSize = 1000, .damageType = physical,
               .roundsPerShot = 50, .meleeMin = 77, .meleeMax = -1, .missChance = 20}},
    {.key = "Laser", .primary = true, .name = "Laser Rifle",
     .stats = {.damageMin = 40, .damageMax = 75,  .clipSize = 10,   .damageType = energy,
               .roundsPerShot = 1,  .meleeMin = 10, .meleeMax = 30, .missChance = 15}},
};
// clang-format on

using WeaponTable = GameFixture;

TEST_F(WeaponTable, EachKeySetsItsSlotAndLeavesTheOtherAlone) {
    const WeaponStats untouched{.damageMin = 7,
                                .damageMax = 7,
                                .clipSize = 7,
                                .damageType = DamageType::absorbable,
                                .roundsPerShot = 7,
                                .meleeMin = 77,
                                .meleeMax = 7,
                                .missChance = 7};
    for (const WeaponRow& row : weaponRows) {
        SCOPED_TRACE(row.key);
        game.primaryStats = game.secondaryStats = untouched;
        game.state.primaryWeaponName = game.state.secondaryWeaponName = "old";
        (row.primary ? game.state.primaryWeapon : game.state.secondaryWeapon) = row.key;
        (row.primary ? game.state.secondaryWeapon : game.state.primaryWeapon) = "none";
        game.state.primaryAmmo = game.state.primaryClips = 0;
        game.state.secondaryAmmo = game.state.secondaryClips = 0;

        applyWeaponTable(game);

        EXPECT_EQ(row.primary ? game.primaryStats : game.secondaryStats, row.stats);
        EXPECT_EQ(row.primary ? game.state.primaryWeaponName : game.state.secondaryWeaponName, row.name);
        EXPECT_EQ(row.primary ? game.secondaryStats : game.primaryStats, untouched);
        EXPECT_EQ(row.primary ? game.state.secondaryWeaponName : game.state.primaryWeaponName, "old");
        EXPECT_EQ(game.state.primaryAmmo + game.state.primaryClips + game.state.secondaryAmmo +
                      game.state.secondaryClips,
                  0);
    }
}

TEST_F(WeaponTable, KeysMatchOnlyWholeExactAndInTheirOwnSlot) {
    for (const char* key : {"AK", "ak", "AK-74", "9mm Pistol", "none", ""}) {
        SCOPED_TRACE(key);
        game.state.secondaryWeapon = key;
        game.state.primaryWeapon = key == std::string("AK") ? "9mm" : key;
        game.state.secondaryWeaponName = game.state.primaryWeaponName = "old";
        applyWeaponTable(game);
        EXPECT_EQ(game.secondaryStats, WeaponStats{});
        EXPECT_EQ(game.primaryStats, WeaponStats{});
        EXPECT_EQ(game.state.secondaryWeaponName, "old");
        EXPECT_EQ(game.state.primaryWeaponName, "old");
    }
}

struct RefreshCase {
    const char* what;
    const char* key;
    int ammo, clips;
    int ammoAfter, clipsAfter;
};

TEST_F(WeaponTable, RefreshLoadsAClipOnlyIntoAnEmptyClipWithSparesLeft) {
    // clang-format off
    const RefreshCase cases[] = {
        {"empty clip, spares",             "9mm",  0, 2, 17, 1},
        {"rounds left",                    "9mm",  1, 2, 1,  2},
        {"no spares",                      "9mm",  0, 0, 0,  0},
        {"no spares, negative count",      "9mm",  0, -1, 0, -1},
        // An empty slot still loads, sized by the stats it last had (a Magnum's 6).
        {"empty slot with a clip",         "none", 0, 1, 6,  0},
    };
    // clang-format on
    for (const RefreshCase& c : cases) {
        SCOPED_TRACE(c.what);
        game.state.secondaryWeapon = "Magnum";
        applyWeaponTable(game);
        game.state.secondaryWeapon = c.key;
        game.state.secondaryAmmo = c.ammo;
        game.state.secondaryClips = c.clips;
        // The primary slot follows the same rule with its own numbers.
        game.state.primaryWeapon = "AK";
        game.state.primaryAmmo = c.ammo;
        game.state.primaryClips = c.clips;

        refreshWeaponStats(game);

        EXPECT_EQ(game.state.secondaryAmmo, c.ammoAfter);
        EXPECT_EQ(game.state.secondaryClips, c.clipsAfter);
        EXPECT_EQ(game.state.primaryAmmo, c.ammo == 0 && c.clips > 0 ? 30 : c.ammo);
        EXPECT_EQ(game.state.primaryClips, c.clipsAfter);
    }
}

using enum Drop;
using enum WeaponSlot;

// clang-format off
const EnemyStats guardRow{
    .health = 80, .lightlyInjuredAbove = 40, .injuredAbove = 20, .armor = 0, .damageMin = 5, .damageMax = 25,
    .ammo = 15, .clipSize = 15, .damageType = physical,
    .dropsGrenade = never, .dropsMedHypo = never, .dropsSecondaryClips = may, .dropsPrimaryClips = never,
    .weapon = "9mm", .weaponSlot = secondary};
const EnemyStats ratRow{
    .health = 30, .lightlyInjuredAbove = 20, .injuredAbove = 15, .armor = 0, .damageMin = 5, .damageMax = 15,
    .ammo = -1, .clipSize = -1, .damageType = physical,
    .dropsGrenade = never, .dropsMedHypo = never, .dropsSecondaryClips = never, .dropsPrimaryClips = never,
    .weapon = "none", .weaponSlot = none};
const EnemyStats officerRow{
    .health = 100, .lightlyInjuredAbove = 75, .injuredAbove = 25, .armor = 25, .damageMin = 10, .damageMax = 35,
    .ammo = 25, .clipSize = 25, .damageType = physical,
    .dropsGrenade = never, .dropsMedHypo = may, .dropsSecondaryClips = never, .dropsPrimaryClips = may,
    .weapon = "AK", .weaponSlot = primary};
const EnemyStats mutantRow{
    .health = 75, .lightlyInjuredAbove = 50, .injuredAbove = 25, .armor = 0, .damageMin = 5, .damageMax = 20,
    .ammo = -1, .clipSize = -1, .damageType = physical,
    .dropsGrenade = never, .dropsMedHypo = never, .dropsSecondaryClips = never, .dropsPrimaryClips = never,
    .weapon = "none", .weaponSlot = none};
// clang-format on

using EnemyTable = GameFixture;

TEST_F(EnemyTable, EachNameWritesItsWholeRowOverWhateverWasThere) {
    const std::pair<const char*, const EnemyStats*> rows[] = {
        {"guard", &guardRow}, {"mutant rat", &ratRow}, {"PSC Officer", &officerRow}, {"Mutant", &mutantRow}};
    for (const auto& [name, row] : rows) {
        SCOPED_TRACE(name);
        game.enemy =
            EnemyStats{.health = -9, .lightlyInjuredAbove = 99, .ammo = 3, .weapon = "Laser", .weaponSlot = primary};
        loadEnemy(game, name);
        EXPECT_EQ(game.enemy, *row);
    }
}

TEST_F(EnemyTable, ANameMatchingNoRowLeavesTheRecordAsItWas) {
    loadEnemy(game, "guard");
    game.enemy.health = -12;
    for (const char* name : {"Guard", "PSC officer", "mutant", "rat", ""}) {
        SCOPED_TRACE(name);
        loadEnemy(game, name);
        EnemyStats expected = guardRow;
        expected.health = -12;
        EXPECT_EQ(game.enemy, expected);
    }
}

}  // namespace
}  // namespace vantrell::testing
