// The single-key choice behind every menu and story decision.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "core/game.h"

namespace vantrell {

// Reads keys until one of `keys` is pressed, and returns it.
std::string readChoice(Game& game, std::initializer_list<std::string_view> keys);

// One key of any kind.
std::string readAnyKey(Game& game);

}  // namespace vantrell
