// The rule rows behind examine, action and talk: place, word and condition all hold, and
// the first row that matches answers.
#include "interaction/rule_row.h"

#include "core/story.h"
#include "game_fixture.h"

namespace vantrell::testing {
namespace {

// clang-format off
constexpr RuleRow rows[]{
    {.at = places<"hall">, .words = words<"door", "gate">, .when = recRoomGuardAtPost, .run = say<"guarded">},
    {.at = places<"hall">, .words = words<"door">,                              .run = say<"open">},
    {.words = words<"hypo">,                                                    .run = say<"anywhere">},
    {.at = places<"hall", "elevator">,                                          .run = say<"every word">},
};
// clang-format on

struct MatchCase {
    // One row of the table below: the place, typed word and guard value put into the game, and the
    // one line expected back.
    const char* where;
    const char* word;
    int guard;
    const char* answer;  // null: no row matches
};

// GoogleTest finds this by argument-dependent lookup and uses it to describe a failing row;
// otherwise it would print the struct's raw bytes.
void PrintTo(const MatchCase& c, std::ostream* os) { *os << c.where << " / \"" << c.word << "\" guard " << c.guard; }

class RuleRows : public GameFixture, public ::testing::WithParamInterface<MatchCase> {};

// Hall, "gate", guard 0 shows the fall-through: the first row's condition fails, the second lacks
// the word, the third wants "hypo", and the fourth names no words, so it answers "every word".
TEST_P(RuleRows, TheFirstRowWhosePlaceWordAndConditionHoldAnswers) {
    const MatchCase& c = GetParam();
    game.state.location = c.where;
    game.state.guard = c.guard;
    const bool matched = runFirstRule(game, rows, c.word);
    EXPECT_EQ(matched, c.answer != nullptr);
    // Comparing the whole screen also catches a second matching row that ran after the first.
    EXPECT_EQ(screen(), c.answer ? std::vector<std::string>{c.answer} : std::vector<std::string>{});
}

// "Door", "doo" and "halls" are near misses: words and places must match whole and in the same
// case.
INSTANTIATE_TEST_SUITE_P(
    Table, RuleRows,
    ::testing::Values(MatchCase{"hall", "door", 1, "guarded"}, MatchCase{"hall", "gate", 1, "guarded"},
                      MatchCase{"hall", "door", 0, "open"}, MatchCase{"hall", "gate", 0, "every word"},
                      MatchCase{"hall", "Door", 1, "every word"}, MatchCase{"hall", "doo", 1, "every word"},
                      MatchCase{"elevator", "door", 1, "every word"}, MatchCase{"hall", "", 1, "every word"},
                      MatchCase{"cellar", "hypo", 1, "anywhere"}, MatchCase{"", "hypo", 0, "anywhere"},
                      MatchCase{"cellar", "door", 1, nullptr}, MatchCase{"halls", "door", 1, nullptr},
                      MatchCase{"", "", 1, nullptr}));

}  // namespace
}  // namespace vantrell::testing
