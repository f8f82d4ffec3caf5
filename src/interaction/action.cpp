#include "interaction/action.h"

#include "interaction/object_prompt.h"

namespace vantrell {

// Placeholder until the action rules are built.
void action(Game& game) {
    readObjectName(game);
    cannotInteract(game);
}
void cannotInteract(Game&) {}

}  // namespace vantrell
