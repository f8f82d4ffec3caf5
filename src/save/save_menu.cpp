#include "save/save_menu.h"

namespace vantrell {

// Placeholder until the save menus are built.
void saveMenu(Game&) {}
void loadMenu(Game&) {}
void drawLoadMenu(Game&) {}

}  // namespace vantrell
