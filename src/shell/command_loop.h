// The command prompt and its dispatch table.
#pragma once

#include <string>

#include "core/game.h"

namespace vantrell {

// Belongs to one run of the command loop; never saved.
struct DebugMode {
    bool on = false;
};

// What one run of the command loop keeps beside the game; never saved. Its owner outlives
// the game (the main menu's frame), so that a game's end unwinds through no frame with
// anything to destroy: that would cost the unwinder a second start.
struct Session {
    DebugMode debug;
    // The play fields as last saved or loaded, or as the game began: quitting with anything
    // else asks first.
    std::string kept;
    // How often a word has been refused; the first few refusals point to help.
    int refusals = 0;
    static constexpr int refusalsPointingToHelp = 3;
    // The word typed at the prompt.
    std::string command;
};

// What a game shows before its first command: the end of the hallway, or the load menu.
void startCommands(Game& game, bool loadFirst);
// The command loop for a game already described and waiting for its first command; the
// session starts afresh.
[[noreturn]] void readCommands(Game& game, Session& session);

// Runs until the game ends (GameEnded) or the program does (ProgramExit). Defined here, where
// the compiler builds it into its caller: a game's end unwinds one frame fewer.
[[noreturn]] inline void commandLoop(Game& game, Session& session, bool loadFirst) {
    startCommands(game, loadFirst);
    readCommands(game, session);
}

}  // namespace vantrell
