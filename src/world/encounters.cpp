#include "world/encounters.h"

namespace vantrell {

// Placeholder until the encounters are built.
void ratEncounter(Game&) {}
void ratAmbush(Game&) {}
void massacreScene(Game&) {}

}  // namespace vantrell
