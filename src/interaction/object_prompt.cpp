#include "interaction/object_prompt.h"

namespace vantrell {

void readObjectName(Game& game) {
    game.console.writeText("Object: ");
    game.console.readWord(game.state.objectName);
    game.console.clearScreen();
}

}  // namespace vantrell
