// The game context: everything a handler works on, owned in one place.
#pragma once

#include "combat/enemy_stats.h"
#include "combat/random.h"
#include "combat/weapon_stats.h"
#include "save/slot_store.h"
#include "shell/clock.h"
#include "shell/console.h"
#include "shell/game_state.h"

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
};

}  // namespace vantrell
