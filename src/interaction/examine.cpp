// The examine command: the first of its rules that matches answers.
#include "interaction/examine.h"

#include "interaction/examine_rules.h"
#include "interaction/object_prompt.h"

namespace vantrell {

// Enter alone at the prompt goes back to the command prompt with nothing done.
void examine(Game& game) {
    const std::string object = readObjectName(game, examineRules());
    if (!object.empty() && !runFirstRule(game, examineRules(), object)) nothingImportant(game);
}

void nothingImportant(Game& game) { say<"Nothing important.">(game); }

}  // namespace vantrell
