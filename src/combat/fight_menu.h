// The seven actions of a fight as its menu lists them, every turn and on the help page.
#pragma once

#include <array>
#include <string_view>

namespace vantrell {

inline constexpr std::array<std::string_view, 5> fightMenu{
    "1. Fire Primary Weapon     6. Reload Primary Weapon",
    "2. Fire Secondary Weapon   7. Reload Secondary Weapon",
    "3. Duck and Cover",
    "4. Item",
    "5. Examine",
};

}  // namespace vantrell
