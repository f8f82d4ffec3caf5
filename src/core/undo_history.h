// The game as it stood at each "Command:" prompt, so that a move, or a death, can be taken back.
#pragma once

#include <array>
#include <cstring>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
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

// A text of the state as a prompt keeps it: in place while it is as short as the game's own
// keys and names, so that keeping it costs a copy of a few bytes, not a string's assignment.
class KeptText {
public:
    void keep(const std::string& text) {
        if (text.size() > room) return keepLong(text);
        // A string has capacity() + 1 bytes of storage, and one this short (in the library's
        // small-string buffer) at least 16: copying all 16, a fixed move, saves memcpy's call
        // for the text's size (some 60 instructions a prompt).
        if (text.capacity() >= room)
            std::memcpy(bytes_.data(), text.data(), room + 1);
        else
            std::memcpy(bytes_.data(), text.data(), text.size());
        size_ = static_cast<std::uint8_t>(text.size());
    }
    void putBack(std::string& text) const;

private:
    void keepLong(const std::string& text);
    static constexpr std::size_t room = 15;
    std::array<char, room + 1> bytes_;
    std::uint8_t size_ = 0;  // above `room`: the text is in long_
    std::string long_;       // only a hand-edited save's text is this long
};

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

    // The fields of the state as a prompt keeps them.
    struct KeptState {
        KeptText location, primaryWeapon, secondaryWeapon, item1, item2;
        std::int32_t health, armor, primaryAmmo, primaryClips, secondaryAmmo, secondaryClips;
        std::int32_t grenades, medHypos, alarm, guard, civ;
        bool corpseDown;
    };

private:
    struct Move {
        // The first time round the ring a prompt's room is made as the prompt is kept, and
        // later prompts keep theirs in the room of one long gone.
        explicit Move(const Game& game);
        void keep(const Game& game);

        KeptState state;
        WeaponStats primaryStats;
        WeaponStats secondaryStats;
        EnemyStats enemy;
        Random random;
        std::vector<std::uint32_t> seedsDrawn;  // by the fights of the move made at this prompt
    };
    Move& at(std::size_t i) { return moves_[(first_ + i) % capacity]; }

    // A ring of the newest prompts, `count_` of them from `first_`: a prompt reuses the room
    // of one long gone, so recording allocates nothing.
    std::vector<Move> moves_;
    std::size_t first_ = 0;
    std::size_t count_ = 0;
    std::deque<std::uint32_t> seedsToReplay_;
};

}  // namespace vantrell
