#include "interaction/talk.h"

namespace vantrell {

// Placeholder until the talk rules are built.
void talk(Game&) {}
void cannotTalk(Game&) {}
void townScene(Game&) {}

}  // namespace vantrell
