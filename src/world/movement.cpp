#include "world/movement.h"

namespace vantrell {

// Placeholder until the movement graph is built.
void move(Game& game) { cannotMove(game); }
void cannotMove(Game& game) { game.console.writeLine("You can't move that direction currently."); }

}  // namespace vantrell
