// Keys and words as a terminal sends them: sequences that are one press, a terminal that takes no
// escapes, words typed ahead and keys pressed ahead of a fight's end.
#include <gtest/gtest.h>

#include "core/game_state.h"
#include "save/save_file.h"

#include "pty_game.h"

namespace vantrell::testing {
namespace {

struct SequenceKey {
    const char* name;
    std::string_view bytes;
};

void PrintTo(const SequenceKey& key, std::ostream* os) { *os << key.name; }

class TerminalKeys : public ::testing::TestWithParam<SequenceKey> {};

// At a choice the key is dropped; at a pause it is the one press that goes on; and none of
// its bytes reaches a later key or the next word.
TEST_P(TerminalKeys, AKeyThatSendsASequenceIsOnePressMatchingNoChoice) {
    const std::string_view key = GetParam().bytes;
    PtyGame game;
    ASSERT_TRUE(game.waitFor(menuEnd));
    game.press(key);
    game.idle(settle);
    game.press("1");
    ASSERT_TRUE(game.waitFor("Run or Stay?"));
    game.press(key);
    game.idle(settle);
    EXPECT_EQ(game.outputSinceWait().find(pausePrompt), std::string_view::npos) << "the key made a choice";
    game.press("r");
    ASSERT_TRUE(game.waitFor(pausePrompt));
    game.press(key);
    play(game, {{"Command: ", "quit\n", Step::line}, {menuEnd, "5"}});
    expectExitAsFound(game, 0);
    EXPECT_EQ(game.output().find("Invalid Command."), std::string::npos) << "a byte of the key leaked";
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Keys, TerminalKeys, ::testing::Values(
    SequenceKey{"Up", "\x1b[A"},
    SequenceKey{"UpApplicationMode", "\x1bOA"},
    SequenceKey{"Home", "\x1b[1~"},
    SequenceKey{"F1", "\x1bOP"},
    SequenceKey{"F5", "\x1b[15~"},
    SequenceKey{"F1LinuxConsole", "\x1b[[A"},
    SequenceKey{"AltX", "\x1bx"},
    SequenceKey{"Esc", "\x1b"},
    SequenceKey{"EAcute", "\xc3\xa9"},
    SequenceKey{"MouseX10", "\x1b[M 1!"},
    SequenceKey{"MouseSgr", "\x1b[<0;15;1M"},
    SequenceKey{"ColourReply", "\x1b]11;rgb:1111/2222/3333\x07"},
    SequenceKey{"DcsReply", "\x1bP1$r15m\x1b\\"},
    SequenceKey{"ApcString", "\x1b_1r\x1b\\"},
    SequenceKey{"PmString", "\x1b^1r\x1b\\"}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

class PlainTerminal : public ::testing::TestWithParam<const char*> {};

// A terminal that takes no escape sequences gets none, and its keys and words still work.
// With no line editor the terminal's own line mode takes the words: after the keys before
// it, a word typed in pieces is echoed as it comes and read whole.
TEST_P(PlainTerminal, GetsNoEscapeSequenceAndStillTakesKeys) {
    PtyGame game(Launch{.term = GetParam()});
    play(game, toFirstCommand);
    ASSERT_TRUE(game.waitFor(commandPrompt));
    game.send("loc");
    ASSERT_TRUE(game.waitFor("loc")) << "not echoed";
    EXPECT_FALSE(game.inKeyMode());
    EXPECT_NE(game.modes().c_lflag & ECHO, 0u);
    const std::string reply = answer(game, "ation\r");
    EXPECT_NE(reply.find(described), std::string::npos) << ::testing::PrintToString(reply);
    play(game, {{"", "quit\r", Step::line}, {menuEnd, key::up}, {"", "5"}});
    expectExitAsFound(game, 0);
    EXPECT_EQ(game.output().find('\x1b'), std::string::npos) << ::testing::PrintToString(game.output());
}

INSTANTIATE_TEST_SUITE_P(Types, PlainTerminal, ::testing::Values("dumb", nullptr),
                         [](const auto& info) { return std::string(info.param ? info.param : "unset"); });

// Whether or not lines are edited: one word per prompt, the rest waits; keys read after a
// word prompt still come whole.
TEST(TerminalGame, WordsTypedAheadAnswerTheNextPromptWithoutWaiting) {
    PtyGame game;
    play(game, toFirstCommand);
    ASSERT_TRUE(game.waitFor(commandPrompt));
    game.send("examine door\r");
    ASSERT_TRUE(game.waitFor("Object: "));
    EXPECT_TRUE(game.waitFor(commandPrompt)) << "the object prompt waited for another line";
    EXPECT_EQ(game.output().find(invalid), std::string::npos);
}

// Enter alone at the object prompt is an answer a terminal gives, edited or not: back to the
// command prompt with nothing said. The next line names the thing in words of any case.
TEST_P(PlainTerminal, EnterAloneAtTheObjectPromptGoesBack) {
    PtyGame game(Launch{.term = GetParam()});
    play(game, toFirstCommand);
    play(game, {{commandPrompt, "Examine\r", Step::line}, {"Object: ", "\r", Step::line}});
    ASSERT_TRUE(game.waitFor(commandPrompt)) << "the prompt waited on for a word";
    EXPECT_EQ(game.outputSinceWait().find("Nothing important."), std::string_view::npos);
    const std::string reply = answer(game, "x The Door\r");
    EXPECT_NE(reply.find("It is unlocked."), std::string::npos) << ::testing::PrintToString(reply);
    play(game, {{"", "quit\r", Step::line}, {menuEnd, "5"}});
    expectExitAsFound(game, 0);
    EXPECT_EQ(game.output().find(invalid), std::string::npos);
}

TEST(TerminalGame, EnterAloneAtTheObjectPromptGoesBackInTheLineEditorToo) {
    PtyGame game;
    play(game, toFirstCommand);
    play(game, {{commandPrompt, "talk\r", Step::line}, {"Individual: ", "\r", Step::line}});
    ASSERT_TRUE(game.waitFor(commandPrompt)) << "the prompt waited on for a word";
    const std::string reply = answer(game, "location\r");
    EXPECT_NE(reply.find(described), std::string::npos) << ::testing::PrintToString(reply);
    EXPECT_EQ(game.output().find("You can not talk to that."), std::string::npos);
}

TEST(TerminalGame, KeysAfterAWordPromptStillComeWhole) {
    PtyGame game;
    play(game, toFirstCommand);
    play(game,
         {{commandPrompt, "quit\r", Step::line}, {menuEnd, key::up}, {"", "1"}, {"Run or Stay?", key::up}});
    game.idle(settle);
    EXPECT_EQ(game.outputSinceWait().find(pausePrompt), std::string_view::npos) << "the arrow made a choice";
    play(game, {{"", "r"}, {pausePrompt, key::up}});
    ASSERT_TRUE(game.waitFor(commandPrompt));
    const std::string reply = answer(game, "location\r");
    EXPECT_NE(reply.find(described), std::string::npos);
    EXPECT_EQ(game.output().find(invalid), std::string::npos) << "a byte of a key leaked";
}

// Eighty presses of fire in one fight, sent at once: those still waiting when the guard falls
// are dropped, so his pistol's offer waits for an answer of the player's own, and the screen
// of what he left waits for its pause.
TEST(TerminalGame, FireKeysPressedAheadStopWhereTheFightEnds) {
    TempDirectory home;
    GameState armed;
    armed.location = "subwaya";
    armed.health = 999999;
    armed.secondaryWeapon = "Magnum";
    armed.secondaryAmmo = 6;
    armed.secondaryClips = 3;
    std::ofstream(home.path() / "vantrell.s1") << writeSave(armed);
    PtyGame game(false, home.path());
    play(game, {{menuEnd, "2"},
                {"4. Cancel", "1"},
                {commandPrompt, "red_ravens_sing_odd_1\r", Step::line},
                {commandPrompt, "fzieomgviibij\r", Step::line},
                {"Enemy: ", "guard\r", Step::line},
                {"5. Examine", times(80, "2")}});
    ASSERT_TRUE(game.waitFor("You killed the guard."));
    ASSERT_TRUE(game.waitFor("Swap .50cal Magnum for a 9mm Pistol? (y/n)"));
    game.idle(settle);
    EXPECT_EQ(game.outputSinceWait().find_first_not_of(" \r\n"), std::string_view::npos)
        << "the offer was answered by a fire key";
    play(game, {{"", "n"}});
    ASSERT_TRUE(game.waitFor(pausePrompt));
    game.idle(settle);
    EXPECT_EQ(game.outputSinceWait().find(commandPrompt), std::string_view::npos) << "the pause was skipped";
    play(game, {{"", " "}});
    EXPECT_TRUE(game.waitFor(commandPrompt));
}

struct SplitKey {
    const char* name;
    std::string_view before, after;  // the sequence, cut in two by a pause
};

void PrintTo(const SplitKey& key, std::ostream* os) { *os << key.name; }

class SplitKeys : public ::testing::TestWithParam<SplitKey> {};

// A sequence that a slow link cuts in two is still one key: what comes after the pause
// chooses nothing.
TEST_P(SplitKeys, AreOneKeyPressMatchingNoChoice) {
    PtyGame game;
    ASSERT_TRUE(game.waitFor(menuEnd));
    game.press(GetParam().before);
    game.idle(150ms);
    game.send(GetParam().after);
    game.idle(settle);
    EXPECT_EQ(game.outputSinceWait().find(clearScreen), std::string_view::npos) << "the rest made a choice";
    game.press("5");
    expectExitAsFound(game, 0);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Keys, SplitKeys, ::testing::Values(
    SplitKey{"F5AfterEsc", "\x1b", "[15~"},
    SplitKey{"F5InTheMiddle", "\x1b[1", "5~"},
    SplitKey{"F1AfterEsc", "\x1b", "OP"},
    SplitKey{"ColourReplyAfterEsc", "\x1b", "]11;rgb:1111/2222/3333\x07"},
    SplitKey{"ColourReplyInside", "\x1b]11;rgb:1", "111/2222/3333\x07"},
    SplitKey{"MouseX10", "\x1b[M", " 1!"}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

// Only in time: a key pressed well after Alt+[ is a key of its own.
TEST(TerminalGame, AKeyLongAfterACutSequenceIsItsOwn) {
    PtyGame game;
    ASSERT_TRUE(game.waitFor(menuEnd));
    game.press("\x1b[");
    game.idle(800ms);
    game.press("1");
    EXPECT_TRUE(game.waitFor("Run or Stay?"));
}

// A word typed where one key was asked for counts by its first letter; the rest of its line
// does not spill into the pause after it or the prompt after that.
TEST(TerminalGame, AWordTypedAtAChoiceCountsOnlyByItsFirstLetter) {
    PtyGame game;
    play(game, {{menuEnd, "1"}, {"Run or Stay?", "run\r"}});
    ASSERT_TRUE(game.waitFor(pausePrompt));
    game.idle(settle * 2);
    EXPECT_EQ(game.outputSinceWait().find(commandPrompt), std::string_view::npos) << "the pause was skipped";
    play(game, {{"", " "}, {commandPrompt, ""}});
    const std::string reply = answer(game, "location\r");
    EXPECT_NE(reply.find(described), std::string::npos) << ::testing::PrintToString(reply);
    EXPECT_EQ(game.output().find("Invalid Command."), std::string::npos);
    play(game, {{"", "quit\r", Step::line}, {menuEnd, "5"}});
    expectExitAsFound(game, 0);
}

// Esc alone at a word prompt does nothing, and takes nothing of what is typed after it.
TEST(TerminalGame, EscAtAWordPromptEatsNothing) {
    if (!lineEditing) GTEST_SKIP() << noLineEditing;
    PtyGame game;
    play(game, toFirstCommand);
    ASSERT_TRUE(game.waitFor(commandPrompt));
    game.send("\x1b");
    game.idle(settle);
    const std::string reply = answer(game, "location\r");
    EXPECT_NE(reply.find(described), std::string::npos) << ::testing::PrintToString(reply);
    play(game, {{"", "quit\r", Step::line}, {menuEnd, "5"}});
    expectExitAsFound(game, 0);
}

// The move before the prompt can be taken back, and so can a death.
TEST(TerminalGame, UndoTakesBackAMoveAndADeath) {
    PtyGame game;
    play(game, toFirstCommand);
    ASSERT_TRUE(game.waitFor(commandPrompt));
    EXPECT_EQ(answer(game, "forward\r").find(described), std::string::npos);
    EXPECT_NE(answer(game, "undo\r").find(described), std::string::npos) << "not back at the first place";
    EXPECT_NE(answer(game, "undo\r").find("There is nothing to undo."), std::string::npos);
    // The recreation room while the alarm sounds.
    answer(game, "forward\r");
    game.send("back\r");
    ASSERT_TRUE(game.waitFor("GAME OVER"));
    ASSERT_TRUE(game.waitFor("Press U to take back your last move, or any other key for the main menu."));
    game.press("u");
    ASSERT_TRUE(game.waitFor("security station"));
    ASSERT_TRUE(game.waitFor(commandPrompt));
    game.idle(settle * 2);  // as a player reads the place before typing on
    play(game, {{"", "quit\r", Step::line}, {"(y/n)", "y"}, {menuEnd, "5"}});
    expectExitAsFound(game, 0);
}

}  // namespace
}  // namespace vantrell::testing
