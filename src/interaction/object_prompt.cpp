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

// Every way out returns `name`, so that the answer is handed back where it was read.
std::string readObjectName(Game& game, std::span<const RuleRow> rules, std::string_view prompt) {
    game.console.writeText(prompt);
    std::string name = game.console.readAnswer();
    bool oneWord = true;
    for (char& c : name) {
        c = lowerCase(c);
        oneWord = oneWord && !isSpace(c);
    }
    // One word, as nearly always: nothing to weigh.
    if (oneWord) {
        if (!name.empty()) game.console.clearScreen();
        return name;
    }
    std::vector<std::string> words = wordsOf(name);
    const auto named = std::find_if_not(words.begin(), words.end(), filler);
    if (named != words.end()) words.erase(words.begin(), named);
    game.console.clearScreen();
    name = joined(words, 0, words.size());
    if (words.size() == 1 || namedHere(rules, game.state, name)) return name;
    if (namedHere(rules, game.state, words.back())) {
        name = words.back();
    } else {
        game.console.unreadWords(joined(words, 1, words.size()));
        name = words.front();
    }
    return name;
}

}  // namespace vantrell
