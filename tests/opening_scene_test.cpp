// The opening scene's choice: only "r" and "s" count; "s" ends the game, "r" starts it.
#include "scenes/scenes.h"

#include "game_fixture.h"
#include "shell/command_loop.h"

namespace vantrell::testing {
namespace {

using OpeningScene = GameFixture;

// The capitals, the special key and "x" are passed over, so "s" makes the choice and the space is
// left for the pause.
TEST_F(OpeningScene, OnlyLowerCaseRAndSCount) {
    press("RS");
    console.pressSpecialKey();
    press("xs ");
    EXPECT_EQ(play([&] { openingScene(game); }), gameEnded);
    const auto first = console.screens().at(1).texts();
    ASSERT_EQ(first.size(), 10u);
    EXPECT_EQ(first[7], "   'Stop! Who are you?' he shouts.");
    EXPECT_EQ(first[8], "");
    EXPECT_EQ(first[9], "Run or Stay?");
    // Stay: six lines, then game over under them.
    const auto stay = screenBefore(1);
    // Four lines follow the story's six, at indexes 6 to 9, with the heading second among them at
    // index 7.
    ASSERT_EQ(stay.size(), 6u + 4u);
    EXPECT_EQ(stay[7], std::string(33, ' ') + "GAME OVER");
    EXPECT_FALSE(console.inputLeft());  // the last key is the pause's
}

TEST_F(OpeningScene, RunLeadsToTheHallwayPromptWithTheStateUntouched) {
    press("r ");
    EXPECT_EQ(play([&] { openingScene(game); }), returned);
    // Both keys are spent by now, "r" on the choice and the space on the pause, so the loop meets
    // the end of the input at its prompt and ends the program with status 0.
    EXPECT_EQ(play([&] { commandLoop(game, session, false); }), programExit(0));
    const auto run = screenBefore(1);
    ASSERT_EQ(run.size(), 5u + 1u);
    EXPECT_EQ(run.back(), ScriptedConsole::pausePrompt);
    EXPECT_EQ(screen(), (std::vector<std::string>{"You are at the end of the hallway. In front of you is a door. ",
                                                  "Command: "}));
    // The location is compared with a newly made state, while alarm and health are held to fixed
    // numbers.
    GameState fresh;
    EXPECT_EQ(game.state.location, fresh.location);
    EXPECT_EQ(game.state.alarm, 1);
    EXPECT_EQ(game.state.health, 100);
}

TEST_F(OpeningScene, ProseKeepsItsIndentsAndWidth) {
    press("r ");
    play([&] { openingScene(game); });
    for (const auto& screen : console.screens()) {
        for (const auto& line : screen.texts()) {
            EXPECT_LE(line.size(), 79u) << line;
            EXPECT_EQ(line.find('\t'), std::string::npos);
        }
    }
    // Three spaces and then the letter: one space more or fewer fails here.
    EXPECT_EQ(console.screens().at(1).texts()[0].substr(0, 4), "   Y");
    EXPECT_EQ(screenBefore(1)[0].substr(0, 4), "   Y");
}

}  // namespace
}  // namespace vantrell::testing
