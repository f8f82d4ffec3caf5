// The line editor at the word prompts: its start-up file, its editing keys and history, and
// the prompt it draws.
#include <gtest/gtest.h>

#include <fstream>

#include "pty_game.h"

namespace vantrell::testing {
namespace {

class EditorStartupFile : public ::testing::TestWithParam<const char*> {};

// A start-up file the editor cannot read as one is passed over, at once and in silence.
TEST_P(EditorStartupFile, ThatIsNoFileOfItsSizeIsPassedOver) {
    TempDirectory home;
    const auto file = home.path() / ".editrc";
    const std::string_view kind = GetParam();
    if (kind == "pipe")
        ASSERT_EQ(mkfifo(file.c_str(), 0600), 0);
    else if (kind == "endless")
        std::filesystem::create_symlink("/dev/zero", file);
    else
        std::ofstream(file) << std::string(100 * 1024, '#') << "\n";
    const auto start = SteadyClock::now();
    PtyGame game(false, home.path());
    ASSERT_TRUE(game.waitFor(menuEnd));
    EXPECT_LT(SteadyClock::now() - start, 2s);
    play(game, {{"", "1"}, {"Run or Stay?", "r"}, {pausePrompt, " "}});
    ASSERT_TRUE(game.waitFor(commandPrompt));
    EXPECT_NE(answer(game, "location\r").find(described), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Kinds, EditorStartupFile, ::testing::Values("pipe", "endless", "huge"),
                         [](const auto& info) { return std::string(info.param); });

TEST(LineEditing, ReadsAStartupFileOfItsOwn) {
    if (!lineEditing) GTEST_SKIP() << noLineEditing;
    TempDirectory home;
    std::ofstream(home.path() / ".editrc") << "bind -s ^X location\n";
    PtyGame game(false, home.path());
    play(game, toFirstCommand);
    ASSERT_TRUE(game.waitFor(commandPrompt));
    EXPECT_NE(answer(game, "\x18\r").find(described), std::string::npos) << "Ctrl-X not bound";
}

// A start-up file of 64 KiB is read; one byte more and it is passed over. The file binds
// "q" to the word, so either way shows in what the prompt takes.
TEST(LineEditing, ReadsAStartupFileUpTo64KiB) {
    if (!lineEditing) GTEST_SKIP() << noLineEditing;
    for (const std::size_t size : {std::size_t{64 * 1024}, std::size_t{64 * 1024 + 1}}) {
        SCOPED_TRACE(size);
        TempDirectory home;
        const std::string binding = "bind -s q location\n";
        std::string padding = "#" + std::string(size - binding.size() - 2, ' ') + "\n";
        std::ofstream(home.path() / ".editrc") << padding << binding;
        ASSERT_EQ(std::filesystem::file_size(home.path() / ".editrc"), size);
        PtyGame game(false, home.path());
        play(game, toFirstCommand);
        ASSERT_TRUE(game.waitFor(commandPrompt));
        const std::string reply = answer(game, "q\r");
        if (size <= 64 * 1024)
            EXPECT_NE(reply.find(described), std::string::npos) << ::testing::PrintToString(reply);
        else
            EXPECT_NE(reply.find(invalid), std::string::npos) << ::testing::PrintToString(reply);
    }
}

struct Edit {
    const char* name;
    std::string keys;  // typed at "Command: " before Enter; each leaves "location"
};

void PrintTo(const Edit& edit, std::ostream* os) { *os << edit.name; }

class LineEditing : public ::testing::TestWithParam<Edit> {};

TEST_P(LineEditing, EditsTheLineBeforeAWordIsTaken) {
    if (!lineEditing) GTEST_SKIP() << noLineEditing;
    // A file that begins like the word: completing file names would show it.
    TempDirectory home;
    std::ofstream(home.path() / "location-notes") << "not a word of the game\n";
    PtyGame game(false, home.path());
    play(game, toFirstCommand);
    ASSERT_TRUE(game.waitFor(commandPrompt));
    const std::string reply = answer(game, GetParam().keys + "\r");
    EXPECT_NE(reply.find(described), std::string::npos) << ::testing::PrintToString(reply);
    EXPECT_EQ(reply.find("location-notes"), std::string::npos) << "a file name was offered";
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Keys, LineEditing, ::testing::Values(
    Edit{"LeftThenInsert", join({"lcation", times(6, key::left), "o"})},
    Edit{"LeftInApplicationMode", join({"lcation", times(6, "\x1bOD"), "o"})},
    Edit{"HomeRightInsert", join({"lcation", key::home, key::right, "o"})},
    Edit{"HomeOfAVtTerminal", join({"ocation", "\x1b[1~", "l"})},
    Edit{"CtrlA", join({"ocation", "\x01", "l"})},
    Edit{"End", join({"locatio", key::home, key::end, "n"})},
    Edit{"CtrlE", join({"locatio", "\x01\x05", "n"})},
    Edit{"Backspace", join({"locatiox", key::backspace, "n"})},
    Edit{"Delete", join({"locxation", key::home, times(3, key::right), key::del})},
    Edit{"CtrlDInsideTheLineDeletes", join({"locxation", key::home, times(3, key::right), "\x04"})},
    Edit{"CtrlU", join({"examine door", "\x15", "location"})},
    Edit{"CtrlWTwice", join({"examine door", "\x17\x17", "location"})},
    Edit{"TabInsertsNothing", join({"loc", "\t\t", "ation"})},
    Edit{"OneBackspaceErasesAWideCharacter", join({"\xc3\xa9", key::backspace, "location"})}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

// History: each line once, in order, none empty; and kept nowhere but in the game.
TEST(LineEditing, UpAndDownRecallEarlierLines) {
    if (!lineEditing) GTEST_SKIP() << noLineEditing;
    TempDirectory home;
    PtyGame game(false, home.path());
    play(game, toFirstCommand);
    ASSERT_TRUE(game.waitFor(commandPrompt));
    EXPECT_NE(answer(game, "loc1\r").find(invalid), std::string::npos);
    EXPECT_NE(answer(game, "location\r").find(described), std::string::npos);
    // Empty and blank lines give no prompt of their own; the last line comes again.
    EXPECT_NE(answer(game, "\r   \rlocation\r").find(described), std::string::npos);

    std::string reply = answer(game, join({key::up, key::up, "\r"}));
    EXPECT_NE(reply.find(invalid), std::string::npos)
        << "Up, Up did not give \"loc1\": " << ::testing::PrintToString(reply);
    // Now loc1, location, loc1: Down goes back to the later line.
    reply = answer(game, join({key::up, key::up, key::down, "\r"}));
    EXPECT_NE(reply.find(invalid), std::string::npos)
        << "Down did not give \"loc1\": " << ::testing::PrintToString(reply);
    reply = answer(game, join({key::up, key::down, "location\r"}));
    EXPECT_NE(reply.find(described), std::string::npos) << "Down past the last line is not an empty line";

    play(game, {{"", "quit\r", Step::line}, {menuEnd, "5"}});
    expectExitAsFound(game, 0);
    EXPECT_TRUE(std::filesystem::is_empty(home.path())) << "the game wrote a file";
}

TEST(LineEditing, ShowsThePromptOnceInItsColourAndDrawsItSoAgain) {
    if (!lineEditing) GTEST_SKIP() << noLineEditing;
    PtyGame game;
    play(game, toFirstCommand);
    ASSERT_TRUE(game.waitFor(commandPrompt));
    game.idle(settle);
    EXPECT_EQ(count(game.output(), commandPrompt), 1u) << ::testing::PrintToString(game.output());
    EXPECT_EQ(count(game.output(), join({normalColor, commandPrompt})), 1u);
    game.send("loc\x0c");  // Ctrl-L clears the screen and draws the line again
    ASSERT_TRUE(game.waitFor(join({normalColor, "Command: loc"})));
    game.send("\x15\r");  // emptied, then Enter alone: the game waits on, with no new prompt
    game.idle(settle);
    EXPECT_EQ(count(game.output(), commandPrompt), 2u);
    EXPECT_NE(answer(game, "location\r").find(described), std::string::npos);
}

// The most a word prompt costs at the terminal's size, and that it takes words there.
long peakAtAWordPrompt(unsigned short columns, unsigned short rows) {
    PtyGame game(Launch{.columns = columns, .rows = rows});
    play(game, toFirstCommand);
    if (!game.waitFor(commandPrompt)) return -1;
    game.idle(settle);
    const long peak = peakResidentKib(game.pid());
    EXPECT_NE(answer(game, "location\r").find(described), std::string::npos);
    // Made usual, it edits lines again from the next prompt on.
    game.resize(80, 30);
    EXPECT_NE(answer(game, "location\r").find(described), std::string::npos);
    const std::string edited = answer(game, join({"locatin", key::left, "o\r"}));
    EXPECT_NE(edited.find(described), std::string::npos) << ::testing::PrintToString(edited);
    play(game, {{"", "quit\r", Step::line}, {menuEnd, "5"}});
    expectExitAsFound(game, 0);
    return peak;
}

// The line editor keeps copies of the screen: a terminal of any size costs a word prompt no
// more than a few megabytes, and beyond the editor's size the words are plain lines.
TEST(TerminalGame, AWordPromptCostsAFewMegabytesAtAnyTerminalSize) {
    const long usual = peakAtAWordPrompt(80, 30);
    ASSERT_GT(usual, 0);
    for (unsigned short side : {2000, 65535}) {
        SCOPED_TRACE(side);
        const long peak = peakAtAWordPrompt(side, side);
        EXPECT_LT(peak, usual + 4 * 1024) << "kB at the peak, " << usual << " at 80x30";
        if (!sanitized) EXPECT_LT(peak, 10 * 1024) << "kB at the peak";
    }
}

// The history keeps the last 500 lines: the one before them no longer comes back.
TEST(LineEditing, UpGoesBackNoFurtherThanTheLast500Lines) {
    if (!lineEditing) GTEST_SKIP() << noLineEditing;
    PtyGame game;
    play(game, toFirstCommand);
    ASSERT_TRUE(game.waitFor(commandPrompt));
    EXPECT_NE(answer(game, "location\r").find(described), std::string::npos);
    for (int i = 1; i <= 500; ++i) ASSERT_NE(answer(game, "x" + std::to_string(i) + "\r").find(invalid), std::string::npos);
    const std::string reply = answer(game, times(501, key::up) + "\r");
    EXPECT_EQ(reply.find(described), std::string::npos) << "the 501st line back came again";
    EXPECT_NE(reply.find(invalid), std::string::npos) << ::testing::PrintToString(reply);
    play(game, {{"", "quit\r", Step::line}, {menuEnd, "5"}});
    expectExitAsFound(game, 0);
}

}  // namespace
}  // namespace vantrell::testing
