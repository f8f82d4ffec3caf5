// The player's side of a fight: the seven menu keys and what each does.
#include <array>
#include <string>
#include <string_view>

#include "combat/fight.h"
#include "combat/fight_menu.h"
#include "combat/fight_round.h"
#include "combat/fight_texts.h"
#include "core/choice.h"

namespace vantrell {

namespace {

// One weapon slot of the player, as firing and reloading see it.
struct Slot {
    bool primary;
    bool held;  // the slot's key is a weapon, not "none"
    const std::string& name;
    const WeaponStats& stats;
    std::int32_t& ammo;
    std::int32_t& clips;
};

Slot primarySlot(Game& game) {
    GameState& s = game.state;
    return {.primary = true,
            .held = s.primaryWeapon != "none",
            .name = s.primaryWeaponName,
            .stats = game.primaryStats,
            .ammo = s.primaryAmmo,
            .clips = s.primaryClips};
}

Slot secondarySlot(Game& game) {
    GameState& s = game.state;
    return {.primary = false,
            .held = s.secondaryWeapon != "none",
            .name = s.secondaryWeaponName,
            .stats = game.secondaryStats,
            .ammo = s.secondaryAmmo,
            .clips = s.secondaryClips};
}

// How a blow is told, around the weapon's name.
struct Blow {
    std::string_view before;
    std::string_view after;
};
constexpr Blow shot{.before = " with your ", .after = "."};
constexpr Blow club{.before = " by using your ", .after = " as a club."};
constexpr Blow pistolWhip{.before = " by pistol-whipping with your ", .after = "."};

void hitEnemy(FightRound& round, Slot slot, std::int32_t damage, Blow blow) {
    Game& game = round.game;
    damage = throughArmor(damage, game.enemy.armor, slot.stats.damageType);
    game.enemy.health -= damage;
    RoundText& text = round.text.start();
    text << "You inflict " << damage << blow.before << slot.name << blow.after;
    game.console.writeLine(text.view());
}

// An empty slot can be neither fired nor reloaded; saying so costs no turn.
bool noWeapon(Console& console, Slot slot) {
    writeLines(console, slot.primary ? fightText::noPrimary : fightText::noSecondary);
    pauseAndClear(console);
    return false;
}

// With a weapon in the slot, takes the turn whatever comes of it.
bool fire(FightRound& round, Slot slot) {
    Game& game = round.game;
    if (!slot.held) return noWeapon(game.console, slot);
    const WeaponStats& weapon = slot.stats;
    round.cover = 100;
    if (slot.ammo < weapon.roundsPerShot) {
        // Too few rounds to fire: the weapon becomes a club, and no rounds are spent.
        if (slot.primary && weapon.meleeMax == -1) {
            writeLines(game.console, fightText::outOfAmmo);
            return true;
        }
        if (game.random.below(101) < 25) {
            writeLines(game.console, fightText::missed);
            return true;
        }
        std::int32_t damage = game.random.between(weapon.meleeMin, weapon.meleeMax);
        hitEnemy(round, slot, damage, slot.primary ? club : pistolWhip);
        return true;
    }
    if (game.random.below(101) < weapon.missChance) {
        writeLines(game.console, fightText::missed);
        slot.ammo -= weapon.roundsPerShot;
        return true;
    }
    std::int32_t damage = game.random.between(weapon.damageMin, weapon.damageMax);
    slot.ammo -= weapon.roundsPerShot;
    hitEnemy(round, slot, damage, shot);
    return true;
}

bool duckAndCover(FightRound& round) {
    if (round.cover == 100) {
        writeLines(round.game.console, fightText::takeCover);
        round.cover = 30;
    } else {
        writeLines(round.game.console, fightText::stayInCover);
    }
    return true;
}

bool useItem(FightRound& round) {
    Game& game = round.game;
    Console& console = game.console;
    GameState& s = game.state;
    RoundText& text = round.text;
    console.writeLine((text.start() << "1. Med-Hypo (" << s.medHypos << ")").view());
    console.writeLine((text.start() << "2. Grenade (" << s.grenades << ")").view());
    writeLines(console, fightText::noItem);
    const std::string choice = readChoice(game, {"1", "2", "3"});
    if (choice == "1") {
        if (s.medHypos <= 0) {
            console.writeLine();
            writeLines(console, fightText::outOfHypos);
            return true;  // fumbling for a hypo that isn't there costs the turn
        }
        if (s.health >= 100) {
            console.writeLine();
            writeLines(console, fightText::fullHealth);
            pauseAndClear(console);
            return false;
        }
        useMedHypo(game);
        return true;
    }
    if (choice == "2") {
        if (s.grenades <= 0) {
            console.writeLine();
            writeLines(console, fightText::outOfGrenades);
            pauseAndClear(console);
            return false;
        }
        round.cover = 100;
        // Grenades never miss and ignore armour.
        const std::int32_t damage = game.random.between(100, 150);
        game.enemy.health -= damage;
        --s.grenades;
        console.clearScreen();
        console.writeLine((text.start() << "Your grenade causes " << damage << " damage.").view());
        return true;
    }
    console.clearScreen();
    return false;
}

// Any hit shows: only an enemy at the health it came with looks uninjured.
bool examineEnemy(FightRound& round) {
    const EnemyStats& enemy = round.game.enemy;
    const char* looks = enemy.health >= round.fullHealth           ? "uninjured."
                        : enemy.health > enemy.lightlyInjuredAbove ? "lightly injured."
                        : enemy.health > enemy.injuredAbove        ? "injured."
                                                                   : "nearly dead.";
    RoundText& text = round.text.start();
    text << "The " << round.enemyName << " looks " << looks;
    round.game.console.writeLine(text.view());
    return true;
}

// The rounds left in the old clip are lost.
bool reload(FightRound& round, Slot slot) {
    Console& console = round.game.console;
    if (!slot.held) return noWeapon(console, slot);
    if (slot.clips <= 0) {
        writeLines(console, fightText::outOfClips);
        pauseAndClear(console);
        return false;
    }
    if (slot.ammo == slot.stats.clipSize) {
        writeLines(console, fightText::clipFull);
        pauseAndClear(console);
        return false;
    }
    slot.ammo = slot.stats.clipSize;
    --slot.clips;
    RoundText& text = round.text.start();
    text << "You load a fresh clip of " << slot.ammo << " rounds into your " << slot.name << ".";
    console.writeLine(text.view());
    return true;
}

}  // namespace

bool playerAction(FightRound& round) {
    Game& game = round.game;
    // Every key of the menu, an empty slot's too: firing or reloading it says there is none.
    const std::string key = readChoice(game, fightKeys);

    game.console.clearScreen();
    // clang-format off
    switch (key[0]) {
        case '1': return fire(round, primarySlot(game));
        case '2': return fire(round, secondarySlot(game));
        case '3': return duckAndCover(round);
        case '4': return useItem(round);
        case '5': return examineEnemy(round);
        case '6': return reload(round, primarySlot(game));
        default: return reload(round, secondarySlot(game));
    }
    // clang-format on
}

}  // namespace vantrell
