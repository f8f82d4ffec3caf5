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

// The key "1" to "3" as an index into slotFiles.
std::size_t slotIndex(const std::string& key) { return static_cast<std::size_t>(key[0] - '1'); }

void drawMenu(Console& console, std::string_view heading) {
    writeHeading(console, heading, "=========");
    console.writeLine("1. Slot");
    console.writeLine("2. Slot");
    console.writeLine("3. Slot");
    console.writeLine("4. Cancel");
}

}  // namespace

void saveMenu(Game& game) {
    game.state.menuActive = 1;
    game.console.clearScreen();
    drawMenu(game.console, "Save Game");
    while (game.state.menuActive == 1) {
        const std::string key = readChoice(game, {"1", "2", "3", "4"});
        game.state.menuActive = 0;
        if (key == "4") {
            describeLocation(game);
            continue;
        }
        const bool saved = game.slots.write(std::string(slotFiles[slotIndex(key)]), writeSave(game.state));
        game.console.clearScreen();
        // A save that did not reach the disk whole must never look like one that did.
        if (saved)
            game.console.writeLine("Saved.");
        else
            game.console.writeLine("The game could not be saved. Slot " + key + " is unchanged.");
    }
}

void drawLoadMenu(Game& game) { drawMenu(game.console, "Load Game"); }

void loadMenu(Game& game) {
    game.state.menuActive = 1;
    game.console.clearScreen();
    drawLoadMenu(game);
    while (game.state.menuActive == 1) {
        const std::string key = readChoice(game, {"1", "2", "3", "4"});
        if (key == "4") endGame();
        if (const auto contents = game.slots.read(std::string(slotFiles[slotIndex(key)]))) {
            readSave(*contents, game.state);
            game.state.menuActive = 0;
            describeLocation(game);
        } else {
            game.console.writeLine();
            game.console.writeLine("Slot " + key + " is empty.");
            game.console.pauseAndClear();
            drawLoadMenu(game);
        }
    }
}

}  // namespace vantrell
