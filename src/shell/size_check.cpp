/*
 * Measures the console and, when it is too small, shows one screen giving the needed and the
 * actual size, then waits for the player. The game goes on either way.
 */
#include "shell/size_check.h"

#include <string>

#include "core/passage.h"

namespace vantrell {

namespace {

// Its lines stay short: they are read on a screen too narrow for the rest of the game.
constexpr Passage advice({
    "Long lines are broken between words,",
    "but long screens scroll out of sight.",
    "Enlarge the window, or play on as it is.",
}, Layout::asWritten);

// Columns come first, as in "80x25".
std::string shown(ScreenSize size) { return std::to_string(size.columns) + "x" + std::to_string(size.rows); }

}  // namespace

void checkScreenSize(Game& game) {
    const std::optional<ScreenSize> size = game.console.screenSize();
    // An unknown size passes in silence. Both dimensions must reach the limit: 80x25 passes, while
    // 100x24 gets the warning for its rows.
    if (!size || (size->columns >= laidOutFor.columns && size->rows >= laidOutFor.rows)) return;
    Console& console = game.console;
    console.clearScreen();
    writeHeading(console, "Screen Too Small", "================");
    console.writeLine("This game is laid out for " + shown(laidOutFor) + ":");
    console.writeLine(std::to_string(laidOutFor.columns) + " columns and " + std::to_string(laidOutFor.rows) +
                      " rows.");
    console.writeLine("Your terminal is " + shown(*size) + ".");
    console.writeLine();
    writeLines(console, advice);
    console.writeLine();
    // The pause keeps the advice up until it has been read.
    pauseAndClear(console);
}

}  // namespace vantrell
