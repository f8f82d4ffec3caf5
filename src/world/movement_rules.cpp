// The rules behind the guarded, locked and deadly cells of the movement table.
#include "world/movement_rules.h"

#include "core/end_screens.h"
#include "core/passage.h"
#include "core/story.h"
#include "scenes/scenes.h"
#include "world/movement.h"

namespace vantrell {

namespace {

constexpr Destination stay{};

// clang-format off
constexpr Passage recRoomShooting({
    "   The guard stops you at the door and puts his gun to your head. 'Leaving so",
    "soon? You'll miss the best part,' he laughs, and pulls the trigger.",
});

constexpr Passage elevatorWalk({
    "   You walk back to the door at the other end of the hall. It won't open",
    "either, so you return to the elevator.",
});

constexpr Passage checkpointRefusal({
    "   'Only PSC citizens may pass. Report to the Reassimilation Center for",
    "placement,' the guard states.",
});

constexpr Passage officerRefusal({
    "   'You can't be here. Report for reassimilation at the RAC, to become a",
    "productive member of the Zevavododer Erededid family,' the officer informs you.",
});

constexpr Passage doorLockedBehind({"The door locked behind you."}, Layout::asWritten);
constexpr Passage uninterruptedWalk({"You walk to the other end of the hall without any interruption."},
                                    Layout::asWritten);
constexpr Passage elevatorCalled({
    "   You press the call button. Somewhere above you cables groan, and at last",
    "the elevator arrives with a tired chime. The doors slide open; you step inside",
    "and turn to face the controls.",
});
constexpr Passage doorWontOpen({"The door won't open."}, Layout::asWritten);
constexpr Passage doorGuarded({"The door is guarded. They won't let you pass."}, Layout::asWritten);
constexpr Passage noEntry({"   The guard yells, 'No entry!' and aims his weapon at you."});
constexpr Passage noWayAround({"   You cannot get around the blockades."});
constexpr Passage doorLocked({"The door is locked."}, Layout::asWritten);
constexpr Passage grateInTheWay({"   The way is blocked by a large grate you can't get around."});
// clang-format on

}  // namespace

// Only a knocked-out guard lets the player through; any odd flag value just bars the door.
Destination recRoomDoor(Game& game) {
    if (recRoomGuardKnockedOut(game.state)) return "hall";
    if (recRoomGuardAtPost(game.state)) {
        writeLines(game.console, recRoomShooting);
        gameOver(game);
    }
    cannotMove(game);
    return stay;
}

Destination lockedBehind(Game& game) {
    writeLines(game.console, doorLockedBehind);
    return stay;
}

// The call belongs to the walk: inside, the elevator is described as it stands.
Destination hallWalk(Game& game) {
    writeLines(game.console, uninterruptedWalk);
    game.console.writeLine();
    writeLines(game.console, elevatorCalled);
    pauseAndClear(game.console);
    return "elevator";
}

// The player stays, but the hall is shown again after the pause.
Destination hallDoor(Game& game) {
    writeLines(game.console, doorWontOpen);
    pauseAndClear(game.console);
    return "hall";
}

// The elevator is left through its controls; walking off only brings him back.
Destination elevatorReturn(Game& game) {
    writeLines(game.console, elevatorWalk);
    pauseAndClear(game.console);
    return "elevator";
}

Destination guardedDoor(Game& game) {
    writeLines(game.console, doorGuarded);
    return stay;
}

// Coming back from the second sewer finds the Forgiven dead: that is where the demo ends.
Destination subwayReturn(Game& game) {
    if (forgivenAlive(game.state)) return "subwayb";
    massacreScene(game);
    endOfDemo(game);
}

Destination blockadeSides(Game& game) {
    writeLines(game.console, blockadeGuardAtPost(game.state) ? Lines(noEntry) : Lines(noWayAround));
    return stay;
}

Destination checkpoint(Game& game) {
    if (passHeld(game.state)) return "guardroada";
    writeLines(game.console, checkpointRefusal);
    return stay;
}

Destination roadOfficer(Game& game) {
    if (passHeld(game.state)) return "emptyroada";
    writeLines(game.console, officerRefusal);
    return stay;
}

Destination lockedDoor(Game& game) {
    writeLines(game.console, doorLocked);
    return stay;
}

// Anything but a blasted rubble still stands in the way.
Destination rubble(Game& game) {
    if (rubbleBlasted(game.state)) return "sconnect";
    cannotMove(game);
    return stay;
}

Destination grate(Game& game) {
    writeLines(game.console, grateInTheWay);
    return stay;
}

}  // namespace vantrell
