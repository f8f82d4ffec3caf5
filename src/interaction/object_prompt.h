// The prompts that ask what a command works on: "Object: " for examine and action,
// "Individual: " for talk, and the key's "Use Key With What: ".
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "core/game.h"
#include "interaction/rule_row.h"

namespace vantrell {

// Writes the prompt and reads the answer in lower case: the rest of the line typed after the
// command, or a line of its own, without the little words before it ("to the"). Several words are taken as one name where the rules name it
// at this place, or else by their last word where that is named ("the padlock", "key on
// padlock"); otherwise the first word answers and the rest waits for the next prompt. The
// screen is cleared for the reply, except after Enter alone, which answers with nothing.
std::string readObjectName(Game& game, std::span<const RuleRow> rules, std::string_view prompt = "Object: ");

}  // namespace vantrell
