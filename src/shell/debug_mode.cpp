// Debug mode: the flag settings, the place and flags shown, a fight on demand and the cheats.
#include "shell/debug_mode.h"

#include <string>

#include "combat/fight.h"
#include "core/choice.h"
#include "core/end_screens.h"
#include "core/passage.h"
#include "core/story.h"
#include "world/locations.h"

namespace vantrell {

namespace {

// clang-format off
constexpr Passage debugOn({"Debug mode enabled"}, Layout::asWritten);
constexpr Passage debugOff({"Debug mode disabled"}, Layout::asWritten);
constexpr Passage flagMenu({"1. Civ", "2. Guard", "3. Alarm"}, Layout::asWritten);
constexpr Passage valueMenu({"Set to?", "1. On", "0. Off"}, Layout::asWritten);
// Shown only after flag 3 was picked, as the alarm alone can be set to a third value.
constexpr Passage noAlarmValue({"3. No alarm"}, Layout::asWritten);
// Repeats the number that healthCheat assigns; the two have to be changed together.
constexpr Passage cheatedHealth({"Health=999999"}, Layout::asWritten);
constexpr Passage niceTryLine({"   Nice try!"});
// clang-format on

}  // namespace

// The flag lives in the session and not in the game state, so neither a save nor undo carries it,
// and a new run of the command loop starts with it off. The dispatcher reads it to decide which
// hidden words work.
void enableDebugMode(Game& game, DebugMode& debug) {
    game.console.clearScreen();
    writeLines(game.console, debugOn);
    debug.on = true;
}

void disableDebugMode(Game& game, DebugMode& debug) {
    game.console.clearScreen();
    writeLines(game.console, debugOff);
    debug.on = false;
}

void flagSettingsMenu(Game& game) {
    Console& console = game.console;
    GameState& state = game.state;
    console.clearScreen();
    writeLines(console, flagMenu);
    // Both keys may be anything at all; unknown ones simply change nothing or mean 0.
    const std::string flag = readAnyKey(game);
    writeLines(console, valueMenu);
    if (flag == "3") writeLines(console, noAlarmValue);
    const std::string value = console.readKey();
    if (flag == "1") {
        setStoredFlag(state, StoryFlag::civ, value == "1" ? 1 : 0);
    } else if (flag == "2") {
        setStoredFlag(state, StoryFlag::guard, value == "1" ? 1 : 0);
    } else if (flag == "3") {
        // Key 1 stores 1, key 3 stores 3 and any other key stores 0, so 2 gives 0. For the other
        // two flags, 3 gives 0 as well.
        setStoredFlag(state, StoryFlag::alarm, value == "1" ? 1 : value == "3" ? 3 : 0);
    }
}

void showPlaceAndFlags(Game& game) {
    Console& console = game.console;
    const GameState& state = game.state;
    console.writeLine("Place: " + state.location);
    console.writeLine("Civ: " + std::to_string(storedFlag(state, StoryFlag::civ)));
    console.writeLine("Guard: " + std::to_string(storedFlag(state, StoryFlag::guard)));
    console.writeLine("Alarm: " + std::to_string(storedFlag(state, StoryFlag::alarm)));
}

// The place is described only when the fight returns. If it is left by a TakeBack, the command
// loop restores the game and describes the place instead.
void debugFight(Game& game) {
    game.console.clearScreen();
    game.console.writeText("Enemy: ");
    std::string enemyName;
    game.console.readWord(enemyName);
    fight(game, enemyName);
    describeLocation(game);
}

void healthCheat(Game& game) {
    game.console.clearScreen();
    writeLines(game.console, cheatedHealth);
    game.state.health = 999999;
}

// Declared as never returning, so gameOver must leave by an exception; if it came back, the
// behavior would be undefined.
void niceTry(Game& game) {
    writeLines(game.console, niceTryLine);
    pauseAndClear(game.console);
    gameOver(game);
}

}  // namespace vantrell
