#include "shell/size_check.h"

#include <string>

namespace vantrell {

namespace {

std::string shown(ScreenSize size) { return std::to_string(size.columns) + "x" + std::to_string(size.rows); }

}  // namespace

// Its lines stay short: it is read on a screen too narrow for the rest of the game.
void checkScreenSize(Game& game) {
    const std::optional<ScreenSize> size = game.console.screenSize();
    if (!size || (size->columns >= laidOutFor.columns && size->rows >= laidOutFor.rows)) return;
    Console& console = game.console;
    console.clearScreen();
    console.setColor(color::heading);
    console.writeLine("Screen Too Small");
    console.writeLine("================");
    console.setColor(color::normal);
    console.writeLine();
    console.writeLine("This game is laid out for " + shown(laidOutFor) + ":");
    console.writeLine(std::to_string(laidOutFor.columns) + " columns and " + std::to_string(laidOutFor.rows) +
                      " rows.");
    console.writeLine("Your terminal is " + shown(*size) + ".");
    console.writeLine();
    console.writeLine("Lines may break in the wrong places");
    console.writeLine("and long screens scroll out of sight.");
    console.writeLine("Enlarge the window, or play on as it is.");
    console.writeLine();
    console.pauseAndClear();
}

}  // namespace vantrell
