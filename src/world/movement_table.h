// The movement table: what each direction word does at each location key.
#pragma once

#include <span>
#include <string_view>

namespace vantrell {

// What a move sets off after the new place has been described.
enum class Event { none, ratEncounter, ratAmbush };

// The numbered rules, in the game's own order; the value is the rule's number.
enum class Rule {
    recRoomDoor = 1,
    lockedBehind,
    hallWalk,
    hallDoor,
    elevatorReturn,
    guardedDoor,
    subwayReturn,
    blockadeSides,
    checkpoint,
    roadOfficer,
    lockedDoor,
    rubble,
    grate,
};

struct Cell {
    // open: nothing is laid down for it; the player is refused like anywhere else.
    enum class Kind { refuse, go, rule, open };

    Kind kind = Kind::refuse;
    std::string_view to{};  // go
    Event event = Event::none;
    Rule rule = Rule::recRoomDoor;  // rule

    constexpr bool operator==(const Cell&) const = default;
};

constexpr Cell refuse() { return Cell{}; }
constexpr Cell open() { return Cell{.kind = Cell::Kind::open}; }
constexpr Cell go(std::string_view to, Event event = Event::none) {
    return Cell{.kind = Cell::Kind::go, .to = to, .event = event};
}
constexpr Cell rule(Rule rule) { return Cell{.kind = Cell::Kind::rule, .rule = rule}; }

struct MoveRow {
    std::string_view key;
    Cell forward;
    Cell back;
    Cell left;
    Cell right;
};

std::span<const MoveRow> movementTable();
// The cell for a location key and a direction word; null where the table has no row
// for the key or the word is not a direction.
const Cell* findCell(std::string_view key, std::string_view direction);

}  // namespace vantrell
