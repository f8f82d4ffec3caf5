// The generator, the weapon table with its refresh, and the enemy table.
#include <set>
#include <string>
#include <vector>

#include "combat/enemies.h"
#include "combat/weapons.h"
#include "game_fixture.h"

namespace vantrell::testing {
namespace {

// After seed(1) these are the same five numbers that the Microsoft C runtime's rand() gives after
// srand(1). Everything drawn from a seeded game depends on this exact sequence, so a change to the
// generator's arithmetic shows up here first.
TEST(Random, SeededWithOneGivesTheKnownFirstDraws) {
    Random random;
    random.seed(1);
    std::vector<int> draws;
    for (int i = 0; i < 5; ++i) draws.push_back(random.next());
    EXPECT_EQ(draws, (std::vector<int>{41, 18467, 6334, 26500, 19169}));
}

// Each call uses up one draw, so the order of the two checks matters: below(101) takes 41 and
// between(20, 40) takes 18467. Both ends of between belong to the range, which makes its size 21:
// 18467 % 21 is 8, and 8 + 20 gives 28.
TEST(Random, RangesAreTheDrawModuloTheirSize) {
    Random random;
    random.seed(1);
    EXPECT_EQ(random.below(101), 41);
    EXPECT_EQ(random.between(20, 40), 18467 % 21 + 20);
}

// The flag says which slot knows the key. The loop below uses it to pick the slot under test and
// to treat the other one as the bystander.
struct WeaponKey {
    const char* key;
    bool primary;
};
// The keys of both slots, as saves spell them.
const WeaponKey weaponKeys[] = {{"9mm", false}, {"Magnum", false}, {"Plasma", false}, {"AK", true},
                                {"Shotgun", true}, {"Minigun", true}, {"Laser", true}};

using enum DamageType;

using WeaponTable = GameFixture;

TEST_F(WeaponTable, EachKeySetsItsSlotAndLeavesTheOtherAlone) {
    // A marker record for both slots. No weapon in the table may have the type absorbable, as the
    // last check of the loop demands, so a row written into the wrong slot can't compare equal to
    // this record.
    const WeaponStats untouched{.damageMin = 7,
                                .damageMax = 7,
                                .clipSize = 7,
                                .damageType = DamageType::absorbable,
                                .roundsPerShot = 7,
                                .meleeMin = 77,
                                .meleeMax = 7,
                                .missChance = 7};
    // Lives across the whole loop, so that two keys sharing one display name are caught: insert
    // returns false in second when the name is already there.
    std::set<std::string> names;
    for (const WeaponKey& w : weaponKeys) {
        SCOPED_TRACE(w.key);
        // The previous pass left a weapon's row in one of the slots, so both are marked again
        // before each key.
        game.primaryStats = game.secondaryStats = untouched;
        game.state.primaryWeaponName = game.state.secondaryWeaponName = "old";
        (w.primary ? game.state.primaryWeapon : game.state.secondaryWeapon) = w.key;
        (w.primary ? game.state.secondaryWeapon : game.state.primaryWeapon) = "none";
        // With all four counts at zero, the sum checked below shows that applying the table hands
        // out no ammunition. Loading belongs to refreshWeaponStats.
        game.state.primaryAmmo = game.state.primaryClips = 0;
        game.state.secondaryAmmo = game.state.secondaryClips = 0;

        applyWeaponTable(game);

        const WeaponStats& stats = w.primary ? game.primaryStats : game.secondaryStats;
        const std::string& name = w.primary ? game.state.primaryWeaponName : game.state.secondaryWeaponName;
        // The name stored in the state and the one weaponName gives for the same key must agree,
        // or the player would see two names for one weapon.
        EXPECT_EQ(name, weaponName(w.key));
        EXPECT_TRUE(names.insert(name).second) << "a name twice: " << name;
        EXPECT_EQ(w.primary ? game.secondaryStats : game.primaryStats, untouched);
        EXPECT_EQ(w.primary ? game.state.secondaryWeaponName : game.state.primaryWeaponName, "old");
        EXPECT_EQ(game.state.primaryAmmo + game.state.primaryClips + game.state.secondaryAmmo +
                      game.state.secondaryClips,
                  0);
        // Every weapon can be fired, hits within its range, and sometimes misses.
        EXPECT_LE(stats.damageMin, stats.damageMax);
        // Together with the check above, this makes the damage range non-empty with a lowest hit
        // of at least 1.
        EXPECT_GT(stats.damageMin, 0);
        EXPECT_GE(stats.roundsPerShot, 1);
        // A full clip must pay for at least one shot. The Minigun, for example, spends 50 rounds
        // of 1000 and the AK 3 of 30.
        EXPECT_LE(stats.roundsPerShot, stats.clipSize);
        // Both bounds are strict, so the chance lies between 1 and 99: neither a weapon that can't
        // miss nor one that can't hit passes.
        EXPECT_GT(stats.missChance, 0);
        EXPECT_LT(stats.missChance, 100);
        EXPECT_NE(stats.damageType, DamageType::absorbable) << "no weapon of the table is stopped by armour";
    }
}

// A few rows as they stand: the guard's pistol, the officers' rifle, and the Minigun, which
// has no blow of its own.
TEST_F(WeaponTable, HandPickedRowsStandAsTheyAre) {
    // Both slots start with a lowest blow of 77, which neither row contains, so the 5 and 20
    // expected below must have been written by the table.
    game.secondaryStats.meleeMin = 77;
    game.primaryStats.meleeMin = 77;
    game.state.secondaryWeapon = "9mm";
    game.state.primaryWeapon = "AK";
    applyWeaponTable(game);
    EXPECT_EQ(game.secondaryStats, (WeaponStats{.damageMin = 15, .damageMax = 30, .clipSize = 17,
                                                .damageType = physical, .roundsPerShot = 1, .meleeMin = 5,
                                                .meleeMax = 15, .missChance = 20}));
    EXPECT_EQ(game.state.secondaryWeaponName, "9mm Pistol");
    EXPECT_EQ(game.primaryStats, (WeaponStats{.damageMin = 40, .damageMax = 60, .clipSize = 30,
                                              .damageType = physical, .roundsPerShot = 3, .meleeMin = 20,
                                              .meleeMax = 40, .missChance = 30}));
    EXPECT_EQ(game.state.primaryWeaponName, "AK-74");

    // The order matters: the AK row has just put 20 into meleeMin. The Minigun's row leaves that
    // field alone and writes -1 into meleeMax, so the slot ends with 20 and -1. Applied straight
    // after the setup, it would have kept the 77 instead.
    game.state.primaryWeapon = "Minigun";
    applyWeaponTable(game);
    EXPECT_EQ(game.primaryStats, (WeaponStats{.damageMin = 50, .damageMax = 100, .clipSize = 1000,
                                              .damageType = physical, .roundsPerShot = 50, .meleeMin = 20,
                                              .meleeMax = -1, .missChance = 20}))
        << "the Minigun keeps the blow the slot had";
    game.state.primaryWeapon = "Laser";
    applyWeaponTable(game);
    EXPECT_EQ(game.primaryStats.damageType, energy);
}

// Covers wrong letter case, display names used as keys, the empty slot and the empty string.
// Nothing matches in any pass, so both records keep their default values from the start of the
// test to its end.
TEST_F(WeaponTable, KeysMatchOnlyWholeExactAndInTheirOwnSlot) {
    for (const char* key : {"AK", "ak", "AK-74", "9mm Pistol", "none", ""}) {
        SCOPED_TRACE(key);
        game.state.secondaryWeapon = key;
        // "AK" is a proper key of the primary slot, so it is tried only in the secondary one,
        // while the primary gets the secondary's "9mm". The std::string makes this a comparison of
        // text; two plain char pointers would compare addresses.
        game.state.primaryWeapon = key == std::string("AK") ? "9mm" : key;
        game.state.secondaryWeaponName = game.state.primaryWeaponName = "old";
        applyWeaponTable(game);
        EXPECT_EQ(game.secondaryStats, WeaponStats{});
        EXPECT_EQ(game.primaryStats, WeaponStats{});
        EXPECT_EQ(game.state.secondaryWeaponName, "old");
        EXPECT_EQ(game.state.primaryWeaponName, "old");
    }
}

// The counts before and after one refresh. Both slots start from the same ammo and clips, but
// ammoAfter holds for the secondary slot only, as the primary's clip has another size.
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
        // Leaves the Magnum's stats in the slot before the case's key replaces the name. The "9mm"
        // rows then show that the refresh applies the table before it loads: the empty clip gets
        // 17 rounds and not the Magnum's 6. With "none" no row matches, and the 6 remains.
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
        // The AK's clip takes 30. With 0 rounds and 2 spares the slot ends at 30 and 1; with 1
        // round, or without a positive count of spares, nothing changes.
        EXPECT_EQ(game.state.primaryAmmo, c.ammo == 0 && c.clips > 0 ? 30 : c.ammo);
        EXPECT_EQ(game.state.primaryClips, c.clipsAfter);
    }
}

