// The rats of the sewers: one that runs out at the walker, three that wait at a dead end.
#include "world/encounters.h"

#include "combat/fight.h"
#include "core/passage.h"
#include "world/locations.h"

namespace vantrell {

namespace {

constexpr Passage ratRunsOut({"A mutant rat runs out of the shadows."}, Layout::asWritten);
constexpr Passage ratsScreech({"You hear a screech."}, Layout::asWritten);

void fightRat(Game& game) { fight(game, "mutant rat"); }

}  // namespace

void ratEncounter(Game& game) {
    writeLines(game.console, ratRunsOut);
    pauseAndClear(game.console);
    fightRat(game);
    // The fight's screens are gone; where it was fought comes back.
    describeLocation(game);
}

// The screech under the dead end's description is the only warning. It is heard as the
// player walks in: once the rats are dead, the place is described without it.
void ratAmbush(Game& game) {
    writeLines(game.console, ratsScreech);
    pauseAndClear(game.console);
    for (int rat = 0; rat < 3; ++rat) fightRat(game);
    describeLocation(game);
}

}  // namespace vantrell
