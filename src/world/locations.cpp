#include "world/locations.h"

namespace vantrell {

// Placeholder until the location table is built.
bool isLocationKey(std::string_view) { return false; }
void describeLocation(Game& game) {
    game.console.clearScreen();
    if (game.state.location == "intro") game.console.writeLine("In front of you is a door.");
}

}  // namespace vantrell
