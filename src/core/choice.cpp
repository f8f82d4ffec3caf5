#include "core/choice.h"

#include <algorithm>

namespace vantrell {

std::string readChoice(Game& game, KeyOffer keys) {
    for (;;) {
        game.state.command = game.console.readKey(keys);
        if (std::ranges::find(keys, game.state.command) != keys.end()) return game.state.command;
    }
}

std::string readChoice(Game& game, std::initializer_list<std::string_view> keys) {
    return readChoice(game, KeyOffer(keys.begin(), keys.size()));
}

std::string readAnyKey(Game& game, KeyOffer asked) {
    game.state.command = game.console.readKey(asked);
    return game.state.command;
}

}  // namespace vantrell
