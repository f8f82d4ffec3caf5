// The key index: every key is found at its own position, and nothing else is found, however
// near it comes to a key. Decided while compiling; and run over the world's tables. A list
// that names a key twice does not compile.
#include "core/key_index.h"

#include <gtest/gtest.h>

#include <array>

#include "world/location_table.h"
#include "world/movement_table.h"

namespace vantrell {
namespace {

constexpr std::array<std::string_view, 6> keys{"shalla", "shallb", "hall", "", "RACa", "RACb"};
constexpr KeyIndex<keys.size()> index([](std::size_t i) { return keys[i]; });

constexpr bool everyKeyAtItsPosition() {
    for (std::size_t i = 0; i < keys.size(); ++i)
        if (index.find(keys[i]) != i) return false;
    return true;
}
static_assert(everyKeyAtItsPosition());
static_assert(!index.find("shall") && !index.find("shallc") && !index.find("halls") && !index.find("raca"));

TEST(KeyIndex, FindsEveryRowOfTheWorldByItsKey) {
    for (const LocationRow& row : locationTable()) EXPECT_EQ(findLocation(row.key), &row) << row.key;
    EXPECT_EQ(findLocation("intro"), nullptr);
    for (const MoveRow& row : movementTable()) {
        EXPECT_EQ(findCell(row.key, "forward"), &row.forward) << row.key;
        EXPECT_EQ(findCell(row.key, "right"), &row.right) << row.key;
        EXPECT_EQ(findCell(row.key, "up"), nullptr) << row.key;
    }
    EXPECT_EQ(findCell("nowhere", "forward"), nullptr);
}

}  // namespace
}  // namespace vantrell
