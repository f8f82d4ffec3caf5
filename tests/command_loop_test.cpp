// The command prompt: words matched whole and in table order, type-ahead, the place described
// again after a screen of its own, the way out and its question.
#include "shell/command_loop.h"

#include "game_fixture.h"

namespace vantrell::testing {
namespace {

using CommandLoop = GameFixture;

TEST_F(CommandLoop, NewGameStartsWithTheHallwayLineAndThePrompt) {
    EXPECT_EQ(play([&] { commandLoop(game, false); }), programExit(0));
    EXPECT_EQ(screen(), (std::vector<std::string>{"You are at the end of the hallway. In front of you is a door. ",
                                                  "Command: "}));
}

struct WordCase {
    const char* typed;
    std::vector<std::string> screenAfter;  // the screen once the word is handled
};

class CommandWords : public CommandLoop, public ::testing::WithParamInterface<WordCase> {};

TEST_P(CommandWords, AnswerOnAClearedScreen) {
    type(GetParam().typed);
    EXPECT_EQ(play([&] { commandLoop(game, false); }), programExit(0));
    auto expected = GetParam().screenAfter;
    expected.push_back("Command: ");
    EXPECT_EQ(screen(), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Table, CommandWords,
    ::testing::Values(WordCase{"xyzzy", {"Invalid Command."}}, WordCase{"Help", {"Invalid Command."}},
                      WordCase{"FORWARD", {"Invalid Command."}}, WordCase{"wce", {"Invalid Command."}},
                      WordCase{"red_ravens_sing_odd_0", {"Invalid Command."}},
                      WordCase{"bkegtfdpqfgfphnofc", {"Invalid Command."}},
                      WordCase{"location", {"In front of you is a door."}},
                      WordCase{"back", {"You can't move that direction currently."}},
                      WordCase{"go back", {"You can't move that direction currently."}}));

TEST_F(CommandLoop, EmptyLinesWriteNothingAndWaitOn) {
    type("");
    type("   ");
    type("xyzzy");
    EXPECT_EQ(play([&] { commandLoop(game, false); }), programExit(0));
    // Only the echo of the typed lines follows the first prompt.
    EXPECT_EQ(screenBefore(1), (std::vector<std::string>{
                                   "You are at the end of the hallway. In front of you is a door. ",
                                   "Command: ", "   ", "xyzzy"}));
}

TEST_F(CommandLoop, HelpShowsBothPagesAndThenThePlaceAgain) {
    type("help");
    press("ab");
    EXPECT_EQ(play([&] { commandLoop(game, false); }), programExit(0));
    EXPECT_EQ(screenBefore(3)[0], "Command List");
    EXPECT_EQ(screenBefore(2)[0], "Combat Instructions");
    EXPECT_EQ(screen(), (std::vector<std::string>{"In front of you is a door.", "Command: "}));
}

TEST_F(CommandLoop, TheInventoryAndTheCreditsEndOnThePlace) {
    for (const auto& [word, pages] : {std::pair{"inventory", 1}, std::pair{"credits", 4}}) {
        SCOPED_TRACE(word);
        console.forget();
        type(word);
        press(std::string(static_cast<std::size_t>(pages), ' '));
        EXPECT_EQ(play([&] { commandLoop(game, false); }), programExit(0));
        EXPECT_EQ(screen(), (std::vector<std::string>{"In front of you is a door.", "Command: "}));
        EXPECT_FALSE(console.inputLeft());
    }
}

TEST_F(CommandLoop, QuitWithNothingDoneEndsTheGameAtOnce) {
    type("quit forward");
    EXPECT_EQ(play([&] { commandLoop(game, false); }), gameEnded);
    EXPECT_TRUE(console.inputLeft()) << "nothing after quit is read";
}

TEST_F(CommandLoop, QuitAfterAMoveAsksAndNoKeepsTheGameGoing) {
    type("forward");
    type("quit");
    press("xn");  // a key that answers nothing, then no
    EXPECT_EQ(play([&] { commandLoop(game, false); }), programExit(0));
    EXPECT_EQ(screenBefore(1).back(),
              "Quit to the main menu? What you did since your last save is lost. (y/n)");
    EXPECT_EQ(screen().front(), "   You are in a security station. The chairs stand empty and nobody is on");
    EXPECT_EQ(game.state.location, "security");

    console.forget();
    type("quit");
    press("y");
    EXPECT_EQ(play([&] { readCommands(game); }), gameEnded);
}

TEST_F(CommandLoop, QuitRightAfterASaveOrALoadAsksNothing) {
    type("forward save quit");
    press("1");
    EXPECT_EQ(play([&] { commandLoop(game, false); }), gameEnded);
    EXPECT_FALSE(console.inputLeft());

    newGame(game.state);
    type("quit");
    press("1");
    EXPECT_EQ(play([&] { commandLoop(game, true); }), gameEnded);
    EXPECT_EQ(game.state.location, "security");
    EXPECT_FALSE(console.inputLeft());
}

TEST_F(CommandLoop, DebugSwitchWorksOnlyInItsMode) {
    type("red_ravens_sing_odd_1 red_ravens_sing_odd_1");
    EXPECT_EQ(play([&] { commandLoop(game, false); }), programExit(0));
    EXPECT_EQ(screen(), (std::vector<std::string>{"Invalid Command.", "Command: "}));
}

TEST_F(CommandLoop, TrapWordEndsTheGameInEitherMode) {
    type("mel");
    press("  ");  // the trap's own pause, then the game-over screen's
    EXPECT_EQ(play([&] { commandLoop(game, false); }), gameEnded);
}

}  // namespace
}  // namespace vantrell::testing
