// Walking the map: the movement table's cells, its rules and gates, and where the
// encounters and the end of the demo are set off.
#include "world/movement.h"

#include <algorithm>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "game_fixture.h"
#include "shell/command_loop.h"
#include "world/locations.h"
#include "world/movement_table.h"

namespace vantrell::testing {
namespace {

using Screens = std::vector<std::vector<std::string>>;

const std::string cannot = "You can't move that direction currently.";
const std::string pause{ScriptedConsole::pausePrompt};
const std::string gameOverLine = "                                 GAME OVER";
// Stands for a line of the game's own prose, not pinned word for word here.
const std::string prose = "<prose>";

struct Flags {
    int guard = 1;
    int civ = 1;
    std::string_view item2 = "none";
};

class Movement : public GameFixture {
protected:
    // As the command loop does it: a cleared screen, then the move.
    Outcome walk(const std::string& direction) {
        firstScreen = console.screens().size();
        console.clearScreen();
        return play([&] { move(game, direction); });
    }

    void set(const Flags& flags) {
        game.state.guard = flags.guard;
        game.state.civ = flags.civ;
        game.state.item2 = flags.item2;
    }

    // Every screen since the move's own clear, oldest first.
    Screens written() const {
        Screens out;
        const auto& screens = console.screens();
        for (std::size_t i = firstScreen; i < screens.size(); ++i) out.push_back(screens[i].texts());
        return out;
    }

