// What comes before the main menu: the warning of a terminal too small, and a game loaded
// from the command line.
#include "save/save_file.h"
#include "shell/main_menu.h"

#include "game_fixture.h"

namespace vantrell::testing {
namespace {

using Start = GameFixture;

// The whole screen as a 60x20 terminal gets it, with the pause prompt directly after a blank line.
const std::vector<std::string> tooSmallAt60x20{
    "Screen Too Small",
    "================",
    "",
    "This game is laid out for 80x25:",
    "80 columns and 25 rows.",
    "Your terminal is 60x20.",
    "",
    "Long lines are broken between words,",
    "but long screens scroll out of sight.",
    "Enlarge the window, or play on as it is.",
    "",
    std::string(ScriptedConsole::pausePrompt),
};

// A screen just cleared has no lines, so emptiness is tested before the first line is read.
bool isSizeScreen(const ScriptedConsole::Screen& screen) {
    return !screen.lines.empty() && screen.lines[0].text() == "Screen Too Small";
}

int sizeScreens(const ScriptedConsole& console) {
    int n = 0;
    // The bool adds 1 for a size screen and 0 for another.
    for (const auto& screen : console.screens()) n += isSizeScreen(screen);
    return n;
}

TEST_F(Start, ATerminalTooSmallIsToldItsSizeOnceAndThenTheMenuComes) {
    console.setScreenSize({.columns = 60, .rows = 20});
    // The space ends the pause under the warning and the 5 quits from the menu.
    press(" 5");
    EXPECT_EQ(play([&] { mainMenu(game); }), programExit(0));
    const auto& screens = console.screens();
    // Stops the test before the fixed indexes below are used: the warning is screen 1 and the menu
    // is screen 3.
    ASSERT_EQ(screens.size(), 5u);
    EXPECT_EQ(screens[1].texts(), tooSmallAt60x20);
    EXPECT_TRUE(screens[1].pausedAtEnd);
    EXPECT_EQ(screens[1].lines[0].spans[0].color, color::heading);
    EXPECT_EQ(screens[1].lines[3].spans[0].color, color::normal);
    EXPECT_EQ(screens[3].texts().back(), "                                 5. Quit");
    EXPECT_EQ(sizeScreens(console), 1);
}

TEST_F(Start, OnlyASizeBelowEightyByTwentyFiveInEitherWayIsWarnedOf) {
    struct Size {
        // Left empty, it stands for a console that was never given a size, which must not bring
        // the warning.
        std::optional<ScreenSize> size;
        bool warned;
    };
    // 80x25 is just large enough. 79x25 and 80x24 fall short by one in a single direction, so
    // testing only columns or only rows would fail one of them.
    for (const Size& c : {Size{ScreenSize{80, 25}, false}, Size{ScreenSize{200, 60}, false},
                          Size{ScreenSize{79, 25}, true}, Size{ScreenSize{80, 24}, true},
                          Size{std::nullopt, false}}) {
        ScriptedConsole measured;
        if (c.size) measured.setScreenSize(*c.size);
        // A new console and game for each size keep the screens of one case out of the next one's
        // count.
        Game sized(measured, clock, slots);
        // The same keys serve both outcomes: without a warning the space reaches the menu, which
        // ignores it.
        measured.pressKeys(" 5");
        EXPECT_EQ(play([&] { mainMenu(sized); }), programExit(0));
        EXPECT_EQ(sizeScreens(measured), c.warned ? 1 : 0)
            << (c.size ? std::to_string(c.size->columns) + "x" + std::to_string(c.size->rows) : "unmeasured");
    }
}

// Instructions, credits and every game end at the menu, and the menu measures again.
TEST_F(Start, TheSizeIsMeasuredAgainEachTimeTheMenuComesBack) {
    console.setScreenSize({.columns = 60, .rows = 20});
    // The spaces go to the pauses; those left over are dropped at the menu.
    press(" 3          4          5");
    EXPECT_EQ(play([&] { mainMenu(game); }), programExit(0));
    // One warning comes at the start, one on the return from choice 3 and one on the return from
    // choice 4.
    EXPECT_EQ(sizeScreens(console), 3);
}

// Writes the location without checking it, so "nowhere" yields a well-formed file that is refused
// only on loading. It needs no fixture, so the parameter list can call it too.
std::string savedAt(std::string_view location) {
    GameState state;
    newGame(state);
    state.location = location;
    return writeSave(state);
}

TEST_F(Start, ALoadedSlotShowsWhatTheLoadMenuShowsAndPlaysOnToTheMenu) {
    // Slot 1 holds a different place, so loading the wrong slot would show another description.
    slots.files["vantrell.s1"] = savedAt("sewerea");
    slots.files["vantrell.s2"] = savedAt("wasteintroa");
    // One "quit" is for the game loaded at the start and one for the game loaded through the menu.
    // Each leads back to the main menu and not out of the program.
    type("quit");
    type("quit");
    press("225");  // the load menu's way to the same slot, to compare
    // The 2 passed here is the slot to load before the menu is first shown. Of the keys, the first
    // 2 opens the load menu, the second picks the slot and the 5 quits.
    EXPECT_EQ(play([&] { mainMenu(game, 2); }), programExit(0));
    const auto& screens = console.screens();
    ASSERT_EQ(screens.size(), 7u);
    const std::vector<std::string> atTheGate{
        "   You are just inside the town's gate, among walls of junk and rusted cars.",
        "The citizens eye you suspiciously. A shop stands on your left, a tent on",
        "your right, and the town hall ahead. You can move right, left or forward.",
        "Command: quit",
    };
    EXPECT_EQ(screens[1].texts(), atTheGate);
    EXPECT_EQ(screens[2].texts().back(), "                                 5. Quit");
    // Screen 1 came from the direct start and screen 4 from the load menu, so matching both
    // against one text shows that the two ways agree.
    EXPECT_EQ(screens[4].texts(), atTheGate) << "not what the load menu shows";
}

struct Unloadable {
    const char* name;
    std::optional<std::string> contents;  // of slot 2
    std::string told;
};

void PrintTo(const Unloadable& c, std::ostream* os) { *os << c.name; }

class StartFromAnUnloadableSlot : public Start, public ::testing::WithParamInterface<Unloadable> {};

TEST_P(StartFromAnUnloadableSlot, SaysSoAndShowsTheMainMenu) {
    // A good game in slot 1 shows that a failed slot 2 is not replaced by another one.
    slots.files["vantrell.s1"] = savedAt("sewerea");
    // Without contents no file is made at all, which is what an empty slot means; a file with bad
    // contents counts as damaged.
    if (GetParam().contents) slots.files["vantrell.s2"] = *GetParam().contents;
    press(" 5");
    EXPECT_EQ(play([&] { mainMenu(game, 2); }), programExit(0));
    const auto& screens = console.screens();
    ASSERT_EQ(screens.size(), 5u);
    // The message stands alone with the pause, whereas the load menu prints it beneath its list of
    // slots.
    EXPECT_EQ(screens[1].texts(), (std::vector<std::string>{GetParam().told, std::string(ScriptedConsole::pausePrompt)}));
    EXPECT_EQ(screens[3].texts().back(), "                                 5. Quit");
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Slots, StartFromAnUnloadableSlot, ::testing::Values(
    Unloadable{"Empty", std::nullopt, "Slot 2 is empty."},
    Unloadable{"Damaged", std::string("12\nnot a number\n"), "Invalid Location/Save game, quit to menu."},
    Unloadable{"AnUnknownPlace", savedAt("nowhere"), "Invalid Location/Save game, quit to menu."}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

// A game that starts at once is still warned of a small terminal first, and only once
// before the menu that follows an unloadable slot.
TEST_F(Start, TheWarningComesBeforeALoadedGameToo) {
    console.setScreenSize({.columns = 60, .rows = 20});
    // The first space ends the pause under the warning, the second the one under the empty slot's
    // message, and the 5 quits.
    press("  5");
    EXPECT_EQ(play([&] { mainMenu(game, 3); }), programExit(0));
    EXPECT_TRUE(isSizeScreen(console.screens()[1]));
    EXPECT_EQ(console.screens()[3].texts()[0], "Slot 3 is empty.");
    EXPECT_EQ(sizeScreens(console), 1);
}

}  // namespace
}  // namespace vantrell::testing
