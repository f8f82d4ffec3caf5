// The save and load menus: their screens and keys, the three slots, and a failed save.
#include "save/save_menu.h"

#include "game_fixture.h"
#include "save/save_file.h"
#include "shell/command_loop.h"

namespace vantrell::testing {
namespace {

class SaveMenus : public GameFixture {
protected:
    // A game in the middle of play, in the room "security".
    void setUpMidGame() {
        GameState& s = game.state;
        s.location = "security";
        s.health = 64;
        s.armor = 25;
        s.primaryWeapon = "AK";
        s.secondaryWeapon = "9mm";
        s.primaryAmmo = 27;
        s.primaryClips = 2;
        s.secondaryAmmo = 11;
        s.secondaryClips = 3;
        s.grenades = 1;
        s.medHypos = 4;
        s.item1 = "Key";
        s.item2 = "PSC-Pass";
        s.alarm = 3;
        s.guard = 0;
        s.civ = 0;
    }
};

std::vector<std::string> menuScreen(std::string heading) {
    return {heading, "=========", "", "1. Slot", "2. Slot", "3. Slot", "4. Cancel"};
}

TEST_F(SaveMenus, SaveMenuShowsItsScreenIgnoresOtherKeysAndSaves) {
    setUpMidGame();
    press("x5S\n03");
    EXPECT_EQ(play([&] { saveMenu(game); }), returned);
    EXPECT_EQ(screenBefore(1), menuScreen("Save Game"));
    const auto& heading = console.screens().at(console.screens().size() - 2).lines;
    EXPECT_EQ(heading[0].spans.at(0).color, color::heading);
    EXPECT_EQ(heading[1].spans.at(0).color, color::heading);
    EXPECT_EQ(heading[3].spans.at(0).color, color::normal);
    EXPECT_EQ(screen(), std::vector<std::string>{"Saved."});
    EXPECT_EQ(slots.files, (std::map<std::string, std::string>{{"vantrell.s3", writeSave(game.state)}}));
}

TEST_F(SaveMenus, SaveThenCommandPromptSitsUnderSaved) {
    type("save");
    press("1");
    EXPECT_EQ(play([&] { commandLoop(game, false); }), programExit(0));
    EXPECT_EQ(screen(), (std::vector<std::string>{"Saved.", "Command: "}));
}

TEST_F(SaveMenus, SavingTwiceToOneSlotKeepsOnlyTheSecond) {
    press("2");
    saveMenu(game);
    setUpMidGame();
    press("2");
    saveMenu(game);
    EXPECT_EQ(slots.files, (std::map<std::string, std::string>{{"vantrell.s2", writeSave(game.state)}}));
}

TEST_F(SaveMenus, CancelInTheSaveMenuDescribesThePlaceAndTouchesNoFile) {
    slots.files["vantrell.s1"] = "old";
    press("4");
    EXPECT_EQ(play([&] { saveMenu(game); }), returned);
    EXPECT_EQ(screen(), std::vector<std::string>{"In front of you is a door."});
    EXPECT_EQ(slots.files, (std::map<std::string, std::string>{{"vantrell.s1", "old"}}));
}

TEST_F(SaveMenus, ASaveThatCannotBeWrittenIsNotReportedAsSaved) {
    slots.files["vantrell.s2"] = "old";
    slots.refuseWrites = true;
    press("2");
    EXPECT_EQ(play([&] { saveMenu(game); }), returned);
    EXPECT_EQ(screen(), std::vector<std::string>{"The game could not be saved. Slot 2 is unchanged."});
    EXPECT_EQ(slots.files.at("vantrell.s2"), "old");
}

TEST_F(SaveMenus, LoadingBringsBackTheWholeGame) {
    setUpMidGame();
    const GameState saved = game.state;
    press("3");
    saveMenu(game);
    newGame(game.state);
    press("3");
    EXPECT_EQ(play([&] { loadMenu(game); }), returned);
    EXPECT_EQ(screenBefore(1), menuScreen("Load Game"));
    const GameState& s = game.state;
    EXPECT_EQ(s.location, saved.location);
    EXPECT_EQ(
        std::tie(s.health, s.armor, s.primaryAmmo, s.primaryClips, s.secondaryAmmo, s.secondaryClips,
                 s.grenades, s.medHypos, s.alarm, s.guard, s.civ),
        std::tie(saved.health, saved.armor, saved.primaryAmmo, saved.primaryClips, saved.secondaryAmmo,
                 saved.secondaryClips, saved.grenades, saved.medHypos, saved.alarm, saved.guard, saved.civ));
    EXPECT_EQ(std::tie(s.primaryWeapon, s.secondaryWeapon, s.item1, s.item2),
              std::tie(saved.primaryWeapon, saved.secondaryWeapon, saved.item1, saved.item2));
}

TEST_F(SaveMenus, AnEmptySlotSaysSoAndTheNextChoiceTriesItsOwnSlot) {
    GameState elsewhere;
    elsewhere.location = "intro";
    elsewhere.grenades = 6;
    slots.files["vantrell.s2"] = writeSave(elsewhere);
    press("1z2");
    EXPECT_EQ(play([&] { loadMenu(game); }), returned);
    const auto& screens = console.screens();
    ASSERT_EQ(screens.size(), 4u);  // the first clear, the pause, the load's description
    std::vector<std::string> empty = menuScreen("Load Game");
    empty.insert(empty.end(), {"", "Slot 1 is empty.", std::string(ScriptedConsole::pausePrompt)});
    EXPECT_EQ(screens[1].texts(), empty);
    EXPECT_TRUE(screens[1].pausedAtEnd);
    EXPECT_EQ(screens[2].texts(), menuScreen("Load Game"));
    EXPECT_EQ(screens[3].texts(), std::vector<std::string>{"In front of you is a door."});
    EXPECT_EQ(game.state.grenades, 6);
}

TEST_F(SaveMenus, CancelInTheLoadMenuEndsTheGameWithItsFreshState) {
    press("3k4");  // an empty slot first, its pause, then cancel
    EXPECT_EQ(play([&] { loadMenu(game); }), gameEnded);
    EXPECT_EQ(screen(), menuScreen("Load Game"));
    EXPECT_FALSE(console.inputLeft());
    const GameState fresh;
    EXPECT_EQ(std::tie(game.state.location, game.state.health, game.state.item1),
              std::tie(fresh.location, fresh.health, fresh.item1));
}

TEST_F(SaveMenus, ALoadedGameStartsWithItsDescriptionAndThePrompt) {
    GameState saved;
    saved.location = "intro";
    slots.files["vantrell.s1"] = writeSave(saved);
    press("1");
    EXPECT_EQ(play([&] { commandLoop(game, true); }), programExit(0));
    EXPECT_EQ(screen(), (std::vector<std::string>{"In front of you is a door.", "Command: "}));
}

// Each kind of damage the reader knows: a file with nothing in it, one cut short, a line that
// is no number or too big a number, a byte the game never saves, a place the game does not know.
TEST_F(SaveMenus, ADamagedSlotSaysSoAndStartsNoGame) {
    setUpMidGame();
    const std::string good = writeSave(game.state);
    GameState capitalised = game.state;
    capitalised.location = "Security";
    std::string nul = good;
    nul.replace(nul.find("tirucesy"), 8, std::string("tir\0cesy", 8));
    const std::vector<std::pair<const char*, std::string>> cases{
        {"empty", ""},
        {"garbage", "garbage\n"},
        {"only whitespace", " \r\n\n\t"},
        {"cut short", good.substr(0, 20)},
        {"letters for a number", "12\nabc\n" + good.substr(good.find('\n', 3) + 1)},
        {"a number beyond 32 bits", "2147483648\n" + good.substr(good.find('\n') + 1)},
        {"a NUL in the location", nul},
        {"an unknown place", writeSave(capitalised)},
    };
    for (const auto& [what, contents] : cases) {
        SCOPED_TRACE(what);
        slots.files = {{"vantrell.s1", contents}, {"vantrell.s2", good}};
        newGame(game.state);
        press("1 4");  // the damaged slot, the pause, then cancel
        // A command prompt would find no typed word and end the program instead.
        EXPECT_EQ(play([&] { commandLoop(game, true); }), gameEnded);
        EXPECT_FALSE(console.inputLeft());
        std::vector<std::string> told = menuScreen("Load Game");
        told.insert(told.end(), {"", "Invalid Location/Save game, quit to menu.",
                                 std::string(ScriptedConsole::pausePrompt)});
        EXPECT_EQ(screenBefore(1), told);
        EXPECT_EQ(screen(), menuScreen("Load Game"));
        EXPECT_EQ(game.state.location, "intro") << "the damaged file reached the game";
        EXPECT_EQ(game.state.health, 100);
        EXPECT_EQ(slots.files.at("vantrell.s2"), good);
    }
}

TEST_F(SaveMenus, AGoodSlotLoadsAfterADamagedOne) {
    setUpMidGame();
    slots.files = {{"vantrell.s1", "garbage\n"}, {"vantrell.s2", writeSave(game.state)}};
    newGame(game.state);
    press("1 2");
    EXPECT_EQ(play([&] { loadMenu(game); }), returned);
    EXPECT_EQ(game.state.location, "security");
    EXPECT_EQ(game.state.health, 64);
}

}  // namespace
}  // namespace vantrell::testing
