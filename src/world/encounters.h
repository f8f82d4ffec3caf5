// The fights that some moves set off.
#pragma once

#include "core/game.h"

namespace vantrell {

void ratEncounter(Game& game);
void ratAmbush(Game& game);

}  // namespace vantrell
