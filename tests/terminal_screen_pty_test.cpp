// What the game draws on a terminal: the banner, its colours where they are allowed, and the
// warning of a terminal too small.
#include <gtest/gtest.h>

#include <regex>

#include "pty_game.h"

namespace vantrell::testing {
namespace {

TEST(TerminalGame, DrawsTheBannerInBlocksOnBlueAndQuitsWithTheTerminalAsFound) {
    PtyGame game;
    ASSERT_TRUE(game.waitFor(menuEnd));
    const std::string& out = game.output();
    const auto clear = out.find("\x1b[2J\x1b[H");
    const auto heading = out.find("\x1b[37;44m");
    const auto firstBlock = out.find(block);
    const auto demoLine = out.find("DEMO Version");
    const auto normal = out.find("\x1b[34;40m");
    const auto menu = out.find("Main Menu");
    ASSERT_NE(firstBlock, std::string::npos);
    EXPECT_LT(clear, heading);
    EXPECT_LT(heading, firstBlock);
    EXPECT_LT(demoLine, normal);
    EXPECT_LT(normal, menu);
    EXPECT_EQ(out.find("\x1b[", heading + 1), normal) << "no colour change inside the banner";

    game.press("5");
    expectExitAsFound(game, 0);
    // A clear in the game's colours would paint a light terminal black.
    EXPECT_TRUE(game.outputSinceWait().ends_with(join({colourReset, clearScreen})))
        << ::testing::PrintToString(std::string(game.outputSinceWait()));
}

const std::regex colorSequence("\x1b\\[[0-9;]*m");

struct ColorLaunch {
    const char* name;
    Launch launch;
    bool colors;
};

void PrintTo(const ColorLaunch& c, std::ostream* os) { *os << c.name; }

class TerminalColors : public ::testing::TestWithParam<ColorLaunch> {};

// Without colour a game looks the same in every other way: cleared screens, keys, the editor.
TEST_P(TerminalColors, ComeOnlyWhenAllowed) {
    PtyGame game(GetParam().launch);
    play(game, toFirstCommand);
    ASSERT_TRUE(game.waitFor(commandPrompt));
    EXPECT_NE(answer(game, "location\r").find(described), std::string::npos);
    play(game, {{"", "quit\r", Step::line}, {menuEnd, "5"}});
    expectExitAsFound(game, 0);
    EXPECT_EQ(std::regex_search(game.output(), colorSequence), GetParam().colors)
        << ::testing::PrintToString(game.output());
    EXPECT_GE(count(game.output(), clearSequenceShown), 4u);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Policies, TerminalColors, ::testing::Values(
    ColorLaunch{"ByDefault", {}, true},
    ColorLaunch{"Never", {.arguments = {"--color=never"}}, false},
    ColorLaunch{"NoColor", {.environment = {{"NO_COLOR", "1"}}}, false},
    ColorLaunch{"NoColorEmptyIsUnset", {.environment = {{"NO_COLOR", ""}}}, true},
    ColorLaunch{"AlwaysOverNoColor", {.arguments = {"--color", "always"}, .environment = {{"NO_COLOR", "1"}}}, true}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

TEST(PipedGame, ColoursThroughAPipeWhenAskedAlways) {
    const PipedRun run = runPiped("1\nr\n \nquit\n5\n", {.launch = Launch{.arguments = {"--color=always"}}});
    EXPECT_EQ(run.status, 0);
    EXPECT_NE(run.output.find(normalColor), std::string::npos);
    EXPECT_NE(run.output.find("Command: quit\n"), std::string::npos);
    EXPECT_EQ(run.output.find(clearSequenceShown), std::string::npos) << "a pipe's pages are form feeds";
    EXPECT_EQ(count(run.output, "\f"), 6u);
}

TEST(TerminalGame, ATerminalTooSmallIsToldOnceAndThenPlays) {
    PtyGame game(Launch{.columns = 60, .rows = 20});
    ASSERT_TRUE(game.waitFor("Screen Too Small"));
    ASSERT_TRUE(game.waitFor("laid out for 80x25"));
    ASSERT_TRUE(game.waitFor("Your terminal is 60x20."));
    ASSERT_TRUE(game.waitFor(pausePrompt));
    EXPECT_EQ(game.output().find(menuEnd), std::string::npos);
    game.press("x");
    play(game, {{menuEnd, "1"},
                {"Run or Stay?", "r"},
                {pausePrompt, " "},
                {commandPrompt, "quit\r", Step::line},
                {"Your terminal is 60x20.", ""},
                {pausePrompt, " "},
                {menuEnd, "5"}});
    expectExitAsFound(game, 0);
    EXPECT_EQ(count(game.output(), "Screen Too Small"), 2u);
}

TEST(TerminalGame, ATerminalMadeSmallerIsToldWhenTheMenuComesBack) {
    PtyGame game;
    ASSERT_TRUE(game.waitFor(menuEnd));
    game.resize(100, 24);
    game.press("4");  // the credits' four pages, then back to the menu
    for (int page = 0; page < 4; ++page) play(game, {{pausePrompt, " "}});
    ASSERT_TRUE(game.waitFor("Your terminal is 100x24."));
    EXPECT_EQ(count(game.output(), "Screen Too Small"), 1u);
}

}  // namespace
}  // namespace vantrell::testing
