// The end of a won fight: the offer of the enemy's weapon, then what it leaves behind.
#include <string>
#include <string_view>

#include "combat/fight_round.h"
#include "combat/weapons.h"
#include "core/choice.h"
#include "core/passage.h"

namespace vantrell {

namespace {

// "an AK-74", "a .50cal Magnum": by the sound of the name's first letter.
std::string withArticle(std::string_view name) {
    const bool vowel =
        !name.empty() && std::string_view("AEIOUaeiou").find(name.front()) != std::string_view::npos;
    return (vowel ? "an " : "a ") + std::string(name);
}

// An empty slot is offered the weapon to take; a full one, to swap. A "no" leaves the slot
// exactly as it was.
void offerWeapon(Game& game) {
    Console& console = game.console;
    GameState& s = game.state;
    const bool primary = game.enemy.weaponSlot == WeaponSlot::primary;
    std::string& key = primary ? s.primaryWeapon : s.secondaryWeapon;
    if (key == game.enemy.weapon) return;

    const std::string offered(weaponName(game.enemy.weapon));
    // Keys pressed during the fight must not answer a question not yet seen.
    console.dropTypeAhead();
    if (key == "none")
        console.writeLine("Take the " + offered + "? (y/n)");
    else
        console.writeLine("Swap " + std::string(weaponName(key)) + " for " + withArticle(offered) +
                          "? (y/n)");

    constexpr std::string_view yesOrNo[] = {"y", "n"};
    const std::string answer = readAnyKey(game, yesOrNo);
    console.clearScreen();
    if (answer != "y") return;
    key = game.enemy.weapon;
    writeGainText(console, "You gain " + withArticle(offered) + ".");
    // One full clip and no spare: the refresh loads it.
    (primary ? s.primaryAmmo : s.secondaryAmmo) = 0;
    (primary ? s.primaryClips : s.secondaryClips) = 1;
    refreshWeaponStats(game);
}

void dropClips(FightRound& round, std::int32_t& clips, std::string_view which) {
    const std::int32_t n = round.game.random.below(3);
    if (n <= 0) return;
    RoundText& text = round.text.start();
    text << "You gain " << n << " " << which << (n == 1 ? " clip." : " clips.");
    writeGainText(round.game.console, text.view());
    clips += n;
}

}  // namespace

void victory(FightRound& round) {
    Game& game = round.game;
    const EnemyStats& enemy = game.enemy;
    GameState& s = game.state;
    // Fire keys pressed ahead would skip what the fight leaves behind.
    game.console.dropTypeAhead();
    game.console.writeLine((round.text.start() << "You killed the " << round.enemyName << ".").view());
    game.console.writeLine();

    if (enemy.weaponSlot != WeaponSlot::none) offerWeapon(game);
    // Clips come only for a slot that now holds the enemy's own kind of weapon.
    if (enemy.dropsSecondaryClips == Drop::may && enemy.weapon == s.secondaryWeapon)
        dropClips(round, s.secondaryClips, "secondary");
    if (enemy.dropsPrimaryClips == Drop::may && enemy.weapon == s.primaryWeapon)
        dropClips(round, s.primaryClips, "primary");
    if (enemy.dropsMedHypo == Drop::may && game.random.below(2) == 1) {
        writeGain(game.console, "You gain a Med-Hypo.");
        ++s.medHypos;
    }
    if (enemy.dropsGrenade == Drop::may && game.random.below(2) == 1) {
        writeGain(game.console, "You gain a Grenade.");
        ++s.grenades;
    }
    pauseAndClear(game.console);
}

}  // namespace vantrell
