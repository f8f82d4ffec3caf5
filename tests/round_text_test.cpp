// The fight's line buffer: numbers padded as printf's %*d pads them, and a piece that would
// run past the end cut rather than written beyond it.
#include "combat/round_text.h"

#include <gtest/gtest.h>

#include <string>

namespace vantrell::testing {
namespace {

struct PaddedCase {
    std::int32_t number;
    std::size_t width;
    std::string expected;
};

TEST(RoundText, PadsNumbersAsPrintfDoes) {
    const PaddedCase cases[] = {
        {0, 0, "0"},
        {7, 4, "   7"},
        {-7, 4, "  -7"},
        {1000, 4, "1000"},
        {12345, 4, "12345"},
        {-100, 2, "-100"},
        {-2147483647 - 1, 11, "-2147483648"},
        {2147483647, 12, "  2147483647"},
    };
    for (const PaddedCase& c : cases) {
        RoundText text;
        text << "[";
        text.padded(c.number, c.width) << "]";
        EXPECT_EQ(text.view(), "[" + c.expected + "]") << c.number << " in " << c.width;
    }
}

TEST(RoundText, StartsEachLineEmptyAndCutsWhatWouldRunPastTheEnd) {
    RoundText text;
    text << "The guard causes " << 12 << ".";
    EXPECT_EQ(text.start().view(), "");

    const std::string name(400, 'x');
    text << "The " << name;
    const std::size_t full = text.size();
    EXPECT_EQ(text.view(), ("The " + name).substr(0, full));
    text << " missed." << -123;
    text.padded(5, 4);
    EXPECT_EQ(text.size(), full);

    // A number near the end is cut as a piece, its padding first.
    text.start() << std::string(full - 3, 'x');
    text.padded(-45, 6);
    EXPECT_EQ(text.view().substr(full - 3), "   ");
    text.start() << std::string(full - 4, 'x') << -45;
    EXPECT_EQ(text.view().substr(full - 4), "-45");
}

}  // namespace
}  // namespace vantrell::testing
