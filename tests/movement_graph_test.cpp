// The shape of the map, read off the movement table as a whole: every way leads somewhere
// that exists, and a way walked and then walked back returns the player to where he was,
// turned about. A cell mistyped anywhere on the map breaks one of these, walked or not.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/game_end.h"
#include "core/story.h"
#include "fixed_clock.h"
#include "memory_slot_store.h"
#include "scripted_console.h"
#include "world/locations.h"
#include "world/movement_table.h"

namespace vantrell::testing {
namespace {

const char* const directions[] = {"forward", "back", "left", "right"};

// The place a key stands at: its facings ("s2a", "s2b", "s2c") share one.
std::string placeOf(std::string_view key) {
    if (key.size() > 1 && key.back() >= 'a' && key.back() <= 'd') {
        const std::string_view stem = key.substr(0, key.size() - 1);
        for (char facing = 'a'; facing <= 'd'; ++facing)
            if (facing != key.back() && findCell(std::string(stem) + facing, "back") != nullptr)
                return std::string(stem);
    }
    return std::string(key);
}

// Where a gated or guarded cell leads once its gate is open: the rule is run with the
// story in each state that might open it, and the first key it moves to is the answer.
std::optional<std::string> ruleDestination(const Cell& cell) {
    // The guard knocked out and the pass in hand; then the rubble blasted too.
    for (const bool rubbleGone : {false, true}) {
        ScriptedConsole console;
        FixedClock clock{1};
        MemorySlotStore slots;
        Game game{console, clock, slots};
        knockOutRecRoomGuard(game.state);
        if (rubbleGone) clearRubble(game.state);
        game.state.item2 = "PSC-Pass";
        console.pressKeys("xxxxxx");
        try {
            if (const Destination to = cell.rule(game)) return std::string(*to);
        } catch (const GameEnded&) {
        } catch (const ProgramExit&) {
        }
    }
    return std::nullopt;
}

// A cell as a way out of its place: the key it leads to, or none for a refusal, an open
// cell or a rule that only talks.
std::optional<std::string> leadsTo(const Cell& cell) {
    switch (cell.kind) {
        case Cell::Kind::go:
            return std::string(cell.to);
        case Cell::Kind::rule:
            return ruleDestination(cell);
        case Cell::Kind::refuse:
        case Cell::Kind::open:
            break;
    }
    return std::nullopt;
}

// What a facing offers the player: the place each way leads to, or the rule that answers
// instead. Open cells lay nothing down and are left out.
std::multiset<std::string> waysOut(std::string_view key) {
    std::multiset<std::string> ways;
    for (const char* direction : directions) {
        const Cell& cell = *findCell(key, direction);
        if (cell.kind == Cell::Kind::open || cell.kind == Cell::Kind::refuse) continue;
        if (const auto to = leadsTo(cell))
            ways.insert(placeOf(*to));
        else
            ways.insert("rule@" + std::to_string(reinterpret_cast<std::uintptr_t>(cell.rule)));
    }
    return ways;
}

// The lab's doors lock behind the player: it is walked one way only, and nothing there
// leads back. It is the one place where a way has no way back.
bool inTheLab(std::string_view key) {
    static const std::set<std::string_view> lab{"intro", "security", "recroom", "hall", "elevator"};
    return lab.contains(key);
}

TEST(MovementGraph, EveryWayLeadsToALocationWithARow) {
    for (const MoveRow& row : movementTable())
        for (const char* direction : directions)
            if (const auto to = leadsTo(*findCell(row.key, direction))) {
                EXPECT_NE(findCell(*to, "forward"), nullptr) << row.key << ' ' << direction << " -> " << *to;
                EXPECT_TRUE(isLocationKey(*to)) << row.key << ' ' << direction << " -> " << *to;
            }
}

TEST(MovementGraph, AWayWalkedAndWalkedBackReturnsTurnedAbout) {
    int pairs = 0;
    for (const MoveRow& row : movementTable()) {
        if (inTheLab(row.key)) continue;
        for (const char* direction : directions) {
            const auto there = leadsTo(*findCell(row.key, direction));
            if (!there) continue;
            SCOPED_TRACE(std::string(row.key) + ' ' + direction + " -> " + *there);
            const auto returned = leadsTo(*findCell(*there, "back"));
            ASSERT_TRUE(returned.has_value()) << "no way back";
            EXPECT_EQ(placeOf(*returned), placeOf(row.key)) << "back leads to " << *returned;
            // Back where he was, he faces the way he came: back again leads there once more.
            const auto again = leadsTo(*findCell(*returned, "back"));
            ASSERT_TRUE(again.has_value()) << *returned << " has no way back";
            EXPECT_EQ(placeOf(*again), placeOf(*there)) << *returned << " back leads to " << *again;
            ++pairs;
        }
    }
    EXPECT_GT(pairs, 150);
}

// Arriving, the player faces the way he travelled, so the key depends only on where he
// comes from, never on the facing or the word he used.
TEST(MovementGraph, TheKeyArrivedAtDependsOnlyOnThePlaceLeft) {
    std::map<std::pair<std::string, std::string>, std::string> arrival;  // (from place, to place) -> key
    for (const MoveRow& row : movementTable())
        for (const char* direction : directions)
            if (const auto to = leadsTo(*findCell(row.key, direction))) {
                const auto [at, fresh] = arrival.try_emplace({placeOf(row.key), placeOf(*to)}, *to);
                EXPECT_EQ(at->second, *to) << row.key << ' ' << direction;
            }
}

// Turning on the spot changes which word leads where, not where the place leads.
TEST(MovementGraph, EveryFacingOfAPlaceOffersTheSameWays) {
    std::map<std::string, std::vector<std::string_view>> facings;
    for (const MoveRow& row : movementTable()) facings[placeOf(row.key)].push_back(row.key);
    int shared = 0;
    for (const auto& [place, keys] : facings) {
        if (keys.size() < 2) continue;
        const auto ways = waysOut(keys.front());
        for (std::string_view key : keys) EXPECT_EQ(waysOut(key), ways) << key << " beside " << keys.front();
        ++shared;
    }
    EXPECT_GT(shared, 30);
}

}  // namespace
}  // namespace vantrell::testing
