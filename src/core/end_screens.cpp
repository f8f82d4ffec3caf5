// The screens that end a game, and the check that turns a lost fight into one.
#include "core/game_end.h"
#include "core/end_screens.h"

namespace vantrell {

void endOfDemo(Game& game) {
    game.console.clearScreen();
    game.console.writeLine("END OF DEMO");
    game.console.pauseAndClear();
    endGame();
}

void gameOver(Game& game) {
    Console& console = game.console;
    console.setColor(color::highlight);
    console.writeLine();
    console.writeLine("                                 GAME OVER");
    console.writeLine();
    console.setColor(color::normal);
    console.pauseAndClear();
    endGame();
}

void checkDeath(Game& game, int fightResult) {
    if (fightResult == 1) gameOver(game);
}

}  // namespace vantrell
