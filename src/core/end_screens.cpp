// The screens that end a game.
#include "core/end_screens.h"
#include "core/passage.h"

namespace vantrell {

namespace {

constexpr Passage endOfTheDemo({"END OF DEMO"}, Layout::asWritten);
constexpr Passage gameOverLine({"                                 GAME OVER"}, Layout::asWritten);

}  // namespace

void showEndOfDemo(Game& game) {
    game.console.clearScreen();
    writeLines(game.console, endOfTheDemo);
    pauseAndClear(game.console);
}

void showGameOver(Game& game) {
    Console& console = game.console;
    console.setColor(color::highlight);
    console.writeLine();
    writeLines(console, gameOverLine);
    console.writeLine();
    console.setColor(color::normal);
    pauseAndClear(console);
}

}  // namespace vantrell