using enum Drop;
using enum WeaponSlot;

// The guard, the first enemy of every game, as he stands.
// clang-format off
const EnemyStats guardRow{
    .health = 80, .lightlyInjuredAbove = 40, .injuredAbove = 20, .armor = 0, .damageMin = 5, .damageMax = 25,
    .ammo = 15, .clipSize = 15, .damageType = physical,
    .dropsGrenade = never, .dropsMedHypo = never, .dropsSecondaryClips = may, .dropsPrimaryClips = never,
    .weapon = "9mm", .weaponSlot = secondary};
// clang-format on

using EnemyTable = GameFixture;

// Only the guard is compared field by field. The other three are held to the rules that a fight
// relies on, so their numbers can be tuned without touching this test as long as the rules hold.
TEST_F(EnemyTable, EachNameWritesItsWholeRowOverWhateverWasThere) {
    for (const char* name : {"guard", "mutant rat", "PSC Officer", "Mutant"}) {
        SCOPED_TRACE(name);
        // These values break the checks below on purpose: health lies under the first threshold
        // and the armour is 3. A name that loaded nothing would therefore fail instead of passing
        // on leftovers.
        game.enemy = EnemyStats{.health = -9, .lightlyInjuredAbove = 99, .armor = 3, .ammo = 3, .weapon = "Laser",
                                .weaponSlot = primary};
        loadEnemy(game, name);
        const EnemyStats& e = game.enemy;
        if (name == std::string("guard")) EXPECT_EQ(e, guardRow);
        // Healthy, then injured, then nearly dead, as the fight tells it.
        EXPECT_GT(e.health, e.lightlyInjuredAbove);
        // The thresholds must fall strictly, or one of the stages could never be reached. The
        // guard's run is 80, 40, 20, and the last must stay above 0 so that a living enemy can
        // still fall below it.
        EXPECT_GT(e.lightlyInjuredAbove, e.injuredAbove);
        EXPECT_GT(e.injuredAbove, 0);
        EXPECT_GT(e.damageMin, 0);
        EXPECT_LE(e.damageMin, e.damageMax);
        EXPECT_EQ(e.armor, name == std::string("PSC Officer") ? 25 : 0) << "only the officer wears armour";
        // An armed enemy starts with a full clip, carries a weapon of the table in its own
        // slot, and may leave clips only for that slot; the unarmed never reload.
        if (e.weapon == "none") {
            // This none is the WeaponSlot value, while the weapon itself is the text "none". Both
            // must agree, and -1 in ammo and clip size marks an enemy without a magazine.
            EXPECT_EQ(e.weaponSlot, none);
            EXPECT_EQ(e.ammo, -1);
            EXPECT_EQ(e.clipSize, -1);
        } else {
            EXPECT_GT(e.clipSize, 0);
            // The clip is the enemy's own and need not match the weapon table: the guard carries
            // 15 rounds in a 9mm that holds 17 for the player.
            EXPECT_EQ(e.ammo, e.clipSize);
            game.state.primaryWeapon = game.state.secondaryWeapon = "none";
            (e.weaponSlot == primary ? game.state.primaryWeapon : game.state.secondaryWeapon) = e.weapon;
            // applyWeaponTable leaves a name alone when the key doesn't match, so a name from the
            // previous enemy would hide a bad key. Starting from empty names, a filled one proves
            // that the slot knows the weapon.
            game.state.primaryWeaponName = game.state.secondaryWeaponName = "";
            applyWeaponTable(game);
            EXPECT_FALSE((e.weaponSlot == primary ? game.state.primaryWeaponName : game.state.secondaryWeaponName)
                             .empty())
                << e.weapon << " is no weapon of that slot";
        }
        // Comparing two truth values tests both directions: a primary weapon must allow primary
        // clips, and no other enemy may. For the unarmed both sides are false.
        EXPECT_EQ(e.dropsPrimaryClips == may, e.weaponSlot == primary);
        EXPECT_EQ(e.dropsSecondaryClips == may, e.weaponSlot == secondary);
        EXPECT_EQ(e.dropsGrenade, never);
    }
}

TEST_F(EnemyTable, ANameMatchingNoRowLeavesTheRecordAsItWas) {
    loadEnemy(game, "guard");
    // A value no fresh guard has: loading the guard's row again would bring back 80, so the -12
    // also rules out a silent reload.
    game.enemy.health = -12;
    // Wrong letter case and parts of names. "mutant" is both the start of "mutant rat" and
    // "Mutant" in lower case, and must match neither.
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
