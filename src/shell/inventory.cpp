#include "shell/inventory.h"

namespace vantrell {

// Placeholder until the inventory screen is built.
void showInventory(Game& game) { game.console.clearScreen(); }

}  // namespace vantrell
