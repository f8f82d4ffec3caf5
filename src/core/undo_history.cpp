#include "core/undo_history.h"

#include "core/game.h"

namespace vantrell {

void UndoHistory::clear() {
    first_ = 0;
    count_ = 0;
    seedsToReplay_.clear();
}

void UndoHistory::record(const Game& game) {
    if (count_ == capacity) {
        first_ = (first_ + 1) % capacity;
        --count_;
    }
    // The ring grows until it is full, before it ever wraps; its room is taken once, and
    // becomes resident only as the prompts fill it.
    if (moves_.capacity() < capacity) moves_.reserve(capacity);
    if (count_ == moves_.size()) moves_.emplace_back();
    Move& move = at(count_++);
    move.state = game.state;
    move.primaryStats = game.primaryStats;
    move.secondaryStats = game.secondaryStats;
    move.enemy = game.enemy;
    move.random = game.random;
    move.seedsDrawn.clear();
}

bool UndoHistory::restore(Game& game, std::size_t stepsBack) {
    if (stepsBack >= count_) return false;
    // The dice of every move taken back are thrown again in the same order.
    const std::size_t back = count_ - 1 - stepsBack;
    std::vector<std::uint32_t> seeds;
    for (std::size_t i = back; i < count_; ++i) seeds.insert(seeds.end(), at(i).seedsDrawn.begin(), at(i).seedsDrawn.end());
    seedsToReplay_.insert(seedsToReplay_.begin(), seeds.begin(), seeds.end());

    const Move& move = at(back);
    game.state = move.state;
    game.primaryStats = move.primaryStats;
    game.secondaryStats = move.secondaryStats;
    game.enemy = move.enemy;
    game.random = move.random;
    // The prompt itself comes again and is recorded anew.
    count_ = back;
    return true;
}

std::uint32_t UndoHistory::fightSeed(std::int64_t clockSeconds) {
    std::uint32_t seed = static_cast<std::uint32_t>(clockSeconds);
    if (!seedsToReplay_.empty()) {
        seed = seedsToReplay_.front();
        seedsToReplay_.pop_front();
    }
    if (count_ > 0) at(count_ - 1).seedsDrawn.push_back(seed);
    return seed;
}

}  // namespace vantrell
