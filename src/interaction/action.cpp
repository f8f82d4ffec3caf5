#include "interaction/action.h"

#include "interaction/action_rules.h"
#include "interaction/object_prompt.h"

namespace vantrell {

void action(Game& game) {
    game.state.menuActive = 1;
    readObjectName(game);
    if (!runFirstRule(game, actionRules())) cannotInteract(game);
}

void cannotInteract(Game& game) { game.console.writeLine("You can not interact with that."); }

}  // namespace vantrell
