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

// Slot 1 to 3 read into the game state. A damaged file is read as far as it goes and is known
// by the location it lost; it never reaches the game state, so no game can start from it and
// be saved over a good slot.
SlotLoad loadSlot(Game& game, int slot) {
    const auto contents = game.slots.read(slotFile(slot));
    if (!contents) return SlotLoad::empty;
    GameState loaded = game.state;
    readSave(*contents, loaded);
    if (loaded.location != "intro" && !isLocationKey(loaded.location)) return SlotLoad::damaged;
    game.state = std::move(loaded);
    return SlotLoad::loaded;
}

constexpr Passage damagedSlot({"Invalid Location/Save game, quit to menu."}, Layout::asWritten);

// Why a slot did not load, on the screen as it stands.
void tellUnloaded(Console& console, int slot, SlotLoad load) {
    if (load == SlotLoad::damaged)
        writeLines(console, damagedSlot);
    else
        console.writeLine("Slot " + std::to_string(slot) + " is empty.");
}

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

// Asks again after an empty or damaged slot, until a slot loads or the player cancels.
void loadMenu(Game& game) {
    game.console.clearScreen();
    drawLoadMenu(game);
    for (;;) {
        const std::string key = readChoice(game, {"1", "2", "3", "4"});
        if (key == "4") endGame();
        const SlotLoad load = loadSlot(game, slotNumber(key));
        if (load == SlotLoad::loaded) {
            describeLocation(game);
            return;
        }
        game.console.writeLine();
        tellUnloaded(game.console, slotNumber(key), load);
        game.console.pauseAndClear();
        drawLoadMenu(game);
    }
}

bool loadAtStart(Game& game, int slot) {
    newGame(game.state);
    const SlotLoad load = loadSlot(game, slot);
    if (load == SlotLoad::loaded) {
        describeLocation(game);
        return true;
    }
    game.console.clearScreen();
    tellUnloaded(game.console, slot, load);
    game.console.pauseAndClear();
    return false;
}

}  // namespace vantrell
