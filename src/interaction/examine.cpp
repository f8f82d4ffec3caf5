#include "interaction/examine.h"

#include "interaction/object_prompt.h"

namespace vantrell {

// Placeholder until the examine rules are built.
void examine(Game& game) {
    readObjectName(game);
    nothingImportant(game);
}
void nothingImportant(Game&) {}

}  // namespace vantrell
