#include "shell/debug_mode.h"

#include "shell/screens.h"

namespace vantrell {

// Placeholder until the debug words are built.
void enableDebugMode(Game&, DebugMode& debug) { debug.on = true; }
void disableDebugMode(Game&, DebugMode& debug) { debug.on = false; }
void flagSettingsMenu(Game&) {}
void showPlaceAndFlags(Game&) {}
void debugFight(Game&) {}
void healthCheat(Game&) {}
void niceTry(Game& game) { gameOver(game); }

}  // namespace vantrell
