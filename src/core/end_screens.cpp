// The screens that end a game.
#include "core/end_screens.h"

namespace vantrell {

void showEndOfDemo(Game& game) {
    game.console.clearScreen();
    game.console.writeLine("END OF DEMO");
    game.console.pauseAndClear();
}

void showGameOver(Game& game) {
    Console& console = game.console;
    console.setColor(color::highlight);
    console.writeLine();
    console.writeLine("                                 GAME OVER");
    console.writeLine();
    console.setColor(color::normal);
    console.pauseAndClear();
}

}  // namespace vantrell
