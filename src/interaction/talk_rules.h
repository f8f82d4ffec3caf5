// The talk command's ordered rule list.
#pragma once

#include <span>

#include "interaction/rule_row.h"

namespace vantrell {

std::span<const RuleRow> talkRules();
// What the bum and the lighter's owner do with the item they want, whether the player talks
// to them or hands it over with action.
void giveRations(Game& game);
void returnLighter(Game& game);

}  // namespace vantrell
