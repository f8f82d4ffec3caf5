// One rule row for examine, action and talk: where it answers, to which words, on what
// condition, and what it does. A list of rows is tried in order; the first match answers.
#pragma once

#include <algorithm>
#include <array>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "core/game.h"
#include "core/passage.h"
#include "world/places.h"

namespace vantrell {

// Location keys or typed words, matched whole and exactly; an empty list matches all.
using Names = std::span<const std::string_view>;
inline constexpr Names anywhere{};
inline constexpr Names everyWord{};

template <LineLiteral... names>
inline constexpr std::array<std::string_view, sizeof...(names)> nameList{names.view()...};
// Written in a row as places<"shalla", "shallb"> and words<"ladder">.
// A key that names no place stops the build.
template <LineLiteral... keys>
    requires(isPlaceKey(keys.view()) && ...)
inline constexpr Names places = nameList<keys...>;
template <LineLiteral... typed>
inline constexpr Names words = nameList<typed...>;

struct RuleRow {
    Names at = anywhere;
    Names words = everyWord;
    bool (*when)(const GameState&) = nullptr;  // no condition: always
    void (*run)(Game&) = nullptr;
};

constexpr bool covers(Names names, std::string_view name) {
    return names.empty() || std::ranges::find(names, name) != names.end();
}

inline bool ruleMatches(const RuleRow& rule, const GameState& state, std::string_view word) {
    return covers(rule.at, state.location) && covers(rule.words, word) &&
           (rule.when == nullptr || rule.when(state));
}

// Runs the first rule matching the typed word; false when none matched.
inline bool runFirstRule(Game& game, std::span<const RuleRow> rules, std::string_view word) {
    for (const RuleRow& rule : rules) {
        if (ruleMatches(rule, game.state, word)) {
            rule.run(game);
            return true;
        }
    }
    return false;
}

// A reply written in the row itself, as it stands: say<"It won't open.">.
template <LineLiteral... lines>
void say(Game& game) {
    static constexpr Passage<sizeof...(lines)> reply({lines.view()...}, Layout::asWritten);
    writeLines(game.console, reply);
}

// A reply that is a named passage: tell<text::noEntry>.
template <const auto& passage>
void tell(Game& game) {
    writeLines(game.console, passage);
}

// For the rows that answer a word by doing nothing at all.
inline void sayNothing(Game&) {}

}  // namespace vantrell
