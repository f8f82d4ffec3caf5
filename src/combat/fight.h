// One whole fight, and the med-hypo that can be used in and out of it.
#pragma once

#include <string>

#include "core/game.h"

namespace vantrell {

// 1 when the player was killed, 0 when the enemy was. Hand the result to checkDeath.
int fight(Game& game, const std::string& enemyName);
void useMedHypo(Game& game);
// Health, in red when it runs low, and armor: the top of the fight's status, and of the
// inventory.
void writeCondition(Game& game);

}  // namespace vantrell
