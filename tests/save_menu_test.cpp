// The save and load menus: their screens and keys, the three slots with what each holds,
// saving over a game, and a failed save.
#include "save/save_menu.h"

#include "game_fixture.h"
#include "save/save_file.h"
#include "shell/command_loop.h"

namespace vantrell::testing {
namespace {

// Plays the save and load menus from scripted input and compares the screens, the stored files and
// the game state afterwards. A test queues keys with press or words with type before the menu runs
// and uses them up. The result of play is where the two menus differ on cancel: the save menu
// returns to the game, the load menu ends it. Saves sit in slots.files under vantrell.s1 to
// vantrell.s3, so a test can plant a file or read back what was written. Both menus work on the
// one game object, so newGame clears it where an earlier state would hide a failure.
class SaveMenus : public GameFixture {
protected:
    // A game in the middle of play, in the room "security".
    void setUpMidGame() {
        // The numbers mostly differ from one another, so fields swapped on their way through a
        // file would show: health and armor exchanged would come back as 25 and 64.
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

// "Save Game" and "Load Game" are both nine characters long, so one fixed underline serves. A slot
// left out counts as empty, and naming slot 2 means passing slot 1 as well.
std::vector<std::string> menuScreen(std::string heading, std::string slot1 = "Empty slot",
                                    std::string slot2 = "Empty slot", std::string slot3 = "Empty slot") {
    return {heading, "=========", "", "1. " + slot1, "2. " + slot2, "3. " + slot3, "4. Cancel"};
}

// The slot line of a game saved in the security station at the store's usual time.
const std::string securitySlot = "Security station          saved 14 Nov 2023 22:13";

const std::vector<std::string> securityDescription = {
    "   You are in a security station. The chairs stand empty and nobody is on",
    "duty; at the back of the room a bank of computers and monitors flickers with",
    "camera feeds and scrolling figures. On the left wall is an alarm shut-off.",
    "Behind you, beside the door you came through, there is another door.",
};

// Takes the lines by value, so appending leaves a shared constant such as securityDescription as
// it was.
std::vector<std::string> plus(std::vector<std::string> lines, std::initializer_list<std::string> more) {
    lines.insert(lines.end(), more);
    return lines;
}

TEST_F(SaveMenus, SaveMenuShowsItsScreenIgnoresOtherKeysAndSaves) {
    setUpMidGame();
    // Only the final 3 has an effect. The 5 and the 0 lie just outside the choices 1 to 4, and the
    // rest are no digits.
    press("x5S\n03");
    EXPECT_EQ(play([&] { saveMenu(game); }), returned);
    EXPECT_EQ(screenBefore(1), menuScreen("Save Game"));
    // This is the menu screen again, fetched whole because the colours are held in the spans and
    // not in the plain text.
    const auto& heading = console.screens().at(console.screens().size() - 2).lines;
    EXPECT_EQ(heading[0].spans.at(0).color, color::heading);
    EXPECT_EQ(heading[1].spans.at(0).color, color::heading);
    EXPECT_EQ(heading[3].spans.at(0).color, color::normal);
    EXPECT_EQ(screen(), plus(securityDescription, {"", "Saved."}));
    // Comparing the whole map also catches a second file written to a slot nobody chose.
    EXPECT_EQ(slots.files, (std::map<std::string, std::string>{{"vantrell.s3", writeSave(game.state)}}));
}

TEST_F(SaveMenus, SaveThenCommandPromptSitsUnderSaved) {
    type("save");
    press("1");
    // The typed word goes to the first prompt and the key to the menu it opens. The second prompt
    // then finds no word left, which ends the program with 0 and leaves "Command: " as the last
    // line.
    EXPECT_EQ(play([&] { commandLoop(game, session, false); }), programExit(0));
    EXPECT_EQ(screen(), (std::vector<std::string>{"In front of you is a door.", "", "Saved.", "Command: "}));
}

TEST_F(SaveMenus, SavingTwiceToOneSlotKeepsOnlyTheSecond) {
    press("2");
    saveMenu(game);
    setUpMidGame();
    // Slot 2 is taken by now, so the menu asks before it writes and the y answers. The first save
    // needed no such key.
    press("2y");
    saveMenu(game);
    EXPECT_EQ(slots.files, (std::map<std::string, std::string>{{"vantrell.s2", writeSave(game.state)}}));
}

TEST_F(SaveMenus, EachSlotShowsWhereAndWhenItsGameWasSaved) {
    setUpMidGame();
    slots.files["vantrell.s1"] = writeSave(game.state);
    slots.files["vantrell.s2"] = "12\nabc\n";  // no place the game knows
    // 365 days of 86,400 seconds are 31,536,000 seconds from the start of 1970. That year had no
    // leap day, so the slot shows midnight on 1 January 1971.
    slots.times["vantrell.s2"] = 86'400 * 365;
    press("4");
    EXPECT_EQ(play([&] { saveMenu(game); }), returned);
    // The place is padded to 26 columns before the time: 16 characters and 10 spaces for the
    // security station, 12 and 14 for a damaged save.
    EXPECT_EQ(screenBefore(1), menuScreen("Save Game", securitySlot, "Damaged save              saved 01 Jan 1971 00:00"));
    newGame(game.state);
    slots.files["vantrell.s3"] = writeSave(game.state);
    slots.files.erase("vantrell.s1");
    press("4");
    // Cancelling the load menu draws nothing after it, so the menu is the last screen here, while
    // the save menu above is one screen back.
    EXPECT_EQ(play([&] { loadMenu(game); }), gameEnded);
    EXPECT_EQ(screen(), menuScreen("Load Game", "Empty slot", "Damaged save              saved 01 Jan 1971 00:00",
                                   "Lab, end of the hallway   saved 14 Nov 2023 22:13"));
}

TEST_F(SaveMenus, SavingOverAGameAsksFirstAndNoKeepsIt) {
    slots.files["vantrell.s1"] = "old";
    setUpMidGame();
    press("1qn4");  // a key that answers nothing, no, and the menu again to cancel
    EXPECT_EQ(play([&] { saveMenu(game); }), returned);
    const std::string slot1 = "Damaged save";
    // The question is printed under the menu on the same screen. After it come the menu drawn
    // again for the n and the description for the 4, so it lies two screens back.
    EXPECT_EQ(screenBefore(2), plus(menuScreen("Save Game", slot1 + std::string(14, ' ') + "saved 14 Nov 2023 22:13"),
                                    {"", "Slot 1 holds a saved game. Save over it? (y/n)"}));
    // No "Saved." follows the description, since nothing was written.
    EXPECT_EQ(screen(), securityDescription);
    EXPECT_EQ(slots.files.at("vantrell.s1"), "old");

    press("1y");
    EXPECT_EQ(play([&] { saveMenu(game); }), returned);
    EXPECT_EQ(screen(), plus(securityDescription, {"", "Saved."}));
    EXPECT_EQ(slots.files.at("vantrell.s1"), writeSave(game.state));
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
    // The old file was put straight into the map, so the refusal meets only the menu's own write,
    // after the y has allowed it.
    slots.refuseWrites = true;
    press("2y");
    EXPECT_EQ(play([&] { saveMenu(game); }), returned);
    EXPECT_EQ(screen(), (std::vector<std::string>{"In front of you is a door.", "",
                                                  "The game could not be saved. Slot 2 is unchanged."}));
    EXPECT_EQ(slots.files.at("vantrell.s2"), "old");
}

TEST_F(SaveMenus, LoadingBringsBackTheWholeGame) {
    setUpMidGame();
    // A copy is needed because newGame overwrites game.state before the load.
    const GameState saved = game.state;
    press("3");
    saveMenu(game);
    newGame(game.state);
    press("3");
    EXPECT_EQ(play([&] { loadMenu(game); }), returned);
    EXPECT_EQ(screenBefore(1), menuScreen("Load Game", "Empty slot", "Empty slot", securitySlot));
    const GameState& s = game.state;
    EXPECT_EQ(s.location, saved.location);
    // Only the fields named here are compared, so a field added to GameState goes unchecked until
    // it is put on both sides.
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
    // A new game stands at "intro" too, so the place alone would not prove that the file was read;
    // the six grenades do.
    elsewhere.location = "intro";
    elsewhere.grenades = 6;
    slots.files["vantrell.s2"] = writeSave(elsewhere);
    // The 1 meets an empty slot, the z only ends the pause that follows, and the 2 is the next
    // choice at the redrawn menu.
    press("1z2");
    EXPECT_EQ(play([&] { loadMenu(game); }), returned);
    const auto& screens = console.screens();
    ASSERT_EQ(screens.size(), 4u);  // the first clear, the pause, the load's description
    const std::vector<std::string> menu =
        menuScreen("Load Game", "Empty slot", "Lab, end of the hallway   saved 14 Nov 2023 22:13");
    EXPECT_EQ(screens[1].texts(), plus(menu, {"", "Slot 1 is empty.", std::string(ScriptedConsole::pausePrompt)}));
    EXPECT_TRUE(screens[1].pausedAtEnd);
    EXPECT_EQ(screens[2].texts(), menu);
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
    // With true the loop opens the load menu before its first prompt, so the key 1 picks the slot.
    // With no word typed, the prompt then ends the program.
    EXPECT_EQ(play([&] { commandLoop(game, session, true); }), programExit(0));
    EXPECT_EQ(screen(), (std::vector<std::string>{"In front of you is a door.", "Command: "}));
}

// Each kind of damage the reader knows: a file with nothing in it, one cut short, a line that
// is no number or too big a number, a byte the game never saves, a place the game does not know.
TEST_F(SaveMenus, ADamagedSlotSaysSoAndStartsNoGame) {
    setUpMidGame();
    const std::string good = writeSave(game.state);
    GameState capitalised = game.state;
    // Place names are matched by case, so the capital S alone makes this an unknown place.
    capitalised.location = "Security";
    std::string nul = good;
    // The file holds the location backwards, hence "tirucesy". The length 8 must be given, because
    // a string built from the bare literal would stop at the NUL after "tir". If the word were not
    // found, replace would throw and the test would fail.
    nul.replace(nul.find("tirucesy"), 8, std::string("tir\0cesy", 8));
    // Most cases change one thing in a good save, so the rest of the file cannot be what is
    // refused. 2147483648 is one more than the largest signed 32-bit number.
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
        // Puts back "intro" and full health, so that the 64 and "security" set above cannot be
        // mistaken for values from the damaged file.
        newGame(game.state);
        press("1 4");  // the damaged slot, the pause, then cancel
        // A command prompt would find no typed word and end the program instead.
        EXPECT_EQ(play([&] { commandLoop(game, session, true); }), gameEnded);
        EXPECT_FALSE(console.inputLeft());
        const auto menu = menuScreen("Load Game", "Damaged save              saved 14 Nov 2023 22:13", securitySlot);
        // The message joins the menu on its screen, and the key that ends the pause brings up the
        // menu alone.
        EXPECT_EQ(screenBefore(1), plus(menu, {"", "Invalid Location/Save game, quit to menu.",
                                               std::string(ScriptedConsole::pausePrompt)}));
        EXPECT_EQ(screen(), menu);
        EXPECT_EQ(game.state.location, "intro") << "the damaged file reached the game";
        EXPECT_EQ(game.state.health, 100);
        EXPECT_EQ(slots.files.at("vantrell.s2"), good);
    }
}

TEST_F(SaveMenus, AGoodSlotLoadsAfterADamagedOne) {
    setUpMidGame();
    slots.files = {{"vantrell.s1", "garbage\n"}, {"vantrell.s2", writeSave(game.state)}};
    newGame(game.state);
    // The space ends the pause after the damaged slot, so the 2 reaches the menu as a choice.
    press("1 2");
    EXPECT_EQ(play([&] { loadMenu(game); }), returned);
    EXPECT_EQ(game.state.location, "security");
    EXPECT_EQ(game.state.health, 64);
}

}  // namespace
}  // namespace vantrell::testing
