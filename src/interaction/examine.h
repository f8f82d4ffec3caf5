// The examine command.
#pragma once

#include "core/game.h"

namespace vantrell {

void examine(Game& game);
void nothingImportant(Game& game);

}  // namespace vantrell
