// The talk command's ordered rule list.
#pragma once

#include <span>

#include "interaction/rule_row.h"

namespace vantrell {

std::span<const RuleRow> talkRules();

}  // namespace vantrell
