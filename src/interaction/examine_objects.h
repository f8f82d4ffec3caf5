// The things examine finds at each place: one ordered list of rule rows.
#pragma once

#include <span>

#include "interaction/rule_row.h"

namespace vantrell {

// In the order they are tried; the first row whose place, word and condition hold answers.
std::span<const RuleRow> examineRules();

}  // namespace vantrell
