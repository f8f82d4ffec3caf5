// Job control: Ctrl-Z stops the game with the terminal as found, and fg resumes it where it was.
#include <gtest/gtest.h>

#include "pty_game.h"

namespace vantrell::testing {
namespace {

TEST(TerminalJob, CtrlZStopsWithTheTerminalAsFoundAndResumesWhereItWas) {
    PtyGame game(true);
    play(game, {{menuEnd, "1"}, {"Run or Stay?", "\x1a"}});
    ASSERT_TRUE(game.waitForStop());
    EXPECT_TRUE(sameModes(game.modes(), game.found())) << "stopped with the game's modes";
    game.resume();
    // Back in key mode at the same choice: the next key answers it, and the text after it is
    // in the game's colour again, whatever the shell left.
    play(game, {{"", "r"}, {pausePrompt, " "}});
    EXPECT_NE(game.output().rfind("\x1b[34;40m"), game.output().find("\x1b[34;40m"))
        << "colour not set again";
    play(game, {{"Command: ", "quit\n", Step::line}, {menuEnd, "5"}});
    EXPECT_EQ(game.waitForExit(), 0);
    EXPECT_TRUE(sameModes(game.modes(), game.found()));
}

// What the player sets with stty while the game is stopped is what the game leaves at exit.
TEST(TerminalJob, KeepsAtExitTheSettingsMadeWhileStopped) {
    PtyGame game(true);
    play(game, {{menuEnd, "\x1a"}});
    ASSERT_TRUE(game.waitForStop());
    termios changed = game.modes();
    changed.c_iflag ^= IXON;
    changed.c_cc[VERASE] = 0x08;
    ASSERT_EQ(tcsetattr(game.terminal(), TCSANOW, &changed), 0);
    game.resume();
    play(game, {{"", "5"}});
    EXPECT_EQ(game.waitForExit(), 0);
    EXPECT_TRUE(sameModes(game.modes(), changed)) << "the settings made while stopped were undone";
}

// The editor has the line when Ctrl-Z comes, so it is still there after fg, drawn again with
// its prompt in the prompt's colour.
TEST(TerminalJob, CtrlZAtAWordPromptKeepsTheLineBeingTyped) {
    if (!lineEditing) GTEST_SKIP() << noLineEditing;
    PtyGame game(true);
    play(game, toFirstCommand);
    ASSERT_TRUE(game.waitFor(commandPrompt));
    // The second stop comes after the editor's own signal handlers have stood down.
    for (std::string_view typed : {"lo", "c"}) {
        game.send(typed);
        ASSERT_TRUE(game.waitFor(typed));
        const termios editing = game.modes();
        game.send("\x1a");
        ASSERT_TRUE(game.waitForStop());
        EXPECT_TRUE(sameModes(game.modes(), game.found())) << "stopped with the editor's modes";
        game.resume();
        ASSERT_TRUE(game.waitFor(join({normalColor, "Command: lo"}))) << "line not drawn again: " << ::testing::PrintToString(std::string(game.outputSinceWait()));
        EXPECT_TRUE(sameModes(game.modes(), editing)) << "the editor's modes not back";
    }
    const std::string reply = answer(game, "ation\r");
    EXPECT_NE(reply.find(described), std::string::npos) << ::testing::PrintToString(reply);
    play(game, {{"", "quit\r", Step::line}, {menuEnd, "5"}});
    expectExitAsFound(game, 0);
}

// After fg the screen the game was showing is drawn again, not left to the shell's lines.
TEST(TerminalJob, TheScreenIsDrawnAgainAfterFg) {
    PtyGame game(true);
    play(game, toFirstCommand);
    ASSERT_TRUE(game.waitFor(commandPrompt));
    ASSERT_NE(answer(game, "location\r").find(described), std::string::npos);
    game.send("\x1a");
    ASSERT_TRUE(game.waitForStop());
    game.resume();
    ASSERT_TRUE(game.waitFor(clearScreen)) << "not cleared to be drawn again";
    ASSERT_TRUE(game.waitFor(described)) << "the place not drawn again";
    ASSERT_TRUE(game.waitFor(commandPrompt));
    play(game, {{"", "quit\r", Step::line}, {menuEnd, "5"}});
    expectExitAsFound(game, 0);
}

}  // namespace
}  // namespace vantrell::testing
