// The single-key choice behind every menu and story decision.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "core/game.h"

namespace vantrell {

// Reads keys until one of `keys` is pressed, and returns it.
std::string readChoice(Game& game, KeyOffer keys);
std::string readChoice(Game& game, std::initializer_list<std::string_view> keys);

// One key of any kind. `asked` are the keys the screen asks for, though any other answers
// too.
std::string readAnyKey(Game& game, KeyOffer asked = anyKey);

}  // namespace vantrell
