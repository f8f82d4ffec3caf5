// The hidden words: the two switches, the four debug commands, and the two traps.
#include "shell/debug_mode.h"

#include <algorithm>

#include "game_fixture.h"
#include "save/save_menu.h"

namespace vantrell::testing {
namespace {

class DebugWords : public GameFixture {
protected:
    // Types the words one per line into a fresh command loop until input runs out.
    Outcome playWords(std::initializer_list<std::string> words) {
        for (const std::string& word : words) type(word);
        return play([&] { commandLoop(game, session, false); });
    }
};

TEST_F(DebugWords, SwitchWordsWorkOnlyInTheirOwnMode) {
    EXPECT_EQ(playWords({"red_ravens_sing_odd_0"}), programExit(0));
    EXPECT_EQ(screen(), (std::vector<std::string>{"Invalid Command.", "Type help to see the commands.", "Command: "}));

    EXPECT_EQ(playWords({"red_ravens_sing_odd_1"}), programExit(0));
    EXPECT_EQ(screen(), (std::vector<std::string>{"Debug mode enabled", "Command: "}));

    EXPECT_EQ(playWords({"red_ravens_sing_odd_1", "red_ravens_sing_odd_1"}), programExit(0));
    EXPECT_EQ(screen(), (std::vector<std::string>{"Invalid Command.", "Type help to see the commands.", "Command: "}));

    EXPECT_EQ(playWords({"red_ravens_sing_odd_1", "red_ravens_sing_odd_0"}), programExit(0));
    EXPECT_EQ(screen(), (std::vector<std::string>{"Debug mode disabled", "Command: "}));

    EXPECT_EQ(playWords({"red_ravens_sing_odd_1", "red_ravens_sing_odd_0", "red_ravens_sing_odd_0"}),
              programExit(0));
    EXPECT_EQ(screen(), (std::vector<std::string>{"Invalid Command.", "Type help to see the commands.", "Command: "}));
}

TEST_F(DebugWords, DebugCommandsAreInvalidWhileDebugModeIsOff) {
    for (const std::string word : {"vedjdtjvqfey", "wce", "fzieomgviibij", "bkegtfdpqfgfphnofc"}) {
        SCOPED_TRACE(word);
        EXPECT_EQ(playWords({"red_ravens_sing_odd_1", "red_ravens_sing_odd_0", word}), programExit(0));
        EXPECT_EQ(screen(), (std::vector<std::string>{"Invalid Command.", "Type help to see the commands.", "Command: "}));
        EXPECT_EQ(game.state.health, 100);
    }
}

TEST_F(DebugWords, WceShowsThePlaceAndFlagsUnderTheScreen) {
    game.state.alarm = 3;
    game.state.civ = 0;
    EXPECT_EQ(playWords({"red_ravens_sing_odd_1", "wce"}), programExit(0));
    EXPECT_EQ(screen(), (std::vector<std::string>{"Debug mode enabled", "Command: wce", "Place: intro",
                                                  "Civ: 0", "Guard: 1", "Alarm: 3", "Command: "}));
}

struct SettingsCase {
    std::string keys;
    std::int32_t civ, guard, alarm;
};

TEST_F(DebugWords, TheSettingsMenuTakesAnyKeys) {
    // Every flag starts at 7, a value no key gives, so that each change and each flag left
    // alone shows.
    const std::vector<SettingsCase> cases{
        {"11", 1, 7, 7},    {"10", 0, 7, 7}, {"1x", 0, 7, 7}, {"21", 7, 1, 7},
        {"2\x1b", 7, 0, 7}, {"31", 7, 7, 1}, {"33", 7, 7, 3}, {"30", 7, 7, 0},
        {"3A", 7, 7, 0},    {"9x", 7, 7, 7}, {"A1", 7, 7, 7}, {"43", 7, 7, 7},
    };
    for (const SettingsCase& c : cases) {
        SCOPED_TRACE(c.keys);
        game.state.civ = game.state.guard = game.state.alarm = 7;
        press(c.keys);
        EXPECT_EQ(playWords({"red_ravens_sing_odd_1", "vedjdtjvqfey"}), programExit(0));
        EXPECT_FALSE(console.inputLeft()) << "both keys are read";
        std::vector<std::string> expected{"1. Civ", "2. Guard", "3. Alarm", "Set to?", "1. On", "0. Off"};
        if (c.keys[0] == '3') expected.push_back("3. No alarm");
        expected.push_back("Command: ");
        EXPECT_EQ(screen(), expected);
        EXPECT_EQ(std::tie(game.state.civ, game.state.guard, game.state.alarm),
                  std::tie(c.civ, c.guard, c.alarm));
    }
}

TEST_F(DebugWords, TheSettingsMenuTakesAKeyWithoutACharacter) {
    game.state.civ = 1;
    type("red_ravens_sing_odd_1");
    type("vedjdtjvqfey");
    press("1");
    console.pressSpecialKey();
    EXPECT_EQ(play([&] { commandLoop(game, session, false); }), programExit(0));
    EXPECT_EQ(game.state.civ, 0);
}

TEST_F(DebugWords, TheEnemyPromptReadsOneWordAndAWonFightReturnsToThePrompt) {
    // No enemy is called "nobody": its record is empty, so the fight is won at once.
    type("red_ravens_sing_odd_1");
    type("fzieomgviibij nobody wce");
    press("k");  // the pause after the victory
    EXPECT_EQ(play([&] { commandLoop(game, session, false); }), programExit(0));
    EXPECT_FALSE(console.inputLeft());
    const std::string shown = console.transcript();
    const std::size_t prompt = shown.find("\fEnemy: ");
    ASSERT_NE(prompt, std::string::npos) << "the prompt starts a cleared screen";
    EXPECT_NE(shown.find("You are attacked by a nobody.", prompt), std::string::npos);
    const std::vector<std::string> last = screen();
    ASSERT_GE(last.size(), 3u);
    EXPECT_EQ(std::vector<std::string>(last.end() - 3, last.end()),
              (std::vector<std::string>{"Guard: 1", "Alarm: 1", "Command: "}))
        << "the word after the name waits for the next prompt";
}

TEST_F(DebugWords, ALostDebugFightEndsTheGame) {
    game.state.health = 0;  // killed before the first turn
    type("red_ravens_sing_odd_1");
    type("fzieomgviibij guard");
    press("k");
    EXPECT_EQ(play([&] { commandLoop(game, session, false); }), gameEnded);
    const std::vector<std::string> death = screenBefore(1);
    EXPECT_NE(std::find(death.begin(), death.end(), "You have been killed."), death.end());
    EXPECT_NE(std::find(death.begin(), death.end(), "                                 GAME OVER"),
              death.end());
}

TEST_F(DebugWords, HealthCheatSurvivesASaveAndALoadButDebugModeDoesNot) {
    press("1");
    EXPECT_EQ(playWords({"red_ravens_sing_odd_1", "bkegtfdpqfgfphnofc", "save"}), programExit(0));
    EXPECT_EQ(screenBefore(2), (std::vector<std::string>{"Health=999999", "Command: save"}));
    ASSERT_EQ(game.state.health, 999999);

    newGame(game.state);
    ASSERT_EQ(game.state.health, 100);
    press("1");
    type("wce");
    EXPECT_EQ(play([&] { commandLoop(game, session, true); }), programExit(0));
    EXPECT_EQ(game.state.health, 999999);
    EXPECT_EQ(screen(), (std::vector<std::string>{"Invalid Command.", "Type help to see the commands.", "Command: "}));
}

TEST_F(DebugWords, TrapWordsEndTheGameInAndOutOfDebugMode) {
    for (const std::string trap : {"mel", "dpteyy"}) {
        for (bool debugOn : {false, true}) {
            SCOPED_TRACE(trap + (debugOn ? " in debug mode" : " out of debug mode"));
            if (debugOn) type("red_ravens_sing_odd_1");
            type(trap);
            press("kk");  // the trap's pause, then the game-over screen's key for the menu
            EXPECT_EQ(play([&] { commandLoop(game, session, false); }), gameEnded);
            EXPECT_FALSE(console.inputLeft());
            const auto& screens = console.screens();
            const std::vector<std::string> trapScreen = screens.at(screens.size() - 3).texts();
            ASSERT_GE(trapScreen.size(), 2u);
            EXPECT_EQ(trapScreen.at(trapScreen.size() - 2), "   Nice try!");
            EXPECT_EQ(trapScreen.back(), ScriptedConsole::pausePrompt);
            EXPECT_EQ(screens.at(screens.size() - 2).texts(),
                      (std::vector<std::string>{"", "                                 GAME OVER", "",
                                                "Press U to take back your last move, or any other key "
                                                "for the main menu."}));
            console.forget();
        }
    }
}

}  // namespace
}  // namespace vantrell::testing
