// The end of a won fight: the offer of the enemy's weapon, then what it leaves behind.
#include <string>

#include "combat/fight_round.h"
#include "combat/weapons.h"
#include "core/choice.h"
#include "core/passage.h"

namespace vantrell {

namespace {

void offerWeapon(Game& game) {
    Console& console = game.console;
    GameState& s = game.state;
    const bool primary = game.enemy.weaponSlot == WeaponSlot::primary;
    std::string& key = primary ? s.primaryWeapon : s.secondaryWeapon;
    const std::string& name = primary ? s.primaryWeaponName : s.secondaryWeaponName;
    if (key == game.enemy.weapon) return;

    // An empty slot still shows the name it last had, empty if it never held a weapon.
    console.writeText("Swap " + name + " for a ");
    // The table can only name the offered weapon once it sits in the slot.
    s.scratchText = key;
    key = game.enemy.weapon;
    applyWeaponTable(game);
    console.writeLine(name + "? (y/n)");

    const std::string answer = readAnyKey(game);
    console.clearScreen();
    if (answer == "y") {
        console.setColor(color::highlight);
        console.writeLine("You gain a " + name + ".");
        // One full clip and no spare: the refresh loads it.
        (primary ? s.primaryAmmo : s.secondaryAmmo) = 0;
        (primary ? s.primaryClips : s.secondaryClips) = 1;
        refreshWeaponStats(game);
        console.setColor(color::normal);
    } else {
        key = s.scratchText;
    }
}

void dropClips(Game& game, std::int32_t& clips, const char* which) {
    const std::int32_t n = game.random.below(3);
    if (n <= 0) return;
    writeGain(game.console, "You gain " + std::to_string(n) + " " + which + " clip(s).");
    clips += n;
}

}  // namespace

int victory(FightRound& round) {
    Game& game = round.game;
    const EnemyStats& enemy = game.enemy;
    GameState& s = game.state;
    game.console.writeLine("You killed the " + round.enemyName);
    game.console.writeLine();

    if (enemy.weaponSlot != WeaponSlot::none) offerWeapon(game);
    // Clips come only for a slot that now holds the enemy's own kind of weapon.
    if (enemy.dropsSecondaryClips == Drop::may && enemy.weapon == s.secondaryWeapon)
        dropClips(game, s.secondaryClips, "secondary");
    if (enemy.dropsPrimaryClips == Drop::may && enemy.weapon == s.primaryWeapon)
        dropClips(game, s.primaryClips, "primary");
    if (enemy.dropsMedHypo == Drop::may && game.random.below(2) == 1) {
        writeGain(game.console, "You gain a Med-Hypo.");
        ++s.medHypos;
    }
    if (enemy.dropsGrenade == Drop::may && game.random.below(2) == 1) {
        writeGain(game.console, "You gain a Grenade.");
        ++s.grenades;
    }
    game.console.pauseAndClear();
    return 0;
}

}  // namespace vantrell
