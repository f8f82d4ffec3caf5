// The story's conditions, named once for every rule, description and move that asks them.
// The three flags serve one chapter after another, so a flag has a name for each place it
// is asked; a flag with an odd value (a save file can hold any) may fit neither side of a
// pair, which is why some pairs are not each other's negation.
#pragma once

#include "core/game_state.h"

namespace vantrell {

// What the player carries.
inline bool passHeld(const GameState& s) { return s.item2 == "PSC-Pass"; }
inline bool phoneHeld(const GameState& s) { return s.item2 == "Phone"; }
inline bool keyHeld(const GameState& s) { return s.item1 == "Key" || s.item2 == "Key"; }
inline bool rationsHeld(const GameState& s) { return s.item1 == "Rations"; }
inline bool lighterHeld(const GameState& s) { return s.item1 == "Lighter"; }
inline bool grenadeHeld(const GameState& s) { return s.grenades > 0; }
inline bool hypoHeld(const GameState& s) { return s.medHypos > 0; }
inline bool hypoCanHelp(const GameState& s) { return hypoHeld(s) && s.health != 100; }

// The lab: the alarm, and the guard in the recreation room.
inline bool alarmSounding(const GameState& s) { return s.alarm == 1; }
inline bool guardAtPost(const GameState& s) { return s.guard == 1; }
inline bool guardKnockedOut(const GameState& s) { return s.guard == 0; }

// The alley behind the sewer exit: what the corpse still has.
inline bool rifleOnCorpse(const GameState& s) { return s.primaryWeapon != "AK"; }
inline bool vestOnCorpse(const GameState& s) { return s.armor == 0; }

// The city: the bum, the blockade's guard (guardAtPost again) and the keypad below.
inline bool bumThere(const GameState& s) { return s.civ == 1; }
inline bool keypadWorks(const GameState& s) { return s.civ == 1; }
// The bum's plea, which sends the player to the blockade for food.
inline bool sentForRations(const GameState& s) { return s.alarm != 0; }

// Wasteland: the lighter Porter is looking for, and the guy who warns only once.
inline bool lighterSought(const GameState& s) { return s.civ == 1; }
inline bool lighterNotSought(const GameState& s) { return s.civ == 0; }
inline bool guyStillPatient(const GameState& s) { return s.guard == 1; }

// The second sewer, and the subway it leads back to.
inline bool pastWasteland(const GameState& s) { return s.alarm == 3; }
inline bool rubbleInPlace(const GameState& s) { return s.civ == 1; }
inline bool rubbleBlasted(const GameState& s) { return s.civ == 0; }
inline bool forgivenAlive(const GameState& s) { return s.civ == 1; }

// For a rule row's condition made of the names above.
template <auto... conditions>
bool allOf(const GameState& s) {
    return (conditions(s) && ...);
}
template <auto condition>
bool isNot(const GameState& s) {
    return !condition(s);
}

}  // namespace vantrell
