// The main menu: its exact layout and colours, its keys, and games one after another.
#include "shell/main_menu.h"

#include <algorithm>

#include "game_fixture.h"

namespace vantrell::testing {
namespace {

using MainMenu = GameFixture;

// Turns each block character into one '#', so the expected banner can be written in plain ASCII
// with one character per column. The index moves on by blockChar.size() after a match, because the
// character may take several bytes; anything else is copied byte by byte.
std::string blocksToHash(const std::string& row) {
    std::string out;
    for (std::size_t i = 0; i < row.size();) {
        // Near the end of the row compare() looks only at the bytes that remain, so a short tail
        // is simply unequal.
        if (row.compare(i, blockChar.size(), blockChar) == 0) {
            out += '#';
            i += blockChar.size();
        } else {
            out += row[i++];
        }
    }
    return out;
}

TEST_F(MainMenu, DrawsBannerReleaseLineAndMenuInTheirColours) {
    drawMainMenu(game);
    ASSERT_EQ(console.clears(), 1);
    const auto& lines = console.screen().lines;
    // Must stop the test on a mismatch: the checks below index up to lines[18], the last of the
    // seven menu lines that start at 12.
    ASSERT_EQ(lines.size(), 19u);

    EXPECT_EQ(lines[0].text(), "");
    const std::vector<std::string> banner{
        "             #  #   ##   #  #  ####  ###   ####  #     #",
        "             #  #  #  #  ## #   ##   #  #  #     #     #",
        "             #  #  ####  # ##   ##   ###   ###   #     #",
        "              ##   #  #  #  #   ##   # #   #     #     #",
        "              ##   #  #  #  #   ##   #  #  ####  ####  ####",
    };
    for (std::size_t row = 0; row < banner.size(); ++row) {
        EXPECT_EQ(blocksToHash(lines[1 + row].text()), banner[row]) << "banner row " << row;
    }
    EXPECT_EQ(lines[6].text(), "");
    // The trailing spaces count too: this row is 36 + 7 + 27 = 70 characters wide, the next one 33
    // + 12 + 35 = 80.
    EXPECT_EQ(lines[7].text(), std::string(36, ' ') + "0.0121b" + std::string(27, ' '));
    EXPECT_EQ(lines[8].text(), std::string(33, ' ') + "DEMO Version" + std::string(35, ' '));
    EXPECT_EQ(lines[8].text().size(), 80u);
    for (int i = 0; i <= 8; ++i) {
        // An empty line has no span and a written one exactly one, so checking spans[0] covers the
        // colour of the whole line.
        ASSERT_EQ(lines[i].spans.size(), lines[i].text().empty() ? 0u : 1u) << i;
        if (!lines[i].spans.empty()) {
            EXPECT_EQ(lines[i].spans[0].color, color::heading) << i;
        }
    }
    for (int i = 9; i <= 11; ++i) EXPECT_EQ(lines[i].text(), "");
    const std::vector<std::string> menu{"Main Menu", "=========", "1. New Game", "2. Load Game",
                                        "3. Instructions", "4. Credits", "5. Quit"};
    for (std::size_t i = 0; i < menu.size(); ++i) {
        EXPECT_EQ(lines[12 + i].text(), std::string(33, ' ') + menu[i]);
        EXPECT_EQ(lines[12 + i].spans[0].color, color::normal);
    }
    EXPECT_EQ(console.color(), color::normal);
}

TEST_F(MainMenu, OtherKeysAreIgnoredWithoutARedraw) {
    // None of these keys is on offer, so the one menu drawn has to outlast them all until '5'
    // quits.
    console.pressSpecialKey();
    press("6a \nR5");
    EXPECT_EQ(play([&] { mainMenu(game); }), programExit(0));
    // One draw, then the clear of Quit in the terminal's own colours.
    EXPECT_EQ(console.clears(), 2);
    EXPECT_TRUE(screen().empty());
    EXPECT_TRUE(console.screens().at(1).colorsRestored);
    EXPECT_EQ(console.offers().back(), (std::vector<std::string>{"1", "2", "3", "4", "5"}));
}

TEST_F(MainMenu, InstructionsAndCreditsReturnToTheMenu) {
    // The literals join into one run of keys: '3' and a key for each of two pages, '4' and a key
    // for each of four, then '5'. With the menu shown three times that makes the nine screens
    // expected below.
    press("3xy" "4abcd" "5");
    EXPECT_EQ(play([&] { mainMenu(game); }), programExit(0));
    std::vector<std::string> firstLines;
    // The menu opens with a blank line, so its first banner row stands in for it; the empty screen
    // left by quitting is skipped.
    for (const auto& s : console.screens())
        if (!s.lines.empty()) firstLines.push_back(s.lines[s.lines[0].text().empty() ? 1 : 0].text());
    const std::vector<std::string> expected{
        "             " + std::string(blockChar) + "  " + std::string(blockChar),
        "Command List", "Combat Instructions",
        "             " + std::string(blockChar) + "  " + std::string(blockChar),
        "Credits", "Special Thanks", "Inspiration", "Vantrell",
        "             " + std::string(blockChar) + "  " + std::string(blockChar)};
    ASSERT_EQ(firstLines.size(), expected.size());
    // Only the start of each line is compared, since the menu entries spell out just the first two
    // blocks of the banner row.
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(firstLines[i].substr(0, expected[i].size()), expected[i]);
}

TEST_F(MainMenu, NewGameResetsWhatTheLastGameLeft) {
    game.state.health = 999999;
    game.state.primaryWeapon = "AK";
    game.state.primaryWeaponName = "AK-74";
    game.state.location = "sconnect";
    press("1");
    EXPECT_EQ(play([&] { mainMenu(game); }), programExit(0));  // input ends at "Run or Stay?"
    EXPECT_EQ(game.state.health, 100);
    EXPECT_EQ(game.state.primaryWeapon, "none");
    // A new game resets the weapon but leaves its name as it was; this pins that difference.
    EXPECT_EQ(game.state.primaryWeaponName, "AK-74");
    EXPECT_EQ(game.state.location, "intro");
}

TEST_F(MainMenu, AHundredGamesInARowEachStartFresh) {
    for (int i = 0; i < 100; ++i) {
        // '1' starts the game, 'r' answers "Run or Stay?" and the space passes the pause, which
        // brings up the command prompt for "quit".
        press("1r ");
        type("quit");
    }
    press("5");
    EXPECT_EQ(play([&] { mainMenu(game); }), programExit(0));
    // Each game: menu, opening, run, pause's clear... then the menu again.
    int menus = 0, prompts = 0;
    for (const auto& s : console.screens()) {
        for (const auto& line : s.lines) {
            if (line.text() == "                                 5. Quit") ++menus;
            // Searching backwards from position 0 can match only at the start of the line, so this
            // is a prefix test.
            if (line.text().rfind("Command: ", 0) == 0) ++prompts;
        }
    }
    // One menu before each of the 100 games, and the one where '5' quits.
    EXPECT_EQ(menus, 101);
    EXPECT_EQ(prompts, 100);
    EXPECT_FALSE(console.inputLeft());
}

// A game's history ends with it: a death in the next game's opening, before any prompt,
// offers nothing to take back.
TEST_F(MainMenu, TheNextGameTakesNothingBackFromTheLast) {
    // The first game makes a move, so it has a history to leave behind. Quitting then takes a 'y'
    // as well, unlike quitting at the first prompt.
    press("1r ");
    type("forward");
    type("quit");
    press("y");
    // Staying is the death in the opening; the space passes its pause and leads back to the menu.
    press("1s ");
    press("5");
    EXPECT_EQ(play([&] { mainMenu(game); }), programExit(0));
    const auto& screens = console.screens();
    const auto over = std::find_if(screens.begin(), screens.end(), [](const auto& s) {
        const auto texts = s.texts();
        return std::find(texts.begin(), texts.end(), std::string(33, ' ') + "GAME OVER") != texts.end();
    });
    ASSERT_NE(over, screens.end());
    // The pause prompt being the last line shows that no offer follows the death.
    EXPECT_EQ(over->texts().back(), ScriptedConsole::pausePrompt);
    EXPECT_FALSE(console.inputLeft());
}

}  // namespace
}  // namespace vantrell::testing
