// "Object: ", shared by examine and action.
#pragma once

#include "core/game.h"

namespace vantrell {

// Writes the prompt, reads one word into state.objectName, clears the screen.
void readObjectName(Game& game);

}  // namespace vantrell
