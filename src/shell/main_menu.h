// The main menu: the hub every game starts from and returns to.
#pragma once

#include <optional>
#include <string_view>

#include "core/game.h"

namespace vantrell {

// The full block of the title banner, as the terminal shows it (UTF-8 of U+2588).
inline constexpr std::string_view blockChar = "\xE2\x96\x88";

void drawMainMenu(Game& game);
// What follows any game's end, however it ended: nothing of it can be taken back.
void afterGame(Game& game);
// Loops until "5. Quit", which throws ProgramExit{0}. With `startSlot`, the game saved in
// that slot is played first, and the menu comes when it ends or cannot be loaded.
[[noreturn]] void mainMenu(Game& game, std::optional<int> startSlot = std::nullopt);

}  // namespace vantrell
