// The action command's ordered rule list, and the elevator, the one rule long enough
// for a file of its own.
#pragma once

#include <span>

#include "interaction/rule_row.h"

namespace vantrell {

std::span<const RuleRow> actionRules();
void elevatorSequence(Game& game);

}  // namespace vantrell
