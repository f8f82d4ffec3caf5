// The talk command's ordered rule list.
#pragma once

#include <span>

#include "interaction/handler_rules.h"

namespace vantrell {

std::span<const RuleRow> talkRules();

}  // namespace vantrell
