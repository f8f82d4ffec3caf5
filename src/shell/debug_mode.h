// The hidden words of the command loop.
#pragma once

#include "shell/command_loop.h"
#include "core/game.h"

namespace vantrell {

void enableDebugMode(Game& game, DebugMode& debug);
void disableDebugMode(Game& game, DebugMode& debug);
void flagSettingsMenu(Game& game);
void showPlaceAndFlags(Game& game);
void debugFight(Game& game);
void healthCheat(Game& game);
// The trap words: "   Nice try!", then game over.
[[noreturn]] void niceTry(Game& game);

}  // namespace vantrell
