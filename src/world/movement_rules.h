// The rules behind the guarded, locked and deadly cells of the movement table.
#pragma once

#include "world/movement_table.h"

namespace vantrell {

Destination recRoomDoor(Game& game);
Destination lockedBehind(Game& game);
Destination hallWalk(Game& game);
Destination hallDoor(Game& game);
Destination elevatorReturn(Game& game);
Destination guardedDoor(Game& game);
Destination subwayReturn(Game& game);
Destination blockadeSides(Game& game);
Destination checkpoint(Game& game);
Destination roadOfficer(Game& game);
Destination lockedDoor(Game& game);
Destination rubble(Game& game);
Destination grate(Game& game);

}  // namespace vantrell
