#include "core/game_state.h"

namespace vantrell {

void newGame(GameState& state) {
    state.health = 100;
    state.armor = 0;
    state.alarm = 1;
    state.guard = 1;
    state.civ = 1;
    state.location = "intro";
    state.primaryWeapon = "none";
    state.secondaryWeapon = "none";
    state.item1 = "none";
    state.item2 = "none";
    state.grenades = 0;
    state.medHypos = 0;
    state.primaryClips = 0;
    state.secondaryClips = 0;
    state.primaryAmmo = 0;
    state.secondaryAmmo = 0;
}

}  // namespace vantrell
