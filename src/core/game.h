// The game context: everything a handler works on, owned in one place.
#pragma once

#include "core/enemy_stats.h"
#include "core/random.h"
#include "core/weapon_stats.h"
#include "core/slot_store.h"
#include "core/clock.h"
#include "core/console.h"
#include "core/game_state.h"
#include "core/undo_history.h"

namespace vantrell {

struct Game {
    Game(Console& console, Clock& clock, SlotStore& slots) : console(console), clock(clock), slots(slots) {}

    Console& console;
    Clock& clock;
    SlotStore& slots;

    GameState state;
    WeaponStats primaryStats;
    WeaponStats secondaryStats;
    EnemyStats enemy;
    Random random;
    UndoHistory history;
};

}  // namespace vantrell
