#include "interaction/talk.h"

#include "interaction/object_prompt.h"
#include "interaction/talk_rules.h"

namespace vantrell {

// Enter alone at the prompt goes back to the command prompt with nothing done.
void talk(Game& game) {
    const std::string individual = readObjectName(game, talkRules(), "Individual: ");
    if (!individual.empty() && !runFirstRule(game, talkRules(), individual)) cannotTalk(game);
}

void cannotTalk(Game& game) { say<"You can not talk to that.">(game); }

}  // namespace vantrell
