// The save and load menus with their three slots.
#pragma once

#include <array>
#include <string_view>

#include "core/game.h"
#include "core/passage.h"

namespace vantrell {

// The files of slots 1 to 3, in the working directory.
inline constexpr std::array<std::string_view, 3> slotFiles{"vantrell.s1", "vantrell.s2", "vantrell.s3"};

// What loading a damaged save says.
inline constexpr Passage damagedSlot({"Invalid Location/Save game, quit to menu."}, Layout::asWritten);

// True when the game was saved.
bool saveMenu(Game& game);
// Loads a slot and describes it, or ends the game on "4. Cancel".
void loadMenu(Game& game);
void drawLoadMenu(Game& game);
// Before the main menu: slot 1 to 3 loaded into a new game and described, ready for the
// first command. False when the slot is empty or damaged; the player has been told which.
bool loadAtStart(Game& game, int slot);
// As loadAtStart, for a game saved elsewhere than in a slot, in the save file's form: the
// same game going on, not a new one.
bool resumeAtStart(Game& game, std::string_view saved);
// Whether a save file's text loads as a whole game, as a slot holding it would.
bool loadsWhole(std::string_view contents);

}  // namespace vantrell
