// The command prompt and its dispatch table.
#pragma once

#include "core/game.h"

namespace vantrell {

// Belongs to one run of the command loop; never saved.
struct DebugMode {
    bool on = false;
};

// Runs until the game ends (GameEnded) or the program does (ProgramExit).
[[noreturn]] void commandLoop(Game& game, bool loadFirst);
// The same loop for a game already described and waiting for its first command.
[[noreturn]] void readCommands(Game& game);

}  // namespace vantrell
