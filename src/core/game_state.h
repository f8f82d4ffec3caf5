// The one record of a game's state, and the reset that starts each game.
#pragma once

#include <cstdint>
#include <string>

namespace vantrell {

struct GameState {
    // Play fields: reset by newGame and saved.
    std::string location = "intro";
    std::int32_t health = 100;
    std::int32_t armor = 0;
    std::string primaryWeapon = "none";
    std::string secondaryWeapon = "none";
    std::int32_t primaryAmmo = 0;
    std::int32_t primaryClips = 0;
    std::int32_t secondaryAmmo = 0;
    std::int32_t secondaryClips = 0;
    std::int32_t grenades = 0;
    std::int32_t medHypos = 0;
    std::string item1 = "none";
    std::string item2 = "none";
    std::int32_t alarm = 1;
    std::int32_t guard = 1;
    std::int32_t civ = 1;

    // A fact of the story that no line of the save file holds: reset by newGame, not saved.
    bool corpseDown = false;

    // Derived by the weapon table; neither saved nor reset.
    std::string primaryWeaponName;
    std::string secondaryWeaponName;
};

// Resets the play fields only.
void newGame(GameState& state);

}  // namespace vantrell
