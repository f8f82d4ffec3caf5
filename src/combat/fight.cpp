// The fight's turn loop, its status block, the enemy's turn, and the med-hypo.
#include "combat/fight.h"

#include <algorithm>
#include <array>
#include <span>
#include <string>
#include <string_view>

#include "combat/enemies.h"
#include "combat/fight_menu.h"
#include "combat/fight_round.h"
#include "combat/fight_texts.h"
#include "combat/weapons.h"
#include "core/end_screens.h"

namespace vantrell {

namespace {

constexpr std::string_view healthLabel = "Health:         ";

// Each number right-aligned in its column: the ammunition under health and armour, the two
// clip counts under each other. Shown every round, so the four lines are put together in
// one buffer and written with the menu in one call.
void writeStatus(FightRound& round) {
    Console& console = round.game.console;
    const GameState& s = round.game.state;
    RoundText& text = round.text;
    std::array<std::size_t, 5> at{};  // where each line begins in `text`, and the last ends
    text.start() << healthLabel;
    text.padded(s.health, 4);
    at[1] = text.size();
    text << "Armor:          ";
    text.padded(s.armor, 4);
    at[2] = text.size();
    text << "Primary Ammo:   ";
    text.padded(s.primaryAmmo, 4) << "    Primary Clips:   ";
    text.padded(s.primaryClips, 2);
    at[3] = text.size();
    text << "Secondary Ammo: ";
    text.padded(s.secondaryAmmo, 4) << "    Secondary Clips: ";
    text.padded(s.secondaryClips, 2);
    at[4] = text.size();

    std::array<std::string_view, 5 + fightMenu.size()> lines{};  // the status, a blank, the menu
    for (std::size_t i = 0; i < 4; ++i) lines[i] = text.view(at[i], at[i + 1]);
    for (std::size_t i = 0; i < fightMenu.size(); ++i) lines[5 + i] = fightMenu[i];
    std::span<const std::string_view> rest = lines;
    if (s.health <= 25) {
        // Only the number of a low health is in the danger colour.
        console.writeText(healthLabel);
        console.setColor(color::danger);
        console.writeLine(lines[0].substr(healthLabel.size()));
        console.setColor(color::normal);
        rest = rest.subspan(1);
    }
    console.writeLines(rest);
}

void enemyTurn(FightRound& round) {
    Game& game = round.game;
    EnemyStats& enemy = game.enemy;
    RoundText& text = round.text;
    text.start() << "The " << round.enemyName;
    if (enemy.ammo == 0) {
        game.console.writeLine((text << " reloads their weapon.").view());
        enemy.ammo = enemy.clipSize;
        return;
    }
    if (game.random.below(round.cover + 1) < 25) {
        game.console.writeLine((text << " missed.").view());
        game.console.writeLine();
        return;
    }
    std::int32_t damage = game.random.between(enemy.damageMin, enemy.damageMax);
    damage = throughArmor(damage, game.state.armor, enemy.damageType);
    game.state.health -= damage;
    game.console.writeLine((text << " causes " << damage << ".").view());
    game.console.writeLine();
    --enemy.ammo;  // unarmed enemies start at -1 and so never come to a reload
}

}  // namespace

std::int32_t throughArmor(std::int32_t damage, std::int32_t& armor, DamageType damageType) {
    if (armor > 0 && damageType == DamageType::absorbable) {
        armor -= 5;
        return damage / 5;  // a fifth of the hit, truncated toward zero
    }
    return damage;
}

void fight(Game& game, const std::string& enemyName) {
    FightRound round{.game = game, .enemyName = {}, .cover = 100, .fullHealth = 0, .text = {}};
    // Two fights started within the same second see the same numbers, and a fight after a
    // taken-back move sees the numbers it saw the first time.
    game.random.seed(game.history.fightSeed(game.clock.nowSeconds()));
    game.console.clearScreen();
    round.enemyName = enemyName;
    loadEnemy(game, round.enemyName);
    round.fullHealth = game.enemy.health;
    refreshWeaponStats(game);
    game.console.setColor(color::normal);
    game.console.writeLine((round.text.start() << "You are attacked by a " << round.enemyName << ".").view());
    game.console.writeLine();
    if (game.enemy.health <= 0) return victory(round);

    for (;;) {
        if (game.state.health <= 0) {
            game.console.dropTypeAhead();
            writeLines(game.console, fightText::killed);
            gameOver(game);
        }
        writeStatus(round);
        if (!playerAction(round)) continue;
        if (game.enemy.health <= 0) return victory(round);
        enemyTurn(round);
    }
}

void useMedHypo(Game& game) {
    GameState& s = game.state;
    game.console.clearScreen();
    // Above 100 health (a cheat) this reports a loss, which is what really happens.
    game.console.writeLine("You regain " + std::to_string(std::min(100 - s.health, 50)) +
                           " health from the hypo.");
    s.health += 50;
    --s.medHypos;
    if (s.health > 100) s.health = 100;
}

}  // namespace vantrell
