#include "interaction/scenes.h"

namespace vantrell {

// Placeholder until the story scenes are written.
void escapeScene(Game&) {}
void captureScene(Game&) {}
void sageScene(Game&) {}
void dreamScene(Game&) {}
void wakeScene(Game&) {}

}  // namespace vantrell
