// From a new game, every state a player can reach must still lead to "END OF DEMO": the
// explorer tries every command there is in every state, and names the shortest way into any
// state that has no way out.
#include <gtest/gtest.h>

#include "story_explorer.h"

namespace vantrell::testing {
namespace {

std::string wayThere(const std::vector<Step>& path) {
    std::string out;
    for (const Step& step : path) out += "\n  " + describe(step);
    return out;
}

TEST(Winnability, EveryReachableStateCanStillFinishTheDemo) {
    const Exploration found = exploreFromNewGame();
    ASSERT_FALSE(found.stuck) << "the game stops answering (" << found.stuck->second
                              << ") after:" << wayThere(found.stuck->first);
    // A search that went nowhere would pass for a game without dead ends.
    EXPECT_GT(found.states, 500u);
    EXPECT_TRUE(found.deadEnds.empty())
        << found.deadEnds.size() << " of " << found.states
        << " states can never reach the end of the demo; the nearest:" << wayThere(found.deadEnds.front());
}

}  // namespace
}  // namespace vantrell::testing
