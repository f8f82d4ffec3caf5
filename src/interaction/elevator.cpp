// The elevator's controls: the lobby, the way out, the fights outside, and the night that
// ends in the subway of the Forgiven.
#include "combat/fight.h"
#include "interaction/action_rules.h"
#include "interaction/action_texts.h"
#include "scenes/scenes.h"
#include "core/choice.h"
#include "core/story.h"
#include "world/locations.h"

namespace vantrell {

void elevatorSequence(Game& game) {
    namespace text = actionText;
    Console& console = game.console;
    GameState& state = game.state;

    writeLines(console, text::lobby);
    console.writeLine();
    writeLines(console, text::runOrShoot);
    if (readChoice(game, {"s", "r"}) == "s") {
        console.clearScreen();
        writeLines(console, text::shootDeskGuard);
        console.writeLine();
        console.setColor(color::highlight);
        writeLines(console, text::deskGuardLoot);
        console.setColor(color::normal);
        state.secondaryClips += 1;
        state.secondaryAmmo -= 3;  // the three shots
        state.medHypos += 1;
        pauseAndClear(console);
    } else {
        console.clearScreen();
        writeLines(console, text::runPastDeskGuard);
        pauseAndClear(console);
        fight(game, "guard");
    }

    console.clearScreen();
    writeLines(console, text::outside);
    pauseAndClear(console);
    fight(game, "guard");
    fight(game, "guard");

    escapeScene(game);
    captureScene(game);

    // The Forgiven hand back the pistol with an extra clip and some hypos.
    state.medHypos += 2;
    state.secondaryClips += 1;
    moveTo(game, "subwaya");
    postBlockadeGuard(state);
}

}  // namespace vantrell
