// "Object: ", shared by examine and action.
#pragma once

#include <string>

#include "core/game.h"

namespace vantrell {

// Writes the prompt, reads one word and clears the screen; returns the word.
std::string readObjectName(Game& game);

}  // namespace vantrell
