// The examine command: the player, what he carries, doors, then what lies at each place.
#include "interaction/examine.h"

#include <string>
#include <string_view>

#include "interaction/examine_objects.h"
#include "interaction/object_prompt.h"

namespace vantrell {

namespace {

struct CarriedItem {
    std::string_view word;
    std::string GameState::*slot;
    std::string_view item;
    std::string_view reply;
};

// clang-format off
constexpr CarriedItem carriedItems[]{
    {.word = "key",     .slot = &GameState::item1, .item = "Key",      .reply = "It is a slightly rusted key."},
    {.word = "pass",    .slot = &GameState::item2, .item = "PSC-Pass", .reply = "It is an identification card for a PSC citizen."},
    {.word = "lighter", .slot = &GameState::item1, .item = "Lighter",  .reply = "It is a sturdy metal lighter."},
    {.word = "phone",   .slot = &GameState::item2, .item = "Phone",    .reply = "It is a cell-phone with one number programed in."},
};
// clang-format on

std::string_view doorReply(std::string_view location) {
    if (location == "endofroad") return "It is locked with a padlock.";
    if (location == "RACa" || location == "RACb") return "It is locked.";
    return "It is unlocked.";
}

}  // namespace

void examine(Game& game) {
    readObjectName(game);
    const GameState& state = game.state;
    const std::string& word = state.objectName;
    Console& console = game.console;

    if (word == "me" || word == "myself" || word == "player") {
        console.writeLine("Health: " + std::to_string(state.health));
        console.writeLine("Armor: " + std::to_string(state.armor));
        return;
    }
    for (const CarriedItem& carried : carriedItems) {
        if (word == carried.word && state.*carried.slot == carried.item) {
            console.writeLine(carried.reply);
            return;
        }
    }
    if (word == "door") {
        console.writeLine(doorReply(state.location));
        return;
    }
    if (!runFirstRule(game, examineRules())) nothingImportant(game);
}

void nothingImportant(Game& game) { game.console.writeLine("Nothing important."); }

}  // namespace vantrell
