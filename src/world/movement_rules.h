// The numbered rules of the movement table and the refusals they answer with.
#pragma once

#include <optional>
#include <string_view>

#include "core/game.h"
#include "world/movement_table.h"

namespace vantrell {

// Carries out a rule; returns the key the player goes to (and is shown), or nothing
// when he stays. Some rules end the game instead of returning.
std::optional<std::string_view> applyRule(Game& game, Rule rule);

void checkpointRefusal(Game& game);
void officerRefusal(Game& game);

}  // namespace vantrell
