// The talk command.
#pragma once

#include "core/game.h"

namespace vantrell {

void talk(Game& game);
void cannotTalk(Game& game);

}  // namespace vantrell
