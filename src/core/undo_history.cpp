#include "core/undo_history.h"

#include <cstring>

#include "core/game.h"

namespace vantrell {

void KeptText::keepLong(const std::string& text) {
    size_ = room + 1;
    long_ = text;
}

void KeptText::putBack(std::string& text) const {
    if (size_ > room)
        text = long_;
    else
        text.assign(bytes_.data(), size_);
}

namespace {

void keepField(KeptText& kept, const std::string& field) { kept.keep(field); }
void putFieldBack(const KeptText& kept, std::string& field) { kept.putBack(field); }
template <class Field>
void keepField(Field& kept, const Field& field) { kept = field; }
template <class Field>
void putFieldBack(const Field& kept, Field& field) { field = kept; }

constexpr auto keepEach = [](auto& kept, const auto& field) { keepField(kept, field); };
constexpr auto putEachBack = [](const auto& kept, auto& field) { putFieldBack(kept, field); };

// Pairs each field of the state with where a prompt keeps it. Binding them all by name stops
// the build here when the state gains a field that a take-back would miss. The weapons' names
// are not kept: whatever shows one derives it from the weapon table first.
template <class Kept, class State, class Copy>
void pairFields(Kept& kept, State& state, Copy copy) {
    [[maybe_unused]] auto& [location, health, armor, primaryWeapon, secondaryWeapon, primaryAmmo, primaryClips,
                            secondaryAmmo, secondaryClips, grenades, medHypos, item1, item2, alarm,
                            guard, civ, corpseDown, primaryWeaponName, secondaryWeaponName] = state;
    copy(kept.location, location);
    copy(kept.health, health);
    copy(kept.armor, armor);
    copy(kept.primaryWeapon, primaryWeapon);
    copy(kept.secondaryWeapon, secondaryWeapon);
    copy(kept.primaryAmmo, primaryAmmo);
    copy(kept.primaryClips, primaryClips);
    copy(kept.secondaryAmmo, secondaryAmmo);
    copy(kept.secondaryClips, secondaryClips);
    copy(kept.grenades, grenades);
    copy(kept.medHypos, medHypos);
    copy(kept.item1, item1);
    copy(kept.item2, item2);
    copy(kept.alarm, alarm);
    copy(kept.guard, guard);
    copy(kept.civ, civ);
    copy(kept.corpseDown, corpseDown);
}

}  // namespace

UndoHistory::Move::Move(const Game& game)
    : primaryStats(game.primaryStats), secondaryStats(game.secondaryStats), enemy(game.enemy), random(game.random) {
    pairFields(state, game.state, keepEach);
}

void UndoHistory::Move::keep(const Game& game) {
    pairFields(state, game.state, keepEach);
    primaryStats = game.primaryStats;
    secondaryStats = game.secondaryStats;
    enemy = game.enemy;
    random = game.random;
    seedsDrawn.clear();
}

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
    if (count_ == moves_.size())
        moves_.emplace_back(game);
    else
        at(count_).keep(game);
    ++count_;
}

bool UndoHistory::restore(Game& game, std::size_t stepsBack) {
    if (stepsBack >= count_) return false;
    // The dice of every move taken back are thrown again in the same order.
    const std::size_t back = count_ - 1 - stepsBack;
    std::vector<std::uint32_t> seeds;
    for (std::size_t i = back; i < count_; ++i) seeds.insert(seeds.end(), at(i).seedsDrawn.begin(), at(i).seedsDrawn.end());
    seedsToReplay_.insert(seedsToReplay_.begin(), seeds.begin(), seeds.end());

    const Move& move = at(back);
    pairFields(move.state, game.state, putEachBack);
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
