// The screens that end a game.
#include "core/end_screens.h"
#include "core/passage.h"

namespace vantrell {

namespace {

constexpr Passage endOfTheDemo({"END OF DEMO"}, Layout::asWritten);
constexpr Passage gameOverLine({"                                 GAME OVER"}, Layout::asWritten);
constexpr Passage takeBackOffer({"Press U to take back your last move, or any other key for the main menu."},
                                Layout::asWritten);
// Shown as buttons where the screen has them; every key is taken all the same.
constexpr std::string_view takeBackKeys[] = {"u", " "};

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
    // A death before the first command has no move to take back.
    if (game.history.empty()) {
        pauseAndClear(console);
        return;
    }
    writeLines(console, takeBackOffer);
    const std::string key = console.readKey(takeBackKeys);
    if (key == "u" || key == "U") throw TakeBack{};  // the place is described afresh
    console.clearScreen();
}

}  // namespace vantrell
