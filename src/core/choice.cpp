#include "core/choice.h"

#include <algorithm>

namespace vantrell {

std::string readChoice(Game& game, std::initializer_list<std::string_view> keys) {
    for (;;) {
        std::string key = game.console.readKey();
        if (std::find(keys.begin(), keys.end(), key) != keys.end()) return key;
    }
}

std::string readAnyKey(Game& game) {
    return game.console.readKey();
}

}  // namespace vantrell
