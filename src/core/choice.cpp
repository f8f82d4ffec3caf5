#include "core/choice.h"

#include <algorithm>

namespace vantrell {

std::string readChoice(Game& game, std::initializer_list<std::string_view> keys) {
    for (;;) {
        game.state.command = game.console.readKey();
        if (std::find(keys.begin(), keys.end(), game.state.command) != keys.end()) return game.state.command;
    }
}

std::string readAnyKey(Game& game) {
    game.state.command = game.console.readKey();
    return game.state.command;
}

}  // namespace vantrell
