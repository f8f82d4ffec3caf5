// Taking back a move at the prompt, and a death at the game-over screen.
#include "shell/command_loop.h"

#include <algorithm>
#include <tuple>

#include "core/end_screens.h"
#include "core/story.h"
#include "core/undo_history.h"
#include "game_fixture.h"
#include "save/save_file.h"

namespace vantrell::testing {
namespace {

using Undo = GameFixture;
// The history itself, on a fresh game.
using UndoHistoryRing = GameFixture;
using UndoHistorySeeds = GameFixture;

const std::string nothingToUndo = "There is nothing to undo.";

TEST_F(Undo, TakesBackAMoveThenHasNothingLeft) {
    type("forward");
    type("undo");
    type("undo");
    EXPECT_EQ(play([&] { commandLoop(game, session, false); }), programExit(0));
    EXPECT_EQ(game.state.location, "intro");
    EXPECT_EQ(screenBefore(1), (std::vector<std::string>{"In front of you is a door.", "Command: undo"}));
    EXPECT_EQ(screen(), (std::vector<std::string>{nothingToUndo, "Command: "}));
}

TEST_F(Undo, StepsBackOnePromptAtATimeAsFarAsTheGameGoes) {
    type("forward");  // the security station
    type("action");
    type("alarm");    // shut off
    type("undo");
    EXPECT_EQ(play([&] { commandLoop(game, session, false); }), programExit(0));
    EXPECT_EQ(game.state.location, "security");
    EXPECT_TRUE(alarmSounding(game.state));
}

TEST_F(Undo, HoldsAtLeastFiftyMoves) {
    for (int i = 0; i < 60; ++i) type("location");
    for (int i = 0; i < 60; ++i) type("undo");
    type("undo");
    EXPECT_EQ(play([&] { commandLoop(game, session, false); }), programExit(0));
    EXPECT_EQ(screenBefore(1), (std::vector<std::string>{"In front of you is a door.", "Command: undo"}));
    EXPECT_EQ(screen(), (std::vector<std::string>{nothingToUndo, "Command: "}));
}

TEST_F(Undo, TakesBackTheStateThatTheMoveChanged) {
    game.state.location = "security";
    game.state.health = 40;
    type("bkegtfdpqfgfphnofc");  // outside debug mode: not a cheat
    type("red_ravens_sing_odd_1");
    type("bkegtfdpqfgfphnofc");  // the health cheat
    type("undo");
    EXPECT_EQ(play([&] { commandLoop(game, session, true); }), programExit(0));
    EXPECT_EQ(game.state.health, 40);
}

// Whoever walks into the recreation room while the alarm sounds is shot.
class DeathInTheRecreationRoom : public Undo {
protected:
    void SetUp() override {
        type("forward");
        type("back");
    }
};

TEST_F(DeathInTheRecreationRoom, UPutsThePlayerBackAtThePromptBeforeIt) {
    press("u");
    EXPECT_EQ(play([&] { commandLoop(game, session, false); }), programExit(0));
    EXPECT_EQ(game.state.location, "security");
    EXPECT_EQ(game.state.health, 100);
    const auto death = screenBefore(1);
    EXPECT_NE(std::find(death.begin(), death.end(), "                                 GAME OVER"), death.end());
    EXPECT_EQ(death.back(),
              "Press U to take back your last move, or any other key for the main menu.");
    // The place is described again, then the prompt.
    const auto described = screen();
    ASSERT_GE(described.size(), 2u);
    EXPECT_NE(described.front(), "Invalid Command.");
    EXPECT_EQ(described.back(), "Command: ");
}

TEST_F(DeathInTheRecreationRoom, AnyOtherKeyEndsTheGame) {
    for (const char* key : {"x", " ", "\n"}) {
        SCOPED_TRACE(key);
        console.forget();
        game.state = GameState{};
        press(key);
        EXPECT_EQ(play([&] { commandLoop(game, session, false); }), gameEnded);
        type("forward");
        type("back");
    }
}

TEST_F(Undo, ALoadedGameHasNothingBeforeItsLoad) {
    GameState saved;
    saved.location = "security";
    slots.files["vantrell.s1"] = writeSave(saved);
    press("1");
    type("undo");
    EXPECT_EQ(play([&] { commandLoop(game, session, true); }), programExit(0));
    EXPECT_EQ(game.state.location, "security");
    EXPECT_EQ(screen(), (std::vector<std::string>{nothingToUndo, "Command: "}));
}

TEST_F(Undo, ADeathBeforeAnyCommandOffersNothingToTakeBack) {
    // The game-over screen outside the command loop: the opening scene's death.
    press("k");
    EXPECT_EQ(play([&] { gameOver(game); }), gameEnded);
    EXPECT_EQ(screenBefore(1).back(), ScriptedConsole::pausePrompt);
}

// Past its capacity the history forgets the oldest prompts, and still steps back in order
// through the ones it kept.
TEST_F(UndoHistoryRing, KeepsTheNewestPromptsInOrderPastItsCapacity) {
    const int prompts = static_cast<int>(UndoHistory::capacity) + 10;
    for (int i = 1; i <= prompts; ++i) {
        game.state.health = i;
        game.history.record(game);
    }
    std::vector<int> healths;
    // Each step back lands on the prompt before; the newest is where the game stands.
    while (game.history.restore(game, 1) && healths.size() <= UndoHistory::capacity) {
        healths.push_back(game.state.health);
        game.history.record(game);  // as the prompt after an undo does
    }
    ASSERT_EQ(healths.size(), UndoHistory::capacity - 1);
    for (std::size_t i = 0; i < healths.size(); ++i) EXPECT_EQ(healths[i], prompts - 1 - int(i));
}

// Every field a prompt keeps comes back as it was, whatever the length of its texts: a
// hand-edited save may hold any word, and the lengths around the room kept in place matter.
TEST_F(UndoHistoryRing, PutsBackEveryFieldWithTextsOfAnyLength) {
    for (const std::string text : {"", "x", "fifteen_letter", "fifteen_letters", "sixteen_letters_",
                                   "a word far longer than any key of the game"}) {
        SCOPED_TRACE(text);
        GameState& s = game.state;
        s = GameState{};
        s.location = text;
        s.primaryWeapon = text + "1";
        s.secondaryWeapon = text + "22";
        s.item1 = text + "333";
        s.item2 = text + text;
        s.health = 1, s.armor = 2, s.primaryAmmo = 3, s.primaryClips = 4, s.secondaryAmmo = 5;
        s.secondaryClips = 6, s.grenades = 7, s.medHypos = 8;
        silenceAlarm(s);
        s.corpseDown = true;
        game.primaryStats.clipSize = 9;
        game.secondaryStats.meleeMin = 10;
        game.enemy.health = 11;
        game.random.seed(12);
        const GameState kept = s;
        const Random keptRandom = game.random;
        game.history.clear();
        game.history.record(game);

        s = GameState{};
        s.location = "a place with a name longer than the room kept in place";
        game.primaryStats = {};
        game.secondaryStats = {};
        game.enemy = {};
        game.random.seed(99);
        ASSERT_TRUE(game.history.restore(game, 0));
        EXPECT_EQ(writeSave(s), writeSave(kept));
        EXPECT_EQ(std::tie(s.location, s.primaryWeapon, s.secondaryWeapon, s.item1, s.item2),
                  std::tie(kept.location, kept.primaryWeapon, kept.secondaryWeapon, kept.item1, kept.item2));
        EXPECT_TRUE(s.corpseDown);
        EXPECT_FALSE(alarmSounding(s));
        EXPECT_EQ(game.primaryStats.clipSize, 9);
        EXPECT_EQ(game.secondaryStats.meleeMin, 10);
        EXPECT_EQ(game.enemy.health, 11);
        Random expected = keptRandom;
        EXPECT_EQ(game.random.next(), expected.next());
    }
}

TEST_F(UndoHistorySeeds, AFightAfterATakenBackMoveSeesTheSameNumbers) {
    UndoHistory& history = game.history;
    history.record(game);
    EXPECT_EQ(history.fightSeed(10), 10u);
    EXPECT_EQ(history.fightSeed(11), 11u);
    history.record(game);
    EXPECT_EQ(history.fightSeed(12), 12u);
    history.record(game);
    // Two moves back: their three fights come again in their order, then the clock rules.
    ASSERT_TRUE(history.restore(game, 2));
    EXPECT_EQ(history.fightSeed(50), 10u);
    EXPECT_EQ(history.fightSeed(51), 11u);
    EXPECT_EQ(history.fightSeed(52), 12u);
    EXPECT_EQ(history.fightSeed(53), 53u);
    EXPECT_FALSE(history.restore(game, 1));
    history.clear();
    EXPECT_TRUE(history.empty());
}

// Taken back one move at a time, the older move's fight comes first again, as it was fought;
// a new game replays nothing of the old one.
TEST_F(UndoHistorySeeds, MovesTakenBackOneByOneReplayInTheirOrder) {
    UndoHistory& history = game.history;
    history.record(game);
    history.fightSeed(10);
    history.record(game);
    history.fightSeed(11);
    history.record(game);
    ASSERT_TRUE(history.restore(game, 1));
    history.record(game);
    ASSERT_TRUE(history.restore(game, 1));
    history.record(game);
    EXPECT_EQ(history.fightSeed(50), 10u);
    EXPECT_EQ(history.fightSeed(51), 11u);

    ASSERT_TRUE(history.restore(game, 0));
    history.clear();
    EXPECT_EQ(history.fightSeed(52), 52u);
}

}  // namespace
}  // namespace vantrell::testing
