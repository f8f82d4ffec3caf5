// What a game tells its watcher: each command prompt with its state, and where games begin and
// end; and going on from a game kept outside the slots, as the page does after a reload.
#include "core/play_watcher.h"

#include "game_fixture.h"
#include "recording_watcher.h"
#include "save/save_file.h"
#include "save/save_menu.h"
#include "shell/main_menu.h"

namespace vantrell::testing {
namespace {

class PlayWatching : public GameFixture {
protected:
    std::string savedAt(std::string location) {
        GameState state;
        state.location = std::move(location);
        state.health = 42;
        return writeSave(state);
    }

    RecordingWatcher watcher;
    Game watched{console, clock, slots, watcher};
};

TEST_F(PlayWatching, EachPromptIsToldWithItsStateAndEachGameBeginsAndEnds) {
    struct Case {
        std::string_view name;
        std::string keys;  // the words are typed beforehand
        std::vector<std::string> words;
        std::vector<std::string> events;
    };
    // clang-format off
    const Case cases[] = {
        {"a new game, quit",       "1r ", {"location", "quit"},
         {"begun at intro", "prompt at intro", "prompt at intro", "ended"}},
        {"a slot loaded, quit",    "21",  {"quit"},             {"begun at security", "prompt at security", "ended"}},
        // Nothing was in play: whatever the page kept from before stays.
        {"the load menu cancelled", "24", {},                   {"ended"}},
        {"an empty slot, then one loaded", "23 1", {"quit"},     {"begun at security", "prompt at security", "ended"}},
        {"instructions only",      "3 ",  {},                   {}},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        watcher.events.clear();
        slots.files = {{"vantrell.s1", savedAt("security")}};
        press(c.keys);
        for (const auto& word : c.words) type(word);
        press("5");
        EXPECT_EQ(play([&] { mainMenu(watched); }), programExit(0));
        EXPECT_EQ(watcher.events, c.events);
    }
}

TEST_F(PlayWatching, AKeptGameGoesOnWhereItStoodAndADamagedOneIsReported) {
    EXPECT_TRUE(resumeAtStart(watched, savedAt("security")));
    EXPECT_EQ(watched.state.location, "security");
    EXPECT_EQ(watched.state.health, 42);
    EXPECT_EQ(watcher.events, std::vector<std::string>{}) << "the same game, not a new one";

    press(" ");
    EXPECT_FALSE(resumeAtStart(watched, savedAt("nowhere")));
    EXPECT_TRUE(wrote("Invalid Location/Save game, quit to menu."));
    EXPECT_FALSE(console.inputLeft()) << "the report waits for a key";
}

TEST_F(PlayWatching, AFileLoadsWholeOnlyWhereItsPlaceIsKnown) {
    EXPECT_TRUE(loadsWhole(savedAt("security")));
    EXPECT_TRUE(loadsWhole(savedAt("intro")));
    EXPECT_FALSE(loadsWhole(savedAt("nowhere")));
    EXPECT_FALSE(loadsWhole(""));
    EXPECT_FALSE(loadsWhole("12\n13\n"));
}

}  // namespace
}  // namespace vantrell::testing
