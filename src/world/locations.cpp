// Describing where the player stands, from the location table.
#include "world/locations.h"

#include "world/location_table.h"

namespace vantrell {

namespace {

// Before the first move, and where a save file names a key the game does not know.
constexpr Passage labDoor({"In front of you is a door."}, Layout::asWritten);
constexpr Passage unknownKey({"Invalid Location/Save game, quit to menu."}, Layout::asWritten);

}  // namespace

bool isLocationKey(std::string_view key) { return findLocation(key) != nullptr; }

std::optional<std::string_view> placeName(std::string_view key) {
    if (key == "intro") return "Lab, end of the hallway";
    const LocationRow* row = findLocation(key);
    if (row == nullptr) return std::nullopt;
    return row->place;
}

void describeLocation(Game& game) {
    Console& console = game.console;
    console.clearScreen();
    if (game.state.location == "intro") {
        writeLines(console, labDoor);
        return;
    }
    // A save file can hold any key; the player is told and the game goes on there.
    const LocationRow* row = findLocation(game.state.location);
    if (row == nullptr) {
        writeLines(console, unknownKey);
        return;
    }
    Lines lines = row->text;
    if (row->ending == nullptr) {
        writeLines(console, lines);
        return;
    }
    writeOpen(console, lines);
    row->ending(game);
}

void moveTo(Game& game, Place place) {
    game.state.location = place.key();
    describeLocation(game);
}

}  // namespace vantrell
