// The command prompt: words matched whole and in table order, type-ahead, the place described
// again after a screen of its own, the way out and its question.
#include "shell/command_loop.h"

#include "core/story.h"
#include "game_fixture.h"

namespace vantrell::testing {
namespace {

using CommandLoop = GameFixture;

// No input is queued, so the loop shows its opening and stops at the first prompt. Running out of
// input ends a run with programExit(0), which many tests below rely on; a game the player ends
// gives gameEnded instead.
TEST_F(CommandLoop, NewGameStartsWithTheHallwayLineAndThePrompt) {
    EXPECT_EQ(play([&] { commandLoop(game, session, false); }), programExit(0));
    EXPECT_EQ(screen(), (std::vector<std::string>{"You are at the end of the hallway. In front of you is a door. ",
                                                  "Command: "}));
}

struct WordCase {
    const char* typed;
    std::vector<std::string> screenAfter;  // the screen once the word is handled
};

// Adds the table's cases to the common fixture. The leading :: is needed because the enclosing
// namespace is itself called testing and would otherwise be searched for WithParamInterface.
class CommandWords : public CommandLoop, public ::testing::WithParamInterface<WordCase> {};

TEST_P(CommandWords, AnswerOnAClearedScreen) {
    type(GetParam().typed);
    EXPECT_EQ(play([&] { commandLoop(game, session, false); }), programExit(0));
    // A copy, since the prompt is added to it and the parameter is const. The cases list only the
    // answer, and the prompt that follows each of them is added here once.
    auto expected = GetParam().screenAfter;
    expected.push_back("Command: ");
    EXPECT_EQ(screen(), expected);
}

// The second line comes only with the first few refusals of a session. Each case handles a single
// word in a fresh fixture, so it can be expected throughout the table.
const std::vector<std::string> refused{"Invalid Command.", "Type help to see the commands."};
const std::vector<std::string> labDoor{"In front of you is a door."};
const std::vector<std::string> noWay{"You can't move that direction currently."};

// Any letter case and the usual synonyms for the words the player is told of; the hidden
// words only as they are spelled, and a letter alone is no direction.
INSTANTIATE_TEST_SUITE_P(
    Table, CommandWords,
    ::testing::Values(WordCase{"xyzzy", refused}, WordCase{"wce", refused}, WordCase{"red_ravens_sing_odd_0", refused},
                      WordCase{"bkegtfdpqfgfphnofc", refused}, WordCase{"MEL", refused}, WordCase{"b", refused},
                      WordCase{"red_ravens_sing_odd_1x", refused}, WordCase{"Red_ravens_sing_odd_1", refused},
                      WordCase{"location", labDoor}, WordCase{"Location", labDoor}, WordCase{"LOCATION", labDoor},
                      WordCase{"look", labDoor}, WordCase{"l", labDoor}, WordCase{"Look", labDoor},
                      WordCase{"back", noWay}, WordCase{"Back", noWay}, WordCase{"go back", noWay}));

// The five words must be at least as many as the refusals that carry the hint. If
// refusalsPointingToHelp is raised above 5, more have to be typed here.
TEST_F(CommandLoop, OnlyTheFirstFewRefusalsPointToHelp) {
    for (int i = 0; i < 5; ++i) type("xyzzy");
    EXPECT_EQ(play([&] { commandLoop(game, session, false); }), programExit(0));
    // Counts over all recorded screens, as each refusal clears the one before it and the last
    // screen alone would show one hint at most.
    const auto hints = [&] {
        int n = 0;
        for (const auto& s : console.screens())
            for (const auto& line : s.texts()) n += line == "Type help to see the commands.";
        return n;
    };
    EXPECT_EQ(hints(), Session::refusalsPointingToHelp);
    // A new game points to help afresh.
    type("xyzzy");
    // The console has not been told to forget, so the count goes on from the first run. One more
    // hint shows that starting a new game with the same session sets its count of refusals back.
    EXPECT_EQ(play([&] { commandLoop(game, session, false); }), programExit(0));
    EXPECT_EQ(hints(), Session::refusalsPointingToHelp + 1);
}

// Enter alone at a prompt for what a command works on: back to the command prompt, nothing
// done and nothing cleared.
TEST_F(CommandLoop, EnterAloneAtAnObjectPromptGoesBack) {
    // An item to lose: the checks below find it still in its place, so backing out of a prompt
    // uses nothing up.
    game.state.item1 = "Key";
    for (const auto& [command, prompt] : {std::pair{"examine", "Object: "}, std::pair{"action", "Object: "},
                                          std::pair{"talk", "Individual: "}, std::pair{"go", "Direction: "}}) {
        SCOPED_TRACE(command);
        // Drops the screens of the previous pass. Without it, clears() and screen() would also
        // reflect the commands tried before this one.
        console.forget();
        type(command);
        type("");
        // readCommands goes straight to the prompt, where commandLoop would first show the
        // opening. That is why the expected screen starts with the command line and has no
        // description of the place.
        EXPECT_EQ(play([&] { readCommands(game, session); }), programExit(0));
        EXPECT_EQ(console.clears(), 0);
        EXPECT_EQ(screen(), (std::vector<std::string>{"Command: " + std::string(command), prompt, "Command: "}));
        EXPECT_EQ(game.state.location, "intro");
        EXPECT_EQ(game.state.item1, "Key");
    }
    // The key's own question comes on a screen of its own, which gives way to the place.
    console.forget();
    // The object comes with the command, so "Object: " is already answered and the empty line
    // reaches the key's own question.
    type("action key");
    type("");
    EXPECT_EQ(play([&] { readCommands(game, session); }), programExit(0));
    EXPECT_EQ(screenBefore(1), std::vector<std::string>{"Use Key With What: "});
    EXPECT_EQ(screen(), (std::vector<std::string>{"In front of you is a door.", "Command: "}));
    EXPECT_EQ(game.state.item1, "Key");
}

TEST_F(CommandLoop, SeveralWordsNameOneThingOrLeaveTheRestForTheNextPrompt) {
    game.state.location = "security";
    // Both words after the command name one thing. Were only "alarm" taken, "shut-off" would be
    // left over as a command and refused.
    type("examine alarm shut-off");
    type("X the Computers");
    EXPECT_EQ(play([&] { readCommands(game, session); }), programExit(0));
    // The "Object: " prompt is written even though its answer came on the same line. The answer
    // itself then goes to a screen of its own, so this is the screen before the last.
    EXPECT_EQ(screenBefore(1),
              (std::vector<std::string>{"The alarm is active.", "Command: X the Computers", "Object: "}));
    EXPECT_TRUE(screen().front().starts_with("All of the computers are on.")) << screen().front();

    // "door" answers; "forward" is the next command.
    game.state.location = "intro";
    console.forget();
    // The object's name ends where the words stop matching: "door" is examined and "forward" stays
    // queued. It then runs as a command of its own and moves the player from the intro to the
    // security station.
    type("examine door forward");
    EXPECT_EQ(play([&] { readCommands(game, session); }), programExit(0));
    EXPECT_TRUE(wrote("It is unlocked."));
    EXPECT_EQ(game.state.location, "security");
    EXPECT_FALSE(wrote("Invalid Command."));
}

TEST_F(CommandLoop, GoOrWalkBeforeADirectionMovesOnce) {
    game.state.alarm = 0;  // the recreation room's guard stays at his game show
    // Covers a direction on the same line and one given at the prompt: "go forward" leads to
    // security, then "Walk" asks and "Back" answers it, leading to the recreation room. "go up"
    // names no direction and must be refused once, not once for each word.
    type("go forward");
    type("Walk");
    type("Back");
    type("go up");
    EXPECT_EQ(play([&] { commandLoop(game, session, false); }), programExit(0));
    EXPECT_EQ(game.state.location, "recroom") << "forward, then back into the recreation room";
    EXPECT_EQ(screen().front(), "Invalid Command.");
    int refusals = 0;
    for (const auto& s : console.screens())
        for (const auto& line : s.texts()) refusals += line == "Invalid Command.";
    EXPECT_EQ(refusals, 1) << "only for \"up\"";
}

// The space closes the inventory that "i" opens. "X" then asks for an object, and the echoed
// "Object: door" shows that it arrived at the examine prompt and wasn't taken for an unknown word.
TEST_F(CommandLoop, SynonymsReachTheirCommands) {
    type("i");
    press(" ");
    type("X");
    type("door");
    EXPECT_EQ(play([&] { commandLoop(game, session, false); }), programExit(0));
    EXPECT_TRUE(wrote("Inventory"));
    EXPECT_TRUE(wrote("Object: door"));
    EXPECT_FALSE(wrote("Invalid Command."));
}

// Each does what "action" does: the alarm at the security station is shut off.
TEST_F(CommandLoop, UseTakeAndGetAct) {
    for (const char* word : {"use", "take", "get"}) {
        SCOPED_TRACE(word);
        // Each word needs an alarm that still sounds. With the state kept, "take" and "get" would
        // pass on the alarm that "use" had shut off.
        game.state = GameState{};
        game.state.location = "security";
        type(std::string(word) + " alarm");
        EXPECT_EQ(play([&] { readCommands(game, session); }), programExit(0));
        EXPECT_FALSE(alarmSounding(game.state));
    }
}

// The unknown word at the end clears the screen, which leaves the one with the blank lines as the
// screen before the last. "Command: " appears there once, so a blank line doesn't repeat the
// prompt.
TEST_F(CommandLoop, EmptyLinesWriteNothingAndWaitOn) {
    type("");
    type("   ");
    type("xyzzy");
    EXPECT_EQ(play([&] { commandLoop(game, session, false); }), programExit(0));
    // Only the echo of the typed lines follows the first prompt.
    EXPECT_EQ(screenBefore(1), (std::vector<std::string>{
                                   "You are at the end of the hallway. In front of you is a door. ",
                                   "Command: ", "   ", "xyzzy"}));
}

TEST_F(CommandLoop, HelpShowsBothPagesAndThenThePlaceAgain) {
    type("help");
    press("ab");
    EXPECT_EQ(play([&] { commandLoop(game, session, false); }), programExit(0));
    // screenBefore counts backwards from the last screen, so the larger number is the earlier
    // page.
    EXPECT_EQ(screenBefore(3)[0], "Command List");
    EXPECT_EQ(screenBefore(2)[0], "Combat Instructions");
    EXPECT_EQ(screen(), (std::vector<std::string>{"In front of you is a door.", "Command: "}));
}

TEST_F(CommandLoop, TheInventoryAndTheCreditsEndOnThePlace) {
    // The number is how many key presses the pages take. Too few and the run would stop before
    // reaching the place; too many and inputLeft would still report a key.
    for (const auto& [word, pages] : {std::pair{"inventory", 1}, std::pair{"credits", 4}}) {
        SCOPED_TRACE(word);
        console.forget();
        type(word);
        press(std::string(static_cast<std::size_t>(pages), ' '));
        EXPECT_EQ(play([&] { commandLoop(game, session, false); }), programExit(0));
        EXPECT_EQ(screen(), (std::vector<std::string>{"In front of you is a door.", "Command: "}));
        EXPECT_FALSE(console.inputLeft());
    }
}

// "forward" waits behind "quit" on the same line and must stay unread. The result is gameEnded,
// and no question is asked, because no move has been made since the start.
TEST_F(CommandLoop, QuitWithNothingDoneEndsTheGameAtOnce) {
    type("quit forward");
    EXPECT_EQ(play([&] { commandLoop(game, session, false); }), gameEnded);
    EXPECT_TRUE(console.inputLeft()) << "nothing after quit is read";
}

TEST_F(CommandLoop, QuitAfterAMoveAsksAndNoKeepsTheGameGoing) {
    type("forward");
    type("quit");
    // The "x" must be passed over without counting as an answer, or the "n" would be left for a
    // later question.
    press("xn");  // a key that answers nothing, then no
    EXPECT_EQ(play([&] { commandLoop(game, session, false); }), programExit(0));
    EXPECT_EQ(screenBefore(1).back(),
              "Quit to the main menu? What you did since your last save is lost. (y/n)");
    EXPECT_EQ(screen().front(), "   You are in a security station. The chairs stand empty and nobody is on");
    EXPECT_EQ(game.state.location, "security");

    console.forget();
    // Declining didn't count as saving, so the move is still unsaved and the question comes again.
    // This time "y" ends the game, in a run that carries on from the same state.
    type("quit");
    press("y");
    EXPECT_EQ(play([&] { readCommands(game, session); }), gameEnded);
}

TEST_F(CommandLoop, QuitRightAfterASaveOrALoadAsksNothing) {
    // One line runs three commands in turn: move, save, quit. The key 1 answers the save, and no
    // "y" is queued, so a question from quit would leave the run without an answer and without
    // gameEnded.
    type("forward save quit");
    press("1");
    EXPECT_EQ(play([&] { commandLoop(game, session, false); }), gameEnded);
    EXPECT_FALSE(console.inputLeft());

    // Puts the player back at the start, so that finding him in the security station afterwards
    // proves the saved game was loaded by the loop started with true.
    newGame(game.state);
    type("quit");
    press("1");
    EXPECT_EQ(play([&] { commandLoop(game, session, true); }), gameEnded);
    EXPECT_EQ(game.state.location, "security");
    EXPECT_FALSE(console.inputLeft());
}

TEST_F(CommandLoop, DebugSwitchWorksOnlyInItsMode) {
    // Typed twice so that a first use that changed something would show in the answer to the
    // second. The last screen is the same as for any unknown word.
    type("red_ravens_sing_odd_1 red_ravens_sing_odd_1");
    EXPECT_EQ(play([&] { commandLoop(game, session, false); }), programExit(0));
    EXPECT_EQ(screen(), (std::vector<std::string>{"Invalid Command.", "Type help to see the commands.", "Command: "}));
}

// The word counts only in lower case, as "MEL" is refused in the table above. Both key presses are
// needed: with one missing, the run would end for want of input and not with gameEnded.
TEST_F(CommandLoop, TrapWordEndsTheGameInEitherMode) {
    type("mel");
    press("  ");  // the trap's own pause, then the game-over screen's
    EXPECT_EQ(play([&] { commandLoop(game, session, false); }), gameEnded);
}

}  // namespace
}  // namespace vantrell::testing
