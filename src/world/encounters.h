// Fights and scenes that some moves set off.
#pragma once

#include "core/game.h"

namespace vantrell {

void ratEncounter(Game& game);
void ratAmbush(Game& game);
void massacreScene(Game& game);

}  // namespace vantrell
