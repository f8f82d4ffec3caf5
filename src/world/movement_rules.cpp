// The rules behind the guarded, locked and deadly cells of the movement table.
#include "world/movement_rules.h"

#include <array>

#include "core/end_screens.h"
#include "core/text_block.h"
#include "world/encounters.h"
#include "world/movement.h"

namespace vantrell {

namespace {

using Destination = std::optional<std::string_view>;
constexpr Destination stay = std::nullopt;

constexpr std::string_view passKey = "PSC-Pass";

constexpr std::array recRoomShooting{
    std::string_view{"   The guard stops you at the door and puts his gun to your head. 'Leaving so"},
    std::string_view{"soon? You'll miss the best part,' he laughs, and pulls the trigger."},
};

constexpr std::array elevatorWalk{
    std::string_view{"   You walk back to the door at the other end of the hall. It won't open"},
    std::string_view{"either, so you return to the elevator."},
};

constexpr std::array checkpointLines{
    std::string_view{"   'Only PSC citizens may pass. Report to the Reassimilation Center for"},
    std::string_view{"placement,' the guard states."},
};

constexpr std::array officerLines{
    std::string_view{"   'You can't be here. Report for reassimilation at the RAC, to become a"},
    std::string_view{"productive member of the Zevavododer Erededid family,' the officer informs you."},
};

// Only a knocked-out guard lets the player through; any odd flag value just bars the door.
Destination recRoomDoor(Game& game) {
    if (game.state.guard == 0) return "hall";
    if (game.state.guard == 1) {
        writeLines(game.console, recRoomShooting);
        gameOver(game);
    }
    cannotMove(game);
    return stay;
}

Destination lockedBehind(Game& game) {
    game.console.writeLine("The door locked behind you.");
    return stay;
}

Destination hallWalk(Game& game) {
    game.console.writeLine("You walk to the other end of the hall without any interreuption.");
    game.console.pauseAndClear();
    return "elevator";
}

// The player stays, but the hall is shown again after the pause.
Destination hallDoor(Game& game) {
    game.console.writeLine("The door won't open.");
    game.console.pauseAndClear();
    return "hall";
}

// The elevator is left through its controls; walking off only brings him back.
Destination elevatorReturn(Game& game) {
    writeLines(game.console, elevatorWalk);
    game.console.pauseAndClear();
    return "elevator";
}

Destination guardedDoor(Game& game) {
    game.console.writeLine("The door is guarded. They won't let you pass.");
    return stay;
}

// Coming back from the second sewer finds civ cleared: that is where the demo ends.
Destination subwayReturn(Game& game) {
    if (game.state.civ == 1) return "subwayb";
    massacreScene(game);
    endOfDemo(game);
}

Destination blockadeSides(Game& game) {
    if (game.state.guard == 1)
        game.console.writeLine("   The guard yells, 'No entry!' and aims his weapon at you.");
    else
        game.console.writeLine("   You cannot get around the blockades.");
    return stay;
}

Destination checkpoint(Game& game) {
    if (game.state.item2 == passKey) return "guardroada";
    checkpointRefusal(game);
    return stay;
}

Destination roadOfficer(Game& game) {
    if (game.state.item2 == passKey) return "emptyroada";
    officerRefusal(game);
    return stay;
}

Destination lockedDoor(Game& game) {
    game.console.writeLine("The door is locked.");
    return stay;
}

// The grenade leaves civ at 0; anything else means the rubble still stands.
Destination rubble(Game& game) {
    if (game.state.civ == 0) return "sconnect";
    cannotMove(game);
    return stay;
}

Destination grate(Game& game) {
    game.console.writeLine("   The way is blocked by a large grate you can't get around.");
    return stay;
}

}  // namespace

Destination applyRule(Game& game, Rule rule) {
    switch (rule) {
        case Rule::recRoomDoor:
            return recRoomDoor(game);
        case Rule::lockedBehind:
            return lockedBehind(game);
        case Rule::hallWalk:
            return hallWalk(game);
        case Rule::hallDoor:
            return hallDoor(game);
        case Rule::elevatorReturn:
            return elevatorReturn(game);
        case Rule::guardedDoor:
            return guardedDoor(game);
        case Rule::subwayReturn:
            return subwayReturn(game);
        case Rule::blockadeSides:
            return blockadeSides(game);
        case Rule::checkpoint:
            return checkpoint(game);
        case Rule::roadOfficer:
            return roadOfficer(game);
        case Rule::lockedDoor:
            return lockedDoor(game);
        case Rule::rubble:
            return rubble(game);
        case Rule::grate:
            return grate(game);
    }
    return stay;
}

void checkpointRefusal(Game& game) { writeLines(game.console, checkpointLines); }
void officerRefusal(Game& game) { writeLines(game.console, officerLines); }

}  // namespace vantrell
