// A search of every state a player can reach from a new game, one command at a time, and of
// which of them can still reach "END OF DEMO".
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/game_state.h"

namespace vantrell::testing {

// One command as a player gives it: the words he types (the verb, its object and any word
// asked for after), the keys for the choices it asks, and how he fights if a fight comes.
struct Step {
    enum class Tactic { unset, fire, grenadesFirst };

    std::vector<std::string> words{};
    std::string keys{};
    Tactic tactic = Tactic::unset;
};

// `action bum` "s" [grenades first]
std::string describe(const Step& step);

struct Exploration {
    std::size_t states = 0;
    std::size_t commandsRun = 0;
    // The shortest way to each state from which "END OF DEMO" can't be reached, nearest first.
    std::vector<std::vector<Step>> deadEnds;
    // Set when the game waited in a way no player could get past (a fight that never ends, a
    // prompt whose keys the explorer can't tell): the way there and what happened.
    std::optional<std::pair<std::vector<Step>, std::string>> stuck;
};

// The health cheat is on throughout, so that no death by bad luck hides a dead end; deaths
// and every other way the game ends are endings, not dead ends.
Exploration exploreFromNewGame();

}  // namespace vantrell::testing
