#include "core/undo_history.h"

#include "core/game.h"

namespace vantrell {

void UndoHistory::clear() {
    moves_.clear();
    seedsToReplay_.clear();
}

void UndoHistory::record(const Game& game) {
    if (moves_.size() == capacity) moves_.pop_front();
    moves_.push_back({game.state, game.primaryStats, game.secondaryStats, game.enemy, game.random, {}});
}

bool UndoHistory::restore(Game& game, std::size_t stepsBack) {
    if (stepsBack >= moves_.size()) return false;
    // The dice of every move taken back are thrown again in the same order.
    const auto first = moves_.end() - static_cast<std::ptrdiff_t>(stepsBack) - 1;
    std::vector<std::uint32_t> seeds;
    for (auto move = first; move != moves_.end(); ++move)
        seeds.insert(seeds.end(), move->seedsDrawn.begin(), move->seedsDrawn.end());
    seedsToReplay_.insert(seedsToReplay_.begin(), seeds.begin(), seeds.end());

    Move& back = *first;
    game.state = std::move(back.state);
    game.primaryStats = back.primaryStats;
    game.secondaryStats = back.secondaryStats;
    game.enemy = back.enemy;
    game.random = back.random;
    // The prompt itself comes again and is recorded anew.
    moves_.erase(first, moves_.end());
    return true;
}

std::uint32_t UndoHistory::fightSeed(std::int64_t clockSeconds) {
    std::uint32_t seed = static_cast<std::uint32_t>(clockSeconds);
    if (!seedsToReplay_.empty()) {
        seed = seedsToReplay_.front();
        seedsToReplay_.pop_front();
    }
    if (!moves_.empty()) moves_.back().seedsDrawn.push_back(seed);
    return seed;
}

}  // namespace vantrell
