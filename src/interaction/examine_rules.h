// The examine command's ordered rule list: the player, what he carries, doors, then what
// lies at each place.
#pragma once

#include <span>

#include "interaction/rule_row.h"

namespace vantrell {

// In the order they are tried; the first row whose place, word and condition hold answers.
std::span<const RuleRow> examineRules();

}  // namespace vantrell
