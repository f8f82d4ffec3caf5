// The help and credits pages.
#pragma once

#include "core/game.h"

namespace vantrell {

void showHelp(Game& game);
void showCredits(Game& game);

}  // namespace vantrell
