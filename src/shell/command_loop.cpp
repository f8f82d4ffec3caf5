#include "shell/command_loop.h"

#include <array>
#include <string>
#include <string_view>

#include "interaction/action.h"
#include "interaction/examine.h"
#include "interaction/talk.h"
#include "save/save_menu.h"
#include "shell/debug_mode.h"
#include "core/game_end.h"
#include "shell/inventory.h"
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
    void (*run)(Game&, DebugMode&);
};

template <LineLiteral direction>
void clearAndMove(Game& game, DebugMode&) {
    game.console.clearScreen();
    move(game, direction.view());
}

void takeBackMove(Game& game, DebugMode&) {
    // One step back is the prompt before this one: this prompt is the newest recorded.
    if (!game.history.restore(game, 1)) {
        game.console.clearScreen();
        game.console.writeLine("There is nothing to undo.");
        return;
    }
    describeLocation(game);
}

void invalidCommand(Game& game, DebugMode&) {
    static constexpr Passage invalid({"Invalid Command."}, Layout::asWritten);
    game.console.clearScreen();
    writeLines(game.console, invalid);
}

// Each word has one row, which runs where its mode holds.
// clang-format off
constexpr std::array<CommandRow, 22> commandTable{{
    {"help",                  When::always,   [](Game& g, DebugMode&) { showHelp(g); }},
    {"save",                  When::always,   [](Game& g, DebugMode&) { saveMenu(g); }},
    {"credits",               When::always,   [](Game& g, DebugMode&) { showCredits(g); }},
    {"quit",                  When::always,   [](Game&, DebugMode&) { endGame(); }},
    {"location",              When::always,   [](Game& g, DebugMode&) { describeLocation(g); }},
    {"inventory",             When::always,   [](Game& g, DebugMode&) { showInventory(g); }},
    {"action",                When::always,   [](Game& g, DebugMode&) { action(g); }},
    {"talk",                  When::always,   [](Game& g, DebugMode&) { talk(g); }},
    {"examine",               When::always,   [](Game& g, DebugMode&) { examine(g); }},
    {"undo",                  When::always,   takeBackMove},
    {"red_ravens_sing_odd_1", When::debugOff, enableDebugMode},
    {"red_ravens_sing_odd_0", When::debugOn,  disableDebugMode},
    {"vedjdtjvqfey",          When::debugOn,  [](Game& g, DebugMode&) { flagSettingsMenu(g); }},
    {"wce",                   When::debugOn,  [](Game& g, DebugMode&) { showPlaceAndFlags(g); }},
    {"fzieomgviibij",         When::debugOn,  [](Game& g, DebugMode&) { debugFight(g); }},
    {"bkegtfdpqfgfphnofc",    When::debugOn,  [](Game& g, DebugMode&) { healthCheat(g); }},
    {"mel",                   When::always,   [](Game& g, DebugMode&) { niceTry(g); }},
    {"dpteyy",                When::always,   [](Game& g, DebugMode&) { niceTry(g); }},
    {"right",                 When::always,   clearAndMove<"right">},
    {"left",                  When::always,   clearAndMove<"left">},
    {"forward",               When::always,   clearAndMove<"forward">},
    {"back",                  When::always,   clearAndMove<"back">},
}};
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

void dispatch(Game& game, DebugMode& debug, std::string_view command) {
    const auto at = rowOfWord.find(command);
    if (at && holds(commandTable[*at].when, debug))
        commandTable[*at].run(game, debug);
    else
        invalidCommand(game, debug);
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
    DebugMode debug;
    const HistoryOfThisGame scope(game.history);
    std::string command;
    for (;;) {
        game.history.record(game);
        game.watcher.promptReached(game.state);
        game.console.writeText("Command: ");
        game.console.readWord(command);
        try {
            dispatch(game, debug, command);
        } catch (const TakeBack&) {
            // The player died and took the fatal move back: the prompt before it comes again.
            game.history.restore(game, 0);
            describeLocation(game);
        }
    }
}

}  // namespace vantrell
