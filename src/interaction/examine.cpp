// The examine command: the first of its rules that matches answers.
#include "interaction/examine.h"

#include "interaction/examine_rules.h"
#include "interaction/object_prompt.h"

namespace vantrell {

void examine(Game& game) {
    if (!runFirstRule(game, examineRules(), readObjectName(game))) nothingImportant(game);
}

void nothingImportant(Game& game) { say<"Nothing important.">(game); }

}  // namespace vantrell
