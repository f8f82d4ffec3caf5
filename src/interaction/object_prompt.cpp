#include "interaction/object_prompt.h"

#include <algorithm>
#include <vector>

#include "core/letter_case.h"
#include "core/white_space.h"

namespace vantrell {

namespace {

// A word or words that a row answering here lists, whatever its condition; a row that
// answers every word names nothing.
bool namedHere(std::span<const RuleRow> rules, const GameState& state, std::string_view name) {
    return std::ranges::any_of(rules, [&](const RuleRow& rule) {
        return !rule.words.empty() && covers(rule.at, state.location) && covers(rule.words, name);
    });
}

std::vector<std::string> wordsOf(std::string_view text) {
    std::vector<std::string> words;
    std::size_t at = 0;
    while (at < text.size()) {
        while (at < text.size() && isSpace(text[at])) ++at;
        std::size_t end = at;
        while (end < text.size() && !isSpace(text[end])) ++end;
        if (end > at) words.emplace_back(text.substr(at, end - at));
        at = end;
    }
    return words;
}

// The little words that come before a name without naming anything: "talk to the man".
bool filler(std::string_view word) {
    for (std::string_view little : {"the", "a", "an", "to", "at", "with", "on", "in", "into"})
        if (word == little) return true;
    return false;
}

std::string joined(const std::vector<std::string>& words, std::size_t from, std::size_t to) {
    std::string text;
    for (std::size_t i = from; i < to; ++i) text += (i > from ? " " : "") + words[i];
    return text;
}

}  // namespace

std::string readObjectName(Game& game, std::span<const RuleRow> rules, std::string_view prompt) {
    game.console.writeText(prompt);
    std::string answer = lowerCase(game.console.readAnswer());
    // One word, as nearly always: nothing to weigh.
    if (std::none_of(answer.begin(), answer.end(), isSpace)) {
        if (!answer.empty()) game.console.clearScreen();
        return answer;
    }
    std::vector<std::string> words = wordsOf(answer);
    const auto named = std::find_if_not(words.begin(), words.end(), filler);
    if (named != words.end()) words.erase(words.begin(), named);
    game.console.clearScreen();
    const std::string whole = joined(words, 0, words.size());
    if (words.size() == 1 || namedHere(rules, game.state, whole)) return whole;
    if (namedHere(rules, game.state, words.back())) return words.back();
    game.console.unreadWords(joined(words, 1, words.size()));
    return words.front();
}

}  // namespace vantrell
