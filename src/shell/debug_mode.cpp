#include "shell/debug_mode.h"

#include <string>

#include "combat/fight.h"
#include "core/choice.h"
#include "core/game_end.h"
#include "core/end_screens.h"

namespace vantrell {

void enableDebugMode(Game& game, DebugMode& debug) {
    game.console.clearScreen();
    game.console.writeLine("Debug mode enabled");
    debug.on = true;
}

void disableDebugMode(Game& game, DebugMode& debug) {
    game.console.clearScreen();
    game.console.writeLine("Debug mode disabled");
    debug.on = false;
}

void flagSettingsMenu(Game& game) {
    Console& console = game.console;
    GameState& state = game.state;
    console.clearScreen();
    console.writeLine("1. Civ");
    console.writeLine("2. Guard");
    console.writeLine("3. Alarm");
    // Both keys may be anything at all; unknown ones simply change nothing or mean 0.
    const std::string flag = readAnyKey(game);
    console.writeLine("Set to?");
    console.writeLine("1. On");
    console.writeLine("0. Off");
    if (flag == "3") console.writeLine("3. No alarm");
    state.scratchText = console.readKey();
    const std::string& value = state.scratchText;
    if (flag == "1") {
        state.civ = value == "1" ? 1 : 0;
    } else if (flag == "2") {
        state.guard = value == "1" ? 1 : 0;
    } else if (flag == "3") {
        state.alarm = value == "1" ? 1 : value == "3" ? 3 : 0;
    }
}

void showPlaceAndFlags(Game& game) {
    Console& console = game.console;
    const GameState& state = game.state;
    console.writeLine("Place: " + state.location);
    console.writeLine("Civ: " + std::to_string(state.civ));
    console.writeLine("Guard: " + std::to_string(state.guard));
    console.writeLine("Alarm: " + std::to_string(state.alarm));
}

void debugFight(Game& game) {
    game.console.clearScreen();
    game.console.writeText("Enemy: ");
    game.console.readWord(game.state.command);
    // A copy: the fight stores every key pressed in it into command.
    const std::string enemyName = game.state.command;
    checkDeath(game, fight(game, enemyName));
}

void healthCheat(Game& game) {
    game.console.clearScreen();
    game.console.writeLine("Health=999999");
    game.state.health = 999999;
}

void niceTry(Game& game) {
    game.console.writeLine("   Nice try!");
    game.console.pauseAndClear();
    checkDeath(game, 1);
    endGame();  // not reached: a result of 1 is a death, and checkDeath ends the game
}

}  // namespace vantrell
