// The game context: everything a handler works on, owned in one place.
#pragma once

#include "core/enemy_stats.h"
#include "core/random.h"
#include "core/weapon_stats.h"
#include "core/slot_store.h"
#include "core/clock.h"
#include "core/console.h"
#include "core/game_state.h"
#include "core/play_watcher.h"
#include "core/undo_history.h"

namespace vantrell {

struct Game {
    // Binds watcher to unwatched_ before that member is constructed, which holds only while the
    // constructor just stores the reference and calls nothing on it.
    Game(Console& console, Clock& clock, SlotStore& slots) : Game(console, clock, slots, unwatched_) {}
    Game(Console& console, Clock& clock, SlotStore& slots, PlayWatcher& watcher)
        : console(console), clock(clock), slots(slots), watcher(watcher) {}
    // A copy's watcher could still refer to the unwatched_ inside the original.
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // Borrowed, not owned: whatever the caller passes for these references must outlive the Game.
    Console& console;
    Clock& clock;
    SlotStore& slots;
    PlayWatcher& watcher;

    GameState state;
    WeaponStats primaryStats;
    WeaponStats secondaryStats;
    EnemyStats enemy;
    Random random;
    UndoHistory history;

private:
    UnwatchedPlay unwatched_;
};

}  // namespace vantrell
