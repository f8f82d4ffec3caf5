#include "save/save_menu.h"

#include <array>
#include <string>

#include "save/save_file.h"
#include "core/choice.h"
#include "core/game_end.h"
#include "core/passage.h"
#include "world/locations.h"

namespace vantrell {

namespace {

// The key "1" to "3" as the slot's number.
int slotNumber(const std::string& key) { return key[0] - '0'; }
std::string slotFile(int slot) { return std::string(slotFiles[static_cast<std::size_t>(slot - 1)]); }

enum class SlotLoad { loaded, empty, damaged };

// A damaged file is read as far as it goes and is known by the location it lost, which
// describing the location reports.
bool knowsPlace(const GameState& state) { return state.location == "intro" || isLocationKey(state.location); }

// Slot 1 to 3 read into the game state, which from then on is that slot's game.
SlotLoad loadSlot(Game& game, int slot) {
    const auto contents = game.slots.read(slotFile(slot));
    if (!contents) return SlotLoad::empty;
    game.watcher.gameBegun();
    readSave(*contents, game.state);
    return knowsPlace(game.state) ? SlotLoad::loaded : SlotLoad::damaged;
}

// A game read in before the main menu: described and ready for its first command, or, when
// damaged, reported and left for the menu.
bool startLoaded(Game& game, bool whole) {
    describeLocation(game);
    if (whole) return true;
    game.console.pauseAndClear();
    return false;
}

std::string emptySlot(int slot) { return "Slot " + std::to_string(slot) + " is empty."; }

void drawMenu(Console& console, std::string_view heading) {
    writeHeading(console, heading, "=========");
    console.writeLine("1. Slot");
    console.writeLine("2. Slot");
    console.writeLine("3. Slot");
    console.writeLine("4. Cancel");
}

}  // namespace

void saveMenu(Game& game) {
    game.console.clearScreen();
    drawMenu(game.console, "Save Game");
    const std::string key = readChoice(game, {"1", "2", "3", "4"});
    if (key == "4") {
        describeLocation(game);
        return;
    }
    const bool saved = game.slots.write(slotFile(slotNumber(key)), writeSave(game.state));
    game.console.clearScreen();
    // A save that did not reach the disk whole must never look like one that did.
    if (saved)
        game.console.writeLine("Saved.");
    else
        game.console.writeLine("The game could not be saved. Slot " + key + " is unchanged.");
}

void drawLoadMenu(Game& game) { drawMenu(game.console, "Load Game"); }

// Asks again after an empty slot, until a slot loads or the player cancels.
void loadMenu(Game& game) {
    game.console.clearScreen();
    drawLoadMenu(game);
    for (;;) {
        const std::string key = readChoice(game, {"1", "2", "3", "4"});
        if (key == "4") endGame();
        if (loadSlot(game, slotNumber(key)) != SlotLoad::empty) {
            describeLocation(game);
            return;
        }
        game.console.writeLine();
        game.console.writeLine(emptySlot(slotNumber(key)));
        game.console.pauseAndClear();
        drawLoadMenu(game);
    }
}

bool loadAtStart(Game& game, int slot) {
    newGame(game.state);
    const SlotLoad load = loadSlot(game, slot);
    if (load != SlotLoad::empty) return startLoaded(game, load == SlotLoad::loaded);
    game.console.clearScreen();
    game.console.writeLine(emptySlot(slot));
    game.console.pauseAndClear();
    return false;
}

bool resumeAtStart(Game& game, std::string_view saved) {
    newGame(game.state);
    readSave(saved, game.state);
    return startLoaded(game, knowsPlace(game.state));
}

bool loadsWhole(std::string_view contents) {
    GameState state;
    readSave(contents, state);
    return knowsPlace(state);
}

}  // namespace vantrell
