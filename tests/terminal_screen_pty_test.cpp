// What the game draws on a terminal: the banner, its colours where they are allowed, and the
// warning of a terminal too small.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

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

// Every line end the game writes starts the next line at the left edge, at the menu and at a
// word prompt alike.
TEST(TerminalGame, WritesLinesWithOutputProcessingEvenWhereItWasOff) {
    PtyGame game(Launch{.outputProcessing = false});
    play(game, toFirstCommand);
    ASSERT_TRUE(game.waitFor(commandPrompt));
    EXPECT_NE(answer(game, "location\r").find(described), std::string::npos);
    play(game, {{"", "quit\r", Step::line}, {menuEnd, "5"}});
    expectExitAsFound(game, 0);
    const std::string& out = game.output();
    EXPECT_NE(out.find("Main Menu\r\n"), std::string::npos) << ::testing::PrintToString(out.substr(0, 400));
    EXPECT_EQ(count(out, "\n"), count(out, "\r\n")) << "a line end without its carriage return";
}

// The opening scene's first words, as the game writes them.
const std::string sceneStart[] = {"You", "come", "to", "slowly,", "as", "if", "surfacing", "from", "deep", "water.",
                                  "You", "don't", "know", "where", "you", "are."};

// The lines a stretch of the screen shows, its escape sequences taken out.
std::vector<std::string> screenLines(std::string_view screen) {
    std::vector<std::string> lines(1);
    for (std::size_t i = 0; i < screen.size(); ++i) {
        if (screen[i] == '\x1b' && i + 1 < screen.size() && screen[i + 1] == '[') {
            i += 2;
            while (i < screen.size() && (screen[i] < 0x40 || screen[i] > 0x7e)) ++i;
        } else if (screen[i] == '\n') {
            lines.emplace_back();
        } else if (screen[i] != '\r') {
            lines.back() += screen[i];
        }
    }
    return lines;
}

// Columns a line takes: its characters, each one cell wide.
std::size_t columns(const std::string& line) {
    return std::size_t(std::count_if(line.begin(), line.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

// Below 80 columns the game breaks its lines between words, and a window made narrower gets
// the screen drawn again to its width.
TEST(TerminalGame, ANarrowWindowGetsWholeWordsOnEveryLine) {
    PtyGame game(Launch{.columns = 60, .rows = 30});
    play(game, {{pausePrompt, " "}});
    play(game, {{menuEnd, "1"}});
    ASSERT_TRUE(game.waitFor("Run or Stay?"));
    const std::string opening(game.output().substr(game.output().rfind(clearScreen)));
    game.resize(41, 30);
    ASSERT_TRUE(game.waitFor(clearScreen)) << "not drawn again";
    ASSERT_TRUE(game.waitFor("Run or Stay?"));
    const std::string again(game.output().substr(game.output().rfind(clearScreen)));
    for (const auto& [shown, width] : {std::pair{opening, 60u}, std::pair{again, 41u}}) {
        std::string words;
        for (const std::string& line : screenLines(shown)) {
            EXPECT_LE(columns(line), width) << line;
            words += line + " ";
        }
        // The scene's words, whole and in order: only blanks became line ends.
        std::istringstream in(words);
        std::vector<std::string> split{std::istream_iterator<std::string>(in), {}};
        EXPECT_NE(std::search(split.begin(), split.end(), std::begin(sceneStart), std::end(sceneStart)), split.end())
            << words;
    }
    // Back at the menu the window is still too small, and the game says so again.
    play(game, {{"", "r"}, {pausePrompt, " "}, {commandPrompt, "quit\r", Step::line}, {pausePrompt, " "},
                {menuEnd, "5"}});
    expectExitAsFound(game, 0);
}

// A new size that comes while the game is busy, here writing a screen that Ctrl-S holds up, is
// drawn as soon as the game waits again, not at the next key.
TEST(TerminalGame, ANewSizeWhileTheGameIsBusyIsDrawnWhenItWaitsAgain) {
    PtyGame game;
    ASSERT_TRUE(game.waitFor(menuEnd));
    game.send("\x13");
    game.press("4");
    ASSERT_TRUE(game.waitForSystemCall(SYS_write)) << "the output was not held";
    game.resize(90, 30);
    game.send("\x11");
    ASSERT_TRUE(game.waitFor(pausePrompt));
    const std::optional<std::string> redrawn = game.until(pausePrompt);
    ASSERT_TRUE(redrawn) << "not drawn again";
    EXPECT_NE(redrawn->find(clearScreen), std::string::npos) << ::testing::PrintToString(*redrawn);
}

}  // namespace
}  // namespace vantrell::testing
