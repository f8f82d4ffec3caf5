// One whole fight, and the med-hypo that can be used in and out of it.
#pragma once

#include <string>

#include "core/game.h"

namespace vantrell {

// Returns when the enemy is killed; the player's death ends the game with its screen.
void fight(Game& game, const std::string& enemyName);
void useMedHypo(Game& game);

}  // namespace vantrell
