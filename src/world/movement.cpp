// Carries out the movement table's cell for the current place and direction word.
#include "world/movement.h"

#include "core/passage.h"
#include "world/encounters.h"
#include "world/locations.h"
#include "world/movement_table.h"

namespace vantrell {

namespace {

// The encounter comes after the description, so the player sees where he is first. The
// table's keys are checked as it compiles: each names a place.
void enter(Game& game, std::string_view key, Event event = Event::none) {
    moveTo(game, *Place::find(key));
    switch (event) {
        case Event::none:
            break;
        case Event::ratEncounter:
            ratEncounter(game);
            break;
        case Event::ratAmbush:
            ratAmbush(game);
            break;
    }
}

}  // namespace

// Open cells and keys without a row answer like any other closed direction.
void move(Game& game, std::string_view direction) {
    const Cell* cell = findCell(game.state.location, direction);
    if (cell == nullptr) {
        cannotMove(game);
        return;
    }
    switch (cell->kind) {
        case Cell::Kind::refuse:
        case Cell::Kind::open:
            cannotMove(game);
            break;
        case Cell::Kind::go:
            enter(game, cell->to, cell->event);
            break;
        case Cell::Kind::rule:
            if (const Destination to = cell->rule(game)) enter(game, *to);
            break;
    }
}

void cannotMove(Game& game) {
    static constexpr Passage noWay({"You can't move that direction currently."}, Layout::asWritten);
    writeLines(game.console, noWay);
}

}  // namespace vantrell
