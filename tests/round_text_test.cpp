// The fight's line buffer: numbers padded as printf's %*d pads them, and a line longer than
// the buffer written whole.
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
        {5, 20, "                   5"},
    };
    for (const PaddedCase& c : cases) {
        RoundText text;
        text << "[";
        text.padded(c.number, c.width) << "]";
        EXPECT_EQ(text.view(), "[" + c.expected + "]") << c.number << " in " << c.width;
    }
}

TEST(RoundText, StartsEachLineEmptyAndGrowsForALongerOne) {
    RoundText text;
    text << "The guard causes " << 12 << ".";
    EXPECT_EQ(text.start().view(), "");

    // Far longer than the status block, in pieces and numbers near the end.
    const std::string name(1000, 'x');
    text << "The " << name << " causes " << -123 << ".";
    EXPECT_EQ(text.view(), "The " + name + " causes -123.");
    text.start() << std::string(314, 'x');
    text.padded(-45, 6);
    EXPECT_EQ(text.view(), std::string(314, 'x') + "   -45");
}

}  // namespace
}  // namespace vantrell::testing
