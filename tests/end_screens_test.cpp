// The screens that end a game, and the help and credits pages' fixed layout.
#include "core/end_screens.h"
#include "shell/screens.h"

#include "game_fixture.h"

namespace vantrell::testing {
namespace {

using EndScreens = GameFixture;

TEST_F(EndScreens, GameOverComesUnderTheLastTextInLightGrey) {
    console.writeLine("The guard fires.");
    press("x");
    EXPECT_EQ(play([&] { gameOver(game); }), gameEnded);
    const auto& before = console.screens().at(0);
    ASSERT_EQ(before.texts(), (std::vector<std::string>{"The guard fires.", "", std::string(33, ' ') + "GAME OVER",
                                                        "", std::string(ScriptedConsole::pausePrompt)}));
    EXPECT_EQ(before.lines[2].spans[0].color, color::highlight);
    EXPECT_EQ(before.lines[4].spans[0].color, color::normal);
    EXPECT_TRUE(before.pausedAtEnd);
    EXPECT_EQ(console.clears(), 1);
}

TEST_F(EndScreens, EndOfDemoClearsShowsItsLineAndEnds) {
    console.writeLine("old text");
    press("x");
    EXPECT_EQ(play([&] { endOfDemo(game); }), gameEnded);
    EXPECT_EQ(screenBefore(1), (std::vector<std::string>{"END OF DEMO", std::string(ScriptedConsole::pausePrompt)}));
}

// Shape of every fixed page: headings in their colour, widths, the lines that are quoted.
TEST_F(EndScreens, HelpAndCreditsPagesKeepTheirLayout) {
    press("abcdef");
    ASSERT_EQ(play([&] { showHelp(game); }), returned);
    ASSERT_EQ(play([&] { showCredits(game); }), returned);
    std::vector<ScriptedConsole::Screen> screens{ScriptedConsole::Screen{}};
    for (const auto& screen : console.screens())
        if (screen.pausedAtEnd) screens.push_back(screen);
    ASSERT_EQ(screens.size(), 7u);  // a placeholder, then 2 help pages and 4 credits pages
    struct Page {
        const char* heading;
        std::size_t lines;  // including heading, underline and the pause prompt
    };
    const Page pages[] = {{"Command List", 3 + 13 + 1 + 3 + 1 + 2 + 1},  {"Combat Instructions", 3 + 2 + 1 + 5 + 1 + 6 + 1},
                          {"Credits", 3 + 8 + 1},                {"Special Thanks", 3 + 13 + 1 + 1},
                          {"Inspiration", 3 + 16 + 1 + 1},        {nullptr, 2 + 1 + 2 + 1}};
    for (std::size_t p = 0; p < std::size(pages); ++p) {
        const auto& page = screens[1 + p];
        SCOPED_TRACE(p);
        EXPECT_EQ(page.lines.size(), pages[p].lines);
        EXPECT_TRUE(page.pausedAtEnd);
        for (const auto& line : page.lines) EXPECT_LE(line.text().size(), 79u) << line.text();
        if (pages[p].heading) {
            EXPECT_EQ(page.lines[0].text(), pages[p].heading);
            EXPECT_EQ(page.lines[1].text(), std::string(page.lines[0].text().size(), '='));
            EXPECT_EQ(page.lines[0].spans[0].color, color::heading);
            EXPECT_EQ(page.lines[1].spans[0].color, color::heading);
            EXPECT_EQ(page.lines[2].text(), "");
            EXPECT_EQ(page.lines[3].spans[0].color, color::normal);
        } else {
            EXPECT_EQ(page.lines[0].text(), "Vantrell");
            EXPECT_NE(page.lines[1].text().find("2003"), std::string::npos);
            EXPECT_NE(page.lines[4].text().find("example.org"), std::string::npos);
        }
    }
    EXPECT_EQ(screens[1].lines[3].text(), "help      = Displays this menu");
    EXPECT_EQ(screens[1].lines[15].text(), "quit      = Exits to the menu");
    // The first page, pause prompt and all, fits the 25 rows of the console.
    EXPECT_LE(screens[1].lines.size(), 24u);
    EXPECT_EQ(screens[2].lines[6].text(), "1. Fire Primary Weapon     6. Reload Primary Weapon");
    const char* labels[] = {"Lead Designer:", "Story:", "Programming:", "Savegame Encoder:", "Testing:", "", "", ""};
    for (std::size_t i = 0; i < std::size(labels); ++i) {
        const std::string row = screens[3].lines[3 + i].text();
        ASSERT_GT(row.size(), 18u);
        EXPECT_EQ(row.substr(0, 18), (std::string(labels[i]) + std::string(18, ' ')).substr(0, 18));
        EXPECT_NE(row[18], ' ');
    }
}

}  // namespace
}  // namespace vantrell::testing
