#include "combat/fight.h"

namespace vantrell {

// Placeholder until the fight is built.
int fight(Game&, const std::string&) { return 0; }
void useMedHypo(Game&) {}

}  // namespace vantrell
