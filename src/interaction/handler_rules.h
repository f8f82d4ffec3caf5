// The ordered rule lists behind the action and talk commands: each row names where it
// answers, to which words, on what condition, and what it does.
#pragma once

#include <array>
#include <cstddef>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "core/prose.h"
#include "core/choice.h"
#include "core/game.h"

namespace vantrell {

// Both lists are keys or words separated by single spaces; an empty list matches all.
inline constexpr std::string_view anywhere = "";
inline constexpr std::string_view everyWord = "";

struct RuleRow {
    std::string_view at;
    std::string_view words;
    bool (*when)(const GameState&) = nullptr;  // no condition: always
    void (*run)(Game&) = nullptr;
};

// Whole, exact, case-sensitive: "key" is in "key padlock", "Key" and "ke" are not.
constexpr bool listHolds(std::string_view list, std::string_view item) {
    if (list.empty()) return true;
    while (!list.empty()) {
        const std::size_t end = list.find(' ');
        if (list.substr(0, end) == item) return true;
        if (end == std::string_view::npos) break;
        list.remove_prefix(end + 1);
    }
    return false;
}

inline bool ruleMatches(const RuleRow& rule, const GameState& state) {
    return listHolds(rule.at, state.location) && listHolds(rule.words, state.objectName) &&
           (rule.when == nullptr || rule.when(state));
}

// Runs the first matching rule; false when none matched.
inline bool runFirstRule(Game& game, std::span<const RuleRow> rules) {
    for (const RuleRow& rule : rules) {
        if (ruleMatches(rule, game.state)) {
            rule.run(game);
            return true;
        }
    }
    return false;
}

// A line that begins "You gain": set apart in the highlight colour.
inline void writeGain(Console& console, std::string_view line) {
    console.setColor(color::highlight);
    console.writeLine(line);
    console.setColor(color::normal);
}

// A passage of exactly N console lines, checked while compiling: a missing line shows as
// an empty one, and every line must pass as prose (indents, the 79-column width).
template <std::size_t N>
consteval std::array<std::string_view, N> prose(const std::string_view (&lines)[N]) {
    std::array<std::string_view, N> out{};
    for (std::size_t i = 0; i < N; ++i) out[i] = lines[i];
    if (!isProse(out)) throw "not a passage of prose";
    return out;
}

// A one-line reply written in place, so that a row can read answer<"It won't open.">.
template <std::size_t N>
struct ReplyLine {
    char text[N];
    consteval ReplyLine(const char (&literal)[N]) {
        if (N - 1 > consoleWidth) throw "a reply line is wider than the console";
        for (std::size_t i = 0; i < N; ++i) text[i] = literal[i];
    }
    constexpr std::string_view view() const { return {text, N - 1}; }
};

template <ReplyLine... lines>
void answer(Game& game) {
    (game.console.writeLine(lines.view()), ...);
}

// For the rows that answer a word by doing nothing at all.
inline void sayNothing(Game&) {}

// A rule's single-key choice. The handler raised its menu flag when it started; keys are
// read while it is up, and the accepted key takes it down.
inline std::string takeChoice(Game& game, std::initializer_list<std::string_view> keys) {
    std::string key = readChoice(game, keys);
    game.state.menuActive = 0;
    return key;
}

}  // namespace vantrell
