// The game as it stood at each "Command:" prompt, so that a move, or a death, can be taken back.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <vector>

#include "core/enemy_stats.h"
#include "core/game_state.h"
#include "core/random.h"
#include "core/weapon_stats.h"

namespace vantrell {

struct Game;

// Thrown by the game-over screen when the player asks to take the fatal move back; caught
// only by the command loop, which puts the game back at the prompt before that move.
struct TakeBack {};

class UndoHistory {
public:
    // Enough for any slip a player means to take back; older moves are forgotten.
    static constexpr std::size_t capacity = 64;

    // A game starts, or one is loaded: nothing before it can be taken back.
    void clear();
    // The game reached a "Command:" prompt.
    void record(const Game& game);
    bool empty() const { return count_ == 0; }
    // Puts the game back as it was at the prompt `stepsBack` prompts before the newest one
    // (0: the newest), forgetting every prompt after it. False, and nothing changed, where
    // the history doesn't reach that far.
    bool restore(Game& game, std::size_t stepsBack);

    // The seed for a fight that starts now: one that a taken-back move drew, so the dice fall
    // again as they fell, or else the clock's.
    std::uint32_t fightSeed(std::int64_t clockSeconds);

private:
    struct Move {
        GameState state;
        WeaponStats primaryStats;
        WeaponStats secondaryStats;
        EnemyStats enemy;
        Random random;
        std::vector<std::uint32_t> seedsDrawn;  // by the fights of the move made at this prompt
    };
    Move& at(std::size_t i) { return moves_[(first_ + i) % capacity]; }

    // A ring of the newest prompts, `count_` of them from `first_`: a prompt reuses the room
    // (and the strings' buffers) of one long gone, so recording allocates nothing.
    std::vector<Move> moves_;
    std::size_t first_ = 0;
    std::size_t count_ = 0;
    std::deque<std::uint32_t> seedsToReplay_;
};

}  // namespace vantrell
