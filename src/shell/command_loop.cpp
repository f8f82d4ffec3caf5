#include "shell/command_loop.h"

#include <array>
#include <string>
#include <string_view>

#include "interaction/action.h"
#include "interaction/examine.h"
#include "interaction/talk.h"
#include "save/save_file.h"
#include "save/save_menu.h"
#include "shell/debug_mode.h"
#include "core/game_end.h"
#include "shell/inventory.h"
#include "core/choice.h"
#include "core/end_screens.h"
#include "core/key_index.h"
#include "core/passage.h"
#include "shell/screens.h"
#include "world/locations.h"
#include "world/movement.h"

namespace vantrell {

namespace {

enum class When { always, debugOff, debugOn };

struct CommandRow {
    std::string_view word;
    When when;
    void (*run)(Game&, Session&);
};

template <LineLiteral direction>
void clearAndMove(Game& game, Session&) {
    game.console.clearScreen();
    move(game, direction.view());
}

void takeBackMove(Game& game, Session&) {
    // One step back is the prompt before this one: this prompt is the newest recorded.
    if (!game.history.restore(game, 1)) {
        game.console.clearScreen();
        game.console.writeLine("There is nothing to undo.");
        return;
    }
    describeLocation(game);
}

void invalidCommand(Game& game, Session&) {
    static constexpr Passage invalid({"Invalid Command."}, Layout::asWritten);
    game.console.clearScreen();
    writeLines(game.console, invalid);
}

// A screen of its own leaves the player where they were, and the place says where that is.
template <void (*screen)(Game&)>
void thenDescribe(Game& game, Session&) {
    screen(game);
    describeLocation(game);
}

void save(Game& game, Session& session) {
    if (saveMenu(game)) session.kept = writeSave(game.state);
}

// Nothing done since the last save or load is nothing lost, and needs no question.
void quit(Game& game, Session& session) {
    if (writeSave(game.state) != session.kept) {
        game.console.writeLine("Quit to the main menu? What you did since your last save is lost. (y/n)");
        if (readChoice(game, {"y", "n"}) == "n") {
            describeLocation(game);
            return;
        }
    }
    endGame();
}

// Each word has one row, which runs where its mode holds.
// clang-format off
constexpr auto commandTable = std::to_array<CommandRow>({
    {"help",                  When::always,   thenDescribe<showHelp>},
    {"save",                  When::always,   save},
    {"credits",               When::always,   thenDescribe<showCredits>},
    {"quit",                  When::always,   quit},
    {"location",              When::always,   [](Game& g, Session&) { describeLocation(g); }},
    {"inventory",             When::always,   thenDescribe<showInventory>},
    {"action",                When::always,   [](Game& g, Session&) { action(g); }},
    {"talk",                  When::always,   [](Game& g, Session&) { talk(g); }},
    {"examine",               When::always,   [](Game& g, Session&) { examine(g); }},
    {"undo",                  When::always,   takeBackMove},
    {"red_ravens_sing_odd_1", When::debugOff, [](Game& g, Session& s) { enableDebugMode(g, s.debug); }},
    {"red_ravens_sing_odd_0", When::debugOn,  [](Game& g, Session& s) { disableDebugMode(g, s.debug); }},
    {"vedjdtjvqfey",          When::debugOn,  [](Game& g, Session&) { flagSettingsMenu(g); }},
    {"wce",                   When::debugOn,  [](Game& g, Session&) { showPlaceAndFlags(g); }},
    {"fzieomgviibij",         When::debugOn,  [](Game& g, Session&) { debugFight(g); }},
    {"bkegtfdpqfgfphnofc",    When::debugOn,  [](Game& g, Session&) { healthCheat(g); }},
    {"mel",                   When::always,   [](Game& g, Session&) { niceTry(g); }},
    {"dpteyy",                When::always,   [](Game& g, Session&) { niceTry(g); }},
    {"right",                 When::always,   clearAndMove<"right">},
    {"left",                  When::always,   clearAndMove<"left">},
    {"forward",               When::always,   clearAndMove<"forward">},
    {"back",                  When::always,   clearAndMove<"back">},
});
// clang-format on

constexpr KeyIndex<commandTable.size()> rowOfWord([](std::size_t i) { return commandTable[i].word; });

bool holds(When when, const DebugMode& debug) {
    switch (when) {
        case When::always: return true;
        case When::debugOff: return !debug.on;
        case When::debugOn: return debug.on;
    }
    return false;
}

void dispatch(Game& game, Session& session, std::string_view command) {
    const auto at = rowOfWord.find(command);
    if (at && holds(commandTable[*at].when, session.debug))
        commandTable[*at].run(game, session);
    else
        invalidCommand(game, session);
}

}  // namespace

void startCommands(Game& game, bool loadFirst) {
    if (loadFirst)
        loadMenu(game);
    else  // not a passage: the line has always ended in a blank, which a passage refuses
        game.console.writeLine("You are at the end of the hallway. In front of you is a door. ");
}

namespace {

// What can be taken back belongs to this game alone, however it ends.
struct HistoryOfThisGame {
    explicit HistoryOfThisGame(UndoHistory& history) : history(history) { history.clear(); }
    ~HistoryOfThisGame() { history.clear(); }
    UndoHistory& history;
};

}  // namespace

void readCommands(Game& game) {
    Session session{.debug = {}, .kept = writeSave(game.state)};
    const HistoryOfThisGame scope(game.history);
    std::string command;
    for (;;) {
        game.history.record(game);
        game.console.writeText("Command: ");
        game.console.readWord(command);
        try {
            dispatch(game, session, command);
        } catch (const TakeBack&) {
            // The player died and took the fatal move back: the prompt before it comes again.
            game.history.restore(game, 0);
            describeLocation(game);
        }
    }
}

void commandLoop(Game& game, bool loadFirst) {
    startCommands(game, loadFirst);
    readCommands(game);
}

}  // namespace vantrell
