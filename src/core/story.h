// The story's facts: every condition a rule, description or move asks, and every change a
// rule makes, each under one name. Nothing else reads or writes the three flags below
// (scripts/check-story-flags holds to it); the save file stores them as they are.
//
// The game stores three numbers, and each serves one chapter after another; the chapter is
// told by the place the player is in:
//
//   chapter            alarm                 guard                      civ
//   the lab            1 = alarm sounding    1 = rec room guard there   -
//   subway, 1st sewer  -                     1 = blockade guard posted  1 = keypad works
//   the city           1 = sent for rations  1 = blockade guard there   1 = bum there,
//                                                                       2 = bum fallen at
//                                                                           your feet
//   Wasteland          2 = lighter's owner   1 = the guy still patient  1 = lighter sought
//                          beaten up
//   second sewer       3 = past Wasteland    -                          1 = rubble in place,
//                                                                           Forgiven alive
//
// A flag keeps its value into the next chapter until a change below sets it, as the story
// has always played (the blockade guard's fate, for one, is the guy's patience). A save
// file can hold any value, so a flag with an odd one may fit neither side of a pair, which
// is why some pairs are not each other's negation.
#pragma once

#include <cstdint>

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
inline void silenceAlarm(GameState& s) { s.alarm = 0; }
inline bool recRoomGuardAtPost(const GameState& s) { return s.guard == 1; }
inline bool recRoomGuardKnockedOut(const GameState& s) { return s.guard == 0; }
inline void knockOutRecRoomGuard(GameState& s) { s.guard = 0; }

// The alley behind the sewer exit: what the corpse still has.
inline bool rifleOnCorpse(const GameState& s) { return s.primaryWeapon != "AK"; }
inline bool vestOnCorpse(const GameState& s) { return s.armor == 0; }
// Pushed over once, it lies where it fell; a save has no line for that, so a loaded game
// finds it slumped again.
inline bool corpseFallen(const GameState& s) { return s.corpseDown; }
inline void pushCorpseOver(GameState& s) { s.corpseDown = true; }

// The city: the blockade's guard, posted when the Forgiven take the player in, and the bum.
inline bool blockadeGuardAtPost(const GameState& s) { return s.guard == 1; }
inline void postBlockadeGuard(GameState& s) { s.guard = 1; }
inline void killBlockadeGuard(GameState& s) { s.guard = 0; }
// He staggers out of the rubble and collapses the first time he is seen, and lies there after.
inline bool bumThere(const GameState& s) { return s.civ == 1 || s.civ == 2; }
inline bool bumFallenAtYourFeet(const GameState& s) { return s.civ == 2; }
inline void bumCollapses(GameState& s) { s.civ = 2; }
inline void bumLeaves(GameState& s) { s.civ = 0; }
// The bum's plea, which sends the player to the blockade for food, until the guard is asked.
inline bool sentForRations(const GameState& s) { return s.alarm != 0; }
inline void sendForRations(GameState& s) { s.alarm = 1; }
inline void endRationsErrand(GameState& s) { s.alarm = 0; }

// The first sewer's hatch. Nothing in the story breaks it.
inline bool keypadWorks(const GameState& s) { return s.civ == 1; }

// Wasteland, entered through the padlocked door: the lighter Porter is looking for, and
// the guy who warns only once.
inline void enterWasteland(GameState& s) {
    s.civ = 0;
    s.alarm = 0;
}
inline bool lighterSought(const GameState& s) { return s.civ == 1; }
inline bool lighterNotSought(const GameState& s) { return s.civ == 0; }
inline void seekLighter(GameState& s) { s.civ = 1; }
inline void endLighterSearch(GameState& s) { s.civ = 0; }
inline bool guyStillPatient(const GameState& s) { return s.guard == 1; }
inline void guyLosesPatience(GameState& s) { s.guard = 0; }
// The lounging man, once robbed of his lighter, has a care in the world after all.
inline bool lighterOwnerBeaten(const GameState& s) { return s.alarm == 2; }
inline void beatUpLighterOwner(GameState& s) { s.alarm = 2; }

// The second sewer, reached when Porter takes the lighter back, and the subway it leads
// back to: once the rubble is gone, the Forgiven are found dead.
inline void leaveWasteland(GameState& s) {
    s.alarm = 3;
    s.civ = 1;
}
inline bool pastWasteland(const GameState& s) { return s.alarm == 3; }
inline bool rubbleInPlace(const GameState& s) { return s.civ == 1; }
inline bool rubbleBlasted(const GameState& s) { return s.civ == 0; }
inline void clearRubble(GameState& s) { s.civ = 0; }
inline bool forgivenAlive(const GameState& s) { return s.civ == 1; }

// Debug mode sets and shows the flags as they are stored, under their stored names.
enum class StoryFlag { civ, guard, alarm };
inline std::int32_t storedFlag(const GameState& s, StoryFlag flag) {
    switch (flag) {
        case StoryFlag::civ: return s.civ;
        case StoryFlag::guard: return s.guard;
        case StoryFlag::alarm: return s.alarm;
    }
    return 0;
}
inline void setStoredFlag(GameState& s, StoryFlag flag, std::int32_t value) {
    switch (flag) {
        case StoryFlag::civ: s.civ = value; break;
        case StoryFlag::guard: s.guard = value; break;
        case StoryFlag::alarm: s.alarm = value; break;
    }
}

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
