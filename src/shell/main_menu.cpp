#include "shell/main_menu.h"

#include <array>
#include <string>

#include "scenes/scenes.h"
#include "core/choice.h"
#include "shell/command_loop.h"
#include "core/game_end.h"
#include "core/end_screens.h"
#include "core/passage.h"
#include "save/save_menu.h"
#include "shell/screens.h"
#include "shell/size_check.h"

namespace vantrell {

namespace {

// clang-format off
// Each glyph is 5 rows of 4 cells; '#' is a block.
using Glyph = std::array<std::string_view, 5>;
constexpr std::array<Glyph, 8> titleGlyphs{{
    {"#  #", "#  #", "#  #", " ## ", " ## "},  // V
    {" ## ", "#  #", "####", "#  #", "#  #"},  // A
    {"#  #", "## #", "# ##", "#  #", "#  #"},  // N
    {"####", " ## ", " ## ", " ## ", " ## "},  // T
    {"### ", "#  #", "### ", "# # ", "#  #"},  // R
    {"####", "#   ", "### ", "#   ", "####"},  // E
    {"#   ", "#   ", "#   ", "#   ", "####"},  // L
    {"#   ", "#   ", "#   ", "#   ", "####"},  // L
}};
// clang-format on

constexpr std::string_view bannerIndent = "             ";  // 13 columns
constexpr std::string_view letterGap = "  ";

// One banner row as the terminal shows it, built by the compiler. The blue background must
// stop at the last block, so the row ends there.
struct BannerRow {
    std::array<char, 128> bytes{};
    std::size_t size = 0;
    constexpr std::string_view view() const { return {bytes.data(), size}; }
};

consteval BannerRow bannerRow(std::size_t row) {
    std::array<char, 64> cells{};
    std::size_t width = 0;
    auto add = [&](std::string_view part) {
        for (char c : part) cells[width++] = c;
    };
    add(bannerIndent);
    for (std::size_t i = 0; i < titleGlyphs.size(); ++i) {
        if (i > 0) add(letterGap);
        add(titleGlyphs[i][row]);
    }
    while (cells[width - 1] == ' ') --width;
    BannerRow out;
    for (std::size_t i = 0; i < width; ++i) {
        const std::string_view cell = cells[i] == '#' ? blockChar : std::string_view(" ");
        for (char c : cell) out.bytes[out.size++] = c;
    }
    return out;
}

constexpr std::array<BannerRow, 5> bannerRows{bannerRow(0), bannerRow(1), bannerRow(2), bannerRow(3), bannerRow(4)};

constexpr Passage menuLines({
    "                                 Main Menu",
    "                                 =========",
    "                                 1. New Game",
    "                                 2. Load Game",
    "                                 3. Instructions",
    "                                 4. Credits",
    "                                 5. Quit",
}, Layout::asWritten);

}  // namespace

void drawMainMenu(Game& game) {
    Console& console = game.console;
    console.clearScreen();
    console.setColor(color::heading);
    console.writeLine();
    for (const BannerRow& row : bannerRows) console.writeLine(row.view());
    console.writeLine();
    // Not passages: both lines have always been padded with blanks, which a passage refuses.
    console.writeLine("                                    0.0121b                           ");
    console.writeText("                                 DEMO Version                                   ");
    console.setColor(color::normal);
    console.writeLine();
    for (int i = 0; i < 3; ++i) console.writeLine();
    writeLines(console, menuLines);
}

void afterGame(Game& game) {
    game.history.clear();
    game.watcher.gameEnded();
}

void mainMenu(Game& game, std::optional<int> startSlot) {
    // Out here, where no game's end unwinds through it.
    Session session;
    checkScreenSize(game);
    // The size is measured again each time the player comes back to the menu, not right after
    // the check at start.
    bool measured = true;
    if (startSlot) {
        // As the main menu would have left it, from the loaded game's first screen on.
        game.console.setColor(color::normal);
        try {
            if (loadAtStart(game, *startSlot)) {
                measured = false;
                readCommands(game, session);
            }
        } catch (const GameEnded&) {
            // As after any game: the menu comes next.
            afterGame(game);
        }
    }
    for (;;) {
        if (!measured) checkScreenSize(game);
        measured = false;
        drawMainMenu(game);
        const std::string key = readChoice(game, {"1", "2", "3", "4", "5"});
        try {
            if (key == "1") {
                newGame(game.state);
                game.watcher.gameBegun(game.state);
                openingScene(game);
                commandLoop(game, session, false);
            } else if (key == "2") {
                newGame(game.state);
                commandLoop(game, session, true);
            } else if (key == "3") {
                showHelp(game);
            } else if (key == "4") {
                showCredits(game);
            } else {
                game.console.restoreColors();
                game.console.clearScreen();
                exitProgram(0);
            }
        } catch (const GameEnded&) {
            // The game is over and fully unwound; draw the menu afresh.
            afterGame(game);
        }
    }
}

}  // namespace vantrell
