#include "interaction/talk.h"

#include "interaction/talk_rules.h"

namespace vantrell {

void talk(Game& game) {
    game.console.writeText("Individual: ");
    std::string individual;
    game.console.readWord(individual);
    game.console.clearScreen();
    if (!runFirstRule(game, talkRules(), individual)) cannotTalk(game);
}

void cannotTalk(Game& game) { say<"You can not talk to that.">(game); }

}  // namespace vantrell
