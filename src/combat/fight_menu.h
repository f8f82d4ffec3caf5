// The seven actions of a fight as its menu lists them, every turn and on the help page.
#pragma once

#include "core/passage.h"

namespace vantrell {

inline constexpr Passage fightMenu({
    "1. Fire Primary Weapon     6. Reload Primary Weapon",
    "2. Fire Secondary Weapon   7. Reload Secondary Weapon",
    "3. Duck and Cover",
    "4. Item",
    "5. Examine (takes your turn)",
}, Layout::asWritten);

}  // namespace vantrell
