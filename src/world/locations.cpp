// Describing where the player stands, from the location table.
#include "world/locations.h"

#include <algorithm>

#include "world/location_table.h"

namespace vantrell {

namespace {

const LocationRow* findLocation(std::string_view key) {
    auto table = locationTable();
    auto row = std::find_if(table.begin(), table.end(), [key](const LocationRow& r) { return r.key == key; });
    return row == table.end() ? nullptr : &*row;
}

}  // namespace

bool isLocationKey(std::string_view key) { return findLocation(key) != nullptr; }

void describeLocation(Game& game) {
    Console& console = game.console;
    console.clearScreen();
    if (game.state.location == "intro") {
        console.writeLine("In front of you is a door.");
        return;
    }
    // A save file can hold any key; the player is told and the game goes on there.
    const LocationRow* row = findLocation(game.state.location);
    if (row == nullptr) {
        console.writeLine("Invalid Location/Save game, quit to menu.");
        return;
    }
    TextBlock lines = row->lines;
    if (row->ending == nullptr) {
        writeLines(console, lines);
        return;
    }
    if (!lines.empty()) {
        writeLines(console, lines.first(lines.size() - 1));
        console.writeText(lines.back());
    }
    row->ending(game);
}

}  // namespace vantrell
