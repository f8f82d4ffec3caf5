/*
 * Reads single keys from the game's console, either repeating until an offered one arrives or
 * taking whatever comes first.
 */
#include "core/choice.h"

#include <algorithm>

namespace vantrell {

std::string readChoice(Game& game, KeyOffer keys) {
    for (;;) {
        std::string key = game.console.readKey(keys);
        // The match is exact, so "U" fails an offer of "u", and an empty offer matches nothing.
        if (std::ranges::find(keys, key) != keys.end()) return key;
    }
}

std::string readChoice(Game& game, std::initializer_list<std::string_view> keys) {
    return readChoice(game, KeyOffer(keys.begin(), keys.size()));
}

std::string readAnyKey(Game& game, KeyOffer asked) {
    return game.console.readKey(asked);
}

}  // namespace vantrell
