// The location table and the description of where the player stands.
#pragma once

#include <optional>
#include <string_view>

#include "core/game.h"
#include "world/places.h"

namespace vantrell {

// True for every key of the location table ("intro" has no row and is not one).
bool isLocationKey(std::string_view key);
// The place's short name, as the save menus show it; nothing for a key the game does not know.
std::optional<std::string_view> placeName(std::string_view key);
// Clears the screen and describes state.location; the fatal recreation room ends the game.
void describeLocation(Game& game);
// Puts the player at a key and describes it: every way of going somewhere ends here.
void moveTo(Game& game, Place place);
// Whether the player stands at a place the code names.
inline bool standsAt(const GameState& state, Place place) { return state.location == place.key(); }

}  // namespace vantrell
