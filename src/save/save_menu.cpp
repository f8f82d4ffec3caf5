#include "save/save_menu.h"

#include <algorithm>
#include <array>
#include <ctime>
#include <optional>
#include <string>

#include "save/save_file.h"
#include "core/choice.h"
#include "core/game_end.h"
#include "core/passage.h"
#include "world/location_table.h"
#include "world/locations.h"

namespace vantrell {

namespace {

// clang-format off
constexpr Passage cancelChoice({"4. Cancel"}, Layout::asWritten);
constexpr Passage savedLine({"Saved."}, Layout::asWritten);
// clang-format on

// The key "1" to "3" as the slot's number.
int slotNumber(const std::string& key) { return key[0] - '0'; }
std::string slotFile(int slot) { return std::string(slotFiles[static_cast<std::size_t>(slot - 1)]); }

enum class SlotLoad { loaded, empty, damaged };

// A damaged file is read as far as it goes and is known by the location it lost.
bool knowsPlace(const GameState& state) { return state.location == "intro" || isLocationKey(state.location); }

// Slot 1 to 3 read into the game state, which from then on is that slot's game. A damaged
// file never reaches the game state, so no game can start from it and be saved over a good
// slot.
SlotLoad loadSlot(Game& game, int slot) {
    const auto contents = game.slots.read(slotFile(slot));
    if (!contents) return SlotLoad::empty;
    GameState loaded = game.state;
    readSave(*contents, loaded);
    if (!knowsPlace(loaded)) return SlotLoad::damaged;
    game.state = std::move(loaded);
    game.watcher.gameBegun(game.state);
    return SlotLoad::loaded;
}

// Why a slot did not load, on the screen as it stands.
void tellUnloaded(Console& console, int slot, SlotLoad load) {
    if (load == SlotLoad::damaged)
        writeLines(console, damagedSlot);
    else
        console.writeLine("Slot " + std::to_string(slot) + " is empty.");
}

// Before the main menu: described and ready for the first command, or told why not.
bool startLoaded(Game& game, int slot, SlotLoad load) {
    if (load == SlotLoad::loaded) {
        describeLocation(game);
        return true;
    }
    game.console.clearScreen();
    tellUnloaded(game.console, slot, load);
    pauseAndClear(game.console);
    return false;
}

// "19 Dec 2026 08:20", by the player's own clock. The game never sets the locale's time
// names, so the month reads alike everywhere.
std::string calendarTime(const Clock& clock, std::int64_t seconds) {
    const std::tm time = clock.localTime(seconds);
    char text[32];
    const std::size_t length = std::strftime(text, sizeof text, "%d %b %Y %H:%M", &time);
    return {text, length};
}

// What the slot holds, shown beside its number: where its game was saved, and when.
std::optional<std::string> slotSummary(Game& game, int slot) {
    const auto contents = game.slots.read(slotFile(slot));
    if (!contents) return std::nullopt;
    GameState saved;
    readSave(*contents, saved);
    std::string place(placeName(saved.location).value_or("Damaged save"));
    place.resize(std::max(place.size(), placeWidth), ' ');
    const auto when = game.slots.savedAt(slotFile(slot));
    return when ? place + "  saved " + calendarTime(game.clock, *when) : place;
}

void drawMenu(Game& game, std::string_view heading) {
    writeHeading(game.console, heading, "=========");
    for (int slot = 1; slot <= 3; ++slot)
        game.console.writeLine(std::to_string(slot) + ". " + slotSummary(game, slot).value_or("Empty slot"));
    writeLines(game.console, cancelChoice);
}

}  // namespace

// A slot that holds a game is saved over only once the player has said so.
bool saveMenu(Game& game) {
    std::string key;
    for (;;) {
        game.console.clearScreen();
        drawMenu(game, "Save Game");
        key = readChoice(game, {"1", "2", "3", "4"});
        if (key == "4") {
            describeLocation(game);
            return false;
        }
        if (!game.slots.read(slotFile(slotNumber(key)))) break;
        game.console.writeLine();
        game.console.writeLine("Slot " + key + " holds a saved game. Save over it? (y/n)");
        if (readChoice(game, {"y", "n"}) == "y") break;
    }
    const bool saved = game.slots.write(slotFile(slotNumber(key)), writeSave(game.state));
    // The place first, so the player knows where they stand; a save that did not reach the
    // disk whole must never look like one that did.
    describeLocation(game);
    game.console.writeLine();
    if (saved)
        writeLines(game.console, savedLine);
    else
        game.console.writeLine("The game could not be saved. Slot " + key + " is unchanged.");
    return saved;
}

void drawLoadMenu(Game& game) { drawMenu(game, "Load Game"); }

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
        pauseAndClear(game.console);
        drawLoadMenu(game);
    }
}

bool loadAtStart(Game& game, int slot) {
    newGame(game.state);
    return startLoaded(game, slot, loadSlot(game, slot));
}

bool resumeAtStart(Game& game, std::string_view saved) {
    newGame(game.state);
    GameState loaded = game.state;
    readSave(saved, loaded);
    const bool whole = knowsPlace(loaded);
    if (whole) game.state = std::move(loaded);
    return startLoaded(game, 0, whole ? SlotLoad::loaded : SlotLoad::damaged);
}

bool loadsWhole(std::string_view contents) {
    GameState state;
    readSave(contents, state);
    return knowsPlace(state);
}

}  // namespace vantrell
