// The warning shown when the player's terminal is smaller than the screens are drawn for.
#pragma once

#include "core/game.h"

namespace vantrell {

// The size every screen of the game is laid out for.
inline constexpr ScreenSize laidOutFor{.columns = 80, .rows = 25};

// One screen and a pause when the console measures less than that; nothing otherwise.
void checkScreenSize(Game& game);

}  // namespace vantrell
