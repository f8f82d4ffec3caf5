// The talk command and the town scene it leads to.
#pragma once

#include "core/game.h"

namespace vantrell {

void talk(Game& game);
void cannotTalk(Game& game);
void townScene(Game& game);

}  // namespace vantrell
