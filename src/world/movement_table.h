// The movement table: what each direction word does at each location key.
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "core/game.h"
#include "world/places.h"

namespace vantrell {

// What a move sets off after the new place has been described.
enum class Event { none, ratEncounter, ratAmbush };

// Where a rule sends the player (and shows him): a place, written "hall" and checked as it
// compiles, or nowhere, when he stays.
class Destination {
public:
    constexpr Destination() = default;
    consteval Destination(const char* key) : key_(Place(key).key()) {}

    explicit constexpr operator bool() const { return !key_.empty(); }
    constexpr std::string_view operator*() const { return key_; }

private:
    std::string_view key_;
};

// A rule carries out a guarded, locked or deadly cell. Some rules end the game instead.
using MoveRule = Destination (*)(Game&);

struct Cell {
    // open: nothing is laid down for it; the player is refused like anywhere else.
    enum class Kind { refuse, go, rule, open };

    Kind kind = Kind::refuse;
    std::string_view to{};  // go
    Event event = Event::none;
    MoveRule rule = nullptr;  // rule

    constexpr bool operator==(const Cell&) const = default;
};

constexpr Cell refuse() { return Cell{}; }
constexpr Cell open() { return Cell{.kind = Cell::Kind::open}; }
constexpr Cell go(Place to, Event event = Event::none) {
    return Cell{.kind = Cell::Kind::go, .to = to.key(), .event = event};
}
constexpr Cell rule(MoveRule rule) { return Cell{.kind = Cell::Kind::rule, .rule = rule}; }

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