    std::size_t firstScreen = 0;
};

bool linesMatch(const std::vector<std::string>& expected, const std::vector<std::string>& actual) {
    return std::equal(expected.begin(), expected.end(), actual.begin(), actual.end(),
                      [](const std::string& want, const std::string& got) {
                          if (want == prose) return !got.empty() && got.size() <= 79;
                          return want == got;
                      });
}

// What a cell writes before any description, and whether the (new or same) place is
// described after it. The description itself belongs to the location table.
struct CellCase {
    std::string key;
    std::string direction;
    Flags flags;
    std::string location;  // afterwards
    Screens before;
    bool described = false;
    Outcome outcome = returned;
};

void PrintTo(const CellCase& c, std::ostream* os) {
    *os << '"' << c.key << "\" " << c.direction << " (guard " << c.flags.guard << ", civ " << c.flags.civ
        << ", item2 " << c.flags.item2 << ')';
}

class Cells : public Movement, public ::testing::WithParamInterface<CellCase> {};

TEST_P(Cells, WriteMoveAndDescribeAsTheirCellSays) {
    const CellCase& c = GetParam();
    game.state.location = c.key;
    set(c.flags);
    press("xx");  // for any pause on the way

    EXPECT_EQ(walk(c.direction), c.outcome);
    EXPECT_EQ(game.state.location, c.location);

    Screens screens = written();
    ASSERT_EQ(screens.size(), c.before.size() + (c.described ? 1 : 0)) << ::testing::PrintToString(screens);
    for (std::size_t i = 0; i < c.before.size(); ++i)
        EXPECT_TRUE(linesMatch(c.before[i], screens[i]))
            << "screen " << i << ": " << ::testing::PrintToString(screens[i]);
}

const std::vector<std::string> checkpointLines{
    "   'Only PSC citizens may pass. Report to the Reassimilation Center for",
    "placement,' the guard states.",
};
const std::vector<std::string> officerLines{
    "   'You can't be here. Report for reassimilation at the RAC, to become a",
    "productive member of the Zevavododer Erededid family,' the officer informs you.",
};
const Flags pass{.item2 = "PSC-Pass"};
const Flags guardGone{.guard = 0};
const Flags rubbleBlown{.civ = 0};

// clang-format off
INSTANTIATE_TEST_SUITE_P(Rules, Cells, ::testing::Values(
    // The recreation room's door: only a knocked-out guard lets the player through.
    CellCase{"recroom", "forward", guardGone, "hall", {{}}, true},
    CellCase{"recroom", "forward", {}, "recroom",
             {{prose, prose, "", gameOverLine, "", pause}, {}}, false, gameEnded},
    CellCase{"recroom", "forward", {.guard = 2}, "recroom", {{cannot}}},
    CellCase{"recroom", "back", guardGone, "recroom", {{"The door locked behind you."}}},
    // The hall and the elevator: a pause, then a place shown, new or the same.
    CellCase{"hall", "forward", {}, "elevator",
             {{"You walk to the other end of the hall without any interruption.", "", prose, prose, prose, pause}, {}},
             true},
    CellCase{"hall", "back", {}, "hall", {{"The door won't open.", pause}, {}}, true},
    CellCase{"elevator", "forward", {}, "elevator", {{prose, prose, pause}, {}}, true},
    CellCase{"subwaya", "left", {}, "subwaya", {{"The door is guarded. They won't let you pass."}}},
    CellCase{"subwayb", "forward", {}, "subwayb", {{"The door is guarded. They won't let you pass."}}},
    CellCase{"shallb", "forward", {}, "subwayb", {{}}, true},
    // The blockade only ever talks.
    CellCase{"blockade", "left", {}, "blockade",
             {{"   The guard yells, 'No entry!' and aims his weapon at you."}}},
    CellCase{"blockade", "right", guardGone, "blockade", {{"   You cannot get around the blockades."}}},
    // The officers want the pass, and nothing else will do.
    CellCase{"turna", "left", {}, "turna", {checkpointLines}},
    CellCase{"turnb", "forward", {.item2 = "Phone"}, "turnb", {checkpointLines}},
    CellCase{"turnc", "back", {}, "turnc", {checkpointLines}},
    CellCase{"turna", "left", pass, "guardroada", {{}}, true},
    CellCase{"turnc", "back", pass, "guardroada", {{}}, true},
    CellCase{"guardroada", "forward", {}, "guardroada", {officerLines}},
    CellCase{"guardroadb", "back", {.item2 = "Phone"}, "guardroadb", {officerLines}},
    CellCase{"guardroadb", "back", pass, "emptyroada", {{}}, true},
    CellCase{"RACa", "left", pass, "RACa", {{"The door is locked."}}},
    CellCase{"RACb", "forward", {}, "RACb", {{"The door is locked."}}},
    CellCase{"endofroad", "right", {}, "endofroad", {{"The door is locked."}}},
    // The rubble opens only when the grenade has left civ at 0.
    CellCase{"srubblea", "forward", {}, "srubblea", {{cannot}}},
    CellCase{"srubbleb", "back", {.civ = 3}, "srubbleb", {{cannot}}},
    CellCase{"srubblea", "forward", rubbleBlown, "sconnect", {{}}, true},
    CellCase{"srubbleb", "back", rubbleBlown, "sconnect", {{}}, true},
    CellCase{"srubblea", "back", {}, "s21b", {{}}, true},
    CellCase{"srubbleb", "forward", rubbleBlown, "s21b", {{}}, true},
    CellCase{"srubblea", "left", rubbleBlown, "srubblea", {{cannot}}},
    CellCase{"srubbleb", "right", {}, "srubbleb", {{cannot}}},
    CellCase{"sconnect", "left", rubbleBlown, "sconnect",
             {{"   The way is blocked by a large grate you can't get around."}}}));

// Open cells, the office and keys the table doesn't know answer like any closed way.
INSTANTIATE_TEST_SUITE_P(ClosedWays, Cells, ::testing::Values(
    CellCase{"intro", "forward", {}, "security", {{}}, true},
    CellCase{"intro", "back", {}, "intro", {{cannot}}},
    CellCase{"intro", "left", {}, "intro", {{cannot}}},
    CellCase{"intro", "right", {}, "intro", {{cannot}}},
    CellCase{"s16a", "forward", {}, "s16a", {{cannot}}},
    CellCase{"s16a", "left", {}, "s16a", {{cannot}}},
    CellCase{"s16b", "right", {}, "s16b", {{cannot}}},
    CellCase{"sconnect", "forward", rubbleBlown, "sconnect", {{cannot}}},
    CellCase{"sconnect", "right", rubbleBlown, "sconnect", {{cannot}}},
    CellCase{"neogenea", "forward", {}, "neogenea", {{cannot}}},
    CellCase{"neogeneb", "back", {}, "neogeneb", {{cannot}}},
    CellCase{"Security", "back", {}, "Security", {{cannot}}},
    CellCase{"", "forward", {}, "", {{cannot}}}));
// clang-format on

TEST_F(Movement, TheCommandLoopMovesByTheTypedWord) {
    type("back forward");
    EXPECT_EQ(play([&] { commandLoop(game, session, false); }), programExit(0));
    EXPECT_EQ(game.state.location, "security");
    // "back" is refused on a cleared screen; the "forward" typed with it waits for the next prompt.
    EXPECT_EQ(screenBefore(2), (std::vector<std::string>{cannot, "Command: "}));
}

using Step = std::tuple<std::string, std::string, std::string>;  // from, direction, to

// Each facing of a corridor leads on the way it faces, and turning about is free.
TEST_F(Movement, EachFacingLeadsTheWayItFaces) {
    game.state.location = "sewer2a";
    for (const auto& [from, direction, to] : std::vector<Step>{
             {"sewer2a", "forward", "s1a"},
             {"s1a", "forward", "s2a"},
             {"s2a", "back", "s1b"},
             {"s1b", "forward", "sewer2b"},
             {"sewer2b", "back", "s1a"},
             {"s1a", "back", "sewer2b"},
         }) {
        ASSERT_EQ(game.state.location, from);
        EXPECT_EQ(walk(direction), returned);
        EXPECT_EQ(game.state.location, to) << "from " << from << ' ' << direction;
    }

    // Where he arrives depends on where he comes from, not on the word.
    for (const auto& [from, direction, to] : std::vector<Step>{
             {"s18b", "forward", "s19b"},
             {"s18b", "back", "s17a"},
             {"s17a", "forward", "s16b"},
             {"s17b", "back", "s16b"},
         }) {
        game.state.location = from;
        walk(direction);
        EXPECT_EQ(game.state.location, to) << "from " << from << ' ' << direction;
    }
}

struct EventCell {
    std::string key;
    std::string direction;
    std::string to;
    Event event;
    auto operator<=>(const EventCell&) const = default;
};

// A rat on every step away from the first sewer's ladder and into the second sewer's
// guarded dead ends, three at the second dead end, and none on any way back.
TEST(MovementTable, SetsOffEncountersOnExactlyTheirCells) {
    std::set<EventCell> found;
    for (const MoveRow& row : movementTable()) {
        for (const auto& [direction, cell] : {std::pair{"forward", row.forward}, std::pair{"back", row.back},
                                              std::pair{"left", row.left}, std::pair{"right", row.right}}) {
            if (cell.event != Event::none)
                found.insert({std::string(row.key), direction, std::string(cell.to), cell.event});
        }
    }
    const std::set<EventCell> expected{
        {"sewerea", "left", "deadend1", Event::ratEncounter},
        {"sewerea", "right", "sewerpatha", Event::ratEncounter},
        {"sewereb", "forward", "sewerpatha", Event::ratEncounter},
        {"sewereb", "back", "deadend1", Event::ratEncounter},
        {"sewerec", "forward", "deadend1", Event::ratEncounter},
        {"sewerec", "back", "sewerpatha", Event::ratEncounter},
        {"s4a", "forward", "s5", Event::ratEncounter},
        {"s12a", "right", "s13", Event::ratEncounter},
        {"sintersecta", "right", "deadend2", Event::ratAmbush},
        {"sintersectb", "back", "deadend2", Event::ratAmbush},
        {"sintersectc", "forward", "deadend2", Event::ratAmbush},
    };
    EXPECT_EQ(found, expected);

    // The ways back in are plain moves.
    EXPECT_EQ(*findCell("deadend1", "back"), go("sewereb"));
    EXPECT_EQ(*findCell("s4b", "back"), go("s5"));
    EXPECT_EQ(*findCell("s12b", "back"), go("s13"));
}

// The rats' dead end: its description, then three fights with no warning between; the
// first sewer's other ways send one rat, which runs out first.
TEST_F(Movement, TheDeadEndsAmbushIsThreeRatsAndTheWayOutOne) {
    struct Case {
        const char* from;
        const char* direction;
        int rats;
        bool warned;
    };
    for (const Case c : {Case{"sintersecta", "right", 3, false}, Case{"sewerea", "left", 1, true}}) {
        SCOPED_TRACE(c.from);
        console.forget();
        game.state.location = c.from;
        game.state.health = 999999;
        game.state.grenades = 3;
        press("x42x42x42x");  // a pause, then a grenade for each rat and the pause after it
        EXPECT_EQ(walk(c.direction), returned);
        int attacks = 0;
        for (const auto& s : console.screens())
            for (const std::string& line : s.texts()) attacks += line == "You are attacked by a mutant rat.";
        EXPECT_EQ(attacks, c.rats);
        EXPECT_EQ(wrote("A mutant rat runs out of the shadows."), c.warned);
        EXPECT_EQ(game.state.grenades, 3 - c.rats);
    }
}

// Coming back into the subway with civ cleared closes the story instead of moving.
TEST_F(Movement, TheSubwayReturnEndsTheDemoUnlessCivIsOne) {
    for (int civ : {0, 2}) {
        SCOPED_TRACE(civ);
        game.state.location = "shallb";
        game.state.civ = civ;
        press("xxx");  // the scene's two pages and the end screen
        EXPECT_EQ(walk("forward"), gameEnded);
        EXPECT_EQ(game.state.location, "shallb");
        EXPECT_EQ(screenBefore(1), (std::vector<std::string>{"END OF DEMO", pause}));
        EXPECT_TRUE(screen().empty());
    }
}

// Walking into the recreation room before the alarm is off is fatal: the move
// describes the room, and the room's description ends the game.
TEST_F(Movement, TheRecreationRoomKillsWhileTheAlarmSounds) {
    game.state.location = "security";
    press("x");
    EXPECT_EQ(walk("back"), gameEnded);
    EXPECT_EQ(game.state.location, "recroom");
}

// That every destination has a row is checked where the table is compiled.
TEST(MovementTable, EveryRowAndDestinationIsALocation) {
    for (const MoveRow& row : movementTable()) {
        // "intro" is where a game starts; it has a row here but no entry of its own there.
        if (row.key != "intro") {
            EXPECT_TRUE(isLocationKey(row.key)) << row.key;
        }
        for (const Cell& cell : {row.forward, row.back, row.left, row.right}) {
            if (cell.kind == Cell::Kind::go) {
                EXPECT_TRUE(isLocationKey(cell.to)) << row.key << " -> " << cell.to;
            }
        }
    }
}

}  // namespace
}  // namespace vantrell::testing
