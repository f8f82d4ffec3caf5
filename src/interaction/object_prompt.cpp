#include "interaction/object_prompt.h"

namespace vantrell {

std::string readObjectName(Game& game) {
    game.console.writeText("Object: ");
    std::string word;
    game.console.readWord(word);
    game.console.clearScreen();
    return word;
}

}  // namespace vantrell
