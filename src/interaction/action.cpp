#include "interaction/action.h"

#include "interaction/action_rules.h"
#include "interaction/object_prompt.h"
#include "interaction/rule_row.h"

namespace vantrell {

// Enter alone at the prompt goes back to the command prompt with nothing done.
void action(Game& game) {
    const std::string object = readObjectName(game, actionRules());
    if (!object.empty() && !runFirstRule(game, actionRules(), object)) cannotInteract(game);
}

void cannotInteract(Game& game) { say<"You can not interact with that.">(game); }

}  // namespace vantrell
