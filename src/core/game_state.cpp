#include "core/game_state.h"

#include <utility>

namespace vantrell {

// The start values are written once, in the record itself: a fresh record takes over
// everything but the fields that outlive a game.
void newGame(GameState& state) {
    GameState fresh;
    fresh.primaryWeaponName = std::move(state.primaryWeaponName);
    fresh.secondaryWeaponName = std::move(state.secondaryWeaponName);
    state = std::move(fresh);
}

}  // namespace vantrell
