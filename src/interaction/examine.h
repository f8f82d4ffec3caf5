// The examine command.
#pragma once

#include "shell/game.h"

namespace vantrell {

void examine(Game& game);
void nothingImportant(Game& game);

}  // namespace vantrell
