// The seven actions of a fight as its menu lists them, every turn and on the help page.
#pragma once

#include <array>
#include <string_view>

#include "core/passage.h"

namespace vantrell {

inline constexpr Passage fightMenu({
    "1. Fire Primary Weapon     6. Reload Primary Weapon",
    "2. Fire Secondary Weapon   7. Reload Secondary Weapon",
    "3. Duck and Cover",
    "4. Item",
    "5. Examine (takes your turn)",
}, Layout::asWritten);

// The menu's keys, in the order of its actions.
inline constexpr std::array<std::string_view, 7> fightKeys = {"1", "2", "3", "4", "5", "6", "7"};

}  // namespace vantrell
