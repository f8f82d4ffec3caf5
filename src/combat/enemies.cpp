#include "combat/enemies.h"

namespace vantrell {

// Placeholder until the enemy table is built.
void loadEnemy(Game&, std::string) {}

}  // namespace vantrell
