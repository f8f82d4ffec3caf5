#include "interaction/action.h"

#include "interaction/action_rules.h"
#include "interaction/object_prompt.h"
#include "interaction/rule_row.h"

namespace vantrell {

void action(Game& game) {
    if (!runFirstRule(game, actionRules(), readObjectName(game))) cannotInteract(game);
}

void cannotInteract(Game& game) { say<"You can not interact with that.">(game); }

}  // namespace vantrell
