// The piped walkthrough that the measurements replay through the real game: it must reach
// "END OF DEMO" and quit whatever second the fights are seeded with. The script is one
// stream of words and keys: typed lines as a player types them, keys on lines of their own
// (a space for each pause), the debug health cheat at the first prompt so that no fight is
// lost, and a run of "2" (fire the pistol) wherever fights begin.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "piped_replay.h"
#include "walkthrough_script.h"

namespace vantrell::testing {
namespace {

// The transcript's lines, with the form feed of each clear taken as a line end.
std::vector<std::string> linesOf(const std::string& transcript) {
    std::vector<std::string> lines(1);
    for (char c : transcript) {
        if (c == '\n' || c == '\f')
            lines.emplace_back();
        else
            lines.back() += c;
    }
    return lines;
}

// The fights' turns depend on the seed; the script pads each fight with fire keys, and what
// a fight leaves over is read as one word at the next prompt. So every seed must end the
// demo the same way, with at most one stray word for each padded fight.
TEST(PipedWalkthrough, ReachesTheEndOfTheDemoUnderAnySeed) {
    // The first seconds of the clock, and seconds spread over a year of calendar time.
    for (std::uint32_t seed = 0; seed < 300; ++seed) {
        const std::uint32_t second = seed < 20 ? seed : 1'700'000'000u + seed * 104'729u;
        const PipedReplay run = replayPiped(walkthroughPath, second);
        SCOPED_TRACE("seed " + std::to_string(second));
        ASSERT_EQ(run.outcome, programExit(0));
        const auto lines = linesOf(run.output);
        auto has = [&](std::string_view line) { return std::count(lines.begin(), lines.end(), line); };
        EXPECT_EQ(has("Health=999999"), 1);
        EXPECT_EQ(has("You have been killed."), 0);
        EXPECT_EQ(has("END OF DEMO"), 1);
        EXPECT_LE(has("Invalid Command."), 2);
        // Quit from the main menu drawn after the end of the demo, with nothing left over.
        const auto end = std::find(lines.begin(), lines.end(), "END OF DEMO");
        const auto quit = std::find(end, lines.end(), "                                 5. Quit");
        ASSERT_NE(quit, lines.end());
        EXPECT_TRUE(std::all_of(quit + 1, lines.end(), [](const std::string& l) { return l.empty(); }));
        if (::testing::Test::HasFailure()) return;  // one seed's story is enough
    }
}

}  // namespace
}  // namespace vantrell::testing
