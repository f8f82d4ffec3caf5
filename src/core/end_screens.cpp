// The screens that end a game, and the check that turns a lost fight into one.
#include "core/game_end.h"
#include "core/end_screens.h"
#include "core/passage.h"

namespace vantrell {

namespace {

constexpr Passage endOfTheDemo({"END OF DEMO"}, Layout::asWritten);
constexpr Passage gameOverLine({"                                 GAME OVER"}, Layout::asWritten);

}  // namespace

void endOfDemo(Game& game) {
    game.console.clearScreen();
    writeLines(game.console, endOfTheDemo);
    game.console.pauseAndClear();
    endGame();
}

void gameOver(Game& game) {
    Console& console = game.console;
    console.setColor(color::highlight);
    console.writeLine();
    writeLines(console, gameOverLine);
    console.writeLine();
    console.setColor(color::normal);
    console.pauseAndClear();
    endGame();
}

void checkDeath(Game& game, int fightResult) {
    if (fightResult == 1) gameOver(game);
}

}  // namespace vantrell
