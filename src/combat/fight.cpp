// The fight's turn loop, its status block, the enemy's turn, and the med-hypo.
#include "combat/fight.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <string>

#include "combat/enemies.h"
#include "combat/fight_menu.h"
#include "combat/fight_round.h"
#include "combat/fight_texts.h"
#include "combat/weapons.h"
#include "core/end_screens.h"

namespace vantrell {

namespace {

// As printf's %*d, after what `line` holds: padded on the left to `width`, a wider number
// written whole.
void appendPadded(std::string& line, std::int32_t number, std::size_t width) {
    std::array<char, 11> digits{};  // "-2147483648"
    const char* end = std::to_chars(digits.data(), digits.data() + digits.size(), number).ptr;
    const auto length = static_cast<std::size_t>(end - digits.data());
    if (length < width) line.append(width - length, ' ');
    line.append(digits.data(), length);
}

// Each number right-aligned in its column: the ammunition under health and armour, the two
// clip counts under each other. Shown every round, so the four lines share one buffer.
void writeStatus(Game& game) {
    Console& console = game.console;
    const GameState& s = game.state;
    std::string line;
    line.reserve(consoleWidth);
    console.writeText("Health:         ");
    if (s.health <= 25) console.setColor(color::danger);
    appendPadded(line, s.health, 4);
    console.writeLine(line);
    console.setColor(color::normal);
    line = "Armor:          ";
    appendPadded(line, s.armor, 4);
    console.writeLine(line);
    line = "Primary Ammo:   ";
    appendPadded(line, s.primaryAmmo, 4);
    line += "    Primary Clips:   ";
    appendPadded(line, s.primaryClips, 2);
    console.writeLine(line);
    line = "Secondary Ammo: ";
    appendPadded(line, s.secondaryAmmo, 4);
    line += "    Secondary Clips: ";
    appendPadded(line, s.secondaryClips, 2);
    console.writeLine(line);
    console.writeLine();
    writeLines(console, fightMenu);
}

void enemyTurn(FightRound& round) {
    Game& game = round.game;
    EnemyStats& enemy = game.enemy;
    const std::string the = "The " + round.enemyName;
    if (enemy.ammo == 0) {
        game.console.writeLine(the + " reloads their weapon.");
        enemy.ammo = enemy.clipSize;
        return;
    }
    if (game.random.below(round.cover + 1) < 25) {
        game.console.writeLine(the + " missed.");
        game.console.writeLine();
        return;
    }
    std::int32_t damage = game.random.between(enemy.damageMin, enemy.damageMax);
    damage = throughArmor(damage, game.state.armor, enemy.damageType);
    game.state.health -= damage;
    game.console.writeLine(the + " causes " + std::to_string(damage) + ".");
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
    FightRound round{.game = game, .enemyName = {}, .cover = 100};
    // Two fights started within the same second see the same numbers, and a fight after a
    // taken-back move sees the numbers it saw the first time.
    game.random.seed(game.history.fightSeed(game.clock.nowSeconds()));
    game.console.clearScreen();
    round.enemyName = enemyName;
    loadEnemy(game, round.enemyName);
    round.fullHealth = game.enemy.health;
    refreshWeaponStats(game);
    game.console.setColor(color::normal);
    game.console.writeLine("You are attacked by a " + round.enemyName + ".");
    game.console.writeLine();
    if (game.enemy.health <= 0) return victory(round);

    for (;;) {
        if (game.state.health <= 0) {
            game.console.dropTypeAhead();
            writeLines(game.console, fightText::killed);
            gameOver(game);
        }
        writeStatus(game);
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
