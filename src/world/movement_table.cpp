// Every exit of the game, one row per location key: forward, back, left, right.
#include "world/movement_table.h"

#include <algorithm>
#include <array>

#include "core/key_index.h"
#include "world/movement_rules.h"
#include "world/places.h"

namespace vantrell {

namespace {

// Each facing has its own row, and the directions are relative to it.
// clang-format off
constexpr auto rows = std::to_array<MoveRow>({
    // Lab building
    {.key = "intro",       .forward = go("security"),                        .back = refuse(),
                           .left = refuse(),                                 .right = refuse()},
    {.key = "security",    .forward = refuse(),                              .back = go("recroom"),
                           .left = refuse(),                                 .right = refuse()},
    {.key = "recroom",     .forward = rule(recRoomDoor),               .back = rule(lockedBehind),
                           .left = refuse(),                                 .right = refuse()},
    {.key = "hall",        .forward = rule(hallWalk),                  .back = rule(hallDoor),
                           .left = refuse(),                                 .right = refuse()},
    {.key = "elevator",    .forward = rule(elevatorReturn),            .back = refuse(),
                           .left = refuse(),                                 .right = refuse()},
    // Subway
    {.key = "subwaya",     .forward = refuse(),                              .back = refuse(),
                           .left = rule(guardedDoor),                  .right = go("shalla")},
    {.key = "subwayb",     .forward = rule(guardedDoor),               .back = go("shalla"),
                           .left = refuse(),                                 .right = refuse()},
    {.key = "shalla",      .forward = refuse(),                              .back = go("subwayb"),
                           .left = refuse(),                                 .right = refuse()},
    {.key = "shallb",      .forward = rule(subwayReturn),              .back = refuse(),
                           .left = refuse(),                                 .right = refuse()},
    // First sewer
    {.key = "sewerea",     .forward = refuse(),                              .back = refuse(),
                           .left = go("deadend1", Event::ratEncounter),      .right = go("sewerpatha", Event::ratEncounter)},
    {.key = "sewereb",     .forward = go("sewerpatha", Event::ratEncounter), .back = go("deadend1", Event::ratEncounter),
                           .left = refuse(),                                 .right = refuse()},
    {.key = "sewerec",     .forward = go("deadend1", Event::ratEncounter),   .back = go("sewerpatha", Event::ratEncounter),
                           .left = refuse(),                                 .right = refuse()},
    {.key = "deadend1",    .forward = refuse(),                              .back = go("sewereb"),
                           .left = refuse(),                                 .right = refuse()},
    {.key = "sewerpatha",  .forward = go("sintersecta"),                     .back = go("sewerec"),
                           .left = refuse(),                                 .right = refuse()},
    {.key = "sewerpathb",  .forward = go("sewerec"),                         .back = go("sintersecta"),
                           .left = refuse(),                                 .right = refuse()},
    {.key = "sintersecta", .forward = refuse(),                              .back = go("sewerpathb"),
                           .left = go("sewerexit"),                          .right = go("deadend2", Event::ratAmbush)},
    {.key = "sintersectb", .forward = go("sewerexit"),                       .back = go("deadend2", Event::ratAmbush),
                           .left = go("sewerpathb"),                         .right = refuse()},
    {.key = "sintersectc", .forward = go("deadend2", Event::ratAmbush),      .back = go("sewerexit"),
                           .left = refuse(),                                 .right = go("sewerpathb")},
    {.key = "deadend2",    .forward = refuse(),                              .back = go("sintersectb"),
                           .left = refuse(),                                 .right = refuse()},
    {.key = "sewerexit",   .forward = refuse(),                              .back = go("sintersectc"),
                           .left = refuse(),                                 .right = refuse()},
    // City
    {.key = "surfacea",    .forward = go("opena"),                           .back = refuse(),
                           .left = refuse(),                                 .right = refuse()},
    {.key = "surfaceb",    .forward = refuse(),                              .back = go("opena"),
                           .left = refuse(),                                 .right = refuse()},
    {.key = "opena",       .forward = refuse(),                              .back = go("surfaceb"),
                           .left = go("longroada"),                          .right = go("bumra")},
    {.key = "openb",       .forward = go("bumra"),                           .back = go("longroada"),
                           .left = refuse(),                                 .right = go("surfaceb")},
    {.key = "openc",       .forward = go("longroada"),                       .back = go("bumra"),
                           .left = go("surfaceb"),                           .right = refuse()},
    {.key = "bumra",       .forward = refuse(),                              .back = go("openc"),
                           .left = go("turna"),                              .right = refuse()},
    {.key = "bumrb",       .forward = refuse(),                              .back = go("turna"),
                           .left = refuse(),                                 .right = go("openc")},
    {.key = "longroada",   .forward = go("telephonea"),                      .back = go("openb"),
                           .left = refuse(),                                 .right = refuse()},
    {.key = "longroadb",   .forward = go("openb"),                           .back = go("telephonea"),
                           .left = refuse(),                                 .right = refuse()},
    {.key = "telephonea",  .forward = go("blockade"),                        .back = go("longroadb"),
                           .left = refuse(),                                 .right = refuse()},
    {.key = "telephoneb",  .forward = go("longroadb"),                       .back = go("blockade"),
                           .left = refuse(),                                 .right = refuse()},
    {.key = "blockade",    .forward = refuse(),                              .back = go("telephoneb"),
                           .left = rule(blockadeSides),                .right = rule(blockadeSides)},
    {.key = "turna",       .forward = refuse(),                              .back = go("bumrb"),
                           .left = rule(checkpoint),                   .right = go("RACa")},
    {.key = "turnb",       .forward = rule(checkpoint),                .back = go("RACa"),
                           .left = go("bumrb"),                              .right = refuse()},
    {.key = "turnc",       .forward = go("RACa"),                            .back = rule(checkpoint),
                           .left = refuse(),                                 .right = go("bumrb")},
    {.key = "RACa",        .forward = refuse(),                              .back = go("turnb"),
                           .left = rule(lockedDoor),                   .right = go("bathroom")},
    {.key = "RACb",        .forward = rule(lockedDoor),                .back = go("bathroom"),
                           .left = go("turnb"),                              .right = refuse()},
    {.key = "bathroom",    .forward = refuse(),                              .back = go("RACb"),
                           .left = refuse(),                                 .right = refuse()},
    {.key = "guardroada",  .forward = rule(roadOfficer),               .back = go("turnc"),
                           .left = refuse(),                                 .right = refuse()},
    {.key = "guardroadb",  .forward = go("turnc"),                           .back = rule(roadOfficer),
                           .left = refuse(),                                 .right = refuse()},
    {.key = "emptyroada",  .forward = go("endofroad"),                       .back = go("guardroadb"),
                           .left = refuse(),                                 .right = refuse()},
    {.key = "emptyroadb",  .forward = go("guardroadb"),                      .back = go("endofroad"),
                           .left = refuse(),                                 .right = refuse()},
    {.key = "endofroad",   .forward = refuse(),                              .back = go("emptyroadb"),
                           .left = refuse(),                                 .right = rule(lockedDoor)},
    // Town
    {.key = "wasteintroa", .forward = go("wastecapa"),                       .back = refuse(),
                           .left = go("wasteshop"),                          .right = go("wastemil")},
    {.key = "wasteintrob", .forward = go("wastemil"),                        .back = go("wasteshop"),
                           .left = go("wastecapa"),                          .right = refuse()},
    {.key = "wasteintroc", .forward = go("wasteshop"),                       .back = go("wastemil"),
                           .left = refuse(),                                 .right = go("wastecapa")},
    {.key = "wasteintrod", .forward = refuse(),                              .back = go("wastecapa"),
                           .left = go("wastemil"),                           .right = go("wasteshop")},
    {.key = "wasteshop",   .forward = refuse(),                              .back = go("wasteintrob"),
                           .left = refuse(),                                 .right = refuse()},
    {.key = "wastemil",    .forward = refuse(),                              .back = go("wasteintroc"),
                           .left = refuse(),                                 .right = refuse()},
    {.key = "wastecapa",   .forward = go("wasteopen"),                       .back = go("wasteintrod"),
                           .left = refuse(),                                 .right = refuse()},
    {.key = "wastecapb",   .forward = go("wasteintrod"),                     .back = go("wasteopen"),
                           .left = refuse(),                                 .right = refuse()},
    {.key = "wasteopen",   .forward = refuse(),                              .back = go("wastecapb"),
                           .left = refuse(),                                 .right = refuse()},
    // Second sewer
    {.key = "sewer2a",     .forward = go("s1a"),                             .back = refuse(),
                           .left = go("s6a"),                                .right = refuse()},
    {.key = "sewer2b",     .forward = refuse(),                              .back = go("s1a"),
                           .left = refuse(),                                 .right = go("s6a")},
    {.key = "sewer2c",     .forward = refuse(),                              .back = go("s6a"),
                           .left = go("s1a"),                                .right = refuse()},
    {.key = "s1a",         .forward = go("s2a"),                             .back = go("sewer2b"),
                           .left = refuse(),                                 .right = refuse()},
    {.key = "s1b",         .forward = go("sewer2b"),                         .back = go("s2a"),
                           .left = refuse(),                                 .right = refuse()},
    {.key = "s2a",         .forward = refuse(),                              .back = go("s1b"),
                           .left = go("s4a"),                                .right = go("s3")},
    {.key = "s2b",         .forward = go("s4a"),                             .back = go("s3"),
                           .left = go("s1b"),                                .right = refuse()},
    {.key = "s2c",         .forward = go("s3"),                              .back = go("s4a"),
                           .left = refuse(),                                 .right = go("s1b")},
    {.key = "s3",          .forward = refuse(),                              .back = go("s2b"),
                           .left = refuse(),                                 .right = refuse()},
    {.key = "s4a",         .forward = go("s5", Event::ratEncounter),         .back = go("s2c"),
                           .left = refuse(),                                 .right = refuse()},
    {.key = "s4b",         .forward = go("s2c"),                             .back = go("s5"),
                           .left = refuse(),                                 .right = refuse()},
    {.key = "s5",          .forward = refuse(),                              .back = go("s4b"),
                           .left = refuse(),                                 .right = refuse()},
    {.key = "s6a",         .forward = refuse(),                              .back = go("sewer2c"),
                           .left = go("s7a"),                                .right = refuse()},
    {.key = "s6b",         .forward = refuse(),                              .back = go("s7a"),
                           .left = refuse(),                                 .right = go("sewer2c")},
    {.key = "s7a",         .forward = refuse(),                              .back = go("s6b"),
                           .left = refuse(),                                 .right = go("s8a")},
    {.key = "s7b",         .forward = refuse(),                              .back = go("s8a"),
                           .left = go("s6b"),                                .right = refuse()},
    {.key = "s8a",         .forward = go("s14a"),                            .back = go("s7b"),
                           .left = go("s9a"),                                .right = refuse()},
    {.key = "s8b",         .forward = refuse(),                              .back = go("s9a"),
                           .left = go("s14a"),                               .right = go("s7b")},
    {.key = "s8c",         .forward = go("s7b"),                             .back = go("s14a"),
                           .left = refuse(),                                 .right = go("s9a")},
    {.key = "s9a",         .forward = go("s10a"),                            .back = go("s8b"),
                           .left = refuse(),                                 .right = refuse()},
    {.key = "s9b",         .forward = go("s8b"),                             .back = go("s10a"),
                           .left = refuse(),                                 .right = refuse()},
    {.key = "s10a",        .forward = go("s11a"),                            .back = go("s9b"),
                           .left = refuse(),                                 .right = refuse()},
    {.key = "s10b",        .forward = go("s9b"),                             .back = go("s11a"),
                           .left = refuse(),                                 .right = refuse()},
    {.key = "s11a",        .forward = refuse(),                              .back = go("s10b"),
                           .left = go("s12a"),                               .right = go("s15a")},
    {.key = "s11b",        .forward = go("s12a"),                            .back = go("s15a"),
                           .left = go("s10b"),                               .right = refuse()},
    {.key = "s11c",        .forward = go("s15a"),                            .back = go("s12a"),
                           .left = refuse(),                                 .right = go("s10b")},
    {.key = "s12a",        .forward = refuse(),                              .back = go("s11c"),
                           .left = refuse(),                                 .right = go("s13", Event::ratEncounter)},
    {.key = "s12b",        .forward = refuse(),                              .back = go("s13"),
                           .left = go("s11c"),                               .right = refuse()},
    {.key = "s13",         .forward = refuse(),                              .back = go("s12b"),
                           .left = refuse(),                                 .right = refuse()},
    {.key = "s14a",        .forward = go("s19a"),                            .back = go("s8c"),
                           .left = refuse(),                                 .right = refuse()},
    {.key = "s14b",        .forward = go("s8c"),                             .back = go("s19a"),
                           .left = refuse(),                                 .right = refuse()},
    {.key = "s15a",        .forward = go("s16a"),                            .back = go("s11b"),
                           .left = refuse(),                                 .right = refuse()},
    {.key = "s15b",        .forward = go("s11b"),                            .back = go("s16a"),
                           .left = refuse(),                                 .right = refuse()},
    {.key = "s16a",        .forward = open(),                                .back = go("s15b"),
                           .left = open(),                                   .right = go("s17b")},
    {.key = "s16b",        .forward = open(),                                .back = go("s17b"),
                           .left = go("s15b"),                               .right = open()},
    {.key = "s17a",        .forward = go("s16b"),                            .back = go("s18b"),
                           .left = refuse(),                                 .right = refuse()},
    {.key = "s17b",        .forward = go("s18b"),                            .back = go("s16b"),
                           .left = refuse(),                                 .right = refuse()},
    {.key = "s18a",        .forward = go("s17a"),                            .back = go("s19b"),
                           .left = refuse(),                                 .right = refuse()},
    {.key = "s18b",        .forward = go("s19b"),                            .back = go("s17a"),
                           .left = refuse(),                                 .right = refuse()},
    {.key = "s19a",        .forward = refuse(),                              .back = go("s14b"),
                           .left = go("s18a"),                               .right = go("s20a")},
    {.key = "s19b",        .forward = go("s20a"),                            .back = go("s18a"),
                           .left = refuse(),                                 .right = go("s14b")},
    {.key = "s19c",        .forward = go("s18a"),                            .back = go("s20a"),
                           .left = go("s14b"),                               .right = refuse()},
    {.key = "s20a",        .forward = refuse(),                              .back = go("s19c"),
                           .left = go("s21a"),                               .right = refuse()},
    {.key = "s20b",        .forward = refuse(),                              .back = go("s21a"),
                           .left = refuse(),                                 .right = go("s19c")},
    {.key = "s21a",        .forward = refuse(),                              .back = go("s20b"),
                           .left = refuse(),                                 .right = go("srubblea")},
    {.key = "s21b",        .forward = refuse(),                              .back = go("srubblea"),
                           .left = go("s20b"),                               .right = refuse()},
    {.key = "srubblea",    .forward = rule(rubble),                    .back = go("s21b"),
                           .left = refuse(),                                 .right = refuse()},
    {.key = "srubbleb",    .forward = go("s21b"),                            .back = rule(rubble),
                           .left = refuse(),                                 .right = refuse()},
    {.key = "sconnect",    .forward = open(),                                .back = go("srubbleb"),
                           .left = rule(grate),                        .right = open()},
});
// clang-format on

// Building the index checks that no key has two rows.
constexpr KeyIndex<rows.size()> rowOfKey([](std::size_t i) { return rows[i].key; });

// The offices are the only places without a row: nothing leads there.
constexpr std::array<Place, 2> withoutExits{"neogenea", "neogeneb"};

// Answers at compile time whether a key has exits, by asking the same index that findCell uses
// while the game runs, so the checks below and the lookup cannot disagree about what counts as a
// row. Only the position's presence matters here, not its value. For "hall" the index finds a
// position and the answer is true; for "neogenea" it finds none and the answer is false.
constexpr bool hasRow(std::string_view key) { return rowOfKey.find(key).has_value(); }

// Checks the target of each cell made with go(). A mistyped target would otherwise show up only in
// play: move would put the player at a key for which findCell has no row, and from there no
// direction would work. The cell for forward in "intro" passes because "security" has a row of its
// own. Rule cells are skipped, since their destination is known only when the rule runs; a key
// returned by a rule, such as "hall" from recRoomDoor, is not covered by this loop.
constexpr bool everyDestinationHasRow() {
    // The four cells are listed by hand because a row holds them as separate members, not as an
    // array. A fifth direction would have to be added to this list, to the one in
    // encountersOnlyOnMoves and to the comparisons in findCell; if it were left out of the two
    // lists, its cells would compile unchecked.
    for (const MoveRow& row : rows)
        for (const Cell& cell : {row.forward, row.back, row.left, row.right})
            if (cell.kind == Cell::Kind::go && !hasRow(cell.to)) return false;
    // Reached only when no cell failed, as the first bad target ends the search with false. The
    // result is a plain yes or no, so a failed build does not say which row is at fault. The check
    // runs one way only: a row that no cell leads to is accepted, as "subwaya" is, which no go
    // cell names.
    return true;
}

// Guards a promise that move relies on. It hands a cell's event to enter for go cells only; a
// rule's destination is entered with the default Event::none, and refused or open cells never
// reach enter. An event set on one of those kinds would therefore be dropped without a word. The
// left cell of "sewerea" passes, being a go cell to "deadend1" with Event::ratEncounter; the same
// event on a rule cell such as the forward one of "srubblea" would make this false.
constexpr bool encountersOnlyOnMoves() {
    // Unlike the target check, this one looks at rule, refuse and open cells and lets go cells
    // through whatever their event is. A rule that should start an encounter has to do so in its
    // own code, or move has to be changed to pass the event on as well.
    for (const MoveRow& row : rows)
        for (const Cell& cell : {row.forward, row.back, row.left, row.right})
            if (cell.kind != Cell::Kind::go && cell.event != Event::none) return false;
    return true;
}

// Together with the target check further down, this is what lets enter dereference the result of
// Place::find without testing it: a go cell's target has a row, and a row's key is a place. Take
// either check away and a typing mistake in the table could reach that dereference with nothing
// found. It also catches a misspelt row key, which no player position would ever match.
static_assert(std::ranges::all_of(rows, [](const MoveRow& row) { return isPlaceKey(row.key); }),
              "a row for a key that is no place");
// The opposite direction of the check above: it starts from the list of places and asks for a row
// for each. A place added to placeKeys stops the build until it gets a row or is named in
// withoutExits, so a spot the player can never leave has to be declared on purpose. Without this,
// findCell would return null there and each direction would be answered as closed.
static_assert(std::ranges::all_of(placeKeys,
                                  [](std::string_view key) {
                                      // A key passes by either route. "security" passes at once
                                      // through hasRow. "neogeneb" has no row, so the search goes
                                      // through withoutExits, comparing the key with what
                                      // Place::key gives for each entry; it matches the second one
                                      // and the result differs from end(). The projection is
                                      // needed because the array holds Place objects while the key
                                      // is a string view.
                                      return hasRow(key) || std::ranges::find(withoutExits, key, &Place::key) !=
                                                                withoutExits.end();
                                  }),
              "a place without a row");
// Keeps the list of exceptions honest. The check above accepts a place that has a row and is
// listed too, so on its own it would let an old entry stay behind after the place got its exits.
// With both in force, each place is either in the table or in the list, and not in both. Giving
// "neogenea" a row means taking it out of withoutExits in the same change, along with the array's
// size.
static_assert(std::ranges::none_of(withoutExits, [](Place place) { return hasRow(place.key()); }),
              "an office with a row");
// Since the offices have no row, this also keeps any go cell from leading to them: a cell with
// go("neogenea") would fail here, although that key is a real place. To open an office to the
// player, give it a row first and then point a cell at it.
static_assert(everyDestinationHasRow(), "a move leads to a key without a row");
// With no message of its own, a failure shows just the name of the function, which says what was
// broken: some cell that is not a go cell carries an event.
static_assert(encountersOnlyOnMoves());

}  // namespace

// The rows live in this file's unnamed namespace, so code elsewhere sees the whole table through
// this view. It copies nothing, and it stays valid for the whole run because the array has static
// storage. The rows come in the order they are written above, not sorted by key.
std::span<const MoveRow> movementTable() { return rows; }

// Finds the cell for a key and a direction word in two steps: the index turns the key into a row
// number, then the word picks one of that row's four members. It only looks the cell up; running a
// rule, moving the player and starting encounters are left to move. For "sewerea" and "right" it
// returns the cell that goes to "sewerpatha" with Event::ratEncounter. The pointer leads into the
// static table, so the caller may keep it and must not free it.
const Cell* findCell(std::string_view key, std::string_view direction) {
    // The index was built from rows[i].key, so the position it gives back is valid for rows and
    // needs no range check of its own. That holds only as long as both are made from the same
    // array.
    const auto at = rowOfKey.find(key);
    // This can happen in play, not only through a mistake in the table: the location may come from
    // a save file with a key the game does not know, and the two offices have no row. The position
    // must not be read in that case. The caller gets null, and move answers with cannotMove.
    if (!at) return nullptr;
    // Has to be a reference. The function returns the address of a member of this row, and with a
    // local copy that address would be dead as soon as the function returned.
    const MoveRow& row = rows[*at];
    // The words are compared exactly, with case, so "Forward" would match none of the four. They
    // are relative to the way the player faces, which is part of the key. From "RACa" the bathroom
    // lies to the right; coming back out of it leads to "RACb", the same spot faced the other way,
    // and there the bathroom is at "back".
    if (direction == "forward") return &row.forward;
    if (direction == "back") return &row.back;
    if (direction == "left") return &row.left;
    if (direction == "right") return &row.right;
    // A word that is none of the four gives null just as an unknown key does, so the caller cannot
    // tell the two apart. A refused direction is different: it returns a real cell of kind refuse.
    // In move all of these end in the same message.
    return nullptr;
}

}  // namespace vantrell
