// The command prompt and its dispatch table.
#pragma once

#include <string>

#include "core/game.h"

namespace vantrell {

// Belongs to one run of the command loop; never saved.
struct DebugMode {
    bool on = false;
};

// What one run of the command loop keeps beside the game; never saved.
struct Session {
    DebugMode debug;
    // The play fields as last saved or loaded, or as the game began: quitting with anything
    // else asks first.
    std::string kept;
    // How often a word has been refused; the first few refusals point to help.
    int refusals = 0;
    static constexpr int refusalsPointingToHelp = 3;
};

// What a game shows before its first command: the end of the hallway, or the load menu.
void startCommands(Game& game, bool loadFirst);
// The command loop for a game already described and waiting for its first command.
[[noreturn]] void readCommands(Game& game);

// Runs until the game ends (GameEnded) or the program does (ProgramExit).
[[noreturn]] void commandLoop(Game& game, bool loadFirst);

}  // namespace vantrell
